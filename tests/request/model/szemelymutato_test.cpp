#include "request/model/adatlap.h"
#include "request/model/adoazonositojel.h"
#include "request/model/cegazonosito.h"
#include "request/model/cegbejegyzesikerelem.h"
#include "request/model/euid.h"
#include "request/model/kerelmezoadatai.h"
#include "request/model/kezbesitesimegbizott.h"
#include "request/model/orszag.h"
#include "request/model/szemelymutato.h"
#include "request/model/tagoltcim.h"
#include "request/model/termeszetesszemely.h"
#include "request/model/tisztseg.h"
#include "request/model/zalogjogosult.h"

#include "modeltesting.h"

#include <gtest/gtest.h>

namespace {
namespace request_model_szemelymutato_test {

using namespace Qt::Literals::StringLiterals;
using namespace request;

namespace {

const char *const kName = "<Név>Kiss Péter</Név>";
const char *const kBorn1900 = "<SzületésiIdő>1900-01-01</SzületésiIdő>";
const char *const kMother = "<AnyjaNeve>Nagy Éva</AnyjaNeve>";
const char *const kTaxId1900 = "<AdóazonosítóJel>8120530004</AdóazonosítóJel>";
const char *const kHome = "<Lakóhely><TagoltCím><Irsz>9000</Irsz><Hely>Győr</Hely>"
                          "<Jelleg>utca</Jelleg></TagoltCím></Lakóhely>";

const char *const kFirm = "<Cégjegyzékszám>0109123456</Cégjegyzékszám><NincsEUID>true</NincsEUID>"
                          "<Név>Példa Kft.</Név><TagoltCím><Irsz>9000</Irsz><Hely>Győr</Hely>"
                          "<Jelleg>utca</Jelleg></TagoltCím><Adószám>12345676123</Adószám>";

QString person(std::initializer_list<const char *> parts)
{
    QString xml;
    for (const char *part : parts)
        xml += QString::fromUtf8(part);
    return xml;
}

} // namespace

TEST(TSzemélymutató, PersonRules)
{
    enum Flags { None = 0, Needed = 1, Verify = 2, BirthNeeded = 4, VerifyBirth = 8 };
    struct Case
    {
        const char *name;
        QString content;
        int flags;
        TDocumentType type;
        TkyState state;
        const char *message;
    };
    const char *kindsMessage =
        "Adóazonosító jelből egyidejűleg csak egyféle tölthető vagy annak hiánya jelezhető.";
    const char *foreignMessage = "A külföldi közteherviselés adatok együttes megadása kötelező.";
    const char *linkMessage =
        "A megadott azonosító jel ezzel a születési idővel nem felel meg a képzési szabályoknak.";
    const Case cases[] = {
        {"Hungarian person", person({kName, kBorn1900, kMother, kTaxId1900, kHome}),
         Needed | Verify | BirthNeeded | VerifyBirth, dtRegistration, kysOK, ""},
        {"foreign person",
         person({kName, kMother,
                 "<KülföldiAdóazonosítóJel>AB 12</KülföldiAdóazonosítóJel><Ország>GB</Ország>"
                 "<KülföldiLakóhely><TagoltCím><Ország>GB</Ország><Hely>London</Hely>"
                 "<Hsz>-1</Hsz></TagoltCím></KülföldiLakóhely>"}),
         Needed | Verify, dtRegistration, kysOK, ""},
        {"mother's name missing", person({kName, kTaxId1900, kHome}), None, dtRegistration,
         kysError, "A személy anyja nevének magadása kötelező."},
        {"no residence", person({kName, kMother}), None, dtRegistration, kysError,
         "A lakóhely vagy a külföldi lakóhely egyikének megadása kötelező."},
        {"birth date required", person({kName, kMother, kTaxId1900, kHome}),
         BirthNeeded | VerifyBirth, dtRegistration, kysError, "A születési idő megadása kötelező."},
        {"tax identifier and its absence",
         person({kName, kMother, kTaxId1900, "<NincsAdóazonosítóJel>true</NincsAdóazonosítóJel>",
                 kHome}),
         None, dtRegistration, kysError, kindsMessage},
        {"Hungarian and foreign tax identifier",
         person({kName, kMother, kTaxId1900,
                 "<KülföldiAdóazonosítóJel>AB 12</KülföldiAdóazonosítóJel><Ország>GB</Ország>",
                 kHome}),
         None, dtRegistration, kysError, kindsMessage},
        {"foreign tax identifier without country",
         person(
             {kName, kMother, "<KülföldiAdóazonosítóJel>AB 12</KülföldiAdóazonosítóJel>", kHome}),
         None, dtRegistration, kysError, foreignMessage},
        {"country without foreign tax identifier",
         person({kName, kMother, "<Ország>GB</Ország>", kHome}), None, dtRegistration, kysError,
         foreignMessage},
        {"tax identifier required", person({kName, kMother, kHome}), Needed | Verify,
         dtRegistration, kysError, "Az adóazonosító jel kitöltése kötelező."},
        {"tax identifier required but not checked", person({kName, kMother, kHome}), Needed,
         dtRegistration, kysOK, ""},
        {"identifier does not encode the birth date",
         person({kName, "<SzületésiIdő>1900-01-02</SzületésiIdő>", kMother, kTaxId1900, kHome}),
         Verify, dtRegistration, kysError, linkMessage},
        {"birth date link only when the identifier is verified",
         person({kName, "<SzületésiIdő>1900-01-02</SzületésiIdő>", kMother, kTaxId1900, kHome}),
         None, dtRegistration, kysOK, ""},
        {"no birth date, no link", person({kName, kMother, kTaxId1900, kHome}), Verify,
         dtRegistration, kysOK, ""},
        {"change request: no tax data is only a warning", person({kName, kMother, kHome}), Verify,
         dtChange, kysWarning, "Adóazonosító jel hiányában a kérelmet elutasíthatják."},
        {"registration request: no tax data, no word", person({kName, kMother, kHome}), Verify,
         dtRegistration, kysOK, ""},
        {"change request: no birth date is only a warning",
         person({kName, kMother, kTaxId1900, kHome}), Verify | VerifyBirth, dtChange, kysWarning,
         "Születési idő hiányában a kérelmet elutasíthatják."},
        {"nothing entered", QString(), Needed | Verify, dtChange, kysIrrelevant, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ModelFixture f(u"<R><Személymutató>%1</Személymutató></R>"_s.arg(c.content), c.type);
        auto *személy = f.Build<TSzemélymutató>(u"Személymutató"_s);
        személy->SetTaxIDNeeded(c.flags & Needed);
        személy->SetVerifyTaxID(c.flags & Verify);
        személy->SetBirthDateNeeded(c.flags & BirthNeeded);
        személy->SetVerifyBirthDate(c.flags & VerifyBirth);
        EXPECT_EQ(személy->State(), c.state);
        EXPECT_EQ(személy->StateString(), QString::fromUtf8(c.message));
    }
}

TEST(TSzemélymutató, OldNoTaxIdMarkBecomesTrue)
{
    ModelFixture f(u"<R><Személymutató><NincsAdóazonosítóJel>1</NincsAdóazonosítóJel>"
                   u"</Személymutató></R>"_s);
    auto *személy = f.Build<TSzemélymutató>(u"Személymutató"_s);
    EXPECT_EQ(személy->NincsAdóazonosítóJel->NodeText(), u"true"_s);
    EXPECT_FALSE(személy->Ország->HUAllowed());
    EXPECT_FALSE(személy->KülföldiLakóhely->TagoltCím->HUAllowed());
    EXPECT_FALSE(személy->KülföldiLakóhely->TagoltCím->HungarianAddressChecksAllowed());
}

TEST(TSzemélymutató, PersonRecordInAndOut)
{
    ModelFixture f(u"<R/>"_s);
    auto *személy = f.Build<TSzemélymutató>(u"Személymutató"_s);
    TTSzemély record;
    record.Név = u"Kiss Péter"_s;
    TCím first;
    first.Irsz = u"9000"_s;
    first.Hely = u"Győr"_s;
    TCím abroad;
    abroad.Ország = u"AT"_s;
    abroad.Hely = u"Wien"_s;
    TCím second;
    second.Ország = u"hu"_s;
    second.Irsz = u"1011"_s;
    second.Hely = u"Budapest"_s;
    record.AddCím(first);
    record.AddCím(abroad);
    record.AddCím(second);
    személy->SetTSzemély(record); // into a fresh person, whose elements were never read

    TTSzemély back;
    személy->GetTSzemély(back);
    EXPECT_EQ(back.Név, u"Kiss Péter"_s);
    EXPECT_EQ(back.Címek, (QList<TCím>{second, abroad})); // the later Hungarian one wins
    EXPECT_EQ(személy->Lakóhely->TagoltCím->Hely->NodeText(), u"Budapest"_s);

    record.Címek = {abroad};
    személy->SetTSzemély(record); // the Hungarian residence is emptied
    személy->GetTSzemély(back);
    EXPECT_EQ(back.Címek, (QList<TCím>{abroad}));
    EXPECT_FALSE(személy->Lakóhely->Changed());
}

TEST(TCégazonosító, FirmRules)
{
    const QString address = u"<TagoltCím><Irsz>9000</Irsz><Hely>Győr</Hely><Jelleg>utca</Jelleg>"
                            u"</TagoltCím>"_s;
    const QString name = u"<Név>Példa Kft.</Név>"_s;
    const QString cjsz = u"<Cégjegyzékszám>0109123456</Cégjegyzékszám>"_s;
    const QString noEuid = u"<NincsEUID>true</NincsEUID>"_s;
    const QString taxNumber = u"<Adószám>12345676123</Adószám>"_s;
    const QString foreignRegister =
        u"<KülföldiNyilvántartásiSzám>HRB 1</KülföldiNyilvántartásiSzám>"_s;
    const QString foreignAuthority =
        u"<KülföldiNyilvántartóHatóságNeve>Amtsgericht</KülföldiNyilvántartóHatóságNeve>"_s;
    enum Flags { None = 0, Needed = 1, Verify = 2 };
    struct Case
    {
        const char *name;
        QString content;
        int flags;
        TDocumentType type;
        TkyState state;
        QString message;
    };
    const Case cases[] = {
        {"registered firm", cjsz + noEuid + name + address + taxNumber, Needed | Verify,
         dtRegistration, kysOK, QString()},
        {"registration number and record number",
         cjsz + u"<NyilvántartásiSzám>12</NyilvántartásiSzám>"_s + noEuid + name + address, None,
         dtRegistration, kysError,
         u"Csak az alábbi kitöltési módok helyesek:\r\n- vagy csak a cégjegyzékszám\r\n- vagy "
         u"csak a nyilvántartási szám\r\n- vagy a külföldi nyilvántartási szám és\r\n  a "
         u"külföldi hatóság megnevezése együttesen"_s},
        {"foreign register number alone", foreignRegister + noEuid + name + address, None,
         dtRegistration, kysError,
         u"A külföldi nyilvántartási számot és a külföldi hatóság\r\nmegnevezését együttesen kell "
         u"megadni."_s},
        {"foreign register with its authority",
         foreignRegister + foreignAuthority + noEuid + name + address, None, dtRegistration, kysOK,
         QString()},
        {"neither EUID nor its absence", cjsz + name + address, None, dtRegistration, kysError,
         u"Az EUID megadása kötelező vagy annak hiánya jelölendő."_s},
        {"EUID of a wrong form", cjsz + u"<EUID>HU</EUID>"_s + name + address, None, dtRegistration,
         kysError,
         u"A megadott EUID formátuma nem megfelelő.\r\nHelyesen pl.: HUOCCSZ.01-23-456789"_s},
        {"tax number and its absence",
         cjsz + noEuid + name + address + taxNumber + u"<NincsAdószám>true</NincsAdószám>"_s, None,
         dtRegistration, kysError,
         u"Adószámból egyidejűleg csak egyféle tölthető vagy annak hiánya jelezhető."_s},
        {"foreign tax number without country",
         cjsz + noEuid + name + address + u"<KülföldiAdószám>ATU1</KülföldiAdószám>"_s, None,
         dtRegistration, kysError,
         u"A külföldi közteherviselés adatok együttes megadása kötelező."_s},
        {"tax number required", cjsz + noEuid + name + address, Needed | Verify, dtRegistration,
         kysError, u"Az adószám kitöltése kötelező."_s},
        {"change request: no tax number is only a warning", cjsz + noEuid + name + address, Verify,
         dtChange, kysWarning, u"Adószám hiányában a kérelmet elutasíthatják."_s},
        {"wrong tax number", cjsz + noEuid + name + address + u"<Adószám>12345677123</Adószám>"_s,
         None, dtRegistration, kysError,
         u"Hiányosan vagy hibásan van kitöltve az adószám mező.\r\nA megadott szám nem felel meg "
         u"a képzési szabályoknak.\r\nKérem ellenőrizze a bevitt adatok helyességét!"_s},
        {"name missing", cjsz + noEuid + address, None, dtRegistration, kysError,
         u"A cég nevének megadása kötelező."_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ModelFixture f(u"<R><CégAzonosító>%1</CégAzonosító></R>"_s.arg(c.content), c.type);
        auto *cég = f.Build<TCégazonosító>(u"CégAzonosító"_s);
        cég->SetTaxIDNeeded(c.flags & Needed);
        cég->SetVerifyTaxID(c.flags & Verify);
        EXPECT_EQ(cég->State(), c.state);
        EXPECT_EQ(cég->StateString(), c.message);
    }
}

TEST(TCégazonosító, FirmRecordDescribesExactlyTheFirmSet)
{
    ModelFixture f(
        u"<R><CégAzonosító><KülföldiNyilvántartásiSzám>HRB 1</KülföldiNyilvántartásiSzám>"
        u"<EUID>DEHRB.12345</EUID><Név>Alt</Név><Adószám>12345676123</Adószám>"
        u"<NincsAdószám>1</NincsAdószám></CégAzonosító></R>"_s);
    auto *cég = f.Build<TCégazonosító>(u"CégAzonosító"_s);
    EXPECT_EQ(cég->NincsAdószám->NodeText(), u"true"_s);
    TNTSzemély record;
    record.Elnevezés = u"Példa Kft."_s;
    record.Cégjegyzékszám = u"0109123456"_s;
    record.Székhely.Irsz = u"9000"_s;
    record.Székhely.Hely = u"Győr"_s;
    cég->SetNTSzemély(record);
    const QList<TkyNodeHandler *> dropped{cég->KülföldiNyilvántartásiSzám, cég->EUID, cég->Adószám,
                                          cég->NincsAdószám};
    for (TkyNodeHandler *gone : dropped)
        EXPECT_FALSE(gone->Changed()) << gone->XMLNode().localName().toStdString();

    Enter(cég->Név, u" Példa Kft. "_s);
    TNTSzemély back;
    cég->GetNTSzemély(back);
    EXPECT_EQ(back.Elnevezés, u"Példa Kft."_s); // trimmed
    EXPECT_EQ(back.Cégjegyzékszám, u"0109123456"_s);
    EXPECT_EQ(back.Székhely, record.Székhely);
}

TEST(TKézbesítésiMegbízott, LoadedEmptyAgentMustBeFilled)
{
    struct Case
    {
        const char *xml;
        TkyState state;
        const char *message;
    };
    const Case cases[] = {
        {"<R><KézbesítésiMegbízott/></R>", kysError, "A megbízott adatai nincsenek kitöltve."},
        {"<R/>", kysIrrelevant, ""},
        {"<R><KézbesítésiMegbízott><Személymutató>PERSON</Személymutató><CégAzonosító>FIRM"
         "</CégAzonosító></KézbesítésiMegbízott></R>",
         kysError,
         "Vagy a természetes vagy a nem természetes személy egyikének megadása kötelező."},
        {"<R><KézbesítésiMegbízott><CégAzonosító>FIRM</CégAzonosító></KézbesítésiMegbízott></R>",
         kysOK, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.xml);
        ModelFixture f(QString::fromUtf8(c.xml)
                           .replace(u"PERSON"_s, person({kName, kMother, kTaxId1900, kHome}))
                           .replace(u"FIRM"_s, QString::fromUtf8(kFirm)));
        auto *megbízott = f.Build<TKézbesítésiMegbízott>(u"KézbesítésiMegbízott"_s);
        EXPECT_EQ(megbízott->State(), c.state);
        EXPECT_EQ(megbízott->StateString(), QString::fromUtf8(c.message));
        EXPECT_TRUE(megbízott->Személymutató->TaxIDNeeded());
        EXPECT_TRUE(megbízott->Személymutató->VerifyTaxID());
    }
    ModelFixture minors(u"<R><KiskorúKépviselője/></R>"_s);
    auto *képviselők = minors.Build<TKiskorúKépviselője>(u"KiskorúKépviselője"_s);
    EXPECT_EQ(képviselők->State(), kysError);
    EXPECT_EQ(képviselők->StateString(), u"A megbízott adatai nincsenek kitöltve."_s);
}

TEST(TKépviselőAdatai, TaxIdAndOneResidence)
{
    const QString base = u"<Név>Kiss Anna</Név><AnyjaNeve>Nagy Éva</AnyjaNeve>"_s;
    const QString home = QString::fromUtf8(kHome);
    const QString abroad = u"<KülföldiLakóhely><TagoltCím><Ország>AT</Ország><Hely>Wien</Hely>"
                           u"</TagoltCím></KülföldiLakóhely>"_s;
    struct Case
    {
        QString content;
        TkyState state;
        QString message;
    };
    const Case cases[] = {
        {base + home, kysError, u"Az adóazonosító jel kitöltése kötelező."_s},
        {base + u"<NincsAdóazonosítóJel>true</NincsAdóazonosítóJel>"_s + home, kysOK, QString()},
        {base + QString::fromUtf8(kTaxId1900) + home + abroad, kysError,
         u"A lakóhely vagy a külföldi lakóhely megadása kötelező; csak az egyik adható meg."_s},
        {u"<AnyjaNeve>Nagy Éva</AnyjaNeve>"_s, kysError,
         u"A törvényes képviselő nevének megadása kötelező."_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.content.toStdString());
        ModelFixture f(u"<R><KépviselőAdatai>%1</KépviselőAdatai></R>"_s.arg(c.content));
        auto *képviselő = f.Build<TKépviselőAdatai>(u"KépviselőAdatai"_s);
        EXPECT_EQ(képviselő->State(), c.state);
        EXPECT_EQ(képviselő->StateString(), c.message);
    }
}

TEST(TTermészetesSzemély, AgentsFollowThePersonsTaxFlags)
{
    ModelFixture f(u"<R/>"_s);
    auto *személy = f.Build<TTermészetesSzemély>(u"TermészetesSzemély"_s);
    EXPECT_TRUE(személy->DependentSzemélymutatók().isEmpty()); // no agent made yet
    // The agent made before the flags turn, the representatives after: both follow.
    személy->KézbesítésiMegbízott();
    személy->Személymutató->SetTaxIDNeeded(true);
    személy->Személymutató->SetTaxIDNeeded(false); // the first change reaches the agents
    személy->KiskorúKépviselője();
    const QList<TSzemélymutató *> agents = személy->DependentSzemélymutatók();
    ASSERT_EQ(agents.size(), 3);
    for (TSzemélymutató *agent : agents) {
        EXPECT_FALSE(agent->TaxIDNeeded());
        EXPECT_TRUE(agent->VerifyTaxID());
    }
    személy->Személymutató->SetVerifyTaxID(true);
    személy->Személymutató->SetVerifyTaxID(false);
    for (TSzemélymutató *agent : agents)
        EXPECT_FALSE(agent->VerifyTaxID());
}

TEST(TTermészetesSzemély, ReevaluatesAfterTheSectionChangedTheRules)
{
    ModelFixture f(u"<R><TermészetesSzemély><Személymutató>%1</Személymutató>"
                   u"</TermészetesSzemély></R>"_s.arg(person({kName, kMother, kHome})));
    auto *személy = f.Build<TTermészetesSzemély>(u"TermészetesSzemély"_s);
    ASSERT_EQ(személy->State(), kysOK);
    személy->Személymutató->SetTaxIDNeeded(true);
    személy->Személymutató->SetVerifyTaxID(true);
    EXPECT_EQ(személy->State(), kysOK); // the flags alone re-evaluate nothing
    személy->TaxIdCheckBehaviourChanged();
    EXPECT_EQ(személy->State(), kysError);
    EXPECT_EQ(személy->StateString(), u"Az adóazonosító jel kitöltése kötelező."_s);
}

TEST(TTisztség, ExactlyOnePositionAndOtherNamed)
{
    struct Case
    {
        const char *content;
        TkyState state;
        const char *message;
    };
    const Case cases[] = {
        {"<Tisztség>ügyvezető</Tisztség>", kysOK, ""},
        {"<Tisztségviselő>egyéb</Tisztségviselő>", kysError,
         "Az egyéb tisztség megnevezése kötelező."},
        {"<Tisztségviselő>egyéb x</Tisztségviselő>", kysError,
         "Az egyéb tisztség megnevezése kötelező."},
        {"<Tisztségviselő>egyéb cég</Tisztségviselő>", kysOK, ""},
        {"<VezetőTisztségviselő>egyéb</VezetőTisztségviselő>", kysError,
         "Az egyéb vezető tisztség megnevezése kötelező."},
        {"<VezetőTisztségviselő>elnök</VezetőTisztségviselő><Tisztség>tag</Tisztség>", kysError,
         "A tisztség megjelölése kötelező."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.content);
        ModelFixture f(u"<R><T>%1</T></R>"_s.arg(QString::fromUtf8(c.content)));
        auto *tisztség = f.Build<TTisztség>(u"T"_s);
        EXPECT_EQ(tisztség->State(), c.state);
        EXPECT_EQ(tisztség->StateString(), QString::fromUtf8(c.message));
    }
}

TEST(TZálogjogosult, RoleAndOnePerson)
{
    const QString firm = u"<Cégmutató><CégAzonosító><Cégjegyzékszám>0109123456</Cégjegyzékszám>"
                         u"<NincsEUID>true</NincsEUID><Név>Bank Zrt.</Név><TagoltCím>"
                         u"<Irsz>1011</Irsz><Hely>Budapest</Hely><Jelleg>utca</Jelleg>"
                         u"</TagoltCím></CégAzonosító></Cégmutató>"_s;
    struct Case
    {
        QString content;
        TkyState state;
        QString message;
        bool roleError;
    };
    const Case cases[] = {
        {u"<ZálogjogosultVagyBizományos>zálogjogosult</ZálogjogosultVagyBizományos>"_s + firm,
         kysOK, QString(), false},
        {firm, kysError, u"A zálogjogosult vagy bizományos kiválasztása kötelező."_s, true},
        {u"<ZálogjogosultVagyBizományos>bizományos</ZálogjogosultVagyBizományos>"_s, kysError,
         u"Vagy a természetes vagy a nem természetes személy egyikének megadása kötelező."_s,
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.content.toStdString());
        ModelFixture f(u"<R><Zálogjogosult>%1</Zálogjogosult></R>"_s.arg(c.content));
        auto *jogosult = f.Build<TZálogjogosult>(u"Zálogjogosult"_s);
        EXPECT_EQ(jogosult->State(), c.state);
        EXPECT_EQ(jogosult->StateString(), c.message);
        EXPECT_EQ(jogosult->ZálogjogosultVagyBizományos->ErrorSource(), c.roleError);
    }
}

TEST(TCégbejegyzésiKérelem, PersonsAndFirmsEnterTheRequestsLists)
{
    ModelFixture f(u"<R/>"_s);
    auto *kérelem = f.Build<TCégbejegyzésiKérelem>(u"CégbejegyzésiKérelem"_s, 0);
    EXPECT_EQ(kérelem->FirmTypeID(), 0);
    // The skeleton's own applicant is the first firm.
    ASSERT_FALSE(kérelem->NemTermészetesSzemélyekNHList().isEmpty());
    EXPECT_EQ(kérelem->NemTermészetesSzemélyekNHList().first(), kérelem->Adatlap->KérelmezőAdatai);
    const qsizetype persons = kérelem->TermészetesSzemélyekNHList().size();
    const qsizetype firms = kérelem->NemTermészetesSzemélyekNHList().size();

    int position = 0;
    auto *tag = TkyParentedNodeHandler::Create(kérelem, u"Tag"_s, position);
    int inner = 0;
    auto *személy =
        TkyNodeHandler::Construct<TTermészetesSzemély>(tag, u"TermészetesSzemély"_s, inner);
    EXPECT_EQ(FindRegistrationRequest(személy->Személymutató->Név), kérelem);

    // The person alone until its agents are asked for; then its agent, the minor's two
    // representatives and their agents, and the three agents' firm identifications.
    EXPECT_EQ(kérelem->TermészetesSzemélyekNHList().size(), persons + 1);
    EXPECT_TRUE(kérelem->TermészetesSzemélyekNHList().contains(személy->Személymutató));
    EXPECT_EQ(kérelem->NemTermészetesSzemélyekNHList().size(), firms);
    személy->KézbesítésiMegbízott();
    személy->KiskorúKépviselője();
    EXPECT_EQ(kérelem->TermészetesSzemélyekNHList().size(), persons + 6);
    EXPECT_EQ(kérelem->NemTermészetesSzemélyekNHList().size(), firms + 3);

    kérelem->RemoveChild(tag); // the lists forget what the document frees
    EXPECT_EQ(kérelem->TermészetesSzemélyekNHList().size(), persons);
    EXPECT_EQ(kérelem->NemTermészetesSzemélyekNHList().size(), firms);
}

TEST(TKérelmezőAdatai, ApplicantAsAFirmRecord)
{
    ModelFixture f(u"<R/>"_s, dtChange); // outside a registration request nothing registers
    auto *kérelmező = f.Build<TKérelmezőAdatai>(u"KérelmezőAdatai"_s);
    EXPECT_EQ(FindRegistrationRequest(kérelmező), nullptr);
    TNTSzemély record;
    record.Elnevezés = u"Példa Kft."_s;
    record.Cégjegyzékszám = u"0109123456"_s; // not held by the applicant
    record.Székhely.Hely = u"Győr"_s;
    record.Székhely.Irsz = u"9000"_s;
    kérelmező->SetNTSzemély(record);
    TNTSzemély back;
    kérelmező->GetNTSzemély(back);
    EXPECT_EQ(back.Elnevezés, record.Elnevezés);
    EXPECT_EQ(back.Székhely, record.Székhely);
    EXPECT_TRUE(back.Cégjegyzékszám.isEmpty());
    EXPECT_EQ(kérelmező->State(), kysWarning); // the seat has no public-space type
}

} // namespace request_model_szemelymutato_test
} // namespace
