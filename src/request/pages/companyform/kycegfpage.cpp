/*
 * Supplies the frame shared by the company-form pages: the builders for their controls, the title,
 * the change-only row and the order of binding. A derived constructor adds its controls from
 * ContentTop downwards and ends with FinishLayout, which puts the change row beneath them and
 * sizes the page. On binding, AssignControls runs the base class first, then the derived page's
 * BindItem, then the change date, all sharing one position in the item. With the rule None the
 * change controls are not created and their pointers stay null.
 */
#include "request/pages/companyform/kycegfpage.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydate.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/textmeasure.h"
#include "framework/kynodehandler.h"
#include "framework/rovat.h"
#include "request/pages/pagedesign.h"

#include <QFont>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace {

constexpr int kCegfRowGap = 10;
constexpr int kBoxHeight = 22;
constexpr int kBottomMargin = 8;

} // namespace

namespace cegfpage {

TkyLabel *Label(QWidget *parent, const QString &text, int x, int y, int width)
{
    auto *label = new TkyLabel(text, parent);
    label->setWordWrap(true);
    // The height of 1000 only gives the wrapped text room to be measured; the label then gets the
    // measured height plus 2, but at least 19.
    const QRect needed =
        textmeasure::BoundingRect(label->font(), QRect(0, 0, width, 1000), Qt::TextWordWrap, text);
    label->setGeometry(x, y, width, std::max(19, needed.height() + 2));
    return label;
}

TkyCheckBox *CheckBox(QWidget *parent, const QString &name, const QString &caption,
                      const QString &ticked, int x, int y, int width)
{
    auto *box = new TkyCheckBox(parent);
    box->setObjectName(name);
    box->SetCaption(caption);
    box->SetAlignment(taLeftJustify);
    box->SetTxtChecked(ticked);
    // The box gets its full width first, because the glyph and caption areas measured below are
    // read from the box itself.
    box->setGeometry(x, y, width, kBoxHeight);
    // The glyph stands right after the caption when it fits on one line.
    const int oneLine = textmeasure::Width(box->font(), caption) + box->GlyphArea().width() + 6;
    if (oneLine <= width) {
        box->resize(oneLine, kBoxHeight);
        return box;
    }
    // A caption too long for one line wraps within the caption area, which leaves out the glyph,
    // so the height is measured at that narrower width.
    const QRect needed = textmeasure::BoundingRect(
        box->font(), QRect(0, 0, box->CaptionArea().width(), 1000), Qt::TextWordWrap, caption);
    box->resize(width, std::max(kBoxHeight, needed.height() + 6));
    return box;
}

TkyEdit *Edit(QWidget *parent, const QString &name, int x, int y, int width, int maxLength)
{
    auto *edit = new TkyEdit(parent);
    edit->setObjectName(name);
    // A maximum length of 0, the default, leaves the edit's own limit alone.
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    edit->setGeometry(x, y, width, 21);
    return edit;
}

TkyMemo *Memo(QWidget *parent, const QString &name, int x, int y, int width, int height)
{
    auto *memo = new TkyMemo(parent);
    memo->setObjectName(name);
    memo->setGeometry(x, y, width, height);
    return memo;
}

int Row(QWidget *parent, const QString &caption, QWidget *control, int top)
{
    constexpr int captionWidth = 180;
    const int x = TkyCegfPage::ContentLeft + captionWidth + 10;
    const TkyLabel *label = Label(parent, caption, TkyCegfPage::ContentLeft, top + 2, captionWidth);
    control->move(x, top);
    // The control column starts at 90 + 180 + 10 = 280 and the content ends at 90 + 570 = 660, so
    // at most 380 remains. An edit made 570 wide is cut to 380 here; one of 300 keeps its width.
    if (control->x() + control->width() > TkyCegfPage::ContentLeft + TkyCegfPage::ContentWidth)
        control->resize(TkyCegfPage::ContentLeft + TkyCegfPage::ContentWidth - x,
                        control->height());
    // The taller of caption and control decides the next top. For a one-line caption beside a memo
    // 44 high at top 100, the memo ends at 143 and the next row starts at 150.
    return std::max(label->geometry().bottom(), control->geometry().bottom()) + 1 + 6;
}

} // namespace cegfpage

