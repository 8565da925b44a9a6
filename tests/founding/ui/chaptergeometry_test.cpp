// Every chapter of every founding document as the real view lays it out on its paper, new and
// filled, and with each alternative of its choices chosen and filled: the captions and controls
// stand apart, within their band and the paper, and no caption is cut.
#include "founding/model/valuetypes.h"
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
    explicit SweepView(const Sweep &sweep)
    {
        window.resize(1100, 800);
        view = new TkyVisualLODoc(&window);
        view->setGeometry(window.rect());
        showActive(window);
        ok = sweep.type ? view->NewEmptyDocument(*sweep.type)
                        : view->OpenFile(stampedFixture(dir, u"founding/"_s + sweep.fixture,
                                                        {{u"VERSION"_s, GetProgramVersion()},
                                                         {u"TIME"_s, u"2025-03-05T10:00:00Z"_s}}));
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

} // namespace founding_ui_chaptergeometry_test
} // namespace
