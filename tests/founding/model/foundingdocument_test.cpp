/*
 * Drives the founding document service through new, open, save and close, and compares the outcome
 * with fixtures, DOM content and the messages recorded on the way. A typical test makes a document
 * of one type, saves it to a temporary directory, changes the text or the DOM, and hands the file
 * back to OpenFile. Two results are checked together throughout: what the service returns or
 * shows, and whether the document that stood open before is still the same object.
 * RecordingMessages stands in for the dialogs, so it has to be alive before a call that may show
 * or ask something. The later tests cover the hooks an editor uses, the shared list of open
 * documents, and the limits on list length, total text and value length.
 */
#include "founding/model/foundingdocument.h"

#include "founding/model/altalanosadatok.h"
#include "founding/model/letesitookirat.h"
#include "founding/model/namedsequence.h"

#include "framework/docutils.h"
#include "framework/exception.h"
#include "framework/kydocument.h"
#include "framework/usermessages.h"
#include "framework/valuelimits.h"
#include "framework/verstring.h"
#include "framework/xml/domvalues.h"
#include "framework/xmlcleaner.h"
#include "framework/xmlreading.h"

#include "lotesting.h"
#include "support/recordingmessages.h"
#include "support/testfiles.h"
#include "support/userfiles.h"
#include "support/valuebound.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>

