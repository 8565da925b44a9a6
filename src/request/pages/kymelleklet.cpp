/*
 * Edits the attachments of a request as rows of a name and a language, with a list of proposals
 * under the name. A change of the name runs NameChange, which rebuilds the proposals and then
 * reports through OnDataChange. The page answers by recounting, by adding an empty row after a
 * filled last one, and by removing an emptied row just before the last. The list moves to the
 * row's grandparent when it is placed, so either may free it, and the two notify each other.
 * Deletion is queued, so that a row outlives its button's click.
 */
#include "request/pages/kymelleklet.h"

#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kyinfo.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemowithlist.h"
#include "framework/controls/kystatusthumbnail.h"
#include "framework/controls/modalrun.h"
#include "framework/controls/printable.h"
#include "framework/docutils.h"
#include "framework/kydocument.h"
#include "framework/paper/pagedesign.h"
#include "framework/statedisplay.h"
#include "framework/usermessages.h"
#include "framework/xml/dom.h"
#include "request/model/attachmentnames.h"
#include "request/model/mellekletek.h"
#include "request/pages/pagedesign.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace {

// Three pixels above and three below a name that is 26 high.
constexpr int kMellekletRowHeight = 32;
constexpr int NameWidth = 632;
constexpr int ListHeight = 128;
// Windows colour values, blue byte first: a light orange, a light cream and an orange.
const QColor ListColor(0xFF, 0xDB, 0x9F);       // 0x9FDBFF
const QColor MatchBackground(0xFF, 0xEF, 0xD5); // 0xD5EFFF
const QColor MatchColor(0xFF, 0x80, 0x40);      // 0x4080FF

QFont ListFont()
{
    QFont font(u"Arial"_s);
    font.setPixelSize(16);
    return font;
}

} // namespace

// Keeps the lines that contain text in either case, those with the earliest match first. For
// "cím", "Címlista" (found at 0) comes before "Aláírási címpéldány" (found at 9).
QStringList FilterNameList(const QStringList &list, const QString &text)
{
    // An empty name filters nothing, so the arrow then offers the whole list.
    if (text.isEmpty())
        return list;
    QList<std::pair<qsizetype, QString>> found;
    for (const QString &line : list) {
        const qsizetype at = line.toUpper().indexOf(text.toUpper());
        if (at >= 0)
            found.append({at, line});
    }
    // Stable, so lines matching at the same position keep the order of the source list.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList result;
    for (const auto &[at, line] : std::as_const(found))
        result.append(line);
    return result;
}

