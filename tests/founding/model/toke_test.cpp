/*
 * Checks the rules by which the capital, share, profit, meeting, representation and auditor parts
 * of a founding document are judged. Most of them stand in one table: a row binds an XML fragment
 * to a model type, then compares the state and message of the handler at a path with the expected
 * ones. The tests after it cover what a single fragment cannot show: lists whose items become
 * mandatory as they grow, an auditor firm that acts as both a person and a firm, and an auditor
 * that stays silent until a kind is chosen.
 */
#include "founding/model/gyules.h"
#include "founding/model/konyvvizsgalo.h"
#include "founding/model/toke.h"

#include "lotesting.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
namespace founding_model_toke_test {

using namespace Qt::Literals::StringLiterals;
using namespace founding;
using lotesting::bind;
using lotesting::handlerAt;

namespace {

// A complete amount with figures, words and currency, so that a row using it fails or passes for
// some other reason than the sum itself.
QString money()
{
    return u"<Számmal>3000000</Számmal><Betűvel>hárommillió</Betűvel><Pénznem>HUF</Pénznem>"_s;
}

// The extra XML goes after the address. The auditor rows use it for the chamber number, while the
// expert row leaves it out.
QString personXml(const QString &extra = {})
{
    return u"<Név>Kiss Anna</Név><Lakcím><TagoltCím><Hely>Győr</Hely></TagoltCím></Lakcím>"_s +
           extra;
}

using Binder = std::function<std::unique_ptr<TkyDocument>(const QString &xml)>;

// Hides the model type behind a common function type, so that rows for different types fit in one
// table. Only the document is kept from the binding; the rows find their handlers by path.
template<class T>
Binder as(const char *name)
{
    // The lambda keeps the bare pointer, so the name has to outlive the Binder. The string
    // literals in the table do.
    return [name](const QString &xml) { return bind<T>(xml, QString::fromUtf8(name)).Document; };
}

} // namespace

// A row puts its XML inside <R>, binds it and looks at one handler. The message is compared in
// rows without an error too, where it has to be empty.
TEST(FoundingCapitalAndMeetings, CheckTable)
{
    struct Case
    {
        const char *name;
        Binder binder;
        QString xml;
        // Starts with the name given to as<T>(), since that element stands directly under R. A
        // longer path such as R/Előállítása picks a handler inside it.
        QString path;
        TkyState state;
        QString message;
    };
    // Shared by four capital types: an amount alone does not say whether it is paid in cash or in
    // kind. The single-member Zrt has a wording of its own, because there a list of contributions
    // in kind is possible.
    const QString cashOrKind =
        u"A pénzbeli vagyoni betét vagy a nem pénzbeli vagyoni hozzájárulás megadása kötelező."_s;
    // Expected when both kinds' elements stand in the XML at once, for the expert as well as for
    // the auditor.
    const QString either = u"Vagy a természetes, vagy a nem természetes személy választandó."_s;
    // A complete firm with its responsible person, address and chamber number included. Rows that
    // need a gap cut one piece out with replace, which changes the string in place; hence the
    // QString(auditorFirm) copies. The text to be cut must match this one exactly, or the row
    // would test a complete firm.
    const QString auditorFirm =
        u"<Cégmutató><Elnevezés>Audit Kft.</Elnevezés><Cégjegyzékszám>0109123456</Cégjegyzékszám>"
        u"<Székhely><TagoltCím><Hely>Pécs</Hely></TagoltCím></Székhely><FelelősSzemély>"_s +
        personXml(u"<KamaraiNyilvántartásiSzám>K-1</KamaraiNyilvántartásiSzám>"_s) +
        u"</FelelősSzemély></Cégmutató>"_s;
    // Kept apart from the firm so that one row can leave the term out. Both dates are missing
    // there, and the message about the start is the one expected.
    const QString dates = u"<MegbízatásKezdete>2025-01-01</MegbízatásKezdete><MegbízatásVége>"
                          u"2030-01-01</MegbízatásVége>"_s;
    // The name of the offending element follows, as in bad + "Előállítása".
    const QString bad = u"Hibás XML érték. Node: "_s;
    // Many rows come in pairs that differ in one detail, which shows what decides the result. Kft
    // capital with only an amount is an error, and a contribution in kind with its ratio mends it,
    // but not without the ratio. Min3Max21NappalKésőbb suits a general meeting and not a members'
    // meeting. The date --05-31 is accepted and 05-31 is not. A missing chamber number is accepted
    // for the expert and is an error for the auditor's responsible person.
    const Case cases[] = {
        // capital per type
        {"Kft capital with the amount only", as<TTörzsTőke>("T"),
         u"<T><Összeg>"_s + money() + u"</Összeg></T>"_s, u"T"_s, kysError, cashOrKind},
        {"Kft capital with a non-cash part",
         as<TTörzsTőke>("T"),
         u"<T><Összeg>"_s + money() + u"</Összeg><NemPénzbeliVagyoniHozzájárulás><Összege>"_s +
             money() + u"</Összege><Aránya>100</Aránya></NemPénzbeliVagyoniHozzájárulás></T>"_s,
         u"T"_s,
         kysOK,
         {}},
        {"non-cash part without ratio", as<TTörzsTőke>("T"),
         u"<T><Összeg>"_s + money() + u"</Összeg><NemPénzbeliVagyoniHozzájárulás><Összege>"_s +
             money() + u"</Összege></NemPénzbeliVagyoniHozzájárulás></T>"_s,
         u"T"_s, kysError, u"A nem pénzbeli vagyoni hozzájárulás arányának megadása kötelező."_s},
        {"partnership assets, amount only", as<TVagyon>("V"),
         u"<V><Összeg>"_s + money() + u"</Összeg></V>"_s, u"V"_s, kysError, cashOrKind},
        {"partnership assets with cash",
         as<TVagyon>("V"),
         u"<V><Összeg>"_s + money() + u"</Összeg><PénzbeliVagyoniBetétÖsszege>"_s + money() +
             u"</PénzbeliVagyoniBetétÖsszege></V>"_s,
         u"V"_s,
         kysOK,
         {}},
        {"Zrt capital, amount only", as<TAlapTőke>("A"),
         u"<A><Összeg>"_s + money() + u"</Összeg></A>"_s, u"A"_s, kysError, cashOrKind},
        {"sole proprietor's capital, amount only", as<TECTőke>("T"),
         u"<T><Összeg>"_s + money() + u"</Összeg></T>"_s, u"T"_s, kysError, cashOrKind},
        {"sole proprietor's capital in kind",
         as<TECTőke>("T"),
         u"<T><Összeg>"_s + money() +
             u"</Összeg><NemPénzbeliVagyoniHozzájárulás><Megnevezés>Gép</Megnevezés><Érték>"_s +
             money() + u"</Érték></NemPénzbeliVagyoniHozzájárulás></T>"_s,
         u"T"_s,
         kysOK,
         {}},
        {"single-member Zrt capital, amount only", as<TEZRTAlapTőke>("A"),
         u"<A><Összeg>"_s + money() + u"</Összeg></A>"_s, u"A"_s, kysError,
         u"A pénzbeli vagyoni hozzájárulás vagy legalább egy nem pénzbeli vagyoni hozzájárulás "
         u"megadása kötelező."_s},
        {"expert with both parts", as<TNemPénzbeliVagyoniHozzájárulásÉrtékelése>("E"),
         u"<E><TermészetesSzemély>"_s + personXml() + u"</TermészetesSzemély>"_s +
             QString(auditorFirm)
                 .replace(u"KamaraiNyilvántartásiSzám>K-1"_s, u"KamaraiNyilvántartásiSzám>K-2"_s) +
             u"</E>"_s,
         u"E"_s, kysError, either},
        {"expert without chamber number",
         as<TNemPénzbeliVagyoniHozzájárulásÉrtékelése>("E"),
         u"<E><TermészetesSzemély>"_s + personXml() + u"</TermészetesSzemély></E>"_s,
         u"E"_s,
         kysOK,
         {}},
        // shares and transfers
        {"share production, other", as<TRészvény>("R"),
         u"<R><Előállítása>Nyomtatott</Előállítása></R>"_s, u"R/Előállítása"_s, kysError,
         bad + u"Előállítása"_s},
        {"transfer: flag and a refusal reason", as<TRészvényÁtruházás>("Á"),
         u"<Á><KívülállóraÁtruházáshozBelegyezésNemSzükséges>true"
         u"</KívülállóraÁtruházáshozBelegyezésNemSzükséges><MegtagadásOka>ok</MegtagadásOka></Á>"_s,
         u"Á"_s, kysError,
         u"Vagy a beleegyezés nem szükséges, vagy a megtagadás oka megadható. A két eset "
         u"kizárja egymást."_s},
        {"transfer: flag alone",
         as<TRészvényÁtruházás>("Á"),
         u"<Á><KívülállóraÁtruházáshozBelegyezésNemSzükséges>true"
         u"</KívülállóraÁtruházáshozBelegyezésNemSzükséges></Á>"_s,
         u"Á"_s,
         kysOK,
         {}},
        {"business-share transfer unanswered", as<TÜzletrészÁtruházás>("Ü"),
         u"<Ü><ElővásárlásiJog>false</ElővásárlásiJog></Ü>"_s, u"Ü"_s, kysError,
         u"A taggyűlés beleegyezésének meghatározása kötelező."_s},
        // profit
        {"sole proprietor's profit: neither",
         as<TECNyereségFelosztás>("N"),
         u"<N/>"_s,
         u"N"_s,
         kysIrrelevant,
         {}},
        {"sole proprietor's profit: both", as<TECNyereségFelosztás>("N"),
         u"<N><OsztalékelőlegNemAdható>true</OsztalékelőlegNemAdható>"
         u"<OsztalékelőlegrőlÜgyvezetésHatározhat>false</OsztalékelőlegrőlÜgyvezetésHatározhat>"
         u"</N>"_s,
         u"N"_s, kysError,
         u"Vagy osztalékelőleg nem adható, vagy az osztalékelőlegről való ügyvezetés határozat "
         u"meghatározható. A két eset kizárja egymást."_s},
        {"dividend date",
         as<TNyereségFelosztás>("N"),
         u"<N><OsztalékelőlegrőlÜgyvezetésHatározhat>1</OsztalékelőlegrőlÜgyvezetésHatározhat>"
         u"<OsztalékraJogosult><DátumigTagságiJog>--05-31</DátumigTagságiJog>"
         u"</OsztalékraJogosult></N>"_s,
         u"N"_s,
         kysOK,
         {}},
        {"dividend date in another form", as<TNyereségFelosztás>("N"),
         u"<N><OsztalékelőlegrőlÜgyvezetésHatározhat>1</OsztalékelőlegrőlÜgyvezetésHatározhat>"
         u"<OsztalékraJogosult><DátumigTagságiJog>05-31</DátumigTagságiJog>"
         u"</OsztalékraJogosult></N>"_s,
         u"N/OsztalékraJogosult/DátumigTagságiJog"_s, kysError,
         u"A hónap vagy annak napja nem megfelelő."_s},
        // joint shares
        {"joint share without names", as<TKözösÜzletrész>("K"),
         u"<K><Üzletrész><ÜzletrészMértéke>10</ÜzletrészMértéke></Üzletrész></K>"_s,
         u"K/Üzletrész/Jogosultak/TagNév"_s, kysError, u"A tag nevének megadása kötelező."_s},
        {"joint share representative", as<TKözösÜzletrész>("K"),
         u"<K><Üzletrész><ÜzletrészMértéke>10</ÜzletrészMértéke><Jogosultak><TagNév>A</TagNév>"
         u"</Jogosultak></Üzletrész></K>"_s,
         u"K/Üzletrész"_s, kysError, u"A közös képviselő adatainak megadása kötelező."_s},
        {"additional payment",
         as<TPótbefizetés>("P"),
         u"<P><LegmagasabbÖsszeg>"_s + money() +
             u"</LegmagasabbÖsszeg><Gyakoriság><ÜzletiÉvenként>2</ÜzletiÉvenként></Gyakoriság>"
             u"</P>"_s,
         u"P"_s,
         kysOK,
         {}},
        // meetings
        {"general meeting: 21 days",
         as<TKözgyűlés>("G"),
         u"<G><MegismételtKözgyűlésNapja>Min3Max21NappalKésőbb</MegismételtKözgyűlésNapja></G>"_s,
         u"G/MegismételtKözgyűlésNapja"_s,
         kysOK,
         {}},
        {"members' meeting: 21 days", as<TTaggyűlés>("G"),
         u"<G><MegismételtTaggyűlésNapja>Min3Max21NappalKésőbb</MegismételtTaggyűlésNapja></G>"_s,
         u"G/MegismételtTaggyűlésNapja"_s, kysError, bad + u"MegismételtTaggyűlésNapja"_s},
        {"meeting untouched", as<TTagokGyűlése>("G"), u"<G/>"_s, u"G"_s, kysIrrelevant, {}},
        {"meeting frequency missing", as<TTagokGyűlése>("G"),
         u"<G><DöntéshozatalGyűlésenKivülIs>true</DöntéshozatalGyűlésenKivülIs></G>"_s, u"G"_s,
         kysError, u"Az összehívás gyakorisgának meghatározása kötelező."_s},
        // representation and supervisory board
        {"joint group with one name", as<TKépviselet>("E"),
         u"<E><Együttes><Név>A</Név></Együttes></E>"_s, u"E"_s, kysError,
         u"A további cégjegyzésre jogosultak neveinek megadása kötelező, vagy az elem "
         u"törlendő."_s},
        {"joint group of two",
         as<TKépviselet>("E"),
         u"<E><Együttes><Név>A</Név><Név>B</Név></Együttes></E>"_s,
         u"E"_s,
         kysOK,
         {}},
        {"empty supervisory board",
         as<TFelügyelőBizottság>("F"),
         u"<F/>"_s,
         u"F"_s,
         kysIrrelevant,
         {}},
        // auditor
        {"auditor with both", as<TKönyvvizsgáló>("K"),
         u"<K><TermészetesSzemély>"_s +
             personXml(u"<KamaraiNyilvántartásiSzám>K-1</KamaraiNyilvántartásiSzám>"_s) +
             u"</TermészetesSzemély>"_s + auditorFirm + dates + u"</K>"_s,
         u"K"_s, kysError, either},
        {"auditor firm",
         as<TKönyvvizsgáló>("K"),
         u"<K>"_s + auditorFirm + dates + u"</K>"_s,
         u"K"_s,
         kysOK,
         {}},
        {"auditor firm without chamber number", as<TKönyvvizsgáló>("K"),
         u"<K>"_s +
             QString(auditorFirm)
                 .replace(u"<KamaraiNyilvántartásiSzám>K-1</KamaraiNyilvántartásiSzám>"_s,
                          QString()) +
             dates + u"</K>"_s,
         u"K"_s, kysError,
         u"A felelős személy kamarai nyilvántartási számának megadása kötelező."_s},
        {"auditor firm without responsible person's address", as<TKönyvvizsgáló>("K"),
         u"<K>"_s +
             QString(auditorFirm)
                 .replace(u"<Lakcím><TagoltCím><Hely>Győr</Hely></TagoltCím></Lakcím>"_s,
                          QString()) +
             dates + u"</K>"_s,
         u"K"_s, kysError, u"A felelős személy lakcímének megadása kötelező."_s},
        {"auditor without dates", as<TKönyvvizsgáló>("K"), u"<K>"_s + auditorFirm + u"</K>"_s,
         u"K"_s, kysError, u"A megbízatás kezdetének megadása kötelező."_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto document = c.binder(u"<R>"_s + c.xml + u"</R>"_s);
        (void)handlerAt(*document, c.path.section(u'/', 0, 0))->State();
        TkyNodeHandler *handler = handlerAt(*document, c.path);
        EXPECT_EQ(handler->State(), c.state);
        EXPECT_EQ(handler->StateString(), c.message);
    }
}

// Two lists with different lower bounds: a joint group needs two names from the start, while a
// supervisory board may be left empty as long as it shows a single member.
TEST(FoundingCapitalAndMeetings, JointGroupsAndBoardFollowTheirCounts)
{
    // Nothing is given in the XML, so the group and both of its names are created by the binding.
    auto bound = bind<TKépviselet>(u"<R/>"_s, u"E"_s);
    TEgyüttes *group = bound.Handler->Együttes->ItemAs<TEgyüttes>(0);
    ASSERT_EQ(group->Név->Count(), 2);
    EXPECT_FALSE(group->Név->CanDelete());
    // The third name lifts the list above its bound of two, and only then can one be deleted.
    group->Név->AddNewItemAfter(group->Név->Item(1));
    EXPECT_TRUE(group->Név->CanDelete());
    // The dump after the addition has to match that of a fresh binding, so the name added by hand
    // is judged like one read from a file.
    EXPECT_EQ(lotesting::stateDump(*bound.Document),
              lotesting::freshStateDump<TKépviselet>(*bound.Document, u"E"_s));

    auto board = bind<TFelügyelőBizottság>(u"<R/>"_s, u"F"_s);
    TNamedSequence &members = *board.Handler->FelügyelőBizottságiTag;
    EXPECT_EQ(board.Handler->State(), kysIrrelevant);
    // The only member is empty and optional, so it shows no status.
    EXPECT_FALSE(members[0]->StatusDisplayEnabled());
    // Adding an empty second member is enough to put the board in error: from two members on, each
    // has to be filled in or deleted, the first one included.
    members.AddNewItemAfter(members[0]);
    EXPECT_EQ(board.Handler->State(), kysError);
    EXPECT_EQ(board.Handler->StateString(),
              u"A további felügyelőbizottsági tag adatainak megadása kötelező, vagy az elem "
              u"törlendő."_s);
    EXPECT_TRUE(members[0]->Mandatory());
    EXPECT_TRUE(members[1]->Mandatory());
}

// The firm can be written as a person and as a firm. As a person it stands for its responsible
// person; as a firm it takes its own data together with that person.
TEST(FoundingCapitalAndMeetings, AuditorFirmThroughBothInterfaces)
{
    auto bound = bind<TKönyvvizsgáló>(u"<R/>"_s, u"K"_s);
    auto *registry = lotesting::registry(bound.Root);
    TKönyvvizsgálóCégmutató *firm = bound.Handler->Cégmutató;
    // The firm is listed twice, once in each role, and its responsible person is listed as a
    // natural person as well. Code that walks NaturalPersons therefore meets both the firm and the
    // person inside it.
    EXPECT_TRUE(registry->NaturalPersons.contains(firm));
    EXPECT_TRUE(registry->Firms.contains(firm));
    EXPECT_TRUE(registry->NaturalPersons.contains(firm->FelelősSzemély));

    TTSzemély person;
    person.Név = u"Kiss Anna"_s;
    TCím cím;
    cím.Hely = u"Győr"_s;
    person.AddCím(cím);
    // Through this interface the name goes to FelelősSzemély and not to the firm's own Elnevezés.
    static_cast<ITSzemély *>(firm)->SetTSzemély(person);
    EXPECT_EQ(firm->FelelősSzemély->Név->NodeText(), u"Kiss Anna"_s);

    TNTSzemély record;
    record.Elnevezés = u"Audit Kft."_s;
    // The auditor firm keeps no such number, so the value must be dropped on the way in. The other
    // fields set here have to survive the round trip.
    record.NyilvántartásiSzám = u"ignored"_s;
    record.Cégjegyzékszám = u"0109123456"_s;
    record.Székhely.Hely = u"Pécs"_s;
    record.KépviseletreJogosult = person;
    firm->SetNTSzemély(record);
    TNTSzemély back;
    firm->GetNTSzemély(back);
    // The expected record is cleared of the number that was dropped, after which the two must be
    // equal in full, the representative's name and address included.
    record.NyilvántartásiSzám.clear();
    EXPECT_EQ(back, record);
    // The number has a message that names the responsible person, the same one the table expects
    // for a firm without it.
    EXPECT_EQ(firm->FelelősSzemély->KamaraiNyilvántartásiSzám->MandatoryMessage(),
              u"A felelős személy kamarai nyilvántartási számának megadása kötelező."_s);

    auto expert = bind<TNemPénzbeliVagyoniHozzájárulásÉrtékelése>(u"<R/>"_s, u"E"_s);
    TSzakértőCégmutató *expertFirm = expert.Handler->Cégmutató;
    // The expert's firm is built on the same pattern, but its chamber number is optional. The
    // message is set all the same, so a message alone does not make a field mandatory.
    EXPECT_FALSE(expertFirm->FelelősSzemély->KamaraiNyilvántartásiSzám->Mandatory());
    EXPECT_EQ(expertFirm->FelelősSzemély->KamaraiNyilvántartásiSzám->MandatoryMessage(),
              u"A felelős személy kamarai nyilvántartási számának megadása kötelező."_s);
    EXPECT_TRUE(lotesting::registry(expert.Root)->Firms.contains(expertFirm));
}

// An auditor is optional, so an untouched one is irrelevant and shows no status.
TEST(FoundingCapitalAndMeetings, AuditorShowsErrorsOnlyOnceSomethingIsGiven)
{
    auto bound = bind<TKönyvvizsgáló>(u"<R/>"_s, u"K"_s);
    EXPECT_EQ(bound.Handler->State(), kysIrrelevant);
    EXPECT_FALSE(bound.Handler->StatusDisplayEnabled());
    // Choosing the kind already counts as giving something: no data has been typed, yet the
    // missing data of the firm becomes an error and the status is shown.
    bound.Handler->SetSzemélyTípus(sztCégmutató);
    EXPECT_EQ(bound.Handler->State(), kysError);
    EXPECT_TRUE(bound.Handler->StatusDisplayEnabled());
}

} // namespace founding_model_toke_test
} // namespace