namespace {
namespace founding_model_foundingdocument_test {

using namespace Qt::Literals::StringLiterals;
using namespace founding;

namespace {

// The saved text with the program version and the generation time masked.
QString masked(QString text)
{
    // All occurrences go, in the stamp comment as well as in element text, so a new program
    // version does not disturb a comparison with a stored file.
    text.replace(GetProgramVersion(), u"VERSION"_s);
    // Matches UTC times to the second: 2025-03-01T08:15:30Z becomes TIME. A time with a fraction
    // or with an offset in place of the Z stays as it is, so a change of the time format shows up
    // as a difference. Being static, the pattern is compiled once.
    static const QRegularExpression time(uR"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)"_s);
    text.replace(time, u"TIME"_s);
    return text;
}

// The full text shown for a file that cannot be taken as a founding document. The tests compare it
// for equality.
QString damagedText()
{
    // The line ends are part of the comparison: each break is a carriage return and a line feed,
    // and the first one has a space before it.
    return u"A megnyitni kívánt fájl sérült, vagy nem \r\na Quintaro alkalmazáshoz készült!\r\n\r\n"
           u"Előfordulhat, hogy egy másik alkalmazás zárolta a fájlt.\r\nEkkor lépjen ki az adott "
           u"alkalmazásból és próbálja újra!"_s;
}

// The chapters of the type element: "name:M" or "name:o", one per element child.
QString chapters(TLétesítőOkirat *root)
{
    // Goes through the DOM rather than the handlers, so the order of the result is the order in
    // the document. That makes one string comparison check presence, order and obligation of the
    // chapters together.
    QStringList out;
    for (xml::Node child = root->TypeElement()->XMLNode().firstChild(); child;
         child = child.nextSibling()) {
        // An element without a handler is listed as optional instead of ending the walk; Kelt with
        // a mandatory handler gives Kelt:M.
        TkyNodeHandler *h = root->TypeElement()->GetHandler(child);
        out << child.localName() + (h && h->Mandatory() ? u":M"_s : u":o"_s);
    }
    return out.join(u' ');
}

// A saved file together with the directory that holds it. QTemporaryDir removes the directory when
// it is destroyed, so the path is good just as long as this object lives.
struct Saved
{
    QTemporaryDir dir;
    QString path;
    // The content read back after the save, from which the tests derive altered variants.
    QByteArray bytes;
};

// A new document of the type saved to a file.
void saveNew(TLOType type, Saved &saved)
{
    // The results go out through the reference because ASSERT_TRUE leaves the function with a
    // plain return, which needs a void function. The document itself is gone when the function
    // ends; what remains is the file and its bytes.
    TFoundingDocument document;
    ASSERT_TRUE(document.NewEmptyDocument(type));
    saved.path = saved.dir.filePath(u"lo.xml"_s);
    ASSERT_TRUE(document.SaveFileAs(saved.path));
    saved.bytes = readFile(saved.path);
}

} // namespace

// Checks the skeleton of a new document, one table row per type. Optional chapters are present in
// the DOM of a new document, marked o in the rows, although a save leaves the untouched ones out.
TEST(TLétesítőOkirat, NewDocumentOfEachType)
{
    struct Case
    {
        TLOType type;
        const char *element;
        const char *title;
        const char *chapters;
    };
    // The rows differ in more than names. Management is optional for the Bt and the KKT and
    // mandatory for the others; the last three types have no KözleményHelye; the last one has no
    // EgyüttesKépviselet either, which OpenTable uses to build a damaged file.
    const Case cases[] = {
        {tlotBtTársaságiSzerződés, "BtTársaságiSzerződés", "Új társasági szerződés",
         "ÁltalánosAdatok:M Beltagok:M Kültagok:M TevékenységiKörök:M MűködésIdőtartama:M "
         "Vagyon:M Pótbefizetés:o TagokGyűlése:M ÜgyvezetésKépviselet:o EgyüttesKépviselet:o "
         "Cégvezetők:o FelügyelőBizottság:o Könyvvizsgáló:o KözleményHelye:M Kelt:M "
         "Ellenjegyzés:o"},
        {tlotKftTársaságiSzerződés, "KftTársaságiSzerződés", "Új társasági szerződés",
         "ÁltalánosAdatok:M Tagok:M TevékenységiKörök:M MűködésIdőtartama:M Törzstőke:M "
         "Pótbefizetés:o KözösÜzletrész:o ÜzletrészÁtruházás:M NyereségFelosztás:M TagGyűlés:M "
         "ÜgyvezetésKépviselet:M Cégvezetők:o EgyüttesKépviselet:o FelügyelőBizottság:o "
         "Könyvvizsgáló:o KözleményHelye:M Kelt:M Ellenjegyzés:o"},
        {tlotEgyszemélyesKftAlapítóOkirat, "ESzKftAlapítóOkirat", "Új alapító okirat",
         "ÁltalánosAdatok:M Alapító:M TevékenységiKörök:M MűködésIdőtartama:M Törzstőke:M "
         "NyereségFelosztás:M ÜgyvezetésKépviselet:M Cégvezetők:o EgyüttesKépviselet:o "
         "FelügyelőBizottság:o Könyvvizsgáló:o KözleményHelye:M Kelt:M Ellenjegyzés:o"},
        {tlotZrtAlapszabály, "ZrtAlapszabály", "Új ZRT alapszabály",
         "ÁltalánosAdatok:M Részvényesek:M TevékenységiKörök:M MűködésIdőtartama:M AlapTőke:M "
         "Részvény:M Pótbefizetés:o RészvényÁtruházás:M NyereségFelosztás:M Közgyűlés:M "
         "ÜgyvezetésKépviselet:M Cégvezetők:o EgyüttesKépviselet:o FelügyelőBizottság:o "
         "Könyvvizsgáló:o KözleményHelye:M Kelt:M Ellenjegyzés:o"},
        {tlotEgyszemélyesZrtAlapszabály, "EszZrtAlapszabály", "Új eZRT alapszabály",
         "ÁltalánosAdatok:M Részvényes:M TevékenységiKörök:M MűködésIdőtartama:M AlapTőke:M "
         "Részvény:M NyereségFelosztás:M ÜgyvezetésKépviselet:M Cégvezetők:o "
         "EgyüttesKépviselet:o FelügyelőBizottság:o Könyvvizsgáló:o KözleményHelye:M Kelt:M "
         "Ellenjegyzés:o"},
        {tlotKKTTársaságiSzerződés, "KKTTársaságiSzerződés", "Új KKT társasági szerződés",
         "ÁltalánosAdatok:M Tagok:M TevékenységiKörök:M MűködésIdőtartama:M Vagyon:M "
         "Pótbefizetés:o TagokGyűlése:M ÜgyvezetésKépviselet:o EgyüttesKépviselet:o "
         "Cégvezetők:o FelügyelőBizottság:o Könyvvizsgáló:o KözleményHelye:M Kelt:M "
         "Ellenjegyzés:o"},
        {tlotEgyéniCégAlapítóOkirat, "EgyéniCégAlapítóOkirat", "Új EC alapító okirat",
         "ÁltalánosAdatok:M Tag:M TevékenységiKörök:M MűködésIdőtartama:M Tőke:M "
         "NyereségFelosztás:M ÜgyvezetésKépviselet:M Cégvezetők:o EgyüttesKépviselet:o "
         "FelügyelőBizottság:o Könyvvizsgáló:o Kelt:M Ellenjegyzés:o"},
        {tlotVégrehajtóiIrodaAlapítóOkirat, "VégrehajtóiIrodaAlapítóOkirat", "Új VI alapító okirat",
         "ÁltalánosAdatok:M Tagok:M Főtevékenység:M Törzstőke:M Pótbefizetés:o "
         "KözösÜzletrész:o ÜzletrészÁtruházás:M NyereségFelosztás:M TagGyűlés:M "
         "ÜgyvezetésKépviselet:M Cégvezetők:o EgyüttesKépviselet:o FelügyelőBizottság:o "
         "Könyvvizsgáló:o Kelt:M Ellenjegyzés:o"},
        {tlotEszVégrehajtóiIrodaAlapítóOkirat, "EszVégrehajtóiIrodaAlapítóOkirat",
         "Új eVI alapító okirat",
         "ÁltalánosAdatok:M Alapító:M Főtevékenység:M Törzstőke:M NyereségFelosztás:M "
         "ÜgyvezetésKépviselet:M Cégvezetők:o FelügyelőBizottság:o Könyvvizsgáló:o Kelt:M "
         "Ellenjegyzés:o"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.element);
        TFoundingDocument document;
        ASSERT_TRUE(document.NewEmptyDocument(c.type));
        TLétesítőOkirat *root = document.LétesítőOkirat();
        ASSERT_TRUE(root);
        EXPECT_EQ(root->LOType(), c.type);
        const xml::Node rootNode = root->XMLNode();
        // nodeName includes the prefix, so this fixes the prefix lo, while the next check fixes
        // the namespace it stands for.
        EXPECT_EQ(rootNode.nodeName(), u"lo:LétesítőOkirat"_s);
        EXPECT_EQ(rootNode.namespaceUri(), LONamespace());
        // By the XML Schema rules this attribute is a pair, namespace and location, separated by
        // white space.
        EXPECT_EQ(rootNode.attributeValue(u"xsi:schemaLocation"_s),
                  LONamespace() + u' ' + LOSchemaLocation());
        EXPECT_EQ(rootNode.lookupNamespaceUri(u"xsi"_s), XMLSchemaInstanceNamespace());
        // Just the end of the namespace is compared, with its schema date and the closing hash
        // sign. A new schema edition has to be followed here and in the location below.
        EXPECT_TRUE(LONamespace().endsWith(u"/schema/szerzodes_minta/szerzodes_minta-20250301#"_s));
        EXPECT_TRUE(
            LOSchemaLocation().startsWith(u"https://"_s) &&
            LOSchemaLocation().endsWith(u"/schema/szerzodes_minta/szerzodes_minta-20250301.xsd"_s));
        // The filler data with four empty children, then the type element.
        EXPECT_EQ(rootNode.childCount(), 2);
        // The four children are in place but empty in a new document; the save fills them in, as
        // the golden test shows.
        EXPECT_EQ(root->NyomtatványkitöltőAdatok->XMLNode().xml(),
                  u"<lo:NyomtatványkitöltőAdatok><lo:CégMegnevezése/><lo:AlkalmazásNeve/>"
                  u"<lo:AlkalmazásVerziója/><lo:XmlGenerálásIdőpontja/>"
                  u"</lo:NyomtatványkitöltőAdatok>"_s);
        // The block has to be kept even though none of its children has content yet.
        EXPECT_TRUE(root->NyomtatványkitöltőAdatok->MustKeep());
        EXPECT_EQ(root->TypeElement()->NodeName(), QString::fromUtf8(c.element));
        EXPECT_EQ(chapters(root), QString::fromUtf8(c.chapters));
        EXPECT_EQ(document.Title(), QString::fromUtf8(c.title));
        // With nothing filled in, the whole document already counts as being in error, and this is
        // reported by the root.
        EXPECT_EQ(root->State(), kysError);
        // The way back: from a handler inside the tree the lookup has to arrive at the same root
        // object.
        EXPECT_EQ(FindLétesítőOkirat(root->TypeElement()), root);
    }
}

// The lists of a new Kft are filled with their starting items: two members and one manager. The
// tests further down rely on these when they take item 0 or index 1 without adding anything first.
TEST(TLétesítőOkirat, NewKftHasTwoMembersAndOneManager)
{
    TFoundingDocument document;
    ASSERT_TRUE(document.NewEmptyDocument(tlotKftTársaságiSzerződés));
    TKftTársaságiSzerződés *kft = document.LétesítőOkirat()->KftTársaságiSzerződés;
    ASSERT_TRUE(kft);
    EXPECT_EQ(kft->Tagok->Tag()->Count(), 2);
    EXPECT_EQ(kft->ÜgyvezetésKépviselet->Ügyvezető->Count(), 1);
    // The one manager is also the least the list may hold, so it cannot be deleted.
    EXPECT_FALSE(kft->ÜgyvezetésKépviselet->Ügyvezető->CanDelete());
    EXPECT_EQ(kft->Tagok->State(), kysError);
}

TEST(TLétesítőOkirat, TypeIsRequired)
{
    // Through the service: refused before any model is made.
    RecordingMessages messages;
    // A refusal by NewEmptyDocument comes back as false with the reason in LastError, and no
    // message is shown. OpenFile, by contrast, shows its message itself.
    TFoundingDocument document;
    EXPECT_FALSE(document.NewEmptyDocument(tlotUnknown));
    EXPECT_EQ(document.LastError(), u"A dokumentum típusát meg kell adni."_s);
    EXPECT_FALSE(document.kyDocument());
    EXPECT_TRUE(messages.shown.isEmpty());
    document.StoreCurrentXML(); // without a document: nothing happens
    EXPECT_FALSE(document.DocumentSaved());

    // The model itself refuses a new document without a type.
    TkyDocument direct(std::make_shared<xml::Document>());
    // A try block instead of EXPECT_THROW, because the text of the exception is checked too.
    // ADD_FAILURE is reached when the construction returns normally.
    try {
        TkyNodeHandler::Construct<TLétesítőOkirat>(&direct, tlotUnknown);
        ADD_FAILURE() << "built";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), u"Hibás dokumentum típus."_s);
    }
}

