#pragma once

#include "contract/ui/legalpersondictionary.h"
#include "contract/ui/rtfpainter.h"

#include <QFrame>
#include <QStringList>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;

namespace contract {

// Picks one name out of a dictionary by typing: a search box above a list of the names that
// contain the typed text, earliest hit first, every hit drawn bold. A name typed that is on no
// list counts as new data.
class TfmeNameSelector : public QFrame
{
    Q_OBJECT
public:
    enum TSearchStatus { ssNotSet, ssSearching, ssFoundOnList, ssNewData };

    explicit TfmeNameSelector(QWidget *parent = nullptr);
    ~TfmeNameSelector() override;

    // The names to choose from; a change of them filters the list again at once.
    TLegalPersonDictionary &AllItems() { return FAllItems; }
    TSearchStatus SearchStatus() const { return FSearchStatus; }
    // The chosen name: the selected item; with none, the typed text while it is new data.
    QString SelectedName() const;
    TLegalPersonNameType GetSelectedType() const;
    // A chosen firm's representative.
    QString GetSelectedRecommendedPerson() const;
    // Selects the name when it is listed; false otherwise.
    bool SelectName(const QString &name);

    // Empties the search, selects nothing and filters again.
    void Reset();
    void UpdateSearchStatus();

    // Fired after every choice and status update (one handler: setting replaces it).
    void SetAfterItemChosen(std::function<void()> value) { FAfterItemChosen = std::move(value); }

    const QString &SearchCaptionSearching() const { return FSearchCaptionSearching; }
    const QString &SearchCaptionSelect() const { return FSearchCaptionSelect; }
    const QString &SearchString() const { return FSearchString; }
    int HighlightedIndex() const { return FHighlightedIndex; }
    // The names listed, in order; and how often the list was filtered.
    QStringList ListedNames() const;
    int FilterCount() const { return FFilterCount; }
    // The text the item at row highlights: the search text, unless the item equals it.
    QString HighlightTextOf(int row) const;
    TkyRTFPainter &Painter() { return FRTFPainter; }

    QLabel *lblSearch;
    QLineEdit *edtSearch;
    QLabel *lblResults;
    QListWidget *lbxResults;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Delegate;
    void Filter();
    void SearchEdited();
    void ChooseItem(int index);
    void ListFocused();
    void SetHighlightedIndex(int index);
    void SetSearchStatus(TSearchStatus value);

    TkyRTFPainter FRTFPainter;
    QString FSearchCaptionSearching;
    QString FSearchCaptionSelect;
    int FHighlightedIndex = -1;
    TLegalPersonDictionary FAllItems;
    QString FSearchString;
    TSearchStatus FSearchStatus = ssNotSet;
    std::function<void()> FAfterItemChosen;
    int FFilterCount = 0;
};

} // namespace contract
