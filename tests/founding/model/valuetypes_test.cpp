/*
 * Binds small XML documents to the founding value types and checks what the bound handlers report,
 * store and refuse. The tests are mostly tables: a row's text is wrapped in an element, bind()
 * loads it into a document and a typed handler, and the handler's State, StateString or getters,
 * or the document written back by toXml, are compared with the row. Bad values come out in two
 * ways: most types bind and then report an error state, while booleans and misplaced nodes make
 * the binding itself throw. A handler is used only while its document lives, so tests hold the
 * pair that bind() returns or park the document in gDocuments.
 */
#include "founding/model/valuetypes.h"

#include "founding/model/altalanosadatok.h"
#include "founding/model/szemely.h"

#include "framework/exception.h"

#include "lotesting.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
namespace founding_model_valuetypes_test {

using namespace Qt::Literals::StringLiterals;
using namespace founding;
using lotesting::bind;

namespace {

using Binder = std::function<TkyNodeHandler *(const QString &xml)>;

// Keeps the documents of a table's rows alive until the table is done.
std::vector<std::unique_ptr<TkyDocument>> gDocuments;

// Hides the value type T behind one function signature, so that rows for different types fit in
// one table. Calling leaf() binds nothing yet; the document is made when the returned function is
// given its XML.
template<class T>
Binder leaf(bool mandatory = false)
{
    return [mandatory](const QString &xml) -> TkyNodeHandler * {
        auto bound = bind<T>(xml, u"V"_s);
        // Turns an empty element from irrelevant into an error: the first two rows of the table
        // bind the same empty text with and without this call and expect kysIrrelevant and
        // kysError.
        if (mandatory)
            bound.Handler->MakeMandatory({});
        // Must come before the return: a document still owned by the local pair would be destroyed
        // with it, and the caller would get a dangling handler. Moving the unique_ptr leaves the
        // document at its address, so the handler stays valid, also when the vector grows.
        gDocuments.push_back(std::move(bound.Document));
        return bound.Handler;
    };
}

QString currencyError()
{
    // The two literals join into one string before the suffix applies. The carriage return and
    // line feed are part of the expected message, which is compared exactly.
    return u"A megadott pénznem formátuma nem megfelelő.\r\nKérjük használja az ISO 4217 "
           u"szabványnak megfelelő hárombetűs rövidítést, pl. HUF"_s;
}

} // namespace

// Checks state and message together, so a value refused for the wrong reason fails too. Errors and
// warnings come with their full text, while the rows for kysOK and kysIrrelevant expect an empty
// one.
TEST(FoundingValueTypes, StateOfEachValue)
{
    struct Case
    {
        const char *name;
        Binder binder;
        const char *text; // the text of <V>; nullptr for an empty element
        TkyState state;
        QString message;
    };
    // Expected for three different slips: a trailing blank, a day missing from the calendar (30
    // February) and dots in place of dashes. The blank is not trimmed away before the check.
    const QString date = u"A dátum kitöltése nem megfelelő."_s;
    // Only for a day that no year has, such as --02-30. The leap day --02-29 is a warning with its
    // own text, because it is valid in some years.
    const QString monthDay = u"A hónap vagy annak napja nem megfelelő."_s;
    // Shared by both integer types, whose ranges differ at zero: "0" is refused as positive and
    // accepted as non-negative. The written form counts as well: "+12" passes, but "012" and "1 2"
    // do not.
    const QString number = u"A megadott szám nem megfelelő."_s;
    // For a well-formed number that is no acceptable percentage. Both range and form count: 0.25
    // passes and 12.345 has too many decimals; 100.0 passes, yet 100.00 is refused although its
    // value is the same.
    const QString percent = u"A megadott százalék érték hibás."_s;
    // Also expected from the percent type for "x": text that is not a number at all gets the
    // message about the number format, not the one about percentages.
    const QString decimal = u"A megadott szám formátuma hibás."_s;
    // Ends with the name of the bound element, which is V because leaf() binds that name. The
    // closed lists share it, and they compare case too: "Munkaviszony" passes and "munkaviszony"
    // does not.
    const QString bad = u"Hibás XML érték. Node: V"_s;
    // Rows often stand in pairs on both sides of a limit, so that a shifted limit breaks one of
    // them: 50 digits pass and 51 are too long. In the company numbers the first two digits are
    // the court and the next two the form: 01-09-123456 passes, court 21 and form 24 are refused,
    // and dashes are accepted only in the printed positions.
    const Case cases[] = {
        {"empty optional text", leaf<TCJSzovegCJSzöveg>(), nullptr, kysIrrelevant, {}},
        {"empty mandatory text", leaf<TCJSzovegCJSzöveg>(true), nullptr, kysError,
         u"Az érték megadása kötelező."_s},
        {"text", leaf<TCJSzovegCJSzöveg>(), "Kovács Kft.", kysOK, {}},
        {"text with a leading blank", leaf<TCJSzovegCJSzöveg>(), " Kovács", kysError,
         u"Érvénytelen karakter a beviteli mezőben. (V)"_s},
        {"registration number of 50",
         leaf<TNYSZNyilvántartásiSzám>(),
         "12345678901234567890123456789012345678901234567890",
         kysOK,
         {}},
        {"registration number of 51", leaf<TNYSZNyilvántartásiSzám>(),
         "123456789012345678901234567890123456789012345678901", kysError,
         u"A bevitt adat túl hosszú. (V)"_s},
        {"date", leaf<TLOXMLDate>(), "2025-02-28", kysOK, {}},
        {"date with a blank", leaf<TLOXMLDate>(), "2025-02-28 ", kysError, date},
        {"date that does not exist", leaf<TLOXMLDate>(), "2025-02-30", kysError, date},
        {"date in another form", leaf<TLOXMLDate>(), "2025.02.28", kysError, date},
        {"month-day", leaf<TLOXMLGMonthDay>(), "--03-31", kysOK, {}},
        {"leap day", leaf<TLOXMLGMonthDay>(), "--02-29", kysWarning,
         u"A hónap és a nap csak szökőévekben elfogadható."_s},
        {"month-day that does not exist", leaf<TLOXMLGMonthDay>(), "--02-30", kysError, monthDay},
        {"decimal", leaf<TLOXMLDecimal>(), "1234.5", kysOK, {}},
        {"decimal with a comma", leaf<TLOXMLDecimal>(), "1234,5", kysError, decimal},
        {"decimal with a blank", leaf<TLOXMLDecimal>(), "1 234", kysError, decimal},
        {"percent 100", leaf<TPercent>(), "100", kysOK, {}},
        {"percent 12.5", leaf<TPercent>(), "12.5", kysOK, {}},
        {"percent 0.25", leaf<TPercent>(), "0.25", kysOK, {}},
        {"percent 100.0", leaf<TPercent>(), "100.0", kysOK, {}},
        {"percent 12.345", leaf<TPercent>(), "12.345", kysError, percent},
        {"percent 100.5", leaf<TPercent>(), "100.5", kysError, percent},
        {"percent -1", leaf<TPercent>(), "-1", kysError, percent},
        {"percent 100.00", leaf<TPercent>(), "100.00", kysError, percent},
        {"percent not a number", leaf<TPercent>(), "x", kysError, decimal},
        {"positive +12", leaf<TLOXMLPositiveInteger>(), "+12", kysOK, {}},
        {"positive 012", leaf<TLOXMLPositiveInteger>(), "012", kysError, number},
        {"positive with a blank", leaf<TLOXMLPositiveInteger>(), "1 2", kysError, number},
        {"positive 0", leaf<TLOXMLPositiveInteger>(), "0", kysError, number},
        {"non-negative 0", leaf<TLOXMLNonNegativeInteger>(), "0", kysOK, {}},
        {"non-negative -1", leaf<TLOXMLNonNegativeInteger>(), "-1", kysError, number},
        {"country HU", leaf<TOrszagOrszág>(), "HU", kysOK, {}},
        {"country hu", leaf<TOrszagOrszág>(), "hu", kysError,
         u"Az ország kitöltése nem megfelelő."_s},
        {"company number", leaf<TCGJSZCégjegyzékszám>(), "0109123456", kysOK, {}},
        {"company number of court 21", leaf<TCGJSZCégjegyzékszám>(), "2109123456", kysError,
         u"A cégjegyzékszám kitöltése nem megfelelő."_s},
        {"company form 24", leaf<TCGJSZCégjegyzékszám>(), "0124123456", kysError,
         u"A cégjegyzékszám kitöltése nem megfelelő."_s},
        // Kept as the registry prints it: the same number.
        {"company number printed", leaf<TCGJSZCégjegyzékszám>(), "01-09-123456", kysOK, {}},
        {"company number printed, court 21", leaf<TCGJSZCégjegyzékszám>(), "21-09-123456", kysError,
         u"A cégjegyzékszám kitöltése nem megfelelő."_s},
        {"company number, dashes misplaced", leaf<TCGJSZCégjegyzékszám>(), "0109-123456", kysError,
         u"A cégjegyzékszám kitöltése nem megfelelő."_s},
        {"company number printed, a digit short", leaf<TCGJSZCégjegyzékszám>(), "01-09-12345",
         kysError, u"A cégjegyzékszám kitöltése nem megfelelő."_s},
        {"company number with blanks", leaf<TCGJSZCégjegyzékszám>(), "01 09 123456", kysError,
         u"A cégjegyzékszám kitöltése nem megfelelő."_s},
        {"currency HUF", leaf<TPNPénznem>(), "HUF", kysOK, {}},
        {"currency huf", leaf<TPNPénznem>(), "huf", kysError, currencyError()},
        {"currency XYZ", leaf<TPNPénznem>(), "XYZ", kysWarning,
         u"A megadott pénznem nem szerepel az ISO 4217 szabványban."_s},
        {"announcements", leaf<TKözleményHelye>(), "SajátHonlap", kysOK, {}},
        {"announcements, other", leaf<TKözleményHelye>(), "Honlap", kysError, bad},
        {"mandate kind", leaf<TMegbízatásTípusa>(), "Munkaviszony", kysOK, {}},
        {"mandate kind, other", leaf<TMegbízatásTípusa>(), "munkaviszony", kysError, bad},
        {"representation", leaf<TKépviseletiJog>(), "Együttes", kysOK, {}},
        {"representation, other", leaf<TKépviseletiJog>(), "Egyedüli", kysError, bad},
        {"payment place", leaf<TBefizetésHelye>(), "HáziPénztár", kysOK, {}},
        {"payment place, other", leaf<TBefizetésHelye>(), "Bank", kysError, bad},
        {"share production", leaf<TRészvényElőállítása>(), "Dematerializált", kysOK, {}},
        {"share production, other", leaf<TRészvényElőállítása>(), "Nyomtatott", kysError, bad},
        {"repeated members' meeting",
         leaf<TMegismételtTaggyűlésNapja>(),
         "Min3Max15NappalKésőbb",
         kysOK,
         {}},
        {"repeated members' meeting, 21 days", leaf<TMegismételtTaggyűlésNapja>(),
         "Min3Max21NappalKésőbb", kysError, bad},
        {"repeated general meeting",
         leaf<TMegismételtKözgyűlésNapja>(),
         "Min3Max21NappalKésőbb",
         kysOK,
         {}},
        {"repeated general meeting, 15 days", leaf<TMegismételtKözgyűlésNapja>(),
         "Max15NappalKésőbb", kysError, bad},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The text goes into the XML unescaped, so a row must not contain markup characters.
        // Blanks at its ends reach the element as written, which the rows about blanks depend on.
        const QString xml =
            c.text ? u"<R><V>"_s + QString::fromUtf8(c.text) + u"</V></R>"_s : u"<R><V/></R>"_s;
        TkyNodeHandler *handler = c.binder(xml);
        EXPECT_EQ(handler->State(), c.state);
        EXPECT_EQ(handler->StateString(), c.message);
    }
    // Destroys the documents here instead of at program exit. The handlers returned by the binders
    // are dangling from this point on.
    gDocuments.clear();
}

// Shows which message wins when an address is incomplete. The outer element is bound and made
// mandatory, while the address parts sit one level deeper in TagoltCím, so state and text have to
// travel up from there.
TEST(FoundingValueTypes, AddressPartsAndMessages)
{
    struct Case
    {
        const char *name;
        const char *address;
        TkyState state;
        QString message;
    };
    const QString ker65(65, u'k');
    // With no part given, the message set on the parent is expected; once a street is given
    // without a settlement, the address's own message about the settlement replaces it. A
    // settlement alone is enough for kysOK, and a faulty part brings its own message even when the
    // settlement is there.
    const Case cases[] = {
        {"untouched: the parent's message", "", kysError,
         u"A társaság székhelyének megadása kötelező."_s},
        {"settlement given", "<Hely>Győr</Hely>", kysOK, {}},
        {"street only", "<Terület>Fő</Terület>", kysError, u"A helységnév megadása kötelező."_s},
        {"district of 65",
         "<Hely>Budapest</Hely><Ker>kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk"
         "kkkkkkkkkkkkkkkkkkkkk</Ker>",
         kysError, u"A bevitt adat túl hosszú. (Ker)"_s},
        {"bad country", "<Ország>Magyar</Ország><Hely>Győr</Hely>", kysError,
         u"Az ország kitöltése nem megfelelő."_s},
    };
    ASSERT_EQ(ker65.size(), 65);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto bound = bind<TTagoltCím>(u"<R><Székhely><TagoltCím>"_s + QString::fromUtf8(c.address) +
                                          u"</TagoltCím></Székhely></R>"_s,
                                      u"Székhely"_s);
        bound.Handler->MakeMandatory(u"A társaság székhelyének megadása kötelező."_s);
        // The message was set on the outer handler and is read from the inner one, so this proves
        // that MakeMandatory hands it down.
        EXPECT_EQ(bound.Handler->TagoltCím->MandatoryMessage(),
                  u"A társaság székhelyének megadása kötelező."_s);
        EXPECT_EQ(bound.Handler->State(), c.state);
        EXPECT_EQ(bound.Handler->StateString(), c.message);
    }
}

