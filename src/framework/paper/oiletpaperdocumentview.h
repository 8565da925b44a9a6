#pragma once

#include "framework/paper/oiletpaper.h"
#include "framework/paper/paperdocumentview.h"
#include "framework/valuelimits.h"

#include <QList>
#include <QPointer>

class TkyNodeHandler;
class TkyStripe;
struct TkyStripeClass;

// The paper view of the contract-template and founding-document editors: every stripe a live
// frame on a TOiletPaper with a padding of 60 pixels, a flat chapter list as wide as it may be,
// the wheel moving twice its delta, and the stripe each list item stands for.
class TOiletPaperDocumentView : public TPaperDocumentView
{
    Q_OBJECT
public:
    // The stripe each list item stands for.
    TkyStripe *ItemStripe(int index) const;
    // Scrolls the paper so that the item's stripe (or the band a chapter frame stands in, with
    // the frame's offset) stands at the paper's top padding, as far as the scroll range lets it.
    void ScrollToChapter(int index) { ScrollToItem(index); }

    // A chapter of an editor, as its layout gives it: its caption, the element it is bound to (a
    // path of element names, "ÁltalánosAdatok/CégTevékenységiKöre"; "." the root), the class of
    // its frame and the lists its frame shows that stand outside that element, or below it
    // where another chapter's element is nearer (paths as the element's).
    struct TChapterOfLayout
    {
        QString Caption;
        QString Element;
        const TkyStripeClass *Frame = nullptr;
        QStringList Shows = {};
    };
    // A list of a file as the editor shows it, told at a list's bound before the file is opened:
    // modelCaption where the frame of the chapter that shows the list shows it as a caption, the
    // chapter's caption where the chapter's element is the list, else the chapter's caption as
    // the chapter holding the list (InChapter); empty where no chapter shows the list. The
    // chapter that shows a list is the one of the nearest element that holds it, its own or one
    // its frame shows.
    static TListName ListCaptionInChapters(const QList<TChapterOfLayout> &chapters,
                                           const xml::Node &list, const QString &modelCaption);

protected:
    TOiletPaperDocumentView(std::unique_ptr<TkyDocumentService> service, const TNames &names,
                            QWidget *parent);

    std::optional<int> ItemPosition(int index) const override;
    // The paper as wide as its widest stripe, laid out once (building lays nothing out).
    void FinishBuilding();
    // Takes every stripe off the paper and frees it, the last first (each unbound first when
    // asked), or hands them to the retirement while the open document closes.
    void FreeStripes(bool unbindFirst);

    // The field's control made where its row waits to be made, and the chapter whose page shows
    // it named where that chapter does not show place's list by its caption (the document
    // service's OnPlaceField).
    void PlaceField(const TkyNodeHandler *field, TFieldPlace &place) const;
    // The list item whose chapter's page holds the widget; -1 where it is not on the paper.
    int ChapterHolding(const QWidget *widget) const;
    // The list item whose chapter's page shows the field: its control's, else that of the stripe
    // showing the nearest element above it; -1 where none does.
    int ChapterShowing(const TkyNodeHandler *field) const;
    // Whether the chapter's caption or a label of its page shows the caption (chapter -1: the
    // chapter list or any label of the paper).
    bool Shows(const QString &caption, int chapter) const;

    TOiletPaper *FPaper;                     // the base's
    QList<QPointer<TkyStripe>> FItemStripes; // per list item; the stripes are the paper's
};
