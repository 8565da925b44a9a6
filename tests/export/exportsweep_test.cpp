// Every RTF export of every founding and contract-template fixture, as it is, with its amounts in
// euro, with its registration numbers typed as ten digits and with lists long enough for
// two-digit numbers and two-letter marks, read back as a lawyer reads it: no "a(z)" before a name
// or number the program knows, no article that does not fit what follows, no registration number
// outside the registry's form, no amount in another currency than the document's, and no list
// number or mark touching its text or pushed past its indent.
#include "export/foundingdeclarations.h"
#include "export/foundingdeed.h"
#include "export/foundingresolutions.h"
#include "export/placeholders.h"
#include "export/szmrtfexport.h"

#include "contract/model/contractdocument.h"
#include "contract/model/szerzodesminta.h"
#include "contract/model/vagyon.h"
#include "founding/model/foundingdocument.h"
#include "founding/model/letesitookirat.h"
#include "founding/model/szemely.h"
#include "founding/model/tagok.h"
#include "founding/model/ugyvezetes.h"

#include "framework/codepage.h"
#include "framework/verstring.h"

#include "exporttesting.h"
#include "support/testfiles.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
namespace export_exportsweep_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// ---- reading RTF back -----------------------------------------------------------------------

// A paragraph as a word processor lays it out: its indents and tab stops in twips, the font size
// of its first character in half points, and its text (tabs as '\t').
struct TParagraph
{
    int First = 0;
    int Left = 0;
    QList<int> Tabs;
    int Size = 24;
    bool Bold = false;
    QString Text;
};

QList<TParagraph> paragraphsOf(const QString &rtf)
{
    struct TGroup
    {
        int Size = 24;
        bool Bold = false;
        bool Skip = false;
    };
    static const QStringList skipped = {u"fonttbl"_s, u"colortbl"_s, u"stylesheet"_s, u"info"_s,
                                        u"header"_s,  u"footer"_s,   u"pict"_s,       u"fldinst"_s};
    QList<TParagraph> paragraphs;
    QList<TGroup> groups{TGroup()};
    TParagraph current;
    bool started = false;
    const auto add = [&](const QString &text) {
        if (groups.last().Skip)
            return;
        if (!started) {
            current.Size = groups.last().Size;
            current.Bold = groups.last().Bold;
            started = true;
        }
        current.Text += text;
    };
    const auto finish = [&] {
        paragraphs << current;
        current.Text.clear();
        started = false;
    };
    int skipNext = 0; // the fallback characters after \u
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const QChar c = rtf.at(i);
        if (c == u'{') {
            groups.append(groups.last());
            continue;
        }
        if (c == u'}') {
            if (groups.size() > 1)
                groups.removeLast();
            continue;
        }
        if (c == u'\r' || c == u'\n')
            continue;
        if (c != u'\\') {
            if (skipNext > 0)
                --skipNext;
            else
                add(QString(c));
            continue;
        }
        if (i + 1 >= rtf.size())
            break;
        const QChar n = rtf.at(++i);
        if (n == u'\'') {
            const QByteArray byte = QByteArray::fromHex(rtf.mid(i + 1, 2).toLatin1());
            i += 2;
            if (skipNext > 0)
                --skipNext;
            else
                add(FromCP1250(byte));
            continue;
        }
        if (n == u'~') {
            add(QString(QChar(0x00a0)));
            continue;
        }
        if (n == u'*') {
            groups.last().Skip = true;
            continue;
        }
        if (!n.isLetter()) {
            if (n == u'{' || n == u'}' || n == u'\\')
                add(QString(n));
            else if (n == u'_')
                add(u"-"_s);
            continue;
        }
        qsizetype end = i;
        while (end < rtf.size() && rtf.at(end).isLetter())
            ++end;
        const QString word = rtf.mid(i, end - i);
        qsizetype digitsEnd = end;
        if (digitsEnd < rtf.size() && rtf.at(digitsEnd) == u'-')
            ++digitsEnd;
        while (digitsEnd < rtf.size() && rtf.at(digitsEnd).isDigit())
            ++digitsEnd;
        const bool hasParameter = digitsEnd > end;
        const int parameter = hasParameter ? rtf.mid(end, digitsEnd - end).toInt() : 0;
        i = digitsEnd;
        if (i < rtf.size() && rtf.at(i) == u' ')
            ; // the delimiter, eaten
        else
            --i;
        if (skipped.contains(word)) {
            groups.last().Skip = true;
        } else if (word == u"par"_s) {
            if (!groups.last().Skip)
                finish();
        } else if (word == u"pard"_s) {
            current.First = 0;
            current.Left = 0;
            current.Tabs.clear();
        } else if (word == u"fi"_s) {
            current.First = parameter;
        } else if (word == u"li"_s) {
            current.Left = parameter;
        } else if (word == u"tx"_s) {
            current.Tabs << parameter;
        } else if (word == u"fs"_s) {
            groups.last().Size = parameter;
        } else if (word == u"b"_s) {
            groups.last().Bold = !hasParameter || parameter != 0;
        } else if (word == u"plain"_s) {
            groups.last().Size = 24;
            groups.last().Bold = false;
        } else if (word == u"tab"_s) {
            add(u"\t"_s);
        } else if (word == u"line"_s) {
            add(u"\n"_s);
        } else if (word == u"u"_s) {
            add(QString(QChar(char16_t(parameter))));
            skipNext = 1;
        }
    }
    if (started)
        finish();
    return paragraphs;
}

