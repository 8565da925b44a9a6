#include "contract/ui/visualszmdoc.h"

#include "contract/model/szerzodesminta.h"
#include "contract/ui/sections/alairo.h"
#include "contract/ui/sections/cegnev.h"
#include "contract/ui/sections/tagok.h"
#include "contract/ui/sections/tevekenyseg.h"
#include "contract/ui/sections/zaro.h"
#include "contract/ui/szmaddress.h"
#include "contract/ui/szmchapters.h"
#include "contract/ui/szmkeptwording.h"

#include "framework/controls/kyboundcontrol.h"
#include "framework/controls/kychecktext.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kyteaor.h"
#include "framework/controls/printable.h"
#include "framework/docutils.h"
#include "framework/kydocument.h"
#include "framework/paper/kyprinter.h"
#include "framework/paper/oiletpaper.h"
#include "framework/paper/sectionlist.h"
#include "framework/usermessages.h"
#include "framework/valuelimits.h"
#include "framework/verstring.h"
#include "framework/visualdoccommon.h"
#include "framework/xml/dom.h"
#include "framework/xmlreading.h"

#include "contract/model/oldtemplates.h"
#include "contractuitesting.h"
#include "support/gui/printing.h"
#include "support/gui/shots.h"
#include "support/gui/typing.h"
#include "support/recordingmessages.h"
#include "support/textelements.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHash>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QSplitter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {
namespace contract_ui_visualszmdoc_test {

using namespace Qt::StringLiterals;
using namespace contract;

namespace {

const TkySZMType kForms[] = {kySZMKft, kySZM1szKft, kySZMBt,    kySZMKkt,
                             kySZMEc,  kySZMZrt,    kySZM1szZrt};

QByteArray readAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A contract-template view in a shown window of the size of a screen's work area.
struct ViewBench
{
    ViewBench()
    {
        window.resize(1200, 800);
        view = new TkyVisualSZMDoc(&window);
        view->setGeometry(window.rect());
        view->AskFileName = [this](QWidget *) { return saveName; };
        window.show();
        window.activateWindow();
        // The keyboard and wheel hook acts only for the active window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QStringList Captions() const
    {
        QStringList captions;
        for (int i = 0; i < view->ListView1()->Count(); ++i)
            captions << view->ListView1()->At(i)->Caption;
        return captions;
    }
    // A new template of the form, saved under name and opened again in the view.
    QString SavedTemplate(TkySZMType form, const QString &name,
                          const std::function<void(TSzerződésminta *)> &prepare = {})
    {
        TContractDocument maker;
        maker.NewEmptyDocument(form);
        if (prepare)
            prepare(maker.Szerződésminta());
        const QString file = dir.filePath(name);
        EXPECT_TRUE(maker.SaveFileAs(file));
        return file;
    }
    // The view's every page printed, as recorded; with QUINTARO_SHOTS set, also printed to
    // <shots>/<shotName>.pdf to look at.
    QList<QPicture> PrintedPages(const QString &shotName)
    {
        TRecordingPrintBackend backend;
        DocumentPrinter().SetBackend(&backend);
        view->ExecPrintDialog = [](TSZMPrintRange &) { return true; };
        view->Print();
        DocumentPrinter().SetBackend(nullptr);
        if (const QString shots = qEnvironmentVariable("QUINTARO_SHOTS"); !shots.isEmpty()) {
            QPrinter *printer = DocumentPrinter().SystemPrinter();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(shots + u'/' + shotName + u".pdf"_s);
            view->Print();
            ResetDocumentPrinter();
        }
        return backend.Pages;
    }
    bool Open(const QString &file)
    {
        const bool opened = view->OpenFile(file);
        QCoreApplication::processEvents();
        return opened;
    }
    // A hand-made old template of the fixtures copied into the folder; its path.
    QString OldTemplateCopy(const QString &file)
    {
        const QString old = dir.filePath(file);
        EXPECT_TRUE(QFile::copy(OldTemplatePath(file), old));
        return old;
    }

    RecordingMessages messages;
    QTemporaryDir dir;
    QString saveName;
    QWidget window;
    TkyVisualSZMDoc *view = nullptr; // a Qt child of the window
};

// The chapters of each deed as the lawyer reads them; a chapter of fixed text edits no element.
struct TDeedChapter
{
    QString Caption;
    bool Fixed = false;
};

QList<TDeedChapter> deedChapters(TkySZMType form)
{
    switch (form) {
    case kySZMKft:
        return {
            {u"I. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)"_s},
            {u"II. A társaság tagjai"_s},
            {u"III. A társaság tevékenységi köre(i)"_s},
            {u"IV. A társaság működésének időtartama"_s},
            {u"V. A társaság törzstőkéje"_s},
            {u"VI. Az egyes tagok törzsbetétje"_s},
            {u"VII. Pótbefizetés"_s},
            {u"VIII. Üzletrész"_s},
            {u"IX. Az üzletrészek átruházása, felosztása"_s},
            {u"X. A nyereség felosztása"_s},
            {u"XI. A társaság taggyűlése"_s},
            {u"XII. Az ügyvezetés és képviselet"_s},
            {u"XIII. Cégvezető"_s},
            {u"XIV. Cégjegyzés"_s},
            {u"XV. Felügyelőbizottság"_s},
            {u"XVI. Könyvvizsgáló"_s},
            {u"XVII. A társaság megszűnése"_s, true},
            {u"XVIII. Egyéb rendelkezések"_s},
        };
    case kySZM1szKft:
        return {
            {u"I. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)"_s},
            {u"II. A társaság alapítója"_s},
            {u"III. A társaság tevékenységi köre(i)"_s},
            {u"IV. A társaság működésének időtartama"_s},
            {u"V. A társaság törzstőkéje"_s},
            {u"VI. A tag törzsbetétje"_s},
            {u"VII. A pótbefizetés"_s}, // an older template's own frequency wording shows here
            {u"VIII. Üzletrész"_s, true},
            {u"IX. Az egyszemélyes társaság működése"_s, true},
            {u"X. A nyereség felosztása"_s},
            {u"XI. Az alapítói határozat"_s, true},
            {u"XII. Az ügyvezetés és képviselet"_s},
            {u"XIII. Cégvezető"_s},
            {u"XIV. Cégjegyzés"_s},
            {u"XV. Felügyelőbizottság"_s},
            {u"XVI. Könyvvizsgáló"_s},
            {u"XVII. A társaság megszűnése"_s, true},
            {u"XVIII. Egyéb rendelkezések"_s},
        };
    case kySZMBt:
        return {
            {u"1. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)"_s},
            {u"2. A társaság beltagja(i)"_s},
            {u"3. A társaság kültagja(i)"_s},
            {u"4. A társaság tevékenységi köre(i)"_s},
            {u"5. A társaság működésének időtartama"_s},
            {u"6. A tagok felelőssége"_s, true},
            {u"7. A társaság vagyona"_s},
            {u"8. Az egyes tagok vagyoni hozzájárulása, rendelkezésre bocsátásának ideje"_s},
            {u"9. Pótbefizetés"_s},
            {u"10. A nyereség felosztása, a veszteség viselése"_s},
            {u"11. A tagok gyűlése"_s},
            {u"12. Az ügyvezetés és képviselet"_s},
            {u"13. Cégvezető"_s},
            {u"14. Cégjegyzés"_s},
            {u"15. Könyvvizsgáló"_s},
            {u"16. A tagsági viszony megszűnése"_s, true},
            {u"17. A társaság megszűnése"_s, true},
            {u"18. Vegyes és záró rendelkezések, nyilatkozatok"_s},
        };
    case kySZMKkt:
        return {
            {u"1. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)"_s},
            {u"2. A társaság tagjai"_s},
            {u"3. A társaság tevékenységi köre(i)"_s},
            {u"4. A társaság működésének időtartama"_s},
            {u"5. A tagok felelőssége"_s, true},
            {u"6. A társaság vagyona"_s},
            {u"7. Az egyes tagok vagyoni hozzájárulása, rendelkezésre bocsátásának ideje"_s},
            {u"8. Pótbefizetés"_s},
            {u"9. A nyereség felosztása, a veszteség viselése"_s},
            {u"10. A tagok gyűlése"_s},
            {u"11. Az ügyvezetés és képviselet"_s},
            {u"12. Cégvezető"_s},
            {u"13. Cégjegyzés"_s},
            {u"14. Könyvvizsgáló"_s},
            {u"15. A tagsági viszony megszűnése"_s, true},
            {u"16. A társaság megszűnése"_s, true},
            {u"17. Vegyes és záró rendelkezések, nyilatkozatok"_s},
        };
    case kySZMEc:
        return {
            {u"1. Az egyéni cég cégneve, székhelye, telephelye(i), fióktelepe(i)"_s},
            {u"2. Az egyéni cég tagja"_s},
            {u"3. Az egyéni cég tevékenységi köre(i)"_s},
            {u"4. Az egyéni cég működésének időtartama"_s},
            {u"5. Az egyéni cég jegyzett tőkéje"_s},
            {u"6. Az ügyvezetés és képviselet"_s},
            {u"7. Cégvezető"_s},
            {u"8. Cégjegyzés"_s},
            {u"9. Könyvvizsgáló"_s},
            {u"10. Az egyéni cég megszűnése"_s, true},
            {u"11. Egyéb rendelkezések"_s},
        };
    case kySZMZrt:
        return {
            {u"1. A társaság neve, székhelye, telephelye(i), fióktelepe(i)"_s},
            {u"2. A társaság alapítói (részvényesei)"_s},
            {u"3. A társaság tevékenységi köre(i)"_s},
            {u"4. A társaság működésének időtartama"_s},
            {u"5. A társaság alaptőkéje"_s},
            {u"6. Az alaptőke rendelkezésre bocsátása, a részvényeknek a részvényesek közötti "
             u"megoszlása"_s},
            {u"7. Pótbefizetés"_s},
            {u"8. A részvény átruházásának korlátozása"_s},
            {u"9. A nyereség felosztása"_s},
            {u"10. A közgyűlés"_s},
            {u"11. Az igazgatóság, a vezérigazgató, a képviselet"_s},
            {u"12. Cégvezető"_s},
            {u"13. Cégjegyzés"_s},
            {u"14. Felügyelőbizottság"_s},
            {u"15. Könyvvizsgáló"_s},
            {u"16. A társaság megszűnése"_s, true},
            {u"17. Egyéb rendelkezések"_s},
        };
    case kySZM1szZrt:
        return {
            {u"1. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)"_s},
            {u"2. A társaság részvényese"_s},
            {u"3. A társaság tevékenységi köre(i)"_s},
            {u"4. A társaság működésének időtartama"_s},
            {u"5. A társaság alaptőkéje"_s},
            {u"6. A pótbefizetés"_s, true},
            {u"7. A nyereség felosztása"_s},
            {u"8. Az alapítói (részvényesi) határozat"_s, true},
            {u"9. Az igazgatóság, a vezérigazgató, a képviselet"_s},
            {u"10. Cégvezető"_s},
            {u"11. Cégjegyzés"_s},
            {u"12. Felügyelőbizottság"_s},
            {u"13. Könyvvizsgáló"_s},
            {u"14. A társaság megszűnése"_s, true},
            {u"15. Egyéb rendelkezések"_s},
        };
    default:
        return {};
    }
}

QStringList layoutCaptions(TkySZMType form)
{
    const TSZMLayout *layout = SZMLayout(form);
    QStringList captions{layout->HeadingCaption};
    for (const TSZMChapter &chapter : layout->Chapters)
        captions << chapter.Caption;
    return captions;
}

} // namespace

// Every form lists its heading and its chapters in the order a lawyer reads the deed, each chapter
// that edits an element with a state icon and bound to it, a chapter of fixed text unbound; a
// saved template of the form opens unmodified with the same list.
TEST(TkyVisualSZMDoc, EachFormListsItsHeadingAndChaptersAndOpensUnmodified)
{
    const QStringList headings = {u"Társasági szerződés"_s, u"Alapító okirat"_s,
                                  u"Társasági szerződés"_s, u"Társasági szerződés"_s,
                                  u"Alapító okirat"_s,      u"Alapszabály"_s,
                                  u"Alapszabály"_s};
    for (int i = 0; i < 7; ++i) {
        const TkySZMType form = kForms[i];
        SCOPED_TRACE(int(form));
        ViewBench bench;
        bench.view->NewEmptyDocument(form);
        const QStringList captions = bench.Captions();
        const QList<TDeedChapter> chapters = deedChapters(form);
        QStringList deed{headings[i]};
        int withElement = 0;
        for (const TDeedChapter &chapter : chapters) {
            deed << chapter.Caption;
            withElement += !chapter.Fixed;
        }
        EXPECT_EQ(captions, deed);
        ASSERT_EQ(captions.size(), chapters.size() + 1);
        EXPECT_EQ(bench.view->Paper()->Stripes().size(), captions.size());
        for (int c = 1; c < captions.size(); ++c)
            EXPECT_EQ(bench.view->ChapterFrame(c)->NodeHandler() == nullptr, chapters[c - 1].Fixed)
                << captions[c].toStdString();
        EXPECT_EQ(bench.view->ListView1()->StateWatchCount(), withElement);
        EXPECT_FALSE(bench.view->IsModified());
        EXPECT_EQ(bench.view->Title(), u"Új szerződésminta"_s);

        const QString file = bench.SavedTemplate(form, u"forma.xml"_s);
        bench.messages.shown.clear();
        ASSERT_TRUE(bench.Open(file));
        EXPECT_EQ(bench.Captions(), captions);
        EXPECT_FALSE(bench.view->IsModified());
        EXPECT_EQ(bench.view->Title(), file);
        // The old-format notice comes once the chapters stand.
        RecordingMessages probe;
        ShowOldOwnFormatNotice();
        ASSERT_EQ(bench.messages.texts(), QStringList{probe.last().text});
    }
}

// A company form the program does not know builds nothing: the template opens with an empty list
// and is saved back with its elements as they were.
TEST(TkyVisualSZMDoc, ATemplateOfNoCompanyFormOpensEmptyAndSavesBackUnchanged)
{
    ViewBench bench;
    const QString file = bench.SavedTemplate(kySZMKft, u"ismeretlen.xml"_s, [](TSzerződésminta *m) {
        Enter(m->ÁltalánosAdatok->CégTípus, u"Szövetkezet"_s);
    });
    ASSERT_TRUE(bench.Open(file));
    EXPECT_EQ(bench.view->ListView1()->Count(), 0);
    EXPECT_TRUE(bench.view->Paper()->Stripes().isEmpty());
    EXPECT_FALSE(bench.view->IsModified());
    const QString root = bench.view->XMLDocument()->documentElement().xml();
    bench.saveName = bench.dir.filePath(u"vissza.xml"_s);
    ASSERT_TRUE(bench.view->SaveFileAs());
    ViewBench again;
    ASSERT_TRUE(again.Open(bench.saveName));
    EXPECT_EQ(again.view->XMLDocument()->documentElement().xml(), root);
}

// Saving writes one file-information comment after the root with an empty saver and one
// "Mentés: " line, the live comment staying where it was; a failed write says so and keeps the
// title and the modified state.
TEST(TkyVisualSZMDoc, SavingWritesOneFileInformationAndAFailedWriteSaysSo)
{
    ViewBench bench;
    ASSERT_TRUE(bench.Open(bench.SavedTemplate(kySZMBt, u"bt.xml"_s)));
    TContractDocument &service = bench.view->Service();
    const xml::Node live = service.FileInfoNode();
    const QStringList before = service.History();
    Enter(bench.view->Szerződésminta()->ÁltalánosAdatok->CégNeveÉsRövidNeve->CégNév,
          u"Próba Bt."_s);
    ASSERT_TRUE(bench.view->IsModified());

    bench.saveName = bench.dir.filePath(u"mentett.xml"_s);
    ASSERT_TRUE(bench.view->SaveFileAs());
    EXPECT_FALSE(bench.view->IsModified());
    EXPECT_EQ(bench.view->Title(), bench.saveName);
    EXPECT_EQ(service.FileInfoNode(), live);
    ASSERT_EQ(service.History().size(), before.size() + 1);
    EXPECT_TRUE(service.History().constLast().contains(u"Mentés: "_s));
    const std::unique_ptr<xml::Document> saved =
        xml::Document::parse(readAll(bench.saveName), DocumentReadOptions());
    int comments = 0;
    bool afterRoot = false;
    for (xml::Node node = saved->documentNode().firstChild(); node; node = node.nextSibling()) {
        if (node.isElement())
            afterRoot = true;
        else if (afterRoot && node.isComment())
            ++comments;
    }
    EXPECT_EQ(comments, 1);
    const TDocumentInformation info = GetDocumentInformationFromXML(*saved);
    EXPECT_EQ(info.DocumentKind, dkSzerződésminta);

    // A write that fails: the message, the old title, still modified.
    Enter(bench.view->Szerződésminta()->ÁltalánosAdatok->CégNeveÉsRövidNeve->CégNév, u"Más Bt."_s);
    bench.messages.shown.clear();
    bench.saveName = bench.dir.filePath(u"nincs/mappa.xml"_s);
    EXPECT_FALSE(bench.view->SaveFileAs());
    RecordingMessages probe;
    ShowFileNotSaved();
    EXPECT_EQ(bench.messages.texts(), QStringList{probe.last().text});
    EXPECT_TRUE(bench.view->IsModified());
    EXPECT_EQ(bench.view->Title(), bench.dir.filePath(u"mentett.xml"_s));
}

// An upgraded file counts as modified and records the upgrade; opening another template over a
// modified one asks, and Cancel keeps the open one.
TEST(TkyVisualSZMDoc, AnUpgradedTemplateIsModifiedAndCancelKeepsTheOpenOne)
{
    ViewBench bench;
    ASSERT_TRUE(bench.Open(QStringLiteral(QUINTARO_FIXTURES_DIR) + u"/contract/kft-4.1.0.xml"_s));
    EXPECT_TRUE(bench.view->IsModified());
    ASSERT_FALSE(bench.view->Service().History().isEmpty());
    EXPECT_TRUE(bench.view->Service().History().constLast().contains(u"Dokumentum frissítve: "_s));
    EXPECT_EQ(bench.Captions(), layoutCaptions(kySZMKft));

    const QString other = bench.SavedTemplate(kySZMZrt, u"zrt.xml"_s);
    TkyDocument *open = bench.view->kyDocument();
    bench.messages.shown.clear();
    bench.messages.queueAnswer(idCancel);
    EXPECT_FALSE(bench.view->OpenFile(other));
    EXPECT_EQ(bench.messages.shown.size(), 1);
    EXPECT_EQ(bench.view->kyDocument(), open);
    EXPECT_EQ(bench.Captions(), layoutCaptions(kySZMKft));
}

namespace {

// Where a node stands: its index among its parent's children, from the root element down.
QList<int> IndexPath(xml::Node node)
{
    QList<int> path;
    for (xml::Node parent = node.parent(); parent && parent.isElement();
         node = parent, parent = node.parent())
        path.prepend(parent.indexOf(node));
    return path;
}

xml::Node NodeAt(const xml::Document &dom, const QList<int> &path)
{
    xml::Node node = dom.documentElement();
    for (int index : path)
        node = node.child(index);
    return node;
}

// The text elements the option groups of the view's chapters are bound to.
QList<QList<int>> OptionElements(TkyVisualSZMDoc *view)
{
    QList<QList<int>> paths;
    for (TkyCheckTextGroup *group : view->findChildren<TkyCheckTextGroup *>())
        for (IkyXMLHandlerComponent *handler : group->TextChangeNotificationList().Handlers())
            if (!paths.contains(IndexPath(handler->XMLNode())))
                paths << IndexPath(handler->XMLNode());
    return paths;
}

QString OldWording(int i)
{
    return u"Régi megfogalmazás %1."_s.arg(i + 1);
}

} // namespace

// Templates of an older version hold wordings that none of today's options stand for; the
// upgrade keeps them. Opening one in the view is no change (a file of the current version opens
// unmodified), each such choice is a warning that quotes its wording, and a save without
// changes writes every one of them back.
TEST(TkyVisualSZMDoc, OldChoiceWordingsOfEveryFormSurviveOpeningAndSaving)
{
    struct Case
    {
        TkySZMType form;
        const char *version; // the generator stamp of the old file; null: the current version
        int kept;            // wordings the upgrade keeps at least
    };
    const Case cases[] = {
        {kySZMKft, "4.24.1.0", 6}, {kySZMBt, "4.24.1.0", 5},  {kySZM1szKft, "4.24.1.0", 3},
        {kySZMZrt, "4.24.1.0", 3}, {kySZMKkt, "4.24.1.0", 3}, {kySZMEc, nullptr, 1},
        {kySZMKft, nullptr, 6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.version ? c.version : "current") + " form " +
                     std::to_string(int(c.form)));
        ViewBench bench;
        // Where the options of today's chapters write their choices.
        const QString fresh = bench.SavedTemplate(c.form, u"uj.xml"_s);
        ASSERT_TRUE(bench.Open(fresh));
        const QList<QList<int>> paths = OptionElements(bench.view);
        ASSERT_GE(paths.size(), c.kept);

        // The old template: every choice an old wording, stamped with the old version.
        const std::unique_ptr<xml::Document> dom = xml::Document::parse(
            bench.view->XMLDocument()->toString().toUtf8(), DocumentReadOptions());
        for (int i = 0; i < paths.size(); ++i)
            NodeAt(*dom, paths[i]).setText(OldWording(i));
        QString text = dom->toString();
        if (c.version) {
            const qsizetype stamp = text.indexOf(u"<!--Generated by Quintaro "_s);
            ASSERT_GE(stamp, 0);
            text.replace(stamp, text.indexOf(u"-->"_s, stamp) + 3 - stamp,
                         u"<!--Generated by Quintaro %1-->"_s.arg(QLatin1String(c.version)));
            // Its namespace names the old version too.
            const QString version = QString::fromLatin1(c.version).chopped(2);
            text.replace(QRegularExpression(u"Quintaro_\\d+\\.\\d+\\.\\d+"_s),
                         u"Quintaro_"_s + version);
            // The file information of the new program goes: an old file has none.
            const qsizetype info = text.indexOf(u"<!--"_s, text.indexOf(u"</SzerződésMinta>"_s));
            if (info >= 0)
                text.truncate(info);
        }
        const QString old = bench.dir.filePath(u"regi.xml"_s);
        {
            QFile out(old);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(text.toUtf8());
        }

        // What the upgrade alone keeps.
        TContractDocument service;
        ASSERT_TRUE(service.OpenFile(old)) << bench.messages.texts().join(u" | "_s).toStdString();
        const QString upgraded = service.kyDocument()->XMLDocument()->documentElement().xml();
        QList<int> kept;
        for (int i = 0; i < paths.size(); ++i)
            if (upgraded.contains(u">"_s + OldWording(i) + u"<"_s))
                kept << i;
        ASSERT_GE(kept.size(), c.kept);

        // The view binds every chapter and changes none of it.
        ASSERT_FALSE(bench.view->IsModified());
        ASSERT_TRUE(bench.Open(old));
        EXPECT_EQ(bench.view->IsModified(), c.version != nullptr);
        // Each kept wording is its handler's warning, quoted.
        int warnings = 0;
        for (TkyCheckTextGroup *group : bench.view->findChildren<TkyCheckTextGroup *>())
            for (IkyXMLHandlerComponent *handler : group->TextChangeNotificationList().Handlers())
                if (!group->HeldValue().isEmpty()) {
                    EXPECT_EQ(handler->State(), kysWarning);
                    EXPECT_TRUE(handler->StateString().contains(u"„"_s + group->HeldValue()));
                    ++warnings;
                }
        EXPECT_GE(warnings, c.kept);
        if (c.form == kySZMKft && c.version) {
            // The meeting chapter on screen, for a look at the chapter list's warnings.
            TSectionList *list = bench.view->ListView1();
            for (int i = 0; i < list->Count(); ++i)
                if (list->At(i)->Caption == u"XI. A társaság taggyűlése"_s)
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                      list->visualItemRect(list->RowOf(i)).center());
            QCoreApplication::processEvents();
            saveShot(&bench.window, u"old-wordings-kft-%1"_s.arg(QLatin1String(c.version)));
        }

