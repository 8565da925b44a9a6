/*
 * Builds single elements of the contract template in small documents, enters values into them and
 * checks the state and message each element then reports. Most tests are tables of cases run by
 * runStateCases, which starts a new document for every case and reaches nested fields by paths of
 * element names. The remaining checks parse prepared XML, to see which children an element class
 * accepts and how the activities of a template are taken off a list. The expected messages are
 * compared to the letter, so a change of wording in the model has to be repeated here.
 */
#include "contract/model/szerzodesminta.h"

#include "framework/exception.h"
#include "framework/kydocument.h"
#include "framework/records.h"

#include "contracttesting.h"

#include <gtest/gtest.h>

namespace {
namespace contract_model_elements_test {

using namespace Qt::Literals::StringLiterals;
using namespace contract;

namespace {

// A value entered, or removed when it is empty.
struct Entry
{
    QString path; // child names joined by "/"
    QString value;
};

// The handler at the end of a path of element names below a handler.
TkyNodeHandler *At(TkyNodeHandler *handler, const QString &path)
{
    // Goes down one level per name, asking the handler reached so far for the handler of its
    // child. The scan ends at the first match, so in a list a path such as
    // "Felsorolás/Alrovat/TEÁOR_08" leads to the first item and later ones cannot be addressed.
    for (const QString &name : path.split(u'/')) {
        TkyNodeHandler *next = nullptr;
        for (xml::Node child = handler->XMLNode().firstChild(); child && !next;
             child = child.nextSibling())
            if (child.isElement() && child.localName() == name)
                next = handler->GetHandler(child);
        // A name that leads nowhere throws with the whole path, so a caller never gets null and a
        // mistyped path in a table shows up at once.
        if (!next)
            throw Exception(u"no handler at "_s + path);
        handler = next;
    }
    return handler;
}

// One row of a table: the entries are made in order, then state and message must both match. An
// empty message is a real expectation, since an element can be in error without having a text to
// show.
struct StateCase
{
    const char *name;
    QList<Entry> entries;
    TkyState state;
    QString message;
};

// T has to be named at the call; that is also what lets a plain lambda be passed as prepare. The
// order matters: build, make mandatory, prepare, enter, compare.
template<class T>
void runStateCases(const QString &element, bool mandatory, const QList<StateCase> &cases,
                   const std::function<void(T *)> &prepare = {})
{
    for (const StateCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A new document with an empty root for each case, so nothing entered in one case reaches
        // the next and rows can be added or reordered freely.
        ContractFixture f(u"<K/>"_s);
        T *handler = f.Build<T>(element);
        // Gives the element the message "Kötelező.", which the tables expect while nothing that
        // counts has been entered. Without it an untouched element is kysIrrelevant.
        if (mandatory)
            handler->MakeMandatory(u"Kötelező."_s);
        // Runs before any entry, so it can change what is mandatory or inspect the element while
        // it is untouched.
        if (prepare)
            prepare(handler);
        // The path is looked up again for each entry, just before the value goes in, so it is
        // resolved against the document as the earlier entries left it.
        for (const Entry &entry : c.entries)
            Enter(At(handler, entry.path), entry.value);
        EXPECT_EQ(handler->State(), c.state);
        EXPECT_EQ(handler->StateString(), c.message);
    }
}

} // namespace

// Only one message is reported at a time, and the rows fix which one wins: with just a name given,
// both the mother's name and the residence are missing, and the mother's name is asked for. The
// last row has everything required, so the impossible 30 February is what remains to be reported.
TEST(TSzemélymutató, OneResidenceIsRequired)
{
    const QString residence = u"A lakóhely vagy a külföldi lakóhely egyikének megadása kötelező."_s;
    runStateCases<TSzemélymutató>(
        u"Személymutató"_s, false,
        {
            {"untouched", {}, kysIrrelevant, {}},
            {"name only",
             {{u"Név"_s, u"Kiss Anna"_s}},
             kysError,
             u"A személy anyja nevének magadása kötelező."_s},
            {"mother only",
             {{u"AnyjaNeve"_s, u"Szabó Éva"_s}},
             kysError,
             u"A személy nevének magadása kötelező."_s},
            {"names, no residence",
             {{u"Név"_s, u"Kiss Anna"_s}, {u"AnyjaNeve"_s, u"Szabó Éva"_s}},
             kysError,
             residence},
            {"foreign residence",
             {{u"Név"_s, u"Kiss Anna"_s},
              {u"AnyjaNeve"_s, u"Szabó Éva"_s},
              {u"KülföldiLakóhely/TagoltCím/Hely"_s, u"Wien"_s}},
             kysOK,
             {}},
            {"residence without address parts... a bad birth date",
             {{u"Név"_s, u"Kiss Anna"_s},
              {u"AnyjaNeve"_s, u"Szabó Éva"_s},
              {u"Lakóhely/TagoltCím/Hely"_s, u"Győr"_s},
              {u"SzületésiIdő"_s, u"1990-02-30"_s}},
             kysError,
             u"A dátum kitöltése nem megfelelő."_s},
        });
}

TEST(TCégAzonosító, OneWayOfRegistration)
{
    // Expected when the ways of registration are mixed. It takes precedence over the message about
    // the foreign pair: a register number with a foreign authority but no foreign number gives
    // this text, not the other.
    const QString five = u"Csak az alábbi kitöltési módok helyesek:\r\n"
                         u"- vagy csak a cégjegyzékszám\r\n"
                         u"- vagy csak a nyilvántartási szám\r\n"
                         u"- vagy a külföldi nyilvántartási szám és\r\n"
                         u"  a külföldi hatóság megnevezése együttesen"_s;
    const QString two = u"A külföldi nyilvántartási számot és a külföldi hatóság\r\n"
                        u"megnevezését együttesen kell megadni."_s;
    // The least that makes a firm valid: name and town alone give kysOK, so none of the
    // registration numbers is required. The rows about numbers build on it, because with an empty
    // name only the missing name is reported.
    const QList<Entry> named = {{u"Név"_s, u"Minta Kft."_s}, {u"TagoltCím/Hely"_s, u"Győr"_s}};
    const auto with = [&named](QList<Entry> more) { return named + more; };
    runStateCases<TCégAzonosító>(
        u"CégAzonosító"_s, false,
        {
            {"untouched optional firm", {}, kysIrrelevant, {}},
            {"name empty: the choice is not tested",
             {{u"Cégjegyzékszám"_s, u"01-09-123456"_s}, {u"NyilvántartásiSzám"_s, u"1"_s}},
             kysError,
             u"A cég nevének megadása kötelező."_s},
            {"name and address only", named, kysOK, {}},
            {"registration number", with({{u"Cégjegyzékszám"_s, u"01-09-123456"_s}}), kysOK, {}},
            {"registration number with a blank", with({{u"Cégjegyzékszám"_s, u"01 09 123456"_s}}),
             kysError, u"A cégjegyzékszám kitöltése nem megfelelő."_s},
            {"both numbers",
             with({{u"Cégjegyzékszám"_s, u"01-09-123456"_s}, {u"NyilvántartásiSzám"_s, u"7"_s}}),
             kysError, five},
            {"register number and foreign authority",
             with({{u"NyilvántartásiSzám"_s, u"7"_s},
                   {u"KülföldiNyilvántartóHatóságNeve"_s, u"Amt"_s}}),
             kysError, five},
            {"foreign number alone", with({{u"KülföldiNyilvántartásiSzám"_s, u"HRB 1"_s}}),
             kysError, two},
            {"foreign number and authority",
             with({{u"KülföldiNyilvántartásiSzám"_s, u"HRB 1"_s},
                   {u"KülföldiNyilvántartóHatóságNeve"_s, u"Amtsgericht"_s}}),
             kysOK,
             {}},
        });
}

TEST(TCégTevékenységiKöre, FurtherActivitiesAndTheRequestList)
{
    // Four blanks in the code do not count as an entry: the first row still gets the message of an
    // untouched mandatory element. Once a main activity has a name, its missing code is an error,
    // though one with an empty text.
    runStateCases<TCégTevékenységiKöre>(
        u"CégTevékenységiKöre"_s, true,
        {
            {"four blanks as the code, no name",
             {{u"Felsorolás/Alrovat/TEÁOR_08"_s, u"    "_s}},
             kysError,
             u"Kötelező."_s},
            // The item counts as entered, but its code is mandatory without a message and four
            // blanks are its default: the code stays in error with an empty text.
            {"a name with four blanks as the code",
             {{u"Főtevékenység/TEÁOR_08"_s, u"4719"_s},
              {u"Főtevékenység/TevékenységiKörMegnevezés"_s, u"Bolt"_s},
              {u"Felsorolás/Alrovat/TEÁOR_08"_s, u"    "_s},
              {u"Felsorolás/Alrovat/TevékenységiKörMegnevezés"_s, u"Szerviz"_s}},
             kysError,
             QString()},
            {"a name and a code",
             {{u"Főtevékenység/TEÁOR_08"_s, u"4719"_s},
              {u"Főtevékenység/TevékenységiKörMegnevezés"_s, u"Bolt"_s},
              {u"Felsorolás/Alrovat/TEÁOR_08"_s, u"9511"_s},
              {u"Felsorolás/Alrovat/TevékenységiKörMegnevezés"_s, u"Szerviz"_s}},
             kysOK,
             {}},
            {"main activity without a code",
             {{u"Főtevékenység/TevékenységiKörMegnevezés"_s, u"Bolt"_s}},
             kysError,
             QString()},
        });

    // The data is chosen to tell name from code: "Bolt" stands between blanks, "Szerviz" has a
    // code that the list does not contain, and the last item has a blank code and no name.
    ContractFixture f(u"<K><CégTevékenységiKöre><Főtevékenység><TEÁOR_08>4719</TEÁOR_08>"
                      u"<TevékenységiKörMegnevezés> Bolt </TevékenységiKörMegnevezés>"
                      u"</Főtevékenység><Felsorolás>"
                      u"<Alrovat><TEÁOR_08>9999</TEÁOR_08>"
                      u"<TevékenységiKörMegnevezés>Szerviz</TevékenységiKörMegnevezés></Alrovat>"
                      u"<Alrovat><TEÁOR_08>    </TEÁOR_08></Alrovat>"
                      u"</Felsorolás></CégTevékenységiKöre></K>"_s);
    auto *activities = f.Build<TCégTevékenységiKöre>(u"CégTevékenységiKöre"_s);
    TTevékenységiKörList list;
    for (const auto &[code, name] : {std::pair{u"4719"_s, u"Bolt"_s},
                                     {u"1111"_s, u"Szerviz"_s},
                                     {u"2222"_s, u"Szerviz"_s},
                                     {u"3333"_s, u"Gyártás"_s}})
        list.Add({code, name});
    // Taken after the handler is built, so that only changes made by the removal itself would
    // show.
    const QString before = f.Xml();
    // "Bolt" goes for the main activity and the first "Szerviz" (1111) for the first item, while
    // the nameless item takes nothing. Of the four entries 2222 and 3333 remain, in their old
    // order.
    activities->RemoveFromTevékenységiKörList(list);
    // Matched by name: one entry per activity of the template, whatever its code.
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0].TEÁOR, u"2222"_s);
    EXPECT_EQ(list[1].Megnevezés, u"Gyártás"_s);
    EXPECT_EQ(f.Xml(), before); // reading changes nothing
}

