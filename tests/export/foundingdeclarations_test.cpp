/*
 * Checks the texts and RTF documents generated from a founding deed: address and date formatting,
 * the resource templates, the lists of members, deposits and contributions, and the finished
 * declarations. Tests open a sample deed or an empty document, change fields through the model,
 * call a builder or generator and compare the RTF it returns. The list builders are tested alone
 * first, then through the documents that embed them. Where several variants are needed, a table of
 * cases runs in a loop, with a new document per case when the case alters it. Two tests also
 * compare the deed's canonical form before and after, since generating must not change it.
 */
#include "export/foundingdeclarations.h"

#include "export/foundingdeedwriter.h"
#include "export/foundingresolutions.h"
#include "export/foundingtext.h"
#include "export/rtftext.h"

#include "foundingdeedtesting.h"

#include "framework/clock.h"
#include "framework/verstring.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

namespace {
namespace export_foundingdeclarations_test {

using namespace Qt::Literals::StringLiterals;
using namespace deedtesting;
using namespace founding;

namespace {

// The no-break space that groups thousands and joins the parts of a date in the generated text.
// EscapeRTF turns it into \~, which is why some expected strings below spell it that way.
const QString nb = QString(QChar(0x00a0));

} // namespace

TEST(FoundingDeclarations, JoinAddressParts)
{
    struct Case
    {
        const char *name;
        // The position in this list selects the address part, so skipped parts need an empty
        // entry. Trailing parts may be left off.
        QStringList
            parts; // Ország, Irsz, Hely, Ker, Terület, Jelleg, Hsz, Épület, Lépcsőház, Szint, Ajtó
        QString text;
    };
    // The full address shows which parts are dropped: "V." and "II" are given, yet the text goes
    // from Budapest to Váci and from building A to floor 3. In the first case the missing postal
    // code must not leave a double blank between HU and Budapest.
    const Case cases[] = {
        {"country without postal code", {u"HU"_s, {}, u"Budapest"_s}, u"HU Budapest"_s},
        {"full; district and staircase left out",
         {{},
          u"1052"_s,
          u"Budapest"_s,
          u"V."_s,
          u"Váci"_s,
          u"utca"_s,
          u"12."_s,
          u"A"_s,
          u"II"_s,
          u"3"_s,
          u"4"_s},
         u"1052 Budapest Váci utca 12. A 3 4"_s},
        // Only the ends of the text so far are trimmed, so a blank before the code stays.
        {"blanks around the postal code", {u"AT"_s, u" 1010 "_s, u"Wien"_s}, u"AT  1010 Wien"_s},
        {"nothing", {}, u""_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TFoundingDocument document;
        ASSERT_TRUE(document.NewEmptyDocument(tlotKftTársaságiSzerződés));
        TTCTagoltCím *a =
            document.LétesítőOkirat()->KftTársaságiSzerződés->ÁltalánosAdatok->Székhely->TagoltCím;
        // This order has to match the order of the strings in the table, because the loop pairs
        // the two lists by index.
        const QList<TkyNodeHandler *> parts = {a->Ország,    a->Irsz,   a->Hely, a->Kerület,
                                               a->Terület,   a->Jelleg, a->Hsz,  a->Épület,
                                               a->Lépcsőház, a->Szint,  a->Ajtó};
        // The loop stops at the length of the case's own list, so later parts keep the state of a
        // new document. The last case writes nothing at all and expects an empty text.
        for (qsizetype i = 0; i < c.parts.size(); ++i)
            WriteText(parts[i], c.parts[i]);
        EXPECT_EQ(JoinAddressParts(a), c.text);
        const TAddressRecord record = AddressRecordFromTagoltCím(a);
        // QStringList::value returns an empty string for an index past the end, so cases with
        // three parts or none expect an empty door without needing an entry for it.
        EXPECT_EQ(record.Country, c.parts.value(0));
        EXPECT_EQ(record.Door, c.parts.value(10));
    }
}

TEST(FoundingDeclarations, FoundingDateFallsBackToToday)
{
    // A fixed clock: the fallback is that day, not whatever day the test runs on.
    const TClockFunction previous =
        SetClock([] { return QDateTime(QDate(2026, 1, 2), QTime(10, 0)); });
    struct Case
    {
        QString text, date;
    };
    // The first two inputs hold a real date, one in ISO form and one written out in Hungarian
    // after a place name. The other three cannot be read as a date: empty text, 30 February, which
    // does not exist even in the leap year 2024, and a plain word. They give the day of the fixed
    // clock, 2026.01.02.
    const Case cases[] = {
        {u"2024-03-05"_s, u"2024.03.05"_s}, {u"Budapest, 2024. május 15."_s, u"2024.05.15"_s},
        {u""_s, u"2026.01.02"_s},           {u"2024-02-30"_s, u"2026.01.02"_s},
        {u"tegnap"_s, u"2026.01.02"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(FormatFoundingDate(c.text), c.date);
    }
    // The replaced clock would otherwise stay in force for later tests in the same process. The
    // check inside the loop is non-fatal, so a failing case still lets control reach this line.
    SetClock(previous);
}

// Compares the raw templates with what the generators rely on: a common header and footer, pure
// ASCII content, CRLF line ends and the presence of the placeholders to be filled in. Nothing is
// generated here.
TEST(FoundingDeclarations, TemplatesAsTheDocumentsNeedThem)
{
    // The %1 sits inside the font table and takes either the Symbol font as \f1 or nothing. The
    // paper size and margins are in twips, 1440 to the inch, so 11907 by 16840 is A4 and 1418 is a
    // margin of about 2.5 cm.
    const QString firstLine =
        u"{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1038\\deflangfe1038\\deftab709{\\fonttbl{\\f0"
        u"\\froman\\fprq2\\fcharset238{\\*\\fname Times New Roman;}Times New Roman CE;}%1}"
        u"\\paperw11907\\paperh16840\\margl1418\\margr1418\\margt1418\\margb1418"_s;
    struct Case
    {
        QString name;
        // True for a template that is a complete RTF document, false for a fragment that has no
        // header of its own and stands for a repeated row or clause.
        bool whole;
        bool symbol;
        QStringList placeholders;
    };
    // The resolutions elect the directors the document names: no signatory placeholder.
    const QStringList minutes = {u"<CégTeljesNeve>"_s, u"<CégSzékhelyeHely>"_s,
                                 u"<AlapítóOkiratKelte>"_s};
    // Adds the one name that the declarations need on top of the three shared ones. The two
    // resolution templates below start from the shorter list instead.
    const QStringList company = minutes + QStringList{u"<cjNeve>"_s};
    // Names in double angle brackets stand for whole lists or blocks, those in single brackets for
    // one value. The check is for presence, so a template may hold further placeholders without
    // failing.
    const Case cases[] = {
        {u"09tagjegyzek"_s, true, false,
         company + QStringList{u"<CégSzékhelye>"_s, u"<TársaságVagyona>"_s,
                               u"<TársaságVagyonaPénznem>"_s, u"<TársaságVagyonaBetűvel>"_s,
                               u"<TársaságVagyonaPénznemMagyar>"_s, u"<<TagokAdataiListája>>"_s,
                               u"<ElővásárlásiJog>"_s, u"<SzemélyreÁtruházás>"_s,
                               u"<AdásvételKívüliJogcím>"_s, u"<<PótbefizetésRendelkezések>>"_s}},
        {u"09tagjegyzektag"_s,
         false,
         false,
         {u"<Sorszám>"_s, u"<TagNeve>"_s, u"<TagLakcíme>"_s, u"<TagAnyjaNeve>"_s,
          u"<TagTörzsbetétje>"_s, u"<TagTörzsbetétjePénznem>"_s, u"<SzavazatMegosztásaArány>"_s,
          u"<SzavazatMegosztásaSzavazatSzám>"_s}},
        {u"09tjpbfkfta"_s,
         false,
         false,
         {u"<VeszteségFedezetÉrték>"_s, u"<Összeg>"_s, u"<TagPénznem>"_s, u"<GyakoriságÉrték>"_s}},
        {u"091sztagjegyzek"_s, true, false,
         company + QStringList{u"<CégSzékhelye>"_s, u"<<TagokAdataiListája>>"_s}},
        {u"091sztagjegyzekeKft"_s,
         false,
         false,
         {u"<TagNeve>"_s, u"<TagLakcíme>"_s, u"<TagAnyjaNeve>"_s, u"<TagTörzsbetétje>"_s,
          u"<TagTörzsbetétjePénznem>"_s}},
        {u"09befiznyil"_s, true, false,
         company + QStringList{u"<cjAnyjaNeve>"_s, u"<<BefizetésekListája>>"_s, u"<jkNeve>"_s,
                               u"<jkKASZ>"_s}},
        {u"091szbefiznyil"_s, true, false,
         company + QStringList{u"<cjAnyjaNeve>"_s, u"<<BefizetésekListája>>"_s, u"<jkNeve>"_s,
                               u"<jkKASZ>"_s}},
        {u"09apportnyil"_s, true, true,
         company + QStringList{u"<<BefizetésekListája>>"_s, u"<<ElfogadásokListája>>"_s,
                               u"<<TagokAláírásánakListája>>"_s, u"<jkNeve>"_s}},
        {u"09alakulojkv"_s, true, false,
         minutes + QStringList{u"<<TagokNeveinekListája>>"_s, u"<1TagNeve>"_s, u"<CégRövidNeve>"_s,
                               u"<CégFőTevékenységiKöre>"_s,
                               u"<<CégTevékenységiKöreinekListája>>"_s, u"<CégSzékhelye>"_s,
                               u"<TársaságVagyona>"_s, u"<TársaságVagyonaPénznem>"_s,
                               u"<<TagokTörzsbetétjeinekListája>>"_s, u"<<ÜgyvezetőkListája>>"_s,
                               u"<ElfogadásiNyilatkozat>"_s, u"<<TagokAláírásánakListája>>"_s}},
        {u"091alakulojkv"_s, true, false,
         minutes + QStringList{u"<<ÜgyvezetőkListája>>"_s, u"<ElfogadásiNyilatkozat>"_s,
                               u"<1TagNeve>"_s, u"<CégRövidNeve>"_s, u"<CégFőTevékenységiKöre>"_s,
                               u"<<CégTevékenységiKöreinekListája>>"_s, u"<CégSzékhelye>"_s,
                               u"<TársaságVagyona>"_s, u"<TársaságVagyonaPénznem>"_s,
                               u"<<TagokAláírásánakListája>>"_s}},
    };
    static const QRegularExpression placeholder(u"<[^<>]*>"_s);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // Found by either letter case.
        const QString text = LoadResourceText(c.name.toUpper());
        ASSERT_EQ(text, LoadResourceText(c.name.toLower()));
        // Accented letters have to be stored as RTF escapes, because the header declares code page
        // 1250 and a raw letter would depend on how the file is decoded. The fatal check ends the
        // test at the first such character instead of reporting hundreds.
        for (QChar ch : text)
            ASSERT_LT(ch.unicode(), 128);
        // Each CRLF contains one line feed, so the two counts agree only when no line feed stands
        // alone. The split into lines below depends on that.
        EXPECT_EQ(text.count(u"\r\n"_s), text.count(u'\n'));
        if (c.whole) {
            const QStringList lines = text.split(u"\r\n"_s);
            EXPECT_EQ(lines.value(0),
                      firstLine.arg(c.symbol ? u"{\\f1\\fnil\\fcharset2 Symbol;}"_s : QString()));
            // The generator group ends right after the program's name here. In a finished document
            // the version follows the name, as SixDocumentsFilledWhole expects.
            EXPECT_TRUE(lines.value(1).startsWith(
                u"{\\*\\generator Quintaro}{\\footer\\qc{\\endash  {\\field{\\*\\fldinst {PAGE}}"
                u"{\\fldrslt {Refresh >F9<}}} \\endash}\\par}\\viewkind1\\uc1"_s));
        } else {
            // A fragment is placed inside another document's body, where a second RTF header or
            // generator group would not belong.
            EXPECT_FALSE(text.contains(u"\\rtf1"_s));
            EXPECT_FALSE(text.contains(u"generator"_s));
        }
        QStringList found;
        for (const QRegularExpressionMatch &m : placeholder.globalMatch(text))
            found << m.captured();
        // The pattern excludes angle brackets inside a match, so for a name in double brackets it
        // captures just the inner pair. Such names are therefore found by the plain text search,
        // the others by the captured list. Both sides use the escaped form, since the templates
        // spell accented letters as \'xx.
        for (const QString &name : c.placeholders)
            EXPECT_TRUE(found.contains(TextToRTF(name)) || text.contains(TextToRTF(name)))
                << name.toStdString();
    }
}

// Fixes the exact RTF of each list for one deed with two members: a person whose name holds braces
// and a letter outside Latin-1, and a firm with a representative. Any change in spacing, line ends
// or punctuation shows up here.
TEST(FoundingDeclarations, ListsOfTheFilledKft)
{
    OpenedFixture kft(u"kft-filled.xml"_s);
    // Taken before the builders run and compared at the end, so a builder that creates an element
    // while reading an absent one is caught.
    const QString canonical = kft.Canonical();
    const TKftTársaságiSzerződés *deed = kft.Root().KftTársaságiSzerződés;
    const auto *manager = deed->ÜgyvezetésKépviselet->Ügyvezető->ItemAs<TKFTÜgyvezető>(1);

    EXPECT_EQ(PreemptionRightText(deed->ÜzletrészÁtruházás),
              TextToRTF(u"jogosultság a fenti sorrendben illeti meg."_s));
    EXPECT_EQ(OutsiderTransferText(deed->ÜzletrészÁtruházás),
              TextToRTF(u"a taggyűlés (a társaság) beleegyezése nem szükséges."_s));
    EXPECT_EQ(OtherTitleTransferText(deed->ÜzletrészÁtruházás),
              TextToRTF(u"az üzletrész átruházható."_s));

    // The first member owes 1 000 000 Ft in cash and has paid 500 000, so a second sentence names
    // the remaining 500 000 and its deadline. The second has paid the full 1 000 000 and gets one
    // sentence. The hanging indent is set once before the paragraphs and reset after them, so it
    // does not run on into the text that follows.
    EXPECT_EQ(
        BuildDepositList(deed->Tagok),
        u"\\pard\\fi-360\\li720\\qj"_s + u"\\'b7\\tab "_s +
            EscapeRTF(u"Łukasz {Kovács} tag befizetett a társaság pénzforgalmi számlájára 500"_s +
                      nb +
                      u"000 Ft azaz ötszázezer forint összeget. A pénzbeli vagyoni "
                      "hozzájárulás (1"_s +
                      nb + u"000"_s + nb + u"000 Ft) fennmaradó 500"_s + nb +
                      u"000 Ft összegét a tag 2026."_s + nb + u"06."_s + nb +
                      u"30-ig fizeti be a társaság pénzforgalmi számlájára."_s) +
            u" \\par "_s + u"\\'b7\\tab "_s +
            EscapeRTF(u"Példa Holding Zrt. tag befizetett a társaság házipénztárába 1"_s + nb +
                      u"000"_s + nb + u"000 Ft azaz egymillió forint összeget."_s) +
            u" \\par "_s + u"\\pard\\qj"_s);

    // The start shared by both contribution paragraphs of the first member. The braces of the name
    // are escaped, as they would otherwise open and close an RTF group, and Ł becomes \'a3, its
    // code in code page 1250.
    const QString bullet = u"{\\pntext\\f1\\'B7\\tab}\\b \\'a3ukasz \\{Kov\\'e1cs\\}\\b0  tag "
                           u"rendelkez\\'e9sre bocs\\'e1totta a "_s;
    // The name is repeated for each contribution, not given once per member. A paragraph ends in a
    // semicolon while another follows and in a full stop when it is the last. The firm brought in
    // nothing but cash, so it has no paragraph.
    EXPECT_EQ(
        BuildContributionList(deed->Tagok),
        bullet +
            u"Laptop megnevez\\'e9s\\'fb nem p\\'e9nzbeli vagyoni hozz\\'e1j\\'e1rul\\'e1s\\'e1t "
            u"600\\~000 Ft \\'e9rt\\'e9kben;\\par "_s +
            bullet +
            u"Szoftverlicenc megnevez\\'e9s\\'fb nem p\\'e9nzbeli vagyoni "
            u"hozz\\'e1j\\'e1rul\\'e1s\\'e1t 400\\~000 Ft \\'e9rt\\'e9kben.\\par "_s);

    // A person is described by their own address, whereas a firm is followed by its representative
    // with that person's address. Both close with the same statement of acceptance.
    EXPECT_EQ(BuildAcceptanceList(deed->Tagok),
              u"\\b \\'a3ukasz \\{Kov\\'e1cs\\}\\b0  "_s +
                  TextToRTF(u"1111 Budapest Bartók Béla út 3. szám alatti lakos, tag"_s) +
                  u"\r\n"_s +
                  EscapeRTF(u" kijelentem, hogy a fenti eszközöket az ott jelzett értékben "
                            "elfogadom."_s) +
                  u"\\par\r\n"_s + u"\\b P\\'e9lda Holding Zrt.\\b0  "_s +
                  EscapeRTF(u"1013 Budapest Attila út 7. szám alatti tag képviseletében Nagy Éva "
                            "2000 Szentendre Fő tér 2. szám alatti lakos"_s) +
                  u"\r\n"_s +
                  EscapeRTF(u" kijelentem, hogy a fenti eszközöket az ott jelzett értékben "
                            "elfogadom."_s) +
                  u"\\par\r\n"_s);

    // Tóth Ágnes, the director, is no member: both members sign under the list.
    EXPECT_EQ(BuildApportSignatureList(deed->Tagok, manager),
              u"\\par\\par\r\n\\'a3ukasz \\{Kov\\'e1cs\\}\r\n\\par\\par\r\n"
              u"\\par\\par\r\nP\\'e9lda Holding Zrt. k\\'e9pviselet\\'e9ben Nagy \\'c9va\r\n"
              u"\\par\\par\r\n"_s);
    // The signatory's address comes over from the director part by part, while the mother's name
    // stays empty. A generator therefore has to cope with a signatory who has none.
    const TProcurator signatory = ProcuratorFromManager(manager);
    EXPECT_EQ(signatory.Name, u"Tóth Ágnes"_s);
    EXPECT_EQ(signatory.Address.ZipNo, u"1117"_s);
    EXPECT_EQ(signatory.Address.PublicPlaceName, u"Irinyi József"_s);
    EXPECT_TRUE(signatory.MothersName.isEmpty());

    EXPECT_EQ(kft.Canonical(), canonical);
    EXPECT_FALSE(kft.document.IsDocumentModified());
}

// Each case changes one detail of the same filled deed, runs one builder and checks the trait that
// the change should affect. Whole texts are compared mostly in the previous test, so the checks
// here can stay narrow.
TEST(FoundingDeclarations, ListRulesOnAChangedKft)
{
    using Setup = std::function<void(TKftTársaságiSzerződés *)>;
    struct Case
    {
        const char *name;
        Setup setup;
        std::function<QString(const TKftTársaságiSzerződés *)> build;
        std::function<void(const QString &)> check;
    };
    // Renames the director at index 1, the same one that the signatures helper passes on. Changing
    // another director would leave the signature list as it was.
    auto managerNamed = [](TKftTársaságiSzerződés *d, const QString &name) {
        auto *manager = d->ÜgyvezetésKépviselet->Ügyvezető->ItemAs<TKFTÜgyvezető>(1);
        WriteText(manager->TermészetesSzemély->Név, name);
    };
    auto signatures = [](const TKftTársaságiSzerződés *d) {
        return BuildApportSignatureList(
            d->Tagok, d->ÜgyvezetésKépviselet->Ügyvezető->ItemAs<TKFTÜgyvezető>(1));
    };
    // The first two cases cover who signs under the contributions. A member whose name equals the
    // director's is left out, and the comparison is exact: "példa holding zrt." does not match
    // "Példa Holding Zrt.", so both members stay. Each signature has a pair of \par before and
    // after it, which makes four pairs for two members.
    const Case cases[] = {
        {"director named like a member signs once",
         [=](TKftTársaságiSzerződés *d) { managerNamed(d, u"Példa Holding Zrt."_s); }, signatures,
         [](const QString &list) {
             EXPECT_EQ(list, u"\\par\\par\r\n\\'a3ukasz \\{Kov\\'e1cs\\}\r\n\\par\\par\r\n"_s);
         }},
        {"a difference in letter case is another name",
         [=](TKftTársaságiSzerződés *d) { managerNamed(d, u"példa holding zrt."_s); }, signatures,
         [](const QString &list) { EXPECT_EQ(list.count(u"\\par\\par"_s), 4); }},
        {"a contribution without an amount is skipped and leaves the punctuation",
         [](TKftTársaságiSzerződés *d) {
             auto *items = d->Tagok->Tag()
                               ->ItemAs<TKFTTag>(0)
                               ->TörzsBetét->NemPénzbeliVagyoniHozzájárulás.get();
             // The new item goes after the two existing ones and gets a name but no amount. It is
             // then the last item of that member yet must not become the last paragraph of the
             // list.
             auto *last = items->AddNewItemAfter(items->Item(1));
             WriteText(static_cast<TNemPénzbeliVagyoniHozzájárulás *>(last)->Megnevezés,
                       u"Ötlet"_s);
         },
         [](const TKftTársaságiSzerződés *d) { return BuildContributionList(d->Tagok); },
         [](const QString &list) {
             EXPECT_EQ(list.count(u"{\\pntext"_s), 2);
             EXPECT_FALSE(list.contains(u"\\'d6tlet"_s));
             // The full stop has to fall on the last paragraph actually written, here the second,
             // even though a skipped item follows it in the deed. Choosing the punctuation by
             // position in the deed would leave a semicolon at the end.
             EXPECT_TRUE(list.endsWith(u"\\'e9rt\\'e9kben.\\par "_s));
             EXPECT_FALSE(list.contains(u"<LastPunctuationCharacter>"_s));
         }},
        {"a place of payment outside the list leaves two blanks",
         [](TKftTársaságiSzerződés *d) {
             WriteText(d->Tagok->Tag()
                           ->ItemAs<TKFTTag>(1)
                           ->TörzsBetét->PénzbeliVagyoniBetét->BefizetésHelye,
                       u"Bankkártya"_s);
         },
         [](const TKftTársaságiSzerződés *d) { return BuildDepositList(d->Tagok); },
         [](const QString &list) {
             // With an unknown place the phrase for it is empty, but the blanks on both sides of
             // it remain, hence the two spaces before the amount.
             EXPECT_TRUE(list.contains(u"Zrt. tag befizetett a t\\'e1rsas\\'e1g  1\\~000"_s));
         }},
        {"a member with neither person nor firm accepts nothing",
         [](TKftTársaságiSzerződés *d) {
             // Clearing the whole choice between person and firm leaves a member without a name to
             // sign with. The list must then begin with the second member instead of with an empty
             // bold group.
             d->Tagok->Tag()->ItemAs<TKFTTag>(0)->SzemélyAdatok->Clear();
         },
         [](const TKftTársaságiSzerződés *d) { return BuildAcceptanceList(d->Tagok); },
         [](const QString &list) {
             EXPECT_TRUE(list.startsWith(u"\\b P\\'e9lda Holding Zrt."_s));
             EXPECT_EQ(list.count(u"kijelentem"_s), 1);
         }},
        {"transfer clauses: a missing element is not true",
         [](TKftTársaságiSzerződés *d) { d->ÜzletrészÁtruházás->ElővásárlásiJog->SetFalse(); },
         [](const TKftTársaságiSzerződés *d) {
             // Joins two clauses with a bar so that one case can check both. The first reads a
             // value explicitly set to false; the second gets no transfer section at all and must
             // still return the clause saying that no consent is needed.
             return PreemptionRightText(d->ÜzletrészÁtruházás) + u'|' +
                    OutsiderTransferText(nullptr);
         },
         [](const QString &text) {
             EXPECT_EQ(text,
                       TextToRTF(u"jogosultság nem illeti meg."_s) + u'|' +
                           TextToRTF(u"a taggyűlés (a társaság) beleegyezése nem szükséges."_s));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The deed is opened anew for each case because the setup alters it; a shared one would
        // carry a renamed director or an extra contribution into the next case.
        OpenedFixture kft(u"kft-filled.xml"_s);
        TKftTársaságiSzerződés *deed = kft.Root().KftTársaságiSzerződés;
        c.setup(deed);
        c.check(c.build(deed));
    }
}

// The builders for a single-member company take the founder directly instead of a member list.
// They follow the same wording, so the tests look at a firm as founder and at a founder without
// data.
TEST(FoundingDeclarations, FounderLists)
{
    OpenedFixture single(u"eszkft-company.xml"_s);
    const TEgyszemélyesKftAlapítóOkirat *deed = single.Root().ESzKftAlapítóOkirat;
    const auto *manager = deed->ÜgyvezetésKépviselet->Ügyvezető->ItemAs<TKFTÜgyvezető>(0);
    // A single contribution is also the last one, so its paragraph ends in a full stop straight
    // away.
    EXPECT_EQ(BuildFounderContributionList(deed->Alapító),
              u"{\\pntext\\f1\\'B7\\tab}\\b Anyav\\'e1llalat Zrt.\\b0  tag rendelkez\\'e9sre "
              u"bocs\\'e1totta a G\\'e9pkocsi megnevez\\'e9s\\'fb nem p\\'e9nzbeli vagyoni "
              u"hozz\\'e1j\\'e1rul\\'e1s\\'e1t 800\\~000 Ft \\'e9rt\\'e9kben.\\par "_s);
    EXPECT_TRUE(BuildFounderAcceptanceList(deed->Alapító)
                    .startsWith(u"\\b Anyav\\'e1llalat Zrt.\\b0  "_s +
                                EscapeRTF(u"1062 Budapest Andrássy út 60. szám alatti tag "
                                          "képviseletében Ősz Örs"_s)));
    // The firm signs through the representative the document names.
    EXPECT_EQ(BuildFounderApportSignatureList(deed->Alapító, manager),
              u"\\par\\par\r\nAnyav\\'e1llalat Zrt. k\\'e9pviselet\\'e9ben \\'d5sz \\'d6rs\r\n"
              u"\\par\\par\r\n"_s);
    OpenedFixture nameless(u"eszkft-nameless.xml"_s);
    // Without a name there is nobody to make the statement, so the result is an empty string and
    // not a sentence with gaps.
    EXPECT_TRUE(BuildFounderAcceptanceList(nameless.Root().ESzKftAlapítóOkirat->Alapító).isEmpty());
    EXPECT_TRUE(
        BuildFounderContributionList(nameless.Root().ESzKftAlapítóOkirat->Alapító).isEmpty());
}

// Generates the six declarations from the two sample deeds and checks what they share, such as
// header, footer and encoding, and then a few passages of each. The passages come from different
// builders, so a block that was not inserted is noticed.
TEST(FoundingDeclarations, SixDocumentsFilledWhole)
{
    OpenedFixture kft(u"kft-filled.xml"_s);
    OpenedFixture single(u"eszkft-company.xml"_s);
    // A third member with nothing filled.
    TKftTársaságiSzerződés *deed = kft.Root().KftTársaságiSzerződés;
    // The empty member goes in before the canonical form is taken, so it belongs to the expected
    // state. It also makes the lists handle a member for whom each value is missing.
    deed->Tagok->Tag()->AddNewItemAfter(deed->Tagok->Tag()->Item(1));
    const QString canonical = kft.Canonical();
    const QString singleCanonical = single.Canonical();
    const auto *manager = deed->ÜgyvezetésKépviselet->Ügyvezető->ItemAs<TKFTÜgyvezető>(1);
    const TEgyszemélyesKftAlapítóOkirat *one = single.Root().ESzKftAlapítóOkirat;
    const auto *founderManager = one->ÜgyvezetésKépviselet->Ügyvezető->ItemAs<TKFTÜgyvezető>(0);
    TLawyer lawyer;
    lawyer.Name = u"Dr. Ügyvéd Ödön"_s;
    lawyer.KASZ = u"36061234"_s;

    const QString firstLine =
        u"{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1038\\deflangfe1038\\deftab709{\\fonttbl{\\f0"
        u"\\froman\\fprq2\\fcharset238{\\*\\fname Times New Roman;}Times New Roman CE;}%1}"
        u"\\paperw11907\\paperh16840\\margl1418\\margr1418\\margt1418\\margb1418\r\n"_s;
    const QString footer = u"{\\footer\\qc{\\endash  {\\field{\\*\\fldinst {PAGE}}{\\fldrslt "
                           u"{Refresh >F9<}}} \\endash}\\par}\\viewkind1\\uc1"_s;
    struct Case
    {
        const char *name;
        QString rtf;
        bool symbol;
        QStringList contains;
    };
    // The documents are generated while this table is being initialised, so all six exist before
    // the first check runs. A crash in a generator therefore appears outside the trace of a named
    // case.
    const Case cases[] = {
        {"members list",
         GenerateMembersListRTF(deed, manager, lawyer),
         false,
         {u"TAGJEGYZ\\'c9KE"_s, u"2.1.\\tab N\\'e9v:\\tab \\'a3ukasz \\{Kov\\'e1cs\\}"_s,
          u"2.2.\\tab N\\'e9v:\\tab P\\'e9lda Holding Zrt."_s,
          // The unfilled third member: empty name and address, the line for the mother's name.
          u"2.3.\\tab N\\'e9v:\\tab \\par"_s,
          u"Anyja neve:\\tab ........................................................\\par"_s,
          u"3\\'a0000\\'a0000,- Ft azaz *h\\'e1rommilli\\'f3* forint"_s,
          u"(\\'fczletr\\'e9sz: 60%, szavazat: 600)"_s,
          u"p\\'f3tbefizet\\'e9st el\\'f5\\'edrhat."_s,
          u"\\'fczleti \\'e9venk\\'e9nt 2 alkalommal \\'edrhat\\'f3 el\\'f5 (p\\'f3tbefizet\\'e9s "
          u"gyakoris\\'e1ga)."_s,
          u"Budapest, 2025.03.05. napj\\'e1n"_s, u"T\\'f3th \\'c1gnes"_s}},
        {"deposit",
         GenerateDepositRTF(deed, manager, lawyer),
         false,
         {u"\\pard\\fi-360\\li720\\qj\\'b7\\tab "_s,
          u"p\\'e9nzforgalmi sz\\'e1ml\\'e1j\\'e1ra 500\\~000"_s,
          u"Dr. \\'dcgyv\\'e9d \\'d6d\\'f6n"_s, u"KASZ: 36061234"_s}},
        {"apport",
         GenerateApportRTF(deed, manager, lawyer),
         true,
         {u"Laptop megnevez\\'e9s\\'fb"_s, u"\\'e9rt\\'e9kben;\\par "_s,
          u"\\'e9rt\\'e9kben.\\par "_s, u"\\pnlvlblt\\pnf1"_s,
          u"Tudom\\'e1ssal b\\'edrunk arr\\'f3l, hogy"_s}},
        {"members list, single member",
         GenerateMembersListEgyszRTF(one, founderManager, lawyer),
         false,
         {u"N\\'e9v:\\tab Anyav\\'e1llalat Zrt."_s, u"(\\'fczletr\\'e9sz: 100%)"_s}},
        {"deposit, single member",
         GenerateDepositEgyszRTF(one, founderManager, lawyer),
         false,
         {u"egyed\\'fcli tagja"_s, u"\\'d5sz \\'d6rs"_s,
          u"h\\'e1zip\\'e9nzt\\'e1r\\'e1ba 3\\~000\\~000 Ft"_s}},
        {"apport, single member",
         GenerateApportEgyszRTF(one, founderManager, lawyer),
         true,
         {u"G\\'e9pkocsi megnevez\\'e9s\\'fb"_s, u"\\'e9rt\\'e9kben.\\par "_s,
          u"\\par\\par\r\nAnyav\\'e1llalat Zrt. k\\'e9pviselet\\'e9ben \\'d5sz \\'d6rs\r\n"
          u"\\par\\par"_s}},
    };
    // Looks for any pair of angle brackets left over after filling. The footer's ">F9<" does not
    // match by itself, because its closing bracket comes before the opening one.
    static const QRegularExpression placeholder(u"<[^<>]*>"_s);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Just the two non-cash declarations expect the Symbol font, since their bullets refer to
        // \f1. The others have an empty slot at the end of the font table.
        EXPECT_TRUE(c.rtf.startsWith(
            firstLine.arg(c.symbol ? u"{\\f1\\fnil\\fcharset2 Symbol;}"_s : QString())))
            << c.rtf.left(400).toStdString();
        EXPECT_TRUE(
            c.rtf.contains(u"{\\*\\generator Quintaro "_s + GetProgramVersion() + u'}' + footer));
        EXPECT_FALSE(c.rtf.contains(placeholder)) << c.rtf.toStdString();
        for (QChar ch : c.rtf)
            ASSERT_LT(ch.unicode(), 128);
        for (const QString &expected : c.contains)
            EXPECT_TRUE(c.rtf.contains(expected)) << expected.toStdString();
    }
    // Compared after the six documents are done, so an alteration made by any one of them would
    // show here, though not which one made it.
    EXPECT_EQ(kft.Canonical(), canonical);
    EXPECT_EQ(single.Canonical(), singleCanonical);
}

// The deposit declarations state what the founding document says was paid before registration,
// where it was paid and what is left with its deadline.
TEST(FoundingDeclarations, DepositsAsTheDocumentStatesThem)
{
    using Cash = TPénzbeliVagyoniBetétBefizetésHelyével;
    // Fills an amount the way the deed stores it, as figures, words and currency. The words are
    // copied into the sentence, so they have to fit the figures by hand.
    auto money = [](TMoneyType *m, const QString &figures, const QString &words) {
        WriteText(m->Számmal, figures);
        WriteText(m->Betűvel, words);
        WriteText(m->Pénznem, u"HUF"_s);
    };
    struct Case
    {
        const char *name;
        std::function<void(Cash *)> setup;
        QString text; // the whole sentence of the paragraph, plain
    };
    // The founder's full cash contribution in the sample deed, 3 000 000 Ft. The cases below
    // subtract what was paid from it.
    const QString whole = u"3"_s + nb + u"000"_s + nb + u"000 Ft"_s;
    const Case cases[] = {
        {"the whole contribution into the cash desk", [](Cash *) {},
         u"Anyavállalat Zrt. tag befizetett a társaság házipénztárába "_s + whole +
             u" azaz hárommillió forint összeget."_s},
        {"part into the bank account, the rest by a date",
         [&](Cash *cash) {
             // Paid into the bank account is 1 200 000 of 3 000 000, so the sentence must state a
             // remainder of 1 800 000. The ISO deadline 2026-01-15 comes out in Hungarian order
             // with no-break spaces and the suffix "-ig".
             WriteText(cash->BefizetésHelye, u"PénzforgalmiSzámla"_s);
             money(cash->BejegyzésigSzolgáltatandóÖsszeg, u"1200000"_s, u"egymillió-kétszázezer"_s);
             WriteText(cash->FennmaradóÖsszegBefizetésiHatáridő, u"2026-01-15"_s);
         },
         u"Anyavállalat Zrt. tag befizetett a társaság pénzforgalmi számlájára 1"_s + nb +
             u"200"_s + nb +
             u"000 Ft azaz egymillió-kétszázezer forint összeget. A pénzbeli vagyoni "
             "hozzájárulás ("_s +
             whole + u") fennmaradó 1"_s + nb + u"800"_s + nb + u"000 Ft összegét a tag 2026."_s +
             nb + u"01."_s + nb + u"15-ig fizeti be a társaság pénzforgalmi számlájára."_s},
        {"part without a deadline: the deed's deadline",
         [&](Cash *cash) {
             // Here 3 000 000 less 1 000 000 leaves 2 000 000 without a date, so the text refers
             // to the deadline in the deed. The part already paid stays with the cash desk, while
             // the rest is announced for the bank account.
             money(cash->BejegyzésigSzolgáltatandóÖsszeg, u"1000000"_s, u"egymillió"_s);
         },
         u"Anyavállalat Zrt. tag befizetett a társaság házipénztárába 1"_s + nb + u"000"_s + nb +
             u"000 Ft azaz egymillió forint összeget. A pénzbeli vagyoni hozzájárulás ("_s + whole +
             u") fennmaradó 2"_s + nb + u"000"_s + nb +
             u"000 Ft összegét a tag a létesítő okiratban meghatározott határidőig fizeti be a "
             "társaság pénzforgalmi számlájára."_s},
        {"nothing due before registration given: the whole contribution",
         [](Cash *cash) { cash->BejegyzésigSzolgáltatandóÖsszeg->Clear(); },
         u"Anyavállalat Zrt. tag befizetett a társaság házipénztárába "_s + whole +
             u" azaz hárommillió forint összeget."_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        OpenedFixture single(u"eszkft-company.xml"_s);
        TEgyszemélyesKftAlapítóOkirat *one = single.Root().ESzKftAlapítóOkirat;
        c.setup(one->Alapító->TörzsBetét->PénzbeliVagyoniBetét);
        // The same paragraph is used twice: once as the whole list between its opening and closing
        // formatting, and once as a passage inside the finished declaration. That ties the builder
        // to the generator.
        const QString item = u"\\'b7\\tab "_s + EscapeRTF(c.text) + u" \\par "_s;
        EXPECT_EQ(BuildFounderDepositList(one->Alapító),
                  u"\\pard\\fi-360\\li720\\qj"_s + item + u"\\pard\\qj"_s);
        const auto *manager = one->ÜgyvezetésKépviselet->Ügyvezető->ItemAs<TKFTÜgyvezető>(0);
        const QString rtf = GenerateDepositEgyszRTF(one, manager, TLawyer{});
        EXPECT_TRUE(rtf.contains(item)) << rtf.toStdString();
        // The declaration claims no place or amount of its own.
        EXPECT_FALSE(rtf.contains(u"teljes eg\\'e9sz\\'e9ben"_s));
    }

    // A founder with a non-cash contribution alone paid no cash.
    OpenedFixture single(u"eszkft-company.xml"_s);
    TEgyszemélyesKftAlapítóOkirat *one = single.Root().ESzKftAlapítóOkirat;
    Cash *cash = one->Alapító->TörzsBetét->PénzbeliVagyoniBetét;
    // Both amounts are emptied in figures, words and currency, and the place of payment below as
    // well, so no remnant suggests a cash payment.
    for (TMoneyType *m : {cash->Összeg, cash->BejegyzésigSzolgáltatandóÖsszeg})
        for (TkyNodeHandler *part :
             {static_cast<TkyNodeHandler *>(m->Számmal), static_cast<TkyNodeHandler *>(m->Betűvel),
              static_cast<TkyNodeHandler *>(m->Pénznem)})
            part->Clear();
    cash->BefizetésHelye->Clear();
    const QString list = BuildFounderDepositList(one->Alapító);
    EXPECT_FALSE(list.contains(u"befizetett"_s));
    // The list is not empty in this case: it says that the founder undertook no cash contribution,
    // instead of claiming a payment.
    EXPECT_TRUE(list.contains(u"nem v\\'e1llalt"_s));
}

// The non-cash contribution declaration is there to declare a named and valued contribution.
TEST(FoundingDeclarations, NonCashDeclarationOnlyWithAContribution)
{
    struct Case
    {
        const char *name;
        QString fixture;
        std::function<void(const TLétesítőOkirat &)> setup;
        bool has;
    };
    // A contribution counts when it has both a name and a value. The cases remove one of the two
    // at a time: the names in the deed with several members, the figure in the single-member one.
    const Case cases[] = {
        {"Kft with contributions", u"kft-filled.xml"_s, [](const TLétesítőOkirat &) {}, true},
        {"Kft whose contributions are removed", u"kft-filled.xml"_s,
         [](const TLétesítőOkirat &root) {
             // Goes through the contributions of all listed members, because a single one left
             // with its name and value would keep the answer true.
             for (TLOParentedNodeHandler *tag :
                  deed::Listed(root.KftTársaságiSzerződés->Tagok->Tag()))
                 for (TLOParentedNodeHandler *item :
                      static_cast<TKFTTag *>(tag)
                          ->TörzsBetét->NemPénzbeliVagyoniHozzájárulás->Items())
                     static_cast<TNemPénzbeliVagyoniHozzájárulás *>(item)->Megnevezés->Clear();
         },
         false},
        {"single-member Kft with a car", u"eszkft-company.xml"_s, [](const TLétesítőOkirat &) {},
         true},
        {"single-member Kft whose contribution has no value", u"eszkft-company.xml"_s,
         [](const TLétesítőOkirat &root) {
             auto *items = root.ESzKftAlapítóOkirat->Alapító->TörzsBetét
                               ->NemPénzbeliVagyoniHozzájárulás.get();
             static_cast<TNemPénzbeliVagyoniHozzájárulás *>(items->Item(0))
                 ->Érték->Számmal->Clear();
         },
         false},
        {"single-member Kft without contributions", u"eszkft-nameless.xml"_s,
         [](const TLétesítőOkirat &) {}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        OpenedFixture fixture(c.fixture);
        c.setup(fixture.Root());
        EXPECT_EQ(HasNonCashContribution(fixture.Root()), c.has);
    }
    // A deed of another company form has neither of the two Kft sections, and the question must
    // still be answered with false.
    TFoundingDocument other;
    ASSERT_TRUE(other.NewEmptyDocument(tlotZrtAlapszabály));
    EXPECT_FALSE(HasNonCashContribution(*other.LétesítőOkirat()));
}

// Looks at blocks whose source fields are empty in the deed. They either switch to another wording
// or leave a gap to be filled in by hand, but must not show a raw placeholder.
TEST(FoundingDeclarations, BlocksOfUnfilledData)
{
    // A deed without an amount or a frequency allows no additional payment: point 4.1 alone.
    TFoundingDocument document;
    ASSERT_TRUE(document.NewEmptyDocument(tlotKftTársaságiSzerződés));
    TPótbefizetés *none = document.LétesítőOkirat()->KftTársaságiSzerződés->Pótbefizetés;
    EXPECT_EQ(
        BuildAdditionalPaymentClause(none),
        u"\\pard\\qj\\fi-709\\li709\\tx709\\fs24 4.1.\\tab A taggy\\'fbl\\'e9s a "
        u"vesztes\\'e9gek fedez\\'e9s\\'e9re a tagok sz\\'e1m\\'e1ra p\\'f3tbefizet\\'e9st nem "
        u"\\'edrhat el\\'f5.\\par\r\n"_s);
    // A frequency alone is enough to turn the clause from forbidding to allowing, although no
    // amount has been given.
    WriteText(none->Gyakoriság->ÜzletiÉvenként, u"3"_s);
    const QString allowed = BuildAdditionalPaymentClause(none);
    EXPECT_TRUE(allowed.contains(u"p\\'f3tbefizet\\'e9st el\\'f5\\'edrhat."_s));
    EXPECT_TRUE(allowed.contains(u"\\'fczleti \\'e9venk\\'e9nt 3 alkalommal"_s));
    // The earlier value of 3 times a year is still in the deed. The single occasion takes
    // precedence over it in the text.
    none->Gyakoriság->EgyAlkalommal->SetTrue();
    EXPECT_TRUE(BuildAdditionalPaymentClause(none).contains(
        u"egy alkalommal, a sz\\'e1mviteli t\\'f6rv\\'e9ny szerinti"_s));

    // A founder without person or firm data: no placeholder is left in the block.
    OpenedFixture nameless(u"eszkft-nameless.xml"_s);
    const QString block = BuildFounderDataItem(nameless.Root().ESzKftAlapítóOkirat->Alapító);
    EXPECT_FALSE(block.contains(u'<')) << block.toStdString();
    EXPECT_TRUE(block.contains(u"N\\'e9v:\\tab \\par"_s));
    // In place of the mother's name the block has a run of at least 56 dots to write on.
    EXPECT_TRUE(block.contains(QString(56, u'.')));
}

// A member's share in the members list: its own figure, else its contribution's share of all the
// members' contributions, else none, and the line names only its votes.
TEST(FoundingDeclarations, AMembersShareIsItsOwnItsContributionsOrNone)
{
    TFoundingDocument document;
    ASSERT_TRUE(document.NewEmptyDocument(tlotKftTársaságiSzerződés));
    TKFTTagok *members = document.LétesítőOkirat()->KftTársaságiSzerződés->Tagok;
    TNamedSequence *tags = members->Tag();
    // A new item is inserted after the last one, so the loop relies on a new deed starting with at
    // least one member.
    while (tags->Items().size() < 3)
        tags->AddNewItemAfter(tags->Items().last());
    struct Row
    {
        const char *contribution, *share, *votes;
        QString line; // as the list writes it
    };
    // The contributions add up to 900 000. The first member's would be two thirds of that, but its
    // own figure of 55 wins. The second has no figure, so 300 000 of 900 000 gives 33,33% with a
    // decimal comma. The third has neither and keeps just its votes.
    const Row rows[] = {
        {"600000", "55", "400", u"(üzletrész: 55%, szavazat: 400)"_s},
        {"300000", "", "300", u"(üzletrész: 33,33%, szavazat: 300)"_s},
        {"", "", "100", u"(szavazat: 100)"_s},
    };
    for (int i = 0; i < 3; ++i) {
        auto *tag = tags->ItemAs<TKFTTag>(i);
        WriteText(tag->TörzsBetét->Összeg->Számmal, QString::fromLatin1(rows[i].contribution));
        WriteText(tag->Üzletrész->ÜzletrészMértéke, QString::fromLatin1(rows[i].share));
        WriteText(tag->Szavazat->SzavazatSzám, QString::fromLatin1(rows[i].votes));
    }
    const QString list = BuildMembersDataList(members);
    for (const Row &row : rows)
        EXPECT_TRUE(list.contains(TextToRTF(row.line))) << row.line.toStdString();
    // Guards against the third member's line being written with the label and the percent sign but
    // no number between them.
    EXPECT_FALSE(list.contains(TextToRTF(u"üzletrész: %"_s))) << list.toStdString();
}

// The declarations read as Hungarian is read: the article before the company's name follows its
// first sound, and the one-member non-cash declaration speaks of its one founder in the singular
// (and in the first person singular where the manager signs alone); every date before "napján"
// has its full stop, in the founding decision as in the declarations.
TEST(FoundingDeclarations, ArticlesNumbersAndDatesReadAsHungarian)
{
    TLawyer lawyer;
    lawyer.Name = u"Dr. Ügyvéd Ödön"_s;
    struct Case
    {
        QString name, article; // the article the name takes, capitalised
    };
    // The first two names begin with a vowel, one of them accented, and take "Az"; the consonant
    // in the third calls for "A".
    const Case cases[] = {
        {u"Egyedül Kft."_s, u"Az"_s}, {u"Őszi Kft."_s, u"Az"_s}, {u"Példa Kft."_s, u"A"_s}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        OpenedFixture kft(u"kft-filled.xml"_s);
        TKftTársaságiSzerződés *deed = kft.document.LétesítőOkirat()->KftTársaságiSzerződés;
        WriteText(deed->ÁltalánosAdatok->Cégnév, c.name);
        const auto *manager = deed->ÜgyvezetésKépviselet->Ügyvezető->ItemAs<TKFTÜgyvezető>(1);
        // The opposite article is searched for as well, so a document that used the right form in
        // one place and the wrong one in another would fail. The blank after the article keeps "A"
        // from matching the start of "Az".
        const QString other = c.article == u"A"_s ? u"Az"_s : u"A"_s;
        // The members list's heading, and the non-cash declaration's sentence with the name bold.
        const QString list = GenerateMembersListRTF(deed, manager, lawyer);
        EXPECT_TRUE(list.contains(TextToRTF(c.article + u' ' + c.name)));
        EXPECT_FALSE(list.contains(TextToRTF(other + u' ' + c.name)));
        const QString apport = GenerateApportRTF(deed, manager, lawyer);
        // In this declaration the name is in a bold group of its own and the article stands
        // outside it, so the expected text is put together from two separately converted pieces.
        const QString bold = u"{\\b "_s + TextToRTF(c.name) + u'}';
        EXPECT_TRUE(apport.contains(TextToRTF(u"hogy "_s + c.article.toLower() + u' ') + bold));
        EXPECT_FALSE(apport.contains(TextToRTF(u"hogy "_s + other.toLower() + u' ') + bold));
    }

    // One founder, a firm, with the manager beside it: two sign, the founder in the singular.
    OpenedFixture single(u"eszkft-company.xml"_s);
    const TEgyszemélyesKftAlapítóOkirat *one = single.Root().ESzKftAlapítóOkirat;
    const auto *founderManager = one->ÜgyvezetésKépviselet->Ügyvezető->ItemAs<TKFTÜgyvezető>(0);
    // The founding firm signs through its representative and the manager signs too. The verb about
    // their knowledge is therefore plural, "bírunk", while the founder and its contribution stay
    // singular.
    const QString two = GenerateApportEgyszRTF(one, founderManager, lawyer);
    EXPECT_TRUE(two.contains(TextToRTF(u" alapítója a nem pénzbeli vagyoni hozzájárulását a "
                                       u"társaság rendelkezésére bocsátotta"_s)));
    EXPECT_FALSE(two.contains(TextToRTF(u" tagjai "_s)));
    EXPECT_TRUE(two.contains(TextToRTF(u"Tudomással bírunk arról"_s)));
    // A founder that signs nothing of its own: the manager alone knows.
    OpenedFixture nameless(u"eszkft-nameless.xml"_s);
    const TEgyszemélyesKftAlapítóOkirat *alone = nameless.Root().ESzKftAlapítóOkirat;
    // This founder has no name and so gives no signature, which leaves the manager alone and the
    // verb in the singular, "bírok".
    const QString sole = GenerateApportEgyszRTF(
        alone, alone->ÜgyvezetésKépviselet->Ügyvezető->ItemAs<TKFTÜgyvezető>(0), lawyer);
    EXPECT_TRUE(sole.contains(TextToRTF(u"Tudomással bírok arról"_s)));
    // The members list of several members keeps the plural.
    OpenedFixture kft(u"kft-filled.xml"_s);
    const TKftTársaságiSzerződés *deed = kft.Root().KftTársaságiSzerződés;
    EXPECT_TRUE(GenerateApportRTF(
                    deed, deed->ÜgyvezetésKépviselet->Ügyvezető->ItemAs<TKFTÜgyvezető>(1), lawyer)
                    .contains(TextToRTF(u" tagjai a nem pénzbeli vagyoni hozzájárulásukat"_s)));

    // Matches a digit followed directly by a blank and "napj", as in "05 napj"; with the full
    // stop, "05. napj" does not match. The pattern stops before the accented letter, which is an
    // escape in the RTF.
    static const QRegularExpression bareDate(u"\\d napj"_s);
    for (const QString &rtf : {GenerateEgyszKftFoundingDecisionRTF(one, founderManager), two})
        EXPECT_FALSE(bareDate.match(rtf).hasMatch()) << rtf.toStdString();
}

// Follows an address from the deed into a finished declaration. This form has a comma after the
// town, unlike the text from JoinAddressParts, but it leaves out the district and staircase in the
// same way.
TEST(FoundingDeclarations, DirectorsCountryBeforeThePostalCode)
{
    OpenedFixture kft(u"kft-filled.xml"_s);
    TKftTársaságiSzerződés *deed = kft.Root().KftTársaságiSzerződés;
    auto *manager = deed->ÜgyvezetésKépviselet->Ügyvezető->ItemAs<TKFTÜgyvezető>(1);
    TTCTagoltCím *home = manager->TermészetesSzemély->Lakcím->TagoltCím;
    // The country is filled in to show where it goes, the district and staircase to show that they
    // are dropped: the expected address runs from HU 1117 Budapest to the house number without XI.
    // or B.
    WriteText(home->Ország, u"HU"_s);
    WriteText(home->Kerület, u"XI."_s);
    WriteText(home->Lépcsőház, u"B"_s);
    const QString rtf = GenerateDepositRTF(deed, manager, TLawyer{});
    EXPECT_TRUE(rtf.contains(u"HU 1117 Budapest, Irinyi J\\'f3zsef utca 4."_s))
        << rtf.toStdString();
    EXPECT_FALSE(rtf.contains(u"XI."_s));
}

} // namespace export_foundingdeclarations_test
} // namespace