        // Saved unchanged: every wording is still in its element.
        bench.saveName = bench.dir.filePath(u"mentett.xml"_s);
        ASSERT_TRUE(bench.view->SaveFileAs());
        TContractDocument reopened;
        ASSERT_TRUE(reopened.OpenFile(bench.saveName));
        const QString saved = reopened.kyDocument()->XMLDocument()->documentElement().xml();
        for (int i : std::as_const(kept))
            EXPECT_TRUE(saved.contains(u">"_s + OldWording(i) + u"<"_s)) << i;
    }
}

// The same for templates written as older versions wrote them: opened in the view, each old
// wording is held by its option group (of no options where today's chapter offers none) and is
// its handlers' warning, quoted; saved without a change, the file holds every value of the upgraded
// template, every wording among them.
TEST(TkyVisualSZMDoc, HandMadeOldTemplatesKeepTheirWordingsInTheView)
{
    for (const OldTemplate &c : OldTemplates()) {
        SCOPED_TRACE(c.file.toStdString());
        ViewBench bench;
        const QString old = bench.OldTemplateCopy(c.file);
        TContractDocument service;
        ASSERT_TRUE(service.OpenFile(old));
        const QStringList upgraded = ValuesOf(*service.kyDocument()->XMLDocument());

        ASSERT_TRUE(bench.Open(old)) << bench.messages.texts().join(u" | "_s).toStdString();
        EXPECT_TRUE(bench.view->IsModified()); // upgraded
        QStringList held;
        for (TkyCheckTextGroup *group : bench.view->findChildren<TkyCheckTextGroup *>()) {
            if (!c.wordings.contains(group->HeldValue()))
                continue;
            held << group->HeldValue();
            for (IkyXMLHandlerComponent *handler : group->TextChangeNotificationList().Handlers()) {
                EXPECT_EQ(handler->State(), kysWarning) << group->HeldValue().toStdString();
                EXPECT_TRUE(handler->StateString().contains(u"„"_s + group->HeldValue()));
            }
        }
        EXPECT_EQ(held.size(), c.wordings.size()) << held.join(u" | "_s).toStdString();

        bench.saveName = bench.dir.filePath(u"mentett.xml"_s);
        ASSERT_TRUE(bench.view->SaveFileAs());
        const std::unique_ptr<xml::Document> saved = LoadXmlFile(bench.saveName);
        ASSERT_TRUE(saved);
        const QStringList written = ValuesOf(*saved);
        for (const QString &value : upgraded)
            EXPECT_TRUE(written.contains(value)) << value.toStdString();
        const QString text = QString::fromUtf8(readAll(bench.saveName));
        for (const QString &wording : c.wordings)
            EXPECT_EQ(text.count(u'>' + wording + u'<'), 1) << wording.toStdString();
    }
}

