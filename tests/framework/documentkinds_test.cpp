#include "framework/documentkinds.h"

#include "framework/xml/dom.h"
#include "framework/xmlreading.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {
namespace framework_documentkinds_test {

using namespace Qt::StringLiterals;

// Each row of the kinds' table holds what the workspace, the Save As dialog and the company-form
// check read from it, so that a new kind needs nothing beyond its row, its view and its
// recognition.
TEST(DocumentKinds, EveryKindHasItsOwnRowCaptionCommandsAndSaveAsFolder)
{
    // The other dialogs' folders: no edited kind's Save As dialog shares one of them.
    const QSet<TFileDialogKind> otherDialogs = {fdkMegnyitás, fdkCégkivonat, fdkExport,
                                                fdkÜgyféladatbázis, fdkTanúsítvány};
    QSet<TDocumentKind> kinds;
    QSet<QString> captions;
    QSet<TFileDialogKind> folders;
    QSet<QString> commands;
    bool companion = false;
    for (const TDocumentKindRules &rules : DocumentKinds()) {
        SCOPED_TRACE(rules.Caption.toStdString());
        EXPECT_NE(rules.Kind, dkUnknown);
        EXPECT_NE(rules.Kind, dkKiadmány); // an extract is imported into a request
        EXPECT_EQ(DocumentKindRules(rules.Kind), &rules);
        EXPECT_FALSE(rules.Caption.isEmpty());
        EXPECT_FALSE(rules.MakingCommands.isEmpty());
        EXPECT_FALSE(otherDialogs.contains(rules.SaveAsFolder));
        // A companion is checked against the request beside it; without its check it would
        // never match one.
        EXPECT_EQ(rules.FitsCompanyForm != nullptr, rules.Companion);
        companion = companion || rules.Companion;
        kinds.insert(rules.Kind);
        captions.insert(rules.Caption);
        folders.insert(rules.SaveAsFolder);
        for (const QString &command : rules.MakingCommands)
            commands.insert(command);
    }
    const qsizetype rows = qsizetype(DocumentKinds().size());
    EXPECT_GE(rows, 2);
    EXPECT_TRUE(companion);
    EXPECT_EQ(kinds.size(), rows);
    EXPECT_EQ(captions.size(), rows);
    EXPECT_EQ(folders.size(), rows); // every kind saves into a folder of its own
    EXPECT_EQ(DocumentKindRules(dkKiadmány), nullptr);
    EXPECT_EQ(DocumentKindRules(dkUnknown), nullptr);
}

// A companion lends the request's dual pickers the persons and firms its row names, told by its
// root once (GetDocumentKindOfRoot); a request, an extract and a foreign root lend nothing.
TEST(DocumentKinds, ADocumentLendsThePartiesItsKindsRowNames)
{
    for (const TDocumentKindRules &rules : DocumentKinds()) {
        SCOPED_TRACE(rules.Caption.toStdString());
        EXPECT_EQ(rules.LendsParties != TCompanionParties::None, rules.Companion);
    }
    const struct
    {
        const char *root;
        TCompanionParties lent;
    } cases[] = {
        {"<SzerződésMinta/>", TCompanionParties::AsInARequest},
        {"<sz:SzerződésMinta xmlns:sz=\"urn:x\"/>", TCompanionParties::AsInARequest},
        {"<lo:LétesítőOkirat xmlns:lo=\"urn:y\"><lo:Személymutató/></lo:LétesítőOkirat>",
         TCompanionParties::OfAFoundingDocument},
        {"<Nyomtatvány><CégbejegyzésiKérelem/></Nyomtatvány>", TCompanionParties::None},
        {"<Cégjegyzék/>", TCompanionParties::None},
        {"<Más/>", TCompanionParties::None},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.root);
        const auto document =
            xml::Document::parse(QString::fromUtf8(c.root), DocumentReadOptions());
        ASSERT_TRUE(document);
        EXPECT_EQ(CompanionPartiesOf(document->documentElement()), c.lent);
        const TDocumentKindRules *rules = DocumentKindRules(GetDocumentKindFromRoot(*document));
        EXPECT_EQ(rules ? rules->LendsParties : TCompanionParties::None, c.lent);
    }
    EXPECT_EQ(CompanionPartiesOf(xml::Node()), TCompanionParties::None);
}

} // namespace framework_documentkinds_test
} // namespace
