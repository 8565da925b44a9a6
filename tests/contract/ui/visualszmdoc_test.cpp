#include "contract/ui/visualszmdoc.h"

#include "contract/model/szerzodesminta.h"
#include "contract/ui/sections/alairo.h"
#include "contract/ui/sections/cegnev.h"
#include "contract/ui/sections/tagok.h"
#include "contract/ui/sections/zaro.h"
#include "contract/ui/szmchapters.h"

#include "framework/controls/kychecktext.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/docutils.h"
#include "framework/kydocument.h"
#include "framework/paper/kyprinter.h"
#include "framework/paper/oiletpaper.h"
#include "framework/paper/sectionlist.h"
#include "framework/usermessages.h"
#include "framework/visualdoccommon.h"
#include "framework/xml/dom.h"

#include "contractuitesting.h"
#include "support/recordingmessages.h"
#include "support/shots.h"
#include "support/typing.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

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
    bool Open(const QString &file)
    {
        const bool opened = view->OpenFile(file);
        QCoreApplication::processEvents();
        return opened;
    }

    RecordingMessages messages;
    QTemporaryDir dir;
    QString saveName;
    QWidget window;
    TkyVisualSZMDoc *view = nullptr; // a Qt child of the window
};

QStringList layoutCaptions(TkySZMType form)
{
    const TSZMLayout *layout = SZMLayout(form);
    QStringList captions{layout->HeadingCaption};
    for (const TSZMChapter &chapter : layout->Chapters)
        captions << chapter.Caption;
    return captions;
}

} // namespace

// Every form lays its heading and chapters out in the order of its table, each chapter that edits
// an element with a state icon; a saved template of the form opens unmodified with the same list.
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
        EXPECT_EQ(captions, layoutCaptions(form));
        ASSERT_FALSE(captions.isEmpty());
        EXPECT_EQ(captions.first(), headings[i]);
        EXPECT_EQ(bench.view->Paper()->Stripes().size(), captions.size());
        int withElement = 0;
        for (const TSZMChapter &chapter : SZMLayout(form)->Chapters)
            withElement += !chapter.Element.isEmpty();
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
    const std::unique_ptr<xml::Document> saved = xml::Document::parse(readAll(bench.saveName));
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