// What the lawyer sees of an old template's own wordings: each one under the options of its clause,
// marked as none of them, with its state (quoting it) as the tooltip of the wording, of every
// option and of its chapter's row in the list. Choosing an option takes the wording away and gives
// its room back.
TEST(TkyVisualSZMDoc, HandMadeOldTemplatesShowTheirWordingsUnderTheirOptions)
{
    for (const OldTemplate &c : OldTemplates()) {
        SCOPED_TRACE(c.file.toStdString());
        ViewBench bench;
        const QString old = bench.OldTemplateCopy(c.file);
        ASSERT_TRUE(bench.Open(old)) << bench.messages.texts().join(u" | "_s).toStdString();
        TSectionList *list = bench.view->ListView1();
        const auto chapterOf = [&](const QWidget *w) {
            for (int i = 0; i < list->Count(); ++i)
                if (bench.view->ChapterFrame(i)->isAncestorOf(w))
                    return i;
            return -1;
        };

        QList<TkySZMKeptWording *> shown;
        for (TkySZMKeptWording *display : bench.view->findChildren<TkySZMKeptWording *>()) {
            if (display->Group()->Members().isEmpty())
                continue; // a clause of no options: the next test's
            const QString held = display->Group()->HeldValue();
            EXPECT_EQ(display->isHidden(), held.isEmpty()) << held.toStdString();
            if (held.isEmpty())
                continue;
            if (c.wordings.contains(held))
                shown << display;
            const QString quoted = u"„"_s + held + u"”"_s;
            EXPECT_EQ(display->text(),
                      u"Tárolt szöveg, egyik választható lehetőséggel sem egyezik: "_s + quoted);
            EXPECT_TRUE(display->toolTip().contains(quoted)) << display->toolTip().toStdString();
            // Under the last option, within the options' width.
            const TkyCheckText *last = display->Group()->Members().last();
            EXPECT_GT(display->y(), last->geometry().bottom());
            int right = 0;
            for (const TkyCheckText *option : display->Group()->Members())
                right = std::max(right, option->geometry().right());
            EXPECT_LE(display->geometry().right(), right);
            EXPECT_GE(display->height(), display->heightForWidth(display->width()));
            for (const TkyCheckText *option : display->Group()->Members()) {
                EXPECT_FALSE(option->Checked());
                EXPECT_EQ(option->toolTip(), display->toolTip());
            }
            const int chapter = chapterOf(display);
            ASSERT_GE(chapter, 0);
            EXPECT_TRUE(list->RowOf(chapter)->toolTip().contains(quoted))
                << list->At(chapter)->Caption.toStdString();
        }
        EXPECT_EQ(shown.size(), c.choices);
        if (shown.isEmpty())
            continue;

        // The first wording's chapter on screen, for a look.
        TkySZMKeptWording *first = shown.first();
        const int chapter = chapterOf(first);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->RowOf(chapter)).center());
        QCoreApplication::processEvents();
        saveShot(&bench.window, u"kept-wording-"_s + c.file.section(u'.', 0, -2));

        // Choosing an option: the wording goes with its room, the tooltips with it.
        QWidget *frame = first->parentWidget();
        const int frameHeight = frame->height();
        const int room = first->height() + 3;
        const QString wording = first->Wording();
        TkyCheckText *option = first->Group()->Members().first();
        QTest::mouseClick(option, Qt::LeftButton, {}, option->CaptionRect().center());
        QCoreApplication::processEvents();
        EXPECT_TRUE(option->Checked());
        EXPECT_TRUE(first->isHidden());
        EXPECT_EQ(frame->height(), frameHeight - room);
        EXPECT_TRUE(option->toolTip().isEmpty());
        EXPECT_FALSE(list->RowOf(chapter)->toolTip().contains(u"„"_s + wording));
        auto *handler = dynamic_cast<TkyNodeHandler *>(
            first->Group()->TextChangeNotificationList().Handlers().value(0));
        ASSERT_TRUE(handler);
        EXPECT_EQ(handler->XMLNode().text(), option->TxtChecked());

        // Unticking the option brings the wording back, into the element and on screen, with
        // its room and its warning.
        QTest::mouseClick(option, Qt::LeftButton, {}, option->CaptionRect().center());
        QCoreApplication::processEvents();
        EXPECT_FALSE(option->Checked());
        EXPECT_EQ(handler->XMLNode().text(), wording);
        EXPECT_EQ(handler->State(), kysWarning);
        EXPECT_FALSE(first->isHidden());
        EXPECT_EQ(first->Wording(), wording);
        EXPECT_EQ(frame->height(), frameHeight);
        EXPECT_TRUE(option->toolTip().contains(u"„"_s + wording));
        EXPECT_TRUE(list->RowOf(chapter)->toolTip().contains(u"„"_s + wording));

        // Another option, from the keyboard, then unticked from the keyboard: the same.
        TkyCheckText *other = first->Group()->Members().last();
        other->setFocus();
        QTest::keyClick(other, Qt::Key_Space);
        QCoreApplication::processEvents();
        EXPECT_EQ(handler->XMLNode().text(), other->TxtChecked());
        EXPECT_TRUE(first->isHidden());
        QTest::keyClick(other, Qt::Key_Space);
        QCoreApplication::processEvents();
        EXPECT_EQ(handler->XMLNode().text(), wording);
        EXPECT_FALSE(first->isHidden());
    }
}

