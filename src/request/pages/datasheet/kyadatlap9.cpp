/*
 * Lays out a section that shows a legal representative's data taken from XML nodes. The
 * constructor creates every control at a fixed place and disables the panel that holds the fields.
 * AssignControls then ties those fields to children of the section's node and picks the annex
 * caption from the document type. Until a node handler is set, only the bare layout shows.
 */
#include "request/pages/datasheet/kyadatlap9.h"

#include "framework/controls/kyappearance.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyinfo.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kypanel.h"
#include "framework/controls/kystatusthumbnail.h"
#include "framework/controls/kyzipnohandler.h"
#include "framework/kynodehandler.h"
#include "request/pages/datasheet/datasheetpage.h"

#include <QLabel>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace request {

using datasheet::Child, pagedesign::Info, pagedesign::Label;

namespace {

// Positions are relative to the parent. With the panel at y 50, a field created at y 26 appears at
// y 76 of the section. The height is fixed at 21.
TkyEdit *readOnlyEdit(QWidget *parent, int x, int y, int width)
{
    auto *edit = new TkyEdit(parent);
    edit->setReadOnly(true);
    // The panel is disabled: its fields keep the grey of a field at rest, so that an empty one
    // still shows where it stands and its caption does not float.
    edit->SetColorDisabled(ColorFromBGR(kyColor::LightGrey));
    edit->setGeometry(x, y, width, 21);
    return edit;
}

} // namespace

// Members are initialised in the order the class declares them, not in the order listed here.
// kyPanel1 has to stay declared before the edits and kyZipNoHandler1, because they take it as
// their parent.
TkyAdatlap9::TkyAdatlap9(QWidget *parent)
    : TkySection(parent)
    , kyLabel1(Label(this, u". számú melléklet"_s, 520, 4, 150))
    , kyLabelTitle(Label(this, u"Jogi képviselő adatai:"_s, 40, 24, 300))
    , kyStatusThumbnail1(new TkyStatusThumbnail(this))
    , kyPanel1(new TkyPanel(this))
    , kyEdit1(readOnlyEdit(kyPanel1, 150, 0, 480))
    , kyEdit7(readOnlyEdit(kyPanel1, 150, 26, 480))
    , kyZipNoHandler1(new TkyZipNoHandler(kyPanel1))
    , kyEdit2(readOnlyEdit(kyPanel1, 230, 52, 160))
    , kyEdit3(readOnlyEdit(kyPanel1, 150, 78, 260))
    , kyEdit4(readOnlyEdit(kyPanel1, 480, 78, 100))
    , kyEdit5(readOnlyEdit(kyPanel1, 150, 104, 480))
    , kyEdit6(readOnlyEdit(kyPanel1, 150, 130, 200))
    , kyEdit8(readOnlyEdit(kyPanel1, 150, 156, 200))
    , kyInfo1(Info(this,
                   {u"A rovat nem szerkeszthető manuálisan."_s,
                    u"Az adatok kitöltéséhez válasszon a fenti "_s,
                    u"\"Kiválasztott jogi képviselő\" listáról és"_s,
                    u"kattintson a lista mellett lévő ikonra."_s,
                    u"Ekkor a rovat kitöltődik a kiválasztott jogi"_s, u"képviselő adataival."_s},
                   650, 24))
{
    resize(680, 300);
    kyStatusThumbnail1->setGeometry(10, 26, 16, 16);
    kyPanel1->setGeometry(10, 50, 660, 180);
    // Qt disables the children along with the panel. kyInfo1 is created on the section instead, so
    // its explanation stays available while the fields are locked.
    kyPanel1->setEnabled(false);
    kyZipNoHandler1->move(150, 52);
    Label(kyPanel1, u"Neve:"_s, 0, 2, 140);
    Label(kyPanel1, u"Munkáltató neve:"_s, 0, 28, 140);
    Label(kyPanel1, u"Irodájának címe:"_s, 0, 54, 140);
    Label(kyPanel1, u"város, község"_s, 395, 54, 110);
    Label(kyPanel1, u"út"_s, 415, 80, 20);
    Label(kyPanel1, u"utca"_s, 435, 80, 40);
    Label(kyPanel1, u"házszám"_s, 585, 72, 70, 16);
    Label(kyPanel1, u"hrsz."_s, 585, 88, 70, 16);
    Label(kyPanel1, u"E-mail:"_s, 0, 106, 140);
    Label(kyPanel1, u"Telefon:"_s, 0, 132, 140);
    // The caption takes its whole width; its field stands right of it.
    const TkyLabel *chamber = Label(kyPanel1, u"Kamarai azonosító szám:"_s, 0, 158, 0);
    // The field moves right only if the caption needs the room: a caption ending at 170 puts it at
    // 170, one ending at 140 leaves it at 150. Its y stays 156.
    kyEdit8->move(std::max(kyEdit8->x(), pagedesign::RightOf(chamber)), kyEdit8->y());
    Label(this, u"Dátum:"_s, 10, 250, 60);
    Label(this, u"................................................"_s, 360, 250, 300);
    Label(this, u"jogi képviselő aláírása"_s, 420, 270, 200);
}

void TkyAdatlap9::AssignControls()
{
    TkySection::AssignControls();
    IkyXMLHandlerComponent *adatlap = NodeHandler();
    if (!adatlap)
        return;
    // The caption is set on every binding, so a section bound again to another kind of document
    // does not keep the earlier number. Other kinds show no annex caption.
    switch (adatlap->DocumentType()) {
    case dtRegistration:
        kyLabel1->setText(u"2. számú melléklet"_s);
        break;
    case dtChange:
        kyLabel1->setText(u"1. számú melléklet"_s);
        break;
    default:
        kyLabel1->clear();
        break;
    }
    IkyXMLHandlerComponent *képviselő = Child(adatlap, u"JogiKépviselőAdatai"_s);
    MoveStatusIcon(this, kyStatusThumbnail1, nullptr, képviselő);
    // One position runs through the direct children of the representative's node. The parts of the
    // address hang under another node, so they count with their own position, inner.
    int position = 0;
    BindChild(képviselő, u"Név"_s, position, kyEdit1);
    BindChild(képviselő, u"MunkáltatóNeve"_s, position, kyEdit7);
    // The address has no control of its own, hence the null. The node returned here is the parent
    // of the four parts bound next.
    IkyXMLHandlerComponent *cím = BindChild(képviselő, u"TagoltCím"_s, position, nullptr);
    int inner = 0;
    BindChild(cím, u"Irsz"_s, inner, kyZipNoHandler1);
    BindChild(cím, u"Hely"_s, inner, kyEdit2);
    BindChild(cím, u"Terület"_s, inner, kyEdit3);
    BindChild(cím, u"Hsz"_s, inner, kyEdit4);
    BindChild(képviselő, u"E-mail"_s, position, kyEdit5);
    BindChild(képviselő, u"Telefon"_s, position, kyEdit6);
    BindChild(képviselő, u"KamaraiAzonosítóSzám"_s, position, kyEdit8);
}

} // namespace request

#include "moc_kyadatlap9.cpp"
