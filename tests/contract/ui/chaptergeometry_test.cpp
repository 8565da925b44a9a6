// The chapters of every template form laid out by the real view, new and filled: each chapter's
// captions and controls stand apart, inside the chapter's band and the paper, and every caption
// shows whole at its font; so does every caption of the chapter list.
#include "contract/ui/visualszmdoc.h"

#include "framework/controls/printable.h"
#include "framework/paper/kyprinter.h"
#include "framework/paper/oiletpaper.h"
#include "framework/paper/sectionlist.h"

#include "contract/model/oldtemplates.h"
#include "contractuitesting.h"
#include "support/gui/geometryfaults.h"
#include "support/gui/shots.h"
#include "support/recordingmessages.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
namespace contract_ui_chaptergeometry_test {

using namespace Qt::Literals::StringLiterals;
using namespace contract;

namespace {

// The program's view in a window of the size of the screen it is tried on.
struct SweepBench
{
    SweepBench()
    {
        window.resize(1600, 1200);
        view = new TkyVisualSZMDoc(&window);
        view->setGeometry(window.rect());
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Brings the chapter of the list's item up, as a click on the item does, and lets the paper
    // lay it out.
    void ShowChapter(int index)
    {
        view->ListView1()->setCurrentItem(view->ListView1()->RowOf(index));
        QCoreApplication::processEvents();
    }

    RecordingMessages messages;
    QTemporaryDir dir;
    QWidget window;
    TkyVisualSZMDoc *view = nullptr; // a Qt child of the window
};

// The stripe of the paper that holds the chapter's frame (its heading band), or the frame itself.
TkyStripe *paperStripeOf(TOiletPaper *paper, TkyStripe *frame)
{
    for (QWidget *w = frame; w; w = w->parentWidget())
        if (auto *stripe = qobject_cast<TkyStripe *>(w);
            stripe && paper->Stripes().contains(stripe))
            return stripe;
    return nullptr;
}

// A picker's button over its printed caption: the button shows the whole caption on the screen,
// on as many lines as it takes, each line within the button, and the label prints it, starting at
// the same place; the button hides every line of the caption, so that no end of it peeks out at
// the button's right or below it.
bool pickerOverItsCaption(const QWidget *a, const QWidget *b)
{
    const auto *label = qobject_cast<const QLabel *>(a);
    const auto *button = qobject_cast<const QAbstractButton *>(b);
    if (!label || !button || PrintableOf(const_cast<QWidget *>(b)) || button->text().isEmpty())
        return false;
    const QString caption = label->text().simplified();
    if (QString(button->text()).replace(u'\n', u' ').simplified() != caption)
        return false;
    for (const QString &line : button->text().split(u'\n'))
        if (button->fontMetrics().horizontalAdvance(line) > button->width() - 8)
            return false;
    // The caption's lines as the label breaks them within its width.
    QTextLayout layout(caption, label->font());
    QTextOption wrapping;
    wrapping.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(wrapping);
    layout.beginLayout();
    int widest = 0;
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->contentsRect().width());
        widest = std::max(widest, int(std::ceil(line.naturalTextWidth())));
        height += line.height();
    }
    layout.endLayout();
    return label->x() == button->x() && std::abs(label->y() - button->y()) <= 3 &&
           button->geometry().right() >= label->x() + widest &&
           button->geometry().bottom() >= label->y() + int(std::ceil(height)) - 1;
}

// What is wrong with one chapter as laid out: the faults of its frame (controls over each other,
// outside the frame's band, cut captions), of its heading band, and a band wider than the paper.
QStringList chapterFaults(TOiletPaper *paper, TkyStripe *frame)
{
    QStringList faults = geometry::GeometryFaults(frame, {.OverByDesign = pickerOverItsCaption});
    // A control standing out of the frame it is embedded in is cut at that frame's edge.
    for (const QWidget *w : geometry::PageControls(frame)) {
        const QWidget *parent = w->parentWidget();
        if (parent != frame && !parent->rect().contains(w->geometry()))
            faults << u"%1 %2 is cut by %3 (%4)"_s.arg(
                geometry::NameOf(w), geometry::RectText(w->geometry()), geometry::NameOf(parent),
                geometry::RectText(parent->rect()));
    }
    TkyStripe *band = paperStripeOf(paper, frame);
    if (!band)
        return faults << u"the chapter's frame is on no stripe of the paper"_s;
    if (band != frame) {
        // The heading band's own: its caption, and the frame inside the band. What the frame
        // holds was told above.
        QStringList own;
        for (const QWidget *child : band->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            own << geometry::NameOf(child) + u" "_s + geometry::RectText(child->geometry());
        for (const QString &fault :
             geometry::GeometryFaults(band, {.OverByDesign = pickerOverItsCaption}))
            if (std::any_of(own.cbegin(), own.cend(),
                            [&fault](const QString &w) { return fault.startsWith(w); }))
                faults << fault;
    }
    const int printable = paper->PaperWidth() - paper->Padding().left() - paper->Padding().right();
    if (band->width() > printable)
        faults << u"the band %1 is wider than the paper's %2 pixels"_s
                      .arg(geometry::RectText(band->geometry()))
                      .arg(printable);
    return faults;
}

// The list's captions that do not show whole in their rows.
QStringList cutListCaptions(TSectionList *list)
{
    QStringList cut;
    for (int i = 0; i < list->Count(); ++i) {
        QListWidgetItem *row = list->RowOf(i);
        const QModelIndex index = list->indexFromItem(row);
        const QRect shown = list->visualItemRect(row);
        QStyleOptionViewItem option;
        option.initFrom(list->viewport());
        option.rect = shown;
        option.decorationSize = list->iconSize();
        option.font = list->font();
        if (list->wordWrap())
            option.features |= QStyleOptionViewItem::WrapText;
        const QSize needed = list->itemDelegate()->sizeHint(option, index);
        const int room = list->viewport()->width();
        if (needed.width() > std::min(shown.width(), room) || needed.height() > shown.height())
            cut << u"\"%1\" needs %2x%3 in %4"_s.arg(list->At(i)->Caption)
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(geometry::RectText(shown));
    }
    return cut;
}

// Under QUINTARO_SHOTS, the template printed whole to a PDF there, to look at.
void keepPrint(TkyVisualSZMDoc *view, const QString &name)
{
    const QString shots = qEnvironmentVariable("QUINTARO_SHOTS");
    if (shots.isEmpty())
        return;
    QPrinter *printer = DocumentPrinter().SystemPrinter();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(shots + u"/print-"_s + name + u".pdf"_s);
    view->ExecPrintDialog = [](TSZMPrintRange &) { return true; };
    view->Print();
    ResetDocumentPrinter();
}

const TkySZMType kForms[] = {kySZMKft, kySZM1szKft, kySZMBt,    kySZMKkt,
                             kySZMEc,  kySZMZrt,    kySZM1szZrt};

} // namespace

// Every chapter of every form, new and filled from the fixtures, read after the view laid it out:
// no two captions or controls over each other, nothing outside its band or the paper, no caption
// cut.
TEST(TkyVisualSZMDoc, EveryChapterOfEachFormKeepsItsCaptionsAndControlsWholeAndApart)
{
    struct Case
    {
        TkySZMType form;
        const char *filled; // null: a new template
        bool old = false;   // filled is a hand-made old template, its own wordings shown
    };
    QList<Case> cases;
    for (const TkySZMType form : kForms)
        cases.append({form, nullptr});
    for (const auto &filled : kFilledTemplates)
        cases.append({filled.Form, filled.File});
    QList<QByteArray> oldFiles;
    for (const OldTemplate &old : OldTemplates())
        oldFiles << old.file.toLatin1();
    for (const QByteArray &file : std::as_const(oldFiles))
        cases.append({kySZMUndefined, file.constData(), true});

    int chapters = 0;
    for (const Case &c : cases) {
        const QString trace =
            c.filled ? QString::fromLatin1(c.filled) : u"new form %1"_s.arg(int(c.form));
        SCOPED_TRACE(trace.toStdString());
        // The pictures of a new form are named by its number, those of a filled one by its file.
        const QString shots = c.filled ? QString::fromLatin1(c.filled).section(u'.', 0, 0)
                                       : u"new-form%1"_s.arg(int(c.form));
        SweepBench bench;
        if (c.old) {
            const QString file = bench.dir.filePath(QString::fromLatin1(c.filled));
            ASSERT_TRUE(QFile::copy(OldTemplatePath(QString::fromLatin1(c.filled)), file));
            ASSERT_TRUE(bench.view->OpenFile(file));
        } else if (c.filled) {
            ASSERT_TRUE(bench.view->OpenFile(FilledTemplate(bench.dir, c.filled)));
        } else {
            bench.view->NewEmptyDocument(c.form);
        }
        QCoreApplication::processEvents();
        TSectionList *list = bench.view->ListView1();
        ASSERT_GT(list->Count(), 5);
        for (int i = 0; i < list->Count(); ++i) {
            bench.ShowChapter(i);
            TkyStripe *frame = bench.view->ChapterFrame(i);
            ASSERT_NE(frame, nullptr);
            ++chapters;
            const QString caption = list->At(i)->Caption;
            for (const QString &fault : chapterFaults(bench.view->Paper(), frame))
                ADD_FAILURE() << (caption + u": "_s + fault).toStdString();
            saveShot(paperStripeOf(bench.view->Paper(), frame),
                     u"chapter-%1-%2"_s.arg(shots).arg(i, 2, 10, QChar(u'0')));
        }
        for (const QString &fault : cutListCaptions(list))
            ADD_FAILURE() << "chapter list: " << fault.toStdString();
        if (c.filled)
            saveShot(list, u"chapter-list-"_s + shots);
        if (c.filled && (c.form == kySZMKft || c.form == kySZMZrt))
            keepPrint(bench.view, shots);
    }
    EXPECT_GT(chapters, 14 * 2 * 7);
}

} // namespace contract_ui_chaptergeometry_test
} // namespace