// Draws a proposal: its marked text on the list colour (silver under the pointer), a silver line
// along the bottom.
class TkyMellekletBase::TEntryDelegate : public QStyledItemDelegate
{
public:
    explicit TEntryDelegate(TkyMellekletBase *row)
        : QStyledItemDelegate(row)
        , FRow(row)
    {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        // A row without a prepared document is still drawn, with its background and line but no
        // text.
        QTextDocument *document = index.row() < int(FRow->FListBoxEntries.size())
                                      ? FRow->FListBoxEntries[index.row()].Document.get()
                                      : nullptr;
        // The current row stands for the row under the pointer, because the entered signal makes
        // it current.
        const bool hovered = FRow->ListBox1->currentRow() == index.row();
        QRect rect = option.rect;
        // The translation below would shift the drawing of the next rows if the painter were not
        // restored.
        painter->save();
        painter->fillRect(rect, hovered ? QColor(Qt::lightGray) : ListColor);
        painter->setPen(QColor(Qt::lightGray));
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        rect.adjust(3, 2, -3, -2);
        rect.translate(0, 1);
        if (document) {
            painter->translate(rect.topLeft());
            document->drawContents(painter, QRectF(0, 0, rect.width(), rect.height()));
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The six extra pixels cover the insets of paint: a text 18 high gets a row of 24, of
        // which the adjustment leaves 20, moved down by one.
        return {option.rect.width(), FRow->ListEntryHeight(index.row()) + 6};
    }

private:
    TkyMellekletBase *FRow;
};

// The proposal list tells its row when it goes, before any of its parts is torn down: the
// row's grandparent may free it first, and its teardown moves the focus, which the row watches.
class TkyMellekletBase::TNameList final : public QListWidget
{
public:
    explicit TNameList(TkyMellekletBase *row)
        : QListWidget(row)
        , FRow(row)
    {}
    ~TNameList() override
    {
        if (FRow)
            FRow->ListGone();
    }
    // Called by the row's own destructor, so that deleting the list does not call back into a row
    // that is going.
    void Release() { FRow = nullptr; }

private:
    TkyMellekletBase *FRow;
};

// ---- TkyMellekletBase --------------------------------------------------------------------------

TkyMellekletBase::TkyMellekletBase(QWidget *parent)
    : TkyStripe(parent)
    , SpeedButton1(new QToolButton(this))
    , SpeedButton2(new QToolButton(this))
    , kyMemoWithList1(new TkyMemoWithList(this))
    , ListBox1(new TNameList(this))
    , FListBox(static_cast<TNameList *>(ListBox1))
{
    resize(PageWidth, kMellekletRowHeight);
    SpeedButton1->setObjectName(u"SpeedButton1"_s);
    SpeedButton1->setToolTip(u"Melléklet törlése a listából"_s);
    SpeedButton1->setText(u"×"_s);
    SpeedButton1->setAutoRaise(true);
    // Stays disabled while the row is the last one; AddRow enables it when another row follows.
    SpeedButton1->setEnabled(false);
    SpeedButton1->setGeometry(PageWidth - 26, 3, 26, 26);
    SpeedButton2->setObjectName(u"SpeedButton2"_s);
    SpeedButton2->setText(u"▾"_s);
    // The arrow must not take the focus from the name, because losing it closes the list.
    SpeedButton2->setFocusPolicy(Qt::NoFocus);
    kyMemoWithList1->setObjectName(u"kyMemoWithList1"_s);
    ListBox1->setObjectName(u"ListBox1"_s);
    ListBox1->setFont(ListFont());
    // A click into the proposals keeps the focus in the name (the paper would take it).
    ListBox1->setFocusPolicy(Qt::ClickFocus);
    ListBox1->setFocusProxy(kyMemoWithList1);
    // Without tracking, the entered signal comes only while a mouse button is held.
    ListBox1->setMouseTracking(true);
    // Long proposals wrap, so the heights differ and have to be asked for each item.
    ListBox1->setUniformItemSizes(false);
    ListBox1->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    ListBox1->setItemDelegate(new TEntryDelegate(this));
    QPalette palette = ListBox1->palette();
    palette.setColor(QPalette::Base, ListColor);
    ListBox1->setPalette(palette);
    ListBox1->hide();
    SetNameWidth(NameWidth);
    // Growing with its text only once it stands in its row: measured against its default size
    // the name would shrink the row to a sliver.
    kyMemoWithList1->SetAutoHeight(true);

    // Both objects are watched: keys and focus changes reach the memo itself, mouse presses and
    // the wheel its viewport.
    kyMemoWithList1->installEventFilter(this);
    kyMemoWithList1->viewport()->installEventFilter(this);
    connect(kyMemoWithList1, &TkyMemo::Changed, this,
            [this] { RunGuarded([this] { NameChange(); }); });
    // The page is told first and may lay out its rows again; an open list is then placed against
    // the name's new position and height.
    kyMemoWithList1->SetOnHeightChanged([this](QObject *, int change) {
        if (OnHeightChange)
            OnHeightChange(this, change);
        if (FListBox && FListBox->isVisible())
            PlaceNameList();
    });
    connect(ListBox1, &QListWidget::entered, this, [this](const QModelIndex &index) {
        if (ListBox1->currentRow() != index.row()) {
            ListBox1->setCurrentRow(index.row());
            ListBox1->viewport()->update();
        }
    });
    connect(ListBox1, &QListWidget::clicked, this, [this](const QModelIndex &index) {
        ListBox1->setCurrentRow(index.row());
        RunGuarded([this] { AcceptListChoice(); });
    });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] {
        RunGuarded([this] {
            kyMemoWithList1->setFocus();
            // Passes for an edit, since NameChange builds proposals only for a modified document.
            // The true given to it next lifts the requirement that the user is typing.
            kyMemoWithList1->document()->setModified(true);
            NameChange(true);
        });
    });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] {
        // The page removes the row once this click is over: the row must not go from under its
        // own button.
        QPointer<TkyMellekletBase> row(this);
        // Remembered now and compared when the call runs: a row that is gone or has moved to
        // another parent is not deleted.
        QPointer<QWidget> page(parentWidget());
        QMetaObject::invokeMethod(
            page ? page.data() : static_cast<QObject *>(this),
            [row, page] {
                auto *host = dynamic_cast<IAttachmentRowHost *>(page.data());
                if (row && host && row->parentWidget() == page.data())
                    RunGuarded([&] { host->WMDeleteAttachmentRow(row.data()); });
            },
            Qt::QueuedConnection);
    });
}

TkyMellekletBase::~TkyMellekletBase()
{
    // The filters go before the child widgets do, so that events sent during their teardown no
    // longer reach this row.
    kyMemoWithList1->removeEventFilter(this);
    kyMemoWithList1->viewport()->removeEventFilter(this);
    qApp->removeEventFilter(this);
    // The list may live on the grandparent while it shows.
    if (FListBox) {
        TNameList *list = FListBox;
        // Cleared before the delete: hiding or focus events caused by it then find no list, and
        // eventFilter passes them on.
        FListBox = nullptr;
        list->Release();
        delete list;
    }
}

