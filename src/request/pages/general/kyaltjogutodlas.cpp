/*
 * Lays out and binds the page about the other company in a succession. The constructor creates the
 * controls at provisional places, then moves them down the page with a running top, so each row's
 * position follows from the heights above it. BindControls connects them to the elements that the
 * derived page returns from Elements().
 */
#include "request/pages/general/kyaltjogutodlas.h"
#include "request/pages/pagedesign.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydate.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kyfirmregno.h"
#include "framework/controls/kyinfo.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/kynodehandler.h"
#include "request/blocks/kyaddress.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace request {

using altpage::Left, altpage::Right, altpage::RowHeight, altpage::Title, altpage::TwoLines,
    pagedesign::CheckBox, pagedesign::Date, pagedesign::Edit, pagedesign::Info, pagedesign::Label,
    pagedesign::Memo, pagedesign::RightOf;

namespace {

const QStringList kSuccessionKinds{
    u""_s,
    u"Átalakulás"_s,
    u"Beolvadás"_s,
    u"Cég egyedüli tagjába történő beolvadás"_s,
    u"Összeolvadás"_s,
    u"Kiválás"_s,
    u"Leválás"_s,
    u"Különválás"_s,
    u"Beolvadásos kiválás"_s,
    u"Beolvadásos különválás"_s,
};

} // namespace

// The zeros in the initialisers are placeholders; the body gives each of these controls its real
// place.
TkyAltJogutodlas::TkyAltJogutodlas(QWidget *parent, const QString &number, const QString &title,
                                   const QString &regNoCaption, const QStringList &hintLines)
    : TkyAltFurtherPage(parent)
    , kyLabel2(Title(this, title, 8, TwoLines))
    , kyLabel3(Label(this, u"A jogutódlás típusa:"_s, Left, 0, 0))
    , kyEditWithList1(new TkyEditWithList(this))
    , kyLabel4(Label(this, regNoCaption, Left, 0, 330, TwoLines))
    , kyFirmRegNo1(new TkyFirmRegNo(this))
    , kyLabel5(Label(this, u"EUID:"_s, Left, 0, 0))
    , kyEdit5(Edit(this, 0, 0, 220, 0, true))
    , kyCheckBox3(
          CheckBox(this, u"A szervezet EUID-val nem rendelkezik:"_s, u"true"_s, {}, Left, 0, 0))
    , kyLabel6(Label(this, u"Elnevezése:"_s, Left, 0, 0))
    , kyMemo1(Memo(this, Left, 0, Right - Left, 44))
    , kyAddress1(new request::TkyAddress(this))
    , kyInfo1(Info(this, hintLines, 0, 0))
{
    kyLabel1->setText(number);
    // From here top is the first free row and must be advanced after each control. A row added in
    // between moves everything below it without further changes.
    int top = kyLabel2->geometry().bottom() + 1 + 6;
    kyLabel3->move(Left, top + 2);
    kyEditWithList1->setObjectName(u"kyEditWithList1"_s);
    kyEditWithList1->setGeometry(RightOf(kyLabel3), top, 260, RowHeight);
    kyEditWithList1->SetLines(kSuccessionKinds);
    kyEditWithList1->SetReadOnly(true);
    top += RowHeight + 8;
    kyLabel4->move(Left, top);
    kyFirmRegNo1->setObjectName(u"kyFirmRegNo1"_s);
    // The caption takes 40 pixels, so the number box starts 8 lower than its top, and the next row
    // is counted from the caption's height.
    kyFirmRegNo1->move(RightOf(kyLabel4), top + 8);
    top += TwoLines + 8;
    kyLabel5->move(Left, top + 2);
    kyEdit5->setObjectName(u"kyEdit5"_s);
    kyEdit5->move(RightOf(kyLabel5), top);
    top += RowHeight + 8;
    kyCheckBox3->move(Left, top);
    top += kyCheckBox3->height() + 8;
    kyLabel6->move(Left, top);
    // The memo goes 20 pixels under the top of its caption. With top at 300 it covers 320 to 363,
    // and the address starts at 372.
    kyMemo1->move(Left, top + 20);
    top = kyMemo1->geometry().bottom() + 1 + 8;
    kyAddress1->setObjectName(u"kyAddress1"_s);
    kyAddress1->move(Left, top);
    // The address ends within the page's width: the page prints at the scale of the pages around
    // it.
    kyAddress1->SetBlockWidth(PageWidth - kPageEdgeGap - kyAddress1->x());
    kyAddress1->SetCaption(u"Székhelye:"_s);
    // Read only once the block has its width and caption, as these may change its height.
    top = kyAddress1->geometry().bottom() + 1 + 8;
    // The transformation date belongs to the item's own data, so it must not be treated as the
    // change date. Without this call the base would bind kyDate3 to VáltozásIdőpontja in change
    // requests, after BindControls had given it ÁtalakulásDátuma.
    UseOwnDate();
    // Label and date are made here instead of through AddChangeRow, which would bring its own
    // caption and a deleted box.
    kyLabel11 = Label(this,
                      u"Az átalakulás, az egyesülés, a szétválás cég által meghatározott "
                      u"időpontja:"_s,
                      Left, top, 330, TwoLines);
    kyLabel11->setObjectName(u"kyLabel11"_s);
    kyDate3 = Date(this, RightOf(kyLabel11), top);
    kyDate3->setObjectName(u"kyDate3"_s);
    kyInfo1->move(RightOf(kyDate3, 8), top);
    // The box goes under the lower of the two: a 40 pixel label starting at 500 with a shorter
    // date puts it at 546.
    AddContinueBox(std::max(kyDate3->geometry().bottom(), kyLabel11->geometry().bottom()) + 1 + 6,
                   TContinueBox::Always);
    // Must come last, since it measures the controls that exist at this point.
    FitHeight();
}

void TkyAltJogutodlas::BindControls(TAlrovat *)
{
    // ElementsOf gives either an empty set or the elements of a matching item, so testing the
    // first pointer is enough to tell the two apart.
    const TElements elements = Elements();
    if (!elements.JogutódlásTípus)
        return;
    elements.JogutódlásTípus->SetXMLInputControl(kyEditWithList1);
    elements.Cégjegyzékszám->SetXMLInputControl(kyFirmRegNo1);
    elements.EUID->SetXMLInputControl(kyEdit5);
    elements.NincsEUID->SetXMLInputControl(kyCheckBox3);
    elements.Elnevezése->SetXMLInputControl(kyMemo1);
    // The address type is set before the node handler, the order the other address pages also
    // follow.
    kyAddress1->SetMixedForeignHungarian();
    kyAddress1->SetNodeHandler(elements.TagoltCím);
    elements.ÁtalakulásDátuma->SetXMLInputControl(kyDate3);
}

} // namespace request

#include "moc_kyaltjogutodlas.cpp"