TEST(TAlrovat_Székhely, TheMandatorySeat)
{
    ContractFixture f(u"<K/>"_s);
    int position = 0;
    auto *seat = AddSection<TAlrovat_Székhely>(f.doc->DocumentElementHandler(), u"CégSzékhelye"_s,
                                               position, true);
    // The document was empty, so this item came with the section. The cast is unchecked and relies
    // on the section holding items of this class.
    auto *item = static_cast<TAlrovat_Székhely *>(seat->Alrovatok().first());
    EXPECT_EQ(item->State(), kysError);
    EXPECT_EQ(item->StateString(), u"A rovat kitöltése kötelező."_s);
    // With one field filled the complaint moves from the whole item to its address. From here the
    // section is asked instead of the item, which shows that it passes on its item's state and
    // message.
    Enter(item->ÜgyintézésHelye->Érték, u"azonos a székhellyel"_s);
    EXPECT_EQ(seat->State(), kysError);
    EXPECT_EQ(seat->StateString(), u"A cím kitöltése kötelező."_s);
    Enter(item->Cím->Hely, u"Győr"_s);
    EXPECT_EQ(seat->State(), kysOK);

    // A section refuses what is not one of its items, like every element class.
    ContractFixture bad(
        u"<K><CégSzékhelye><Alrovat/><!--m--><Alrovat/><Idegen/></CégSzékhelye></K>"_s);
    try {
        // The variable was already handed to the first AddSection call, so it is set back for the
        // new document.
        position = 0;
        AddSection<TAlrovat_Székhely>(bad.doc->DocumentElementHandler(), u"CégSzékhelye"_s,
                                      position, true);
        // FAIL returns from the test and does not throw, so the handler below cannot swallow it.
        FAIL() << "accepted";
    } catch (const Exception &e) {
        // The message names the foreign element, so the two items and the comment node before it
        // were accepted.
        EXPECT_EQ(e.Message(), u"Hibás XML elem: <Idegen>"_s);
    }
}