void TkyMellekletBase::SetNameWidth(int width)
{
    // The arrow takes the last 16 pixels of width. For 632 the name spans 4 to 620 and the arrow
    // 620 to 636; the list is as wide as both together.
    kyMemoWithList1->setGeometry(4, 3, width - 16, 26);
    SpeedButton2->setGeometry(4 + width - 16, 3, 16, 26);
    if (FListBox)
        FListBox->resize(width, ListHeight);
}

// Runs from the list's destructor when somebody else frees it. ListBox1 keeps its old address, so
// code that can run afterwards has to test FListBox.
void TkyMellekletBase::ListGone()
{
    qApp->removeEventFilter(this);
    FListBox = nullptr;
}

const QTextDocument *TkyMellekletBase::ListEntry(int index) const
{
    // Checked against the lines shown, not the stored entries, which may be left over from a
    // longer list.
    return FListBox && index >= 0 && index < FListBox->count()
               ? FListBoxEntries[index].Document.get()
               : nullptr;
}

int TkyMellekletBase::ListEntryHeight(int index) const
{
    return index >= 0 && index < int(FListBoxEntries.size()) ? FListBoxEntries[index].Height : 0;
}

// A plain row adds nothing for the company form; a derived row can override this.
void TkyMellekletBase::LoadFormAttachmentList(QStringList &, TFirmTypeID) {}

void TkyMellekletBase::LoadBaseList(QStringList &list)
{
    // Qualified, because the member of the same name hides the free function.
    request::LoadBaseList(list, FBaseListResourceName);
}

// Tells typing from a text set by the program: the memo must not be in the middle of setting its
// text, and has to be visible and focused.
bool TkyMellekletBase::UserTypesName() const
{
    return !kyMemoWithList1->SettingText() && kyMemoWithList1->isVisible() &&
           kyMemoWithList1->hasFocus();
}

// Runs for each change of the name. The document's modified flag serves as the request for
// proposals and is cleared once handled, while OnDataChange is called whether or not a list opens.
void TkyMellekletBase::NameChange(bool listAsked)
{
    // The proposals follow what the user types into the name, or open on the arrow: a name that a
    // file, a binding or a choice from the list gives the row opens none.
    if (FListBox && kyMemoWithList1->document()->isModified() && !listAsked && !UserTypesName()) {
        // Clearing the flag also skips the next block, so no list is built for this change.
        kyMemoWithList1->document()->setModified(false);
        HideNameList();
    }
    if (FListBox && kyMemoWithList1->document()->isModified()) {
        QStringList list;
        LoadBaseList(list);
        // The company form is read from the bound document. An unbound row, or one without an XML
        // document, offers the base list alone.
        if (IkyXMLHandlerComponent *handler = NodeHandler()) {
            if (TkyDocument *document = handler->OwnerDocument();
                document && document->XMLDocument())
                LoadFormAttachmentList(
                    list, GetDocumentInformationFromXML(*document->XMLDocument()).FirmTypeID);
        }
        const QStringList lines = FilterNameList(list, kyMemoWithList1->toPlainText());
        BuildListEntries(lines);
        kyMemoWithList1->document()->setModified(false);
        // Nothing matching closes a list left open by the previous letter.
        if (!FListBox || FListBox->count() == 0)
            HideNameList();
        else
            ShowNameList();
    }
    if (OnDataChange)
        OnDataChange(this);
}

void TkyMellekletBase::BuildListEntries(const QStringList &lines)
{
    const QString text = kyMemoWithList1->toPlainText();
    // The text must fit beside a scroll bar, whether or not one appears; the six pixels are the
    // three that paint leaves free on either side.
    const int width = kyMemoWithList1->viewport()->width() -
                      kyMemoWithList1->verticalScrollBar()->sizeHint().width() - 6;
    QTextCharFormat match;
    match.setFontWeight(QFont::Bold);
    match.setForeground(MatchColor);
    match.setBackground(MatchBackground);
    for (int i = 0; i < lines.size(); ++i) {
        // Documents are reused from one list to the next and the store only grows, so it may hold
        // more entries than there are lines.
        if (i >= int(FListBoxEntries.size()))
            FListBoxEntries.push_back({std::make_unique<QTextDocument>(), 0});
        TListBoxEntry &entry = FListBoxEntries[i];
        QTextDocument &document = *entry.Document;
        document.clear();
        document.setDefaultFont(ListFont());
        document.setDocumentMargin(0);
        // Keeps a usable wrapping width when the name is very narrow or not laid out yet.
        document.setTextWidth(qMax(width, 40));
        document.setPlainText(lines[i]);
        // An empty text would be found at each step without moving forward, and the loop below
        // would not end.
        if (!text.isEmpty()) {
            // Each search starts after the previous match, so matches do not overlap: "aa" in
            // "aaaa" is marked at 0 and at 2.
            for (qsizetype at = lines[i].indexOf(text, 0, Qt::CaseInsensitive); at >= 0;
                 at = lines[i].indexOf(text, at + text.size(), Qt::CaseInsensitive)) {
                QTextCursor cursor(&document);
                cursor.setPosition(int(at));
                cursor.setPosition(int(at + text.size()), QTextCursor::KeepAnchor);
                cursor.mergeCharFormat(match);
            }
        }
        const int height = qCeil(document.size().height());
        // A document that reports no height leaves the entry's earlier height in place.
        if (height > 0)
            entry.Height = height;
    }
    // The lines go in last, because the delegate takes its sizes and texts from the entries filled
    // above.
    if (FListBox) {
        FListBox->clear();
        FListBox->addItems(lines);
    }
}