// The width of a text in twips in a font of the size (half points), the letters of Times New
// Roman in ems, bold a little wider.
int widthOf(const QString &text, int size, bool bold)
{
    double ems = 0;
    for (const QChar c : text) {
        if (c.isDigit())
            ems += 0.5;
        else if (QStringView(u".,:;").contains(c))
            ems += 0.25;
        else if (QStringView(u"()-–").contains(c))
            ems += 0.333;
        else if (QStringView(u"ijltf").contains(c))
            ems += 0.278;
        else if (QStringView(u"rs").contains(c))
            ems += 0.389;
        else if (QStringView(u"mw").contains(c))
            ems += 0.778;
        else if (c.isUpper())
            ems += 0.722;
        else if (c == u' ' || c == QChar(0x00a0))
            ems += 0.25;
        else
            ems += 0.5;
    }
    return int(ems * size * 10 * (bold ? 1.05 : 1.0) + 0.5);
}

// ---- the checks -----------------------------------------------------------------------------

// The text of the paragraphs, one a line.
QString textOf(const QString &rtf)
{
    QString text;
    for (const TParagraph &p : paragraphsOf(rtf))
        text += p.Text + u'\n';
    return text;
}

// What a lawyer would correct in an export, one line a fault.
QStringList faultsOf(const QString &rtf, const QString &currency)
{
    QStringList faults;
    const QList<TParagraph> paragraphs = paragraphsOf(rtf);
    const QString text = textOf(rtf);

    // A list number or mark before a tab: it ends clear of where its text starts.
    static const QRegularExpression marker(u"^[\\w.()\\-–·]{1,8}$"_s);
    for (const TParagraph &p : paragraphs) {
        const qsizetype tab = p.Text.indexOf(u'\t');
        if (p.First >= 0 || tab <= 0 || !marker.match(p.Text.left(tab)).hasMatch())
            continue;
        const int start = p.Left + p.First;
        int stop = p.Left > start ? p.Left : std::numeric_limits<int>::max();
        for (const int t : p.Tabs)
            if (t > start)
                stop = std::min(stop, t);
        const int width = widthOf(p.Text.left(tab), p.Size, p.Bold);
        // Room of a narrow space at least between the mark and its text.
        if (stop != std::numeric_limits<int>::max() && start + width + 60 > stop)
            faults << u"the mark „%1” (%2 twips) touches its text at %3: %4"_s.arg(
                p.Text.left(tab), QString::number(width), QString::number(stop - start),
                p.Text.mid(tab + 1, 40));
    }

    // "a(z)" before a value the export knows.
    static const QRegularExpression undecided(u"[Aa]\\(z\\) ([^\\s.…_]\\S*)"_s);
    for (auto it = undecided.globalMatch(text); it.hasNext();)
        faults << u"„%1”"_s.arg(it.next().captured(0));
    // An article that does not fit the word after it.
    static const QRegularExpression article(u"(?<![\\w(])([Aa][Zz]?) (\\S+)"_s);
    for (auto it = article.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString word = m.captured(2);
        const std::optional<bool> vowel = ReadsFromAVowel(word);
        if (vowel && *vowel != (m.captured(1).size() == 2))
            faults << u"„%1”"_s.arg(m.captured(0));
    }
    // An amount of five digits or more not in groups of three, a currency without its amount.
    static const QRegularExpression ungrouped(
        u"(?<![\\d.,])\\d{5,}(?= ?(?:Ft|EUR|HUF|forint|euró)\\b)"_s);
    for (auto it = ungrouped.globalMatch(text); it.hasNext();)
        faults << u"the ungrouped amount %1"_s.arg(it.next().captured(0));
    static const QRegularExpression bareCurrency(u"(?:[:,]|összege) (?:Ft|EUR|HUF)\\b.{0,20}"_s);
    for (auto it = bareCurrency.globalMatch(text); it.hasNext();)
        faults << u"a currency without its amount: „%1”"_s.arg(it.next().captured(0));
    // A date before "-ig" with its own full stop, a date in the ISO form, a blank before a colon.
    static const QRegularExpression badDate(u"\\d\\.-ig|\\b\\d{4}-\\d\\d-\\d\\d\\b|\\w :"_s);
    for (auto it = badDate.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        faults << u"„%1”"_s.arg(text.mid(std::max<qsizetype>(0, m.capturedStart() - 20), 40));
    }
    // A registration number outside the registry's form.
    static const QRegularExpression bareNumber(
        u"(?<![\\d-])(0[1-9]|1\\d|20)(0[1-9]|1\\d|2[0-3])\\d{6}(?![\\d-])"_s);
    for (auto it = bareNumber.globalMatch(text); it.hasNext();)
        faults << u"the registration number %1"_s.arg(it.next().captured(0));
    // An amount in the forint in a document of another currency.
    if (!currency.isEmpty()) {
        static const QRegularExpression forint(u"\\b(Ft|forint)\\b"_s);
        for (auto it = forint.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            faults << u"„%1” in a document in %2"_s.arg(
                text.mid(std::max<qsizetype>(0, m.capturedStart() - 30), 36), currency);
        }
    }
    return faults;
}