// Every wording of an older template's own, also of a clause that today's chapter offers no
// options for, is on screen in its chapter (read only, quoted, with its state as its tooltip and
// in its chapter's row) and on the printed pages; no other kept wording shows (an old "igen" or
// "nem" is the option it means).
TEST(TkyVisualSZMDoc, EveryOwnWordingOfAnOldTemplateIsOnScreenAndOnPaper)
{
    int swept = 0;
    for (const OldTemplate &c : OldTemplates()) {
        SCOPED_TRACE(c.file.toStdString());
        ViewBench bench;
        ASSERT_TRUE(bench.Open(bench.OldTemplateCopy(c.file)))
            << bench.messages.texts().join(u" | "_s).toStdString();
        TSectionList *list = bench.view->ListView1();
        QHash<QString, TkySZMKeptWording *> displays;
        for (TkySZMKeptWording *display : bench.view->findChildren<TkySZMKeptWording *>())
            if (!display->Wording().isEmpty()) {
                EXPECT_TRUE(c.wordings.contains(display->Wording()))
                    << display->Wording().toStdString();
                displays.insert(display->Wording(), display);
            }
        for (const QString &wording : c.wordings) {
            SCOPED_TRACE(wording.toStdString());
            TkySZMKeptWording *display = displays.value(wording);
            ASSERT_TRUE(display);
            const QString quoted = u"„"_s + wording + u"”"_s;
            int chapter = -1;
            for (int i = 0; i < list->Count() && chapter < 0; ++i)
                if (bench.view->ChapterFrame(i)->isAncestorOf(display))
                    chapter = i;
            ASSERT_GE(chapter, 0);
            bench.view->Paper()->ScrollControlInView(display);
            QCoreApplication::processEvents();
            EXPECT_TRUE(display->isVisible());
            EXPECT_TRUE(shownTexts(bench.view->ChapterFrame(chapter)).join(u' ').contains(quoted));
            EXPECT_TRUE(display->toolTip().contains(quoted)) << display->toolTip().toStdString();
            EXPECT_TRUE(list->RowOf(chapter)->toolTip().contains(quoted));
            // Below everything else of its frame's clause, within the frame.
            EXPECT_LE(display->geometry().bottom(), display->parentWidget()->height());
            if (display->Group()->Members().isEmpty()) {
                EXPECT_TRUE(display->text().startsWith(
                    u"Tárolt szöveg, a fejezetben nincs helyette választható lehetőség: "_s));
            }
            ++swept;
        }

        const QList<QPicture> pages =
            bench.PrintedPages(u"kept-wordings-"_s + c.file.section(u'.', 0, -2));
        QStringList printed;
        for (const QPicture &page : pages)
            printed << printedTexts(page);
        const QString paper = printed.join(u' ').simplified();
        for (const QString &wording : c.wordings)
            EXPECT_TRUE(paper.contains(u"„"_s + wording + u"”"_s)) << wording.toStdString();
    }
    EXPECT_GE(swept, 27);
}

// A file that is not a template's, or a damaged one, leaves the view empty.
TEST(TkyVisualSZMDoc, ADamagedTemplateLeavesNothingBuilt)
{
    ViewBench bench;
    const QString file = bench.dir.filePath(u"hibas.xml"_s);
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><SzerződésMinta><ÁltalánosAdatok>"
                  "<CégTípus>Betéti társaság</CégTípus><Idegen/></ÁltalánosAdatok>"
                  "</SzerződésMinta>");
    }
    EXPECT_FALSE(bench.Open(file));
    RecordingMessages probe;
    ShowFileDamaged();
    ASSERT_FALSE(bench.messages.shown.isEmpty());
    EXPECT_EQ(bench.messages.last().text, probe.last().text);
    EXPECT_FALSE(bench.view->kyDocument());
    EXPECT_EQ(bench.view->ListView1()->Count(), 0);
    EXPECT_TRUE(bench.view->Paper()->Stripes().isEmpty());
}

// The print dialog offers every page of every chapter, fixed ones too; a range prints only its
// pages, and every stripe is back to its visibility afterwards.
TEST(TkyVisualSZMDoc, PrintingOffersEveryPageAndARangePrintsOnlyItsPages)
{
    ViewBench bench;
    bench.view->NewEmptyDocument(kySZMKft);
    TRecordingPrintBackend backend;
    DocumentPrinter().SetBackend(&backend);
    const int pages = DocumentPrinter().GetNumberOfPages(bench.view->Paper()->Stripes());
    ASSERT_GT(pages, 2);
    QList<bool> visible;
    for (TkyStripe *stripe : bench.view->Paper()->Stripes())
        visible << stripe->isVisible();
    ASSERT_TRUE(visible.contains(false)); // the far stripes are hidden

    TSZMPrintRange offered;
    bench.view->ExecPrintDialog = [&offered](TSZMPrintRange &range) {
        offered = range;
        return true;
    };
    bench.view->Print();
    EXPECT_EQ(offered.MinPage, 1);
    EXPECT_EQ(offered.FromPage, 1);
    EXPECT_EQ(offered.MaxPage, pages);
    EXPECT_EQ(offered.ToPage, pages);
    EXPECT_EQ(backend.Pages.size(), pages);

    backend.Pages.clear();
    bench.view->ExecPrintDialog = [](TSZMPrintRange &range) {
        range.PageRange = true;
        range.FromPage = 2;
        range.ToPage = 3;
        return true;
    };
    bench.view->Print();
    EXPECT_EQ(backend.Pages.size(), 2);
    QList<bool> after;
    for (TkyStripe *stripe : bench.view->Paper()->Stripes())
        after << stripe->isVisible();
    EXPECT_EQ(after, visible);

    // Cancelled: nothing prints.
    backend.Pages.clear();
    bench.view->ExecPrintDialog = [](TSZMPrintRange &) { return false; };
    bench.view->Print();
    EXPECT_TRUE(backend.Pages.isEmpty());
    DocumentPrinter().SetBackend(nullptr);
}