// Fixes the exact bytes a new Kft is saved as, apart from version and time, and then checks that
// opening and saving again adds no change.
TEST(TFoundingDocument, GoldenSaveOfANewKft)
{
    RecordingMessages messages;
    TFoundingDocument document;
    ASSERT_TRUE(document.NewEmptyDocument(tlotKftTársaságiSzerződés));
    // Storing the XML sets the baseline for later comparisons but does not make the document a
    // saved one: that needs a file, as the next line checks.
    document.StoreCurrentXML();
    EXPECT_FALSE(document.DocumentSaved()); // no file yet
    QTemporaryDir dir;
    const QString path = dir.filePath(u"kft.xml"_s);
    ASSERT_TRUE(document.SaveFileAs(path));
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_TRUE(document.DocumentSaved());
    // After the save the title is the path, no longer the caption a new document gets from its
    // type.
    EXPECT_EQ(document.Title(), path);
    const QString text = QString::fromUtf8(readFile(path));
    // The version stamp is the one comment in the file; opening looks for it, and a file without
    // it is refused as damaged.
    EXPECT_EQ(text.count(u"<!--"_s), 1);
    EXPECT_TRUE(text.contains(u"<!--Generated by Quintaro "_s + GetProgramVersion() + u"-->"_s));
    // The four values must follow each other with nothing between them, so a line break or an
    // extra element in the block fails the match. The version is any four numbers with dots, the
    // time is UTC to the second.
    static const QRegularExpression filler(
        uR"(<lo:CégMegnevezése>Ilmo Kft</lo:CégMegnevezése><lo:AlkalmazásNeve>Quintaro</lo:AlkalmazásNeve><lo:AlkalmazásVerziója>\d+\.\d+\.\d+\.\d+</lo:AlkalmazásVerziója><lo:XmlGenerálásIdőpontja>\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ</lo:XmlGenerálásIdőpontja>)"_s);
    EXPECT_TRUE(filler.match(text).hasMatch()) << text.left(600).toStdString();
    // The fixture is stored in masked form, with the words VERSION and TIME in it. When the saved
    // form is changed on purpose, the fixture has to be replaced by the masked text of a new save.
    const QString golden = QString::fromUtf8(
        readFile(QStringLiteral(QUINTARO_FIXTURES_DIR) + u"/founding/newkft.xml"_s));
    // Stops here on an empty fixture, before a comparison that would print the whole document as a
    // difference.
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(masked(text), golden);
    // Untouched optional chapters are left out, mandatory ones kept.
    EXPECT_FALSE(text.contains(u"Pótbefizetés"_s));
    EXPECT_FALSE(text.contains(u"Könyvvizsgáló"_s));
    EXPECT_TRUE(text.contains(u"<lo:Kelt>"_s));

    // Reopened it is not modified; saved again only the time may differ.
    TFoundingDocument reopened;
    ASSERT_TRUE(reopened.OpenFile(path));
    EXPECT_FALSE(reopened.IsDocumentModified());
    EXPECT_TRUE(reopened.DocumentSaved());
    // A second path, so that the first file stays as the reference. Both sides are masked below
    // because the clock may have moved on between the two saves.
    const QString again = dir.filePath(u"again.xml"_s);
    ASSERT_TRUE(reopened.SaveFileAs(again));
    EXPECT_EQ(masked(QString::fromUtf8(readFile(again))), masked(text));
}

TEST(TFoundingDocument, EverySavedElementIsInTheNamespaceWithPrefixLo)
{
    // Steps through the enumerators by number, so the values from the first to the last type must
    // be consecutive. A type added outside this range is not covered by the loop.
    for (int type = tlotBtTársaságiSzerződés; type <= tlotEszVégrehajtóiIrodaAlapítóOkirat;
         ++type) {
        SCOPED_TRACE(type);
        Saved saved;
        saveNew(TLOType(type), saved);
        const auto dom = xml::Document::parse(saved.bytes, DocumentReadOptions());
        int elements = 0;
        // A lambda cannot call itself by name through auto, hence std::function. The expectations
        // inside are not fatal, so one run reports all the elements that are out of place.
        std::function<void(const xml::Node &)> walk = [&](const xml::Node &node) {
            ++elements;
            EXPECT_EQ(node.prefix(), u"lo"_s) << node.localName().toStdString();
            EXPECT_EQ(node.namespaceUri(), LONamespace());
            // Descends into elements alone: text has no prefix or namespace to check.
            for (xml::Node child = node.firstChild(); child; child = child.nextSibling())
                if (child.isElement())
                    walk(child);
        };
        walk(dom->documentElement());
        // Guards against an empty result, where the walk would pass because it found hardly
        // anything to check.
        EXPECT_GT(elements, 10);
        // One declaration of "lo" on the root, none below.
        EXPECT_EQ(QString::fromUtf8(saved.bytes).count(u"xmlns:lo="_s), 1);
        // The saved file opens as it was saved.
        RecordingMessages messages;
        // The round trip for the same type: the type is recognised from the content, nothing is
        // reported, and the document does not count as modified right after opening.
        TFoundingDocument reopened;
        ASSERT_TRUE(reopened.OpenFile(saved.path));
        EXPECT_EQ(reopened.LétesítőOkirat()->LOType(), TLOType(type));
        EXPECT_FALSE(reopened.IsDocumentModified());
        EXPECT_TRUE(messages.shown.isEmpty());
    }
}

// Separates two questions: whether the document differs from the XML stored last, and whether it
// is saved in a file. One edit changes both answers.
TEST(TFoundingDocument, SavedStateAndStoredState)
{
    RecordingMessages messages;
    TFoundingDocument document;
    ASSERT_TRUE(document.NewEmptyDocument(tlotEgyéniCégAlapítóOkirat));
    // Without a stored state there is nothing to compare with, and such a document counts as
    // modified.
    EXPECT_TRUE(document.IsDocumentModified()); // nothing stored yet
    document.StoreCurrentXML();
    EXPECT_FALSE(document.IsDocumentModified());
    // The state is kept along with the stored XML. A stored document may well be in error; storing
    // does not require valid data.
    EXPECT_EQ(document.StoredState(), kysError);
    QTemporaryDir dir;
    ASSERT_TRUE(document.SaveFileAs(dir.filePath(u"ec.xml"_s)));
    EXPECT_TRUE(document.DocumentSaved());
    // The path starts below the root, with the type element, and goes down by local names to the
    // field.
    lotesting::typeInto(*document.kyDocument(), u"EgyéniCégAlapítóOkirat/Kelt/Hely"_s, u"Szeged"_s);
    EXPECT_FALSE(document.DocumentSaved());
    EXPECT_TRUE(document.IsDocumentModified());
    TDocumentInformation info;
    document.DocumentInformation(info);
    EXPECT_EQ(info.DocumentKind, dkLétesítőOkirat);
    EXPECT_EQ(info.LODocumentType, tlotEgyéniCégAlapítóOkirat);
}

// A save that breaks off must leave no trace: the file, the title, the stored digest and the
// filler data all have to be as they were.
TEST(TFoundingDocument, FailedSaveChangesNothing)
{
    RecordingMessages messages;
    TFoundingDocument document;
    ASSERT_TRUE(document.NewEmptyDocument(tlotKftTársaságiSzerződés));
    QTemporaryDir dir;
    const QString path = dir.filePath(u"kft.xml"_s);
    ASSERT_TRUE(document.SaveFileAs(path));
    // The file before the edit. The failed save below would have written the new place, so equal
    // bytes prove that the old file was not touched.
    const QByteArray before = readFile(path);
    lotesting::typeInto(*document.kyDocument(), u"KftTársaságiSzerződés/Kelt/Hely"_s, u"Pécs"_s);
    // Stored after the edit, so the digest covers the new place and the document counts as
    // unmodified while the file still holds the earlier content.
    document.StoreCurrentXML();
    const QByteArray stored = document.kyDocument()->StoredDigest();
    const QString title = document.Title();
    const QString filler = document.LétesítőOkirat()->NyomtatványkitöltőAdatok->XMLNode().xml();
    // Stands in for a disk error during the save. The exception does not reach the caller:
    // SaveFile turns it into false and one error message.
    document.BeforeRename = [] { throw Exception(u"a lemez megtelt"_s); };
    EXPECT_FALSE(document.SaveFile());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.last().kind, TMessageKind::Error);
    EXPECT_EQ(readFile(path), before);
    EXPECT_EQ(document.Title(), title);
    EXPECT_EQ(document.kyDocument()->StoredDigest(), stored);
    // A save writes fresh filler data before the file is done. Had that stayed after the failure,
    // the XML would differ from the stored digest and the document would look modified.
    EXPECT_FALSE(document.IsDocumentModified()); // the filler data went back
    EXPECT_EQ(document.LétesítőOkirat()->NyomtatványkitöltőAdatok->XMLNode().xml(), filler);
}

