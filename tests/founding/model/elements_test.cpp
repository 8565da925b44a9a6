/*
 * Checks the node handlers of the founding document on small pieces of XML: the state and message
 * they give, the choices between parts that exclude each other, and how persons, firms and
 * activities are handed on. bind makes a document from the XML and gives it back with the handler
 * of the named element, and handlerAt finds a handler by its path. A large table covers the states
 * right after loading, and the later tests edit a bound document. After edits, the dump of all
 * states is compared with that of the same XML bound afresh, which shows up a state that was not
 * brought up to date. Activity names are judged against dictionaries shared by the process, so
 * tests that depend on them load these first.
 */
#include "founding/model/altalanosadatok.h"
#include "founding/model/szemely.h"
#include "founding/model/tagok.h"
#include "founding/model/ugyvezetes.h"

#include "framework/teaor.h"

#include "lotesting.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
namespace founding_model_elements_test {

using namespace Qt::Literals::StringLiterals;
using namespace founding;
using lotesting::bind;
using lotesting::handlerAt;

namespace {

// A name and a settlement are enough for a natural person to be in order, as the row "natural
// person only" shows. The text has no outer element, so it fits into a member, a representative or
// an executive.
const char *const person = "<Név>Kiss Anna</Név><Lakcím><TagoltCím><Hely>Győr</Hely></TagoltCím>"
                           "</Lakcím>";

// The literals are UTF-8 in plain char, so they are decoded here before they are joined to QString
// pieces with accented letters.
QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

QString natural()
{
    return u"<TermészetesSzemély>"_s + u8(person) + u"</TermészetesSzemély>"_s;
}

// The caller passes the number elements, which go between the name and the seat. With exactly one
// of the two numbers the firm is in order; with none or with both it is an error.
QString firm(const QString &numbers)
{
    return u"<Cégmutató><Elnevezés>Alfa Kft.</Elnevezés>"_s + numbers +
           u"<Székhely><TagoltCím><Hely>Pécs</Hely></TagoltCím></Székhely>"
           u"<KépviseletreJogosult>"_s +
           u8(person) + u"</KépviseletreJogosult></Cégmutató>"_s;
}

// Content without an outer element, because the same three parts stand under different names:
// Összeg, Összege, Érték and others.
QString money()
{
    return u"<Számmal>100000</Számmal><Betűvel>százezer</Betűvel><Pénznem>HUF</Pénznem>"_s;
}

// Complete in itself, so an error in a row with two of these comes from the element around them
// and not from the employee.
QString employee(const QString &name)
{
    return u"<Cégvezető><Név>"_s + name +
           u"</Név><Lakcím><TagoltCím><Hely>Eger</Hely></TagoltCím></Lakcím>"
           u"<KinevezésIdőpontja>2025-01-02</KinevezésIdőpontja></Cégvezető>"_s;
}

// Includes its own outer element. The sole proprietor's row cannot use it, since there the same
// content stands directly in Megbízatás.
QString mandate()
{
    return u"<MegbízatásIdeje><MegbízatásKezdete>2025-01-01</MegbízatásKezdete>"
           u"<Határozatlan>true</Határozatlan></MegbízatásIdeje>"_s;
}

using Binder = std::function<std::unique_ptr<TkyDocument>(const QString &xml)>;

// Turns a handler type into a value, so one table can hold rows for many types. Just the document
// is kept, and the row's path finds the handler again, so name has to match the first part of that
// path. The lambda keeps the pointer and not a copy of the text; the table passes literals, which
// live long enough.
template<class T>
Binder as(const char *name)
{
    return [name](const QString &xml) { return bind<T>(xml, u8(name)).Document; };
}

void loadActivities()
{
    // Each entry has the form code=name. The activity rows give names only, so a name must match
    // one of these to count as known.
    TEAORDictionaries::FillTEAORDictionaries(
        {u"0111=Gabonaféle (kivéve: rizs), hüvelyes növény, olajos mag termesztése"_s,
         u"6201=Számítógépes programozás"_s});
}

} // namespace

TEST(FoundingElements, CheckTable)
{
    loadActivities();
    struct Case
    {
        const char *name;
        Binder binder;
        QString xml;  // below the root "R"
        QString path; // of the handler checked
        // The misspelt activity is the one row that expects kysWarning; the broken rules in the
        // other rows are kysError.
        TkyState state;
        // Empty in the rows with kysOK and kysIrrelevant, which therefore also check that no text
        // is left over when there is nothing to report.
        QString message;
    };
    const QString either = u"Vagy a természetes, vagy a nem természetes személy választandó."_s;
    // The rule is "exactly one of the two", and one message covers both ways to break it, so the
    // rows with both numbers and with neither share it.
    const QString numbers = u"Vagy a nyilvántartási szám, vagy a cégjegyzékszám megadása "
                            u"kötelező. A két adat kizárja egymást."_s;
    const QString central = u"A központi ügyintézés helye vagy megegyezhet a székhellyel, vagy a "
                            u"cím megadandó. A két adat kizárja egymást."_s;
    // Used in the same way for the flag and the end date. An untouched duration is already an
    // error, since neither is given.
    const QString duration =
        u"A működés időtartama vagy határozatlan lehet, vagy végdátummal rendelkezhet."_s;
    // Shared by the ordinary member and the single member; the partner's handler has a wording of
    // its own.
    const QString atLeastOne = u"A pénzbeli vagyoni betét vagy legalább egy nem pénzbeli vagyoni "
                               u"hozzájárulás megadása kötelező."_s;
    // Enough for the general data to be in order. The row with both short names adds just those
    // two elements, so its error can only come from them.
    const QString general =
        u"<Cégnév>Alfa Kft.</Cégnév><Székhely><TagoltCím><Hely>Pécs</Hely></TagoltCím></Székhely>"
        u"<KözpontiÜgyintézésHelye><MegegyezikASzekhellyel>true</MegegyezikASzekhellyel>"
        u"</KözpontiÜgyintézésHelye>"_s;
    // The amount appears twice, as the whole contribution and as the part due until registration;
    // the place of payment completes it.
    const QString cash = u"<PénzbeliVagyoniBetét><Összeg>"_s + money() +
                         u"</Összeg><BejegyzésigSzolgáltatandóÖsszeg>"_s + money() +
                         u"</BejegyzésigSzolgáltatandóÖsszeg><BefizetésHelye>HáziPénztár"
                         u"</BefizetésHelye></PénzbeliVagyoniBetét>"_s;
    // The person's data stand directly in the element here, while the managing director below
    // wraps them in TermészetesSzemély and also needs a representation right.
    const QString ceo = u"<Vezérigazgató>"_s + u8(person) + u"<Megbízatás>"_s + mandate() +
                        u"</Megbízatás></Vezérigazgató>"_s;
    const QString manager = u"<Ügyvezető><TermészetesSzemély>"_s + u8(person) +
                            u"</TermészetesSzemély><Megbízatás>"_s + mandate() +
                            u"</Megbízatás><KépviseletiJog>Önálló</KépviseletiJog></Ügyvezető>"_s;
    // Rows that belong together differ in one detail, so a failing row points to one rule. For
    // example, the chief executive alone and the managing director alone are each in order, and
    // the two together are an error. Emptiness is not judged the same everywhere: an empty
    // duration is an error, while the empty employee in the last row is irrelevant.
    const Case cases[] = {
        // persons and mandates
        {"person with both parts", as<TSzemély>("SzemélyAdatok"),
         u"<SzemélyAdatok>"_s + natural() + firm(u"<Cégjegyzékszám>0109123456</Cégjegyzékszám>"_s) +
             u"</SzemélyAdatok>"_s,
         u"SzemélyAdatok"_s, kysError, either},
        {"natural person only",
         as<TSzemély>("SzemélyAdatok"),
         u"<SzemélyAdatok>"_s + natural() + u"</SzemélyAdatok>"_s,
         u"SzemélyAdatok"_s,
         kysOK,
         {}},
        {"firm only",
         as<TSzemély>("SzemélyAdatok"),
         u"<SzemélyAdatok>"_s + firm(u"<NyilvántartásiSzám>N-1</NyilvántartásiSzám>"_s) +
             u"</SzemélyAdatok>"_s,
         u"SzemélyAdatok"_s,
         kysOK,
         {}},
        {"firm with both numbers", as<TCégmutató>("Cégmutató"),
         firm(u"<NyilvántartásiSzám>N-1</NyilvántartásiSzám><Cégjegyzékszám>0109123456"
              u"</Cégjegyzékszám>"_s),
         u"Cégmutató"_s, kysError, numbers},
        {"firm with neither number", as<TCégmutató>("Cégmutató"), firm({}), u"Cégmutató"_s,
         kysError, numbers},
        {"firm without representative", as<TCégmutató>("Cégmutató"),
         u"<Cégmutató><Elnevezés>Alfa</Elnevezés><NyilvántartásiSzám>1</NyilvántartásiSzám>"
         u"<Székhely><TagoltCím><Hely>Pécs</Hely></TagoltCím></Székhely></Cégmutató>"_s,
         u"Cégmutató"_s, kysError, u"A képviseletre jogosult megadása kötelező."_s},
        {"mandate open-ended with an end", as<TMegbízatásIdeje>("MegbízatásIdeje"),
         u"<MegbízatásIdeje><MegbízatásKezdete>2025-01-01</MegbízatásKezdete><Határozatlan>1"
         u"</Határozatlan><MegbízatásLejárta>2030-01-01</MegbízatásLejárta></MegbízatásIdeje>"_s,
         u"MegbízatásIdeje"_s, kysError,
         u"A megbízatás lejárta vagy határozatlan lehet, vagy végdátummal rendelkezhet."_s},
        {"mandate with neither", as<TMegbízatásIdeje>("MegbízatásIdeje"),
         u"<MegbízatásIdeje><MegbízatásKezdete>2025-01-01</MegbízatásKezdete></MegbízatásIdeje>"_s,
         u"MegbízatásIdeje"_s, kysError, u"A megbízatás lejártának megadása kötelező."_s},
        {"mandate open-ended",
         as<TMegbízatásIdeje>("MegbízatásIdeje"),
         mandate(),
         u"MegbízatásIdeje"_s,
         kysOK,
         {}},
        // general data
        {"central administration: flag and address", as<TKözpontiÜgyintézésHelye>("K"),
         u"<K><MegegyezikASzekhellyel>true</MegegyezikASzekhellyel><Cím><TagoltCím><Hely>Győr"
         u"</Hely></TagoltCím></Cím></K>"_s,
         u"K"_s, kysError, central},
        {"central administration: flag",
         as<TKözpontiÜgyintézésHelye>("K"),
         u"<K><MegegyezikASzekhellyel>true</MegegyezikASzekhellyel></K>"_s,
         u"K"_s,
         kysOK,
         {}},
        {"both short names", as<TÁltalánosAdatok>("ÁltalánosAdatok"),
         u"<ÁltalánosAdatok>"_s + general +
             u"<CégRövidNeve>Alfa</CégRövidNeve><CégIdegenRövidNeve>Alpha</CégIdegenRövidNeve>"
             u"</ÁltalánosAdatok>"_s,
         u"ÁltalánosAdatok"_s, kysError,
         u"A cég rövid neve és a cég idegen rövid neve együtt nem adható meg. A két adat kizárja "
         u"egymást."_s},
        {"general data",
         as<TÁltalánosAdatok>("ÁltalánosAdatok"),
         u"<ÁltalánosAdatok>"_s + general + u"</ÁltalánosAdatok>"_s,
         u"ÁltalánosAdatok"_s,
         kysOK,
         {}},
        {"branch without address", as<TCégFióktelepek>("F"),
         u"<F><Fióktelep><Név>Fiók</Név></Fióktelep></F>"_s, u"F"_s, kysError,
         u"A fióktelep címe nem hagyható üresen."_s},
        // activities and duration
        {"untouched duration", as<TMűködésIdőtartama>("M"), u"<M/>"_s, u"M"_s, kysError, duration},
        {"duration with both", as<TMűködésIdőtartama>("M"),
         u"<M><Határozatlan>true</Határozatlan><VégDátum>2030-01-01</VégDátum></M>"_s, u"M"_s,
         kysError, duration},
        {"open-ended duration",
         as<TMűködésIdőtartama>("M"),
         u"<M><Határozatlan>true</Határozatlan></M>"_s,
         u"M"_s,
         kysOK,
         {}},
        {"known activity",
         as<TTevékenységiKörök>("T"),
         u"<T><Főtevékenység>Számítógépes programozás</Főtevékenység></T>"_s,
         u"T"_s,
         kysOK,
         {}},
        {"misspelt further activity", as<TTevékenységiKörök>("T"),
         u"<T><Főtevékenység>Számítógépes programozás</Főtevékenység><TovábbiTevékenység>"
         u"Számítógépes programozas</TovábbiTevékenység></T>"_s,
         u"T"_s, kysWarning, u"A tevékenység a megadott megnevezéssel nem ismert."_s},
        {"no main activity", as<TTevékenységiKörök>("T"),
         u"<T><TovábbiTevékenység>Számítógépes programozás</TovábbiTevékenység></T>"_s, u"T"_s,
         kysError, u"A főtevékenység megadása kötelező."_s},
        // contributions
        {"cash contribution",
         as<TTörzsBetét>("TörzsBetét"),
         u"<TörzsBetét><Összeg>"_s + money() + u"</Összeg>"_s + cash + u"</TörzsBetét>"_s,
         u"TörzsBetét"_s,
         kysOK,
         {}},
        {"amount only", as<TTörzsBetét>("TörzsBetét"),
         u"<TörzsBetét><Összeg>"_s + money() + u"</Összeg></TörzsBetét>"_s, u"TörzsBetét"_s,
         kysError, atLeastOne},
        {"single member: amount only", as<TETörzsBetét>("TörzsBetét"),
         u"<TörzsBetét><Összeg>"_s + money() + u"</Összeg></TörzsBetét>"_s, u"TörzsBetét"_s,
         kysError, atLeastOne},
        {"partner: amount only", as<TVagyoniHozzájárulás>("TörzsBetét"),
         u"<TörzsBetét><Összege>"_s + money() + u"</Összege></TörzsBetét>"_s, u"TörzsBetét"_s,
         kysError,
         u"A pénzbeli vagyoni hozzájárulás vagy legalább egy nem pénzbeli vagyoni hozzájárulás "
         u"megadása kötelező."_s},
        {"contribution in kind only",
         as<TTörzsBetét>("TörzsBetét"),
         u"<TörzsBetét><Összeg>"_s + money() +
             u"</Összeg><NemPénzbeliVagyoniHozzájárulás><Megnevezés>Autó</Megnevezés><Érték>"_s +
             money() +
             u"</Érték><RendelkezésreBocsátás><Alapításkor>true</Alapításkor>"
             u"</RendelkezésreBocsátás></NemPénzbeliVagyoniHozzájárulás></TörzsBetét>"_s,
         u"TörzsBetét"_s,
         kysOK,
         {}},
        {"available at foundation and by a date", as<TRendelkezésreBocsátás>("RB"),
         u"<RB><Alapításkor>true</Alapításkor><Dátumig>2025-05-01</Dátumig></RB>"_s, u"RB"_s,
         kysError,
         u"A rendelkezésre bocsátás vagy alapításkor, vagy a megadott dátumig történhet. A két "
         u"eset kizárja egymást."_s},
        {"bailiff without extension",
         as<TVHISzemélyAdatok>("SZ"),
         u"<SZ><TermészetesSzemély>"_s + u8(person) +
             u"</TermészetesSzemély><SzolgálatiHely>Szeged</SzolgálatiHely><HivatalCíme>"
             u"<TagoltCím><Hely>Szeged</Hely></TagoltCím></HivatalCíme></SZ>"_s,
         u"SZ"_s,
         kysOK,
         {}},
        {"votes with a bad percentage", as<TSzavazat>("Sz"),
         u"<Sz><SzavazatSzám>10</SzavazatSzám><SzavazatiArány>100.5</SzavazatiArány></Sz>"_s,
         u"Sz/SzavazatiArány"_s, kysError, u"A megadott százalék érték hibás."_s},
        // management
        {"chief executive only",
         as<TZRTÜgyvezetés>("Ü"),
         u"<Ü>"_s + ceo + u"</Ü>"_s,
         u"Ü"_s,
         kysOK,
         {}},
        {"managing director only",
         as<TZRTÜgyvezetés>("Ü"),
         u"<Ü>"_s + manager + u"</Ü>"_s,
         u"Ü"_s,
         kysOK,
         {}},
        {"managing director and chief executive", as<TZRTÜgyvezetés>("Ü"),
         u"<Ü>"_s + manager + ceo + u"</Ü>"_s, u"Ü"_s, kysError,
         u"Vagy az ügyvezető(k) személye, vagy a vezérigazgató meghatározandó."_s},
        {"sole proprietor's mandate and a director", as<TECÜgyvezetés>("Ü"),
         u"<Ü><Megbízatás><MegbízatásKezdete>2025-01-01</MegbízatásKezdete><Határozatlan>true"
         u"</Határozatlan></Megbízatás>"_s +
             manager + u"</Ü>"_s,
         u"Ü"_s, kysError,
         u"Vagy magbízatás, vagy az ügyvezető(k) személye meghatározandó. A két eset kizárja "
         u"egymást."_s},
        {"office manager without premises", as<TVHIÜgyvezetés>("Ü"),
         u"<Ü><Irodavezető>"_s + u8(person) + mandate() +
             u"<KépviseletiJog>Önálló</KépviseletiJog></Irodavezető></Ü>"_s,
         u"Ü"_s, kysError, u"A hivatali helyisgég címének megadása kötelező."_s},
        {"two employees, representation right unanswered",
         as<TCégvezetőkKépviseletiJogMegadható>("C"),
         u"<C>"_s + employee(u"A"_s) + employee(u"B"_s) + u"</C>"_s, u"C"_s, kysError,
         u"Cégvezető megadása esetén a képviseleti jog meghatározása kötelező."_s},
        {"two employees, representation right answered false",
         as<TCégvezetőkKépviseletiJogMegadható>("C"),
         u"<C>"_s + employee(u"A"_s) + employee(u"B"_s) +
             u"<ÁltalánosKépviseletiJogBiztosítható>0</ÁltalánosKépviseletiJogBiztosítható></C>"_s,
         u"C"_s,
         kysOK,
         {}},
        {"representation right answered, no employee", as<TCégvezetőkKépviseletiJogMegadható>("C"),
         u"<C><ÁltalánosKépviseletiJogBiztosítható>true</ÁltalánosKépviseletiJogBiztosítható>"
         u"</C>"_s,
         u"C/Cégvezető"_s, kysError,
         u"A további cégvezető adatainak megadása kötelező, vagy az elem törlendő."_s},
        {"one empty employee",
         as<TCégvezetőkKépviseletiJogMegadható>("C"),
         u"<C/>"_s,
         u"C/Cégvezető"_s,
         kysIrrelevant,
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The extra root is needed because the binder looks for the row's element below "R", not
        // at the top.
        auto document = c.binder(u"<R>"_s + c.xml + u"</R>"_s);
        // The whole tree is judged once, as the root's state would.
        (void)handlerAt(*document, c.path.section(u'/', 0, 0))->State();
        // For the path "C/Cégvezető" the line above judges C and this one fetches its employees.
        // Whether an employee is required hangs on an answer held by C, so C has to be judged
        // before its child is asked.
        TkyNodeHandler *handler = handlerAt(*document, c.path);
        EXPECT_EQ(handler->State(), c.state);
        EXPECT_EQ(handler->StateString(), c.message);
    }
}

TEST(FoundingElements, ChoicesOutsideTheXML)
{
    // Inside this test the name hides the XML constant person; the binding starts with no data at
    // all.
    auto person = bind<TSzemély>(u"<R/>"_s, u"SzemélyAdatok"_s);
    EXPECT_EQ(person.Handler->State(), kysIrrelevant);
    int changes = 0;
    // Counts the notifications: choosing a type must report a change exactly once, although the
    // user has typed nothing.
    person.Document->OnNodeTextChanged = [&changes](TkyDocument *) { ++changes; };
    person.Handler->SetSzemélyTípus(sztTermészetesSzemély);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(person.Handler->Changed()); // chosen without data: changed
    // The choice alone moves the state from irrelevant to error, since a natural person is now
    // wanted and has no data. The message is the same as when both parts are filled.
    EXPECT_EQ(person.Handler->State(), kysError);
    EXPECT_EQ(person.Handler->StateString(),
              u"Vagy a természetes, vagy a nem természetes személy választandó."_s);
    // Clear has to drop the choice along with the data. If it stayed, the emptied person would
    // still be an error and not irrelevant.
    EXPECT_TRUE(person.Handler->Clear());
    EXPECT_EQ(person.Handler->SzemélyTípus(), sztNone);
    EXPECT_EQ(person.Handler->State(), kysIrrelevant);

    auto zrt = bind<TZRTÜgyvezetés>(u"<R/>"_s, u"Ü"_s);
    // The same rule for the management: a chief executive is chosen but has no data, so the choice
    // alone is an error.
    zrt.Handler->SetÜgyvezetőTípus(utVezérigazgató);
    EXPECT_EQ(zrt.Handler->State(), kysError);
    EXPECT_EQ(zrt.Handler->StateString(),
              u"Vagy az ügyvezető(k) személye, vagy a vezérigazgató meghatározandó."_s);
}

TEST(FoundingElements, CentralAdministrationAddressShowsErrorsOnlyWhenFilled)
{
    auto bound = bind<TKözpontiÜgyintézésHelye>(
        u"<R><K><MegegyezikASzekhellyel>true</MegegyezikASzekhellyel></K></R>"_s, u"K"_s);
    EXPECT_EQ(bound.Handler->State(), kysOK);
    // The flag already answers the question and the address is empty, so the address must not show
    // errors about its missing parts.
    EXPECT_FALSE(bound.Handler->Cím->StatusDisplayEnabled());
    // A postcode is enough for the address to count as given. It now clashes with the flag, so the
    // parent becomes an error and the address may show its own faults.
    lotesting::typeInto(*bound.Document, u"K/Cím/TagoltCím/Irsz"_s, u"9021"_s);
    EXPECT_EQ(bound.Handler->State(), kysError);
    EXPECT_TRUE(bound.Handler->Cím->StatusDisplayEnabled());
}

TEST(FoundingElements, EmployeesBecomeRequiredOnceTheRightIsAnswered)
{
    auto bound = bind<TCégvezetőkKépviseletiJogMegadható>(u"<R/>"_s, u"C"_s);
    TCégvezetőkKépviseletiJogMegadható *c = bound.Handler;
    EXPECT_EQ(c->State(), kysIrrelevant);
    // Even without any XML the list holds one empty item. As long as the right is unanswered, that
    // item is not marked as faulty.
    EXPECT_FALSE(c->Cégvezető->Item(0)->StatusDisplayEnabled());
    lotesting::typeInto(*bound.Document, u"C/ÁltalánosKépviseletiJogBiztosítható"_s, u"true"_s);
    EXPECT_EQ(c->State(), kysError);
    // The answer raises the required number to 1, so the empty item that was harmless before is
    // now a missing employee.
    EXPECT_EQ(c->Cégvezető->MinOccurrences(), 1);
    EXPECT_EQ(c->StateString(),
              u"A további cégvezető adatainak megadása kötelező, vagy az elem törlendő."_s);
    EXPECT_TRUE(c->Cégvezető->Item(0)->StatusDisplayEnabled());
    // The state reached by typing must equal the one found on loading the same XML, for every
    // handler and not just the one looked at above.
    EXPECT_EQ(
        lotesting::stateDump(*bound.Document),
        lotesting::freshStateDump<TCégvezetőkKépviseletiJogMegadható>(*bound.Document, u"C"_s));
}

// After every edit, add and remove the states equal those of the same XML bound afresh.
TEST(FoundingElements, EditsLeaveTheStatesOfAFreshBinding)
{
    loadActivities();
    // Starts from nothing: an empty binding already holds two empty members, which the steps below
    // count on.
    auto bound = bind<TKFTTagok>(u"<R/>"_s, u"Tagok"_s);
    TNamedSequence &tag = *bound.Handler->Tag();
    TkyDocument &doc = *bound.Document;
    using Step = std::function<void()>;
    // Paths go by position and not by member, so Tag[0] is whichever member is first when the step
    // runs.
    const QString p = u"Tagok/Tag[0]/"_s;
    const QString nat = p + u"SzemélyAdatok/TermészetesSzemély/"_s;
    // Hides the function money() in this test; from here on it is a path.
    const QString money = p + u"TörzsBetét/PénzbeliVagyoniBetét/"_s;
    const QString kind = p + u"TörzsBetét/NemPénzbeliVagyoniHozzájárulás[0]/"_s;
    // The steps run in this order on one document, and each builds on what the earlier ones left.
    // Bad values are typed on purpose, such as the country "hu" before "HU", so the states are
    // compared both when a fault comes and when it goes.
    const std::vector<std::pair<const char *, Step>> steps = {
        {"name", [&] { lotesting::typeInto(doc, nat + u"Név"_s, u"Kiss Anna"_s); }},
        {"settlement",
         [&] { lotesting::typeInto(doc, nat + u"Lakcím/TagoltCím/Hely"_s, u"Győr"_s); }},
        {"bad country",
         [&] { lotesting::typeInto(doc, nat + u"Lakcím/TagoltCím/Ország"_s, u"hu"_s); }},
        {"good country",
         [&] { lotesting::typeInto(doc, nat + u"Lakcím/TagoltCím/Ország"_s, u"HU"_s); }},
        {"amount", [&] { lotesting::typeInto(doc, p + u"TörzsBetét/Összeg/Számmal"_s, u"5"_s); }},
        {"cash amount", [&] { lotesting::typeInto(doc, money + u"Összeg/Pénznem"_s, u"XYZ"_s); }},
        {"kind name", [&] { lotesting::typeInto(doc, kind + u"Megnevezés"_s, u"Autó"_s); }},
        {"second kind",
         [&] {
             // The items are fetched inside the step, since steps add and remove members. The
             // sequence hands out the base type, hence the cast to the member type.
             auto *betét = static_cast<TKFTTag *>(tag[0])->TörzsBetét;
             betét->NemPénzbeliVagyoniHozzájárulás->AddNewItemAfter(
                 betét->NemPénzbeliVagyoniHozzájárulás->Item(0));
         }},
        {"availability both",
         [&] {
             // These two exclude each other, as the table shows, so the first contribution in kind
             // now carries a conflict.
             lotesting::typeInto(doc, kind + u"RendelkezésreBocsátás/Alapításkor"_s, u"true"_s);
             lotesting::typeInto(doc, kind + u"RendelkezésreBocsátás/Dátumig"_s, u"2025-01-01"_s);
         }},
        {"remove first kind",
         [&] {
             auto *betét = static_cast<TKFTTag *>(tag[0])->TörzsBetét;
             // Removes the contribution with the conflict, so its error has to leave the parents
             // as well. The empty one added before moves up to position 0.
             betét->NemPénzbeliVagyoniHozzájárulás->Remove(
                 betét->NemPénzbeliVagyoniHozzájárulás->Item(0));
         }},
        {"votes", [&] { lotesting::typeInto(doc, p + u"Szavazat/SzavazatSzám"_s, u"012"_s); }},
        {"share", [&] { lotesting::typeInto(doc, p + u"Üzletrész/ÜzletrészMértéke"_s, u"50"_s); }},
        {"third member", [&] { tag.AddNewItemAfter(tag[1]); }},
        {"fill third",
         [&] {
             // Position 2 exists only because of the step before, which put a new member after the
             // second.
             lotesting::typeInto(doc, u"Tagok/Tag[2]/SzemélyAdatok/Cégmutató/Elnevezés"_s,
                                 u"Béta Zrt."_s);
         }},
        {"remove first member", [&] { tag.Remove(tag[0]); }},
        {"clear a name",
         [&] {
             // The first member is gone by now, so Tag[1] is the member that was filled as Tag[2]:
             // this empties the name "Béta Zrt." again.
             lotesting::typeInto(doc, u"Tagok/Tag[1]/SzemélyAdatok/Cégmutató/Elnevezés"_s,
                                 QString());
         }},
    };
    for (const auto &[name, step] : steps) {
        SCOPED_TRACE(name);
        step();
        // Stops at the first difference, because the later steps would only repeat it; the trace
        // names the step that caused it.
        ASSERT_EQ(lotesting::stateDump(doc), lotesting::freshStateDump<TKFTTagok>(doc, u"Tagok"_s));
    }
}

TEST(FoundingElements, PersonRecordsRoundTrip)
{
    auto bound = bind<TCégmutató>(u"<R/>"_s, u"Cégmutató"_s);
    TNTSzemély firm;
    firm.Elnevezés = u"Alfa Kft."_s;
    // Only one of the two numbers is set. With the seat and a representative this makes a complete
    // firm, so the state at the end is kysOK.
    firm.Cégjegyzékszám = u"0109123456"_s;
    firm.Székhely.Hely = u"Pécs"_s;
    firm.Székhely.Ország = u"HU"_s;
    firm.KépviseletreJogosult.Név = u"Kiss Anna"_s;
    TCím home;
    home.Hely = u"Győr"_s;
    firm.KépviseletreJogosult.AddCím(home);
    bound.Handler->SetNTSzemély(firm);
    TNTSzemély back;
    bound.Handler->GetNTSzemély(back);
    // Compares whole records, so a field lost on the way into the XML or on the way back makes the
    // test fail.
    EXPECT_EQ(back, firm);
    EXPECT_EQ(bound.Handler->State(), kysOK);

    // A person without an address keeps an empty one and reads back one empty address.
    TTSzemély nobody;
    // The spaces around the name are deliberate: it reads back without them.
    nobody.Név = u" Nagy Béla "_s;
    // The representative still has the address in Győr from the firm above, so a record without
    // addresses must overwrite it and not leave it in place.
    bound.Handler->KépviseletreJogosult->SetTSzemély(nobody);
    TTSzemély read;
    bound.Handler->KépviseletreJogosult->GetTSzemély(read);
    EXPECT_EQ(read.Név, u"Nagy Béla"_s);
    // No address went in, yet one comes back: the element exists with empty parts, and reading
    // turns it into one empty address.
    ASSERT_EQ(read.Címek.size(), 1);
    EXPECT_EQ(read.Címek.first(), TCím());

    // An employee takes the same kind of record as a natural person, through a handler of its own.
    auto employee = bind<TCégvezető>(u"<R/>"_s, u"Cégvezető"_s);
    TTSzemély manager;
    manager.Név = u"Tóth Éva"_s;
    manager.AddCím(home);
    employee.Handler->SetTSzemély(manager);
    TTSzemély managerBack;
    employee.Handler->GetTSzemély(managerBack);
    EXPECT_EQ(managerBack, manager);
    // The employee is entered in the registry of natural persons, and only once, although its data
    // were both written and read.
    EXPECT_EQ(lotesting::registry(employee.Root)->NaturalPersons.size(), 1);
}

TEST(FoundingElements, RegistryReceivesEveryPersonAndFirm)
{
    auto bound = bind<TKFTTagok>(u"<R/>"_s, u"Tagok"_s);
    auto *registry = lotesting::registry(bound.Root);
    TNamedSequence &tag = *bound.Handler->Tag();
    QList<TkyNodeHandler *> persons, firms;
    for (TLOParentedNodeHandler *item : tag.Items()) {
        auto *member = static_cast<TKFTTag *>(item);
        // Each member can be a natural person or a firm with a representative, and both handlers
        // exist whichever is used later. Two empty members therefore give 4 persons and 2 firms.
        persons << member->SzemélyAdatok->TermészetesSzemély
                << member->SzemélyAdatok->Cégmutató->KépviseletreJogosult;
        firms << member->SzemélyAdatok->Cégmutató;
    }
    // Persons are compared as sets, because their order is not part of the rule. A set would hide
    // a handler entered twice, so the count of 4 is checked as well. Firms are compared in order.
    EXPECT_EQ(
        QSet<TkyNodeHandler *>(registry->NaturalPersons.begin(), registry->NaturalPersons.end()),
        QSet<TkyNodeHandler *>(persons.begin(), persons.end()));
    EXPECT_EQ(registry->NaturalPersons.size(), 4);
    EXPECT_EQ(QList<TkyNodeHandler *>(registry->Firms), firms);

    // Without a registry above, nothing is added and nothing fails.
    auto alone = bind<TKFTTagok>(u"<R/>"_s, u"Tagok"_s, false);
    // The two empty members are there as usual, so the binding ran to its end.
    EXPECT_EQ(alone.Handler->Tag()->Count(), 2);
}

TEST(FoundingElements, ActivitiesLeaveTheActivityList)
{
    // The XML holds names without codes, so the entries are found by name. The main activity has
    // spaces around it and must still match "Számítógépes programozás".
    auto bound = bind<TTevékenységiKörök>(
        u"<R><T><Főtevékenység> Számítógépes programozás </Főtevékenység><TovábbiTevékenység>"
        u"Gabonatermesztés</TovábbiTevékenység></T></R>"_s,
        u"T"_s);
    TTevékenységiKörList list;
    list.Add({u"6201"_s, u"Számítógépes programozás"_s});
    list.Add({u"0111"_s, u"Gabonatermesztés"_s});
    list.Add({u"0112"_s, u"Rizstermesztés"_s});
    bound.Handler->RemoveFromTevékenységiKörList(list);
    // The main and the further activity both leave the list, and only the third entry, which the
    // XML does not mention, remains.
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0].Megnevezés, u"Rizstermesztés"_s);
}

TEST(FoundingElements, ClearEmptiesPersonsAndMandates)
{
    // Fills all three parts, the person, the mandate and the representation right, so Clear has
    // something to empty in each.
    auto bound = bind<TÜgyvezető>(
        u"<R><Ü><TermészetesSzemély>"_s + u8(person) + u"</TermészetesSzemély><Megbízatás>"_s +
            mandate() + u"</Megbízatás><KépviseletiJog>Önálló</KépviseletiJog></Ü></R>"_s,
        u"Ü"_s);
    EXPECT_TRUE(bound.Handler->Changed());
    // Clear returns whether there was anything to empty: true the first time, and false below,
    // when the handler no longer counts as changed.
    EXPECT_TRUE(bound.Handler->Clear());
    EXPECT_FALSE(bound.Handler->Changed());
    EXPECT_FALSE(bound.Handler->Clear());
}

} // namespace founding_model_elements_test
} // namespace