TEST(FoundingValueTypes, AddressRecordRoundTrip)
{
    // Starts without the element, so the handler works on one that the binding created.
    auto bound = bind<TTagoltCím>(u"<R/>"_s, u"Lakcím"_s);
    TCím cím;
    cím.Ország = u"HU"_s;
    cím.Irsz = u"9021"_s;
    cím.Hely = u"Győr"_s;
    cím.Terület = u"Baross Gábor"_s;
    cím.Jelleg = u"út"_s;
    cím.Hsz = u"12"_s;
    cím.Ajtó = u"3"_s;
    bound.Handler->TagoltCím->SetCím(cím);
    TCím back;
    bound.Handler->TagoltCím->GetCím(back);
    EXPECT_EQ(back, cím);
    // Reads the element itself, so a SetCím that only kept a copy of the record would not pass.
    EXPECT_EQ(bound.Handler->TagoltCím->Hely->NodeText(), u"Győr"_s);
    // Clear tells whether there was anything to remove: true for the filled address, false when
    // repeated on the empty one below.
    EXPECT_TRUE(bound.Handler->TagoltCím->Clear());
    // The record still holds the address read earlier, so GetCím has to overwrite the old parts
    // with empty ones to make it equal a new TCím.
    bound.Handler->TagoltCím->GetCím(back);
    EXPECT_EQ(back, TCím());
    EXPECT_FALSE(bound.Handler->TagoltCím->Clear());
}