bool TkyMellekletBase::NameInSight() const
{
    // Shown, and not scrolled out of any parent's area (the paper's view clips its pages).
    if (!kyMemoWithList1->isVisible())
        return false;
    // The name's rectangle is carried up from parent to parent and cut to each one's area. A name
    // 26 high at y -30 of its parent ends at -5, so nothing is left and it is out of sight.
    QRect area = kyMemoWithList1->rect();
    for (const QWidget *w = kyMemoWithList1; w && !w->isWindow(); w = w->parentWidget()) {
        const QWidget *parent = w->parentWidget();
        if (!parent)
            break;
        area = area.translated(w->pos()) & parent->rect();
        if (area.isEmpty())
            return false;
    }
    return true;
}

void TkyMellekletBase::ShowNameList()
{
    // Only under a name the user sees: a list of a hidden row would stand over another page.
    if (!FListBox || !NameInSight())
        return;
    // Placed before it is shown, since changing the parent of a widget hides it.
    PlaceNameList();
    // No line is highlighted until the pointer enters one, so a choice cannot be taken from the
    // previous list.
    FListBox->setCurrentRow(-1);
    FListBox->show();
    FListBox->raise();
    FListBox->viewport()->update();
    kyMemoWithList1->SetAttachmentListOpen(true);
    // A press anywhere else closes it, as it closes a drop-down list.
    qApp->installEventFilter(this);
}

void TkyMellekletBase::PlaceNameList()
{
    QWidget *page = parentWidget();
    // On the page itself the list would be cut off at the page's edge, so it goes one level up
    // where there is one.
    QWidget *host = page && page->parentWidget() ? page->parentWidget() : page;
    if (!host || !FListBox)
        return;
    if (FListBox->parentWidget() != host)
        FListBox->setParent(host);
    QWidget *mainForm = window();
    const int memoTopOnForm = kyMemoWithList1->mapTo(mainForm, QPoint(0, 0)).y();
    const QPoint memoOnHost = kyMemoWithList1->mapTo(host, QPoint(0, 0));
    // Opens upwards when it would pass the form's lower edge. In a form 700 high, a name at 560
    // that is 26 high and a list of 128 reach 714, so the list goes above.
    const bool above =
        mainForm->height() < memoTopOnForm + kyMemoWithList1->height() + FListBox->height();
    FListBox->move(memoOnHost.x(), above ? memoOnHost.y() - FListBox->height()
                                         : memoOnHost.y() + kyMemoWithList1->height());
}

void TkyMellekletBase::ScrollNameList(const QWheelEvent *wheel)
{
    QWidget *target = FListBox->viewport();
    const QPointF global = wheel->globalPosition();
    // Built anew because a wheel event carries a position local to its receiver, here the list's
    // viewport; the rest is copied.
    QWheelEvent event(target->mapFromGlobal(global), global, wheel->pixelDelta(),
                      wheel->angleDelta(), wheel->buttons(), wheel->modifiers(), wheel->phase(),
                      wheel->inverted(), wheel->source(), wheel->pointingDevice());
    QCoreApplication::sendEvent(target, &event);
}

void TkyMellekletBase::HideNameList()
{
    // Also done when the list is already gone, so the application's events stop passing through
    // this row.
    qApp->removeEventFilter(this);
    if (FListBox)
        FListBox->hide();
    kyMemoWithList1->SetAttachmentListOpen(false);
}

void TkyMellekletBase::hideEvent(QHideEvent *event)
{
    // The page is left (or its frame put away): its list goes with it.
    HideNameList();
    TkyStripe::hideEvent(event);
}

void TkyMellekletBase::AcceptListChoice()
{
    // Only a line of the list that shows, under the name that shows, renames the row.
    const bool shown = FListBox && FListBox->isVisible() && NameInSight();
    const int row = shown ? FListBox->currentRow() : -1;
    // Copied before the list is hidden. With no line chosen the list still closes, but the name
    // stays as it is.
    const QString choice = row >= 0 ? FListBox->item(row)->text() : QString();
    HideNameList();
    if (row < 0)
        return;
    kyMemoWithList1->SetText(choice);
    kyMemoWithList1->moveCursor(QTextCursor::End);
    kyMemoWithList1->setFocus();
}