TEST(TTársaságVagyona, AmountsAndParts)
{
    // The in-kind part is optional while untouched, but an amount of 5 entered there makes its
    // currency required and puts the whole element in error.
    runStateCases<TTársaságVagyona>(
        u"TársaságVagyona"_s, true,
        {
            {"untouched", {}, kysError, u"Kötelező."_s},
            {"words only",
             {{u"Szövegesen"_s, u"egymillió"_s}},
             kysError,
             u"Az összeg megadása kötelező."_s},
            {"complete, in-kind part untouched",
             {{u"Összeg"_s, u"1"_s}, {u"Szövegesen"_s, u"egy"_s}, {u"Pénznem"_s, u"HUF"_s}},
             kysOK,
             {}},
            {"in-kind amount without currency",
             {{u"Összeg"_s, u"1"_s},
              {u"Szövegesen"_s, u"egy"_s},
              {u"Pénznem"_s, u"HUF"_s},
              {u"NemPénzbeliHozzájárulás/Összeg"_s, u"5"_s}},
             kysError,
             u"A pénznem megadása kötelező."_s},
        });
    // Amount, words and currency do not complete this element: it still asks for an amount.
    runStateCases<TTagokTörzsbetétjeKészpénz>(
        u"Készpénz"_s, false,
        {
            {"amount only",
             {{u"Összeg"_s, u"1"_s}},
             kysError,
             u"A szöveges leírás megadása kötelező."_s},
            {"amount, words and currency",
             {{u"Összeg"_s, u"1"_s}, {u"Szövegesen"_s, u"egy"_s}, {u"Pénznem"_s, u"HUF"_s}},
             kysError,
             u"Az összeg megadása kötelező."_s},
        });
}

