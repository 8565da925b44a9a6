/*
 * Checks how a split address takes its state, its message and its error marks from its parts. Each
 * test builds an address from a scrap of XML, or from none, then reads the result straight away or
 * after an edit. The first test is a table of rules, one address per row. The later ones follow a
 * single behaviour each: suggestions, marks set by another part, edits, clearing, loading order,
 * and the copy to and from an address record. Expected messages are compared as the user reads
 * them, in Hungarian with their line breaks.
 */
#include "request/model/orszag.h"
#include "request/model/tagoltcim.h"

#include "modeltesting.h"

#include <gtest/gtest.h>

namespace {
namespace request_model_tagoltcim_test {

using namespace Qt::Literals::StringLiterals;
using namespace request;

namespace {

// Wraps the given parts in a root and an address element and binds the address to it. The base
// class is constructed before the members, so the document already exists when cím is built.
struct AddressFixture : ModelFixture
{
    TTagoltCím *cím = nullptr;
    // The parts go into the text as raw XML, so they must be well formed: "<Hely>Győr</Hely>"
    // gives <R><TagoltCím><Hely>Győr</Hely></TagoltCím></R>. The literals are read as UTF-8, which
    // the accented element names need.
    explicit AddressFixture(const char *parts)
        : ModelFixture(u"<R><TagoltCím>%1</TagoltCím></R>"_s.arg(QString::fromUtf8(parts)))
        , cím(Build<TTagoltCím>(u"TagoltCím"_s))
    {}
    // Finds a part by its element name. A name that is not there gives nullptr, and the tests use
    // the result unchecked, so ask only for names the address has.
    TkyNodeHandler *part(const QString &name) const
    {
        for (TkyNodeHandler *p : cím->Parts())
            if (p->XMLNode().localName() == name)
                return p;
        return nullptr;
    }
};

// Shared by the building and the staircase cases, which allow no punctuation at all.
const char *const kLettersDigits = "Elfogadott karakterek: betűk, számok.";
// Shared by the floor and the door cases: a dot may stand in the value but not begin it, so "3."
// passes and ".2" does not.
const char *const kDotted = "Elfogadott karakterek: betűk, számok, pont. Nem kezdődhet ponttal.";
// The line break is part of the expected text, because the messages are compared whole.
const char *const kNotInPostalTable = "A megadott irányítószám és település együttesen nem "
                                      "szerepel\r\na postai címnyilvántartásban, ellenőrizze az "
                                      "adatokat!";

} // namespace

TEST(TTagoltCím, AddressRules)
{
    struct Case
    {
        const char *name, *parts;
        // Both are handed to the address before its state is read. The second also governs the
        // house number abroad: "-1" in Wien is an error with it and fine without it.
        bool huAllowed, hungarianChecks;
        TkyState state;
        const char *message;
        // Empty when no part may be marked, as for warnings about the address as a whole.
        const char *field; // the part whose control shows the error
    };
    // Several rows break more than one rule and so fix which one is reported. The first lacks both
    // the postal code and the public-space type, and the error about the code wins over the
    // warning about the type.
    const Case cases[] = {
        {"empty country is Hungarian: postal code required", "<Hely>Győr</Hely>", true, true,
         kysError, "Az irányítószám kitöltése kötelező.", "Irsz"},
        {"HU: blank in the postal code", "<Ország>HU</Ország><Irsz>90 00</Irsz><Hely>Győr</Hely>",
         true, true, kysError, "Az irányítószám kitöltése nem megfelelő.", "Irsz"},
        {"settlement required", "<Irsz>9000</Irsz>", true, true, kysError,
         "A helységnév kitöltése kötelező.", ""},
        {"complete Hungarian address",
         "<Irsz>9000</Irsz><Hely>Győr</Hely><Terület>Fő</Terület><Jelleg>Utca</Jelleg>"
         "<Hsz>1/A.</Hsz><Épület>B</Épület><Lépcsőház>2</Lépcsőház><Szint>3.</Szint>"
         "<Ajtó>12ab34</Ajtó>",
         true, true, kysOK, "", ""},
        {"foreign: no postal or public-space rule",
         "<Ország>AT</Ország><Hely>Wien</Hely><Jelleg>Strasse</Jelleg>", true, true, kysOK, "", ""},
        {"no public-space type", "<Irsz>9000</Irsz><Hely>Győr</Hely><Hsz>1</Hsz>", true, true,
         kysWarning,
         "Nem töltötte ki a jelleg mezőt. Amennyiben a cím helyrajzi számmal adható meg,\r\n"
         "akkor a hrsz. jelölést javasolt a jelleg mezőbe írni, ennek hiányában \r\n"
         "a kérelmet elutasíthatják.",
         ""},
        {"postal code and settlement do not belong together",
         "<Irsz>9001</Irsz><Hely>Győr</Hely><Jelleg>utca</Jelleg>", true, true, kysWarning,
         kNotInPostalTable, ""},
        {"blank before the settlement, then not in the table either",
         "<Irsz>9000</Irsz><Hely> Győr</Hely><Jelleg>utca</Jelleg>", true, true, kysWarning,
         kNotInPostalTable, ""},
        {"blank after a foreign settlement", "<Ország>AT</Ország><Hely>Wien </Hely>", true, true,
         kysWarning, "A helységnév előtt vagy mögött szóköz található.", ""},
        {"house number begins with a hyphen, also abroad",
         "<Ország>AT</Ország><Hely>Wien</Hely><Hsz>-1</Hsz>", true, true, kysError,
         "Elfogadott karakterek: betűk, számok, kötőjel, perjel, pont (csak a legvégén), "
         "szóköz.\r\nNem kezdődhet kötőjellel, perjellel, ponttal, szóközzel.\r\nNem végződhet "
         "kötőjelre, perjelre, szóközre.",
         "Hsz"},
        {"owner switched the checks off", "<Ország>AT</Ország><Hely>Wien</Hely><Hsz>-1</Hsz>", true,
         false, kysOK, "", ""},
        {"building with a dot", "<Ország>AT</Ország><Hely>Wien</Hely><Épület>A.</Épület>", true,
         true, kysError, kLettersDigits, "Épület"},
        {"staircase with a slash", "<Ország>AT</Ország><Hely>Wien</Hely><Lépcsőház>B/2</Lépcsőház>",
         true, true, kysError, kLettersDigits, "Lépcsőház"},
        {"floor begins with a dot", "<Ország>AT</Ország><Hely>Wien</Hely><Szint>.2</Szint>", true,
         true, kysError, kDotted, "Szint"},
        {"door of seven characters", "<Ország>AT</Ország><Hely>Wien</Hely><Ajtó>1234567</Ajtó>",
         true, true, kysError, "A NAV nem fogadja el a 6 karakternél hosszabb ajtószámot.", "Ajtó"},
        {"door begins with a dot", "<Ország>AT</Ország><Hely>Wien</Hely><Ajtó>.12</Ajtó>", true,
         true, kysError, kDotted, "Ajtó"},
        {"lower-case country code", "<Ország>at</Ország><Hely>Wien</Hely>", true, true, kysError,
         "Az országkód nem megfelelő. Kérem használjon egy érvényes kétbetűs országkódot, mint pl "
         "\"GB\".",
         ""},
        {"unknown country code", "<Ország>XXX</Ország><Hely>Wien</Hely>", true, true, kysWarning,
         "A megadott országkód ismeretlen, kérjük, ellenőrizze!", ""},
        {"HU where it is not expected", "<Ország>HU</Ország><Hely>Wien</Hely>", false, false,
         kysWarning, "Ezen a helyen nem indokolt a \"HU\" országkód használata.", ""},
        // The empty postal code is marked, but an address with nothing entered ignores it.
        {"nothing entered", "", true, true, kysIrrelevant, "", "Irsz"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new address for every row, so no state or setting carries over from the row before.
        AddressFixture f(c.parts);
        f.cím->SetHUAllowed(c.huAllowed);
        f.cím->SetHungarianAddressChecksAllowed(c.hungarianChecks);
        EXPECT_EQ(f.cím->State(), c.state);
        EXPECT_EQ(f.cím->StateString(), QString::fromUtf8(c.message));
        const QString field = QString::fromUtf8(c.field);
        // Checks both directions: the named part is marked, and no other part is. An empty field
        // name matches no element, so then every part must be unmarked.
        for (TkyNodeHandler *part : f.cím->Parts()) {
            const bool erring = part->XMLNode().localName() == field;
            // A part counts as marked only when it is in error and is also the source of it.
            EXPECT_EQ(part->State() == kysError && part->ErrorSource(), erring)
                << part->XMLNode().localName().toStdString();
        }
    }
}

// "uca" is not an approved type. The address is in error and repeats the message of the part word
// for word.
TEST(TTagoltCím, PublicSpaceTypeSuggestions)
{
    AddressFixture f("<Irsz>9000</Irsz><Hely>Győr</Hely><Jelleg>uca</Jelleg>");
    ASSERT_EQ(f.cím->State(), kysError);
    TkyNodeHandler *jelleg = f.part(u"Jelleg"_s);
    EXPECT_TRUE(jelleg->ErrorSource());
    EXPECT_EQ(f.cím->StateString(), jelleg->StateString());
    EXPECT_TRUE(jelleg->StateString().startsWith(
        u"A megadott közterület jelleg nem szerepel\r\na NAV által jóváhagyott listán."_s));
    // Only the lead-in and one likely suggestion are required, so other suggestions may stand
    // beside "utca".
    EXPECT_TRUE(jelleg->StateString().contains(u"Helyes megnevezés lehet a beírtak alapján pl:"_s));
    EXPECT_TRUE(jelleg->StateString().contains(u"utca"_s));
}

TEST(TTagoltCím, SettlementRuleMarksThePostalCode)
{
    AddressFixture f("<Irsz>90 00</Irsz><Hely>Győr</Hely>");
    TkyNodeHandler *irsz = f.part(u"Irsz"_s);
    // Only the settlement is evaluated; the message still lands on the postal code.
    EXPECT_EQ(f.part(u"Hely"_s)->State(), kysOK);
    // Read with CurrentState, in keeping with the note above: the postal code is not asked to
    // evaluate itself, so the mark has to come from the settlement.
    EXPECT_EQ(irsz->CurrentState(), kysError);
    EXPECT_EQ(irsz->StateString(), u"Az irányítószám kitöltése nem megfelelő."_s);
    EXPECT_TRUE(irsz->ErrorSource());
}

// The same empty postal code is fine in Austria and an error once the country is emptied, because
// an empty country counts as Hungarian.
TEST(TTagoltCím, CountryDecidesTheHungarianRulesAfterAnEdit)
{
    AddressFixture f("<Ország>AT</Ország><Irsz/><Hely>Győr</Hely>");
    ASSERT_EQ(f.cím->State(), kysOK);
    Enter(f.cím->Ország, QString()); // now Hungarian: the postal code is required
    EXPECT_EQ(f.cím->State(), kysError);
    EXPECT_EQ(f.cím->StateString(), u"Az irányítószám kitöltése kötelező."_s);
    // 9000 and Győr belong together, so nothing is left to report but the missing type, which is
    // only a warning.
    Enter(f.cím->Irsz, u"9000"_s);
    EXPECT_EQ(f.cím->State(), kysWarning); // no public-space type
}

TEST(TTagoltCím, HUAllowedReevaluatesAtOnce)
{
    AddressFixture f("<Ország>HU</Ország><Irsz>9000</Irsz><Hely>Győr</Hely><Jelleg>út</Jelleg>");
    // Evaluated once before the switch, so that there is an earlier result for it to replace.
    ASSERT_EQ(f.cím->State(), kysOK);
    f.cím->SetHUAllowed(false);
    EXPECT_FALSE(f.cím->Ország->HUAllowed());
    // Asked before State, so that reading the state cannot be what made it valid.
    EXPECT_TRUE(f.cím->StateValid());
    EXPECT_EQ(f.cím->State(), kysWarning);
    EXPECT_EQ(f.cím->StateString(), u"Ezen a helyen nem indokolt a \"HU\" országkód használata."_s);
}

// Clear reports whether it had something to empty: true the first time, false on the second call.
// The address also counts as unchanged afterwards.
TEST(TTagoltCím, ClearEmptiesEveryPart)
{
    AddressFixture f("<Ország>AT</Ország><Irsz>1010</Irsz><Hely>Wien</Hely><Ajtó>2</Ajtó>");
    EXPECT_TRUE(f.cím->Clear());
    for (TkyNodeHandler *part : f.cím->Parts())
        EXPECT_TRUE(part->NodeText().isEmpty());
    EXPECT_FALSE(f.cím->Changed());
    EXPECT_FALSE(f.cím->Clear()); // nothing left to clear
}

TEST(TTagoltCím, LoadedPartsComeInOrderAndStrangersAreRefused)
{
    AddressFixture f("<Hely>Győr</Hely><Ajtó>1</Ajtó><Irsz>9000</Irsz>");
    // The XML gave three parts in the wrong order. The address holds all eleven in its fixed
    // order, the missing ones added empty.
    EXPECT_EQ(ChildNames(f.cím->XMLNode()),
              (QStringList{u"Ország"_s, u"Irsz"_s, u"Hely"_s, u"Ker"_s, u"Terület"_s, u"Jelleg"_s,
                           u"Hsz"_s, u"Épület"_s, u"Lépcsőház"_s, u"Szint"_s, u"Ajtó"_s}));
    // Parts read from the XML and parts added to complete the address stay distinguishable.
    EXPECT_EQ(f.cím->Hely->CreationMethod(), xcmLoaded);
    EXPECT_EQ(f.cím->Hsz->CreationMethod(), xcmCreated);
    // The exception has to come out of the fixture's constructor. If it does not, FAIL ends the
    // test here.
    try {
        AddressFixture bad("<Hely>Győr</Hely><Kerület>V.</Kerület>");
        FAIL() << "an unknown part was accepted";
    } catch (const Exception &e) {
        // The district's element is "Ker", so "Kerület", the name of the field in the address
        // record, is refused as an element.
        EXPECT_EQ(e.Message(), u"Hibás XML elem: <Kerület>"_s);
    }
}

TEST(TTagoltCím, AddressRecordInAndOut)
{
    // The document has no address element, so the handler starts with nothing loaded.
    ModelFixture f(u"<R/>"_s);
    TkyNodeHandler *handler = f.Build<TTagoltCím>(u"TagoltCím"_s);
    // The address is reached through the interface alone. The cast gives nullptr if the handler
    // does not implement it.
    auto *asAddress = dynamic_cast<ICím *>(handler);
    ASSERT_NE(asAddress, nullptr);
    // Eight fields are filled. The country, building and staircase stay empty, to show that they
    // still get their elements.
    TCím cím;
    cím.Irsz = u"1051"_s;
    cím.Hely = u"Budapest"_s;
    cím.Kerület = u"V."_s;
    cím.Terület = u"Nádor"_s;
    cím.Jelleg = u"utca"_s;
    cím.Hsz = u"7."_s;
    cím.Szint = u"2"_s;
    cím.Ajtó = u"4"_s;
    asAddress->SetCím(cím); // lands in parts that were never read
    EXPECT_EQ(ChildNames(handler->XMLNode()).size(), 11);
    // The parts left empty stay without a text node (a save writes them the same either way).
    EXPECT_EQ(handler->XMLNode().xml(),
              u"<TagoltCím><Ország/><Irsz>1051</Irsz><Hely>Budapest</Hely><Ker>V.</Ker>"
              u"<Terület>Nádor</Terület><Jelleg>utca</Jelleg><Hsz>7.</Hsz><Épület/>"
              u"<Lépcsőház/><Szint>2</Szint><Ajtó>4</Ajtó></TagoltCím>"_s);
    TCím back;
    asAddress->GetCím(back);
    // The three fields left empty have to survive the round trip as well as the filled ones.
    EXPECT_EQ(back, cím);
}

} // namespace request_model_tagoltcim_test
} // namespace