// A template printed to a PDF holds the auditor's data the editor shows, in every form's auditor
// chapter, under the chapter's heading.
TEST(TkyVisualSZMDoc, ThePrintedAuditorChapterHoldsItsFields)
{
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext is not installed";
    struct Case
    {
        TkySZMType form;
        QString heading;
        const char *name;
    };
    const Case cases[] = {{kySZMKft, u"XVI. Könyvvizsgáló"_s, "kft"},
                          {kySZMBt, u"15. Könyvvizsgáló"_s, "bt"},
                          {kySZMZrt, u"15. Könyvvizsgáló"_s, "zrt"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ViewBench bench;
        ASSERT_TRUE(bench.Open(bench.SavedTemplate(c.form, u"sablon.xml"_s, [](TSzerződésminta *m) {
            TKönyvvizsgáló *a = m->ÁltalánosAdatok->Könyvvizsgáló;
            Enter(a->Személymutató->Név, u"Vizsga Vilma"_s);
            Enter(a->KamaraiNyilvántartásiSzám, u"004567"_s);
            Enter(a->Cégmutató->CégAzonosító->Név, u"Mérleg Audit Kft."_s);
            Enter(a->Cégmutató->CégAzonosító->Cégjegyzékszám, u"01-09-123456"_s);
            Enter(a->SzemélyiFelelős->Személymutató->Név, u"Felelős Ferenc"_s);
            Enter(a->MegbízásKezdete, u"2025. január 1."_s);
            Enter(a->MegbízásVége, u"2029. május 31."_s);
        })));
        const QString file = bench.dir.filePath(u"sablon.pdf"_s);
        QPrinter *printer = DocumentPrinter().SystemPrinter();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(file);
        bench.view->ExecPrintDialog = [](TSZMPrintRange &) { return true; };
        bench.view->Print();
        if (const QString shots = qEnvironmentVariable("QUINTARO_SHOTS"); !shots.isEmpty()) {
            const QString copy = shots + u"/template-print-%1.pdf"_s.arg(QLatin1String(c.name));
            QFile::remove(copy);
            QFile::copy(file, copy);
        }
        QProcess process;
        process.start(pdftotext, {file, u"-"_s});
        ASSERT_TRUE(process.waitForFinished(30000));
        const QString text = QString::fromUtf8(process.readAllStandardOutput()).simplified();
        const qsizetype chapter = text.indexOf(c.heading);
        ASSERT_GE(chapter, 0);
        for (const QString &value :
             {u"Vizsga Vilma"_s, u"004567"_s, u"Mérleg Audit Kft."_s, u"01-09-123456"_s,
              u"Ferenc"_s, u"2025. január 1."_s, u"2029. május 31."_s})
            EXPECT_GT(text.indexOf(value, chapter), chapter) << value.toStdString();
        ResetDocumentPrinter();
    }
}

// A row the page's edge cuts prints on both pages, each page inking its own part: the PDF's text
// holds each site once, so that a search or a copy finds no row twice.
TEST(TkyVisualSZMDoc, APrintedTemplateHoldsEachRowsTextOnce)
{
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext is not installed";
    constexpr int kSites = 199;
    ViewBench bench;
    ASSERT_TRUE(bench.Open(bench.SavedTemplate(kySZMKft, u"sablon.xml"_s, [](TSzerződésminta *m) {
        for (int i = 0; i < kSites; ++i)
            static_cast<TAlrovat_Cím *>(ItemAt(m->ÁltalánosAdatok->CégTelephelye, i))
                ->Cím->SetTexts({u"HU"_s,
                                 u"9021"_s,
                                 u"Győr"_s,
                                 {},
                                 u"Fő"_s,
                                 u"utca"_s,
                                 QString::number(i + 1) + u'.'});
    })));
    const QString file = bench.dir.filePath(u"sablon.pdf"_s);
    QPrinter *printer = DocumentPrinter().SystemPrinter();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    bench.view->ExecPrintDialog = [](TSZMPrintRange &) { return true; };
    bench.view->Print();
    ResetDocumentPrinter();
    QProcess process;
    process.start(pdftotext, {file, u"-"_s});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_EQ(text.count(u"Fő utca"_s), kSites);
    // Each site whole, once: its number right after the street.
    QStringList twice;
    for (int i = 1; i <= kSites; ++i) {
        static const QRegularExpression blanks(u"\\s+"_s);
        const qsizetype found =
            QString(text).replace(blanks, u" "_s).count(u"Győr Fő utca %1."_s.arg(i));
        if (found != 1)
            twice << u"%1: %2"_s.arg(i).arg(found);
    }
    EXPECT_EQ(twice, QStringList());
}

// Every text a filled template of each form shows, captions and values, is on its printed pages,
// the chief executive's of the Zrt forms too; and no page ends with a chapter's heading, whose
// text starts the next.
TEST(TkyVisualSZMDoc, AFilledTemplateOfEachFormPrintsEveryTextItShows)
{
    int texts = 0;
    for (const TkySZMType form : kForms) {
        SCOPED_TRACE(int(form));
        ViewBench bench;
        bench.view->NewEmptyDocument(form);
        QList<TkyStripe *> stripes = bench.view->Paper()->Stripes();
        // Filled: every input the lawyer may type into holds a value.
        int n = 0;
        for (TkyStripe *stripe : std::as_const(stripes)) {
            for (TkyEdit *edit : stripe->findChildren<TkyEdit *>())
                if (edit->isVisibleTo(stripe) && edit->isEnabled() && !edit->isReadOnly()) {
                    edit->SetText(u"Kitöltve %1"_s.arg(++n).left(edit->maxLength()));
                    if (edit->text().isEmpty()) // a number
                        edit->SetText(QString::number(n).left(edit->maxLength()));
                }
            for (TkyMemo *memo : stripe->findChildren<TkyMemo *>())
                if (memo->isVisibleTo(stripe) && memo->isEnabled() && !memo->isReadOnly())
                    memo->SetText(u"Kitöltött szöveg %1"_s.arg(++n));
        }
        QCoreApplication::processEvents();
        // What the screen shows, each stripe in its turn on screen.
        QList<std::pair<QString, QStringList>> shown; // each stripe's class and texts
        for (TkyStripe *stripe : std::as_const(stripes)) {
            bench.view->Paper()->ScrollControlInView(stripe);
            QCoreApplication::processEvents();
            const auto *chapter = qobject_cast<TkySZM_Fejezet *>(stripe);
            shown.append({chapter ? chapter->kyLabel1->text() : stripe->ClassType()->Name,
                          shownTexts(stripe)});
            texts += int(shown.constLast().second.size());
        }
        // Wherever a page's foot falls on a chapter, the page does not end under its heading
        // alone.
        for (TkyStripe *stripe : std::as_const(stripes)) {
            auto *chapter = qobject_cast<TkySZM_Fejezet *>(stripe);
            if (!chapter)
                continue;
            const bool visible = chapter->isVisible();
            chapter->setVisible(true); // as it prints
            const TStripeGeometry geometry = GeometryOf(chapter);
            QSet<int> firstPieceEnds;
            struct PageFull
            {};
            for (int room = 1; room < std::min(geometry.Height, 600); ++room) {
                TPageFlow flow;
                flow.PageSize = {800, flow.PageMargins.Top + flow.PageMargins.Bottom + room};
                flow.OpenPage();
                flow.PageEmpty = false; // something printed above
                try {
                    flow.PlaceStripe(
                        geometry, [] { throw PageFull(); },
                        [&](const TStripePiece &piece) { firstPieceEnds.insert(piece.Till); });
                } catch (const PageFull &) {
                }
            }
            // Below the caption, the page's part of the chapter inks something.
            const int captionBottom = chapter->kyLabel1->geometry().bottom();
            for (const int till : std::as_const(firstPieceEnds)) {
                QImage piece = blankPage(QSize(chapter->width(), till));
                {
                    QPainter painter(&piece);
                    chapter->DrawFromTo(&painter, 0, 0, 0, till);
                }
                if (till <= captionBottom + 1 ||
                    inkIn(piece, QRect(0, captionBottom + 1, piece.width(),
                                       till - captionBottom - 1)) == 0)
                    ADD_FAILURE() << chapter->kyLabel1->text().toStdString() << " alone above row "
                                  << till;
            }
            chapter->setVisible(visible);
        }

        const QList<QPicture> pages = bench.PrintedPages(u"template-sweep-%1"_s.arg(int(form)));
        QStringList printed;
        QStringList lonely;
        const QStringList headings = layoutCaptions(form).mid(1);
        for (int i = 0; i < pages.size(); ++i) {
            QStringList page = printedTexts(pages.at(i));
            printed << page;
            page.removeIf([](const QString &t) { return t.startsWith(u"– "_s); }); // its number
            const QString text = page.join(u' ').simplified();
            for (const QString &heading : headings)
                if (i + 1 < pages.size() && text.endsWith(heading))
                    lonely << u"page %1 ends with %2"_s.arg(i + 1).arg(heading);
        }
        // What paper leaves out, chapter by chapter.
        QStringList leftOut;
        for (const auto &[where, stripeTexts] : std::as_const(shown))
            for (const QString &text : missingOnPaper(stripeTexts, printed))
                leftOut << where + u": "_s + text;
        EXPECT_EQ(leftOut, QStringList());
        EXPECT_EQ(lonely, QStringList());
    }
    EXPECT_GT(texts, 1000);
}

// Choosing a chapter brings its frame to the paper's top padding; Page Down moves three quarters
// of the view, Ctrl+End to the end, nothing while a combo box has the focus; the chapter list
// keeps within 450 pixels.
TEST(TkyVisualSZMDoc, TheChapterListAndTheKeysScrollThePaper)
{
    ViewBench bench;
    bench.view->NewEmptyDocument(kySZMKft);
    TOiletPaper *paper = bench.view->Paper();
    QScrollBar *bar = paper->verticalScrollBar();
    TSectionList *list = bench.view->ListView1();
    const int last = list->Count() - 1;
    ASSERT_EQ(list->At(last)->Caption, u"XVIII. Egyéb rendelkezések"_s);
    TkyStripe *closing = bench.view->ChapterFrame(last);
    ASSERT_TRUE(closing);
    EXPECT_FALSE(closing->parentWidget()->isVisible()); // far below the screen

    // The closing chapter comes up as far as the paper goes: to the top padding, or to the end.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->RowOf(last)).center());
    QCoreApplication::processEvents();
    EXPECT_TRUE(closing->isVisible());
    const int closingTop = closing->mapTo(paper->viewport(), QPoint(0, 0)).y();
    EXPECT_TRUE(closingTop == paper->Padding().top() || bar->value() == bar->maximum())
        << closingTop;
    EXPECT_GT(bar->value(), 0);
    // A chapter in the middle stands exactly at the top padding, also when chosen again.
    for (int pass = 0; pass < 2; ++pass) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->RowOf(3)).center());
        QCoreApplication::processEvents();
        EXPECT_EQ(bench.view->ChapterFrame(3)->mapTo(paper->viewport(), QPoint(0, 0)).y(),
                  paper->Padding().top());
    }

    // The keys, with the focus on the company's name. The name's stripe keeps the focus when it
    // is far from the screen.
    auto *name = bench.view->ChapterFrame(1)->findChild<QPlainTextEdit *>();
    ASSERT_TRUE(name);
    name->setFocus();
    bar->setValue(0);
    paper->ForceRepairStripePosition();
    ASSERT_EQ(QApplication::focusWidget(), name);
    QTest::keyClick(name, Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), (bench.view->height() * 3 + 2) / 4);
    QTest::keyClick(name, Qt::Key_PageUp);
    EXPECT_EQ(bar->value(), 0);
    QTest::keyClick(name, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_EQ(QApplication::focusWidget(), name);
    QTest::keyClick(name, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), 0);
    if (auto *combo = bench.view->findChild<QComboBox *>()) {
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_PageDown);
        EXPECT_EQ(bar->value(), 0);
    }

    saveShot(&bench.window, u"szm-view"_s);
    bench.view->Splitter1()->setSizes({100, 900});
    EXPECT_LE(list->width(), 450);
}