// ---- the documents --------------------------------------------------------------------------

// The fixture's text with each change made.
QString changed(QString text, const QList<std::pair<QRegularExpression, QString>> &changes)
{
    for (const auto &[from, to] : changes)
        text.replace(from, to);
    return text;
}

// The variants of a fixture each export is read in.
struct TVariant
{
    QString Name;
    QString Currency; // the document's when it is not the forint
    QList<std::pair<QRegularExpression, QString>> Changes;
    // Names the variant writes, each with the article a lawyer reads before it.
    QList<std::pair<QString, QString>> Articles = {};
};

// Names that begin with a number, a vowel, capitals said as a word or by their letters, a Roman
// numeral and a y said as an i, each with its article.
const QList<std::pair<QString, QString>> &namesAndArticles()
{
    static const QList<std::pair<QString, QString>> names = {
        {u"1061 Budapest, Andrássy út 1. alatti ingatlan"_s, u"az"_s},
        {u"Irodabútor"_s, u"az"_s},
        {u"MÁV Példa Kft."_s, u"a"_s},
        {u"MOL Példa Kft."_s, u"a"_s},
        {u"XI. Kerületi Kft."_s, u"a"_s},
        {u"II. Rákóczi Kft."_s, u"a"_s},
        {u"S-Trans Kft."_s, u"az"_s},
        {u"Ybl Irodaház Kft."_s, u"az"_s},
    };
    return names;
}

// A variant for each of those names, written as the contributions' and the companies' names of a
// file whose elements carry the given prefix.
void appendNamedVariants(QList<TVariant> &variants, const QString &prefix)
{
    for (const auto &[name, article] : namesAndArticles()) {
        const auto element = [&prefix, &name](const QString &local) {
            return std::pair{QRegularExpression(u"<%1%2>[^<]*</%1%2>"_s.arg(prefix, local)),
                             u"<%1%2>%3</%1%2>"_s.arg(prefix, local, name)};
        };
        variants.append({u"named "_s + name,
                         {},
                         {element(u"Megnevezés"_s), element(u"Cégnév"_s)},
                         {{name, article}}});
    }
}

// Each article written before the name that does not fit it.
QStringList articleFaults(const QString &text, const QString &name, const QString &article)
{
    QStringList faults;
    const QRegularExpression before(u"(?<![\\w(])([Aa][Zz]?) "_s +
                                    QRegularExpression::escape(name.section(u' ', 0, 0)));
    for (auto it = before.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(1).toLower() != article)
            faults << u"„%1” where „%2” fits"_s.arg(m.captured(0), article);
    }
    return faults;
}