// Serves two filters: one on the name, and one on the whole application while the list is open. An
// event of the name may pass through both; once the first pass has hidden the list, the second
// finds nothing to close.
bool TkyMellekletBase::eventFilter(QObject *watched, QEvent *event)
{
    if (!FListBox)
        return TkyStripe::eventFilter(watched, event);
    if (watched != kyMemoWithList1 && watched != kyMemoWithList1->viewport()) {
        // The application's events while the list shows: a press outside the list closes it.
        if ((event->type() == QEvent::MouseButtonPress ||
             event->type() == QEvent::MouseButtonDblClick) &&
            FListBox->isVisible()) {
            // Compared in screen coordinates, because the press may belong to a widget anywhere.
            // It is not consumed, so the same click still works where it landed.
            const QRect list(FListBox->mapToGlobal(QPoint(0, 0)), FListBox->size());
            if (!list.contains(static_cast<QMouseEvent *>(event)->globalPosition().toPoint()))
                HideNameList();
        }
        // The wheel belongs to the list while it shows, wherever the pointer is: the name keeps
        // the focus, and the paper under the pointer would scroll the name away from its list.
        if (event->type() == QEvent::Wheel && FListBox->isVisible() && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == FListBox->window() &&
            watched != FListBox && !FListBox->isAncestorOf(static_cast<QWidget *>(watched))) {
            // The copy sent to the list passes through this filter as well; the test for widgets
            // inside the list lets it through, which prevents endless forwarding.
            ScrollNameList(static_cast<QWheelEvent *>(event));
            return true;
        }
        // The name moved with its page (the paper scrolled or laid its pages out again): the
        // list follows it while it is in sight and closes once it is not.
        if (event->type() == QEvent::Move && FListBox->isVisible() && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->isAncestorOf(kyMemoWithList1)) {
            // The list is not a child of the moving page, so it has to be moved by hand.
            if (NameInSight())
                PlaceNameList();
            else
                HideNameList();
        }
        return TkyStripe::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::Wheel:
        if (FListBox->isVisible())
            ScrollNameList(static_cast<QWheelEvent *>(event));
        return true; // the memo never scrolls by the wheel
    case QEvent::KeyRelease:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && FListBox->isVisible())
            HideNameList();
        break;
    case QEvent::MouseButtonPress:
        if (FListBox->isVisible())
            HideNameList();
        break;
    case QEvent::FocusOut:
        // Focus going into the list keeps it open. With no focus widget at all the ancestor test
        // is false, and the list closes.
        if (watched == kyMemoWithList1 && FListBox->isVisible() &&
            !FListBox->isAncestorOf(QApplication::focusWidget()))
            HideNameList();
        break;
    default:
        break;
    }
    return TkyStripe::eventFilter(watched, event);
}

// ---- TkyMellekletNyelv -------------------------------------------------------------------------

TkyMellekletNyelv::TkyMellekletNyelv(QWidget *parent)
    : TkyMellekletBase(parent)
    , kyEditWithList1(new TkyEditWithList(this))
{
    // Leaves room for the language: name and arrow end at 462, and the language box runs from 470
    // to 640.
    SetNameWidth(458);
    kyEditWithList1->setObjectName(u"kyEditWithList1"_s);
    kyEditWithList1->SetReadOnly(true);
    kyEditWithList1->SetLines(Languages());
    kyEditWithList1->setGeometry(4 + 458 + 8, 3, 170, 26);
    SetBaseListResourceName(CommonAttachmentListName());
    // A change of language goes straight to the page, as there are no proposals to build for it.
    connect(kyEditWithList1, &QLineEdit::textChanged, this, [this] {
        if (OnDataChange)
            OnDataChange(this);
    });
}

TkyMellekletNyelv::~TkyMellekletNyelv()
{
    // The item can outlive the row, so its nodes must not keep pointing at these controls.
    Unbind();
}

QStringList TkyMellekletNyelv::Languages()
{
    static const QStringList languages = [] {
        const QStringList single{
            u"magyar"_s,   u"angol"_s,   u"bolgár"_s,  u"cseh"_s,    u"dán"_s,     u"észt"_s,
            u"finn"_s,     u"francia"_s, u"görög"_s,   u"holland"_s, u"horvát"_s,  u"ír"_s,
            u"lengyel"_s,  u"lett"_s,    u"litván"_s,  u"máltai"_s,  u"német"_s,   u"olasz"_s,
            u"portugál"_s, u"román"_s,   u"spanyol"_s, u"svéd"_s,    u"szlovák"_s, u"szlovén"_s};
        QStringList all = single;
        // Starts at 1 to skip "magyar" itself. The 24 single languages are followed by 23 pairs
        // such as "magyar, angol", 47 entries in all, built once.
        for (qsizetype i = 1; i < single.size(); ++i)
            all.append(u"magyar, "_s + single[i]);
        return all;
    }();
    return languages;
}