TEST(TKftKözösÜzletrész, AJointShareOnceTouched)
{
    // The joint share is reached through its parent's path. Left alone it does not disturb a share
    // with percentage and name; naming a single joint owner is enough to make its other values
    // required.
    runStateCases<TKftÜzletrész>(
        u"KftÜzletrész"_s, false,
        {
            {"untouched", {}, kysIrrelevant, {}},
            {"share without joint owners",
             {{u"Üzletrészek/Alrovat/Százalék"_s, u"50"_s},
              {u"Üzletrészek/Alrovat/Név"_s, u"Kiss Anna"_s}},
             kysOK,
             {}},
            {"one owner named",
             {{u"Üzletrészek/Alrovat/Százalék"_s, u"50"_s},
              {u"Üzletrészek/Alrovat/Név"_s, u"Kiss Anna"_s},
              {u"Üzletrészek/Alrovat/KözösÜzletrész/Tulajdonosok/Alrovat/Név"_s, u"Nagy Béla"_s}},
             kysError,
             u"Az érték megadása kötelező."_s},
        });
}

TEST(TIgazgatóságVezérigazgató, TheChiefExecutiveOnceChosen)
{
    runStateCases<TIgazgatóságVezérigazgató>(
        u"IgazgatóságVezérigazgató"_s, false,
        {
            {"untouched", {}, kysIrrelevant, {}},
            {"chosen",
             {{u"Érték"_s, u"vezérigazgató"_s}},
             kysError,
             u"Az érték megadása kötelező."_s},
        },
        [](TIgazgatóságVezérigazgató *h) {
            // Checked once per row, before the entry: the board starts with one member item, which
            // is not mandatory.
            EXPECT_EQ(h->Igazgatóság->Tagok->AlrovatCount(), 1);
            EXPECT_FALSE(h->Igazgatóság->Tagok->GetAlrovat(0)->Mandatory());
        });
}

