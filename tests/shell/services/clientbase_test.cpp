#include "shell/services/clientbase.h"

#include "framework/cipher.h"
#include "framework/codepage.h"
#include "framework/docutils.h"
#include "framework/exception.h"
#include "framework/valuelimits.h"
#include "framework/verstring.h"
#include "framework/xml/domlimits.h"
#include "framework/xmlreading.h"
#include "request/model/clientbaseholder.h"
#include "shell/services/encipheredstore.h"
#include "shell/services/storetesting.h"
#include "support/recordingmessages.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSignalSpy>

#include <functional>

#include <utility>

#include <gtest/gtest.h>

namespace {
namespace shell_services_clientbase_test {

using namespace Qt::Literals::StringLiterals;
using shell::ClientBase;
using shell::MaxStoreFileSize;

namespace {

QString address(const QString &hely, const QString &ajtó = {})
{
    return u"<TagoltCím><Ország/><Irsz>1011</Irsz><Hely>%1</Hely><Ker/><Terület>Fő</Terület>"
           u"<Jelleg>utca</Jelleg><Hsz>1</Hsz><Épület/><Lépcsőház/><Szint/><Ajtó>%2</Ajtó></TagoltCím>"_s
               .arg(hely, ajtó);
}

QString emptyAddress()
{
    return u"<TagoltCím><Ország/><Irsz/><Hely/><Ker/><Terület/><Jelleg/><Hsz/><Épület/><Lépcsőház/>"
           u"<Szint/><Ajtó/></TagoltCím>"_s;
}

// A natural person in the store's own child order.
QString person(const QString &name, const QString &adó = u"8123456789"_s,
               const QString &ország = {}, const QString &külföldi = {})
{
    return normalized(
        u"<Személymutató><Név>%1</Név><SzületésiIdő>1970-01-02</SzületésiIdő><AnyjaNeve>Anya Éva"
        u"</AnyjaNeve><AdóazonosítóJel>%2</AdóazonosítóJel><KülföldiAdóazonosítóJel>%4"
        u"</KülföldiAdóazonosítóJel><Ország>%3</Ország><Lakóhely>%5</Lakóhely><KülföldiLakóhely>%6"
        u"</KülföldiLakóhely></Személymutató>"_s.arg(name, adó, ország, külföldi,
                                                     address(u"Budapest"_s), emptyAddress()));
}

QString firm(const QString &name, const QString &adószám = u"12345678-2-41"_s)
{
    return normalized(
        u"<Cégmutató><CégAzonosító><Cégjegyzékszám>01-09-123456</"
        u"Cégjegyzékszám><NyilvántartásiSzám/>"
        u"<KülföldiNyilvántartásiSzám/><KülföldiNyilvántartóHatóságNeve/><EUID/><NincsEUID/>"
        u"<Név>%1</Név>%2<Adószám>%3</Adószám><KülföldiAdószám/><Ország/></CégAzonosító></Cégmutató>"_s
            .arg(name, address(u"Győr"_s), adószám));
}

QString baseFile(const QString &entries)
{
    return u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Ügyféladatbázis Verzió=\"1.0.0.0\">%1"
           u"</Ügyféladatbázis>"_s.arg(entries);
}

QStringList entryTexts(const xml::Node &root)
{
    QStringList result;
    for (xml::Node entry = root.firstChild(); entry; entry = entry.nextSibling())
        result.append(normalized(entry.xml()));
    return result;
}

QStringList childNames(const xml::Node &node)
{
    QStringList result;
    for (xml::Node child = node.firstChild(); child; child = child.nextSibling())
        result.append(child.localName());
    return result;
}

// A client as a lawyer fills it in, every field given, with the serial number in its name so that
// no two are the same client: a natural person with a domestic and a foreign residence, a birth
// place (the person dialog's) and a foreign tax number, or a foreign-registered firm with its
// register's name, its EUID and its seat. Written in the store's own child order.
QString realisticPerson(int serial)
{
    return u"<Személymutató><Név>Dr. Szentgyörgyi-Kovácsné Balogh Erzsébet Mária %1</Név>"
           u"<SzületésiIdő>1968-04-23</SzületésiIdő><AnyjaNeve>Hajdúszoboszlai Terézia Margit"
           u"</AnyjaNeve><AdóazonosítóJel>8412345678</AdóazonosítóJel><KülföldiAdóazonosítóJel>"
           u"DE 12 345 678 901</KülföldiAdóazonosítóJel><Ország>Németország</Ország><Lakóhely>"
           u"<TagoltCím><Ország>Magyarország</Ország><Irsz>1138</Irsz><Hely>Budapest</"
           u"Hely><Ker>XIII."
           u"</Ker><Terület>Szent István</Terület><Jelleg>körút</Jelleg><Hsz>178/B</Hsz><Épület>C"
           u"</Épület><Lépcsőház>II.</Lépcsőház><Szint>4.</Szint><Ajtó>17</Ajtó></TagoltCím>"
           u"</Lakóhely><KülföldiLakóhely><TagoltCím><Ország>Németország</Ország><Irsz>80331</Irsz>"
           u"<Hely>München</Hely><Ker>Altstadt-Lehel</Ker><Terület>Maximilian</Terület><Jelleg>"
           u"straße</Jelleg><Hsz>1024</Hsz><Épület>Hinterhaus</Épület><Lépcsőház>A</Lépcsőház>"
           u"<Szint>3.</Szint><Ajtó>12</Ajtó></TagoltCím></KülföldiLakóhely><SzületésiHely>"
           u"Hódmezővásárhely</SzületésiHely></Személymutató>"_s.arg(serial);
}

QString realisticFirm(int serial)
{
    return u"<Cégmutató><CégAzonosító><Cégjegyzékszám>01-09-%1</Cégjegyzékszám>"
           u"<NyilvántartásiSzám>12345678</NyilvántartásiSzám><KülföldiNyilvántartásiSzám>HRB "
           u"%1</KülföldiNyilvántartásiSzám><KülföldiNyilvántartóHatóságNeve>Amtsgericht München "
           u"Registergericht</KülföldiNyilvántartóHatóságNeve><EUID>HUOCCSZ.01-09-%1</"
           u"EUID><NincsEUID>"
           u"false</NincsEUID><Név>Szentgyörgyi és Társa Ingatlanforgalmazó, Vagyonkezelő és "
           u"Tanácsadó Korlátolt Felelősségű Társaság "
           u"%1</Név><TagoltCím><Ország>Magyarország</Ország>"
           u"<Irsz>9021</Irsz><Hely>Győr</Hely><Ker>Belváros</Ker><Terület>Szent István</Terület>"
           u"<Jelleg>út</Jelleg><Hsz>10/A</Hsz><Épület>B</Épület><Lépcsőház>I.</Lépcsőház><Szint>2."
           u"</Szint><Ajtó>205</Ajtó></TagoltCím><Adószám>12345678-2-08</Adószám><KülföldiAdószám>"
           u"DE123456789</KülföldiAdószám><Ország>Németország</Ország></CégAzonosító></Cégmutató>"_s
               .arg(serial, 6, 10, QChar(u'0'));
}

// How many elements and texts an entry adds to the store.
std::pair<qsizetype, qsizetype> nodesOf(const QString &entry)
{
    const auto document = xml::Document::parse(entry, DocumentReadOptions());
    qsizetype elements = 0;
    qsizetype texts = 0;
    QList<xml::Node> open{document->documentElement()};
    while (!open.isEmpty()) {
        const xml::Node node = open.takeLast();
        elements += node.isElement();
        texts += node.kind() == xml::NodeKind::Text;
        for (xml::Node child = node.firstChild(); child; child = child.nextSibling())
            open.append(child);
    }
    return {elements, texts};
}

} // namespace

TEST(ClientBase, MissingFileStartsAnEmptyBaseAndInstallsIt)
{
    StoreFolders folders;
    RecordingMessages messages;
    {
        ClientBase base;
        base.Load();
        EXPECT_EQ(storeXml(folders.clientBaseFile()),
                  u"<Ügyféladatbázis Verzió=\"%1\"/>"_s.arg(GetProgramVersion()));
        EXPECT_EQ(request::ClientBaseHolder::Instance().ClientBase(), &base);
        EXPECT_EQ(request::ClientBaseHolder::Instance().ClientBase()->ClientBaseDocumentElement(),
                  base.DocumentElement());
    }
    EXPECT_EQ(request::ClientBaseHolder::Instance().ClientBase(), nullptr);
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST(ClientBase, SaveParty)
{
    const QString saved = u"Személy mentve az adatbázisba."_s;
    const QString already = u"Ez a személy már szerepel az adatbázisban."_s;
    // "DE" + "12 34" and "DE 12" + "34" give one display text but two tax keys.
    const QString german = person(u"Hans Muster"_s, {}, u"DE"_s, u"12 34"_s);
    const QString german2 = person(u"Hans Muster"_s, {}, u"DE 12"_s, u"34"_s);
    struct Case
    {
        const char *name;
        QString entries;
        QString party;
        int answer; // 0: no question expected
        QStringList messages;
        QStringList entriesAfter;
    };
    const Case cases[] = {
        {"new person",
         person(u"Kiss Anna"_s),
         person(u"Nagy Béla"_s),
         0,
         {saved},
         {person(u"Kiss Anna"_s), person(u"Nagy Béla"_s)}},
        {"same person, same key",
         person(u"Kiss Anna"_s),
         person(u"Kiss Anna"_s),
         0,
         {already},
         {person(u"Kiss Anna"_s)}},
        {"other key, Yes", german, german2, idYes, {}, {german2}},
        {"other key, No", german, german2, idNo, {}, {german}},
        {"firm already there",
         firm(u"Alfa Kft."_s),
         firm(u"Alfa Kft."_s),
         0,
         {already},
         {firm(u"Alfa Kft."_s)}},
        {"new firm",
         firm(u"Alfa Kft."_s),
         firm(u"Béta Zrt."_s),
         0,
         {saved},
         {firm(u"Alfa Kft."_s), firm(u"Béta Zrt."_s)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StoreFolders folders;
        writeStore(folders.clientBaseFile(), baseFile(c.entries));
        const QByteArray before = fileBytes(folders.clientBaseFile());
        ClientBase base;
        base.Load();
        const auto request =
            xml::Document::parse(u"<Kérelem>"_s + c.party + u"</Kérelem>"_s, DocumentReadOptions());
        const xml::Node party = request->documentElement().firstChild();
        ASSERT_FALSE(base.FindParty(party).isNull() && c.entries == c.party);

        RecordingMessages messages;
        if (c.answer)
            messages.queueAnswer(c.answer);
        request::ClientBaseHolder::Instance().ClientBase()->SaveParty(party);

        QStringList texts = messages.texts();
        if (c.answer) {
            ASSERT_FALSE(texts.isEmpty());
            EXPECT_EQ(texts.takeFirst(),
                      u"A személy már létezik az adatbázisban, eltérő adóazonosító jellel.\r\n\r\n"
                      u"Régi adóazonosító: 12 34 (DE)\r\nÚj adóazonosító: 34 (DE 12)\r\n\r\n"
                      u"Kívánja felülírni az új adatokkal?"_s);
        }
        EXPECT_EQ(texts, c.messages);
        EXPECT_EQ(entryTexts(base.DocumentElement()), c.entriesAfter);
        EXPECT_EQ(normalized(party.xml()), c.party); // the document's element is never changed
        const bool written = c.entriesAfter != QStringList{c.entries};
        EXPECT_EQ(fileBytes(folders.clientBaseFile()) != before, written);
        EXPECT_EQ(entryTexts(DecryptXMLFile(folders.clientBaseFile())->documentElement()),
                  c.entriesAfter);
    }
}

// Under the address sanitizer every read and write of a whole store runs some five times slower:
// the stores of 20,000 clients and more are read there at a tenth of their size (the same code),
// and the cases whose point is the file's own bound of 32 MiB run in the normal build only.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// A party whose values are each as long as a document's may be can still make the base's file
// larger than its read takes, which the next start could not read: that save is refused with a
// message naming the file, which stays as it was, and the base in memory too. The base loads
// again whole.
TEST(ClientBase, APartyOfLongTextsThatWouldMakeTheFileLargerThanItsReadTakesIsNotSaved)
{
    if (kSanitized)
        GTEST_SKIP() << "a store at its file's bound, read and written whole: the normal build";
    StoreFolders folders;
    const QStringList halves = person(u"@"_s).split(u'@');
    QString entries;
    int count = 0;
    while (entries.size() < MaxStoreFileSize - 250000)
        entries += halves[0] + QString(MaxDocumentValueLength - 6, u'x') + u"%1"_s.arg(count++, 6) +
                   halves[1];
    writeStore(folders.clientBaseFile(), baseFile(entries));
    entries.clear();
    const QByteArray before = fileBytes(folders.clientBaseFile());
    ASSERT_LT(before.size(), MaxStoreFileSize);
    const QString long1 = QString(MaxDocumentValueLength, u'y');
    const auto request = xml::Document::parse(
        u"<Kérelem><Személymutató><Név>%1</Név><AnyjaNeve>%1</AnyjaNeve><Lakóhely>%2</Lakóhely>"
        u"</Személymutató></Kérelem>"_s.arg(long1, address(long1)),
        DocumentReadOptions());
    {
        ClientBase base;
        base.Load();
        ASSERT_EQ(childNames(base.DocumentElement()).size(), count);
        RecordingMessages messages;
        base.SaveParty(request->documentElement().firstChild());
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.last().kind, TMessageKind::Error);
        EXPECT_TRUE(messages.last().text.contains(
            u"„%1”"_s.arg(QDir::toNativeSeparators(folders.clientBaseFile()))))
            << messages.last().text.toStdString();
        EXPECT_TRUE(messages.last().text.contains(u"MB-os fájlt tud megnyitni"_s))
            << messages.last().text.toStdString();
        EXPECT_EQ(childNames(base.DocumentElement()).size(), count);
    }
    EXPECT_TRUE(fileBytes(folders.clientBaseFile()) == before);
    RecordingMessages messages;
    ClientBase again;
    again.Load();
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(childNames(again.DocumentElement()).size(), count);
}

TEST(ClientBase, SavePartyCopiesTheStoresFieldsInTheirOrder)
{
    StoreFolders folders;
    ClientBase base;
    base.Load();
    RecordingMessages messages;
    // A request's person: other order, a birth place, no foreign residence.
    const auto request =
        xml::Document::parse(u"<Kérelem><Személymutató><Lakóhely>%1</Lakóhely><AnyjaNeve>Anya</"
                             u"AnyjaNeve><Név>Kiss Anna</Név>"
                             u"<SzületésiHely>Pécs</SzületésiHely><SzületésiIdő>1970-01-02</"
                             u"SzületésiIdő></Személymutató>"
                             u"</Kérelem>"_s.arg(address(u"Budapest"_s)),
                             DocumentReadOptions());
    const xml::Node party = request->documentElement().firstChild();
    const QString partyBefore = party.xml();
    base.SaveParty(party);

    const xml::Node entry = base.DocumentElement().firstChild();
    EXPECT_EQ(childNames(entry), (QStringList{u"Név"_s, u"SzületésiIdő"_s, u"AnyjaNeve"_s,
                                              u"AdóazonosítóJel"_s, u"KülföldiAdóazonosítóJel"_s,
                                              u"Ország"_s, u"Lakóhely"_s, u"KülföldiLakóhely"_s}));
    EXPECT_EQ(normalized(FindChildElement(entry, u"Lakóhely"_s).xml()),
              normalized(u"<Lakóhely>%1</Lakóhely>"_s.arg(address(u"Budapest"_s))));
    EXPECT_EQ(normalized(FindChildElement(entry, u"KülföldiLakóhely"_s).xml()),
              u"<KülföldiLakóhely><TagoltCím/></KülföldiLakóhely>"_s);
    EXPECT_EQ(party.xml(), partyBefore); // no child was created in the document

    // Overwriting keeps address parts the source lacks.
    const auto partial = xml::Document::parse(
        u"<Személymutató><Név>X</Név><Lakóhely><TagoltCím><Hely>Eger</Hely></TagoltCím></Lakóhely>"
        u"</Személymutató>"_s,
        DocumentReadOptions());
    const auto target =
        xml::Document::parse(u"<Személymutató><Lakóhely>%1</Lakóhely></Személymutató>"_s.arg(
                                 address(u"Budapest"_s, u"5"_s)),
                             DocumentReadOptions());
    ClientBase::CopyParty(partial->documentElement(), target->documentElement());
    const xml::Node copied = FindChildElement(
        FindChildElement(target->documentElement(), u"Lakóhely"_s), u"TagoltCím"_s);
    EXPECT_EQ(FindChildElement(copied, u"Hely"_s).text(), u"Eger"_s);
    EXPECT_EQ(FindChildElement(copied, u"Ajtó"_s).text(), u"5"_s);
    EXPECT_EQ(childNames(target->documentElement()).first(), u"Lakóhely"_s);

    const auto firmDoc =
        xml::Document::parse(u"<Cégmutató><CégAzonosító><Adószám>1</Adószám><Név>F</Név>"
                             u"</CégAzonosító></Cégmutató>"_s,
                             DocumentReadOptions());
    const auto firmCopy = xml::Document::parse(u"<Cégmutató/>"_s, DocumentReadOptions());
    ClientBase::CopyParty(firmDoc->documentElement(), firmCopy->documentElement());
    EXPECT_EQ(
        childNames(firmCopy->documentElement().firstChild()),
        (QStringList{u"Cégjegyzékszám"_s, u"NyilvántartásiSzám"_s, u"KülföldiNyilvántartásiSzám"_s,
                     u"KülföldiNyilvántartóHatóságNeve"_s, u"EUID"_s, u"NincsEUID"_s, u"Név"_s,
                     u"TagoltCím"_s, u"Adószám"_s, u"KülföldiAdószám"_s, u"Ország"_s}));
}

TEST(ClientBase, CanSaveRulesCountBlanksAsEmpty)
{
    StoreFolders folders;
    ClientBase base;
    base.Load();
    const request::IClientBase &rules = base;
    struct PersonCase
    {
        const char *name, *mother, *place, *foreign;
        bool expected;
    };
    const PersonCase persons[] = {
        {"Kiss Anna", "Anya", "Budapest", "", true}, {"Kiss Anna", "Anya", "  ", "Wien", true},
        {"Kiss Anna", "Anya", "  ", "  ", false},    {"Kiss Anna", "   ", "Budapest", "", false},
        {" ", "Anya", "Budapest", "Wien", false},
    };
    for (const PersonCase &c : persons)
        EXPECT_EQ(rules.CanSavePerson(QString::fromUtf8(c.name), QString::fromUtf8(c.mother),
                                      QString::fromUtf8(c.place), QString::fromUtf8(c.foreign)),
                  c.expected)
            << c.name << "|" << c.mother << "|" << c.place << "|" << c.foreign;
    struct FirmCase
    {
        const char *name, *place, *id, *country, *foreignId;
        bool expected;
    };
    const FirmCase firms[] = {
        {"Alfa Kft.", "Győr", "01-09-123456", "", "", true},
        {"Alfa Kft.", "Győr", "  ", "DE", "HRB 1", true},
        {"Alfa Kft.", "Győr", "  ", "DE", "  ", false},
        {"Alfa Kft.", "Győr", "", " ", "HRB 1", false},
        {"Alfa Kft.", "  ", "01-09-123456", "", "", false},
        {"  ", "Győr", "01-09-123456", "", "", false},
    };
    for (const FirmCase &c : firms)
        EXPECT_EQ(rules.CanSaveFirm(QString::fromUtf8(c.name), QString::fromUtf8(c.place),
                                    QString::fromUtf8(c.id), QString::fromUtf8(c.country),
                                    QString::fromUtf8(c.foreignId)),
                  c.expected)
            << c.name << "|" << c.place << "|" << c.id << "|" << c.country << "|" << c.foreignId;
}

TEST(ClientBase, ImportAddsNewEntriesOnce)
{
    StoreFolders folders;
    writeStore(folders.clientBaseFile(), baseFile(person(u"Kiss Anna"_s)));
    const QString other = folders.work() + u"masik.dat"_s;
    writeStore(other, u"<Valami>%1%2<Megjegyzés/>%3%4</Valami>"_s.arg(
                          person(u"Kiss Anna"_s), firm(u"Alfa Kft."_s), person(u"Kiss Anna"_s),
                          firm(u"Alfa Kft."_s)));
    ClientBase base;
    base.Load();
    RecordingMessages messages;
    base.Import(other);

    EXPECT_EQ(messages.texts(), QStringList{u"A betöltés sikeresen befejeződött."_s});
    const QStringList expected{person(u"Kiss Anna"_s), firm(u"Alfa Kft."_s)};
    EXPECT_EQ(entryTexts(base.DocumentElement()), expected);
    EXPECT_EQ(entryTexts(DecryptXMLFile(folders.clientBaseFile())->documentElement()), expected);
}

TEST(ClientBase, ImportOfAnUnreadableFileKeepsTheBaseAsOnDisk)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
    };
    const Case cases[] = {{"not enciphered", "garbage, not a client base"}, {"missing", {}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StoreFolders folders;
        writeStore(folders.clientBaseFile(), baseFile(person(u"Kiss Anna"_s)));
        const QByteArray before = fileBytes(folders.clientBaseFile());
        const QString other = folders.work() + u"masik.dat"_s;
        if (!c.bytes.isEmpty())
            writeBytes(other, c.bytes);
        ClientBase base;
        base.Load();
        base.AppendParty(xml::Document::parse(person(u"Nem mentett"_s), DocumentReadOptions())
                             ->documentElement());
        RecordingMessages messages;
        base.Import(other);

        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_TRUE(messages.last().text.startsWith(u"A megnyitni kívánt fájl sérült"_s));
        EXPECT_EQ(fileBytes(folders.clientBaseFile()), before);
        EXPECT_EQ(entryTexts(base.DocumentElement()), QStringList{person(u"Kiss Anna"_s)});
    }
}

// The start reads the base only to check it: its tree is built at the first use of the document,
// whichever use comes first, once. Each use sees the entries of the file.
TEST(ClientBase, TheStartBuildsNoTreeAndTheFirstUseBuildsOne)
{
    struct Case
    {
        const char *name;
        // The use, with the entries of the base it leaves (in memory).
        std::function<QStringList(ClientBase &, StoreFolders &)> use;
        QStringList messages;
    };
    const QString anna = person(u"Kiss Anna"_s);
    const QString béla = person(u"Nagy Béla"_s);
    const QString új = person(u"P Új"_s);
    const auto parsed = [](const QString &entry) {
        return xml::Document::parse(entry, DocumentReadOptions());
    };
    const Case cases[] = {
        {"the document element",
         [](ClientBase &base, StoreFolders &) { return entryTexts(base.DocumentElement()); },
         {}},
        {"the request editor's",
         [](ClientBase &, StoreFolders &) {
             return entryTexts(
                 request::ClientBaseHolder::Instance().ClientBase()->ClientBaseDocumentElement());
         },
         {}},
        {"a search",
         [&](ClientBase &base, StoreFolders &) {
             const auto party = parsed(béla);
             EXPECT_EQ(normalized(base.FindParty(party->documentElement()).xml()), béla);
             return entryTexts(base.DocumentElement());
         },
         {}},
        {"a client saved",
         [&](ClientBase &base, StoreFolders &folders) {
             base.SaveParty(parsed(új)->documentElement());
             EXPECT_EQ(entryTexts(DecryptXMLFile(folders.clientBaseFile())->documentElement()),
                       (QStringList{anna, béla, új}));
             return entryTexts(base.DocumentElement());
         },
         {u"Személy mentve az adatbázisba."_s}},
        {"a client appended, then the base saved",
         [&](ClientBase &base, StoreFolders &) {
             base.AppendParty(parsed(új)->documentElement());
             base.Save();
             return entryTexts(base.DocumentElement());
         },
         {}},
        {"another base loaded",
         [&](ClientBase &base, StoreFolders &folders) {
             const QString other = folders.work() + u"masik.dat"_s;
             writeStore(other, baseFile(új + anna));
             base.Import(other);
             return entryTexts(base.DocumentElement());
         },
         {u"A betöltés sikeresen befejeződött."_s}},
        {"a save after another instance's",
         [&](ClientBase &base, StoreFolders &) {
             {
                 ClientBase other;
                 other.Load();
                 other.SaveParty(parsed(új)->documentElement());
             }
             base.Save();
             return entryTexts(base.DocumentElement());
         },
         {u"Személy mentve az adatbázisba."_s}},
        {"a reload",
         [](ClientBase &base, StoreFolders &) {
             base.Reload();
             return entryTexts(base.DocumentElement());
         },
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StoreFolders folders;
        writeStore(folders.clientBaseFile(), baseFile(anna + béla));
        RecordingMessages messages;
        ClientBase base;
        const qint64 before = ClientBase::TreesBuiltAtFirstUse();
        base.Load();
        EXPECT_EQ(ClientBase::TreesBuiltAtFirstUse(), before);
        EXPECT_TRUE(base.IsLoaded());
        const QStringList entries = c.use(base, folders);
        EXPECT_EQ(messages.texts(), c.messages);
        const bool added = entries.size() == 3;
        EXPECT_EQ(entries, added ? (QStringList{anna, béla, új}) : (QStringList{anna, béla}));
        // The other instance of "a save after another instance's" built its own.
        const qint64 built = ClientBase::TreesBuiltAtFirstUse() - before;
        EXPECT_EQ(built, QByteArray(c.name).contains("another instance") ? 2 : 1);
        EXPECT_EQ(entryTexts(base.DocumentElement()), entries);
        EXPECT_EQ(ClientBase::TreesBuiltAtFirstUse() - before, built);
    }
}

// A file that deciphers but does not parse as a store is told and set aside at the start, as it
// was when the start built the tree, and the empty base written in its place; none of it is built.
TEST(ClientBase, ABaseThatDoesNotParseIsSetAsideAtTheStart)
{
    struct Case
    {
        const char *name;
        QByteArray plain; // code page 1250
    };
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const Case cases[] = {
        {"an element left open", head + "<Ugyfelek><Szemely></Ugyfelek>"},
        {"no root element", head},
        {"text after the root", head + "<Ugyfelek/>szoveg"},
        {"a document type", head + "<!DOCTYPE a [<!ENTITY e \"x\">]><Ugyfelek/>"},
        {"nested too deep", head + QByteArray("<a>").repeated(MaxDocumentDepth + 1) +
                                QByteArray("</a>").repeated(MaxDocumentDepth + 1)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StoreFolders folders;
        writeBytes(folders.clientBaseFile(), EncryptBytes(c.plain));
        const QByteArray before = fileBytes(folders.clientBaseFile());
        RecordingMessages messages;
        ClientBase base;
        const qint64 built = ClientBase::TreesBuiltAtFirstUse();
        base.Load();
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_TRUE(messages.last().text.contains(u"sérült vagy nem olvasható"_s))
            << messages.last().text.toStdString();
        const QStringList kept = filesLike(folders.config(), u"Cb.serult-*.dat"_s);
        ASSERT_EQ(kept.size(), 1);
        EXPECT_TRUE(fileBytes(folders.config() + kept[0]) == before);
        EXPECT_EQ(storeXml(folders.clientBaseFile()),
                  u"<Ügyféladatbázis Verzió=\"%1\"/>"_s.arg(GetProgramVersion()));
        EXPECT_TRUE(base.DocumentElement().firstChild().isNull());
        EXPECT_EQ(ClientBase::TreesBuiltAtFirstUse(), built);
    }
}

// A base whose tree cannot be built at its first use, though its file passed the check at the
// start (here its reading rule refuses it): the user is told, the base goes on empty, and the file
// is neither set aside nor written over in this run.
TEST(ClientBase, ATreeThatCannotBeBuiltAtItsFirstUseLeavesTheFileAsItIs)
{
    struct Case
    {
        const char *name;
        std::function<void()> refuse;
        QString told;
    };
    const Case cases[] = {
        {"damaged", [] { throw Exception(u"nem olvasható"_s); }, u"sérült vagy nem olvasható"_s},
        {"too large", [] { throw xml::TooLargeError(u"túl sok elem"_s); },
         u"túl sok adatot tartalmaz.\r\ntúl sok elem"_s},
    };
    class RefusingBase : public ClientBase
    {
    public:
        explicit RefusingBase(std::function<void()> refuse)
            : FRefuse(std::move(refuse))
        {}

    protected:
        void Upgrade(xml::Document &) override { FRefuse(); }

    private:
        std::function<void()> FRefuse;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StoreFolders folders;
        writeStore(folders.clientBaseFile(), baseFile(person(u"Kiss Anna"_s)));
        const QByteArray before = fileBytes(folders.clientBaseFile());
        RecordingMessages messages;
        RefusingBase base(c.refuse);
        base.Load();
        EXPECT_TRUE(messages.shown.isEmpty());

        EXPECT_TRUE(base.DocumentElement().firstChild().isNull());
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_TRUE(messages.last().text.contains(c.told)) << messages.last().text.toStdString();
        EXPECT_TRUE(base.InMemoryOnly());
        base.SaveParty(
            xml::Document::parse(person(u"P Új"_s), DocumentReadOptions())->documentElement());
        ASSERT_EQ(messages.shown.size(), 2);
        EXPECT_EQ(messages.last().kind, TMessageKind::Error);
        EXPECT_TRUE(fileBytes(folders.clientBaseFile()) == before);
        EXPECT_TRUE(filesLike(folders.config(), u"Cb.serult-*.dat"_s).isEmpty());
    }
}

TEST(ClientBase, DamagedFileIsKeptAsideWithOneMessage)
{
    StoreFolders folders;
    writeBytes(folders.clientBaseFile(), "definitely not a client base");
    RecordingMessages messages;
    ClientBase base;
    base.Load();
    const QStringList kept = filesLike(folders.config(), u"Cb.serult-*.dat"_s);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(fileBytes(folders.config() + kept[0]), QByteArray("definitely not a client base"));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.last().text.contains(u"Cb.dat"_s));
    EXPECT_EQ(storeXml(folders.clientBaseFile()),
              u"<Ügyféladatbázis Verzió=\"%1\"/>"_s.arg(GetProgramVersion()));
}

TEST(ClientBase, TwoInstancesKeepEachOthersEntries)
{
    StoreFolders folders;
    writeStore(folders.clientBaseFile(),
               baseFile(person(u"Kiss Anna"_s) + person(u"Q Törlendő"_s)));
    ClientBase a;
    ClientBase b;
    a.Load();
    b.Load();
    QSignalSpy foldedB(&b, &shell::EncipheredStore::FoldedIn);
    RecordingMessages messages;

    a.SaveParty(xml::Document::parse(person(u"P Új"_s), DocumentReadOptions())->documentElement());
    xml::Node root = b.DocumentElement();
    root.removeChild(root.child(1));
    b.Save();

    const QStringList expected{person(u"Kiss Anna"_s), person(u"P Új"_s)};
    EXPECT_EQ(entryTexts(DecryptXMLFile(folders.clientBaseFile())->documentElement()), expected);
    EXPECT_EQ(entryTexts(b.DocumentElement()), expected);
    EXPECT_EQ(foldedB.size(), 1);

    // B deletes the entry A saved (A holds it as written in memory, with empty texts where the
    // file has empty elements); A saves another: the deleted one stays deleted.
    root.removeChild(root.child(1));
    b.Save();
    a.SaveParty(
        xml::Document::parse(person(u"R Másik"_s), DocumentReadOptions())->documentElement());
    const QStringList last{person(u"Kiss Anna"_s), person(u"R Másik"_s)};
    EXPECT_EQ(entryTexts(DecryptXMLFile(folders.clientBaseFile())->documentElement()), last);
    EXPECT_EQ(entryTexts(a.DocumentElement()), last);
}

// A base written by the program: its entries appended as the store appends them, then saved
// once (enciphered); indented, every element on a line of its own as another tool formats it.
void writeBaseAsTheProgramDoes(const QString &file, const std::function<QString(int)> &client,
                               int clients, bool indented)
{
    {
        ClientBase base;
        base.Load();
        for (int i = 0; i < clients; ++i)
            base.AppendParty(
                xml::Document::parse(client(i), DocumentReadOptions())->documentElement());
        base.Save();
    }
    if (indented) {
        QString text = FromCP1250(DecryptFileToBytes(file));
        text.replace(u"><"_s, u">\r\n    <"_s);
        writeStore(file, text);
    }
}

// The client base grows with the lawyer's clients over the years, one at a time: bases that the
// program wrote, at and past 20,000 clients with every field filled in (the costliest clients),
// flat or indented, open whole without a word and take one more, saved from a request or loaded
// from another base.
TEST(ClientBase, BasesAsTheProgramWritesThemOpenWholeAndTakeOneMore)
{
    struct Case
    {
        const char *name;
        int clients;
        bool withFirms;
        bool indented;
    };
    const int clients = kSanitized ? 2003 : 20030;
    const Case cases[] = {
        {"20,030 persons", clients, false, false},
        {"20,030 persons and firms, indented", clients, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StoreFolders folders;
        const auto client = [&](int i) {
            return c.withFirms && i % 4 == 3 ? realisticFirm(i) : realisticPerson(i);
        };
        writeBaseAsTheProgramDoes(folders.clientBaseFile(), client, c.clients, c.indented);
        const QString other = folders.work() + u"masik.dat"_s;
        writeStore(other, baseFile(realisticPerson(c.clients + 1) + realisticPerson(0)));
        RecordingMessages messages;
        {
            ClientBase base;
            base.Load();
            EXPECT_TRUE(messages.shown.isEmpty()) << messages.texts().join(u"\n"_s).toStdString();
            EXPECT_TRUE(filesLike(folders.config(), u"Cb.serult-*.dat"_s).isEmpty());
            ASSERT_EQ(childNames(base.DocumentElement()).size(), c.clients);
            EXPECT_FALSE(base.InMemoryOnly());

            base.SaveParty(xml::Document::parse(realisticPerson(c.clients), DocumentReadOptions())
                               ->documentElement());
            base.Import(other);
            EXPECT_EQ(messages.texts(), (QStringList{u"Személy mentve az adatbázisba."_s,
                                                     u"A betöltés sikeresen befejeződött."_s}));
        }
        ClientBase again;
        again.Load();
        EXPECT_EQ(messages.shown.size(), 2);
        EXPECT_EQ(childNames(again.DocumentElement()).size(), c.clients + 2);
    }
}

// The stores' bounds follow from their file's bound: a base of the smallest clients the program
// writes, or of the clients with the most texts for their bytes, fills 32 MiB within them. Each
// client is measured as the program writes it (its entry appended, its file's bytes).
TEST(ClientBase, TheStoresBoundsHoldEveryBaseThatFitsTheFile)
{
    const QString one = u"A"_s;
    const QString smallest =
        u"<Személymutató><Név>A</Név><AnyjaNeve>A</AnyjaNeve><Lakóhely><TagoltCím><Hely>A</Hely>"
        u"</TagoltCím></Lakóhely></Személymutató>"_s;
    // Every field of the store one character long.
    QString dense = realisticPerson(0);
    dense.replace(QRegularExpression(u">[^<]+<"_s), u">A<"_s);
    dense.replace(u"<SzületésiHely>A</SzületésiHely>"_s, QString());
    const QString smallestFirm =
        u"<Cégmutató><CégAzonosító><Cégjegyzékszám>A</Cégjegyzékszám><Név>A</Név><TagoltCím>"
        u"<Hely>A</Hely></TagoltCím></CégAzonosító></Cégmutató>"_s;
    for (const QString &entry : {smallest, dense, smallestFirm, realisticPerson(0)}) {
        StoreFolders folders;
        writeBaseAsTheProgramDoes(
            folders.clientBaseFile(), [&](int) { return entry; }, 1, false);
        const QByteArray bytes = DecryptFileToBytes(folders.clientBaseFile());
        const auto written = xml::Document::parse(FromCP1250(bytes), DocumentReadOptions());
        const xml::Node stored = written->documentElement().firstChild();
        const qsizetype entryBytes = ToCP1250(stored.xml()).size();
        const auto [elements, texts] = nodesOf(stored.xml());
        SCOPED_TRACE(stored.xml().toStdString());
        EXPECT_LE(MaxStoreFileSize / entryBytes * elements, MaxStoreNodes);
        EXPECT_LE(MaxStoreFileSize / entryBytes * texts, MaxStoreTextRuns);
    }
}

// A base past a bound of the read (written by another hand, or by a later version) is sound, only
// larger than this program reads: it is told as too large, never as damaged, and stays where it
// is, unchanged; the program goes on with an empty base that writes nothing over it.
TEST(ClientBase, ABasePastABoundIsKeptInPlaceAndToldAsTooLarge)
{
    struct Case
    {
        const char *name;
        QByteArray plain;
    };
    // The file's text in code page 1250, as the program writes it.
    const auto base = [](const QByteArray &inside) {
        return ToCP1250(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Ügyféladatbázis>"_s) +
               inside + ToCP1250(u"</Ügyféladatbázis>"_s);
    };
    const Case cases[] = {
        {"elements", base(QByteArray("<e/>").repeated(MaxStoreNodes))},
        {"texts", base(QByteArray("<e>a</e>").repeated(MaxStoreTextRuns + 1))},
        {"bytes", base("<!--" + QByteArray(MaxStoreFileSize, 'c') + "-->")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StoreFolders folders;
        writeBytes(folders.clientBaseFile(), EncryptBytes(c.plain));
        const QByteArray before = fileBytes(folders.clientBaseFile());
        RecordingMessages messages;
        ClientBase base;
        base.Load();
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_TRUE(messages.last().text.contains(u"túl sok adatot tartalmaz"_s))
            << messages.last().text.toStdString();
        EXPECT_TRUE(
            messages.last().text.contains(QDir::toNativeSeparators(folders.clientBaseFile())));
        EXPECT_FALSE(messages.last().text.contains(u"sérült"_s));
        EXPECT_TRUE(filesLike(folders.config(), u"Cb.serult-*.dat"_s).isEmpty());
        EXPECT_TRUE(base.DocumentElement().firstChild().isNull());
        EXPECT_TRUE(base.InMemoryOnly());

        base.SaveParty(
            xml::Document::parse(realisticPerson(1), DocumentReadOptions())->documentElement());
        ASSERT_EQ(messages.shown.size(), 2);
        EXPECT_EQ(messages.last().kind, TMessageKind::Error);
        EXPECT_TRUE(fileBytes(folders.clientBaseFile()) == before);
        const QString other = folders.work() + u"masik.dat"_s;
        writeBytes(other, EncryptBytes(c.plain));
        base.Import(other);
        ASSERT_GE(messages.shown.size(), 3);
        EXPECT_TRUE(messages.last().text.startsWith(u"A(z) „%1” fájlt a program nem tudja "
                                                    u"betölteni"_s.arg(other)))
            << messages.last().text.toStdString();
        EXPECT_TRUE(fileBytes(folders.clientBaseFile()) == before);
    }
}

// A base near the file's bound: a new client, saved from a request or loaded from another base,
// would make a file larger than the read takes. The save is refused with a message that names the
// client base and the bound; the client is not added, in memory nor on disk, and the base opens
// whole at the next start.
TEST(ClientBase, ASaveThatWouldPassTheStoresBoundsIsRefusedNamingTheClientBase)
{
    if (kSanitized)
        GTEST_SKIP() << "a store at its file's bound, read and written whole: the normal build";
    StoreFolders folders;
    int clients = 0;
    // A client with a longer name than those of the base: the base is filled up to one of these.
    const QString longer =
        realisticPerson(0).replace(u"Erzsébet"_s, u"Erzsébet "_s + QString(200, u'x'));
    {
        // Filled as the program fills it (the file's bytes: the empty base's, then each entry's).
        ClientBase base;
        base.Load();
        qsizetype size = DecryptFileToBytes(folders.clientBaseFile()).size();
        const qsizetype personBytes = ToCP1250(realisticPerson(100000)).size();
        while (size + personBytes <= MaxStoreFileSize - 48) {
            const xml::Node entry = base.AppendParty(
                xml::Document::parse(realisticPerson(clients++), DocumentReadOptions())
                    ->documentElement());
            size += ToCP1250(entry.xml()).size();
        }
        base.Save();
    }
    const QByteArray before = fileBytes(folders.clientBaseFile());
    ASSERT_LE(before.size(), MaxStoreFileSize);
    const QString other = folders.work() + u"masik.dat"_s;
    writeStore(other, baseFile(longer + realisticPerson(0)));
    const QString refused = u"Az ügyféladatbázis („%1”) nem menthető, mert a fájl"_s.arg(
        QDir::toNativeSeparators(folders.clientBaseFile()));
    {
        ClientBase base;
        base.Load();
        ASSERT_EQ(childNames(base.DocumentElement()).size(), clients);
        RecordingMessages messages;
        base.SaveParty(xml::Document::parse(longer, DocumentReadOptions())->documentElement());
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_TRUE(messages.last().text.startsWith(refused)) << messages.last().text.toStdString();
        EXPECT_EQ(childNames(base.DocumentElement()).size(), clients);
        EXPECT_TRUE(fileBytes(folders.clientBaseFile()) == before);

        RecordingMessages imported;
        base.Import(other);
        ASSERT_EQ(imported.shown.size(), 1);
        EXPECT_TRUE(imported.last().text.startsWith(refused)) << imported.last().text.toStdString();
        EXPECT_EQ(childNames(base.DocumentElement()).size(), clients);
        EXPECT_TRUE(fileBytes(folders.clientBaseFile()) == before);
    }
    RecordingMessages messages;
    ClientBase again;
    again.Load();
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(childNames(again.DocumentElement()).size(), clients);
}

// Loading another base finds each of its clients through an index of the display texts: every
// entry's text is built once, not once for each entry loaded after it. An entry the base holds
// is not added, and one that the file holds twice arrives once.
TEST(ClientBase, ImportBuildsEachDisplayTextOnce)
{
    constexpr int held = 1500;
    StoreFolders folders;
    QString entries;
    for (int i = 0; i < held; ++i)
        entries += person(u"Ügyfél %1"_s.arg(i));
    writeStore(folders.clientBaseFile(), baseFile(entries));
    // Half of the held persons again, as many new ones and new firms, then the new persons once
    // more: 3,000 entries, 1,500 of them new.
    QString newPersons;
    for (int i = held; i < held + held / 2; ++i)
        newPersons += person(u"Ügyfél %1"_s.arg(i), u"99%1"_s.arg(i));
    QString loaded;
    for (int i = held / 2; i < held; ++i)
        loaded += person(u"Ügyfél %1"_s.arg(i));
    loaded += newPersons;
    for (int i = 0; i < held / 2; ++i)
        loaded += firm(u"Cég %1"_s.arg(i));
    loaded += newPersons;
    const QString other = folders.work() + u"masik.dat"_s;
    writeStore(other, baseFile(loaded));
    ClientBase base;
    base.Load();
    RecordingMessages messages;
    const qint64 before = ClientBase::DisplayTextsBuilt();
    base.Import(other);
    const qint64 built = ClientBase::DisplayTextsBuilt() - before;
    EXPECT_EQ(messages.texts(), QStringList{u"A betöltés sikeresen befejeződött."_s});
    ASSERT_EQ(childNames(base.DocumentElement()).size(), 2 * held);
    // Each held entry, each loaded one and each appended one, once.
    EXPECT_LE(built, held + 2 * held + held);
    // The new ones in the order of the file, each once.
    EXPECT_EQ(normalized(base.DocumentElement().child(held).xml()),
              person(u"Ügyfél %1"_s.arg(held), u"99%1"_s.arg(held)));
    EXPECT_EQ(normalized(base.DocumentElement().child(held + held / 2).xml()), firm(u"Cég 0"_s));
}

} // namespace shell_services_clientbase_test
} // namespace
