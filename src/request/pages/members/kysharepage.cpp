/*
 * Lays out and binds pages that show one share stripe above a set of change controls. The base
 * constructor makes the title and the change controls; the derived constructor then creates its
 * stripe and calls LayOut, which places everything below the title. On binding, AssignControls
 * fetches that stripe through ShareStripe() and gives it the element named in the design.
 */
#include "request/pages/members/kysharepage.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydate.h"
#include "framework/controls/kylabel.h"
#include "framework/kynodehandler.h"
#include "request/pages/members/kyreszveny.h"
#include "request/pages/members/kyreszvenyx.h"
#include "request/pages/pageplaces.h"

#include <QFont>

#include <algorithm>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace {

constexpr int kShareLeft = 85;
constexpr int kTitleWidth = 585;

} // namespace

// Members are initialised in declaration order, so design.Title is read before FDesign takes over
// the contents of design. From the body on, only FDesign may be read.
TkySharePage::TkySharePage(QWidget *parent, TSharePageDesign design)
    : TkyChangeRowPage(parent)
    , kyLabel2(new TkyLabel(design.Title, this))
    , kyLabel11(new TkyLabel(u"A változás időpontja:"_s, this))
    , kyDate3(new TkyDate(this))
    , kyCheckBox8(pageplaces::DeletedBox(this, "kyCheckBox8"))
    , kyCheckBox9(pageplaces::CaptionedBox(this, u"Folytatás:"_s, "kyCheckBox9"))
    , FDesign(std::move(design))
{
    kyLabel1->setText(FDesign.Number);
    kyLabel2->setObjectName(u"kyLabel2"_s);
    QFont bold = kyLabel2->font();
    bold.setBold(true);
    kyLabel2->setFont(bold);
    kyLabel2->setWordWrap(true);
    // The height depends on the bold font and the word wrap, so both must be set before it is
    // asked for.
    kyLabel2->setGeometry(kShareLeft, 8, kTitleWidth, kyLabel2->heightForWidth(kTitleWidth));
    kyLabel11->setObjectName(u"kyLabel11"_s);
    kyDate3->setObjectName(u"kyDate3"_s);
    SetChangeRow({&kyLabel11, &kyDate3, &kyCheckBox8, &kyCheckBox9}, TContinueBox::Always);
    // A page used in change requests only keeps its change row whatever the request kind.
    if (!FDesign.ChangeOnly)
        SetRegistrationRule(TShortenRule::F);
}

// Each position follows from the bottom edge of what lies above, so the stripe must have its final
// size when it is passed in.
void TkySharePage::LayOut(TkyStripe *stripe)
{
    stripe->move(kShareLeft, kyLabel2->geometry().bottom() + 1 + 8);
    const int top = stripe->geometry().bottom() + 1 + 10;
    kyLabel11->setGeometry(kShareLeft, top + 2, 160, 19);
    kyDate3->move(kShareLeft + 165, top);
    // The boxes start below whichever is lower, the label or the date field, as the height of the
    // date field is not set here.
    const int boxTop = std::max(kyLabel11->geometry().bottom(), kyDate3->geometry().bottom()) + 8;
    kyCheckBox8->setGeometry(kShareLeft, boxTop, 100, 19);
    kyCheckBox9->setGeometry(560, boxTop, 110, 19);
    resize(width(), kyCheckBox9->geometry().bottom() + 1 + 8);
}

void TkySharePage::AssignControls()
{
    TkyChangeRowPage::AssignControls();
    IkyXMLHandlerComponent *item = NodeHandler();
    if (!item)
        return;
    // One position serves both lookups, so the share element is looked up before the change date.
    int position = 0;
    ShareStripe()->SetNodeHandler(PageChild(item, FDesign.Element, position));
    IkyXMLHandlerComponent *changeDate = PageChild(item, u"VáltozásIdőpontja"_s, position);
    BindChangeControls(changeDate, FDesign.ChangeOnly);
}

TkyShareCountPage::TkyShareCountPage(QWidget *parent, TSharePageDesign design)
    : TkySharePage(parent, std::move(design))
    , kyReszveny1(new TkyReszveny(this))
{
    kyReszveny1->setObjectName(u"kyReszveny1"_s);
    // The base constructor could not do this: the stripe did not exist yet, and ShareStripe() was
    // still pure virtual.
    LayOut(kyReszveny1);
}

TkyStripe *TkyShareCountPage::ShareStripe() const
{
    return kyReszveny1;
}

TkyShareClassPage::TkyShareClassPage(QWidget *parent, TSharePageDesign design)
    : TkySharePage(parent, std::move(design))
    , kyReszvenyX1(new TkyReszvenyX(this))
{
    kyReszvenyX1->setObjectName(u"kyReszvenyX1"_s);
    // This stripe is 210 high against 96 for the plain count, so the change controls sit 114 lower
    // than on a count page.
    LayOut(kyReszvenyX1);
}

TkyStripe *TkyShareClassPage::ShareStripe() const
{
    return kyReszvenyX1;
}

} // namespace request

#include "moc_kysharepage.cpp"