// The signature lines follow the members at once: a one-member Kft shows one line, a Kft with one
// member two; a Bt's partner names reach its closing chapter as they are typed.
TEST(TkyVisualSZMDoc, TheSignatureLinesFollowTheMembers)
{
    const auto oneMember = [](TSzerződésminta *m) {
        AddMember<TAlrovat_KftTagokAdatai>(m->CégformátólFüggőAdatok->KftTagokAdatai, 0,
                                           u"Egy Elek"_s);
    };
    struct Case
    {
        TkySZMType form;
        QStringList names;
    };
    const Case cases[] = {{kySZM1szKft, {u"Egy Elek"_s}}, {kySZMKft, {u"Egy Elek"_s, QString()}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.form));
        ViewBench bench;
        ASSERT_TRUE(bench.Open(bench.SavedTemplate(c.form, u"kft.xml"_s, oneMember)));
        auto *closing = qobject_cast<TkySZM_egyeb_rendelkezesek_kft_base *>(
            bench.view->ChapterFrame(bench.view->ListView1()->Count() - 1));
        ASSERT_TRUE(closing);
        EXPECT_EQ(closing->kySZM_alairo_kft1->Names(), c.names);
    }

    ViewBench bench;
    bench.view->NewEmptyDocument(kySZMBt);
    auto *closing = qobject_cast<TkySZM_zaro_rendelkezesek_bt *>(
        bench.view->ChapterFrame(bench.view->ListView1()->Count() - 1));
    auto *limited = qobject_cast<TkySZM_tarsasag_kultagja_bt *>(bench.view->ChapterFrame(3));
    ASSERT_TRUE(closing && limited);
    auto *row =
        qobject_cast<TkySZMRS_tag_base *>(limited->kyRepeatStripeContainer1->RepeatStripes().at(0));
    ASSERT_TRUE(row);
    TkyEdit *name = row->kySZM_nev_cim1->kyEdit1;
    name->setFocus();
    typeText(name, u"Kül Kata"_s);
    EXPECT_TRUE(closing->kySZM_Alairo1->Names().contains(u"Kül Kata"_s));
}

// A Kft's countersignature is stored in base64, a third longer than it is typed: a text that
// fits the memo but whose stored form would pass the value bound of every open stops the save
// with a message naming the field by its caption and chapter, and the file stays as it was;
// shortened, it is saved and the template opens again with it.
TEST(TkyVisualSZMDoc, ACountersignatureTooLongWhenStoredStopsTheSaveAndWritesNothing)
{
    ViewBench bench;
    const QString file = bench.SavedTemplate(kySZMKft, u"kft.xml"_s);
    ASSERT_TRUE(bench.Open(file));
    const QByteArray saved = readAll(file);
    auto *closing = qobject_cast<TkySZM_egyeb_rendelkezesek_kft_base *>(
        bench.view->ChapterFrame(bench.view->ListView1()->Count() - 1));
    ASSERT_TRUE(closing);
    TkyMemo *memo = closing->kyMemo1;
    const auto pasteWhole = [memo](const QString &text) {
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
        QApplication::clipboard()->setText(text);
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    };

    const QString tooLong(MaxDocumentValueLength * 3 / 4 + 1, u'x'); // base64: 4 for every 3
    pasteWhole(tooLong);
    EXPECT_EQ(memo->toPlainText(), tooLong); // it fits the memo
    bench.messages.shown.clear();
    EXPECT_FALSE(bench.view->SaveFile());
    ASSERT_EQ(bench.messages.shown.size(), 1);
    EXPECT_EQ(bench.messages.last().kind, TMessageKind::Error);
    // The field as the lawyer sees it: the caption beside the memo, in its chapter.
    EXPECT_TRUE(bench.messages.last().text.contains(
        u"„Okirati ellenjegyzés/közjegyzői okirat elemei” mező szövege („XVIII. Egyéb "
        u"rendelkezések”) 100 004 karakter hosszú"_s))
        << bench.messages.last().text.toStdString();
    EXPECT_EQ(readAll(file), saved);
    EXPECT_TRUE(bench.view->IsModified());

    const QString fitting(MaxDocumentValueLength * 3 / 4, u'x');
    pasteWhole(fitting);
    bench.messages.shown.clear();
    ASSERT_TRUE(bench.view->SaveFile());
    EXPECT_TRUE(bench.messages.shown.isEmpty());
    ViewBench again;
    ASSERT_TRUE(again.Open(file));
    EXPECT_EQ(again.view->Szerződésminta()
                  ->ÁltalánosAdatok->ZáróRendelkezések->Ellenjegyezte->XMLNode()
                  .text()
                  .size(),
              MaxDocumentValueLength);
}

// With a lawyer the countersignature is filled into the empty fields; the template stays modified.
TEST(TkyVisualSZMDoc, TheCountersignerFillsOnlyTheEmptyFields)
{
    ViewBench bench;
    ASSERT_TRUE(bench.Open(bench.SavedTemplate(kySZMBt, u"bt.xml"_s)));
    TCounterSigner signer;
    signer.LawyerName = u"Dr. Ügyvéd Ödön"_s;
    signer.LawyerID = u"KASZ-1"_s;
    bench.view->FillCounterSigner(signer);
    EXPECT_TRUE(bench.view->IsModified());
    const TZáróRendelkezések *closing =
        bench.view->Szerződésminta()->ÁltalánosAdatok->ZáróRendelkezések;
    EXPECT_TRUE(closing->XMLNode().xml().contains(u"Dr. Ügyvéd Ödön"_s));
}

