#include "upgrade/kyupgrade.h"
#include "upgrade/loupgrade.h"
#include "upgrade/szmupgrade.h"

#include "framework/teaor.h"
#include "framework/verstring.h"
#include "framework/xmlreading.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "support/testfiles.h"

namespace {
namespace upgrade_upgradesteps_test {

using namespace Qt::Literals::StringLiterals;

namespace {

std::unique_ptr<xml::Document> loadFixture(const QString &path, bool keepBlanks = false)
{
    return LoadXmlFile(path, DocumentReadOptions(keepBlanks));
}

TUpgradeStep stepOf(std::span<const TVersionStep> steps, const QString &version)
{
    for (const TVersionStep &step : steps)
        if (version == QLatin1StringView(step.version))
            return step.step;
    return nullptr;
}

} // namespace

// Every "<version>[-case].before.xml" of a kind's folder, run through the step of that version
// alone, reads as its ".after.xml".
TEST(UpgradeSteps, EachStepAloneTurnsItsFixtureIntoTheExpectedOne)
{
    TEAORDictionaries::LoadTEAORZList(u"TEAOR"_s);
    struct Kind
    {
        const char *folder;
        std::span<const TVersionStep> steps;
    };
    const Kind kinds[] = {{"request", KYUpgradeSteps()},
                          {"founding", LOUpgradeSteps()},
                          {"contract", SZMUpgradeSteps()}};
    int pairs = 0;
    for (const Kind &kind : kinds) {
        const QDir folder(fixturePath(u"upgrade/"_s + QString::fromLatin1(kind.folder)));
        for (const QString &file : folder.entryList({u"*.before.xml"_s}, QDir::Files)) {
            SCOPED_TRACE(file.toStdString());
            const QString version = file.section(u".before"_s, 0, 0).section(u'-', 0, 0);
            const TUpgradeStep step = stepOf(kind.steps, version);
            ASSERT_TRUE(step) << "no step edits version " << version.toStdString();
            auto document = loadFixture(folder.filePath(file));
            EXPECT_EQ(GetDocumentVersion3(*document), version); // each fixture carries its stamp
            bool changed = false;
            step(*document, changed);
            auto expected =
                loadFixture(folder.filePath(QString(file).replace(u".before"_s, u".after"_s)));
            EXPECT_EQ(QString::fromUtf8(document->canonicalText()),
                      QString::fromUtf8(expected->canonicalText()));
            ++pairs;
        }
    }
    EXPECT_GE(pairs, 40);
}

// A Kft template that already has the shape the Kft step gives (joint groups listing their
// signatories, the shares in one list) is left as it is when the step meets it again: no second
// list of signatories, no empty names.
TEST(UpgradeSteps, TheKftStepLeavesATemplateItHasMadeAsItIs)
{
    const TUpgradeStep step = stepOf(SZMUpgradeSteps(), u"4.23.5"_s);
    ASSERT_TRUE(step);
    auto document = loadFixture(fixturePath(u"upgrade/contract/4.23.5.after.xml"_s));
    const QString made = QString::fromUtf8(document->canonicalText());
    ASSERT_EQ(made.count(u"<EgyüttJegyzők>"_s), 1);
    bool changed = false;
    step(*document, changed);
    EXPECT_EQ(QString::fromUtf8(document->canonicalText()), made);
}

// A Kft template that already has the shape the 4.10.0 step gives (each member's cash with its
// own deadline and manner of payment, the fixed business shares in one list) is left as it is
// when the step meets it again: the deadline's source is gone, not the deadline.
TEST(UpgradeSteps, TheKftCashStepLeavesATemplateItHasMadeAsItIs)
{
    const TUpgradeStep step = stepOf(SZMUpgradeSteps(), u"4.10.0"_s);
    ASSERT_TRUE(step);
    const QDir folder(fixturePath(u"upgrade/contract"_s));
    const QStringList files = folder.entryList({u"4.10.0*.after.xml"_s}, QDir::Files);
    ASSERT_GE(files.size(), 5);
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        auto document = loadFixture(folder.filePath(file));
        const std::string made = document->canonicalText().toStdString();
        bool changed = false;
        step(*document, changed);
        EXPECT_EQ(document->canonicalText().toStdString(), made);
    }
}

// A founding document that already has the shape the restructuring step gives is left as it is
// when the step meets it again: its members' shares keep one size each and its meeting one
// answer on decisions made outside it.
TEST(UpgradeSteps, TheFoundingStepLeavesADocumentItHasMadeAsItIs)
{
    const TUpgradeStep step = stepOf(LOUpgradeSteps(), u"4.25.1"_s);
    ASSERT_TRUE(step);
    for (const char *name : {"4.25.1", "4.25.1-onemember"}) {
        SCOPED_TRACE(name);
        auto document = loadFixture(
            fixturePath(u"upgrade/founding/"_s + QString::fromLatin1(name) + u".after.xml"_s));
        const QString made = QString::fromUtf8(document->canonicalText());
        bool changed = false;
        step(*document, changed);
        EXPECT_EQ(QString::fromUtf8(document->canonicalText()), made);
    }
}

// Capital-merger predecessors and successors stay only for the company forms that can have them.
TEST(UpgradeSteps, CapitalMergersByKindAndCompanyForm)
{
    const TUpgradeStep step = stepOf(KYUpgradeSteps(), u"4.23.1"_s);
    ASSERT_TRUE(step);
    struct Case
    {
        const char *request, *form;
        bool keepsPredecessors, keepsSuccessors;
    };
    const Case cases[] = {
        {"CégbejegyzésiKérelem", "02", true, true},
        {"CégbejegyzésiKérelem", "09", true, true},
        {"CégbejegyzésiKérelem", "10/Z", true, true},
        {"CégbejegyzésiKérelem", "20", true, true},
        {"CégbejegyzésiKérelem", "23", true, true},
        {"CégbejegyzésiKérelem", "06", false, true},
        {"CégbejegyzésiKérelem", "10/Ny", false, true},
        {"CégbejegyzésiKérelem", "03", false, true},
        {"VáltozásbejegyzésiKérelem", "10/Ny", true, true},
        {"VáltozásbejegyzésiKérelem", "09", true, true},
        {"VáltozásbejegyzésiKérelem", "03", false, false},
        {"VáltozásbejegyzésiKérelem", "06", false, false},
        {"NévfoglalásiKérelem", "03", true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.request) + " " + c.form);
        const QString request = QString::fromUtf8(c.request);
        auto document = xml::Document::parse(
            u"<Nyomtatvány><%1 Cégforma=\"%2\"><ÁltalánosAdatok><TőkeegyesítőJogelőd/>"
            "<TőkeegyesítőJogelőd/><TőkeegyesítőJogutód/></ÁltalánosAdatok></%1></Nyomtatvány>"_s
                .arg(request, QString::fromUtf8(c.form)),
            DocumentReadOptions());
        bool changed = false;
        step(*document, changed);
        const QString text = document->toString();
        EXPECT_EQ(text.count(u"<TőkeegyesítőJogelőd/>"_s), c.keepsPredecessors ? 2 : 0);
        EXPECT_EQ(text.count(u"<TőkeegyesítőJogutód/>"_s), c.keepsSuccessors ? 1 : 0);
        EXPECT_FALSE(changed);
    }
}

