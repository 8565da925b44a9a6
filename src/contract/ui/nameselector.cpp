/*
 * Offers a searchable list of names over a dictionary of persons and firms. Typing sets the search
 * string, refilters and re-sorts the list, and then ChooseItem updates the status and calls the
 * owner back. Clicking a row or moving the focus into the list also leads to ChooseItem. Code that
 * calls Reset or SelectName gets no callback and has to refresh the status itself. The delegate
 * draws the rows and reads the search string and the hovered row from the selector.
 */
#include "contract/ui/nameselector.h"

#include <QCollator>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace contract {

namespace {

// Upper case in the letters a to z only, as the ranking compares.
QString UpperAsciiOnly(QString text)
{
    // Accented letters stay as they are: "árvíz" becomes "áRVíZ". The length does not change, so
    // positions found in the result hold for the original text.
    for (QChar &c : text)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    return text;
}

} // namespace

// Paints each row with the selector's shared text painter, marking the found part. Selected and
// hovered rows look alike.
class TfmeNameSelector::Delegate : public QStyledItemDelegate
{
public:
    explicit Delegate(TfmeNameSelector *selector)
        : QStyledItemDelegate(selector)
        , FSelector(selector)
    {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const bool hot = index.row() == FSelector->HighlightedIndex();
        const QPalette &palette = FSelector->lbxResults->palette();
        TkyRTFPainter &rtf = FSelector->Painter();
        // The painter is shared by the rows, so its background must be set before each drawing or
        // the previous row's colour would remain.
        rtf.BackgroundColor = palette.color(selected || hot ? QPalette::Highlight : QPalette::Base);
        painter->save();
        painter->setPen(
            palette.color(selected || hot ? QPalette::HighlightedText : QPalette::Text));
        rtf.DrawTextToCanvasRect(painter, index.data().toString(), option.rect,
                                 FSelector->HighlightTextOf(index.row()));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Measures with the same text and highlight that paint uses, so the row height fits what
        // is drawn. Heights may differ by row, which is why uniform item sizes are off.
        const int height =
            FSelector->Painter().HeightNeeded(FSelector->lbxResults, index.data().toString(),
                                              FSelector->HighlightTextOf(index.row()));
        return QSize(option.rect.width(), height);
    }

private:
    TfmeNameSelector *FSelector; // the owner
};

TfmeNameSelector::TfmeNameSelector(QWidget *parent)
    : QFrame(parent)
    , lblSearch(new QLabel(this))
    , edtSearch(new QLineEdit(this))
    , lblResults(new QLabel(u"Nevek:"_s, this))
    , lbxResults(new QListWidget(this))
    , FSearchCaptionSearching(u"Keresés:"_s)
    , FSearchCaptionSelect(u"Név:"_s)
{
    setObjectName(u"fmeNameSelector"_s);
    lblSearch->setObjectName(u"lblSearch"_s);
    edtSearch->setObjectName(u"edtSearch"_s);
    lblResults->setObjectName(u"lblResults"_s);
    lbxResults->setObjectName(u"lbxResults"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblSearch);
    layout->addWidget(edtSearch);
    layout->addWidget(lblResults);
    layout->addWidget(lbxResults);
    lbxResults->setSelectionMode(QAbstractItemView::SingleSelection);
    lbxResults->setUniformItemSizes(false);
    lbxResults->setItemDelegate(new Delegate(this));
    lbxResults->setMouseTracking(true);
    // Both filters are needed: mouse events reach the viewport, while focus events reach the list
    // itself.
    lbxResults->viewport()->installEventFilter(this);
    lbxResults->installEventFilter(this);
    lbxResults->setMinimumHeight(160);

    // Refilters whenever the dictionary reports a change, so a fill shows up without any further
    // call.
    FAllItems.OnChange = [this] { Filter(); };
    // Only the user's edits filter; a text set by code does not.
    connect(edtSearch, &QLineEdit::textEdited, this, [this] { SearchEdited(); });
    connect(lbxResults, &QListWidget::itemClicked, this, [this] {
        SetHighlightedIndex(-1);
        // A Ctrl-click can deselect the row, and then there is nothing to choose.
        if (lbxResults->currentRow() >= 0 && lbxResults->currentItem()->isSelected())
            ChooseItem(lbxResults->currentRow());
    });

    FRTFPainter.Font = lbxResults->font();
    FRTFPainter.FoundTextColor = palette().color(QPalette::HighlightedText);
    FRTFPainter.FoundTextBackgroundColor = QColor(0x00, 0x66, 0xCC); // the hot-light colour
    SetSearchStatus(ssSearching);
}