// Booleans are settled during binding: "1" is rewritten to "true" and "0" to "false" in the
// document, while other spellings, "TRUE" included, make the binding throw. The true-only type
// also refuses "false" and "0", which the plain type takes.
TEST(FoundingValueTypes, BooleansAreNormalisedOrRefused)
{
    struct Case
    {
        const char *name;
        bool trueOnly;
        const char *text;
        const char *stored; // nullptr: the binding fails
    };
    const Case cases[] = {
        {"0", false, "0", "false"},
        {"1", false, "1", "true"},
        {"false", false, "false", "false"},
        {"yes", false, "yes", nullptr},
        {"TRUE", false, "TRUE", nullptr},
        {"true-only 1", true, "1", "true"},
        {"true-only true", true, "true", "true"},
        {"true-only false", true, "false", nullptr},
        {"true-only 0", true, "0", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString xml = u"<R><Flag>"_s + QString::fromUtf8(c.text) + u"</Flag></R>"_s;
        // The two branches bind different types, so the choice is made between their XML strings.
        // The temporary pair lives until the end of the return expression, long enough for toXml
        // to read the document.
        auto run = [&] {
            return c.trueOnly ? toXml(*bind<TTrueBoolean>(xml, u"Flag"_s).Document)
                              : toXml(*bind<TLOXMLBoolean>(xml, u"Flag"_s).Document);
        };
        if (!c.stored) {
            try {
                run();
                // Reached only when the binding did not throw; without it, a wrongly accepted
                // value would pass unnoticed.
                ADD_FAILURE() << "bound";
            } catch (const Exception &e) {
                EXPECT_EQ(e.Message(), u"Hibás XML elem: <Flag>"_s);
            }
            continue;
        }
        EXPECT_EQ(run(), u"<R><Flag>"_s + QString::fromUtf8(c.stored) + u"</Flag></R>"_s);
    }
}

TEST(FoundingValueTypes, BooleanSettersWriteWithoutReportingAChange)
{
    // An empty flag is a third case: neither IsTrue nor IsFalse holds, so one is not the negation
    // of the other.
    auto bound = bind<TLOXMLBoolean>(u"<R><Flag/></R>"_s, u"Flag"_s);
    TLOXMLBoolean *flag = bound.Handler;
    EXPECT_FALSE(flag->IsTrue());
    EXPECT_FALSE(flag->IsFalse());
    EXPECT_EQ(flag->State(), kysIrrelevant);
    int changes = 0;
    // Set after the binding, so the counter can only see what the setters do.
    bound.Document->OnNodeTextChanged = [&changes](TkyDocument *) { ++changes; };
    flag->SetTrue();
    EXPECT_TRUE(flag->IsTrue());
    EXPECT_EQ(flag->State(), kysOK); // the handler's own state is invalidated
    flag->SetFalse();
    EXPECT_TRUE(flag->IsFalse());
    // Two writes and still no notification. The XML checked next shows that the value did reach
    // the document, so code relying on OnNodeTextChanged will not hear of these setters.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(toXml(*bound.Document), u"<R><Flag>false</Flag></R>"_s);

    auto trueOnly = bind<TTrueBoolean>(u"<R><Flag/></R>"_s, u"Flag"_s);
    trueOnly.Document->OnNodeTextChanged = [&changes](TkyDocument *) { ++changes; };
    trueOnly.Handler->SetTrue();
    EXPECT_TRUE(trueOnly.Handler->IsTrue());
    // The counter is shared with the first document and was never reset, so zero here covers the
    // setters of both types.
    EXPECT_EQ(changes, 0);
}

TEST(FoundingValueTypes, MonthDayParts)
{
    struct Case
    {
        const char *text;
        bool ok;
        int month, day;
    };
    // "--02-29" is split into 2 and 29 although its state is only a warning, so GetMonthDay does
    // not depend on kysOK. Month 13 and a text without the leading dashes are refused.
    const Case cases[] = {{"--02-29", true, 2, 29},
                          {"--12-01", true, 12, 1},
                          {"--13-01", false, 0, 0},
                          {"12-01", false, 0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        auto bound =
            bind<TLOXMLGMonthDay>(u"<R><V>"_s + QString::fromUtf8(c.text) + u"</V></R>"_s, u"V"_s);
        int month = 0, day = 0;
        EXPECT_EQ(bound.Handler->GetMonthDay(month, day), c.ok);
        // After a refusal only the return value is checked; nothing is promised about what month
        // and day then hold.
        if (c.ok) {
            EXPECT_EQ(month, c.month);
            EXPECT_EQ(day, c.day);
        }
    }
}

TEST(FoundingValueTypes, ClosedListTestsByValue)
{
    auto rep = bind<TKépviseletiJog>(u"<R><V>Önálló</V></R>"_s, u"V"_s);
    EXPECT_TRUE(rep.Handler->IsÖnálló());
    EXPECT_FALSE(rep.Handler->IsEgyüttes());
    // The value may stand anywhere in the list; here it is the second entry.
    EXPECT_TRUE(rep.Handler->TextIsOneOf({u"x", u"Önálló"}));
    // An element without text matches no value of its list, so both tests below are false at once.
    auto empty = bind<TMegbízatásTípusa>(u"<R><V/></R>"_s, u"V"_s);
    EXPECT_FALSE(empty.Handler->IsMegbízásiJogviszony());
    EXPECT_FALSE(empty.Handler->IsMunkaviszony());
    EXPECT_FALSE(empty.Handler->TextIsOneOf({u""}));
}

// ---- strict loading
// -------------------------------------------------------------------------------

TEST(FoundingElementBase, StrictLoading)
{
    struct Case
    {
        const char *name;
        const char *xml;
        const char *expected; // the element after binding; nullptr: the binding fails
        const char *error;
    };
    // Loading repairs some things and refuses others. Known children in the wrong order are put in
    // order, missing ones are created empty, and comments are kept. An unknown child, stray text
    // or an element inside a text element throws; the message names the offending element, but for
    // stray text it has no name to give.
    const Case cases[] = {
        {"children in order with comments",
         "<R><Kelt><!--a--><Hely>Pécs</Hely><!--b--><Dátum>2025-03-01</Dátum></Kelt></R>",
         "<R><Kelt><!--a--><Hely>Pécs</Hely><!--b--><Dátum>2025-03-01</Dátum></Kelt></R>", nullptr},
        {"children out of order", "<R><Kelt><Dátum>2025-03-01</Dátum><Hely>Pécs</Hely></Kelt></R>",
         "<R><Kelt><Hely>Pécs</Hely><Dátum>2025-03-01</Dátum></Kelt></R>", nullptr},
        {"a missing child is created", "<R><Kelt><Dátum>2025-03-01</Dátum></Kelt></R>",
         "<R><Kelt><Hely/><Dátum>2025-03-01</Dátum></Kelt></R>", nullptr},
        {"missing element", "<R/>", "<R><Kelt><Hely/><Dátum/></Kelt></R>", nullptr},
        {"an unknown child", "<R><Kelt><Hely/><Idő/><Dátum/></Kelt></R>", nullptr,
         "Hibás XML elem: <Idő>"},
        {"an unknown child at the end", "<R><Kelt><Hely/><Dátum/><Idő/></Kelt></R>", nullptr,
         "Hibás XML elem: <Idő>"},
        {"text beside an element", "<R><Kelt>x<Hely/></Kelt></R>", nullptr, "Hibás XML elem"},
        {"text in place of the children", "<R><Kelt>Pécs</Kelt></R>", nullptr, "Hibás XML elem"},
        {"an element inside a text element", "<R><Kelt><Hely><b>Pécs</b></Hely></Kelt></R>",
         nullptr, "Hibás XML elem: <b>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            auto bound = bind<TKelt>(QString::fromUtf8(c.xml), u"Kelt"_s);
            // Fails the row if binding succeeded where a refusal was expected. A failed ASSERT
            // returns from the whole test, so the remaining rows do not run.
            ASSERT_TRUE(c.expected);
            EXPECT_EQ(toXml(*bound.Document), QString::fromUtf8(c.expected));
            // The expected method follows from the source text: "<R/>" has no Kelt, so it counts
            // as created, while an element that was present counts as loaded even if children had
            // to be added to it.
            EXPECT_EQ(bound.Handler->CreationMethod(),
                      QByteArray(c.xml).contains("<Kelt") ? xcmLoaded : xcmCreated);
        } catch (const Exception &e) {
            ASSERT_FALSE(c.expected) << e.what();
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.error));
        }
    }
}