// A filled template of each form opens unmodified, its chapters show the values, and it is saved
// back with the same elements.
TEST(TkyVisualSZMDoc, AFilledTemplateOfEachFormShowsItsValuesAndSavesBackUnchanged)
{
    for (const TkySZMType form : kForms) {
        SCOPED_TRACE(int(form));
        ViewBench bench;
        const QString file = bench.SavedTemplate(form, u"kitoltott.xml"_s, [](TSzerződésminta *m) {
            TÁltalánosAdatok *data = m->ÁltalánosAdatok;
            Enter(data->CégNeveÉsRövidNeve->CégNév, u"Minta Cég"_s);
            Enter(data->TársaságVagyona->Összeg, u"1234567"_s);
            Enter(data->CégTevékenységiKöre->Főtevékenység->TevékenységiKörMegnevezés,
                  u"Szoftverfejlesztés"_s);
            auto *duration =
                static_cast<TAlrovat_MűködésBefejezése *>(ItemAt(data->MűködésBefejezése, 0));
            Enter(duration->BefejezésIdeje, u"2030.12.31."_s);
        });
        ASSERT_TRUE(bench.Open(file));
        EXPECT_FALSE(bench.view->IsModified());
        QStringList shown;
        for (QLineEdit *edit : bench.view->findChildren<QLineEdit *>())
            shown << edit->text();
        for (QPlainTextEdit *memo : bench.view->findChildren<QPlainTextEdit *>())
            shown << memo->toPlainText();
        for (const QString &value :
             {u"Minta Cég"_s, u"1234567"_s, u"Szoftverfejlesztés"_s, u"2030.12.31."_s})
            EXPECT_TRUE(shown.contains(value)) << value.toStdString();

        const QString root = bench.view->XMLDocument()->documentElement().xml();
        bench.saveName = bench.dir.filePath(u"vissza.xml"_s);
        ASSERT_TRUE(bench.view->SaveFileAs());
        ViewBench again;
        ASSERT_TRUE(again.Open(bench.saveName));
        EXPECT_FALSE(again.view->IsModified());
        EXPECT_EQ(again.view->XMLDocument()->documentElement().xml(), root);
    }
}

// The print option reaches the activity chapter: Bt, Kkt, Zrt and Ec codes print while it is on
// and the notice on how to print them hides; the Kft's codes never print.
TEST(TkyVisualSZMDoc, ThePrintOptionReachesTheActivityChapter)
{
    const struct
    {
        TkySZMType form;
        bool prints;
    } cases[] = {{kySZMKft, false}, {kySZM1szKft, false}, {kySZMBt, true},    {kySZMKkt, true},
                 {kySZMEc, true},   {kySZMZrt, true},     {kySZM1szZrt, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.form));
        ViewBench bench;
        bench.view->NewEmptyDocument(c.form);
        TkySZM_tevekenysegi_kor_base *activities = nullptr;
        for (int i = 0; i < bench.view->ListView1()->Count() && !activities; ++i)
            activities = qobject_cast<TkySZM_tevekenysegi_kor_base *>(bench.view->ChapterFrame(i));
        ASSERT_TRUE(activities);
        TPrintable *code = activities->Panel->kyTEAOR1->PrintSettings();
        EXPECT_FALSE(code->Printable());
        bench.view->SetPrintTEAOR(true);
        EXPECT_EQ(code->Printable(), c.prints);
        auto *plain = qobject_cast<TkySZM_tevekenysegi_kor *>(activities);
        if (plain) {
            EXPECT_TRUE(plain->kyLabelNotice->isHidden());
        }
        bench.view->SetPrintTEAOR(false);
        EXPECT_FALSE(code->Printable());
        if (plain) {
            EXPECT_FALSE(plain->kyLabelNotice->isHidden());
        }
    }
}

// The wheel over the chapter list scrolls the list, not the paper.
TEST(TkyVisualSZMDoc, TheWheelOverTheChapterListScrollsTheList)
{
    ViewBench bench;
    bench.window.resize(1200, 260);
    bench.view->setGeometry(bench.window.rect());
    bench.view->NewEmptyDocument(kySZMKft);
    QCoreApplication::processEvents();
    TSectionList *list = bench.view->ListView1();
    QScrollBar *listBar = list->verticalScrollBar();
    QScrollBar *paperBar = bench.view->Paper()->verticalScrollBar();
    ASSERT_GT(listBar->maximum(), 0);
    ASSERT_EQ(listBar->value(), 0);
    const QPoint at = list->viewport()->rect().center();
    QWheelEvent wheel(at, list->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list->viewport(), &wheel);
    QCoreApplication::processEvents();
    EXPECT_GT(listBar->value(), 0);
    EXPECT_EQ(paperBar->value(), 0);
}

namespace {

// How many elements of the template each control is bound to.
void CountBindings(const TkyDocument *document, const xml::Node &node,
                   QHash<const IkyXMLInputControl *, int> &counts)
{
    for (xml::Node child = node.firstChild(); child; child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        if (TkyNodeHandler *handler = document->GetHandler(child))
            if (const IkyXMLInputControl *control = handler->XMLInputControl())
                ++counts[control];
        CountBindings(document, child, counts);
    }
}

} // namespace

// Every input control of every chapter is bound to exactly one element of the template: none is
// left unbound, and no two controls share an element (the later would take it from the
// earlier). The options of a clause count through their group.
TEST(TkyVisualSZMDoc, EveryControlOfEachFormEditsExactlyOneElement)
{
    for (const TkySZMType form : kForms) {
        SCOPED_TRACE(int(form));
        ViewBench bench;
        ASSERT_TRUE(bench.Open(bench.SavedTemplate(form, u"kotes.xml"_s)));
        QHash<const IkyXMLInputControl *, int> counts;
        CountBindings(bench.view->kyDocument(), bench.view->XMLDocument()->documentNode(), counts);
        QStringList unbound;
        for (int i = 0; i < bench.view->ListView1()->Count(); ++i) {
            TkyStripe *chapter = bench.view->ChapterFrame(i);
            for (QWidget *widget : chapter->findChildren<QWidget *>()) {
                const auto *control = dynamic_cast<const IkyXMLInputControl *>(widget);
                if (!control)
                    continue;
                if (auto *option = qobject_cast<TkyCheckText *>(widget);
                    option && option->CheckTextGroup())
                    continue;
                // An address line shows its address, which it binds as a whole; a control
                // hidden in its chapter edits nothing.
                if (qobject_cast<TkySZM_Address_field *>(widget->parentWidget()) ||
                    !widget->isVisibleTo(chapter))
                    continue;
                if (counts.value(control) != 1)
                    unbound << u"%1/%2: %3"_s
                                   .arg(bench.view->ListView1()->At(i)->Caption,
                                        widget->objectName())
                                   .arg(counts.value(control));
            }
        }
        EXPECT_EQ(unbound, QStringList());
    }
}

namespace {

// The controls of the view that edit each element: the bound controls that list it, and the
// control the element's handler names, when it stands in the view.
QHash<const TkyNodeHandler *, QSet<const IkyXMLInputControl *>> controlsByElement(QWidget *view)
{
    QHash<const TkyNodeHandler *, QSet<const IkyXMLInputControl *>> controls;
    for (QObject *object : view->findChildren<QObject *>()) {
        const auto *bound = dynamic_cast<const TkyBoundControl *>(object);
        if (!bound)
            continue;
        for (IkyXMLHandlerComponent *handler : bound->TextChangeNotificationList().Handlers())
            if (const auto *element = dynamic_cast<const TkyNodeHandler *>(handler))
                controls[element].insert(bound);
    }
    return controls;
}

bool standsIn(const IkyXMLInputControl *control, const QWidget *view)
{
    auto *component = const_cast<IkyXMLInputControl *>(control)->GetComponent();
    for (QObject *o = component; o; o = o->parent())
        if (o == view)
            return true;
    return false;
}

bool hasElementChild(const xml::Node &node)
{
    for (xml::Node child = node.firstChild(); child; child = child.nextSibling())
        if (child.isElement())
            return true;
    return false;
}

} // namespace

