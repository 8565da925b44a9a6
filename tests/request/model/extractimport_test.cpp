// Extracts converted and opened as change requests by the request service.

#include "request/model/altalanosadatok.h"
#include "request/model/cegformatolfuggoadatok.h"
#include "request/model/requestdocument.h"
#include "request/model/valtozasbejegyzesikerelem.h"
#include "upgrade/changepicker.h"
#include "upgrade/changerequestfit.h"
#include "upgrade/extractconvert.h"
#include "upgrade/upgradedoccommon.h"

#include "framework/docutils.h"
#include "framework/kydocument.h"
#include "framework/rovat.h"
#include "framework/safefile.h"
#include "framework/usermessages.h"
#include "framework/valuelimits.h"
#include "framework/xmlreading.h"
#include "support/annotatedxml.h"
#include "support/recordingmessages.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {
namespace request_model_extractimport_test {

using namespace Qt::Literals::StringLiterals;

namespace {

QString Fixture(const char *name)
{
    return QStringLiteral(QUINTARO_FIXTURES_DIR "/extract/") + QString::fromUtf8(name);
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What an element holds, as written out.
QString InnerXml(const xml::Node &node)
{
    QString text;
    for (xml::Node child = node.firstChild(); child; child = child.nextSibling())
        text += child.xml();
    return text;
}

// The picker as the lawyer leaves it: every item ticked but those whose caption holds one of
// untick, then OK.
request::TRequestDocument::TConversionPicker KeepAllBut(QStringList untick = {})
{
    return [untick](xml::Node requestElement) {
        QSet<xml::Node> keep;
        for (const TPickerGroup &group : BuildPickerTree(requestElement))
            for (const TPickerSection &section : group.sections)
                for (const TPickerItem &item : section.items)
                    if (std::none_of(untick.begin(), untick.end(), [&](const QString &text) {
                            return item.caption.contains(text);
                        }))
                        keep.insert(item.item);
        RemoveUnkeptNodes(requestElement, keep);
        return true;
    };
}

QString LeftOutMessage(const QStringList &lines)
{
    return u"Az importálás elkészült. A kivonat alábbi adatainak a változásbejegyzési "
           u"kérelemben nincs helye, ezért kimaradtak belőle:\r\n\r\n"_s +
           lines.join(u"\r\n"_s);
}

// A Kft's extract with its seat and the sections given, of the company-form-dependent group.
QByteArray KftExtract(const QString &dependent, const QString &general = {})
{
    return (u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><Cégjegyzék><Kiadmány "
            u"cégjegyzékszám=\"0109123123\"><CégformátólFüggetlenAdatok><ÁltalánosAdatok>"
            u"<Alrovat állapot=\"Hatályos\"/></ÁltalánosAdatok><CégSzékhelye rovat=\"5\" "
            u"fejléc=\"A cég székhelye\"><Alrovat sorszám=\"1\" állapot=\"Hatályos\"><TagoltCím>"
            u"<Irsz>7621</Irsz><Hely>Pécs</Hely></TagoltCím></Alrovat></CégSzékhelye>"_s +
            general + u"</CégformátólFüggetlenAdatok><CégformátólFüggőAdatok>"_s + dependent +
            u"</CégformátólFüggőAdatok></Kiadmány></Cégjegyzék>"_s)
        .toUtf8();
}

// A pledge section of one item holding what is given.
QString PledgeSection(const QString &item)
{
    return u"<ÜzletrészenAlapítottZálogjogAdatai rovat=\"24\" fejléc=\"Az üzletrészen alapított "
           u"zálogjog\"><Alrovat sorszám=\"1\" állapot=\"Hatályos\"><AlrovatSorszám>1"
           u"</AlrovatSorszám><TermészetesSzemély><Személymutató><Név>Hitel Géza</Név>"
           u"</Személymutató></TermészetesSzemély>"_s +
           item + u"</Alrovat></ÜzletrészenAlapítottZálogjogAdatai>"_s;
}

// An extract imported with every item kept: the messages shown, the document and its request.
struct TImported
{
    RecordingMessages messages;
    request::TRequestDocument document;
    QTemporaryDir dir;
    bool opened = false;

    explicit TImported(const QByteArray &extract)
    {
        const QString path = dir.filePath(u"kivonat.xml"_s);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(extract) != extract.size())
            return;
        file.close();
        messages.queueAnswer(idOK); // the left-out list
        opened = document.OpenAndConvertFile(path, &ConvertRegistryExtract, KeepAllBut());
    }
    xml::Node Request() const
    {
        return document.kyDocument()->XMLDocument()->documentElement().firstChild();
    }
    // The file a save without edits writes.
    QByteArray Saved()
    {
        const QString saved = dir.filePath(u"kerelem.xml"_s);
        messages.queueAnswer(idOK); // saved with the errors of an unfinished request
        return document.SaveFileAs(saved) ? ReadFile(saved) : QByteArray();
    }
};

const QString kMember = u"<KftTagokAdatai rovat=\"21\" fejléc=\"A tagok adatai\"><Alrovat "
                        u"sorszám=\"1\" állapot=\"Hatályos\">%1</Alrovat></KftTagokAdatai>"_s;
const QString kMemberPerson = u"<TermészetesSzemély><Személymutató><Név>Tag Béla</Név>"
                              u"<AnyjaNeve>Anya Éva</AnyjaNeve>%1</Személymutató>"
                              u"</TermészetesSzemély>"_s;
} // namespace

TEST(ExtractImport, EachCompanyFormsExtractOpensAsItsChangeRequest)
{
    struct Case
    {
        const char *name;
        const char *form;
        QStringList messages;
    };
    const Case cases[] = {
        // The conversion keeps one e-mail address of the item: the other is listed.
        {"kft.xml",
         "09",
         {LeftOutMessage({u"50. A cég elektronikus elérhetősége, /1. E-mail: info@pelda.hu  "
                          u"Változás időpontja: 2020-01-01: Email: iroda@pelda.hu"_s})}},
        // The seat item's second address is left out, and the lawyer is told.
        {"zrt.xml",
         "10/Z",
         {LeftOutMessage({u"5. A cég székhelye, /1. Cím:  Irányítószám: 6720  Helységnév: "
                          u"Szeged: Cím:  Irányítószám: 6721  Helységnév: Szeged"_s})}},
    };
    for (const auto &[name, form, expectedMessages] : cases) {
        SCOPED_TRACE(name);
        RecordingMessages messages;
        request::TRequestDocument document;
        int picked = 0;
        const bool opened = document.OpenAndConvertFile(
            Fixture(name), &ConvertRegistryExtract, [&picked](xml::Node requestElement) {
                picked += requestElement.localName() == u"VáltozásbejegyzésiKérelem"_s;
                return true; // every item ticked
            });
        EXPECT_TRUE(opened);
        EXPECT_EQ(picked, 1);
        EXPECT_EQ(messages.texts(), expectedMessages) << messages.texts().join(u'\n').toStdString();
        ASSERT_TRUE(document.kyDocument());
        const xml::Node request =
            document.kyDocument()->XMLDocument()->documentElement().firstChild();
        EXPECT_EQ(request.attributeValue(u"Cégforma"_s).toStdString(), form);
    }
}

// Extracts of ordinary shapes that the change request of their company form has no place for:
// each imports with what was left out listed after OK, saves, and opens again as a change request.
// An item the lawyer unticks is not listed, whatever the program would have left out of it.
TEST(ExtractImport, ShapesTheChangeRequestHasNoPlaceForAreLeftOutAndListed)
{
    struct Case
    {
        const char *file;
        const char *form;
        QStringList untick;
        QStringList leftOut;
    };
    const Case cases[] = {
        {"shapes/bt.xml",
         "06",
         {},
         {u"5. A cég székhelye, /1. Cím:  Irányítószám: 2000  Helységnév: Szentendre  Közter…: "
          u"Cím:  Irányítószám: 2000  Helységnév: Szentendre, Fő tér 4."_s,
          u"21. A beltag(ok) adatai, /1. Személy:  Személy adatai:  Név: Kert Péter  Anyja "
          u"neve:…: Lakcím:  Cím:  Irányítószám: 1037  Helységnév: Budapest, Bécsi út 12. "
          u"(Személy adatai)"_s,
          // The conversion keeps two addresses: the citizenship after them is listed.
          u"21. A beltag(ok) adatai, /1. Személy:  Személy adatai:  Név: Kert Péter  Anyja "
          u"neve:…: Állampolgárság: magyar (Személy adatai)"_s,
          u"22. A kültag(ok) adatai, /1. Személy:  Személy adatai:  Név: Kert Júlia  Lakcím:  "
          u"Cím…: Állampolgárság: magyar (Személy adatai)"_s,
          u"40. Közhasznúsági fokozat: a rovat egésze (1 alrovat)"_s}},
        {"shapes/zrt-private.xml",
         "10/Z",
         {},
         {u"6. A cég telephelye(i), /1. Cím:  Irányítószám: 6720  Helységnév: Szeged, Kárász "
          u"utc…: Cím:  Irányítószám: 6721  Helységnév: Szeged"_s,
          u"23. A részvényesek adatai, /1. Szavazati jog mértéke: 100  Cég adatai:  "
          u"Cégazonosító:…: Cím:  Irányítószám: 1011  Helységnév: Budapest, Fő utca 2. "
          u"(Cégazonosító)"_s,
          u"26. Bemutatóra szóló részvények: a rovat egésze (1 alrovat)"_s,
          u"27. Névre szóló részvények, /1. Részvény:  Darab: 50  Névérték: 100000  Pénznem: HUF  "
          u"Sz…: Szövegesen: ötmillió (Részvény)"_s}},
        {"shapes/zrt-public.xml",
         "10/Ny",
         {},
         {u"13. A képviseletre jogosult(ak) adatai, /1. Tisztség:  Vezető tisztségviselő: "
          u"vezérigazgató  Személy…: Állampolgárság: magyar (Személy adatai)"_s,
          u"58. A cég központi ügyintézésének helye, /1. Cím:  Irányítószám: 9021  Helységnév: "
          u"Győr: Cím:  Irányítószám: 9024  Helységnév: Győr"_s,
          u"23. A részvényesek adatai: a rovat egésze (2 alrovat)"_s,
          u"25. Részvényátruházás korlátozása: a rovat egésze (1 alrovat)"_s,
          u"27. Névre szóló részvények, /1. Részvény:  Darab: 1000  Névérték: 1000  Pénznem: HUF  "
          u"Sz…: Szövegesen: egymillió forint (Részvény)"_s}},
        // The member unticked: what the program would have left out of her is not listed.
        {"shapes/kft.xml",
         "09",
         {u"Tag Ilona"_s},
         {u"7. A cég fióktelepe(i), /1. Cím:  Irányítószám: 3525  Helységnév: Miskolc, "
          u"Széchenyi…: Cím:  Irányítószám: 3530  Helységnév: Miskolc, Corvin utca 2."_s,
          u"21. A tagok adatai, /1. Személy:  Személy adatai:  Név: Tag Béla  Lakcím:  Cím:…: "
          u"Lakcím:  Cím:  Irányítószám: 4032  Helységnév: Debrecen (Személy adatai)"_s,
          u"21. A tagok adatai, /2. Cég adatai:  Cégazonosító:  Cégjegyzékszám: 0109111222…: "
          u"Cím:  Irányítószám: 4024  Helységnév: Debrecen (Cégazonosító)"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = Fixture(c.file);
        const QByteArray onDisk = ReadFile(path);
        ASSERT_FALSE(onDisk.isEmpty());
        RecordingMessages messages;
        messages.queueAnswer(idOK); // the left-out list
        request::TRequestDocument document;
        ASSERT_TRUE(
            document.OpenAndConvertFile(path, &ConvertRegistryExtract, KeepAllBut(c.untick)))
            << messages.texts().join(u'\n').toStdString();
        ASSERT_EQ(messages.shown.size(), 1) << messages.texts().join(u'\n').toStdString();
        EXPECT_EQ(messages.last().text.toStdString(), LeftOutMessage(c.leftOut).toStdString());
        EXPECT_EQ(messages.last().kind, TMessageKind::Information);
        EXPECT_EQ(ReadFile(path), onDisk) << "the extract on disk is never changed";
        ASSERT_TRUE(document.IsChangeRequest());
        EXPECT_EQ(document.VáltozásbejegyzésiKérelem()
                      ->XMLNode()
                      .attributeValue(u"Cégforma"_s)
                      .toStdString(),
                  c.form);

        QTemporaryDir dir;
        const QString saved = dir.filePath(u"kérelem.xml"_s);
        messages.shown.clear();
        messages.queueAnswer(idOK); // saved with the errors of an unfinished request
        ASSERT_TRUE(document.SaveFileAs(saved)) << messages.texts().join(u'\n').toStdString();
        request::TRequestDocument reopened;
        ASSERT_TRUE(reopened.OpenFile(saved)) << messages.texts().join(u'\n').toStdString();
        EXPECT_TRUE(reopened.IsChangeRequest());
        EXPECT_EQ(InnerXml(reopened.VáltozásbejegyzésiKérelem()->XMLNode()),
                  InnerXml(document.VáltozásbejegyzésiKérelem()->XMLNode()));
    }
}

// An extract the fitting leaves whole imports without a word more than before: the Kft's extract
// without the e-mail address its item holds beside the one kept.
TEST(ExtractImport, NothingLeftOutMeansNoMessage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"kft.xml"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray second = "<Email>iroda@pelda.hu</Email>";
    ASSERT_TRUE(ReadFile(Fixture("kft.xml")).contains(second));
    file.write(ReadFile(Fixture("kft.xml")).replace(second, ""));
    file.close();
    RecordingMessages messages;
    request::TRequestDocument document;
    ASSERT_TRUE(document.OpenAndConvertFile(path, &ConvertRegistryExtract, KeepAllBut()));
    EXPECT_EQ(messages.texts(), QStringList());
}

// What still cannot be imported is named by its section and item.
TEST(ExtractImport, AnItemTheRequestRefusesIsNamed)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"kivonat.xml"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        u"<Cégjegyzék><Kiadmány cégjegyzékszám=\"0109123123\"><CégformátólFüggetlenAdatok>"
        "<ÁltalánosAdatok><Alrovat állapot=\"Hatályos\"/></ÁltalánosAdatok>"
        "<CégSzékhelye rovat=\"5\" fejléc=\"A cég székhelye\"><Alrovat sorszám=\"1\" "
        "állapot=\"Hatályos\"><TagoltCím><Hely>Pécs</Hely></TagoltCím></Alrovat></CégSzékhelye>"
        "<Könyvvizsgálók rovat=\"15\" fejléc=\"A könyvvizsgáló adatai\">"
        "<Alrovat sorszám=\"1\" állapot=\"Hatályos\"><Cégmutató><CégAzonosító><Név>Revízor "
        "Kft.</Név></CégAzonosító></Cégmutató></Alrovat>"
        "<Alrovat sorszám=\"2\" állapot=\"Hatályos\"><Cégmutató><CégAzonosító><Név>Számoló "
        "Kft.</Név></CégAzonosító></Cégmutató><Jogviszony><Kezdete>2020-01-01</Kezdete>"
        "<Megbízás>határozott</Megbízás></Jogviszony></Alrovat>"
        "</Könyvvizsgálók></CégformátólFüggetlenAdatok></Kiadmány></Cégjegyzék>"_s.toUtf8());
    file.close();

    RecordingMessages messages;
    request::TRequestDocument document;
    EXPECT_FALSE(document.OpenAndConvertFile(path, &ConvertRegistryExtract, KeepAllBut()));
    EXPECT_FALSE(document.kyDocument());
    ASSERT_EQ(messages.shown.size(), 1);
    // A failure, told under the error's icon; the box breaks the long sentence where it wraps.
    EXPECT_EQ(messages.last().kind, TMessageKind::Error);
    EXPECT_EQ(messages.last().text.toStdString(),
              u"Nem sikerült az importálás: a(z) \"15. A könyvvizsgáló adatai\" rovat "
              u"\"/2. Cég adatai:  Cégazonosító:  Név: Számoló Kft.  Jogviszony:  Kezdete: "
              u"2020-01-01\" alrovata nem vehető át a változásbejegyzési kérelembe. "
              u"(Hibás XML elem: <Megbízás>)\r\n"
              u"Kérjük, küldje el a dokumentumot Ügyfélszolgálatunknak a mielőbbi javítás "
              u"érdekében!"_s.toStdString());
}

// The fitting's table of what each company form's change request holds is the model's own: a new
// change request of every form has exactly the sections the table gives for its form code.
TEST(ExtractImport, TheFittingsSectionTableIsTheChangeRequests)
{
    RecordingMessages messages;
    for (TFirmTypeID form = 1; form <= 22; ++form) {
        const QString code = GetCompanyFormShortCode(form);
        SCOPED_TRACE(code.toStdString());
        request::TRequestDocument document;
        document.OpenEmptyChangeDocument(form);
        const request::TVáltozásbejegyzésiKérelem *request = document.VáltozásbejegyzésiKérelem();
        ASSERT_TRUE(request);
        QStringList general;
        for (const xml::Node &section : ChildElements(request->ÁltalánosAdatok->XMLNode()))
            general << section.localName();
        EXPECT_EQ(general, ChangeRequestGeneralSections());
        QStringList dependent;
        for (const xml::Node &section : ChildElements(request->CégformátólFüggőAdatok->XMLNode()))
            dependent << section.localName();
        const QStringList *table = ChangeRequestFirmDependentSections(code);
        ASSERT_TRUE(table);
        EXPECT_EQ(dependent, *table);
    }
}

// An extract handed already parsed is not read again: the file may be gone, and the extract is
// imported all the same. A parsed document that is no extract is refused as a file would be.
TEST(ExtractImport, AParsedExtractIsImportedWithoutReadingTheFile)
{
    const QString gone = u"/nonexistent/kivonat.xml"_s;
    RecordingMessages messages;
    request::TRequestDocument document;
    const auto pickAll = [](xml::Node) { return true; };
    std::shared_ptr<xml::Document> extract = LoadXmlFile(Fixture("kft.xml"));
    EXPECT_TRUE(document.OpenAndConvertFile(gone, &ConvertRegistryExtract, pickAll, extract));
    // Only the list of what was left out (the item's second e-mail address), no failed read.
    ASSERT_EQ(messages.texts().size(), 1) << messages.texts().join(u'\n').toStdString();
    EXPECT_TRUE(messages.texts().constFirst().startsWith(u"Az importálás elkészült."_s));
    messages.shown.clear();
    ASSERT_TRUE(document.kyDocument());
    EXPECT_EQ(document.kyDocument()->XMLDocument()->documentElement().firstChild().attributeValue(
                  u"Cégforma"_s),
              u"09"_s);

    request::TRequestDocument other;
    std::shared_ptr<xml::Document> notAnExtract =
        xml::Document::parse(QByteArray("<Más/>"), DocumentReadOptions());
    EXPECT_FALSE(other.OpenAndConvertFile(gone, &ConvertRegistryExtract, pickAll, notAnExtract));
    RecordingMessages probe;
    ShowFileNotImportable();
    EXPECT_EQ(messages.texts(), probe.texts());
    EXPECT_FALSE(other.kyDocument());
}

// An extract takes the bound every opened file takes: a value longer than any field holds is
// damage, refused before the conversion with the damaged-file message and no document; a value
// just within the bound is imported, and saved opens again.
TEST(ExtractImport, AValueLongerThanAnyFieldIsRefused)
{
    const QByteArray extract = ReadFile(Fixture("kft.xml"));
    ASSERT_TRUE(extract.contains("<Név>Példa Kft.</Név>"));
    const QString damaged = [] {
        RecordingMessages recorder;
        ShowFileDamaged();
        return recorder.last().text;
    }();
    struct Case
    {
        qsizetype length;
        bool imported;
    };
    for (const Case c :
         {Case{MaxDocumentValueLength, true}, Case{MaxDocumentValueLength + 1, false}}) {
        SCOPED_TRACE(c.length);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"kivonat.xml"_s);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QByteArray name = "<Név>" + QByteArray(c.length, 'x') + "</Név>";
        ASSERT_TRUE(file.write(QByteArray(extract).replace("<Név>Példa Kft.</Név>", name)) > 0);
        file.close();
        RecordingMessages messages;
        request::TRequestDocument document;
        EXPECT_EQ(document.OpenAndConvertFile(path, &ConvertRegistryExtract, KeepAllBut()),
                  c.imported);
        EXPECT_EQ(bool(document.kyDocument()), c.imported);
        if (!c.imported) {
            EXPECT_EQ(messages.texts(), QStringList{damaged});
            continue;
        }
        // What the import takes, a save writes and the request's open takes again.
        const QString saved = dir.filePath(u"kerelem.xml"_s);
        ASSERT_TRUE(document.SaveFileAs(saved));
        messages.shown.clear();
        request::TRequestDocument reopened;
        EXPECT_TRUE(reopened.OpenFile(saved));
        EXPECT_TRUE(messages.shown.isEmpty());
    }
}

