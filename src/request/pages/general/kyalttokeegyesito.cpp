/*
 * Builds a form page from top to bottom and ties its controls to the elements of a request item.
 * The constructor keeps a running top coordinate that moves down past one block before the next is
 * placed, so a change in one height shifts what follows. A table of succession kinds drives the
 * radio buttons. Construction sets up controls without reading the request; BindControls later
 * asks the subclass for the typed elements through Elements() and leaves the controls unbound when
 * there are none.
 */
#include "request/pages/general/kyalttokeegyesito.h"
#include "request/pages/pagedesign.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydate.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyfirmregno.h"
#include "framework/controls/kyinfo.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyradiobuttongroup.h"
#include "framework/kynodehandler.h"
#include "request/blocks/kyaddress.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace request {

using altpage::Left, altpage::Right, altpage::RowHeight, altpage::Title, altpage::TwoLines,
    pagedesign::CheckBox, pagedesign::Date, pagedesign::Edit, pagedesign::Info, pagedesign::Label,
    pagedesign::Memo, pagedesign::RightOf;

namespace {

// Pairs the text a button shows with the text it carries for its checked state.
struct TMergerSuccessionKind
{
    // Null-terminated UTF-16, as QString::fromUtf16 is called without a length.
    const char16_t *Caption;
    const char16_t *Value; // null: the caption
};

// The order here sets the vertical order and the object names, so inserting a kind renumbers the
// buttons after it. The third entry has its own Value because its checked text differs from the
// long caption on the page.
const TMergerSuccessionKind kMergerSuccessionKinds[] = {
    {u"Átalakulás", nullptr},
    {u"Beolvadás", nullptr},
    {u"Az előző pontba nem tartozó olyan beolvadás, ahol a tőkeegyesítő társaság egyedüli "
     u"tagjával egyesül, vagy az egyesülő tőkeegyesítő társaság tagjai valamennyi egyesülő "
     u"társaságban azonos arányban rendelkeznek részesedéssel",
     u"Társaság egyedüli tagjába történő beolvadás, vagy azonos részesedési aránnyal "
     u"tulajdonolt társaságok egyesülése"},
    {u"Összeolvadás", nullptr},
    {u"Kiválás", nullptr},
    {u"Különválás", nullptr},
    {u"Beolvadásos kiválás", nullptr},
    {u"Beolvadásos különválás", nullptr},
    {u"Felosztás általi szétválás", nullptr},
};

} // namespace

