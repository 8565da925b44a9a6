/*
 * Stacks a long form from top to bottom and binds it to one TAlrovat_13 at a time. The constructor
 * creates and places the controls, AfterConstruction moves the certificate into the person's
 * block, SetNodeHandler keeps the typed item and AssignControls connects the controls to it.
 * Connections go through FBindings, either bound directly or recorded as a function that undoes
 * them, so the frame can be released from one item and take another; the change row goes through
 * BindChangeControls.
 */
#include "request/pages/general/kyalt13.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydate.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyradiobuttongroup.h"
#include "framework/kynodehandler.h"
#include "framework/paper/pagedesign.h"
#include "request/blocks/kydigitalsigningcertificate.h"
#include "request/blocks/kynemtermszemely.h"
#include "request/blocks/kytermszemelyx.h"
#include "request/blocks/kytisztseg.h"
#include "request/model/datum.h"
#include "request/model/jogviszony.h"
#include "request/model/sections/general/alrovat_13.h"
#include "request/model/termeszetesszemely.h"
#include "request/model/tisztseg.h"
#include "request/pages/datasheet/datasheetpage.h"
#include "request/pages/general/kyaltpage.h"
#include "request/pages/pagedesign.h"

#include <QFont>
#include <QPointer>

#include <algorithm>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace {

constexpr int ContentLeft = 90;
// Blocks start 10 pixels left of the plain labels and boxes, and BlockWidth is derived from this
// edge.
constexpr int BlockLeft = 80;
constexpr int ContentWidth = 560;
// The blocks end within the page's width, so that the page prints at the scale of the pages
// around it, its number box in line with theirs.
constexpr int BlockWidth = PageWidth - PageRightMargin - BlockLeft;

// Makes a label of the full content width at the given y and turns it bold through a copy of its
// font. The constructor uses it for both headings.
TkyLabel *title(QWidget *parent, const QString &text, int y)
{
    TkyLabel *label = datasheet::Label(parent, text, ContentLeft, y, ContentWidth);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// The caption doubles as the checked text. The group must exist before the call, because the
// button joins it here; AssignControls then binds the group and not the single buttons.
TkyRadioButton *option(QWidget *parent, TkyRadioButtonGroup *group, const QString &caption,
                       QRect geometry)
{
    auto *button = new TkyRadioButton(parent);
    button->SetCaption(caption);
    button->SetTxtChecked(caption);
    button->SetRadioButtonGroup(group);
    button->setGeometry(geometry);
    return button;
}

} // namespace