TEST(TKönyvvizsgáló, TheAuditorOfTheGeneralData)
{
    // The element is optional while its two dates are mandatory. The untouched row shows that the
    // dates are not asked for until something is entered.
    const auto asInGeneralData = [](TKönyvvizsgáló *k) {
        k->SetMandatory(false);
        k->MegbízásKezdete->MakeMandatory(u"A megbízás kezdetének megadása kötelező."_s);
        k->MegbízásVége->MakeMandatory(u"A megbízás végének megadása kötelező."_s);
    };
    const QList<Entry> person = {{u"KamaraiNyilvántartásiSzám"_s, u"123"_s}};
    // A deputy needs name, mother's name and a residence, the same minimum as in the test of
    // TSzemélymutató.
    const QList<Entry> deputy = {{u"Helyettes/Személymutató/Név"_s, u"Nagy Béla"_s},
                                 {u"Helyettes/Személymutató/AnyjaNeve"_s, u"Tóth Ilona"_s},
                                 {u"Helyettes/Személymutató/Lakóhely/TagoltCím/Hely"_s, u"Pécs"_s}};
    // Each row supplies what the row before it complained about, which fixes the order of the
    // messages: deputy, start, end.
    runStateCases<TKönyvvizsgáló>(
        u"Könyvvizsgáló"_s, false,
        {
            {"untouched", {}, kysIrrelevant, {}},
            {"touched", person, kysError, u"A helyettes megadása kötelező."_s},
            {"deputy given", person + deputy, kysError,
             u"A megbízás kezdetének megadása kötelező."_s},
            {"start given", person + deputy + QList<Entry>{{u"MegbízásKezdete"_s, u"2025-01-01"_s}},
             kysError, u"A megbízás végének megadása kötelező."_s},
            {"complete",
             person + deputy +
                 QList<Entry>{{u"MegbízásKezdete"_s, u"2025-01-01"_s},
                              {u"MegbízásVége"_s, u"2029-12-31"_s}},
             kysOK,
             {}},
        },
        std::function<void(TKönyvvizsgáló *)>(asInGeneralData));
}

TEST(TRészvények, FurtherChildrenAreLeftAlone)
{
    ContractFixture f(u"<K><Részvények><TörzsrészvényekSzáma>10</TörzsrészvényekSzáma>"
                      u"<Régi>x</Régi></Részvények></K>"_s);
    auto *shares = f.Build<TRészvények>(u"Részvények"_s);
    EXPECT_EQ(shares->TörzsrészvényekSzáma->NodeText(), u"10"_s);
    // The unknown child survives the building of the handler and is still the last one.
    EXPECT_EQ(ChildNames(shares->XMLNode()).last(), u"Régi"_s);
    // Any other element class refuses the same child.
    ContractFixture g(u"<K><RészvényekSzáma><Régi>x</Régi></RészvényekSzáma></K>"_s);
    // The refusal comes while the handler is being built, before any state is asked for.
    EXPECT_THROW(g.Build<TRészvényekSzáma>(u"RészvényekSzáma"_s), Exception);
}

} // namespace contract_model_elements_test
} // namespace