// The user's own files beside a founding document, named as a save's temporary file of another
// program might be, outlive any number of saves however old they are.
TEST(TFoundingDocument, SavesLeaveTheUsersOwnFilesBeside)
{
    RecordingMessages messages;
    TFoundingDocument document;
    ASSERT_TRUE(document.NewEmptyDocument(tlotKftTársaságiSzerződés));
    QTemporaryDir dir;
    const QString path = dir.filePath(u"alapito.xml"_s);
    // Made before the first save, so that all the saves below run with these files in place.
    const UserFilesBeside own(path);
    ASSERT_TRUE(document.SaveFileAs(path));
    // A new place each time gives the saves different content. With the SaveFileAs above, four
    // saves pass by the user's files.
    for (const QString &place : {u"Pécs"_s, u"Győr"_s, u"Eger"_s}) {
        lotesting::typeInto(*document.kyDocument(), u"KftTársaságiSzerződés/Kelt/Hely"_s, place);
        ASSERT_TRUE(document.SaveFile());
    }
    EXPECT_EQ(own.Damaged(), QStringList());
    EXPECT_FALSE(document.IsDocumentModified());
}

// Each row is a file text and what OpenFile must make of it. Most texts are derived from a freshly
// saved document by one change, so the result can be put down to that change.
TEST(TFoundingDocument, OpenTable)
{
    Saved kft;
    saveNew(tlotKftTársaságiSzerződés, kft);
    Saved evi;
    saveNew(tlotEszVégrehajtóiIrodaAlapítóOkirat, evi);
    const QString kftText = QString::fromUtf8(kft.bytes);
    const QString stamp = u"<!--Generated by Quintaro "_s + GetProgramVersion() + u"-->"_s;
    // Fails when the text to replace is missing; otherwise the row would try the unchanged file
    // without anyone noticing. The text is taken by value, so the source stays whole for the other
    // rows. All occurrences are replaced.
    auto replaced = [](QString text, const QString &from, const QString &to) {
        EXPECT_TRUE(text.contains(from)) << from.toStdString();
        return text.replace(from, to);
    };
    // Cuts the block out with both its tags. mid takes a length, hence the subtraction: a block
    // starting at 100 whose closing tag, 30 characters long, starts at 300 gives 300 + 30 - 100 =
    // 230.
    const QString fillerBlock = [&] {
        const qsizetype start = kftText.indexOf(u"<lo:NyomtatványkitöltőAdatok>"_s);
        const QString end = u"</lo:NyomtatványkitöltőAdatok>"_s;
        return kftText.mid(start, kftText.indexOf(end) + end.size() - start);
    }();
    const QString request = QString::fromUtf8(
        readFile(QStringLiteral(QUINTARO_FIXTURES_DIR) + u"/founding/request.xml"_s));
    ASSERT_FALSE(request.isEmpty());
    // Damaged means one message with the damaged text, NewerVersion one message about the version.
    // Silent means refused without a message: the file is a readable one of another kind.
    enum Outcome { Opens, Damaged, Silent, NewerVersion };
    struct Case
    {
        const char *name;
        QString text;
        Outcome outcome;
        // The expected modified flag after a successful open; it is not looked at when the file is
        // refused.
        bool modified = false;
        // A further look at the opened document, run in rows that open. Empty where the general
        // checks are enough.
        std::function<void(TFoundingDocument &)> check = {};
    };
    // A missing version stamp counts as damage, while a higher version gets a message of its own.
    // In the row without a type element the number 27 is the length of the closing tag of
    // KftTársaságiSzerződés, 21 letters and 6 signs, so that the cut includes it.
    const Case cases[] = {
        {"not XML", u"<lo:LétesítőOkirat"_s, Damaged},
        {"empty file", QString(), Damaged},
        {"a request", request, Silent},
        {"a contract template", u"<?xml version=\"1.0\"?><SzerződésMinta/>"_s, Silent},
        {"no stamp", replaced(kftText, stamp, QString()), Damaged},
        {"another version", replaced(kftText, stamp, u"<!--Generated by Quintaro 99.1.2.0-->"_s),
         NewerVersion},
        {"as saved", kftText, Opens},
        {"filler data after the type element",
         replaced(replaced(kftText, fillerBlock, QString()), u"</lo:LétesítőOkirat>"_s,
                  fillerBlock + u"</lo:LétesítőOkirat>"_s),
         Opens, false,
         [](TFoundingDocument &d) {
             // Filler data found after the type element is accepted and moved to its place at the
             // front. The row expects the document to be unmodified all the same.
             EXPECT_EQ(d.LétesítőOkirat()->XMLNode().firstChild().localName(),
                       u"NyomtatványkitöltőAdatok"_s);
         }},
        {"two type elements",
         replaced(kftText, u"</lo:LétesítőOkirat>"_s,
                  u"<lo:ZrtAlapszabály/></lo:LétesítőOkirat>"_s),
         Damaged},
        {"joint representation in type 9",
         replaced(QString::fromUtf8(evi.bytes), u"<lo:Kelt>"_s,
                  u"<lo:EgyüttesKépviselet/><lo:Kelt>"_s),
         Damaged},
        {"an unknown element deep down", replaced(kftText, u"<lo:Kelt>"_s, u"<lo:Kelt><lo:Idő/>"_s),
         Damaged},
        // The list's load stops at its second item, after the first was made: the items made
        // go with the document and never report to the list that failed.
        {"a damaged member after a sound one",
         replaced(kftText, u"</lo:Tag></lo:Tagok>"_s,
                  u"</lo:Tag><lo:Tag><lo:Ismeretlen/></lo:Tag></lo:Tagok>"_s),
         Damaged},
        {"a boolean yes",
         replaced(kftText, u"</lo:Tagok>"_s,
                  u"</lo:Tagok><lo:Pótbefizetés/><lo:KözösÜzletrész/><lo:ÜzletrészÁtruházás>"
                  u"<lo:ElővásárlásiJog>yes</lo:ElővásárlásiJog>"_s)
             .replace(u"<lo:ÜzletrészÁtruházás><lo:ElővásárlásiJog/>"_s, QString()),
         Damaged},
        {"a boolean 1",
         replaced(kftText, u"<lo:ElővásárlásiJog/>"_s,
                  u"<lo:ElővásárlásiJog>1</lo:ElővásárlásiJog>"_s),
         Opens, false,
         [](TFoundingDocument &d) {
             // XML Schema allows 1 as well as true for a boolean, and both must be read as true.
             EXPECT_TRUE(
                 d.LétesítőOkirat()
                     ->KftTársaságiSzerződés->ÜzletrészÁtruházás->ElővásárlásiJog->IsTrue());
         }},
        // A comment or processing instruction inside a value: the text around it is the value.
        {"a comment inside a value",
         replaced(kftText, u"<lo:ElővásárlásiJog/>"_s,
                  u"<lo:ElővásárlásiJog>tr<!--c-->u<?p x?>e</lo:ElővásárlásiJog>"_s),
         Opens, false,
         [](TFoundingDocument &d) {
             // The pieces tr, u and e are joined over the comment and the processing instruction
             // and read as true.
             EXPECT_TRUE(
                 d.LétesítőOkirat()
                     ->KftTársaságiSzerződés->ÜzletrészÁtruházás->ElővásárlásiJog->IsTrue());
             // Saving from within the check shows what the model made of the value: one plain
             // text, with the comment gone.
             QTemporaryDir again;
             const QString saved = again.filePath(u"ki.xml"_s);
             ASSERT_TRUE(d.SaveFileAs(saved));
             const QString text = QString::fromUtf8(readFile(saved));
             EXPECT_TRUE(text.contains(u"<lo:ElővásárlásiJog>true</lo:ElővásárlásiJog>"_s));
             EXPECT_FALSE(text.contains(u"<!--c-->"_s));
         }},
        // Nothing to edit and nothing to save as a deed: refused, not opened empty.
        {"no type element",
         replaced(kftText,
                  kftText.mid(kftText.indexOf(u"<lo:KftTársaságiSzerződés>"_s),
                              kftText.indexOf(u"</lo:KftTársaságiSzerződés>"_s) + 27 -
                                  kftText.indexOf(u"<lo:KftTársaságiSzerződés>"_s)),
                  QString()),
         Damaged,
         false,
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A recorder for each row, so the counts below cover that row's messages alone.
        RecordingMessages messages;
        // A document stands open; a failed open leaves it so, and the file as it was.
        TFoundingDocument document;
        ASSERT_TRUE(document.NewEmptyDocument(tlotBtTársaságiSzerződés));
        document.StoreCurrentXML();
        // Kept as an address for comparison. After a successful open the object behind it is gone,
        // and the pointer must not be followed.
        TkyDocument *open = document.kyDocument();
        QTemporaryDir dir;
        const QString path = dir.filePath(u"be.xml"_s);
        const QByteArray bytes = c.text.toUtf8();
        writeFile(path, bytes);

        const bool opened = document.OpenFile(path);
        EXPECT_EQ(opened, c.outcome == Opens);
        // Opening does not write to the file, not even where the content was rearranged or
        // refused.
        EXPECT_EQ(readFile(path), bytes);
        switch (c.outcome) {
        case Opens:
            EXPECT_TRUE(messages.shown.isEmpty()) << messages.texts().join(u'|').toStdString();
            // The addresses must differ because the new document is built while the old one still
            // stands, so its memory cannot have been used again.
            ASSERT_NE(document.kyDocument(), open);
            EXPECT_EQ(document.Filename(), path);
            EXPECT_EQ(document.Title(), path);
            EXPECT_EQ(document.IsDocumentModified(), c.modified);
            if (c.check)
                c.check(document);
            break;
        case Damaged:
            ASSERT_EQ(messages.shown.size(), 1);
            EXPECT_EQ(messages.last().text, damagedText());
            break;
        case Silent:
            EXPECT_TRUE(messages.shown.isEmpty());
            break;
        case NewerVersion:
            ASSERT_EQ(messages.shown.size(), 1);
            EXPECT_TRUE(
                messages.last().text.startsWith(u"A megnyitni kívánt fájl csak a Quintaro"_s));
            break;
        }
        // For all the refused rows: the same document object is still open, with its own type.
        if (c.outcome != Opens) {
            EXPECT_EQ(document.kyDocument(), open);
            EXPECT_EQ(document.LétesítőOkirat()->LOType(), tlotBtTársaságiSzerződés);
        }
    }
}

// The upgrade hook reports by its return value whether it changed the XML. If it did, the document
// must count as modified although it has just been opened, because the file still holds the old
// form.
TEST(TFoundingDocument, UpgradeThatChangedTheDocumentLeavesItModified)
{
    Saved saved;
    saveNew(tlotZrtAlapszabály, saved);
    RecordingMessages messages;
    TFoundingDocument document;
    int calls = 0;
    // Says true without touching the XML, so the modified flag below follows from the answer and
    // not from a difference in content.
    document.UpgradeDocument = [&calls](xml::Document &) {
        ++calls;
        return true;
    };
    ASSERT_TRUE(document.OpenFile(saved.path));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(document.IsDocumentModified());
    EXPECT_FALSE(document.DocumentSaved());
    // Closing asks; Cancel keeps it open, No discards.
    messages.queueAnswer(idCancel);
    // A refused closing returns false and leaves the document usable, so the same document can be
    // closed again with the other answer.
    EXPECT_FALSE(document.CloseDocument());
    EXPECT_TRUE(document.kyDocument());
    messages.queueAnswer(idNo);
    EXPECT_TRUE(document.CloseDocument());
    EXPECT_FALSE(document.kyDocument());
    // One question for each attempt to close; the open itself showed nothing.
    EXPECT_EQ(messages.shown.size(), 2);
}

// The root keeps two lists, one of natural persons and one of others, and the model's handlers
// enter and leave them as items are made and removed.
TEST(TFoundingDocument, PersonLists)
{
    TFoundingDocument document;
    ASSERT_TRUE(document.NewEmptyDocument(tlotKftTársaságiSzerződés));
    TLétesítőOkirat *root = document.LétesítőOkirat();
    TKftTársaságiSzerződés *kft = root->KftTársaságiSzerződés;
    auto contains = [](TNodeHandlerList &list, TkyNodeHandler *h) { return list.contains(h); };
    // The starting items of a new Kft are used here, among them the first Cégvezető, although that
    // chapter is optional.
    auto *member = kft->Tagok->Tag()->ItemAs<TKFTTag>(0);
    auto *manager = kft->ÜgyvezetésKépviselet->Ügyvezető->ItemAs<TKFTÜgyvezető>(0);
    auto *employee = kft->Cégvezetők->Cégvezető->ItemAs<TCégvezető>(0);
    // A member has both a natural person and a firm in its data, and both are listed from the
    // start, whichever is filled in later.
    EXPECT_TRUE(
        contains(root->TermészetesSzemélyekNHList(), member->SzemélyAdatok->TermészetesSzemély));
    EXPECT_TRUE(contains(root->NemTermészetesSzemélyekNHList(), member->SzemélyAdatok->Cégmutató));
    // The firm's representative is a person as well, so one member accounts for two entries in the
    // list of natural persons.
    EXPECT_TRUE(contains(root->TermészetesSzemélyekNHList(),
                         member->SzemélyAdatok->Cégmutató->KépviseletreJogosult));
    EXPECT_TRUE(contains(root->TermészetesSzemélyekNHList(), manager->TermészetesSzemély));
    EXPECT_TRUE(contains(root->TermészetesSzemélyekNHList(), employee));
    // The auditor's firm is in both lists.
    TKönyvvizsgálóCégmutató *auditor = kft->Könyvvizsgáló->Cégmutató;
    EXPECT_TRUE(contains(root->TermészetesSzemélyekNHList(), auditor));
    EXPECT_TRUE(contains(root->NemTermészetesSzemélyekNHList(), auditor));
    // A removed member's persons leave the lists.
    TNamedSequence &tag = *kft->Tagok->Tag();
    // Index 1 is the second of the two starting members, so the new one becomes the third.
    auto *third = static_cast<TKFTTag *>(tag.AddNewItemAfter(tag[1]));
    // Fetched before the removal, since third must not be used afterwards. After it both pointers
    // serve as values to look for and are not followed.
    TkyNodeHandler *person = third->SzemélyAdatok->TermészetesSzemély;
    TkyNodeHandler *firm = third->SzemélyAdatok->Cégmutató;
    ASSERT_TRUE(contains(root->TermészetesSzemélyekNHList(), person));
    const int persons = root->TermészetesSzemélyekNHList().size();
    ASSERT_TRUE(tag.Remove(third));
    EXPECT_FALSE(contains(root->TermészetesSzemélyekNHList(), person));
    EXPECT_FALSE(contains(root->NemTermészetesSzemélyekNHList(), firm));
    // Two fewer: the member's own person and the representative of its firm. With 10 persons
    // before the removal, 8 must be left.
    EXPECT_EQ(root->TermészetesSzemélyekNHList().size(), persons - 2);
}

// The state of the root has to be worked out again by the time listeners hear of a change, so a
// listener can rely on it without asking for a calculation first.
TEST(TFoundingDocument, EveryChangeReadsTheRootState)
{
    TFoundingDocument document;
    ASSERT_TRUE(document.NewEmptyDocument(tlotKftTársaságiSzerződés));
    int changes = 0;
    document.OnDocumentChanged = [&] {
        ++changes;
        EXPECT_TRUE(document.LétesítőOkirat()->StateValid());
    };
    EXPECT_TRUE(document.kyDocument()->XMLInputErrorsDisplayed());
    lotesting::typeInto(*document.kyDocument(), u"KftTársaságiSzerződés/Kelt/Hely"_s, u"Pécs"_s);
    // Typing one value gives one notification; the check inside the hook would prove nothing if
    // the hook had not run.
    EXPECT_EQ(changes, 1);
}

// A document of 4.25.1 whose auditor is a firm kept its responsible person in three elements of
// the firm; the upgrade moves them into the new person element, and the document opens with the
// data in their new place and none of the old elements left.
TEST(TFoundingDocument, AnOldAuditorFirmsResponsiblePersonOpensInItsNewPlace)
{
    Saved kft;
    saveNew(tlotKftTársaságiSzerződés, kft);
    auto dom = xml::Document::parse(kft.bytes, DocumentReadOptions());
    const xml::Node deed = FindChildElement(dom->documentElement(), u"KftTársaságiSzerződés"_s);
    ASSERT_TRUE(deed);
    // The untouched optional chapter was left out by the save, so it can be built by hand here in
    // its old form without a second one beside it.
    ASSERT_FALSE(FindChildElement(deed, u"Könyvvizsgáló"_s));
    // The auditor's place: after the supervisory board.
    xml::Node deedNode = deed;
    xml::Node auditor = deedNode.insertNewChildElement(
        deedNode.indexOf(FindChildElement(deed, u"FelügyelőBizottság"_s)) + 1, u"Könyvvizsgáló"_s);
    // The meeting's decision element is made by the same upgrade: a file of 4.25.1 had none.
    const xml::Node meeting = FindChildElement(deed, u"TagGyűlés"_s);
    // The temporary copy gives a Node that is not const. A Node is a handle, so the child is
    // removed from the document itself.
    xml::Node(meeting).removeChild(FindChildElement(meeting, u"DöntéshozatalGyűlésenKivülIs"_s));
    const QString ns = dom->documentElement().namespaceUri();
    // Creates the element in the namespace of the document and with the prefix lo, as a real file
    // has it. Without a text the element stays empty, with no text node inside.
    auto add = [&dom, &ns](xml::Node parent, const QString &name, const QString &text = {}) {
        xml::Node element = dom->createElement(u"lo:"_s + name, ns);
        parent.appendChild(element);
        if (!text.isEmpty())
            element.setText(text);
        return element;
    };
    const xml::Node firm = add(auditor, u"Cégmutató"_s);
    add(firm, u"Elnevezés"_s, u"Audit Kft."_s);
    add(firm, u"FelelősSzemélyNév"_s, u"Dr. Kovács Anna"_s);
    add(firm, u"FelelősSzemélyKamaraiNyilvántartásiSzám"_s, u"007"_s);
    add(firm, u"FelelősSzemélyCím"_s);
    QString text = dom->toString();
    // The stamp decides which upgrade steps run. With the current version left in it the old
    // elements would be taken as they are, and the strict model knows none of them.
    text.replace(u"<!--Generated by Quintaro "_s + GetProgramVersion() + u"-->"_s,
                 u"<!--Generated by Quintaro 4.25.1.0-->"_s);
    writeFile(kft.path, text.toUtf8());

    RecordingMessages messages;
    TFoundingDocument document;
    ASSERT_TRUE(document.OpenFile(kft.path));
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_TRUE(document.IsDocumentModified()); // upgraded
    // Looks into the DOM of the opened document rather than the model, because the old elements
    // can be seen to be gone just there.
    const xml::Node opened = FindChildElement(
        FindChildElement(FindChildElement(document.kyDocument()->XMLDocument()->documentElement(),
                                          u"KftTársaságiSzerződés"_s),
                         u"Könyvvizsgáló"_s),
        u"Cégmutató"_s);
    const xml::Node person = FindChildElement(opened, u"FelelősSzemély"_s);
    EXPECT_EQ(FindChildElement(person, u"Név"_s).peekText(), u"Dr. Kovács Anna"_s);
    // Compared as text: the leading zeros of 007 must survive the move.
    EXPECT_EQ(FindChildElement(person, u"KamaraiNyilvántartásiSzám"_s).peekText(), u"007"_s);
    for (const QString &old : {u"FelelősSzemélyNév"_s, u"FelelősSzemélyKamaraiNyilvántartásiSzám"_s,
                               u"FelelősSzemélyCím"_s})
        EXPECT_FALSE(FindChildElement(opened, old)) << old.toStdString();
}

// Every upgrade fixture of a founding document goes through the document service's open as well.
// The fixtures are fragments made for one step (members without their personal data, say), which
// the strict model may refuse: each opens, or is refused with one message, the open document
// staying as it was; never silently and never half-read.
TEST(TFoundingDocument, EveryUpgradeFixtureOpensOrIsRefusedWithAMessage)
{
    const QDir fixtures(QStringLiteral(QUINTARO_FIXTURES_DIR) + u"/upgrade/founding"_s);
    const QStringList names = fixtures.entryList({u"*.xml"_s}, QDir::Files, QDir::Name);
    // A wrong or empty directory would give no names and the loop would pass without trying
    // anything.
    ASSERT_GE(names.size(), 6);
    QTemporaryDir dir;
    // The same path is written anew for each fixture, so the files in the fixture directory are
    // not opened in place.
    const QString path = dir.filePath(u"régi.xml"_s);
    int opened = 0;
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        writeFile(path, readFile(fixtures.filePath(name)));
        RecordingMessages messages;
        TFoundingDocument document;
        ASSERT_TRUE(document.NewEmptyDocument(tlotBtTársaságiSzerződés));
        document.StoreCurrentXML();
        TkyDocument *before = document.kyDocument();
        if (document.OpenFile(path)) {
            ++opened;
            EXPECT_TRUE(messages.shown.isEmpty()) << messages.texts().join(u'|').toStdString();
            EXPECT_NE(document.kyDocument(), before);
        } else {
            // Compares the whole list, so a second message fails as surely as a wrong one.
            EXPECT_EQ(messages.texts(), QStringList{damagedText()});
            EXPECT_EQ(document.kyDocument(), before);
            EXPECT_EQ(document.LétesítőOkirat()->LOType(), tlotBtTársaságiSzerződés);
        }
    }
    // At least two have to open; otherwise a service that refused all the files would pass.
    EXPECT_GE(opened, 2);
}