void TkyMellekletNyelv::Unbind()
{
    HideNameList();
    // Without a handler the two node pointers are just cleared, not followed.
    if (NodeHandler()) {
        // Released only if the node still points at this row's control; one bound elsewhere in the
        // meantime keeps its binding.
        if (FMegnevezés && FMegnevezés->XMLInputControl() == kyMemoWithList1)
            FMegnevezés->SetXMLInputControl(nullptr);
        if (FNyelv && FNyelv->XMLInputControl() == kyEditWithList1)
            FNyelv->SetXMLInputControl(nullptr);
    }
    FMegnevezés = nullptr;
    FNyelv = nullptr;
}

void TkyMellekletNyelv::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    // Has to come before the base takes the new handler, because Unbind works on the nodes of the
    // old one.
    Unbind();
    TkyMellekletBase::SetNodeHandler(value);
    if (!value)
        return;
    int position = 0;
    FMegnevezés = value->GetChild(u"Megnevezés"_s, position); // moves position past it
    // Searched from the position reached by the previous call, so the name has to be asked for
    // before the language.
    FNyelv = value->GetChild(u"Nyelv"_s, position);
    if (FMegnevezés)
        FMegnevezés->SetXMLInputControl(kyMemoWithList1);
    if (FNyelv)
        FNyelv->SetXMLInputControl(kyEditWithList1);
}

void TkyMellekletNyelv::LoadFormAttachmentList(QStringList &list, TFirmTypeID firmTypeID)
{
    request::LoadFormAttachmentList(list, firmTypeID);
}

// ---- TkyAdatlap6 -------------------------------------------------------------------------------

TkyAdatlap6::TkyAdatlap6(QWidget *parent)
    : TkySection(parent)
    , kyPanel1(new QWidget(this))
    , kyXMLLabel1(new TkyXMLLabel(kyPanel1))
    , kyStatusThumbnail1(new TkyStatusThumbnail(kyPanel1))
    , kyInfo1(new TkyInfo(kyPanel1))
    , kyMellekletNyelv1(new TkyMellekletNyelv(this))
    , kyPanel2(new QWidget(this))
{
    setObjectName(u"kyAdatlap6"_s);
    kyPanel1->setGeometry(0, 0, PageWidth, 82);
    auto label = [this](const QString &text, QRect geometry) {
        auto *l = new TkyLabel(text, kyPanel1);
        l->setGeometry(geometry);
        return l;
    };
    QFont bold =
        label(u"A mellékletek száma fajtánként és nyelvenként részletezve"_s, QRect(30, 6, 500, 18))
            ->font();
    bold.setBold(true);
    label(u"A mellékletek száma összesen:"_s, QRect(30, 28, 224, 18));
    kyXMLLabel1->setObjectName(u"kyXMLLabel1"_s);
    kyXMLLabel1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    kyXMLLabel1->setGeometry(254, 28, 36, 18); // right of the whole caption
    label(u"db"_s, QRect(294, 28, 30, 18));
    label(u"A melléklet megnevezése"_s, QRect(30, 60, 300, 18));
    // The same left edge, 470, as the language box in the rows below.
    label(u"nyelv"_s, QRect(4 + 458 + 8, 60, 100, 18));
    kyStatusThumbnail1->setObjectName(u"kyStatusThumbnail1"_s);
    kyStatusThumbnail1->setGeometry(6, 6, 16, 16); // left of the texts
    kyInfo1->setObjectName(u"kyInfo1"_s);
    kyInfo1->move(PageWidth - 30, 6);
    kyInfo1->SetFormattedHint(
        {u"Sorolja fel a cégbejegyzési kérelemhez benyújtott mellékleteket fajtánként részletezve!"_s,
         QString(),
         u"A cégbejegyzési kérelemhez csatolható a cégiratoknak az Európai Unió bármely hivatalos"_s,
         u"nyelvén készült hiteles fordítása. Ebben az esetben jelölje a csatolt melléklet nyelvét is."_s,
         u"A magyar nyelvű cégiratoknál nem szükséges feltüntetni a nyelvet. Amennyiben olyan"_s,
         u"okiratot csatol, amelyben egymás mellett szerepel a magyar nyelvű szöveg, valamint"_s,
         u"annak fordítása (tükörfordítás), akkor az ilyen okiratot egy okiratnak kell tekinteni, de"_s,
         u"nyelvként meg kell jelölni – vesszővel elválasztva – a magyar nyelvet és az idegen"_s,
         u"nyelvet is. Az Európai Unió hivatalos nyelvei (a magyaron kívül):"_s,
         u"angol, bolgár, cseh, dán, észt, finn, francia, görög, holland, ír, lengyel, lett, litván,"_s,
         u"máltai, német, olasz, portugál, román, spanyol, svéd, szlovák, szlovén."_s});
    kyMellekletNyelv1->setObjectName(u"kyMellekletNyelv1"_s);
    kyPanel2->resize(PageWidth, 40);
    auto *statement =
        new TkyLabel(u"A jogi képviselő kijelenti, hogy a kérelemhez csatolt okiratok "
                     u"(mellékletek) törvényességi szempontú vizsgálatát elvégezte."_s,
                     kyPanel2);
    statement->setWordWrap(true);
    statement->setGeometry(30, 4, PageWidth - 40, 32);
    pagedesign::FitCaptionHeight(statement);
    // From here on the list has at least one row, which the uses of constLast and constFirst rely
    // on.
    FMellékletLista.append(kyMellekletNyelv1);
    kyMellekletNyelv1->show();
    UpdateHeight();
}