// A pledgee the extract names as bare text is kept as the name of the pledge's firm or person as
// the name tells, and listed with the reason where it tells neither; a second commission agent, and
// every agent beside a pledgee, is listed as caption and value pairs. Whatever is kept is in the
// request and in the file a save writes.
TEST(ExtractImport, APledgeesTextIsKeptAndEveryAgentPlacedOrListed)
{
    const QString firmAgent =
        u"<Bizományos><Cégmutató><CégAzonosító><Cégjegyzékszám>0110999888</Cégjegyzékszám>"
        u"<Név>Bizomány Zrt.</Név><TagoltCím><Irsz>1051</Irsz><Hely>Budapest</Hely>"
        u"<Terület>Bizalom</Terület><Jelleg>utca</Jelleg><Hsz>3.</Hsz></TagoltCím>"
        u"</CégAzonosító></Cégmutató></Bizományos>"_s;
    const QString firmAgentListed =
        u"Bizományos:  Cég adatai:  Cégazonosító:  Cégjegyzékszám: 0110999888  Név: Bizomány "
        u"Zrt.  Cím:  Irányítószám: 1051  Helységnév: Budapest  Közterület neve: Bizalom  "
        u"Közterület jellege: utca  Házszám: 3. (Zálogkötelezett)"_s;
    const QString textAgent = u"<Bizományos>Zálog Bank Nyrt.</Bizományos>"_s;
    const QString textAgentListed = u"Bizományos: Zálog Bank Nyrt. (Zálogkötelezett)"_s;
    struct Case
    {
        const char *name;
        QString item;
        QString marking; // the pledgee's ZálogjogosultVagyBizományos
        QString party;   // the pledgee's element holding the name
        QString pledgee; // its name
        QStringList leftOut;
    };
    const Case cases[] = {
        {"a firm's name beside a text agent",
         u"<Zálogjogosult>Példa Takarék Zrt.</Zálogjogosult>"_s + textAgent,
         u"zálogjogosult"_s,
         u"Cégmutató"_s,
         u"Példa Takarék Zrt."_s,
         {textAgentListed}},
        {"a person's name",
         u"<Zálogjogosult> Kovács  Anna </Zálogjogosult>"_s,
         u"zálogjogosult"_s,
         u"TermészetesSzemély"_s,
         u"Kovács Anna"_s,
         {}},
        // A name decides by what it is, not by how it begins: a surname beginning like "bank"
        // is a person's, the state is no natural person, a name that cannot be told is kept
        // with nothing made up beside it.
        {"a person whose name begins like a bank",
         u"<Zálogjogosult>Bankó Péter</Zálogjogosult>"_s,
         u"zálogjogosult"_s,
         u"TermészetesSzemély"_s,
         u"Bankó Péter"_s,
         {}},
        {"the state",
         u"<Zálogjogosult>Magyar Állam</Zálogjogosult>"_s,
         u"zálogjogosult"_s,
         u"Cégmutató"_s,
         u"Magyar Állam"_s,
         {}},
        {"a local government",
         u"<Zálogjogosult>Erzsébetváros Önkormányzata</Zálogjogosult>"_s,
         u"zálogjogosult"_s,
         u"Cégmutató"_s,
         u"Erzsébetváros Önkormányzata"_s,
         {}},
        {"a foreign firm",
         u"<Zálogjogosult>Alpenkredit GmbH</Zálogjogosult>"_s,
         u"zálogjogosult"_s,
         u"Cégmutató"_s,
         u"Alpenkredit GmbH"_s,
         {}},
        {"a person in capitals with a profession",
         u"<Zálogjogosult>DR. PÉLDA ÁGNES ÜGYVÉD</Zálogjogosult>"_s,
         u"zálogjogosult"_s,
         u"TermészetesSzemély"_s,
         u"DR. PÉLDA ÁGNES ÜGYVÉD"_s,
         {}},
        {"a court",
         u"<Zálogjogosult>Fővárosi Törvényszék</Zálogjogosult>"_s,
         u"zálogjogosult"_s,
         u"Cégmutató"_s,
         u"Fővárosi Törvényszék"_s,
         {}},
        // Not guessed at: the pledge keeps its pledgee's marking, the lawyer files the name.
        {"a name that cannot be told",
         u"<Zálogjogosult> HX  2000 </Zálogjogosult>"_s,
         u"zálogjogosult"_s,
         {},
         {},
         {u"HX 2000 (Zálogjogosult) – a névből nem dönthető el, hogy természetes személy vagy "
          u"szervezet"_s}},
        {"a pledgee with its elements and a text beside them",
         u"<Zálogjogosult>OTP<Cégmutató><CégAzonosító><Név>Hitel Bank Zrt.</Név>"
         u"</CégAzonosító></Cégmutató></Zálogjogosult>"_s,
         u"zálogjogosult"_s,
         u"Cégmutató"_s,
         u"Hitel Bank Zrt."_s,
         {u"Zálogjogosult: OTP"_s}},
        {"a text agent then a firm agent",
         textAgent + firmAgent,
         u"zálogjogosulti bizományos"_s,
         u"Cégmutató"_s,
         u"Bizomány Zrt."_s,
         {textAgentListed}},
        {"a firm agent then a text agent",
         firmAgent + textAgent,
         u"zálogjogosulti bizományos"_s,
         u"Cégmutató"_s,
         u"Bizomány Zrt."_s,
         {textAgentListed}},
        {"a pledgee beside a firm agent",
         u"<Zálogjogosult>Példa Takarék Zrt.</Zálogjogosult>"_s + firmAgent,
         u"zálogjogosult"_s,
         u"Cégmutató"_s,
         u"Példa Takarék Zrt."_s,
         {firmAgentListed}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TImported imported(KftExtract(PledgeSection(c.item)));
        ASSERT_TRUE(imported.opened) << imported.messages.texts().join(u'\n').toStdString();
        QStringList lines;
        for (const QString &line : c.leftOut)
            lines << u"24. Az üzletrészen alapított zálogjog, /1. Zálogkötelezett:  Személy:  "
                     u"Személy adatai:  Név: Hitel…: "_s +
                         line;
        EXPECT_EQ(imported.messages.texts(),
                  lines.isEmpty() ? QStringList() : QStringList{LeftOutMessage(lines)});
        const xml::Node pledge =
            TestChild(TestChild(TestChild(imported.Request(), u"CégformátólFüggőAdatok"_s),
                                u"ÜzletrészenJelzálog"_s),
                      u"Alrovat"_s);
        const xml::Node pledgee = TestChild(pledge, u"Zálogjogosult"_s);
        EXPECT_EQ(ElementText(TestChild(pledgee, u"ZálogjogosultVagyBizományos"_s)), c.marking);
        if (c.party.isEmpty()) {
            EXPECT_EQ(DescendantText(pledgee).trimmed(), c.marking);
            EXPECT_FALSE(imported.Saved().contains("HX"));
            continue;
        }
        const xml::Node party = TestChild(pledgee, c.party);
        const xml::Node data =
            TestChild(party, c.party == u"Cégmutató"_s ? u"CégAzonosító"_s : u"Személymutató"_s);
        EXPECT_EQ(ElementText(TestChild(data, u"Név"_s)), c.pledgee);
        // The other party stays empty, and nothing but the name is made up for the one filed.
        const QString other = c.party == u"Cégmutató"_s ? u"TermészetesSzemély"_s : u"Cégmutató"_s;
        EXPECT_EQ(DescendantText(TestChild(pledgee, other)).trimmed(), QString());
        if (c.item.startsWith(u"<Zálogjogosult>"_s) && !c.item.contains(u"<Cégmutató>"_s)) {
            EXPECT_EQ(DescendantText(party).simplified(), c.pledgee);
        }
        const QByteArray saved = imported.Saved();
        ASSERT_FALSE(saved.isEmpty()) << imported.messages.texts().join(u'\n').toStdString();
        EXPECT_FALSE(saved.contains("<Zálogjogosult/>"));
        EXPECT_TRUE(saved.contains(c.pledgee.toUtf8()));
    }
}

// Text where the request holds elements has no field to show it: an item's own text, a person, a
// firm, an address or a legal relation given as text. Each such text is kept in the request
// (where a save writes it and the open reads it again) or listed among what was left out.
TEST(ExtractImport, TextWhereTheRequestHoldsElementsIsKeptOrListed)
{
    const QString marker = u"Jelölő Szöveg"_s;
    const QString auditor =
        u"<Könyvvizsgálók rovat=\"15\" fejléc=\"A könyvvizsgáló adatai\"><Alrovat "
        u"sorszám=\"1\" állapot=\"Hatályos\">%1</Alrovat></Könyvvizsgálók>"_s;
    const QString branch = u"<CégTelephelye rovat=\"6\" fejléc=\"A cég telephelye(i)\"><Alrovat "
                           u"sorszám=\"1\" állapot=\"Hatályos\">%1</Alrovat></CégTelephelye>"_s;
    const QString home = u"<Lakóhely><TagoltCím><Irsz>4032</Irsz><Hely>Debrecen</Hely>"
                         u"</TagoltCím></Lakóhely>"_s;
    struct Case
    {
        const char *name;
        QString dependent;
        QString general;
    };
    const Case cases[] = {
        {"an item's own text", kMember.arg(marker + kMemberPerson.arg(home)), {}},
        {"a person as text",
         kMember.arg(u"<TermészetesSzemély>%1</TermészetesSzemély>"_s.arg(marker)),
         {}},
        {"a person's data as text",
         kMember.arg(u"<TermészetesSzemély><Személymutató>%1</Személymutató></TermészetesSzemély>"_s
                         .arg(marker)),
         {}},
        {"text beside a person's data", kMember.arg(kMemberPerson.arg(marker + home)), {}},
        {"a home as text",
         kMember.arg(kMemberPerson.arg(u"<Lakóhely>%1</Lakóhely>"_s.arg(marker))),
         {}},
        {"an address as text inside a home",
         kMember.arg(
             kMemberPerson.arg(u"<Lakóhely><TagoltCím>%1</TagoltCím></Lakóhely>"_s.arg(marker))),
         {}},
        {"a firm as text", kMember.arg(u"<Cégmutató>%1</Cégmutató>"_s.arg(marker)), {}},
        {"a firm's identifier as text",
         kMember.arg(u"<Cégmutató><CégAzonosító>%1</CégAzonosító></Cégmutató>"_s.arg(marker)),
         {}},
        {"a pledgor's text", PledgeSection(marker), {}},
        {"a branch's address as text", {}, branch.arg(u"<TagoltCím>%1</TagoltCím>"_s.arg(marker))},
        {"an auditor's relation as text",
         {},
         auditor.arg(u"<Cégmutató><CégAzonosító><Név>Revízor Kft.</Név></CégAzonosító>"
                     u"</Cégmutató><Jogviszony>%1</Jogviszony>"_s.arg(marker))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TImported imported(KftExtract(c.dependent, c.general));
        ASSERT_TRUE(imported.opened) << imported.messages.texts().join(u'\n').toStdString();
        const bool listed = imported.messages.texts().join(u'\n').contains(marker);
        const QByteArray saved = imported.Saved();
        ASSERT_FALSE(saved.isEmpty()) << imported.messages.texts().join(u'\n').toStdString();
        request::TRequestDocument reopened;
        ASSERT_TRUE(reopened.OpenFile(imported.dir.filePath(u"kerelem.xml"_s)));
        const bool kept =
            DescendantText(reopened.VáltozásbejegyzésiKérelem()->XMLNode()).contains(marker);
        EXPECT_TRUE(listed || kept) << imported.messages.texts().join(u'\n').toStdString();
    }
}

// An extract larger than any file the program reads is told as too large, in the words of an
// extract, and nothing is imported.
TEST(ExtractImport, AnExtractTooLargeToReadIsToldAsAnExtract)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"kivonat.xml"_s);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(MaxUserFileSize + 1));
    }
    RecordingMessages messages;
    request::TRequestDocument document;
    EXPECT_FALSE(document.OpenAndConvertFile(path, &ConvertRegistryExtract, KeepAllBut()));
    EXPECT_FALSE(document.kyDocument());
    ASSERT_EQ(messages.shown.size(), 1) << messages.texts().join(u'\n').toStdString();
    const QString text = messages.last().text;
    EXPECT_TRUE(text.startsWith(u"A fájl nem kisebb 64 MB-nál"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"egyetlen cégkivonat sem"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"kérelem"_s)) << text.toStdString();
}

