/*
 * Carries the shared frame of the later general-data pages: derived constructors call the Add
 * methods to build the rows, then FitHeight to size the page. On binding, AssignControls lets the
 * derived page bind its own elements, ties the change date and deleted mark in change requests,
 * and finishes with AfterBinding. The row registered through SetChangeRow tells the base class
 * which controls are change-only, so it must match what the page builds.
 */
#include "request/pages/general/kyaltfurtherpage.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydate.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kyshape.h"
#include "framework/controls/textmeasure.h"
#include "framework/kynodehandler.h"
#include "framework/rovat.h"
#include "request/pages/pagedesign.h"

#include <QFont>
#include <QPointer>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyAltFurtherPage::TkyAltFurtherPage(QWidget *parent)
    : TkyChangeRowPage(parent)
{
    // Registers the addresses of the pointers, not their values, because the controls are still
    // null here and derived constructors create them later.
    SetChangeRow({&kyLabel11, &kyDate3, &kyCheckBox8, &kyCheckBox9}, TContinueBox::None);
}

void TkyAltFurtherPage::UseOwnDate(TkyCheckBox **deletedBox)
{
    FOwnDate = true;
    // The two nulls keep the label and date out of the change row, so they are not handled as
    // change-only controls. The continue mode already set is carried over.
    SetChangeRow({nullptr, nullptr, deletedBox ? deletedBox : &kyCheckBox8, &kyCheckBox9},
                 ContinueMode());
}

void TkyAltFurtherPage::AfterConstruction()
{
    TkyChangeRowPage::AfterConstruction();
    QPointer<TkyAltFurtherPage> page(this);
    WatchDeletedMark(DeletedMarkBox(), [page] { page->DeletedChanged(); });
}

void TkyAltFurtherPage::AssignControls()
{
    TkyChangeRowPage::AssignControls();
    TAlrovat *item = Alrovat();
    if (!item)
        return;
    // Reached only with an item, so BindControls and AfterBinding never receive null.
    BindControls(item);
    if (item->DocumentType() == dtChange) {
        int position = 0;
        // A page without a date, or whose date is its own, passes null, so that VáltozásIdőpontja
        // is not bound over the page's own element.
        BindChangeControls(kyDate3 && !FOwnDate ? PageChild(item, u"VáltozásIdőpontja"_s, position)
                                                : nullptr);
    }
    AfterBinding(item);
}

void TkyAltFurtherPage::AddChangeRow(int top, bool withDeletedBox)
{
    kyLabel11 = altpage::Label(this, u"A változás időpontja:"_s, altpage::Left, top + 2, 0);
    kyLabel11->setObjectName(u"kyLabel11"_s);
    kyDate3 = altpage::Date(this, altpage::RightOf(kyLabel11), top);
    kyDate3->setObjectName(u"kyDate3"_s);
    if (withDeletedBox)
        AddDeletedBox(top);
}

void TkyAltFurtherPage::AddDeletedBox(int top)
{
    kyCheckBox8 = altpage::CheckBox(this, u"Törölve:"_s, u"true"_s, u"false"_s,
                                    altpage::Right - 110, top, 110);
    kyCheckBox8->setObjectName(u"kyCheckBox8"_s);
}

void TkyAltFurtherPage::AddContinueBox(int top, TContinueBox when)
{
    // Changes only the continue mode; the registered row, including one set by UseOwnDate, stays
    // as it was.
    SetChangeRow(ChangeRow(), when);
    kyCheckBox9 = altpage::CheckBox(this, u"Folytatás:"_s, {}, {}, altpage::Right - 110, top, 110);
    kyCheckBox9->setObjectName(u"kyCheckBox9"_s);
}

void TkyAltFurtherPage::AddTermAndChangeRow(TkyLabel *startCaption, TkyDate *start,
                                            TkyLabel *endCaption, TkyDate *end, int top)
{
    // Both dates start right of the wider caption, so they line up whichever caption is longer.
    const int dateLeft =
        std::max(pagedesign::RightOf(startCaption), pagedesign::RightOf(endCaption));
    startCaption->move(altpage::Left, top + 2);
    start->move(dateLeft, top);
    // A start date whose last pixel is 121 puts the end row at 128.
    top = start->geometry().bottom() + 1 + 6;
    endCaption->move(altpage::Left, top + 2);
    end->move(dateLeft, top);
    top = end->geometry().bottom() + 1 + 8;
    AddChangeRow(top);
    AddContinueBox(top + 40, TContinueBox::Always);
}

void TkyAltFurtherPage::FitHeight(int margin)
{
    // The embedded blocks are wider than the form's own fields: the page widens to hold them.
    pagedesign::FitWidth(this, 680, 10, kyShape1);
    // Only direct children count, and the frame shape is left out so that it cannot set the height
    // itself. A lowest control with its last pixel at 200 gives 209 with the default margin.
    int bottom = minimumHeight();
    for (QObject *object : children())
        if (auto *widget = qobject_cast<QWidget *>(object); widget && widget != kyShape1)
            bottom = std::max(bottom, widget->geometry().bottom() + 1 + margin);
    resize(width(), bottom);
}

namespace altpage {

TkyLabel *Title(QWidget *parent, const QString &text, int y, int height)
{
    // The title is 670 - 90 - 24 = 556 pixels wide. The bold font is set before the text is
    // measured below, since bold text usually runs wider.
    TkyLabel *title = Label(parent, text, Left, y, Right - Left - 24, height);
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);
    // A title too long for one line takes two.
    if (height <= 19 && textmeasure::Width(title->font(), text) > title->width()) {
        title->setWordWrap(true);
        title->resize(title->width(), TwoLines);
    }
    return title;
}

} // namespace altpage

} // namespace request

#include "moc_kyaltfurtherpage.cpp"