// Members are initialised in the order the class declares them, so kyRadioButtonGroup1 has to stay
// declared before the three buttons that use it. Controls from kyCheckBox2 down start at y 0 or
// with no position, because their place depends on the heights of the blocks above; the body sets
// it.
TkyAlt13::TkyAlt13(QWidget *parent)
    : TkyPoolableSection(parent)
    , kyLabel2(title(this, u"A képviseletre jogosult(ak) adatai:"_s, 8))
    , kyLabel3(datasheet::Label(this, u"A képviselet módja:"_s, ContentLeft, 32, ContentWidth))
    , kyRadioButtonGroup1(new TkyRadioButtonGroup(this))
    , kyRadioButton1(option(this, kyRadioButtonGroup1, u"önálló"_s, QRect(ContentLeft, 54, 90, 19)))
    , kyRadioButton2(option(this, kyRadioButtonGroup1, u"együttes"_s, QRect(190, 54, 100, 19)))
    , kyRadioButton3(option(this, kyRadioButtonGroup1,
                            u"a vezető tisztségviselő képviseleti jogot nem gyakorol"_s,
                            QRect(ContentLeft, 76, ContentWidth, 19)))
    , kyCheckBox1(datasheet::CheckBox(
          this, u"Együttes képviselet esetén ez a személy mindig az egyik aláíró"_s, ContentLeft,
          100, ContentWidth))
    , kyLabel4(datasheet::Label(
          this,
          u"Együttes képviselet esetén a másik (többi) aláíró neve (elnevezése), ha az meghatározott személy:"_s,
          ContentLeft, 124, ContentWidth, 34))
    , kyEdit1(new TkyEdit(this))
    , kyTisztseg(new TkyTisztseg(this))
    , kyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1(
          new TkyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito(this))
    , kyDigitalSigningCertificate1(new TkyDigitalSigningCertificate(this))
    , kyLabel5(nullptr)
    , kyNemTermSzemelyXAdoNincsKulfoldiAzonosito1(
          new TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito(this))
    , kyCheckBox2(datasheet::CheckBox(
          this,
          u"A képviseletre jogosult hiteles cégaláírási nyilatkozata vagy az ügyvéd által ellenjegyzett aláírás-mintája csatolva"_s,
          ContentLeft, 0, ContentWidth, 34))
    , kyLabel6(datasheet::Label(this, u"Jogviszony kezdete:"_s, ContentLeft, 0, 150))
    , kyDate1(new TkyDate(this))
    , kyLabel7(datasheet::Label(this, u"Jogviszony vége:"_s, ContentLeft, 0, 150))
    , kyDate2(new TkyDate(this))
    , kyLabel11(datasheet::Label(this, u"A változás időpontja:"_s, ContentLeft, 0, 150))
    , kyDate3(new TkyDate(this))
    , kyCheckBox8(new TkyCheckBox(this))
    , kyCheckBox9(new TkyCheckBox(this))
{
    kyLabel1->setText(u"13/"_s);
    kyEdit1->setObjectName(u"kyEdit1"_s);
    // The caption's height is fitted first, since the edit below is placed from the label's
    // bottom.
    pagedesign::FitCaptionHeight(kyLabel4);
    kyEdit1->setGeometry(ContentLeft, kyLabel4->geometry().bottom() + 3, ContentWidth, 21);
    kyEdit1->setMaxLength(512);

    // From here y is the top of the next row. QRect::bottom() is the last row inside a control, so
    // adding 12 leaves 11 free. If the caption stays 34 high from y 124, its bottom is 157, the
    // edit covers 160 to 180 and y becomes 192.
    int y = kyEdit1->geometry().bottom() + 12;
    kyTisztseg->Label1->setText(u"Tisztség:"_s);
    kyTisztseg->move(BlockLeft, y);
    y = kyTisztseg->geometry().bottom() + 9;

    // The certificate stands in a row of its own at the bottom of the person's block, and moves
    // into it once the frame is built.
    TkyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito *person =
        kyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1;
    pagedesign::SetRowCaption(
        person->kyCheckBox2,
        u"A képviseletre jogosult külföldi közteherviselési azonosítóval nem rendelkezik:"_s);
    person->move(BlockLeft, y);
    // Both widths are set before any height is read, so the sums below use the blocks at their
    // final width.
    person->SetBlockWidth(BlockWidth);
    kyDigitalSigningCertificate1->SetBlockWidth(BlockWidth);
    // The person's block grows by the certificate's height plus a gap of 4, and the certificate is
    // then aligned with the new bottom. For example, a block 200 high with a certificate 60 high
    // becomes 264 high, and the certificate starts 204 below the block's top.
    person->resize(person->width(), person->height() + kyDigitalSigningCertificate1->height() + 4);
    kyDigitalSigningCertificate1->move(BlockLeft, person->geometry().bottom() + 1 -
                                                      kyDigitalSigningCertificate1->height());
    y = person->geometry().bottom() + 9;

    // This heading is created here and not in the initialiser list, because its y is known only
    // after the person's block has its final height.
    kyLabel5 = title(this, u"A cég képviseletére feljogosított szervezet adatai:"_s, y);
    y += 24;
    TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito *firm = kyNemTermSzemelyXAdoNincsKulfoldiAzonosito1;
    pagedesign::SetRowCaption(
        firm->kyCheckBox2,
        u"A képviseletre jogosult szervezet külföldi közteherviselési azonosítóval nem rendelkezik:"_s);
    firm->move(BlockLeft, y);
    firm->SetBlockWidth(BlockWidth);
    y = firm->geometry().bottom() + 9;

    kyCheckBox2->move(ContentLeft, y);
    pagedesign::FitCaptionHeight(kyCheckBox2);
    y = kyCheckBox2->geometry().bottom() + 9;
    kyLabel6->move(ContentLeft, y + 2);
    kyDate1->move(245, y);
    y = kyDate1->geometry().bottom() + 7;
    kyLabel7->move(ContentLeft, y + 2);
    kyDate2->move(245, y);
    y = kyDate2->geometry().bottom() + 11;

    kyLabel11->move(ContentLeft, y + 2);
    kyDate3->move(245, y);
    kyCheckBox8->SetCaption(u"Törölve:"_s);
    kyCheckBox8->setGeometry(470, y + 2, 100, 19);
    y = kyDate3->geometry().bottom() + 5;
    kyCheckBox9->SetCaption(u"Folytatás:"_s);
    kyCheckBox9->setGeometry(570, y, 100, 19);
    // The page is at least 680 wide and otherwise reaches 8 pixels past the widest block. right()
    // is the last column inside a block, hence the added 1.
    const int right =
        std::max({680, person->geometry().right() + 1 + 8, firm->geometry().right() + 1 + 8,
                  kyTisztseg->geometry().right() + 1 + 8});
    resize(right, kyCheckBox9->geometry().bottom() + 1 + 6);
    // The addresses of the pointer members are passed, not the pointers, so the four controls must
    // be created before this call and the members must stay in place.
    SetChangeRow({&kyLabel11, &kyDate3, &kyCheckBox8, &kyCheckBox9}, TContinueBox::Always);
    SetRegistrationRule(TShortenRule::F);
}

