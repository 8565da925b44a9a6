/*
 * Checks items whose requirements depend on more than a single field: representatives, auditors
 * and board members, whose missing tax data is an error in a live item but a warning in a deleted
 * one, and predecessors and successors, whose identifiers require one another. Small helpers
 * compose the XML, a section fixture loads it, and the tests read state and message, some of them
 * again after an edit. The warnings about domestic and foreign pairs come from flags in a shared
 * singleton, which must be set before the item is evaluated.
 */
#include "request/model/cegazonosito.h"
#include "request/model/cegjegyzekszam2.h"
#include "request/model/datum.h"
#include "request/model/euid.h"
#include "request/model/kezbesitesimegbizott.h"
#include "request/model/requestruleflags.h"
#include "request/model/sections/general/alrovat_13.h"
#include "request/model/sections/general/alrovat_14.h"
#include "request/model/sections/general/alrovat_15.h"
#include "request/model/sections/general/alrovat_22.h"
#include "request/model/sections/general/alrovat_64.h"
#include "request/model/szemelymutato.h"
#include "request/model/termeszetesszemely.h"

#include "sectiontesting.h"

#include <gtest/gtest.h>

namespace {
namespace request_model_sections_szemelyesalrovatok_test {

using namespace Qt::Literals::StringLiterals;
using namespace request;

namespace {

class PersonAndSuccessorItems : public ::testing::Test
{};

const char *const kAddress = "<TagoltCím><Irsz>9000</Irsz><Hely>Győr</Hely><Jelleg>utca</Jelleg>"
                             "</TagoltCím>";
// The same missing tax identifier has two outcomes: this error for a live item and the warning
// below for a deleted one.
const char *const kTaxIdMissing = "Az adóazonosító jel kitöltése kötelező.";
const char *const kTaxIdWarning = "Adóazonosító jel hiányában a kérelmet elutasíthatják.";
const char *const kBirthDateMissing = "A születési idő megadása kötelező.";

// A person without tax data; born on the given day, or with no birth date when it is empty.
QString person(const char *born)
{
    // With an empty argument the birth date element is left out altogether instead of being
    // written without content.
    return u"<TermészetesSzemély><Személymutató><Név>Kiss Péter</Név>%1"
           "<AnyjaNeve>Nagy Éva</AnyjaNeve><Lakóhely>%2</Lakóhely></Személymutató>"
           "</TermészetesSzemély>"_s.arg(
               *born ? u"<SzületésiIdő>%1</SzületésiIdő>"_s.arg(QString::fromUtf8(born))
                     : QString(),
               QString::fromUtf8(kAddress));
}

// A firm without tax data.
QString firm()
{
    // The number, the name, the address and the mark for a missing EUID are given, so that the tax
    // number is the gap the tests expect to see reported.
    return u"<Cégmutató><CégAzonosító><Cégjegyzékszám>0109123456</Cégjegyzékszám>"
           "<NincsEUID>true</NincsEUID><Név>Példa Kft.</Név>%1</CégAzonosító></Cégmutató>"_s.arg(
               QString::fromUtf8(kAddress));
}

QString item(bool deleted, const QString &content)
{
    // The deleted mark is always written, as "false" for a live item, so both kinds differ only in
    // its value.
    return u"<Alrovat sorszám=\"1\" Törölve=\"%1\">%2</Alrovat>"_s.arg(
        deleted ? u"true"_s : u"false"_s, content);
}

// A predecessor or successor item of the section, complete but for the identifiers.
QString successor(int szám, const QString &identifiers)
{
    // Sections 16 and 22 share one layout and differ in the name element, whose tag fills both the
    // opening and the closing %2. The other numbers used here, 63 and 64, fall through to the
    // layout below, which also has a company form.
    if (szám == 16 || szám == 22)
        return u"<JogutódlásTípus>beolvadás</JogutódlásTípus>%1<%2>Elődcég Kft.</%2>%3"_s.arg(
            identifiers, szám == 16 ? u"JogelődElnevezése"_s : u"JogutódElnevezése"_s,
            QString::fromUtf8(kAddress));
    return u"<TőkeegyesítőJogutódlásTípus>egyesülés</TőkeegyesítőJogutódlásTípus>%1"
           "<TársaságElnevezése>Beispiel GmbH</TársaságElnevezése>%2"
           "<TársaságiForma>GmbH</TársaságiForma>"_s.arg(identifiers, QString::fromUtf8(kAddress));
}

} // namespace

TEST_F(PersonAndSuccessorItems, RepresentativeRequirementsFollowTheDeletedMark)
{
    struct Case
    {
        const char *name;
        TDocumentType type;
        bool deleted;
        const char *born;
        TkyState personState;
        const char *personMessage;
        TkyState firmState;
        const char *firmMessage;
    };
    // The first two rows show the order of the messages: without a birth date that is reported
    // first, and once it is given the missing tax identifier comes up. For a deleted item neither
    // is an error, and only the tax warning is left.
    const Case cases[] = {
        {"change, live, no birth date", dtChange, false, "", kysError, kBirthDateMissing, kysError,
         "Az adószám kitöltése kötelező."},
        {"change, live, born", dtChange, false, "1980-01-01", kysError, kTaxIdMissing, kysError,
         "Az adószám kitöltése kötelező."},
        {"change, deleted", dtChange, true, "", kysWarning, kTaxIdWarning, kysWarning,
         "Adószám hiányában a kérelmet elutasíthatják."},
        {"registration: the birth date is required by itself too", dtRegistration, false, "",
         kysError, kBirthDateMissing, kysError, "Az adószám kitöltése kötelező."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Person and firm are put into the same item, so one load shows that the deleted mark
        // reaches both.
        SectionFixture f(13, item(c.deleted, person(c.born) + firm()), c.type);
        auto *alrovat = f.Item<TAlrovat_13>();
        TSzemélymutató *személy = alrovat->TermészetesSzemély->Személymutató;
        // In a change request the field itself is not mandatory, yet the live row without a date
        // still expects an error. That requirement therefore comes from the item and not from the
        // field.
        EXPECT_EQ(személy->SzületésiIdő->Mandatory(), c.type == dtRegistration);
        // As the item is made from the file, before any page binds it.
        EXPECT_EQ(személy->State(), c.personState);
        EXPECT_EQ(személy->StateString().toStdString(), c.personMessage);
        TCégazonosító *cég = alrovat->Cégmutató->CégAzonosító;
        EXPECT_EQ(cég->State(), c.firmState);
        EXPECT_EQ(cég->StateString().toStdString(), c.firmMessage);
    }
}

TEST_F(PersonAndSuccessorItems, UnmarkingADeletedRepresentativeBringsTheRequirementsBackAtOnce)
{
    // Starts from a deleted item without birth date or tax data, so that both requirements have
    // something to complain about once the mark is removed.
    SectionFixture f(13, item(true, person("") + firm()), dtChange);
    auto *alrovat = f.Item<TAlrovat_13>();
    TSzemélymutató *személy = alrovat->TermészetesSzemély->Személymutató;
    TCégazonosító *cég = alrovat->Cégmutató->CégAzonosító;
    ASSERT_EQ(személy->State(), kysWarning);
    ASSERT_EQ(cég->State(), kysWarning);

    // What the page does when the deleted mark changes.
    Enter(alrovat->Törölve(), u"false"_s);
    // Only the tax requirement is renewed here. The birth date is missing as well, but the message
    // stays with the tax identifier until the birth date requirement is adjusted too.
    alrovat->AdjustTaxIdNeeded(true);
    EXPECT_EQ(személy->State(), kysError);
    EXPECT_EQ(személy->StateString().toStdString(), kTaxIdMissing);
    EXPECT_EQ(cég->State(), kysError);
    // The error has to reach the section as well, without the item being loaded again.
    EXPECT_EQ(f.rovat->State(), kysError);
    alrovat->AdjustBirthdateNeeded(true);
    EXPECT_EQ(személy->State(), kysError);
    // The birth date message now takes the place of the tax message, the same order as when an
    // item is loaded.
    EXPECT_EQ(személy->StateString().toStdString(), kBirthDateMissing);
    // The agents of the person follow its tax requirement.
    EXPECT_TRUE(alrovat->TermészetesSzemély->KézbesítésiMegbízott()->Személymutató->TaxIDNeeded());

    Enter(alrovat->Törölve(), u"true"_s);
    // The argument is true again, as it was for the live item, but the outcome is now a warning.
    // It is the item's own deleted mark that decides how strict the requirement is, not the
    // argument.
    alrovat->AdjustTaxIdNeeded(true);
    alrovat->AdjustBirthdateNeeded(true);
    EXPECT_EQ(személy->State(), kysWarning);
    EXPECT_EQ(cég->State(), kysWarning);
}

// The requirement holds as the item is made from the file, before any page binds it, and the
// page's adjustment at binding changes nothing.
TEST_F(PersonAndSuccessorItems, AuditorAndBoardMemberTaxIdFollowsTheDeletedMark)
{
    struct Case
    {
        const char *name;
        int szám;
        bool deleted;
        TkyState state;
        const char *message;
    };
    const Case cases[] = {
        {"auditor, live", 14, false, kysError, kTaxIdMissing},
        {"auditor, deleted", 14, true, kysWarning, kTaxIdWarning},
        {"board member, live", 15, false, kysError, kTaxIdMissing},
        {"board member, deleted", 15, true, kysWarning, kTaxIdWarning},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The birth date is given, so the missing tax identifier is what determines the expected
        // message.
        SectionFixture f(c.szám, item(c.deleted, person("1980-01-01")), dtChange);
        TTermészetesSzemély *személy = nullptr;
        // Item returns null when the item is of another class, so the cast itself tells an auditor
        // from a board member.
        if (auto *auditor = f.Item<TAlrovat_14>())
            személy = auditor->TermészetesSzemély;
        else
            személy = f.Item<TAlrovat_15>()->TermészetesSzemély;
        EXPECT_EQ(személy->Személymutató->State(), c.state);
        EXPECT_EQ(személy->Személymutató->StateString().toStdString(), c.message);
        // What the page does when it binds the item.
        if (c.szám == 14)
            f.Item<TAlrovat_14>()->AdjustTaxIdNeeded(true);
        else
            f.Item<TAlrovat_15>()->AdjustTaxIdNeeded(true);
        // The same expectations as before the call: adjusting at binding must neither tighten nor
        // relax what loading has already set.
        EXPECT_EQ(személy->Személymutató->State(), c.state);
        EXPECT_EQ(személy->Személymutató->StateString().toStdString(), c.message);
    }
}

TEST_F(PersonAndSuccessorItems, PredecessorAndSuccessorRules)
{
    // Powers of two, so that one number in a row can be tested for each flag on its own.
    enum Flag { None = 0, Pair16 = 1, Pair63 = 2, Pair22 = 4, Pair64 = 8 };
    struct Case
    {
        const char *name;
        int szám;
        const char *content;
        int flags;
        TkyState state;
        const char *message;
    };
    const char *const euidChoice = "Az EUID megadása kötelező vagy annak hiánya jelölendő.";
    const char *const regNoRequired = "A cégjegyzékszám kitöltése kötelező.";
    const char *const predecessorPair = "A kérelem egyszerre tartalmaz belföldi jogelőd (16. "
                                        "rovat) és külföldi jogelőd (63. rovat) adatokat.";
    const char *const successorPair = "A kérelem egyszerre tartalmaz belföldi jogutód (22. "
                                      "rovat) és külföldi jogutód (64. rovat) adatokat.";
    const char *const regNo = "<Cégjegyzékszám>0109123456</Cégjegyzékszám>";
    const char *const euid = "<EUID>HUOCCSZ.01-09-123456</EUID>";
    const char *const noEuid = "<NincsEUID>true</NincsEUID>";
    const char *const foreignNo = "<KülföldiNyilvántartásiSzám>HRB 1</KülföldiNyilvántartásiSzám>";
    const char *const foreignAuthority =
        "<KülföldiNyilvántartóHatóságNeve>Amtsgericht</KülföldiNyilvántartóHatóságNeve>";
    // Section 16 insists on exactly one of the EUID and the mark for its absence, so having both
    // fails like having neither. Section 22 accepts no identifiers at all, but the number and the
    // EUID choice each call for the other. In 63 a foreign number and its authority must come
    // together, while in 64 a foreign number also needs the registration number. The pair warning
    // appears only where no error is left.
    const Case cases[] = {
        {"16: neither EUID nor its absence", 16, regNo, None, kysError, euidChoice},
        {"16: both EUID and its absence", 16, "<C/><E/><N/>", None, kysError, euidChoice},
        {"16: no EUID marked", 16, "<C/><N/>", None, kysOK, ""},
        {"16: also a cross-border predecessor", 16, "<C/><N/>", Pair16, kysWarning,
         predecessorPair},
        {"16: the pair warning only on a valid item", 16, "<C/>", Pair16, kysError, euidChoice},
        {"16: the flag of the other section", 16, "<C/><N/>", Pair63, kysOK, ""},
        {"22: none of the three", 22, "", None, kysOK, ""},
        {"22: absence of EUID needs the number", 22, "<N/>", None, kysError, regNoRequired},
        {"22: the number needs the EUID choice", 22, "<C/>", None, kysError, euidChoice},
        {"22: number and EUID", 22, "<C/><E/>", None, kysOK, ""},
        {"22: also a cross-border successor", 22, "<C/><E/>", Pair22, kysWarning, successorPair},
        {"63: neither EUID nor its absence", 63, "", None, kysError, euidChoice},
        {"63: foreign number without the authority", 63, "<N/><F/>", None, kysError,
         "A külföldi nyilvántartási számot és a külföldi hatóság\r\nmegnevezését együttesen "
         "kell megadni."},
        {"63: foreign register entry", 63, "<N/><F/><A/>", None, kysOK, ""},
        {"63: also a domestic predecessor", 63, "<C/><N/>", Pair63, kysWarning, predecessorPair},
        {"64: none of them", 64, "", None, kysOK, ""},
        {"64: the foreign number needs the registration number", 64, "<F/>", None, kysError,
         regNoRequired},
        {"64: the foreign number needs the authority", 64, "<C/><F/><N/>", None, kysError,
         "A külföldi nyilvántartási hatóság megnevezése kötelező."},
        {"64: the number needs the EUID choice", 64, "<C/>", None, kysError, euidChoice},
        {"64: complete", 64, "<C/><F/><A/><N/>", None, kysOK, ""},
        {"64: also a domestic successor", 64, "<C/><F/><A/><N/>", Pair64, kysWarning,
         successorPair},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RequestRuleFlags &flags = RequestRuleFlags::Instance();
        // All four flags are assigned for every row, because the singleton keeps its values
        // between rows and an old flag would bring its warning into the next case. With Pair63,
        // which is 2, the test against Pair16 gives 2 & 1 = 0 and clears the flag, while the test
        // against Pair63 gives 2 and sets it.
        flags.Pair16And63ForSection16 = c.flags & Pair16;
        flags.Pair16And63ForSection63 = c.flags & Pair63;
        flags.Pair22And64ForSection22 = c.flags & Pair22;
        flags.Pair22And64ForSection64 = c.flags & Pair64;
        // Short marks stand for the identifiers, so that a row reads at a glance.
        QString identifiers = QString::fromUtf8(c.content);
        // None of the inserted texts contains another mark, so the order of the replacements does
        // not matter.
        identifiers.replace(u"<C/>"_s, QString::fromUtf8(regNo))
            .replace(u"<E/>"_s, QString::fromUtf8(euid))
            .replace(u"<N/>"_s, QString::fromUtf8(noEuid))
            .replace(u"<F/>"_s, QString::fromUtf8(foreignNo))
            .replace(u"<A/>"_s, QString::fromUtf8(foreignAuthority));
        // A loaded file holds the identifiers in any order; the item puts them in place.
        SectionFixture f(c.szám, item(false, successor(c.szám, identifiers)), dtChange);
        // Errors and warnings have to stay distinct: a pair flag on an otherwise valid item gives
        // kysWarning, but with the EUID choice missing the item stays kysError.
        EXPECT_EQ(f.Item()->State(), c.state);
        EXPECT_EQ(f.Item()->StateString().toStdString(), c.message);
    }
}

TEST_F(PersonAndSuccessorItems, SuccessorRequirementsFollowTheContentOnEveryEvaluation)
{
    // Loaded without any identifiers, which is valid for section 22, so each later requirement
    // comes from an edit and not from the file.
    SectionFixture domestic(22, item(false, successor(22, {})), dtChange);
    auto *jogutód = domestic.Item<TAlrovat_22>();
    EXPECT_FALSE(jogutód->Cégjegyzékszám->Mandatory());
    Enter(jogutód->NincsEUID, u"true"_s);
    // The item's state is read first and the number's own state after it; both must show the
    // error, so the requirement also reaches the field concerned.
    EXPECT_EQ(jogutód->State(), kysError);
    EXPECT_EQ(jogutód->Cégjegyzékszám->State(), kysError);
    EXPECT_EQ(jogutód->Cégjegyzékszám->MandatoryMessage(),
              u"A cégjegyzékszám kitöltése kötelező."_s);
    // Clearing the mark must withdraw the requirement completely: the mandatory flag, its message
    // and the error. The empty, optional number then counts as irrelevant and not as valid.
    Enter(jogutód->NincsEUID, QString());
    EXPECT_EQ(jogutód->State(), kysOK);
    EXPECT_FALSE(jogutód->Cégjegyzékszám->Mandatory());
    EXPECT_TRUE(jogutód->Cégjegyzékszám->MandatoryMessage().isEmpty());
    EXPECT_EQ(jogutód->Cégjegyzékszám->State(), kysIrrelevant);

    SectionFixture crossBorder(64, item(false, successor(64, {})), dtChange);
    auto *tőkeegyesítő = crossBorder.Item<TAlrovat_64>();
    // Gathered as base handlers so that the same checks can run over all three, once when they are
    // required and once when they are not.
    const QList<TkyNodeHandler *> required{tőkeegyesítő->Cégjegyzékszám,
                                           tőkeegyesítő->KülföldiNyilvántartásiSzám,
                                           tőkeegyesítő->KülföldiNyilvántartóHatóságNeve};
    // In section 64 an EUID alone makes the registration number, the foreign number and the
    // foreign authority mandatory together.
    Enter(tőkeegyesítő->EUID, u"HUOCCSZ.01-09-123456"_s);
    EXPECT_EQ(tőkeegyesítő->State(), kysError);
    for (TkyNodeHandler *handler : required) {
        EXPECT_TRUE(handler->Mandatory());
        EXPECT_EQ(handler->State(), kysError);
    }
    // Without the EUID the item is as empty of identifiers as when it was loaded, and all three
    // fields must return to optional with no message left behind.
    Enter(tőkeegyesítő->EUID, QString());
    EXPECT_EQ(tőkeegyesítő->State(), kysOK);
    for (TkyNodeHandler *handler : required) {
        EXPECT_FALSE(handler->Mandatory());
        EXPECT_TRUE(handler->MandatoryMessage().isEmpty());
        EXPECT_EQ(handler->State(), kysIrrelevant);
    }
}

} // namespace request_model_sections_szemelyesalrovatok_test
} // namespace