// Every founding document the upgrade steps are tested on, as its step leaves it, opens through
// the document service: the rest of the chain brings it up to date and the model takes it.
TEST(TFoundingDocument, EveryUpgradeFixtureOpens)
{
    const QDir fixtures(QStringLiteral(QUINTARO_FIXTURES_DIR) + u"/upgrade/founding"_s);
    // These names also match the pattern of the test above, where a refusal is allowed. Here the
    // results of the steps have to open without a message.
    const QStringList names = fixtures.entryList({u"*.after.xml"_s}, QDir::Files, QDir::Name);
    ASSERT_GE(names.size(), 3);
    QTemporaryDir dir;
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString path = dir.filePath(name);
        writeFile(path, readFile(fixtures.filePath(name)));
        RecordingMessages messages;
        TFoundingDocument document;
        EXPECT_TRUE(document.OpenFile(path)) << messages.texts().join(u'|').toStdString();
        EXPECT_TRUE(messages.shown.isEmpty()) << messages.texts().join(u'|').toStdString();
    }
}

// Covers the two hooks of an editor: OnModelCreated, called with the new model before it replaces
// the open one, and OnClearing, called before a document is let go.
TEST(TFoundingDocument, TheEditorBuildsOnTheNewModelOffToTheSideAndClearsFirst)
{
    RecordingMessages messages;
    Saved kft;
    saveNew(tlotKftTársaságiSzerződés, kft);
    TFoundingDocument document;
    ASSERT_TRUE(document.NewEmptyDocument(tlotBtTársaságiSzerződés));
    document.StoreCurrentXML();
    TkyDocument *open = document.kyDocument();

    // The editor sees the new model while the open document is still the open one; its failure
    // discards only the new document.
    QList<TLOType> built;
    // The expectations run inside the service call, at the one moment when both models exist. The
    // exception at the end plays an editor that could not be built.
    document.OnModelCreated = [&](TLOType type, TLétesítőOkirat *model) {
        EXPECT_EQ(document.kyDocument(), open);
        EXPECT_NE(model, document.LétesítőOkirat());
        EXPECT_EQ(model->LOType(), type);
        built << type;
        throw Exception(u"a szerkesztő nem épült fel"_s);
    };
    EXPECT_FALSE(document.NewEmptyDocument(tlotZrtAlapszabály));
    EXPECT_EQ(document.LastError(), u"a szerkesztő nem épült fel"_s);
    EXPECT_FALSE(document.OpenFile(kft.path));
    // Two failures, one message: NewEmptyDocument left its reason in LastError, OpenFile showed
    // its own. The file gets the general damaged text, not the text of the exception.
    ASSERT_EQ(messages.shown.size(), 1); // the file is told as damaged
    EXPECT_EQ(messages.last().text, damagedText());
    // The hook was called once for each attempt and in this order, so both ways of making a
    // document pass through it.
    EXPECT_EQ(built, (QList<TLOType>{tlotZrtAlapszabály, tlotKftTársaságiSzerződés}));
    EXPECT_EQ(document.kyDocument(), open);
    EXPECT_EQ(document.LétesítőOkirat()->LOType(), tlotBtTársaságiSzerződés);

    // Clearing: the editor lets go while the model still stands.
    document.OnModelCreated = nullptr;
    int cleared = 0;
    document.OnClearing = [&] {
        ++cleared;
        EXPECT_NE(document.LétesítőOkirat(), nullptr);
        EXPECT_NE(document.kyDocument(), nullptr);
    };
    ASSERT_TRUE(document.OpenFile(kft.path));
    // Replacing a document clears it just as closing does: once for the Bt here, and once more for
    // the Kft at the close below.
    EXPECT_EQ(cleared, 1); // the Bt went
    EXPECT_TRUE(document.CloseDocument());
    EXPECT_EQ(cleared, 2);
    EXPECT_EQ(document.kyDocument(), nullptr);
}