TkyAdatlap6::~TkyAdatlap6()
{
    // Repeats the release of UnassignControls for a page destroyed while still bound, so that the
    // item keeps no pointer to the thumbnail or the count label.
    if (FStateSource && NodeHandler())
        FStateSource->RemoveStateChangeNotification(kyStatusThumbnail1);
    if (MellékletekSzáma && NodeHandler() && MellékletekSzáma->XMLInputControl() == kyXMLLabel1)
        MellékletekSzáma->SetXMLInputControl(nullptr);
}

// Looked up from the handler at each call; null while the page is unbound or when the child has
// another class.
TMellékletek *TkyAdatlap6::Mellékletek() const
{
    IkyXMLHandlerComponent *handler = NodeHandler();
    if (!handler)
        return nullptr;
    int position = 0;
    return dynamic_cast<TMellékletek *>(handler->GetChild(u"Mellékletek"_s, position));
}

void TkyAdatlap6::HookRow(TkyMellekletNyelv *row)
{
    row->OnDataChange = [this](QObject *sender) { MellekletChange(sender); };
    row->OnHeightChange = [this](QObject *, int) { UpdateHeight(); };
}

void TkyAdatlap6::AssignControls()
{
    TkySection::AssignControls();
    TMellékletek *mellékletek = Mellékletek();
    if (!mellékletek)
        return;
    int position = 0;
    MellékletekSzáma = mellékletek->GetChild(u"MellékletekSzáma"_s, position);
    MellékletekSzáma->SetXMLInputControl(kyXMLLabel1);
    const QList<TMellékletNyelv *> attachments = mellékletek->Mellékletek();
    // Binding shows the name, which must not count as the user's typing: hook the row after.
    if (!attachments.isEmpty())
        kyMellekletNyelv1->SetNodeHandler(attachments.first());
    HookRow(kyMellekletNyelv1);
    // The first attachment uses the row made in the constructor, so new rows start with the
    // second.
    for (qsizetype i = 1; i < attachments.size(); ++i)
        AddRow(attachments[i]);
    MellékletekSzáma->SetXMLNodeText(QString::number(CountAttachments()));
    kyXMLLabel1->SetXMLValue(MellékletekSzáma->NodeText());
    ShowStateOn(mellékletek, kyStatusThumbnail1);
    // Remembered so that the notification can later be removed from the same object.
    FStateSource = mellékletek;
    UpdateHeight();
}

void TkyAdatlap6::UnassignControls()
{
    // Done before the base call, while the page still has the handler these releases depend on.
    if (FStateSource && NodeHandler())
        FStateSource->RemoveStateChangeNotification(kyStatusThumbnail1);
    FStateSource = nullptr;
    if (MellékletekSzáma && NodeHandler())
        MellékletekSzáma->SetXMLInputControl(nullptr);
    MellékletekSzáma = nullptr;
    TkySection::UnassignControls();
}

void TkyAdatlap6::AddRow(IkyXMLHandlerComponent *handler)
{
    TkyMellekletNyelv *last = FMellékletLista.constLast();
    // The row that was last is now followed by another, so its item becomes mandatory and its
    // delete button usable.
    if (IkyXMLHandlerComponent *lastHandler = last->NodeHandler())
        lastHandler->SetMandatory(true);
    last->SpeedButton1->setEnabled(true);
    auto *row = new TkyMellekletNyelv(this);
    FMellékletLista.append(row);
    row->SetNodeHandler(handler);
    HookRow(row);
    row->show();
    UpdateHeight();
}