QList<TVariant> foundingVariants()
{
    QString sites;
    for (int k = 1; k <= 30; ++k)
        sites += u"<lo:Telephely><lo:TagoltCím><lo:Irsz>2879</lo:Irsz><lo:Hely>Kisbér</lo:Hely>"
                 u"<lo:Terület>Fő</lo:Terület><lo:Jelleg>utca</lo:Jelleg><lo:Hsz>%1.</lo:Hsz>"
                 u"</lo:TagoltCím></lo:Telephely>"_s.arg(k);
    QString activities;
    for (int k = 1; k <= 12; ++k)
        activities += u"<lo:TovábbiTevékenység>0123 Citrusféle termesztése %1"
                      u"</lo:TovábbiTevékenység>"_s.arg(k);
    QList<TVariant> variants = {
        {u"as it is"_s, {}, {}},
        {u"in euro"_s,
         u"EUR"_s,
         {{QRegularExpression(u"<lo:Pénznem>HUF</lo:Pénznem>"_s),
           u"<lo:Pénznem>EUR</lo:Pénznem>"_s}}},
        {u"numbers typed as digits, the names from a vowel"_s,
         {},
         {{QRegularExpression(
               u"<lo:Cégjegyzékszám>(\\d\\d)-(\\d\\d)-(\\d{6})</lo:Cégjegyzékszám>"_s),
           u"<lo:Cégjegyzékszám>\\1\\2\\3</lo:Cégjegyzékszám>"_s},
          {QRegularExpression(u"<lo:Cégnév>[^<]*</lo:Cégnév>"_s),
           u"<lo:Cégnév>Ezüstfenyő Kereskedelmi Kft.</lo:Cégnév>"_s},
          {QRegularExpression(u"<lo:Irsz>\\d+</lo:Irsz>"_s), u"<lo:Irsz>1061</lo:Irsz>"_s}}},
        {u"long lists"_s,
         {},
         {{QRegularExpression(u"<lo:CégTelephelyek>.*?</lo:CégTelephelyek>"_s),
           u"<lo:CégTelephelyek>"_s + sites + u"</lo:CégTelephelyek>"_s},
          {QRegularExpression(u"(<lo:TovábbiTevékenység>[^<]*</lo:TovábbiTevékenység>)"_s),
           u"\\1"_s + activities},
          {QRegularExpression(u"(<lo:Tagok>)(<lo:Tag>.*?</lo:Tag>)"_s),
           u"\\1\\2\\2\\2\\2\\2\\2\\2\\2\\2\\2\\2"_s}}},
    };
    appendNamedVariants(variants, u"lo:"_s);
    return variants;
}

// The exports of a founding document: its deed and the declarations its editor offers.
QList<std::pair<QString, QString>> foundingExports(const founding::TLétesítőOkirat &root)
{
    using namespace founding;
    TLawyer lawyer = FixtureLawyer();
    lawyer.Address = {{}, u"1052"_s, u"Budapest"_s, u"Váci"_s, u"utca"_s, u"7."_s, {}, {}, {}};
    QList<std::pair<QString, QString>> exports;
    exports.append({u"deed"_s, FoundingDeedLines(root).join(u"\r\n"_s)});
    const auto managerOf = [](const TNamedSequence *managers) -> TKFTÜgyvezető * {
        for (int i = 0; managers && i < managers->Count(); ++i)
            if (auto *m = managers->ItemAs<TKFTÜgyvezető>(i);
                m && m->TermészetesSzemély && m->TermészetesSzemély->Changed())
                return m;
        return managers && managers->Count() ? managers->ItemAs<TKFTÜgyvezető>(0) : nullptr;
    };
    if (const TKftTársaságiSzerződés *deed = root.KftTársaságiSzerződés) {
        const TKFTÜgyvezető *manager = managerOf(deed->ÜgyvezetésKépviselet->Ügyvezető.get());
        exports.append({u"members list"_s, GenerateMembersListRTF(deed, manager, lawyer)});
        exports.append({u"deposit"_s, GenerateDepositRTF(deed, manager, lawyer)});
        exports.append({u"non-cash"_s, GenerateApportRTF(deed, manager, lawyer)});
        exports.append({u"minutes"_s, GenerateKftFoundingMinutesRTF(
                                          deed, manager, deed->Tagok->Tag()->ItemAs<TKFTTag>(0))});
        exports.append(
            {u"warrant"_s, GenerateLOFoundingWarrantRTF(
                               root, manager ? manager->TermészetesSzemély : nullptr, lawyer)});
    } else if (const TEgyszemélyesKftAlapítóOkirat *deed = root.ESzKftAlapítóOkirat) {
        const TKFTÜgyvezető *manager = managerOf(deed->ÜgyvezetésKépviselet->Ügyvezető.get());
        exports.append({u"members list"_s, GenerateMembersListEgyszRTF(deed, manager, lawyer)});
        exports.append({u"deposit"_s, GenerateDepositEgyszRTF(deed, manager, lawyer)});
        exports.append({u"non-cash"_s, GenerateApportEgyszRTF(deed, manager, lawyer)});
        exports.append(
            {u"founder's decision"_s, GenerateEgyszKftFoundingDecisionRTF(deed, manager)});
        exports.append(
            {u"warrant"_s, GenerateLOFoundingWarrantRTF(
                               root, manager ? manager->TermészetesSzemély : nullptr, lawyer)});
    }
    return exports;
}

} // namespace

