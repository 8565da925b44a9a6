/*
 * Checks the validation rules of general-data items by building them from short XML texts and
 * reading back their state and message. Most rules sit in one table, where a row gives the section
 * number, the document type and the item's content. Separate tests cover rules that depend on
 * something outside the item: a capital flag kept in a shared singleton, the simplified procedure
 * announced by another element, and the request that lists its legal persons. The fixture loads
 * the activity list before every test, since the rows of section 9 are judged against it.
 */
#include "framework/teaor.h"
#include "request/model/cegbejegyzesikerelem.h"
#include "request/model/requestruleflags.h"
#include "request/model/sections/general/alrovat_11.h"
#include "request/model/sections/general/alrovat_45.h"
#include "request/model/sections/general/alrovat_54.h"
#include "request/model/tagoltcim.h"

#include "sectiontesting.h"

#include <gtest/gtest.h>

namespace {
namespace request_model_sections_altalanosalrovatok_test {

using namespace Qt::Literals::StringLiterals;
using namespace request;

namespace {

class GeneralDataItems : public ::testing::Test
{
protected:
    void SetUp() override { TEAORDictionaries::LoadTEAORZList(u"TEAOR"_s); }
};

// Has to match the list's name for code 0111 to the letter: the rows below expect a warning as
// soon as a blank is put in front of it.
const char *const kGrain = "Gabonaféle (kivéve: rizs), hüvelyes növény, olajos mag termesztése";
const char *const kAddress = "<TagoltCím><Irsz>9000</Irsz><Hely>Győr</Hely><Jelleg>utca</Jelleg>"
                             "</TagoltCím>";

QString activity(const char *code, const QString &name)
{
    // Both values go in with one arg call, so a percent sign followed by a digit inside the name
    // would not be taken for a placeholder.
    return u"<TEÁOR25>%1</TEÁOR25><TevékenységiKörMegnevezés>%2</TevékenységiKörMegnevezés>"_s.arg(
        QString::fromUtf8(code), name);
}

} // namespace

TEST_F(GeneralDataItems, RulesOfEachSection)
{
    struct Case
    {
        const char *name;
        int szám;
        TDocumentType type;
        QString content;
        TkyState state;
        const char *message;
        // Extra attributes for the item's opening tag. The text must start with a blank, because
        // it is pasted straight after sorszám="1"; rows that leave it out get the empty default.
        const char *attributes = "";
    };
    const QString grain = QString::fromUtf8(kGrain);
    const char *const stateWord =
        "Ha a cégnévben az \"állami\" vagy \"nemzeti\" kifejezés szerepeltetése a Kormány "
        "határozatán alapul, a kormányhatározat száma kitöltendő";
    const char *const dateRequired = "A változás időpontjának megadása kötelező.";
    // Several rows differ in one detail to show which rule wins. In section 9 an unknown code is
    // reported even when the name has a stray blank too, so the code is judged before the name. In
    // section 53 month 13 is an error of the month, while month 0 with day 10 and month 2 with day
    // 29 are errors of the pair. In section 45 the same content fails in a live item and passes in
    // a deleted one.
    const Case cases[] = {
        {"2: national in any letter case needs the decision", 2, dtRegistration,
         u"<Név>NEMZETI Fejlesztő Kft.</Név>"_s, kysWarning, stateWord},
        {"2: state-owned, blank decision number", 2, dtRegistration,
         u"<Név>Állami Kft.</Név><KormányhatározatSzáma>  </KormányhatározatSzáma>"_s, kysWarning,
         stateWord},
        {"2: with the decision number", 2, dtRegistration,
         u"<Név>Nemzeti Kft.</Név><KormányhatározatSzáma>1/2020</KormányhatározatSzáma>"_s, kysOK,
         ""},
        {"2: plain name", 2, dtRegistration, u"<Név>Példa Kft.</Név>"_s, kysOK, ""},
        {"2: decision number without a name", 2, dtRegistration,
         u"<KormányhatározatSzáma>1/2020</KormányhatározatSzáma>"_s, kysError,
         "A megnevezés megadása kötelező."},
        {"3: a change needs its date", 3, dtChange, u"<Név>Példa</Név>"_s, kysError, dateRequired},
        {"3: a registration does not", 3, dtRegistration, u"<Név>Példa</Név>"_s, kysOK, ""},
        {"4: language required", 4, dtRegistration, u"<Név>Example Ltd.</Név>"_s, kysError,
         "A nyelv megadása kötelező."},
        {"6: address required", 6, dtChange, u"<VáltozásIdőpontja>2024-01-01</VáltozásIdőpontja>"_s,
         kysError, "A cím kitöltése kötelező."},
        {"9: known code and name", 9, dtRegistration, activity("0111", grain), kysOK, ""},
        {"9: unknown code", 9, dtRegistration, activity("9999", grain), kysError,
         "Hibás TEÁOR-szám."},
        {"9: unknown code with a stray blank in the name", 9, dtRegistration,
         activity("9999", grain + u' '), kysError, "Hibás TEÁOR-szám."},
        {"9: known code, leading blank in the name", 9, dtRegistration,
         activity("0111", u' ' + grain), kysWarning,
         "A tevékenység megnevezése szóközzel kezdődik vagy végződik."},
        {"9: known code, unknown name", 9, dtRegistration, activity("0111", u"Búzatermesztés"_s),
         kysWarning, "A tevékenység a megadott megnevezéssel nem ismert."},
        {"9: empty code boxes", 9, dtRegistration, activity("    ", grain), kysError,
         "A TEÁOR-szám megadása kötelező."},
        {"11: the date is optional in a change", 11, dtChange,
         u"<Összeg>3000000</Összeg><Pénznem>HUF</Pénznem>"_s, kysOK, ""},
        {"11: currency required", 11, dtRegistration, u"<Összeg>3000000</Összeg>"_s, kysError,
         "A pénznem megadása kötelező."},
        {"18: chamber code required", 18, dtRegistration, u"<Név>Kamara</Név>"_s, kysError,
         "A kamarai számjel megadása kötelező."},
        {"26: start of liquidation required", 26, dtChange,
         u"<VégelszámolásVége>2024-05-01</VégelszámolásVége>"_s, kysError,
         "A végelszámolás kezdetének megadása kötelező."},
        {"26: \"nem\" counts as nothing entered", 26, dtRegistration,
         u"<Fennmarad>nem</Fennmarad>"_s, kysIrrelevant, ""},
        {"45: registration needs the delivery address", 45, dtRegistration,
         u"<Honlap>www.ceg.hu</Honlap>"_s, kysError,
         "Az elektronikus értesítési cím megadása kötelező"},
        {"45: a change of a live item needs it", 45, dtChange,
         u"<Honlap>www.ceg.hu</Honlap><VáltozásIdőpontja>2024-01-01</VáltozásIdőpontja>"_s,
         kysError, "Az elektronikus értesítési cím megadása kötelező"},
        {"45: a deleted item does not", 45, dtChange,
         u"<Honlap>www.ceg.hu</Honlap><VáltozásIdőpontja>2024-01-01</VáltozásIdőpontja>"_s, kysOK,
         "", " Törölve=\"true\""},
        {"45: malformed web address", 45, dtRegistration,
         u"<Honlap>www.ceg hu</Honlap><ElektronikusKézbesítésiCím>a@ceg.hu"
         u"</ElektronikusKézbesítésiCím>"_s,
         kysError, "A megadott honlap formátuma nem megfelelő."},
        {"45: unusual web address", 45, dtRegistration,
         u"<Honlap>ceg.de</Honlap><ElektronikusKézbesítésiCím>a@ceg.hu"
         u"</ElektronikusKézbesítésiCím>"_s,
         kysWarning,
         "A megadott honlap nem szokványos, ami a kérelem elutasításához vezethet.\r\nKérem "
         "ellenőrizze a bevitt adatok helyességét!"},
        {"45: e-mail outside the simplified procedure", 45, dtRegistration,
         u"<ElektronikusKézbesítésiCím>a@ceg.hu</ElektronikusKézbesítésiCím>"
         u"<E-mail>b@ceg.hu</E-mail>"_s,
         kysOK, ""},
        {"46: the quality required", 46, dtChange,
         u"<Minőség>nem uralkodó tag</Minőség><VáltozásIdőpontja>2024-01-01"
         u"</VáltozásIdőpontja>"_s,
         kysError, "A vállalatcsoporti tagság minőségének megadása kötelező."},
        {"46: dominant member", 46, dtRegistration, u"<Minőség>uralkodó tag</Minőség>"_s, kysOK,
         ""},
        {"47: the firm required", 47, dtChange,
         u"<VáltozásIdőpontja>2024-01-01</VáltozásIdőpontja>"_s, kysError,
         "A nem természetes személy adatainak megadása kötelező."},
        {"53: 29 February", 53, dtRegistration,
         u"<MérlegfordulónapHónap>2</MérlegfordulónapHónap>"
         u"<MérlegfordulónapNap>29</MérlegfordulónapNap>"_s,
         kysError, "A megadott hónap-nap páros nem megfelelő."},
        {"53: month 0", 53, dtRegistration,
         u"<MérlegfordulónapHónap>0</MérlegfordulónapHónap>"
         u"<MérlegfordulónapNap>10</MérlegfordulónapNap>"_s,
         kysError, "A megadott hónap-nap páros nem megfelelő."},
        {"53: month 13", 53, dtRegistration,
         u"<MérlegfordulónapHónap>13</MérlegfordulónapHónap>"
         u"<MérlegfordulónapNap>1</MérlegfordulónapNap>"_s,
         kysError, "A hónap kitöltése hibás."},
        {"53: blank in the month", 53, dtRegistration,
         u"<MérlegfordulónapHónap>1 </MérlegfordulónapHónap>"
         u"<MérlegfordulónapNap>1</MérlegfordulónapNap>"_s,
         kysError, "A hónap kitöltése hibás."},
        {"53: day 32", 53, dtRegistration,
         u"<MérlegfordulónapHónap>1</MérlegfordulónapHónap>"
         u"<MérlegfordulónapNap>32</MérlegfordulónapNap>"_s,
         kysError, "A hónap napjának kitöltése hibás."},
        {"53: 31 December", 53, dtRegistration,
         u"<MérlegfordulónapHónap>12</MérlegfordulónapHónap>"
         u"<MérlegfordulónapNap>31</MérlegfordulónapNap>"_s,
         kysOK, ""},
        {"53: day required", 53, dtRegistration,
         u"<MérlegfordulónapHónap>12</MérlegfordulónapHónap>"_s, kysError,
         "A mérlegforduló napjának megadása kötelező."},
        {"54: the seat required", 54, dtRegistration, u"<Név>Vagyonkezelő</Név>"_s, kysError,
         "A cím kitöltése kötelező."},
        {"56: the language required", 56, dtChange,
         u"<VáltozásIdőpontja>2024-01-01</VáltozásIdőpontja>"_s, kysError,
         "A nyelv megadása kötelező."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The content becomes the only item of the section. With the deleted mark the tag reads
        // <Alrovat sorszám="1" Törölve="true">, and without it the second placeholder follows the
        // number directly.
        SectionFixture f(c.szám,
                         u"<Alrovat sorszám=\"1\"%1>%2</Alrovat>"_s.arg(
                             QString::fromUtf8(c.attributes), c.content),
                         c.type);
        EXPECT_EQ(f.Item()->State(), c.state);
        // The state alone would not tell the rules apart, since many rows expect kysError; the
        // message shows which rule spoke. Valid and irrelevant items must have an empty message.
        EXPECT_EQ(f.Item()->StateString().toStdString(), c.message);
    }
}

TEST_F(GeneralDataItems, CapitalWarningWhileTheCapitalIsLowered)
{
    struct Case
    {
        const char *name;
        TDocumentType type;
        bool decrease;
        const char *date;
        TkyState state;
    };
    // The warning needs three things together: a change request, the flag for lowered capital and
    // a date. The first row has them all, and each of the others drops exactly one and must stay
    // kysOK.
    const Case cases[] = {
        {"change, lowered, dated", dtChange, true, "2024-01-01", kysWarning},
        {"change, lowered, no date", dtChange, true, "", kysOK},
        {"change, raised, dated", dtChange, false, "2024-01-01", kysOK},
        {"registration, flag left over from a change request", dtRegistration, true, "2024-01-01",
         kysOK},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The flag lives in a singleton that outlasts the fixture, so every row sets it, to false
        // as well as to true, and does so before the item is built and evaluated.
        RequestRuleFlags::Instance().CapitalDecrease = c.decrease;
        // With no date in the row the date element is still present, only empty, so the second row
        // tests an empty value and not a missing element.
        SectionFixture f(
            11,
            u"<Alrovat sorszám=\"1\"><Összeg>1000000</Összeg><Pénznem>HUF</Pénznem>"
            "<VáltozásIdőpontja>%1</VáltozásIdőpontja></Alrovat>"_s.arg(QString::fromUtf8(c.date)),
            c.type);
        EXPECT_EQ(f.Item()->State(), c.state);
        // Only the warning row expects text; the others expect an empty string, so a message left
        // over on a valid item would be noticed.
        EXPECT_EQ(f.Item()->StateString().toStdString(),
                  c.state == kysWarning
                      ? "A változás időpontját tőkeemelés esetén szükséges megadni, leszállítás "
                        "során üresen kell hagyni. [Ctv. 30. § (4a) bek.]"
                      : std::string());
    }
}

TEST_F(GeneralDataItems, EmailFollowsTheSimplifiedProcedureAtOnce)
{
    SectionFixture f(45,
                     u"<Alrovat><ElektronikusKézbesítésiCím>a@ceg.hu</ElektronikusKézbesítésiCím>"
                     u"<E-mail>b@ceg.hu</E-mail></Alrovat>"_s,
                     dtRegistration);
    // The fixture's root holds only the section, so the element that tells of the simplified
    // procedure is added by hand. It becomes the second child, which is why its handler is created
    // at position 1.
    xml::Node(f.doc->XMLDocument()->documentElement())
        .appendChild(f.doc->XMLDocument()->createElement(u"Szerződésminta"_s));
    int position = 1;
    auto *szerződésminta = TkyParentedNodeHandler::Create(f.doc->DocumentElementHandler(),
                                                          u"Szerződésminta"_s, position);
    auto *item = f.Item<TAlrovat_45>();
    // The starting point must be valid, otherwise the later error could not be put down to the
    // switch of procedure. Until the item is told about the procedure, an e-mail address is
    // accepted.
    ASSERT_EQ(item->State(), kysOK);

    Enter(szerződésminta, u"igen"_s);
    // The test passes the change on itself: Enter alters the element, and this call hands its
    // handler to the item, which has to take over the new value at once.
    item->OnSimplifiedChange(szerződésminta);
    EXPECT_TRUE(item->SimplifiedChange());
    EXPECT_EQ(item->State(), kysError);
    EXPECT_EQ(item->StateString(),
              u"E-mail cím egyszerűsített cégeljárás esetén nem adható meg."_s);
    // The section's state has to follow its item's without a separate refresh.
    EXPECT_EQ(f.rovat->State(), kysError);

    Enter(szerződésminta, u"nem"_s);
    // Going back to "nem" must lift the error from both the item and the section, so the
    // prohibition is not allowed to stick once it has been set.
    item->OnSimplifiedChange(szerződésminta);
    EXPECT_EQ(item->State(), kysOK);
    EXPECT_EQ(f.rovat->State(), kysOK);

    // In a change request the procedure is never simplified.
    SectionFixture change(45,
                          u"<Alrovat><ElektronikusKézbesítésiCím>a@ceg.hu"
                          u"</ElektronikusKézbesítésiCím><E-mail>b@ceg.hu</E-mail></Alrovat>"_s,
                          dtChange);
    Enter(szerződésminta, u"igen"_s);
    // The handler belongs to the first fixture's document, which stays alive until the end of the
    // test. The item is given the same "igen" that made the registration item fail.
    change.Item<TAlrovat_45>()->OnSimplifiedChange(szerződésminta);
    EXPECT_EQ(change.Item()->State(), kysError); // only for the missing change date
    // The item is still in error, so only the message can show that the e-mail address is not the
    // cause.
    EXPECT_EQ(change.Item()->StateString(), u"A változás időpontjának megadása kötelező."_s);
}

TEST_F(GeneralDataItems, OwnerRepresentativeIsALegalPersonOfTheRequest)
{
    ModelFixture f(u"<R/>"_s);
    // A whole request is built here instead of the usual section fixture, because the test looks
    // into the request's own list of legal persons.
    auto *kérelem = f.Build<TCégbejegyzésiKérelem>(u"CégbejegyzésiKérelem"_s);
    int position = 0;
    // The section is constructed under the request's handler, with the element name
    // TulajdonosiJoggyakorló but the item class of section 54. The root is empty, so its first
    // item is created along with it.
    auto *rovat = TkyNodeHandler::Construct<TRovat>(
        kérelem, u"TulajdonosiJoggyakorló"_s, GeneralDataAlrovatClass("TAlrovat_54"), position,
        u"54"_s, u"Magyar Állam tulajdonos (tag) esetén a tulajdonosi joggyakorló"_s, false);
    auto *item = dynamic_cast<TAlrovat_54 *>(rovat->Alrovatok().first());
    // The cast gives null if the section made items of another class, and the lines below would
    // then dereference it.
    ASSERT_NE(item, nullptr);
    // The item must be in the list as soon as it exists, before any data has been entered.
    EXPECT_TRUE(kérelem->NemTermészetesSzemélyekNHList().contains(item));

    TNTSzemély cég;
    cég.Elnevezés = u"Vagyonkezelő Zrt."_s;
    cég.Székhely.Irsz = u"1051"_s;
    cég.Székhely.Hely = u"Budapest"_s;
    cég.Cégjegyzékszám = u"0110123456"_s; // no such element: not kept
    // Copies the record into the item's elements: Elnevezés goes to Név and the parts of Székhely
    // to TagoltCím. A field that has no element here is dropped.
    item->SetNTSzemély(cég);
    EXPECT_EQ(item->Név->NodeText(), u"Vagyonkezelő Zrt."_s);
    EXPECT_EQ(item->TagoltCím->Hely->NodeText(), u"Budapest"_s);

    TNTSzemély back;
    // Filled in beforehand to show that reading overwrites the whole record: a field the item
    // cannot supply must come back empty and not keep its old value "régi".
    back.NyilvántartásiSzám = u"régi"_s;
    item->GetNTSzemély(back);
    EXPECT_EQ(back.Elnevezés, cég.Elnevezés);
    EXPECT_EQ(back.Székhely.Irsz, u"1051"_s);
    // Empty although the source record had a number, because the item had nowhere to store it.
    EXPECT_TRUE(back.Cégjegyzékszám.isEmpty());
    EXPECT_TRUE(back.NyilvántartásiSzám.isEmpty());
}

} // namespace request_model_sections_altalanosalrovatok_test
} // namespace