// Below the chapters a form binds, every element that carries text has exactly one control in
// the view, but for what the chapters leave unshown on purpose, each with its reason. An address
// line edits its address as a whole, and counts as the control of the address's parts.
TEST(TkyVisualSZMDoc, BelowItsChaptersEveryTextElementOfEachFormHasExactlyOneControl)
{
    // What the chapters leave unshown: the forms, the element path below the root (rows are not
    // numbered) and why no control shows it.
    const QList<TkySZMType> all(std::begin(kForms), std::end(kForms));
    const QList<TkySZMType> zrts{kySZMZrt, kySZM1szZrt};
    const QList<TkySZMType> withContributionRows{kySZMBt, kySZMKkt, kySZMEc, kySZMZrt, kySZM1szZrt};
    const QString member = u"Alrovat/TermészetesSzemély/Személymutató/AnyjaNeve"_s;
    const QString firmRepresentative =
        u"Alrovat/Cégmutató/CégAzonosító/KépviseletreJogosultak/KépviselőAdatai/AnyjaNeve"_s;
    const QString nameAndAddress =
        u"a name-and-address line: name and address only, no mother's name"_s;
    const QString inForints =
        u"the chapter states the amounts in forints in its fixed text: no currency is asked"_s;
    const QString noWords = u"the contribution row asks the amounts as numbers: no words"_s;
    const struct
    {
        QList<TkySZMType> Forms;
        QString Path;
        QString Reason;
    } unshownTable[] = {
        {all, u"ÁltalánosAdatok/CégTípus"_s,
         u"the company form, fixed when the template is made"_s},
        {all, u"ÁltalánosAdatok/TagokFelelőssége/Érték"_s,
         u"no chapter edits it (the liability chapters are fixed text): it keeps its default"_s},
        {{kySZMKft, kySZM1szKft},
         u"CégformátólFüggőAdatok/KftTagokAdatai/"_s + member,
         nameAndAddress},
        {{kySZMKft, kySZM1szKft},
         u"CégformátólFüggőAdatok/KftTagokAdatai/"_s + firmRepresentative,
         nameAndAddress},
        {{kySZMBt}, u"CégformátólFüggőAdatok/BetétiTársaságBeltagja/"_s + member, nameAndAddress},
        {{kySZMBt},
         u"CégformátólFüggőAdatok/BetétiTársaságBeltagja/"_s + firmRepresentative,
         nameAndAddress},
        {{kySZMBt}, u"CégformátólFüggőAdatok/BetétiTársaságKültagja/"_s + member, nameAndAddress},
        {{kySZMBt},
         u"CégformátólFüggőAdatok/BetétiTársaságKültagja/"_s + firmRepresentative,
         nameAndAddress},
        {{kySZMKkt},
         u"CégformátólFüggőAdatok/KözkeresetiTársaságTagjai/"_s + member,
         nameAndAddress},
        {{kySZMKkt},
         u"CégformátólFüggőAdatok/KözkeresetiTársaságTagjai/"_s + firmRepresentative,
         nameAndAddress},
        {zrts, u"CégformátólFüggőAdatok/RészvényesekAdatai/"_s + member, nameAndAddress},
        {zrts, u"CégformátólFüggőAdatok/RészvényesekAdatai/"_s + firmRepresentative,
         nameAndAddress},
        {{kySZMZrt}, u"ÁltalánosAdatok/TagokTörzsbetétje/"_s + member, nameAndAddress},
        {{kySZMZrt}, u"ÁltalánosAdatok/TagokTörzsbetétje/"_s + firmRepresentative, nameAndAddress},
        {{kySZMEc},
         u"CégformátólFüggőAdatok/TársaságÜgyvezetője/Alrovat/Személymutató/AnyjaNeve"_s,
         nameAndAddress},
        {{kySZMEc},
         u"ÁltalánosAdatok/Cégvezető/KinevezettMunkavállaló/Alrovat/Személymutató/AnyjaNeve"_s,
         nameAndAddress},
        {{kySZMBt, kySZMKkt, kySZMEc, kySZMZrt, kySZM1szZrt},
         u"ÁltalánosAdatok/TársaságVagyona/Pénznem"_s,
         inForints},
        {{kySZMBt, kySZMKkt, kySZMEc, kySZMZrt, kySZM1szZrt},
         u"ÁltalánosAdatok/TársaságVagyona/Készpénz/Pénznem"_s,
         inForints},
        {{kySZMBt, kySZMKkt, kySZMEc, kySZMZrt, kySZM1szZrt},
         u"ÁltalánosAdatok/TársaságVagyona/NemPénzbeliHozzájárulás/Pénznem"_s,
         inForints},
        {withContributionRows, u"ÁltalánosAdatok/TagokTörzsbetétje/Alrovat/Pénznem"_s, inForints},
        {withContributionRows, u"ÁltalánosAdatok/TagokTörzsbetétje/Alrovat/Szövegesen"_s, noWords},
        {{kySZMKkt, kySZMZrt},
         u"ÁltalánosAdatok/TagokTörzsbetétje/Alrovat/Készpénz/Pénznem"_s,
         inForints},
        {{kySZMKkt, kySZMZrt},
         u"ÁltalánosAdatok/TagokTörzsbetétje/Alrovat/Készpénz/Szövegesen"_s,
         noWords},
        {{kySZMKkt, kySZMZrt},
         u"ÁltalánosAdatok/TagokTörzsbetétje/Alrovat/Készpénz/CégbejegyzésigSzolgáltatandóPénznem"_s,
         inForints},
        {{kySZMKkt, kySZMZrt},
         u"ÁltalánosAdatok/TagokTörzsbetétje/Alrovat/Készpénz/CégbejegyzésigSzolgáltatandóSzövegesen"_s,
         noWords},
        {{kySZMKkt},
         u"ÁltalánosAdatok/TagokTörzsbetétje/Alrovat/Készpénz/CégbejegyzésigSzolgáltatandóÖsszeg"_s,
         u"the partnership's contribution row asks the cash amount and its date, not the part due "
         u"by "
         u"registration"_s},
        {{kySZMKkt, kySZMZrt},
         u"ÁltalánosAdatok/TagokTörzsbetétje/Alrovat/NemPénzbeliHozzájárulás/Alrovat/Pénznem"_s,
         inForints},
        {{kySZMKkt, kySZMZrt},
         u"ÁltalánosAdatok/TagokTörzsbetétje/Alrovat/NemPénzbeliHozzájárulás/Alrovat/Szövegesen"_s,
         noWords},
        {{kySZMBt, kySZMKkt, kySZMZrt, kySZM1szZrt},
         u"ÁltalánosAdatok/Cégjegyzés/Együttes/Alrovat/EgyüttJegyzők/Alrovat/Név"_s,
         u"a joint-signing row of these forms names its two signatories (EgyikJegyző, "
         u"MásikJegyző); "
         u"the list of names is the Kft's"_s},
        {zrts, u"ÁltalánosAdatok/TársaságVagyona/Könyvvizsgáló/Személymutató/AnyjaNeve"_s,
         u"the capital chapter names the valuing auditor by name and address"_s},
        {zrts, u"ÁltalánosAdatok/TársaságVagyona/Könyvvizsgáló/Helyettes/Személymutató/Név"_s,
         u"the capital chapter's valuing auditor has no deputy"_s},
        {zrts, u"ÁltalánosAdatok/TársaságVagyona/Könyvvizsgáló/Helyettes/Személymutató/AnyjaNeve"_s,
         u"the capital chapter's valuing auditor has no deputy"_s},
        {{kySZMEc},
         u"ÁltalánosAdatok/ZáróRendelkezések/KözzétételMódja/Érték"_s,
         u"the sole trader's closing chapter has no publication option"_s},
    };
    QHash<TkySZMType, QHash<QString, QString>> unshown;
    for (const auto &row : unshownTable)
        for (TkySZMType form : row.Forms)
            unshown[form].insert(row.Path, row.Reason);
    for (const auto &filled : kFilledTemplates) {
        SCOPED_TRACE(filled.File);
        ViewBench bench;
        ASSERT_TRUE(bench.Open(FilledTemplate(bench.dir, filled.File)));
        const TkyDocument *doc = bench.view->kyDocument();
        // Every row made, those the paper gave back for standing far from the screen too.
        bench.view->Paper()->MakeAllRows();
        const auto controls = controlsByElement(bench.view);
        const auto controlsOf = [&](const TkyNodeHandler *handler) {
            QSet<const IkyXMLInputControl *> set = controls.value(handler);
            if (const IkyXMLInputControl *named = handler->XMLInputControl();
                named && standsIn(named, bench.view))
                set.insert(named);
            return set;
        };
        QStringList chapters;
        for (const TSZMChapter &chapter : SZMLayout(filled.Form)->Chapters)
            if (!chapter.Element.isEmpty())
                chapters << (chapter.Element == u"."_s ? QString() : chapter.Element);
        const QHash<QString, QString> reasons = unshown.value(filled.Form);
        QSet<QString> used;
        QStringList faults;
        QSet<const TkyNodeHandler *> seen;
        QSet<const TkyNodeHandler *> addresses;
        for (TkySZM_Address_field *line : bench.view->findChildren<TkySZM_Address_field *>())
            if (line->TagoltCím())
                addresses.insert(line->TagoltCím());
        TTextWalk how;
        how.Whole = [&](const TkyNodeHandler *handler) {
            return addresses.contains(handler) ||
                   (hasElementChild(handler->XMLNode()) && !controlsOf(handler).isEmpty());
        };
        // What the template holds: what its save keeps.
        how.Holds = [](const TkyNodeHandler *h) {
            return h->Mandatory() || h->MustKeep() || h->Changed();
        };
        const QList<TTextElement> elements =
            TextElements(doc, bench.view->XMLDocument()->documentElement(), how);
        for (const TTextElement &element : elements) {
            const QString &path = element.Path; // below the root; rows are not numbered
            const bool bound =
                std::any_of(chapters.cbegin(), chapters.cend(), [&](const QString &c) {
                    return c.isEmpty() || path == c || path.startsWith(c + u'/');
                });
            if (!bound || seen.contains(element.Handler))
                continue;
            seen.insert(element.Handler);
            const qsizetype count =
                addresses.contains(element.Handler) ? 1 : controlsOf(element.Handler).size();
            if (reasons.contains(path)) {
                used.insert(path);
                if (count != 0)
                    faults << path + u": shown, though listed as unshown"_s;
            } else if (count != 1) {
                faults << u"%1: %2"_s.arg(path).arg(count);
            }
        }
        for (auto it = reasons.cbegin(); it != reasons.cend(); ++it)
            if (!used.contains(it.key()))
                faults << it.key() + u": listed, but not in the template"_s;
        EXPECT_EQ(faults.join(u'\n').toStdString(), "");
    }
}

} // namespace contract_ui_visualszmdoc_test
} // namespace