TEST(ExportSweep, EveryExportOfEveryFoundingFixtureReadsAsALawyerWritesIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int exports = 0;
    for (const QString &fixture : {u"founding/kft-filled.xml"_s, u"founding/eszkft-company.xml"_s,
                                   u"founding/eszkft-nameless.xml"_s, u"founding/newkft.xml"_s,
                                   u"smoke/kft-founding.xml"_s}) {
        const QString text = QString::fromUtf8(fixtureBytes(fixture))
                                 .replace(u"VERSION"_s, GetProgramVersion())
                                 .replace(u"TIME"_s, u"2025-03-05T10:00:00Z"_s);
        for (const TVariant &variant : foundingVariants()) {
            SCOPED_TRACE((fixture + u", "_s + variant.Name).toStdString());
            const QString path =
                writeFile(dir, u"sweep.xml"_s, changed(text, variant.Changes).toUtf8());
            founding::TFoundingDocument document;
            ASSERT_TRUE(document.OpenFile(path)) << document.LastError().toStdString();
            for (const auto &[name, rtf] : foundingExports(*document.LétesítőOkirat())) {
                if (rtf.isEmpty())
                    continue;
                ++exports;
                // Under QUINTARO_SHOTS, each export written there to read in a word processor.
                if (const QString shots = qEnvironmentVariable("QUINTARO_SHOTS");
                    !shots.isEmpty()) {
                    QFile out(shots + u"/sweep-%1-%2-%3.rtf"_s
                                          .arg(QFileInfo(fixture).baseName(),
                                               QString(variant.Name).left(12).replace(u' ', u'_'),
                                               name)
                                          .replace(u' ', u'_'));
                    if (out.open(QIODevice::WriteOnly))
                        out.write(ToCP1250(rtf));
                }
                QStringList faults = faultsOf(rtf, variant.Currency);
                const QString read = textOf(rtf);
                for (const auto &[named, article] : variant.Articles)
                    faults << articleFaults(read, named, article);
                for (const QString &fault : faults)
                    ADD_FAILURE() << name.toStdString() << ": " << fault.toStdString();
            }
        }
    }
    EXPECT_GT(exports, 80);
}