// What an open refuses, no import makes: an extract whose kept items would fill a section past
// the bound stops with a message naming the section and the count, and the request open before
// stays open; unticking items down to the bound imports, and the import at the bound saves and
// opens.
TEST(ExtractImport, AnImportPastASectionsBoundIsRefusedNamingTheSection)
{
    const QByteArray extract = ReadFile(Fixture("kft.xml"));
    const QByteArray site = "<Alrovat sorszám=\"1\" állapot=\"Hatályos\"><VáltozásIdőpontja>"
                            "2019-02-02</VáltozásIdőpontja><ÖsszetettCím> H-2000 Szentendre, Kút "
                            "utca 2. </ÖsszetettCím></Alrovat>";
    ASSERT_TRUE(extract.contains(site));
    const QString heading = u"A cég telephelye(i)"_s;
    struct Case
    {
        const char *name;
        int sites;
        QStringList untick;
        bool imported;
    };
    const Case cases[] = {
        {"at the bound", MaxRovatItems, {}, true},
        {"one past it", MaxRovatItems + 1, {}, false},
        {"one past it, one unticked", MaxRovatItems + 1, {u"Kút utca 99999."_s}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"kivonat.xml"_s);
        QByteArray sites;
        for (int i = 1; i <= c.sites; ++i)
            sites += QByteArray(site)
                         .replace("sorszám=\"1\"", "sorszám=\"" + QByteArray::number(i) + "\"")
                         .replace("Kút utca 2.",
                                  "Kút utca " + QByteArray::number(i == 1 ? 99999 : i) + ".");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_GT(file.write(QByteArray(extract).replace(site, sites)), 0);
        file.close();

        RecordingMessages messages;
        request::TRequestDocument document;
        document.OpenEmptyChangeDocument(8);
        const TkyDocument *before = document.kyDocument();
        ASSERT_TRUE(before);
        EXPECT_EQ(document.OpenAndConvertFile(path, &ConvertRegistryExtract, KeepAllBut(c.untick)),
                  c.imported);
        if (!c.imported) {
            EXPECT_EQ(messages.texts(), QStringList{[&] {
                          RecordingMessages recorder;
                          ShowImportListTooLong(heading, c.sites, MaxRovatItems);
                          return recorder.last().text;
                      }()});
            EXPECT_TRUE(messages.texts().value(0).contains(heading));
            // A refusal: told as an error, not as a notice.
            EXPECT_EQ(messages.last().kind, TMessageKind::Error);
            EXPECT_EQ(document.kyDocument(), before);
            continue;
        }
        EXPECT_NE(document.kyDocument(), before);
        const QString saved = dir.filePath(u"kerelem.xml"_s);
        ASSERT_TRUE(document.SaveFileAs(saved));
        messages.shown.clear();
        request::TRequestDocument reopened;
        EXPECT_TRUE(reopened.OpenFile(saved));
        EXPECT_TRUE(messages.shown.isEmpty()) << messages.texts().join(u'|').toStdString();
    }
}

