/*
 * Builds one radio button for each caption, joins them in a group and binds that group, not the
 * single buttons, to the element named by the constructor's caller.
 */
#include "request/pages/companyform/kycegfradiopage.h"

#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyradiobuttongroup.h"
#include "framework/rovat.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace {

constexpr int kButtonHeight = 22;
constexpr int kButtonStep = 26;

} // namespace

TkyCegfRadioPage::TkyCegfRadioPage(QWidget *parent, const QString &sectionNumber,
                                   const QString &title, const QString &element,
                                   const QStringList &captions)
    : TkyCegfPage(parent, sectionNumber, title, TChangeRule::FreeAll)
    , kyRadioButtonGroup1(new TkyRadioButtonGroup(this))
    , FElement(element)
{
    kyRadioButtonGroup1->setObjectName(u"kyRadioButtonGroup1"_s);
    int top = ContentTop();
    for (const QString &caption : captions) {
        auto *button = new TkyRadioButton(this);
        button->setObjectName(u"kyRadioButton%1"_s.arg(FRadioButtons.size() + 1));
        button->SetCaption(caption);
        // The caption is also the value written, so rewording a button changes the data in the
        // request.
        button->SetTxtChecked(caption);
        button->SetRadioButtonGroup(kyRadioButtonGroup1);
        button->setGeometry(ContentLeft + 20, top, 360, kButtonHeight);
        FRadioButtons.append(button);
        top += kButtonStep;
    }
    // The loop leaves top one step past the last button. With three buttons from 40, the tops are
    // 40, 66 and 92 and top ends at 118; taking off the gap of 4 gives 114, the last button's
    // lower edge.
    FinishLayout(top - (kButtonStep - kButtonHeight));
}

void TkyCegfRadioPage::BindItem(TAlrovat *item, int &position)
{
    BindChild(item, FElement, position, kyRadioButtonGroup1);
}

} // namespace request

#include "moc_kycegfradiopage.cpp"