// Closing all asks nothing and frees each document through the service that holds it. A document
// nobody can free is left alone and makes the call return false.
TEST(TkyDocumentList, CloseAllDocumentsFreesEveryDocumentThroughItsHolder)
{
    RecordingMessages messages;
    // The list is shared by the whole program and may not be empty here, so all the counts below
    // are taken relative to this one.
    const int before = OpenDocuments().Count();
    TFoundingDocument kft, bt;
    ASSERT_TRUE(kft.NewEmptyDocument(tlotKftTársaságiSzerződés));
    ASSERT_TRUE(bt.NewEmptyDocument(tlotBtTársaságiSzerződés));
    ASSERT_TRUE(kft.IsDocumentModified()); // never saved, yet nothing is asked
    int cleared = 0;
    kft.OnClearing = [&] {
        ++cleared;
        EXPECT_NE(kft.kyDocument(), nullptr); // the editor lets go while the model stands
    };
    // A document whose holder gave no way to free it stays open.
    auto unheld = std::make_unique<TkyDocument>(std::shared_ptr<xml::Document>(
        xml::Document::parse(QByteArray("<r/>"), DocumentReadOptions())));
    // Two from the services and the bare one: a TkyDocument enters the list when it is
    // constructed.
    ASSERT_EQ(OpenDocuments().Count(), before + 3);

    EXPECT_FALSE(OpenDocuments().CloseAllDocuments());
    EXPECT_EQ(kft.kyDocument(), nullptr);
    EXPECT_EQ(bt.kyDocument(), nullptr);
    EXPECT_EQ(cleared, 1);
    EXPECT_TRUE(messages.shown.isEmpty());
    ASSERT_EQ(OpenDocuments().Count(), before + 1);
    // The earlier documents take the indexes from 0 to before - 1, so the survivor stands at
    // before; from an empty start that is item 0.
    EXPECT_EQ(OpenDocuments().Item(before), unheld.get());

    // Destroying the document takes it off the list. After that true is due if the list was empty
    // when the test began.
    unheld.reset();
    EXPECT_EQ(OpenDocuments().CloseAllDocuments(), before == 0);
    // The services still work after their documents went from outside.
    ASSERT_TRUE(kft.NewEmptyDocument(tlotKftTársaságiSzerződés));
    EXPECT_EQ(OpenDocuments().Count(), before + 1);
}