TfmeNameSelector::~TfmeNameSelector()
{
    // The callback captures this and rebuilds the list, so it is cut before the members are
    // destroyed.
    FAllItems.OnChange = nullptr;
}

QString TfmeNameSelector::SelectedName() const
{
    const QList<QListWidgetItem *> selected = lbxResults->selectedItems();
    if (!selected.isEmpty())
        return selected.first()->text();
    // Typed text counts as a name only when no listed name contains it; while the user is still
    // searching the result is empty.
    return FSearchStatus == ssNewData ? edtSearch->text() : QString();
}

TLegalPersonNameType TfmeNameSelector::GetSelectedType() const
{
    const QList<QListWidgetItem *> selected = lbxResults->selectedItems();
    // Only a selected row has a type; a newly typed name gives lpntUnknown.
    return selected.isEmpty() ? lpntUnknown : FAllItems.GetTypeByName(selected.first()->text());
}

QString TfmeNameSelector::GetSelectedRecommendedPerson() const
{
    const QList<QListWidgetItem *> selected = lbxResults->selectedItems();
    return selected.isEmpty() ? QString()
                              : FAllItems.GetRecommendedPersonByName(selected.first()->text());
}

// Searches the rows listed now, so a name hidden by the filter is not found. The search field, the
// status and the callback are left alone; a caller that needs the status calls UpdateSearchStatus
// afterwards.
bool TfmeNameSelector::SelectName(const QString &name)
{
    const QList<QListWidgetItem *> found = lbxResults->findItems(name, Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    lbxResults->setCurrentItem(found.first());
    found.first()->setSelected(true);
    return true;
}

QStringList TfmeNameSelector::ListedNames() const
{
    QStringList names;
    for (int i = 0; i < lbxResults->count(); ++i)
        names << lbxResults->item(i)->text();
    return names;
}

QString TfmeNameSelector::HighlightTextOf(int row) const
{
    const QListWidgetItem *item = lbxResults->item(row);
    // A name equal to the whole search string gets no marking, since all of it would be marked.
    return item && item->text() == FSearchString ? QString() : FSearchString;
}

void TfmeNameSelector::Reset()
{
    FSearchString.clear();
    edtSearch->clear();
    lbxResults->clearSelection();
    lbxResults->setCurrentRow(-1);
    SetHighlightedIndex(-1);
    // Filters again because the search string was cleared by code, which does not trigger
    // textEdited. The status keeps its old value until UpdateSearchStatus is called.
    Filter();
}

// Derives the status from the list alone: no rows means a new name, rows without a selection mean
// searching, and a selected row means found.
void TfmeNameSelector::UpdateSearchStatus()
{
    if (lbxResults->count() == 0)
        SetSearchStatus(ssNewData);
    else if (lbxResults->selectedItems().isEmpty())
        SetSearchStatus(ssSearching);
    else
        SetSearchStatus(ssFoundOnList);
}

void TfmeNameSelector::SetSearchStatus(TSearchStatus value)
{
    if (value == FSearchStatus)
        return;
    FSearchStatus = value;
    lblSearch->setText(value == ssSearching ? FSearchCaptionSearching : FSearchCaptionSelect);
}

// Rebuilds the list from the dictionary, which also drops the selection. Status and callback are
// not touched here; SearchEdited takes care of both after filtering.
void TfmeNameSelector::Filter()
{
    ++FFilterCount;
    QStringList taken;
    // The names come from a hash in arbitrary order, so the sort below alone decides the order
    // shown.
    const QStringList names = FAllItems.Names();
    for (const QString &name : names)
        if (FSearchString.isEmpty() || name.contains(FSearchString, Qt::CaseInsensitive))
            taken << name;
    // Earlier hit first; a hit that differs only in an accented letter's case is not found by
    // the letters-only upper-casing, ranks 0 and comes first. Ties by the collation.
    const QString key = UpperAsciiOnly(FSearchString);
    QCollator collator(QLocale(QLocale::Hungarian, QLocale::Hungary));
    collator.setCaseSensitivity(Qt::CaseSensitive);
    std::sort(taken.begin(), taken.end(), [&](const QString &a, const QString &b) {
        if (!key.isEmpty()) {
            // Adding 1 turns "not found" (-1) into 0 and a hit at the start into 1. Searching
            // "ma", "Mag" ranks 1 and "Alma" ranks 3, so "Mag" comes first although the collation
            // would put "Alma" ahead.
            const qsizetype pa = UpperAsciiOnly(a).indexOf(key) + 1;
            const qsizetype pb = UpperAsciiOnly(b).indexOf(key) + 1;
            if (pa != pb)
                return pa < pb;
        }
        return collator.compare(a, b) < 0;
    });
    lbxResults->setUpdatesEnabled(false);
    lbxResults->clear();
    lbxResults->addItems(taken);
    lbxResults->setUpdatesEnabled(true);
}

void TfmeNameSelector::SearchEdited()
{
    FSearchString = edtSearch->text();
    Filter();
    // Selects the name only when it is the single row left and equals the typed text, case
    // included. With "abc" and "abcd" in the dictionary, typing "abc" leaves two rows and selects
    // none, while "abcd" leaves one and selects it.
    if (lbxResults->count() == 1 && lbxResults->item(0)->text() == FSearchString) {
        lbxResults->setCurrentRow(0);
        lbxResults->item(0)->setSelected(true);
    }
    const QList<QListWidgetItem *> selected = lbxResults->selectedItems();
    // Called even with -1, so that status and owner also follow a search that selects nothing.
    ChooseItem(selected.isEmpty() ? -1 : lbxResults->row(selected.first()));
}

void TfmeNameSelector::ChooseItem(int index)
{
    if (index >= 0 && index < lbxResults->count()) {
        // Set by code, so it does not refilter: the other hits stay listed and FSearchString keeps
        // what the user typed. An index out of range skips this step only.
        edtSearch->setText(lbxResults->item(index)->text());
        edtSearch->selectAll();
    }
    UpdateSearchStatus();
    if (FAfterItemChosen)
        FAfterItemChosen();
}

void TfmeNameSelector::ListFocused()
{
    SetHighlightedIndex(-1);
    // Entering the list without a selection takes the first row as the choice and tells the owner.
    // An existing selection only has its status refreshed, with no callback.
    if (lbxResults->selectedItems().isEmpty()) {
        if (lbxResults->count() > 0) {
            lbxResults->setCurrentRow(0);
            lbxResults->item(0)->setSelected(true);
            ChooseItem(0);
        }
    } else {
        UpdateSearchStatus();
    }
}

void TfmeNameSelector::SetHighlightedIndex(int index)
{
    // Mouse moves within one row come here repeatedly; the repaint happens only when the row
    // changes.
    if (index == FHighlightedIndex)
        return;
    FHighlightedIndex = index;
    lbxResults->viewport()->update();
}

bool TfmeNameSelector::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lbxResults && event->type() == QEvent::FocusIn) {
        // Handled once the focus change is over, as the list may be taking it from a click.
        QPointer<TfmeNameSelector> self = this;
        QMetaObject::invokeMethod(
            this,
            [self] {
                if (self)
                    self->ListFocused();
            },
            Qt::QueuedConnection);
    } else if (watched == lbxResults->viewport()) {
        // Rows light up under the mouse only while the search field has the focus; ListFocused
        // removes the mark when the list takes it.
        if (event->type() == QEvent::MouseMove && edtSearch->hasFocus()) {
            const auto *move = static_cast<QMouseEvent *>(event);
            // Below the last row indexAt gives an invalid index, whose row is -1, and that clears
            // the mark.
            SetHighlightedIndex(lbxResults->indexAt(move->position().toPoint()).row());
        } else if (event->type() == QEvent::Leave) {
            SetHighlightedIndex(-1);
        }
    }
    // The events are only observed, and the base class decides whether they go on to the list.
    return QFrame::eventFilter(watched, event);
}

} // namespace contract

#include "moc_nameselector.cpp"