// An extract with a comment and a processing instruction before every node and at the end of
// every element (between the sections, the items and the data) imports exactly as the one
// without: the same request, the same list of what was left out. The Kft's representation mode
// reaches its representative (read from the first item, not the first node), and its shortened
// name, whose only item is out of force, leaves no empty section behind its comment.
TEST(ExtractImport, CommentsAndInstructionsAmongTheDataChangeNothing)
{
    for (const char *name : {"kft.xml", "zrt.xml", "shapes/bt.xml", "shapes/kft.xml",
                             "shapes/zrt-private.xml", "shapes/zrt-public.xml"}) {
        SCOPED_TRACE(name);
        std::shared_ptr<xml::Document> annotated = LoadXmlFile(Fixture(name));
        ASSERT_TRUE(annotated);
        AnnotateEveryNode(annotated->documentElement());
        const QByteArray text = annotated->toBytes();
        ASSERT_TRUE(text.contains("<!-- megjegyzés --><?jelölő adat?><Alrovat"))
            << text.left(600).toStdString();

        QTemporaryDir dir;
        const QString path = dir.filePath(u"kivonat.xml"_s);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
        file.close();

        // The picker as the lawyer sees it, every item kept.
        const auto picker = [](QStringList &shown) {
            return [&shown](xml::Node requestElement) {
                for (const TPickerGroup &group : BuildPickerTree(requestElement))
                    for (const TPickerSection &section : group.sections) {
                        shown << section.caption;
                        for (const TPickerItem &item : section.items)
                            shown << u"  "_s + item.caption;
                    }
                return KeepAllBut()(requestElement);
            };
        };
        QStringList plainShown;
        RecordingMessages plainMessages;
        plainMessages.queueAnswer(idOK);
        request::TRequestDocument plain;
        ASSERT_TRUE(
            plain.OpenAndConvertFile(Fixture(name), &ConvertRegistryExtract, picker(plainShown)));
        const QStringList plainTexts = plainMessages.texts();
        QStringList shown;
        RecordingMessages messages;
        messages.queueAnswer(idOK);
        request::TRequestDocument commented;
        ASSERT_TRUE(commented.OpenAndConvertFile(path, &ConvertRegistryExtract, picker(shown)))
            << messages.texts().join(u'\n').toStdString();
        EXPECT_EQ(shown, plainShown);
        EXPECT_EQ(messages.texts(), plainTexts);
        const QString request = InnerXml(commented.VáltozásbejegyzésiKérelem()->XMLNode());
        EXPECT_TRUE(request == InnerXml(plain.VáltozásbejegyzésiKérelem()->XMLNode()))
            << "the request imported differs from the one without comments";
        EXPECT_EQ(commented.VáltozásbejegyzésiKérelem()->XMLNode().attributeValue(u"Cégforma"_s),
                  plain.VáltozásbejegyzésiKérelem()->XMLNode().attributeValue(u"Cégforma"_s));
        if (QByteArray(name) == "kft.xml") {
            EXPECT_TRUE(request.contains(u"<KépviseletMódja>önálló</KépviseletMódja>"_s));
            EXPECT_FALSE(shown.join(u'\n').contains(u"rövidített elnevezése"_s))
                << shown.join(u'\n').toStdString();
            EXPECT_TRUE(shown.join(u'\n').contains(u"Képviselet módja: önálló"_s))
                << shown.join(u'\n').toStdString();
        }
    }
}

