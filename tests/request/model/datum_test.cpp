/*
 * Feeds small XML fixtures to the handlers of dates, tax and registry numbers, currencies and
 * value groups, and compares the state and message each one reports. Most tests walk a table:
 * every row gets a fresh ModelFixture, a handler is built on the named child of the root, and
 * State is read before StateString. Further tests cover a number held in an attribute and the
 * child order of a share element. The messages are compared in full, so a change of wording in a
 * handler has to be made here too.
 */
#include "request/model/adoazonositojel.h"
#include "request/model/cegjegyzekszam2.h"
#include "request/model/datum.h"
#include "request/model/jogviszony.h"
#include "request/model/penznem.h"
#include "request/model/reszveny.h"

#include "modeltesting.h"

#include <gtest/gtest.h>

namespace {
namespace request_model_datum_test {

using namespace Qt::Literals::StringLiterals;
using namespace request;

namespace {

// One text serves every way the field can fail, be it length, first digit, a stray character or
// the check digit. The \r\n breaks are part of the expected value.
const QString kTaxIdMessage = u"Hiányosan vagy hibásan van kitöltve az adóazonosító jel mező.\r\n"
                              u"A megadott azonosító jel nem felel meg a képzési szabályoknak.\r\n"
                              u"Kérem ellenőrizze a bevitt adatok helyességét!"_s;
const QString kTaxNumberMessage = u"Hiányosan vagy hibásan van kitöltve az adószám mező.\r\n"
                                  u"A megadott szám nem felel meg a képzési szabályoknak.\r\n"
                                  u"Kérem ellenőrizze a bevitt adatok helyességét!"_s;

// Gives <R><name>text</name></R>. The text goes in unescaped, so a table row must not hold
// characters such as < or &. Both values are filled in by one arg call, so a percent sign in the
// text is not taken for a placeholder.
QString element(const char *name, const char *text)
{
    return u"<R><%1>%2</%1></R>"_s.arg(QString::fromUtf8(name), QString::fromUtf8(text));
}

} // namespace

TEST(TDátum, AcceptsCalendarDatesOnly)
{
    struct Case
    {
        const char *text;
        TkyState state;
    };
    // The year needs four digits but month and day may have one, so 2024-2-9 passes and 24-02-29
    // does not. Dots are refused as separators.
    const Case cases[] = {
        {"2024-02-29", kysOK},     // a leap day
        {"2023-02-29", kysError},  // none in 2023
        {"2024-02-29 ", kysError}, // a blank is never part of a date
        {"2024-2-9", kysOK},       {"24-02-29", kysError},
        {"2024.02.29", kysError},  {"", kysIrrelevant}, // nothing entered, nothing tested
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        ModelFixture f(element("D", c.text));
        auto *dátum = f.Build<request::TDátum>(u"D"_s);
        EXPECT_EQ(dátum->State(), c.state);
        EXPECT_EQ(dátum->StateString(),
                  c.state == kysError ? u"A dátum kitöltése nem megfelelő."_s : QString());
        // An empty field gives no date either, although it is no error: a caller that needs a date
        // has to test the optional, not just look for kysError.
        EXPECT_EQ(dátum->TryGetDate().has_value(), c.state == kysOK);
    }
}

TEST(TVáltozásIdőpontja, MandatoryOnlyInAChangeRequest)
{
    // Both rounds start from the same empty root, so the document type alone decides whether the
    // missing date is an error.
    for (TDocumentType type : {dtChange, dtRegistration}) {
        SCOPED_TRACE(int(type));
        ModelFixture f(u"<R/>"_s, type);
        auto *időpont = f.Build<TVáltozásIdőpontja>(u"VáltozásIdőpontja"_s);
        EXPECT_EQ(időpont->MandatoryMessage(), u"A változás időpontjának megadása kötelező."_s);
        EXPECT_EQ(időpont->State(), type == dtChange ? kysError : kysIrrelevant);
        EXPECT_EQ(időpont->ErrorSource(), type == dtChange); // shown on its own control
        // Month 13 is refused in a registration as well: being optional there spares the field
        // from the mandatory rule, not from the form check. In a change request the form message
        // takes the place of the mandatory one.
        Enter(időpont, u"2025-13-01"_s);
        EXPECT_EQ(időpont->State(), kysError);
        EXPECT_EQ(időpont->StateString(), u"A dátum kitöltése nem megfelelő."_s);
    }
}

TEST(TAdóazonosítóJel, CheckDigitAndForm)
{
    struct Case
    {
        const char *text;
        bool valid;
    };
    // The expected digits fit a sum of the first nine digits weighted 1 to 9, taken modulo 11. For
    // 812053000 that is 8+2+6+0+25+18 = 59, which leaves 4, the last digit of the first row. For
    // 812053008 the ninth digit adds 72, and 131 leaves 10, which no single digit can express.
    const Case cases[] = {
        {"8120530004", true},   {"8120530005", false}, // wrong check digit
        {"8120530080", false}, // weighted sum leaves 10: no check digit fits
        {"8120530089", false},  {"7120530004", false}, // must begin with 8
        {"812053000", false},   {"81205300041", false},
        {"8120530004 ", false}, {"81205-30004", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        ModelFixture f(element("AdóazonosítóJel", c.text));
        auto *jel = f.Build<TAdóazonosítóJel>(u"AdóazonosítóJel"_s);
        EXPECT_EQ(jel->State(), c.valid ? kysOK : kysError);
        EXPECT_EQ(jel->StateString(), c.valid ? QString() : kTaxIdMessage);
    }
    // Without the checksum test the form alone decides; without the check nothing does.
    ModelFixture noChecksum(element("AdóazonosítóJel", "8120530005"));
    // This number has the right form and fails by its check digit alone, as the table above shows,
    // so an OK here can come only from the switched-off checksum.
    auto *jel = noChecksum.Build<TAdóazonosítóJel>(u"AdóazonosítóJel"_s);
    jel->SetChecksumCheck(false);
    EXPECT_EQ(jel->State(), kysOK);
    ModelFixture noCheck(element("AdóazonosítóJel", "1234"));
    // Four digits break the form itself, so this separates SetCheckEnabled from SetChecksumCheck,
    // which leaves the form test in force.
    jel = noCheck.Build<TAdóazonosítóJel>(u"AdóazonosítóJel"_s);
    jel->SetCheckEnabled(false);
    EXPECT_EQ(jel->State(), kysOK);
}

TEST(TAdóazonosítóJel, EncodesTheBirthDate)
{
    struct Case
    {
        const char *taxId, *date;
        bool matches;
    };
    // Digits two to six count the days from 1867-01-01. The 33 years up to 1900-01-01 make 33 *
    // 365 + 8 leap days = 12053, hence 8 12053 0004; the next day is 12054. The comparison does
    // not depend on the check digit: 8000000000 matches although its weighted sum of 8 does not
    // fit the final 0.
    const Case cases[] = {
        {"8000000000", "1867-01-01", true}, // the first day of the count
        {"8120530004", "1900-01-01", true}, // 12053 days later
        {"8120530004", "1900-01-02", false}, {"8120540003", "1900-01-02", true},
        {"8120530004", "1900-02-30", false},                                 // no date, no match
        {"8120530004", "", false},           {"81205", "1900-01-01", false}, // digits missing
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.taxId);
        SCOPED_TRACE(c.date);
        ModelFixture f(u"<R><Jel>%1</Jel><Idő>%2</Idő></R>"_s.arg(QString::fromUtf8(c.taxId),
                                                                  QString::fromUtf8(c.date)));
        // One position variable goes through both Construct calls, which follow the order of the
        // elements in the fixture.
        int position = 0;
        auto *jel = TkyNodeHandler::Construct<TAdóazonosítóJel>(f.doc->DocumentElementHandler(),
                                                                u"Jel"_s, position);
        auto *idő = TkyNodeHandler::Construct<request::TDátum>(f.doc->DocumentElementHandler(),
                                                               u"Idő"_s, position);
        // An impossible date, an empty one or a number that is too short gives false, the same
        // answer as a real mismatch, so false alone does not tell the reason.
        EXPECT_EQ(jel->CheckAgainstDátum(idő), c.matches);
    }
}

TEST(TAdószám, CheckDigitOverTheFirstSeven)
{
    struct Case
    {
        const char *text;
        bool valid;
    };
    // The expected digits fit the weights 9, 7, 3, 1 repeated over the first seven. For 1234567
    // that is 9+14+9+4+45+42+21 = 144, and 10 - 4 = 6 is the eighth digit. A sum ending in 0 would
    // give 10, which is why the row of zeros is there: it must count as 0.
    const Case cases[] = {
        {"12345676123", true},    {"12345677123", false}, // eighth character is not the check digit
        {"12345676-1-23", false},                         // separators make it 13 characters
        {"1234567612", false},    {"1234a676123", false},
        {"00000000123", true}, // a sum ending in 0 gives the check digit 0
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        ModelFixture f(element("Adószám", c.text));
        auto *szám = f.Build<TAdószám>(u"Adószám"_s);
        EXPECT_EQ(szám->State(), c.valid ? kysOK : kysError);
        EXPECT_EQ(szám->StateString(), c.valid ? QString() : kTaxNumberMessage);
    }
}

TEST(TPénznem, FormIsAnErrorAnUnknownCodeAWarning)
{
    struct Case
    {
        const char *text;
        TkyState state;
        const char *message;
        bool errorSource;
    };
    // Two levels are told apart: lower case or a fourth letter breaks the form and is an error,
    // while QQQ has the right form but is not a listed code and gets a warning.
    const Case cases[] = {
        {"HUF", kysOK, "", false},
        {"huf", kysError,
         "A megadott pénznem formátuma nem megfelelő.\r\nKérjük használja az ISO 4217 "
         "szabványnak megfelelő hárombetűs rövidítést, pl. HUF",
         true},
        {"HUFF", kysError,
         "A megadott pénznem formátuma nem megfelelő.\r\nKérjük használja az ISO 4217 "
         "szabványnak megfelelő hárombetűs rövidítést, pl. HUF",
         true},
        {"QQQ", kysWarning,
         "A megadott pénznem nem szerepel az ISO 4217 szabványban, ami a kérelem "
         "elutasításához vezethet.",
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        ModelFixture f(element("Pénznem", c.text));
        auto *pénznem = f.Build<TPénznem>(u"Pénznem"_s);
        EXPECT_EQ(pénznem->State(), c.state);
        EXPECT_EQ(pénznem->StateString(), QString::fromUtf8(c.message));
        // The warning leaves ErrorSource false even though StateString carries a text, so a
        // message by itself does not make the handler a source of error.
        EXPECT_EQ(pénznem->ErrorSource(), c.errorSource);
    }
}

TEST(RegistryNumbers, FormRules)
{
    struct Case
    {
        const char *name, *text;
        TkyState state;
        const char *message;
    };
    // The same digits can be right for one number and wrong for another: 0109123456 passes as a
    // Cégjegyzékszám and fails as a Határozat. In the second row only the third and fourth digits
    // differ from the valid number, so 24 is what gets refused there.
    const Case cases[] = {
        {"Cégjegyzékszám", "0109123456", kysOK, ""},
        {"Cégjegyzékszám", "0124123456", kysError, "A cégjegyzékszám kitöltése nem megfelelő."},
        {"Cégjegyzékszám", "01-09-123456", kysError, "A cégjegyzékszám kitöltése nem megfelelő."},
        {"Határozat", "2000123456", kysOK, ""},
        {"Határozat", "0109123456", kysError,
         "A cégbírósági határozat számának kitöltése nem megfelelő."},
        {"JelzőSzám", "Fővárosi/1.", kysOK, ""}, // anything without a blank
        {"JelzőSzám", "12 3", kysError, "A bírósági jelzőszám kitöltése nem megfelelő."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        ModelFixture f(element(c.name, c.text));
        const QString name = QString::fromUtf8(c.name);
        TkyNodeHandler *handler = nullptr;
        // The handler class is a template argument and has to be picked by hand from the element
        // name. The last branch takes every other name, so a new kind of row needs a branch of its
        // own before it.
        if (name == u"Cégjegyzékszám"_s)
            handler = f.Build<TCégjegyzékszám2>(name);
        else if (name == u"Határozat"_s)
            handler = f.Build<TCégbíróságiHatározatSzáma>(name);
        else
            handler = f.Build<TJelzőszám>(name);
        EXPECT_EQ(handler->State(), c.state);
        EXPECT_EQ(handler->StateString(), QString::fromUtf8(c.message));
    }
}

TEST(TCégjegyzékszám2, AsAnAttributeOfItsOwner)
{
    ModelFixture f(u"<R cégjegyzékszám=\"0109123456\"/>"_s, dtChange);
    auto *szám =
        TCégjegyzékszám2::CreateAttributed(f.doc->DocumentElementHandler(), u"cégjegyzékszám"_s);
    EXPECT_TRUE(szám->XMLNode().isAttribute());
    EXPECT_EQ(szám->State(), kysOK);
    // Shortening the value to four digits breaks the form, and the following checks show the new
    // state on the attribute first and then on the element that owns it.
    szám->SetXMLNodeText(u"0109"_s);
    EXPECT_EQ(szám->State(), kysError);
    EXPECT_EQ(f.doc->DocumentElementHandler()->State(), kysError); // the owner hears of it
}

TEST(TRészvényX, KindClassAndSeriesStandBeforeTheCount)
{
    // The complete child list in its required order. It is compared as a whole, so a missing,
    // extra or misplaced child fails the test.
    const QStringList order{u"Részvényfajta"_s, u"Részvényosztály"_s, u"Sorozatszám"_s, u"Darab"_s,
                            u"Névérték"_s,      u"Pénznem"_s,         u"Szövegesen"_s,  u"Név"_s};
    ModelFixture created(u"<R/>"_s);
    auto *részvény = created.Build<TRészvényX>(u"Részvény"_s);
    EXPECT_EQ(ChildNames(részvény->XMLNode()), order);

    // A loaded one in another order comes out in the same order, with its values.
    ModelFixture loaded(u"<R><Részvény><Név>A</Név><Darab>10</Darab><Sorozatszám>S</Sorozatszám>"
                        u"<Részvényfajta>törzs</Részvényfajta></Részvény></R>"_s);
    // Four of the eight children are in the fixture, in the wrong order; the build sorts them and
    // adds the other four. The two value checks make sure that children were moved and not
    // replaced by empty ones.
    részvény = loaded.Build<TRészvényX>(u"Részvény"_s);
    EXPECT_EQ(ChildNames(részvény->XMLNode()), order);
    EXPECT_EQ(részvény->Darab->NodeText(), u"10"_s);
    EXPECT_EQ(részvény->Név->NodeText(), u"A"_s);

    ModelFixture unknown(u"<R><Részvény><Darab/><Idegen/></Részvény></R>"_s);
    // The unknown child has to stop the build with an exception naming it. FAIL is reached only if
    // nothing was thrown, and it leaves the test function at once.
    try {
        unknown.Build<TRészvényX>(u"Részvény"_s);
        FAIL() << "an unknown element was accepted";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), u"Hibás XML elem: <Idegen>"_s);
    }
}

TEST(ValueGroups, FirstMissingPartSpeaks)
{
    enum Group { Részvény, Kötvény, Jogviszony, SzolgálatiHely, KözjegyzőTag };
    struct Case
    {
        Group group;
        const char *content;
        TkyState state;
        const char *message;
    };
    // Several rows lack more than one part, which fixes the order of the checks. The shares with a
    // count and a face value lack both currency and written amount, and the currency is reported.
    // The workplace with just a court name lacks number and address, and the number comes first.
    // In the Jogviszony row no part is missing: the impossible end date passes its own message up
    // to the group.
    const Case cases[] = {
        {Részvény,
         "<Darab>10</Darab><Névérték>1000</Névérték><Pénznem>HUF</Pénznem>"
         "<Szövegesen>tízezer</Szövegesen>",
         kysOK, ""},
        {Részvény, "<Darab>10</Darab><Névérték>1000</Névérték>", kysError,
         "A részvények pénznemét kötelező megadni."},
        {Kötvény, "<Darab>10</Darab>", kysError, "A kötvények névértékét kötelező megadni."},
        {Kötvény, "<Darab>10</Darab><Névérték>1000</Névérték><Pénznem>HUF</Pénznem>", kysError,
         "A kötvények összértékét kötelező szövegesen megadni."},
        {Jogviszony, "<Kezdete>2024-01-01</Kezdete><Vége>2024-02-30</Vége>", kysError,
         "A dátum kitöltése nem megfelelő."},
        {SzolgálatiHely, "<BíróságNeve>Fővárosi Törvényszék</BíróságNeve>", kysError,
         "A bíróság jelzőszámának megadása kötelező."},
        {SzolgálatiHely, "<JelzőSzám>1</JelzőSzám><BíróságNeve>Fővárosi Törvényszék</BíróságNeve>",
         kysError, "A bíróság címének megadása kötelező."},
        {KözjegyzőTag, "<TagoltCím><Ország>AT</Ország><Hely>Wien</Hely></TagoltCím>", kysError,
         "A szavazati jog terjedelmének megadása kötelező."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.content);
        ModelFixture f(u"<R><G>%1</G></R>"_s.arg(QString::fromUtf8(c.content)));
        TkyNodeHandler *group = nullptr;
        // Each kind is built on the same element name G, so the chosen class alone decides which
        // rules the content is held to.
        switch (c.group) {
        case Részvény:
            group = f.Build<TRészvény>(u"G"_s);
            break;
        case Kötvény:
            group = f.Build<TKötvény>(u"G"_s);
            break;
        case Jogviszony:
            group = f.Build<TJogviszony>(u"G"_s);
            break;
        case SzolgálatiHely:
            group = f.Build<TSzolgálatiHely>(u"G"_s);
            break;
        case KözjegyzőTag:
            group = f.Build<TKözjegyzőTagokAdatai>(u"G"_s);
            break;
        }
        EXPECT_EQ(group->State(), c.state);
        EXPECT_EQ(group->StateString(), QString::fromUtf8(c.message));
    }
}

} // namespace request_model_datum_test
} // namespace
