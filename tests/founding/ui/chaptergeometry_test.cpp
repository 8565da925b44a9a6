// Every chapter of every founding document as the real view lays it out on its paper, new and
// filled, and with each alternative of its choices chosen and filled: the captions and controls
// stand apart, within their band and the paper, and no caption is cut.
#include "founding/model/valuetypes.h"
#include "founding/ui/loaddressinput.h"
#include "founding/ui/lochapters.h"
#include "founding/ui/lokezdete.h"
#include "founding/ui/visuallodoc.h"

#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyshape.h"
#include "framework/paper/oiletpaper.h"
#include "framework/paper/sectionlist.h"
#include "framework/usermessages.h"
#include "framework/verstring.h"

#include "support/gui/geometryfaults.h"
#include "support/gui/shots.h"
#include "support/gui/widgettesting.h"
#include "support/recordingmessages.h"
#include "support/testfiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

namespace {
namespace founding_ui_chaptergeometry_test {

using namespace Qt::Literals::StringLiterals;
using namespace founding;

namespace {

// The band's name for the messages: the chapter title it follows, or the heading.
QString bandName(const QList<TkyStripe *> &stripes, qsizetype i)
{
    const QString className = QString::fromLatin1(stripes.at(i)->metaObject()->className());
    for (qsizetype j = i; j >= 0; --j)
        if (auto *title = qobject_cast<TkyLOFejezetCim *>(stripes.at(j)))
            return title->kylblTitle->text() + u" / "_s + className;
    return className;
}

struct Sweep
{
    QString name;
    std::optional<TLOType> type; // a new document of the type, or
    QString fixture;             // the filled file
};

QList<Sweep> sweeps()
{
    QList<Sweep> all;
    for (const TLOType type :
         {tlotBtTársaságiSzerződés, tlotKftTársaságiSzerződés, tlotEgyszemélyesKftAlapítóOkirat,
          tlotZrtAlapszabály, tlotEgyszemélyesZrtAlapszabály, tlotKKTTársaságiSzerződés,
          tlotEgyéniCégAlapítóOkirat, tlotVégrehajtóiIrodaAlapítóOkirat,
          tlotEszVégrehajtóiIrodaAlapítóOkirat})
        all.append({u"new type %1"_s.arg(int(type)), type, {}});
    for (const QString &file :
         {u"kft-filled.xml"_s, u"eszkft-company.xml"_s, u"eszkft-nameless.xml"_s})
        all.append({file, std::nullopt, file});
    return all;
}

// The document of a sweep in the real view, in a shown window, laid out.
struct SweepView
{
    // hiddenOpen: the file is opened as the main window opens it, into a view made for it that
    // shows once the document is in it.
    explicit SweepView(const Sweep &sweep, bool hiddenOpen = false)
    {
        window.resize(1100, 800);
        view = new TkyVisualLODoc(&window);
        view->setGeometry(window.rect());
        if (!hiddenOpen)
            showActive(window);
        ok = sweep.type ? view->NewEmptyDocument(*sweep.type)
             : QFileInfo(sweep.fixture).isAbsolute()
                 ? view->OpenFile(sweep.fixture)
                 : view->OpenFile(stampedFixture(dir, u"founding/"_s + sweep.fixture,
                                                 {{u"VERSION"_s, GetProgramVersion()},
                                                  {u"TIME"_s, u"2025-03-05T10:00:00Z"_s}}));
        if (hiddenOpen)
            showActive(window);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    RecordingMessages messages;
    QTemporaryDir dir;
    QWidget window;
    TkyVisualLODoc *view = nullptr; // a Qt child of the window
    bool ok = false;
};

} // namespace

TEST(FoundingChapterGeometry, EveryChapterKeepsItsCaptionsAndControlsApartWithinItsBand)
{
    for (const Sweep &sweep : sweeps()) {
        SCOPED_TRACE(sweep.name.toStdString());
        SweepView opened(sweep);
        ASSERT_TRUE(opened.ok);
        TkyVisualLODoc *view = opened.view;
        QWidget &window = opened.window;
        RecordingMessages &messages = opened.messages;

        TOiletPaper *paper = view->OiletPaperLO();
        const QWidget *viewport = paper->viewport();
        const QList<TkyStripe *> stripes = paper->Stripes();
        ASSERT_FALSE(stripes.isEmpty());
        for (qsizetype i = 0; i < stripes.size(); ++i) {
            TkyStripe *band = stripes.at(i);
            const std::string where = bandName(stripes, i).toStdString();
            // The band lies on the sheet, between its left and right edges.
            const QRect sheet =
                paper->PaperRect().translated(-paper->horizontalScrollBar()->value(), 0);
            const QRect onPaper = geometry::OnPage(band, viewport);
            EXPECT_GE(onPaper.left(), sheet.left()) << where;
            EXPECT_LE(onPaper.right(), sheet.right()) << where;
            // A repeated row's buttons float over the top right corner of the row's blocks.
            for (const QString &fault : geometry::GeometryFaults(
                     band, {.BlocksByTheirControls = true, .OverByDesign = {}}))
                ADD_FAILURE() << where << ": " << fault.toStdString();
        }
        if (sweep.fixture == u"kft-filled.xml"_s) {
            // Under QUINTARO_SHOTS, each chapter of the filled Kft as the lawyer scrolls to it.
            TSectionList *list = view->ListViewLO();
            for (int item = 0; item < list->Count(); ++item) {
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualItemRect(list->RowOf(item)).center());
                for (int i = 0; i < 3; ++i)
                    QCoreApplication::processEvents();
                saveShot(&window, u"founding_kft_%1"_s.arg(item, 2, 10, QChar(u'0')));
            }
        }
        EXPECT_TRUE(messages.shown.isEmpty()) << messages.texts().join(u'|').toStdString();
    }
}

namespace {

// Every empty text box and memo shown in the band gets a value, long enough to wrap a memo.
void fillEmptyInputs(QWidget *band)
{
    for (QWidget *control : geometry::PageControls(band)) {
        if (auto *memo = qobject_cast<TkyMemo *>(control)) {
            if (memo->toPlainText().isEmpty() && !memo->isReadOnly())
                memo->setPlainText(u"Dr. Kovácsné Szabó Erzsébet Katalin Mária, a Kerekes "
                                   u"Gépjavító és Szolgáltató Korlátolt Felelősségű Társaság"_s);
        } else if (auto *edit = qobject_cast<TkyEdit *>(control);
                   edit && QByteArray(edit->metaObject()->className()) == "TkyEdit") {
            if (edit->text().isEmpty() && !edit->isReadOnly())
                edit->setText(u"KK-012345/2026"_s);
        }
    }
}

// The red frames that mark a missing value, shown or not, whose line crosses a caption or a
// control beside them: a frame goes around what it marks, or clear of it.
QStringList crossedByErrorMarks(QWidget *band)
{
    QStringList faults;
    for (const kyShape *mark : band->findChildren<kyShape *>()) {
        if (mark->Pen().color() != QColor(Qt::red))
            continue;
        const int line = mark->Pen().width();
        const QRect outer = mark->geometry();
        const QRect inner = outer.adjusted(line, line, -line, -line);
        for (const QWidget *w :
             mark->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (w == mark || qobject_cast<const kyShape *>(w) || !geometry::ShownOn(w, band))
                continue;
            // A line that only touches a control's top or bottom edge hides none of it.
            QRect r = w->geometry().adjusted(0, 2, 0, -2);
            // A caption on one line takes its letters' room.
            if (const auto *label = qobject_cast<const QLabel *>(w); label && !label->wordWrap())
                r.setWidth(std::min(
                    r.width(), label->fontMetrics().horizontalAdvance(label->text().trimmed())));
            if (r.intersects(outer) && !inner.contains(r))
                faults << u"%1 %2 crosses the frame %3 %4"_s.arg(
                    geometry::NameOf(w), geometry::RectText(r), mark->objectName(),
                    geometry::RectText(outer));
        }
    }
    return faults;
}

// The radio buttons shown in the band that were not clicked yet.
QList<QPointer<TkyRadioButton>> unvisitedRadios(QWidget *band,
                                                const QSet<const TkyRadioButton *> &visited)
{
    QList<QPointer<TkyRadioButton>> radios;
    for (TkyRadioButton *radio : band->findChildren<TkyRadioButton *>())
        if (!visited.contains(radio) && radio->isEnabled() && geometry::ShownOn(radio, band))
            radios << radio;
    return radios;
}

} // namespace

// Every alternative each chapter offers (a person or a firm, each radio button of a choice), chosen
// in turn with every box it shows filled: the band keeps its captions and controls apart with
// that alternative shown, in every type, new and filled.
TEST(FoundingChapterGeometry, EveryAlternativeChosenAndFilledKeepsItsBandApart)
{
    int alternatives = 0;
    for (const Sweep &sweep : sweeps()) {
        SCOPED_TRACE(sweep.name.toStdString());
        SweepView opened(sweep);
        ASSERT_TRUE(opened.ok);
        const QList<TkyStripe *> stripes = opened.view->OiletPaperLO()->Stripes();
        for (qsizetype i = 0; i < stripes.size(); ++i) {
            QPointer<TkyStripe> band = stripes.at(i);
            const QString where = bandName(stripes, i);
            QSet<const TkyRadioButton *> visited;
            // A chosen alternative may show further choices: they are taken in turn too.
            for (QList<QPointer<TkyRadioButton>> radios = unvisitedRadios(band, visited);
                 band && !radios.isEmpty(); radios = unvisitedRadios(band, visited)) {
                QPointer<TkyRadioButton> radio = radios.first();
                if (!radio)
                    break;
                visited.insert(radio.data());
                if (!radio->Checked()) {
                    // Leaving an alternative that holds data is confirmed.
                    opened.messages.answers = {idYes, idYes, idYes};
                    QTest::mouseClick(radio, Qt::LeftButton, {}, radio->rect().center());
                    // Refused while another button stands checked: that one is left first.
                    if (radio && !radio->Checked() && radio->parentWidget())
                        for (TkyRadioButton *other :
                             radio->parentWidget()->findChildren<TkyRadioButton *>(
                                 Qt::FindDirectChildrenOnly))
                            if (other != radio && other->Checked())
                                QTest::mouseClick(other, Qt::LeftButton, {},
                                                  other->rect().center());
                    if (radio && !radio->Checked())
                        QTest::mouseClick(radio, Qt::LeftButton, {}, radio->rect().center());
                    opened.messages.answers.clear();
                }
                if (!band)
                    break;
                QCoreApplication::processEvents();
                fillEmptyInputs(band);
                QCoreApplication::processEvents();
                ++alternatives;
                const QString caption = radio ? radio->Caption() : QString();
                for (const QString &fault : geometry::GeometryFaults(
                         band, {.BlocksByTheirControls = true, .OverByDesign = {}}))
                    ADD_FAILURE()
                        << (where + u" with \""_s + caption + u"\": "_s + fault).toStdString();
                for (const QString &fault : crossedByErrorMarks(band))
                    ADD_FAILURE()
                        << (where + u" with \""_s + caption + u"\": "_s + fault).toStdString();
            }
        }
    }
    EXPECT_GT(alternatives, 100);
}

namespace {

// The growing rows (a memo fitted to its text, an address line) shown in the band that show less
// than their whole text: each is as high as its lines laid out in its width, as typing makes it.
QStringList cutRows(QWidget *band)
{
    QStringList faults;
    for (TkyMemo *memo : band->findChildren<TkyMemo *>())
        if (memo->AutoHeight() && geometry::ShownOn(memo, band) && !memo->toPlainText().isEmpty() &&
            memo->height() < memo->MeasureTextHeight())
            faults << u"%1 „%2” %3 high of %4"_s
                          .arg(geometry::NameOf(memo->parentWidget()), memo->toPlainText())
                          .arg(memo->height())
                          .arg(memo->MeasureTextHeight());
    return faults;
}

// Brings every chapter up in turn as the lawyer's clicks do, and gathers the cut rows of the bands
// shown at each.
QStringList cutRowsOfEveryChapter(const SweepView &opened)
{
    QStringList faults;
    TSectionList *list = opened.view->ListViewLO();
    const QList<TkyStripe *> stripes = opened.view->OiletPaperLO()->Stripes();
    for (int item = 0; item < list->Count(); ++item) {
        list->setCurrentItem(list->RowOf(item));
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        for (qsizetype i = 0; i < stripes.size(); ++i)
            if (stripes.at(i)->isVisible())
                for (const QString &fault : cutRows(stripes.at(i)))
                    if (const QString line = bandName(stripes, i) + u": "_s + fault;
                        !faults.contains(line))
                        faults << line;
    }
    return faults;
}

// Words added one by one to a row's text until it takes a second line: the text that needs its
// row's whole width, which a row laid out any wider shows on one line.
void growUntilItWraps(TkyMemo *row, const std::function<void(const QString &)> &set)
{
    const int oneLine =
        row->MeasureTextHeight() > 0 && row->toPlainText().isEmpty() ? row->MeasureTextHeight() : 0;
    static const QStringList words =
        u"Kerekes Gépjavító és Szolgáltató Korlátolt Felelősségű Társaság Kovácsné Szabó "
        u"Erzsébet Katalin Mária Rétköz Hosszúmező Árvíztűrő Tükörfúrógép Bartók Béla"_s.split(
            u' ');
    QString text;
    for (int i = 0; i < 3 * words.size(); ++i) {
        text += (text.isEmpty() ? QString() : u" "_s) + words.at(i % words.size());
        set(text);
        if (oneLine > 0 && row->MeasureTextHeight() > oneLine)
            return;
    }
}

// In every band, the first (or the last) button of each group of choices chosen, again while the
// choice shows further ones, and every empty memo, text box and address line filled.
void chooseAndFillEverything(SweepView &opened, bool last)
{
    const QList<TkyStripe *> stripes = opened.view->OiletPaperLO()->Stripes();
    for (TkyStripe *stripe : stripes) {
        QPointer<TkyStripe> band = stripe;
        // On the screen, as the lawyer types it: every row as wide as it is shown.
        opened.view->OiletPaperLO()->ScrollControlInView(band);
        QCoreApplication::processEvents();
        QSet<const QWidget *> groupsDone;
        for (int round = 0; band && round < 10; ++round) {
            QList<QPointer<TkyRadioButton>> chosen;
            QHash<const QWidget *, QPointer<TkyRadioButton>> pick;
            for (TkyRadioButton *radio : band->findChildren<TkyRadioButton *>()) {
                const QWidget *group = radio->parentWidget();
                if (groupsDone.contains(group) || !radio->isEnabled() ||
                    !geometry::ShownOn(radio, band))
                    continue;
                if (last || !pick.contains(group))
                    pick.insert(group, radio);
            }
            if (pick.isEmpty())
                break;
            for (auto it = pick.cbegin(); it != pick.cend(); ++it) {
                groupsDone.insert(it.key());
                QPointer<TkyRadioButton> radio = it.value();
                if (radio && !radio->Checked()) {
                    opened.messages.answers = {idYes, idYes, idYes};
                    QTest::mouseClick(radio, Qt::LeftButton, {}, radio->rect().center());
                    opened.messages.answers.clear();
                }
            }
            QCoreApplication::processEvents();
        }
        if (!band)
            continue;
        for (QWidget *control : geometry::PageControls(band)) {
            if (auto *memo = qobject_cast<TkyMemo *>(control); memo && memo->AutoHeight() &&
                                                               !memo->isReadOnly() &&
                                                               memo->toPlainText().isEmpty()) {
                growUntilItWraps(memo, [memo](const QString &text) { memo->setPlainText(text); });
            } else if (auto *edit = qobject_cast<TkyEdit *>(control);
                       edit && QByteArray(edit->metaObject()->className()) == "TkyEdit" &&
                       edit->text().isEmpty() && !edit->isReadOnly()) {
                edit->setText(u"KK-012345/2026"_s);
            }
        }
        for (TkyLOAddressInput *line : band->findChildren<TkyLOAddressInput *>()) {
            TTCTagoltCím *address = line->TCTagoltCím();
            if (!address || !geometry::ShownOn(line, band) ||
                !line->kymemAddress->toPlainText().isEmpty())
                continue;
            const std::pair<TCJSzovegCJSzöveg *, QString> parts[] = {{address->Irsz, u"1118"_s},
                                                                     {address->Hely, u"Budapest"_s},
                                                                     {address->Kerület, u"XI."_s},
                                                                     {address->Jelleg, u"utca"_s},
                                                                     {address->Hsz, u"5."_s}};
            for (const auto &[part, text] : parts) {
                (void)part->NodeText();
                part->SetXMLNodeText(text);
            }
            growUntilItWraps(line->kymemAddress, [line, address](const QString &text) {
                (void)address->Terület->NodeText();
                address->Terület->SetXMLNodeText(text);
                line->UpdateMemo();
            });
        }
        QCoreApplication::processEvents();
    }
}

} // namespace

// Every row that holds text (a growing memo, an address line) shows it whole when the document is
// opened again, as it did when it was typed: in every fixture, and in a document of every type
// filled with each first and each last alternative of its choices chosen, saved and reopened.
TEST(FoundingChapterGeometry, EveryRowShowsItsWholeTextAfterAReopenAsAfterTyping)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QList<Sweep> reopened;
    for (const Sweep &sweep : sweeps()) {
        if (!sweep.type) {
            reopened.append(sweep);
            continue;
        }
        for (const bool last : {false, true}) {
            SCOPED_TRACE((sweep.name + (last ? u", last"_s : u", first"_s)).toStdString());
            SweepView typed(sweep);
            ASSERT_TRUE(typed.ok);
            chooseAndFillEverything(typed, last);
            typed.view->OiletPaperLO()->AlignPaper();
            for (const QString &fault : cutRowsOfEveryChapter(typed))
                ADD_FAILURE() << "typed: " << fault.toStdString();
            const QString path =
                dir.filePath(u"filled-%1-%2.xml"_s.arg(int(*sweep.type)).arg(int(last)));
            typed.view->AskFileName = [path](QWidget *) { return path; };
            typed.messages.answers = {idYes, idYes, idOK};
            ASSERT_TRUE(typed.view->SaveFileAs())
                << typed.messages.texts().join(u'|').toStdString();
            reopened.append({sweep.name + (last ? u", last"_s : u", first"_s), std::nullopt, path});
        }
    }
    int rows = 0;
    for (const Sweep &sweep : reopened) {
        SCOPED_TRACE(sweep.name.toStdString());
        SweepView opened(sweep, true);
        ASSERT_TRUE(opened.ok);
        for (TkyMemo *memo : opened.view->findChildren<TkyMemo *>())
            rows += memo->AutoHeight() && !memo->toPlainText().isEmpty() ? 1 : 0;
        for (const QString &fault : cutRowsOfEveryChapter(opened))
            ADD_FAILURE() << "reopened: " << fault.toStdString();
    }
    EXPECT_GT(rows, 100);
}

} // namespace founding_ui_chaptergeometry_test
} // namespace