// What was left out is listed under captions, never under an element's own name: a birth date
// after a person's second address is "Születési idő", and every element an extract of the
// fixtures holds, or the request holds, reads as words.
TEST(ExtractImport, WhatWasLeftOutIsListedUnderCaptions)
{
    const QString person = u"<TermészetesSzemély><Személymutató><Név>Tag Béla</Név><TagoltCím>"
                           u"<Irsz>4026</Irsz><Hely>Debrecen</Hely></TagoltCím><TagoltCím>"
                           u"<Ország>AT</Ország><Hely>Wien</Hely></TagoltCím><SzületésiIdő>"
                           u"1970-02-03</SzületésiIdő><NincsAdóazonosítóJel>igen"
                           u"</NincsAdóazonosítóJel></Személymutató></TermészetesSzemély>"_s;
    TImported imported(KftExtract(kMember.arg(person)));
    ASSERT_TRUE(imported.opened) << imported.messages.texts().join(u'\n').toStdString();
    const QString prefix = u"21. A tagok adatai, /1. Személy:  Személy adatai:  Név: Tag Béla  "
                           u"Lakcím:  Cím:…: "_s;
    EXPECT_EQ(
        imported.messages.texts(),
        QStringList{LeftOutMessage({prefix + u"Születési idő: 1970-02-03 (Személy adatai)"_s,
                                    prefix + u"Nincs adóazonosító jel: igen (Személy adatai)"_s})});

    // The sweep: no caption is an element's name written together.
    QSet<QString> names;
    const std::function<void(const xml::Node &)> collect = [&](const xml::Node &node) {
        for (const xml::Node &child : ChildElements(node)) {
            names.insert(child.localName());
            collect(child);
        }
    };
    QDir fixtures(QStringLiteral(QUINTARO_FIXTURES_DIR "/extract"));
    QStringList files = fixtures.entryList({u"*.xml"_s}, QDir::Files);
    for (const QString &shape : QDir(fixtures.filePath(u"shapes"_s)).entryList({u"*.xml"_s}))
        files << u"shapes/"_s + shape;
    ASSERT_GE(files.size(), 10);
    for (const QString &file : files) {
        std::shared_ptr<xml::Document> document = LoadXmlFile(fixtures.filePath(file));
        ASSERT_TRUE(document);
        collect(document->documentElement());
    }
    ASSERT_TRUE(names.contains(u"SzületésiIdő"_s));
    static const QRegularExpression joined(u"\\p{Ll}\\p{Lu}"_s);
    for (const QString &name : names) {
        const QString caption = LeftOutCaption(name);
        EXPECT_FALSE(caption.isEmpty()) << name.toStdString();
        EXPECT_FALSE(caption.contains(joined))
            << name.toStdString() << " -> " << caption.toStdString();
    }
    EXPECT_EQ(LeftOutCaption(u"SzületésiIdő"_s), u"Születési idő"_s);
    EXPECT_EQ(LeftOutCaption(u"NincsEUID"_s), u"Nincs EUID"_s);
    EXPECT_EQ(LeftOutCaption(u"Hely"_s), u"Helységnév"_s);
}

} // namespace request_model_extractimport_test
} // namespace
