/*
 * Builds the succession page that section pages such as 22 fill with their own number, title and
 * captions. Rows down to the address block sit at fixed coordinates; the rows after it are placed
 * from the block's measured height. Binding is separate: BindControls fetches the elements from
 * the subclass through Elements() and attaches the controls to them.
 */
#include "request/pages/kyaltjogutodlas.h"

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

using namespace Qt::Literals::StringLiterals;
using namespace altpage;

namespace {

// Handed as it stands to kyEditWithList1, the control bound to JogutódlásTípus, so these lines
// have no separate stored value beside them.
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

// The info control is created with a provisional y of 0 and moved once the date row is known. The
// title's height of 34 exceeds one line, so its label wraps.
TkyAltJogutodlas::TkyAltJogutodlas(QWidget *parent, const QString &number, const QString &title,
                                   const QString &regNoCaption, const QStringList &hintLines)
    : TkyAltPage(parent)
    , kyLabel2(Title(this, title, 8, 34))
    , kyLabel3(Label(this, u"A jogutódlás típusa:"_s, Left, 50, 150))
    , kyEditWithList1(new TkyEditWithList(this))
    , kyLabel4(Label(this, regNoCaption, Left, 80, 330, 34))
    , kyFirmRegNo1(new TkyFirmRegNo(this))
    , kyLabel5(Label(this, u"EUID:"_s, Left, 122, 60))
    , kyEdit5(Edit(this, Left + 65, 120, 220, 0, true))
    , kyCheckBox3(CheckBox(this, u"A szervezet EUID-val nem rendelkezik:"_s, u"true"_s, {},
                           Left + 300, 122, 280))
    , kyLabel6(Label(this, u"Elnevezése:"_s, Left, 152, 150))
    , kyMemo1(Memo(this, Left, 172, Right - Left, 44))
    , kyAddress1(new request::TkyAddress(this))
    , kyInfo1(Info(this, hintLines, Right - 20, 0))
{
    kyLabel1->setText(number);
    kyEditWithList1->setObjectName(u"kyEditWithList1"_s);
    kyEditWithList1->setGeometry(Left + 155, 48, 260, RowHeight);
    kyEditWithList1->SetLines(kSuccessionKinds);
    kyEditWithList1->SetReadOnly(true);
    kyFirmRegNo1->setObjectName(u"kyFirmRegNo1"_s);
    kyFirmRegNo1->move(Left + 335, 84);
    kyEdit5->setObjectName(u"kyEdit5"_s);
    kyAddress1->setObjectName(u"kyAddress1"_s);
    kyAddress1->move(Left, 226);
    kyAddress1->SetCaption(u"Székhelye:"_s);
    // Marks kyDate3 as the page's own date, which BindControls ties to ÁtalakulásDátuma.
    FOwnDate = true;
    // An address block 200 pixels high ends at 226 + 200 - 1 = 425, which puts the date row at
    // 434.
    const int top = kyAddress1->geometry().bottom() + 1 + 8;
    kyLabel11 = Label(this,
                      u"Az átalakulás, az egyesülés, a szétválás cég által meghatározott "
                      u"időpontja:"_s,
                      Left, top, 330, 34);
    kyLabel11->setObjectName(u"kyLabel11"_s);
    kyDate3 = Date(this, Left + 335, top);
    kyDate3->setObjectName(u"kyDate3"_s);
    kyInfo1->move(Left + 310, top);
    AddContinueBox(kyDate3->geometry().bottom() + 1 + 6, TContinueBox::Always);
    // Comes last because the page size is taken from the controls already placed.
    FitHeight();
}

void TkyAltJogutodlas::BindControls(TAlrovat *)
{
    const TElements elements = Elements();
    // One null pointer here means the subclass has no item of its type. The remaining elements are
    // used untested, so a subclass must supply the full set or an empty one.
    if (!elements.JogutódlásTípus)
        return;
    elements.JogutódlásTípus->SetXMLInputControl(kyEditWithList1);
    elements.Cégjegyzékszám->SetXMLInputControl(kyFirmRegNo1);
    elements.EUID->SetXMLInputControl(kyEdit5);
    elements.NincsEUID->SetXMLInputControl(kyCheckBox3);
    elements.Elnevezése->SetXMLInputControl(kyMemo1);
    // The mode that admits foreign and Hungarian addresses is set before the block gets its
    // element.
    kyAddress1->SetMixedForeignHungarian();
    kyAddress1->SetNodeHandler(elements.TagoltCím);
    elements.ÁtalakulásDátuma->SetXMLInputControl(kyDate3);
}