TkyCegfPage::TkyCegfPage(QWidget *parent, const QString &sectionNumber, const QString &title,
                         TChangeRule rule)
    : TkyChangeRowPage(parent)
    , kyLabel2(cegfpage::Label(this, title, ContentLeft, 8, ContentWidth))
    , FChangeRule(rule)
    , FContentTop(0)
{
    kyLabel1->setText(sectionNumber + u"/"_s);
    kyLabel2->setObjectName(u"kyLabel2"_s);
    QFont bold = kyLabel2->font();
    bold.setBold(true);
    kyLabel2->setFont(bold);
    // The label was sized with the regular font. Bold text is wider and may need one more line, so
    // it is measured again before the content top is derived from it.
    const QRect needed = textmeasure::BoundingRect(
        kyLabel2->font(), QRect(0, 0, ContentWidth, 1000), Qt::TextWordWrap, title);
    kyLabel2->resize(ContentWidth, std::max(19, needed.height() + 2));
    FContentTop = kyLabel2->geometry().bottom() + 1 + 8;
    if (rule == TChangeRule::None)
        return;
    kyLabel11 = cegfpage::Label(this, u"A változás időpontja:"_s, ContentLeft, 0, 155);
    kyLabel11->setObjectName(u"kyLabel11"_s);
    kyDate3 = new TkyDate(this);
    kyDate3->setObjectName(u"kyDate3"_s);
    kyCheckBox8 = cegfpage::CheckBox(this, u"kyCheckBox8"_s, u"Törölve:"_s, u"true"_s, 470, 0, 90);
    kyCheckBox8->SetTxtUnchecked(u"false"_s);
    kyCheckBox9 = cegfpage::CheckBox(this, u"kyCheckBox9"_s, u"Folytatás:"_s, {}, 560, 0, 100);
    // The builder may have shrunk the box to its caption, so its x is worked out again to end at
    // the content's right edge: a box 80 wide goes to 660 - 80 = 580.
    kyCheckBox9->move(ContentLeft + ContentWidth - kyCheckBox9->width(), 0);
    SetChangeRow({&kyLabel11, &kyDate3, &kyCheckBox8, &kyCheckBox9}, TContinueBox::Always);
    switch (rule) {
    case TChangeRule::FreeAll:
        SetRegistrationRule(TShortenRule::M, nullptr, 0, true);
        break;
    case TChangeRule::ContinueUp:
        SetRegistrationRule(TShortenRule::F);
        break;
    case TChangeRule::ToChangeDate:
        SetRegistrationRule(TShortenRule::D, nullptr, 0, true);
        break;
    case TChangeRule::None:
        break;
    }
}

void TkyCegfPage::FinishLayout(int contentBottom)
{
    // An embedded address block is wider than the paper form's own fields: the page widens.
    pagedesign::FitWidth(this, width(), kCegfRowGap);
    // With a content bottom of 200 the change row starts at 210, and 210 also becomes the minimum
    // height. The minimum thus covers only the page's own content, which is the height a FreeAll
    // page falls back to in a registration.
    const int changeTop = contentBottom + kCegfRowGap;
    setMinimumHeight(std::max(75, changeTop));
    if (FChangeRule == TChangeRule::None) {
        resize(width(), minimumHeight());
        return;
    }
    kyDate3->move(250, changeTop);
    kyLabel11->move(ContentLeft, changeTop + 2);
    // Only the y changes; the x of both boxes was settled in the constructor.
    kyCheckBox8->move(kyCheckBox8->x(), changeTop);
    const int continueTop = kyDate3->geometry().bottom() + 1 + 6;
    kyCheckBox9->move(kyCheckBox9->x(), continueTop);
    resize(width(), kyCheckBox9->geometry().bottom() + 1 + kBottomMargin);
}

void TkyCegfPage::PlaceBlockAtTop(QWidget *block)
{
    const int room = block->height() + kCegfRowGap;
    // The shift has to come before the block is placed, or the block would be pushed down with the
    // controls it makes room for. FContentTop itself stays the same, so a second block would land
    // above the first.
    MoveControlsVerticallyFromPos(FContentTop, room);
    block->move(ContentLeft, FContentTop);
    // The height first: a larger minimum would already stretch the page.
    const int newHeight = height() + room;
    setMinimumHeight(minimumHeight() + room);
    resize(std::max(width(), block->geometry().right() + 1 + kCegfRowGap), newHeight);
}

void TkyCegfPage::AssignControls()
{
    TkyChangeRowPage::AssignControls();
    // Without an item nothing below is bound, and BindItem may rely on a non-null item.
    TAlrovat *item = Alrovat();
    if (!item)
        return;
    int position = 0;
    BindItem(item, position);
    // Every page looks its change date up last; a page without the change row leaves it unbound.
    IkyXMLHandlerComponent *changeDate = PageChild(item, u"VáltozásIdőpontja"_s, position);
    BindChangeControls(changeDate);
}

} // namespace request

#include "moc_kycegfpage.cpp"