// Every item of a list is shown at once in the editor: a list longer than any deed holds is refused
// instead of keeping the program busy, at once and whatever the list. The file is valid, only over
// the program's limit: the message says so and names the list, it does not call the file damaged.
// No editor makes such a list: the list takes no item past the limit (its "+" is off), and what a
// save writes opens again.
TEST(TFoundingDocument, AListLongerThanTheLimitIsNeitherMadeNorSavedNorOpened)
{
    RecordingMessages messages;
    Saved saved;
    saved.path = saved.dir.filePath(u"lo.xml"_s);
    const QString longer = saved.dir.filePath(u"hosszabb.xml"_s);
    {
        TFoundingDocument document;
        ASSERT_TRUE(document.NewEmptyDocument(tlotKftTársaságiSzerződés));
        TKftTársaságiSzerződés *kft = document.LétesítőOkirat()->KftTársaságiSzerződés;
        ASSERT_TRUE(kft);
        // A borrowed pointer: the list belongs to the model and ends with the document at the
        // close of this block.
        TNamedSequence *list = kft->ÁltalánosAdatok->CégTelephelyek->Telephely.get();
        // CanAdd should end the loop at the limit. The second condition stops it one item later if
        // CanAdd does not, and the count check below then fails instead of the loop running on. A
        // new item needs one to follow, so the list must hold at least one at the start.
        while (list->CanAdd() && list->Count() <= MaxFoundingListItems)
            list->AddNewItemAfter(list->Item(list->Count() - 1));
        ASSERT_EQ(list->Count(), MaxFoundingListItems);
        // The list defends the limit itself: a caller that skips CanAdd gets an exception, and the
        // list stays as it was.
        EXPECT_THROW(list->AddNewItemAfter(list->Item(0)), Exception);
        EXPECT_EQ(list->Count(), MaxFoundingListItems);
        // Gives each site a text of its own, Hely 0, Hely 1 and so on, so that no untouched item
        // is among those saved.
        for (int i = 0; i < list->Count(); ++i)
            WriteText(list->ItemAs<TTagoltCím>(i)->TagoltCím->Hely, u"Hely %1"_s.arg(i));
        ASSERT_TRUE(document.SaveFileAs(saved.path));

        // An element grown in the DOM beside the list, with no item of the model, is not saved.
        xml::Node holder = list->Item(0)->XMLNode().parent();
        holder.appendChild(list->Item(0)->XMLNode().clone(true));
        EXPECT_TRUE(document.SaveFileAs(longer));
        EXPECT_TRUE(messages.shown.isEmpty());
    }
    // Both files must come back with exactly the limit: the first shows that a full list opens,
    // the second that the extra element was not written.
    for (const QString &path : {saved.path, longer}) {
        TFoundingDocument document;
        EXPECT_TRUE(document.OpenFile(path));
        EXPECT_TRUE(messages.shown.isEmpty());
        EXPECT_EQ(document.LétesítőOkirat()
                      ->KftTársaságiSzerződés->ÁltalánosAdatok->CégTelephelyek->Telephely->Count(),
                  MaxFoundingListItems);
    }
    // The same list with one more item, written into the file.
    {
        const std::unique_ptr<xml::Document> file = LoadXmlFile(saved.path);
        // Searches depth first and returns an empty Node when nothing is found. Nodes other than
        // elements yield an empty Node as well, which counts as false in the condition below.
        const std::function<xml::Node(const xml::Node &)> find = [&](const xml::Node &node) {
            if (node.localName() == u"CégTelephelyek"_s)
                return node;
            for (xml::Node child = node.firstChild(); child; child = child.nextSibling())
                if (const xml::Node found = child.isElement() ? find(child) : xml::Node())
                    return found;
            return xml::Node();
        };
        xml::Node sites = find(file->documentElement());
        ASSERT_TRUE(sites);
        // One more than the limit, the smallest list that has to be refused.
        sites.appendChild(sites.firstChild().clone(true));
        // The file is closed by its destructor at the end of this block, before the open that
        // follows reads it.
        QFile out(longer);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file->toBytes());
    }
    TFoundingDocument document;
    EXPECT_FALSE(document.OpenFile(longer));
    // The message gives the caption of the list, not the name of its element, and the limit with
    // grouped digits.
    EXPECT_EQ(messages.texts(),
              QStringList{u"A megnyitni kívánt fájl „Telephelyek” listája több mint "
                          u"%1 elemet tartalmaz, ennyit a program nem tud "
                          u"megjeleníteni."_s.arg(GroupedNumber(MaxFoundingListItems))});
}