TkyAltTokeegyesito::TkyAltTokeegyesito(QWidget *parent, const QString &number, const QString &title)
    : TkyAltFurtherPage(parent)
    , kyLabel2(Title(this, title, 8, TwoLines))
    , kyRadioButtonGroup1(new TkyRadioButtonGroup(this))
{
    kyLabel1->setText(number);
    // bottom() is the last pixel row inside a widget, hence the + 1 before the gap. With the title
    // at y 8 and 40 pixels high, bottom() is 47 and the first button starts at 54.
    int top = kyLabel2->geometry().bottom() + 1 + 6;
    for (const TMergerSuccessionKind &kind : kMergerSuccessionKinds) {
        auto *button = new TkyRadioButton(this);
        // The size is read before this button is appended, so the first one becomes
        // kyRadioButton1.
        button->setObjectName(u"kyRadioButton%1"_s.arg(kyRadioButtons.size() + 1));
        const QString caption = QString::fromUtf16(kind.Caption);
        button->SetCaption(caption);
        button->SetTxtChecked(kind.Value ? QString::fromUtf16(kind.Value) : caption);
        // The long caption of the third kind runs over four lines.
        const bool wide = caption.size() > 60;
        button->SetWordWrap(wide);
        button->setGeometry(Left, top, Right - Left, wide ? 4 * 19 : 19);
        // BindControls ties the group to the element, not the single buttons, so a button must
        // join the group to take part in the choice.
        button->SetRadioButtonGroup(kyRadioButtonGroup1);
        kyRadioButtons.append(button);
        // A short button takes 19 + 4 = 23 pixels and the wide one 76 + 4 = 80, so the first four
        // start at 54, 77, 100 and 180.
        top += button->height() + 4;
    }
    top += 6;
    kyLabel3 = Label(this, u"A társaság cégjegyzékszáma:"_s, Left, top + 2, 0);
    kyFirmRegNo1 = new TkyFirmRegNo(this);
    kyFirmRegNo1->setObjectName(u"kyFirmRegNo1"_s);
    // The position comes from the label's right edge, so the label has to be placed first.
    kyFirmRegNo1->move(RightOf(kyLabel3), top);
    top = kyFirmRegNo1->geometry().bottom() + 1 + 8;
    kyLabel4 = Label(this, u"EUID:"_s, Left, top + 2, 0);
    kyEdit5 = Edit(this, RightOf(kyLabel4), top, 220, 0, true);
    kyEdit5->setObjectName(u"kyEdit5"_s);
    top += RowHeight + 8;
    kyCheckBox3 =
        CheckBox(this, u"A szervezet EUID-val nem rendelkezik:"_s, u"true"_s, {}, Left, top, 0);
    top += kyCheckBox3->height() + 8;
    kyLabel5 = Label(this, u"Külföldi társaság esetén a nyilvántartási szám:"_s, Left, top + 2, 0);
    // The edit takes whatever width the label leaves up to the right edge of the content.
    kyEdit2 = Edit(this, RightOf(kyLabel5), top, Right - RightOf(kyLabel5), 50);
    top += RowHeight + 8;
    kyLabel6 = Label(this, u"Külföldi társaság esetén a nyilvántartási hatóság:"_s, Left, top, 0);
    kyMemo2 = Memo(this, Left, top + 20, Right - Left, 44, 255);
    top = kyMemo2->geometry().bottom() + 1 + 8;
    kyLabel7 = Label(this, u"Elnevezése:"_s, Left, top, 0);
    kyMemo1 = Memo(this, Left, top + 20, Right - Left, 44);
    top = kyMemo1->geometry().bottom() + 1 + 8;
    kyAddress1 = new request::TkyAddress(this);
    kyAddress1->setObjectName(u"kyAddress1"_s);
    // The move comes before SetBlockWidth because that width is computed from x().
    kyAddress1->move(Left, top);
    // The address ends within the page's width: the page prints at the scale of the pages around
    // it.
    kyAddress1->SetBlockWidth(PageWidth - kPageEdgeGap - kyAddress1->x());
    kyAddress1->SetCaption(u"Székhelye:"_s);
    top = kyAddress1->geometry().bottom() + 1 + 8;
    kyLabel8 = Label(this, u"Társasági formája:"_s, Left, top, 0);
    kyMemo3 = Memo(this, Left, top + 20, Right - Left, 44);
    top = kyMemo3->geometry().bottom() + 1 + 8;
    UseOwnDate();
    // This label and kyDate3 are inherited fields filled here with the page's own date, which
    // BindControls ties to ÁtalakulásDátuma.
    kyLabel11 = Label(this,
                      u"Az átalakulás, az egyesülés, a szétválás társaság által meghatározott "
                      u"időpontja:"_s,
                      Left, top, 330, TwoLines);
    kyLabel11->setObjectName(u"kyLabel11"_s);
    kyDate3 = Date(this, RightOf(kyLabel11), top);
    kyDate3->setObjectName(u"kyDate3"_s);
    kyInfo1 = Info(this,
                   {u"Csak abban az esetben kell kitölteni, ha az átalakulás során az"_s,
                    u"átalakulás időpontját a társaság kifejezetten meghatározza."_s},
                   RightOf(kyDate3, 8), top);
    // The label is two lines high and may reach lower than the date beside it, so the lower of the
    // two edges decides.
    AddContinueBox(std::max(kyDate3->geometry().bottom(), kyLabel11->geometry().bottom()) + 1 + 6,
                   TContinueBox::Always);
    FitHeight();
}

void TkyAltTokeegyesito::BindControls(TAlrovat *)
{
    // The first pointer stands for the whole set: the others are used without a test, so
    // Elements() must give either all of them or none.
    const TElements elements = Elements();
    if (!elements.TőkeegyesítőJogutódlásTípus)
        return;
    elements.TőkeegyesítőJogutódlásTípus->SetXMLInputControl(kyRadioButtonGroup1);
    elements.Cégjegyzékszám->SetXMLInputControl(kyFirmRegNo1);
    elements.EUID->SetXMLInputControl(kyEdit5);
    elements.NincsEUID->SetXMLInputControl(kyCheckBox3);
    elements.KülföldiNyilvántartásiSzám->SetXMLInputControl(kyEdit2);
    elements.KülföldiNyilvántartóHatóságNeve->SetXMLInputControl(kyMemo2);
    elements.TársaságElnevezése->SetXMLInputControl(kyMemo1);
    // The address mode is chosen before the block receives its element. The block takes TagoltCím
    // as its node handler, while the plain controls are attached to their elements.
    kyAddress1->SetMixedForeignHungarian();
    kyAddress1->SetNodeHandler(elements.TagoltCím);
    elements.TársaságiForma->SetXMLInputControl(kyMemo3);
    elements.ÁtalakulásDátuma->SetXMLInputControl(kyDate3);
}

} // namespace request

#include "moc_kyalttokeegyesito.cpp"