TEST(ExportSweep, EveryDeedOfEveryFilledTemplateReadsAsALawyerWritesIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct TTemplate
    {
        const char *File;
        TkySZMType Form;
    };
    int deeds = 0;
    for (const TTemplate &t :
         {TTemplate{"filled-kft.xml", kySZMKft}, TTemplate{"filled-1szkft.xml", kySZM1szKft},
          TTemplate{"filled-bt.xml", kySZMBt}, TTemplate{"filled-zrt.xml", kySZMZrt}}) {
        const QString text =
            QString::fromUtf8(fixtureBytes(u"contract/"_s + QString::fromLatin1(t.File)));
        QString sites;
        for (int k = 1; k <= 30; ++k)
            sites +=
                u"<Alrovat sorszám=\"%1\"><TagoltCím><Ország>HU</Ország><Irsz>2879</Irsz>"
                u"<Hely>Kisbér</Hely><Ker/><Terület>Fő</Terület><Jelleg>utca</Jelleg>"
                u"<Hsz>%1.</Hsz><Épület/><Lépcsőház/><Szint/><Ajtó/></TagoltCím></Alrovat>"_s.arg(
                    k);
        QString activities;
        for (int k = 1; k <= 12; ++k)
            activities += u"<Alrovat sorszám=\"%1\"><TEÁOR_08>0123</TEÁOR_08>"
                          u"<TevékenységiKörMegnevezés>Citrusféle termesztése %1"
                          u"</TevékenységiKörMegnevezés></Alrovat>"_s.arg(k);
        QList<TVariant> variants = {
            {u"as it is"_s, {}, {}},
            {u"long lists"_s,
             {},
             {{QRegularExpression(u"<CégTelephelye>.*?</CégTelephelye>"_s),
               u"<CégTelephelye>"_s + sites + u"</CégTelephelye>"_s},
              {QRegularExpression(u"(<CégTevékenységiKöre>.*?<Felsorolás>).*?(</Felsorolás>)"_s),
               u"\\1"_s + activities + u"\\2"_s}}},
            {u"in euro"_s,
             u"EUR"_s,
             {{QRegularExpression(u"<Pénznem>[^<]*</Pénznem>|<Pénznem/>"_s),
               u"<Pénznem>EUR</Pénznem>"_s}}},
            {u"numbers typed as digits"_s,
             {},
             {{QRegularExpression(u"<Cégjegyzékszám>[^<]*</Cégjegyzékszám>|<Cégjegyzékszám/>"_s),
               u"<Cégjegyzékszám>0110045678</Cégjegyzékszám>"_s}}},
            {u"dates as typed"_s,
             {},
             {{QRegularExpression(
                   u"<RendelkezésreBocsátásIdeje>[^<]*</RendelkezésreBocsátásIdeje>"_s),
               u"<RendelkezésreBocsátásIdeje>2024-09-30</RendelkezésreBocsátásIdeje>"_s},
              {QRegularExpression(u"<PénzbeliHozzájárulás>[^<]*</PénzbeliHozzájárulás>"_s),
               u"<PénzbeliHozzájárulás>2024.09.30.</PénzbeliHozzájárulás>"_s}}},
        };
        appendNamedVariants(variants, {});
        for (const TVariant &variant : variants) {
            SCOPED_TRACE((QString::fromLatin1(t.File) + u", "_s + variant.Name).toStdString());
            const QString path = writeFile(dir, QString::fromLatin1(t.File),
                                           changed(text, variant.Changes).toUtf8());
            contract::TContractDocument document;
            ASSERT_TRUE(document.OpenFile(path));
            const contract::TSzerződésminta *model = document.Szerződésminta();
            // The document's own currency: that of its capital, whatever its text.
            const QString own = model->ÁltalánosAdatok->TársaságVagyona->Pénznem
                                    ? NodeTextOf(model->ÁltalánosAdatok->TársaságVagyona->Pénznem)
                                    : QString();
            const bool forint = own.isEmpty() || own == u"HUF"_s;
            const QString rtf = BuildSZMRTF(*model, t.Form, TSZMExportContext());
            ASSERT_FALSE(rtf.isEmpty());
            ++deeds;
            QStringList faults = faultsOf(rtf, forint ? QString() : own);
            const QString read = textOf(rtf);
            for (const auto &[named, article] : variant.Articles)
                faults << articleFaults(read, named, article);
            for (const QString &fault : faults)
                ADD_FAILURE() << fault.toStdString();
        }
    }
    EXPECT_EQ(deeds, 4 * (5 + 8));
}

// An older one-member template keeps the highest amount of its additional payment: the deed
// writes it after the chapter's text.
TEST(ExportSweep, AnOlderOneMemberTemplatesAdditionalPaymentReachesTheDeed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    contract::TContractDocument document;
    ASSERT_TRUE(document.OpenFile(
        writeFile(dir, u"old.xml"_s, fixtureBytes(u"contract/old/egyszkft-4.10.3.xml"_s))));
    const QString text =
        textOf(BuildSZMRTF(*document.Szerződésminta(), kySZM1szKft, TSZMExportContext()));
    EXPECT_TRUE(text.contains(u"A pótbefizetés legmagasabb összege: 200\u00a0000 Ft."_s))
        << text.toStdString();
    EXPECT_TRUE(
        faultsOf(BuildSZMRTF(*document.Szerződésminta(), kySZM1szKft, TSZMExportContext()), {})
            .isEmpty());
}

} // namespace export_exportsweep_test
} // namespace
