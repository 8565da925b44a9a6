// Every chapter of every founding document as the real view lays it out on its paper, new and
// filled: the captions and controls stand apart, within their band and the paper, and no caption
// is cut.
#include "founding/model/valuetypes.h"
#include "founding/ui/lochapters.h"
#include "founding/ui/lokezdete.h"
#include "founding/ui/visuallodoc.h"

#include "framework/controls/kylabel.h"
#include "framework/paper/oiletpaper.h"
#include "framework/paper/sectionlist.h"
#include "framework/verstring.h"

#include "support/gui/geometryfaults.h"
#include "support/gui/shots.h"
#include "support/gui/widgettesting.h"
#include "support/recordingmessages.h"

#include <QCoreApplication>
#include <QFile>
#include <QScrollBar>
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

// A fixture of the founding folder stamped with this build's version, written to dir.
QString stampedFixture(const QTemporaryDir &dir, const QString &name)
{
    QFile source(QStringLiteral(QUINTARO_FIXTURES_DIR) + u"/founding/"_s + name);
    EXPECT_TRUE(source.open(QIODevice::ReadOnly)) << name.toStdString();
    QString text = QString::fromUtf8(source.readAll());
    text.replace(u"VERSION"_s, GetProgramVersion());
    text.replace(u"TIME"_s, u"2025-03-05T10:00:00Z"_s);
    const QString path = dir.filePath(name);
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text.toUtf8());
    return path;
}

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

} // namespace

TEST(FoundingChapterGeometry, EveryChapterKeepsItsCaptionsAndControlsApartWithinItsBand)
{
    for (const Sweep &sweep : sweeps()) {
        SCOPED_TRACE(sweep.name.toStdString());
        RecordingMessages messages;
        QTemporaryDir dir;
        QWidget window;
        window.resize(1100, 800);
        auto *view = new TkyVisualLODoc(&window);
        view->setGeometry(window.rect());
        showActive(window);
        if (sweep.type)
            ASSERT_TRUE(view->NewEmptyDocument(*sweep.type));
        else
            ASSERT_TRUE(view->OpenFile(stampedFixture(dir, sweep.fixture)));
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();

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

} // namespace founding_ui_chaptergeometry_test
} // namespace