TEST(FoundingElementBase, TextElementIsNotSearched)
{
    // The plain class takes text ("Ellenjegyzés") and refuses an element inside.
    auto text = bind<TLOParentedNodeHandler>(u"<R><E>Dr. Kovács</E></R>"_s, u"E"_s);
    EXPECT_EQ(text.Handler->NodeText(), u"Dr. Kovács"_s);
    EXPECT_EQ(text.Handler->State(), kysOK);
    EXPECT_THROW(bind<TLOParentedNodeHandler>(u"<R><E><X/></E></R>"_s, u"E"_s), Exception);
    // Empty and not made mandatory, so it is irrelevant rather than an error, like the optional
    // text in the table of values.
    auto empty = bind<TLOParentedNodeHandler>(u"<R><E/></R>"_s, u"E"_s);
    EXPECT_EQ(empty.Handler->State(), kysIrrelevant);
}

TEST(FoundingElementBase, IndexOfXMLNodeCountsCommentsAndText)
{
    auto bound = bind<TKelt>(u"<R><!--x--><Kelt/></R>"_s, u"Kelt"_s);
    // The index is zero-based among the parent's nodes: the comment is 0 and Kelt is 1. Counting
    // elements alone would give 0.
    EXPECT_EQ(bound.Handler->IndexOfXMLNode(), 1);
}

} // namespace founding_model_valuetypes_test
} // namespace