// Founding documents as saved, with their layout: the whole chain re-reads them, so the layout
// text is gone, the prefixes and comments are kept and new elements carry their parent's prefix.
TEST(UpgradeLODocument, WholeChainRereadsTheDocument)
{
    for (const char *name : {"4.25.1", "4.25.1-onemember"}) {
        SCOPED_TRACE(name);
        const QString base = fixturePath(u"upgrade/founding/"_s + QString::fromLatin1(name));
        auto document = loadFixture(base + u".before.xml"_s, true);
        const xml::Node oldRoot = document->documentElement();
        ASSERT_TRUE(UpgradeLODocument(*document));
        auto expected = loadFixture(base + u".after.xml"_s);
        EXPECT_EQ(QString::fromUtf8(document->canonicalText()),
                  QString::fromUtf8(expected->canonicalText()));
        EXPECT_NE(document->documentElement(), oldRoot); // the tree was read again
        const QString text = document->toString();
        EXPECT_TRUE(
            text.startsWith(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                            "<!--Generated by Quintaro 4.25.1.0-->\r\n<lo:LétesítőOkirat"_s))
            << text.toStdString();
        EXPECT_FALSE(text.contains(u">\n"_s)); // no white-space-only text is left
        EXPECT_EQ(GetDocumentVersion3(*document), u"4.25.1"_s);
    }
}

TEST(UpgradeLODocument, NewElementsAreInTheirParentsNamespaceAfterTheReread)
{
    auto document = loadFixture(fixturePath(u"upgrade/founding/4.25.1-onemember.before.xml"_s));
    ASSERT_TRUE(UpgradeLODocument(*document));
    const xml::Node deed = document->documentElement().child(1);
    EXPECT_EQ(deed.nodeName(), u"lo:ESzKftAlapítóOkirat"_s);
    EXPECT_EQ(deed.namespaceUri(), document->documentElement().namespaceUri());
    EXPECT_EQ(deed.attributeValue(u"azonosító"_s), u"1"_s);
    const xml::Node management = deed.child(4);
    ASSERT_EQ(management.localName(), u"ÜgyvezetésKépviselet"_s);
    const xml::Node director = management.firstChild();
    EXPECT_EQ(director.firstChild().nodeName(), u"kft:Megbízatás"_s);
    EXPECT_EQ(director.firstChild().namespaceUri(), u"http://example.org/kft"_s);
}

// A Bt deed only goes through the re-read; a 4.24.4 document without any of the edited elements
// still comes back changed.
TEST(UpgradeLODocument, OtherDeedsPassUnchanged)
{
    const QString body =
        u"<!--Generated by Quintaro 4.24.4.0--><b:LétesítőOkirat xmlns:b=\"urn:b\">"
        "<b:BtTársaságiSzerződés><b:Üzletrész><b:KözösÜzletrész/></b:Üzletrész>"
        "<b:TörzsTőkeAdatok/></b:BtTársaságiSzerződés></b:LétesítőOkirat>"_s;
    auto document = xml::Document::parse(body, DocumentReadOptions());
    const QByteArray before = document->canonicalText();
    EXPECT_TRUE(UpgradeLODocument(*document));
    EXPECT_EQ(document->canonicalText(), before);
}

// Requests of the first known version carry old elements of every step; the whole chain turns
// them into the current format.
TEST(UpgradeKYDocument, WholeChainFromTheFirstKnownVersion)
{
    TEAORDictionaries::LoadTEAORZList(u"TEAOR"_s);
    for (const char *name : {"registration-3.0.0", "change-3.0.0"}) {
        SCOPED_TRACE(name);
        const QString base = fixturePath(u"upgrade/chain/"_s + QString::fromLatin1(name));
        std::shared_ptr<xml::Document> document = loadFixture(base + u".before.xml"_s);
        NormaliseDocumentNamespace(document);
        EXPECT_TRUE(UpgradeKYDocument(*document));
        auto expected = loadFixture(base + u".after.xml"_s);
        EXPECT_EQ(QString::fromUtf8(document->canonicalText()),
                  QString::fromUtf8(expected->canonicalText()));
    }
}

} // namespace upgrade_upgradesteps_test
} // namespace