// The move waits until the base class has finished its own step. Until then the certificate is a
// child of the page, lying over the strip that the constructor reserved for it.
void TkyAlt13::AfterConstruction()
{
    TkyPoolableSection::AfterConstruction();
    MoveIntoBlock(kyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1,
                  kyDigitalSigningCertificate1,
                  kyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1->kyCheckBox1);
    WatchRequirements<TAlrovat_13>(kyCheckBox8);
}

// The cast gives null for a null value as well as for a handler of another type, and
// AssignControls takes null as having nothing to bind.
void TkyAlt13::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    TkyPoolableSection::SetNodeHandler(value);
    FAlrovat13 = dynamic_cast<TAlrovat_13 *>(value);
}

void TkyAlt13::AssignControls()
{
    TkyPoolableSection::AssignControls();
    TAlrovat_13 *item = FAlrovat13;
    if (!item)
        return;
    // Bound in the reverse of the order in which the frame lets go of them.
    FBindings.Bind(item->KépviseletMódja, kyRadioButtonGroup1);
    FBindings.Bind(item->MeghatározóAláíró, kyCheckBox1);
    FBindings.Bind(item->MásikAláíróNeve, kyEdit1);

    // The position block takes its handler directly and not through FBindings.Bind, so its release
    // has to be recorded by hand. The links to the two elements are held by shared_ptr, which
    // keeps them alive in the recorded function after this method returns.
    kyTisztseg->SetNodeHandler(item->Tisztség);
    auto vezető = std::make_shared<TNodeHandlerLink>();
    vezető->Set(item->Tisztség->VezetőTisztségviselő);
    auto tisztségviselő = std::make_shared<TNodeHandlerLink>();
    tisztségviselő->Set(item->Tisztség->Tisztségviselő);
    // On release the block drops its handler first, and then the two elements let go of their
    // input controls. The QPointer turns null if the block has been destroyed, and a link that
    // yields no element is skipped.
    FBindings.Record([block = QPointer<TkyTisztseg>(kyTisztseg), vezető, tisztségviselő] {
        if (block)
            block->SetNodeHandler(nullptr);
        for (const auto &link : {vezető, tisztségviselő})
            if (IkyXMLHandlerComponent *element = link->Get())
                element->SetXMLInputControl(nullptr);
    });

    // Records the unbinding of a whole block. The recorded function holds only a QPointer to the
    // block, so it does nothing if the block is destroyed before the release.
    const auto unassignLater = [this](TkyStripe *block) {
        FBindings.Record([block = QPointer<TkyStripe>(block)] {
            if (block)
                block->UnassignControls();
        });
    };
    kyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1->SetNodeHandler(item->TermészetesSzemély);
    unassignLater(kyTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1);
    // The certificate has a handler of its own, taken from the person's element, although it sits
    // inside the person's block. It therefore needs its own recorded release too.
    kyDigitalSigningCertificate1->SetNodeHandler(item->TermészetesSzemély->AláíróTanúsítvány);
    unassignLater(kyDigitalSigningCertificate1);
    kyNemTermSzemelyXAdoNincsKulfoldiAzonosito1->SetNodeHandler(item->Cégmutató);
    unassignLater(kyNemTermSzemelyXAdoNincsKulfoldiAzonosito1);

    FBindings.Bind(item->CímpéldányCsatolva, kyCheckBox2);
    FBindings.Bind(item->Jogviszony->Kezdete, kyDate1);
    FBindings.Bind(item->Jogviszony->Vége, kyDate2);
    BindChangeControls(item->VáltozásIdőpontja);

    // Comes last, when the controls already carry the item's values and bindings.
    AdjustRequirements<TAlrovat_13>(false);
}

} // namespace request

#include "moc_kyalt13.cpp"