// Keeps the count current and one empty row at the end. A null sender, as after a deletion,
// updates the count and stops there.
void TkyAdatlap6::MellekletChange(QObject *sender)
{
    TMellékletek *mellékletek = Mellékletek();
    if (!mellékletek || !MellékletekSzáma)
        return;
    // The label gets its text first, and the node is then told that its input has changed.
    kyXMLLabel1->setText(QString::number(CountAttachments()));
    MellékletekSzáma->XMLInputChanged();
    auto *row = dynamic_cast<TkyMellekletNyelv *>(sender);
    if (!row)
        return;
    if (row == FMellékletLista.constLast()) {
        IkyXMLHandlerComponent *handler = row->NodeHandler();
        if (handler && handler->Changed()) {
            // Adding a row lays the page out again; the user typing in this one should keep the
            // focus.
            const bool hadFocus = row->kyMemoWithList1->hasFocus();
            // The number of present child nodes is the position after the last of them, so the new
            // item is appended.
            int position = mellékletek->XMLNode().childCount();
            AddRow(
                TkyNodeHandler::Construct<TMellékletNyelv>(mellékletek, u"Melléklet"_s, position));
            if (hadFocus && row->kyMemoWithList1->isEnabled())
                row->kyMemoWithList1->setFocus();
        }
    } else if (FMellékletLista.size() >= 2 &&
               row == FMellékletLista.at(FMellékletLista.size() - 2)) {
        // Emptying the row before the last would leave two empty rows. With rows A, B and an empty
        // one, clearing B deletes B, while clearing A leaves it in place. The click goes through
        // the queued deletion, so the sender survives this call.
        IkyXMLHandlerComponent *handler = row->NodeHandler();
        if (handler && !handler->Changed())
            row->SpeedButton1->click();
    }
}

void TkyAdatlap6::WMDeleteAttachmentRow(TkyMellekletBase *row)
{
    auto *attachmentRow = dynamic_cast<TkyMellekletNyelv *>(row);
    // The empty last row is never removed.
    if (!attachmentRow || !FMellékletLista.contains(attachmentRow) ||
        attachmentRow == FMellékletLista.constLast())
        return;
    TMellékletek *mellékletek = Mellékletek();
    // The row and its node go first, so that the count made next no longer includes them.
    RemoveRow(attachmentRow);
    MellekletChange(nullptr);
    if (mellékletek)
        mellékletek->ChildNodeChanged();
}

void TkyAdatlap6::RemoveRow(TkyMellekletNyelv *row)
{
    const qsizetype index = FMellékletLista.indexOf(row);
    // Unhooked first, so that unbinding and destroying the row cannot call back into a page that
    // is changing its list.
    row->OnDataChange = nullptr;
    row->OnHeightChange = nullptr;
    IkyXMLHandlerComponent *handler = row->NodeHandler();
    FMellékletLista.removeAt(index);
    // This member has to name a living row. One is left, because the caller refuses to delete the
    // last.
    if (row == kyMellekletNyelv1)
        kyMellekletNyelv1 = FMellékletLista.constFirst();
    // The row goes before its node: its destructor releases controls from the node's children,
    // which must still exist then.
    delete row;
    if (handler)
        if (IkyXMLHandlerComponent *parent = handler->ParentNode())
            parent->RemoveChild(handler);
    UpdateHeight();
    // After the removal the index names the row that followed. Deleting row 1 of 0 to 3 gives the
    // focus to the former row 2.
    if (index < FMellékletLista.size()) {
        TkyMemoWithList *memo = FMellékletLista.at(index)->kyMemoWithList1;
        if (memo->isVisible() && memo->isEnabled())
            memo->setFocus();
    }
}

int TkyAdatlap6::CountAttachments() const
{
    TMellékletek *mellékletek = Mellékletek();
    if (!mellékletek)
        return 0;
    const QList<TMellékletNyelv *> attachments = mellékletek->Mellékletek();
    // An empty item waiting at the end is not counted: two filled attachments and a blank one give
    // 2.
    return int(
        std::count_if(attachments.begin(), attachments.end(),
                      [](const TMellékletNyelv *attachment) { return attachment->Changed(); }));
}

// Stacks the rows between the two panels. With a heading of 82, two rows of 32 and a lower panel
// of 40, that panel starts at 146 and the page is 186 high.
void TkyAdatlap6::UpdateHeight()
{
    int top = kyPanel1->height();
    for (TkyMellekletNyelv *row : std::as_const(FMellékletLista)) {
        // The empty row at the end waits for the next attachment: paper leaves it out.
        IkyXMLHandlerComponent *handler = row->NodeHandler();
        row->PrintSettings()->SetPrintable(row != FMellékletLista.constLast() ||
                                           (handler && handler->Changed()));
        // Each row keeps its own height, which may have grown with a long name.
        row->setGeometry(0, top, PageWidth, row->height());
        top += row->height();
    }
    kyPanel2->move(0, top);
    resize(PageWidth, top + kyPanel2->height());
    // Comes last, when the page has its final size.
    AlignPage();
}

} // namespace request

#include "moc_kymelleklet.cpp"