// A file over the list limit names the list by the caption the lawyer sees beside it; so many
// elements that belong to no list of a deed make a damaged file, not a long list.
TEST(TFoundingDocument, AListOverTheLimitIsNamedByItsCaptionAndUnknownElementsAreDamage)
{
    // Takes the text from the function that shows it. The recorder lives just inside this lambda,
    // so the message is not counted in the rows.
    const QString damaged = [] {
        RecordingMessages probe;
        ShowFileDamaged();
        return probe.last().text;
    }();
    struct Case
    {
        const char *name;
        QString added; // under the deed's type element
        QString message;
    };
    // The rows repeat an element one time more than allowed: with a limit of 100 that would be
    // 101. Members have a limit of their own, which is why that row uses the other constant.
    const Case cases[] = {
        {"the joint signatories' names",
         u"<EgyüttesKépviselet><Együttes>"_s +
             u"<Név>Kiss Anna</Név>"_s.repeated(MaxFoundingListItems + 1) +
             u"</Együttes></EgyüttesKépviselet>"_s,
         u"A megnyitni kívánt fájl „Együttesen cégjegyzésre jogosultak” listája több mint %1 "
         u"elemet tartalmaz, ennyit a program nem tud megjeleníteni."_s.arg(
             GroupedNumber(MaxFoundingListItems))},
        {"the members, past their own bound",
         u"<Tagok>"_s + u"<Tag/>"_s.repeated(MaxFoundingMemberListItems + 1) + u"</Tagok>"_s,
         u"A megnyitni kívánt fájl „Tagok” listája több mint %1 elemet tartalmaz, ennyit a "
         u"program nem tud megjeleníteni."_s.arg(GroupedNumber(MaxFoundingMemberListItems))},
        {"elements of no list", u"<Ismeretlen/>"_s.repeated(MaxFoundingListItems + 1), damaged},
    };
    Saved saved;
    saveNew(tlotKftTársaságiSzerződés, saved);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<xml::Document> file = LoadXmlFile(saved.path);
        const xml::Node type = file->documentElement().firstChild();
        ASSERT_TRUE(type.isElement());
        // The r element is needed because XML allows a single root, while the added text may be a
        // long row of siblings.
        const std::unique_ptr<xml::Document> added =
            xml::Document::parse(u"<r>%1</r>"_s.arg(c.added), DocumentReadOptions());
        xml::Node holder = type;
        // A node of another document has to be imported before it can be appended. The import
        // makes a deep copy and leaves the original where it is, so nextSibling still leads on.
        for (xml::Node child = added->documentElement().firstChild(); child;
             child = child.nextSibling())
            holder.appendChild(file->importNode(child, true));
        const QString path = saved.dir.filePath(u"hosszu.xml"_s);
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file->toBytes());
        // Closed by hand, since the object lives to the end of the round and the content must be
        // on the disk before the open below.
        out.close();
        RecordingMessages messages;
        TFoundingDocument document;
        EXPECT_FALSE(document.OpenFile(path));
        EXPECT_EQ(messages.texts(), QStringList{c.message});
    }
}

// Values each within the bound can still add up to a file larger than the open reads: that save
// stops with a message that says how large the file would be, writes nothing, and the document
// stays modified for the lawyer to shorten.
TEST(TFoundingDocument, ASaveLargerThanTheOpenReadsStopsAndWritesNothing)
{
    RecordingMessages messages;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"lo.xml"_s);
    TFoundingDocument document;
    ASSERT_TRUE(document.NewEmptyDocument(tlotKftTársaságiSzerződés));
    TNamedSequence *list =
        document.LétesítőOkirat()
            ->KftTársaságiSzerződés->ÁltalánosAdatok->CégTelephelyek->Telephely.get();
    // Exactly as long as a value may be, so no single one is refused. The count below rounds the
    // quotient up: a limit of 100 with values of 30 would give 100 / 30 + 1 = 4, so 120
    // characters, unless the list holds fewer.
    const QString place(MaxDocumentValueLength, u'x');
    // As many as the list holds: some 50 MB of text, past the text an open reads many times over.
    const int sites = std::min(int(MaxFoundingDocumentFileSize / MaxDocumentValueLength) + 1,
                               MaxFoundingListItems);
    // Adds at the end until the count is reached. Item(Count() - 1) relies on the list having its
    // first item already.
    while (list->Count() < sites)
        list->AddNewItemAfter(list->Item(list->Count() - 1));
    for (int i = 0; i < sites; ++i)
        WriteText(list->ItemAs<TTagoltCím>(i)->TagoltCím->Hely, place);
    EXPECT_FALSE(document.SaveFileAs(path));
    // Not even an empty or partial file may be left at the target.
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.last().kind, TMessageKind::Error);
    // Long before the file's size, the text of the whole document is past what an open reads.
    EXPECT_TRUE(
        messages.last().text.startsWith(u"A dokumentum nem menthető, mert szövegei együtt"_s))
        << messages.last().text.toStdString();
    // The refused save must not store the state, or closing would no longer ask about the unsaved
    // text.
    EXPECT_TRUE(document.kyDocument()->IsDocumentModified());
}

// The bound of a value, as every kind of document keeps it (support/valuebound.h).
TEST(TFoundingDocument, AValueLongerThanTheBoundIsRefusedAsDamaged)
{
    // The check is a template shared by the kinds of documents, so this test names just the
    // service, the file and the text to work with.
    ExpectTheValueBoundKept<TFoundingDocument>(u"kft-founding.xml"_s,
                                               "Füstfecske Szolgáltató Kft.");
}

} // namespace founding_model_foundingdocument_test
} // namespace
