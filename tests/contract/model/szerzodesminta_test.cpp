/*
 * Checks the contract template model as a whole: creating it for a company form, opening it from
 * XML, refusing wrong documents, filling in the countersigning lawyer, and numbering that runs
 * across several lists. Template holds the document and the root of the model; the tests reach the
 * parts through it, change them and compare the texts left in the XML. A change in one list often
 * shows in its neighbour: a longer fixed share list shifts the further shares, and a longer
 * signatory group shifts the groups behind it. Some numbers settle only once State() is read.
 */
#include "contract/model/szerzodesminta.h"

#include "framework/docutils.h"
#include "framework/exception.h"
#include "framework/kydocument.h"
#include "framework/kyparentednodehandler.h"
#include "framework/xmlcommonbuildingblocks.h"

#include "contracttesting.h"
#include "support/testcontrol.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
namespace contract_model_szerzodesminta_test {

using namespace Qt::Literals::StringLiterals;
using namespace contract;

namespace {

// A whole template: new on an empty DOM, or bound to the XML given.
struct Template
{
    std::unique_ptr<TkyDocument> doc;
    TSzerződésminta *root = nullptr;

    explicit Template(const QString &cégTípus = u"Korlátolt felelősségű társaság"_s)
        : doc(std::make_unique<TkyDocument>(std::make_shared<xml::Document>()))
    {
        PrepareXMLDocument(*doc->XMLDocument());
        root = NewSzerződésmintaModel(*doc, cégTípus);
    }
    // Tells the two constructors apart: a string alone is taken as the name of a company form,
    // never as XML.
    struct FromXml
    {};
    Template(FromXml, const QString &xml)
        : doc(loadDocument(xml))
    {
        // Opening throws on a document the model does not accept, so the test of refusals calls
        // this function itself instead of using Template.
        root = OpenSzerződésmintaModel(*doc);
    }
    TÁltalánosAdatok *á() const { return root->ÁltalánosAdatok; }
    TCégformátólFüggőAdatok *c() const { return root->CégformátólFüggőAdatok; }
};

// Both parts are present even when a caller gives only one of them, and the one not given is an
// empty element.
QString wrap(const QString &általános, const QString &cégforma = {})
{
    return u"<SzerződésMinta><ÁltalánosAdatok>"_s + általános +
           u"</ÁltalánosAdatok><CégformátólFüggőAdatok>"_s + cégforma +
           u"</CégformátólFüggőAdatok></SzerződésMinta>"_s;
}

// The names run from n<from>, so names(3, 2) gives n2, n3 and n4. No number is written, so the
// numbers the tests see come from the model.
QString names(int count, int from = 0)
{
    QString xml;
    for (int i = 0; i < count; ++i)
        xml += u"<Alrovat><Név>n%1</Név></Alrovat>"_s.arg(from + i);
    return xml;
}

// The values follow the field order: name, address, place, date, lawyer's number. The expected
// text in the countersigner test repeats them, so both have to change together.
TCounterSigner lawyer()
{
    return {u"Dr. Ügyvéd Ödön"_s, u"1052 Budapest, Fő utca 1."_s, u"Győr"_s, u"2025.03.05."_s,
            u"36065432"_s};
}

} // namespace

TEST(TSzerződésminta, NewTemplateHasEveryElementAndCompanyForm)
{
    Template t(u"Egszemélyes korlátolt felelősségű társaság"_s);
    const xml::Node root = t.doc->XMLDocument()->documentElement();
    EXPECT_EQ(root.localName(), u"SzerződésMinta"_s);
    EXPECT_EQ(root.namespaceUri(), GetSZMNamespace());
    EXPECT_EQ(ChildNames(root), (QStringList{u"ÁltalánosAdatok"_s, u"CégformátólFüggőAdatok"_s}));
    // This count and the next are fixed on purpose: an element added to the model or dropped from
    // it has to be followed here. The second one is checked for this company form only.
    EXPECT_EQ(ChildNames(t.á()->XMLNode()).size(), 17);
    EXPECT_EQ(ChildNames(t.c()->XMLNode()).size(), 20);
    EXPECT_EQ(ChildNames(t.c()->XMLNode()).last(), u"FelügyelőBizottság"_s);
    EXPECT_EQ(SZMTypeFromText(t.á()->CégTípus->XMLNode().text()), kySZM1szKft);
    EXPECT_TRUE(t.root->Mandatory());
    EXPECT_TRUE(t.á()->Mandatory());
    EXPECT_TRUE(t.c()->Mandatory());
    // The part is mandatory and still gives no message of its own.
    EXPECT_EQ(t.á()->MandatoryMessage(), QString());
}

TEST(TSzerződésminta, CompanyFormTextsBothWays)
{
    const std::pair<TkySZMType, QString> forms[] = {
        {kySZMUndefined, QString()},
        {kySZMKft, u"Korlátolt felelősségű társaság"_s},
        {kySZM1szKft, u"Egszemélyes korlátolt felelősségű társaság"_s},
        {kySZMBt, u"Betéti társaság"_s},
        {kySZMKkt, u"Közkereseti társaság"_s},
        {kySZMEc, u"Egyéni cég"_s},
        {kySZMZrt, u"Zártkörűen működő részvénytársaság"_s},
        {kySZM1szZrt, u"Egyszemélyes zártkörűen működő részvénytársaság"_s},
    };
    for (const auto &[form, text] : forms) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(GetSZMTypeText(form), text);
        // The way back needs the exact text, so a changed wording in the table breaks the reading
        // of the form as well as its display.
        EXPECT_EQ(SZMTypeFromText(text), form);
    }
    EXPECT_EQ(SZMTypeFromText(u"betéti társaság"_s), kySZMUndefined); // case counts
}

TEST(TSzerződésminta, OpeningRefusesWrongDocuments)
{
    struct Case
    {
        const char *name;
        QString xml; // empty: a DOM without a root
        // An empty message means the document has to open. Both ways of failing are caught: an
        // open that should have been refused fails in the try block, and an unexpected refusal
        // fails when its message is compared with the empty one.
        QString message;
    };
    // The unknown <Kor> lies several levels deep and is still found on opening, so the whole tree
    // is checked at once and not when a part is first used. The last case shows that known
    // elements may come in another order.
    const Case cases[] = {
        {"no root", {}, u"Hibás dokumentum, nincs gyökérelem!"_s},
        {"another root", u"<Nyomtatvány/>"_s, u"A gyökérelem nem \"SzerződésMinta\""_s},
        {"unknown element in the general data", wrap(u"<Idegen/>"_s),
         u"Hibás XML elem: <Idegen>"_s},
        {"unknown element in a person",
         wrap({}, u"<EcTagAdatai><TermészetesSzemély><Személymutató><Kor>3</Kor>"
                  u"</Személymutató></TermészetesSzemély></EcTagAdatai>"_s),
         u"Hibás XML elem: <Kor>"_s},
        {"elements out of order are taken",
         wrap(u"<Cégvezető/><CégTípus>Egyéni cég</CégTípus>"_s),
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // XML text always has a root element, so the document without one is made directly.
        auto doc = c.xml.isEmpty()
                       ? std::make_unique<TkyDocument>(std::make_shared<xml::Document>())
                       : loadDocument(c.xml);
        try {
            OpenSzerződésmintaModel(*doc);
            EXPECT_TRUE(c.message.isEmpty());
        } catch (const Exception &e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

TEST(TSzerződésminta, CounterSignerOnKftAndBt)
{
    {
        SCOPED_TRACE("Kft, base64");
        Template t;
        TZáróRendelkezések *z = t.á()->ZáróRendelkezések;
        // Has to be set before filling. With it on, name, address, place, date and number go into
        // this one element as a single encoded text; without it, as in the second block, the
        // element takes the name alone.
        z->Ellenjegyezte->SetBase64EncodeText(true);
        int changes = 0;
        t.doc->OnNodeTextChanged = [&](TkyDocument *) { ++changes; };
        t.root->FillCounterSigner(lawyer());
        const QString stored = z->Ellenjegyezte->XMLNode().text();
        EXPECT_EQ(Base64DecodeString(stored, false),
                  u"Ellenjegyezte: Dr. Ügyvéd Ödön\r\nSzékhelye: 1052 Budapest, Fő utca 1.\r\n"
                  u"Ellenjegyzés helye: Győr\r\nEllenjegyzés dátuma: 2025.03.05.\r\n"
                  u"KASZ: 36065432"_s);
        // Code page 1250 bytes, not UTF-8.
        EXPECT_TRUE(QByteArray::fromBase64(stored.toLatin1()).contains("\xdcgyv\xe9"));
        // The number is already part of the encoded text, so its own element stays empty.
        EXPECT_EQ(z->KASZ->XMLNode().peekText(), QString());
        t.root->FillCounterSigner(lawyer());
        EXPECT_EQ(z->Ellenjegyezte->XMLNode().text(), stored);
        // Filling does not raise OnNodeTextChanged, not even on the first call, which writes the
        // text.
        EXPECT_EQ(changes, 0);
    }
    {
        SCOPED_TRACE("Bt, plain text");
        Template t(u"Betéti társaság"_s);
        TZáróRendelkezések *z = t.á()->ZáróRendelkezések;
        t.root->FillCounterSigner(lawyer());
        EXPECT_EQ(z->Ellenjegyezte->XMLNode().text(), u"Dr. Ügyvéd Ödön"_s);
        EXPECT_EQ(z->KASZ->XMLNode().text(), u"36065432"_s);
        // Elements already filled are kept: a second lawyer with another name and number replaces
        // neither of them.
        TCounterSigner other = lawyer();
        other.LawyerName = u"Más"_s;
        other.LawyerID = u"1"_s;
        t.root->FillCounterSigner(other);
        EXPECT_EQ(z->Ellenjegyezte->XMLNode().text(), u"Dr. Ügyvéd Ödön"_s);
        EXPECT_EQ(z->KASZ->XMLNode().text(), u"36065432"_s);
    }
    {
        SCOPED_TRACE("base64 without a name, and text that does not decode");
        Template t;
        TEllenjegyezte *e = t.á()->ZáróRendelkezések->Ellenjegyezte;
        e->SetBase64EncodeText(true);
        TCounterSigner noName = lawyer();
        noName.LawyerName.clear();
        t.root->FillCounterSigner(noName);
        // Without a name nothing is written, although the address, place, date and number are
        // given.
        EXPECT_EQ(e->XMLNode().text(), QString());
        xml::Node(e->XMLNode()).setText(u"@@nem base64@@"_s);
        // "@" is not a base64 character, so the text cannot be decoded and is shown as empty.
        EXPECT_EQ(e->DisplayText(), QString());
        t.root->FillCounterSigner(lawyer()); // counts as empty
        EXPECT_TRUE(
            Base64DecodeString(e->XMLNode().text(), false).startsWith(u"Ellenjegyezte: "_s));
    }
}

TEST(TEllenjegyezte, ABoundControlSeesTheDecodedText)
{
    Template t;
    TEllenjegyezte *e = t.á()->ZáróRendelkezések->Ellenjegyezte;
    e->SetBase64EncodeText(true);
    TestControl control;
    (void)e->NodeText();
    e->SetXMLInputControl(&control);
    control.Type(u"Ellenjegyezte: Dr. Ő"_s);
    // The control holds plain text and the element the encoded form, so the expected value goes
    // through the same encoding.
    EXPECT_EQ(e->XMLNode().text(), Base64EncodeString(u"Ellenjegyezte: Dr. Ő"_s, false));
    EXPECT_TRUE(e->Changed());
    // Written straight into the DOM, past the handler, so the control is brought up to date by the
    // explicit call that follows.
    xml::Node(e->XMLNode()).setText(Base64EncodeString(u"Más szöveg"_s, false));
    e->SetControlValueFromXML();
    EXPECT_EQ(control.Value, u"Más szöveg"_s);
    // An empty element leaves the control alone.
    xml::Node(e->XMLNode()).setText(QString());
    e->SetControlValueFromXML();
    EXPECT_EQ(control.Value, u"Más szöveg"_s);
    // The control is declared after the template and is destroyed before it; unbinding keeps the
    // model from holding a pointer to a dead control.
    e->SetXMLInputControl(nullptr);
}

// ---- numbering ----------------------------------------------------------------------------------

TEST(TÜzletrész, FurtherSharesContinueTheFixedOnes)
{
    // Two fixed shares and three further ones. Once the fixed list is renumbered, the further list
    // starts at 2 + 1 = 3 and runs 3, 4, 5.
    Template t(Template::FromXml(),
               wrap({}, u"<Üzletrész><FixÜzletrész>"_s + names(2) +
                            u"</FixÜzletrész><Üzletrészek><Alrovat/><Alrovat/><Alrovat/>"_s +
                            u"</Üzletrészek></Üzletrész>"_s));
    TÜzletrész *ü = t.c()->Üzletrész;
    // Until the fixed list is renumbered the further shares start at 1.
    EXPECT_EQ(Numbers(ü->Üzletrészek), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    (void)ü->FixÜzletrészek->State();
    EXPECT_EQ(Numbers(ü->FixÜzletrészek), (QStringList{u"1"_s, u"2"_s}));
    EXPECT_EQ(Numbers(ü->Üzletrészek), (QStringList{u"3"_s, u"4"_s, u"5"_s}));
    ü->FixÜzletrészek->ContinueAlrovat(ü->FixÜzletrészek->GetAlrovat(1));
    // Adding a third fixed share renumbers the fixed list, and that shifts the further shares at
    // once, without a state being read.
    EXPECT_EQ(Numbers(ü->Üzletrészek), (QStringList{u"4"_s, u"5"_s, u"6"_s}));

    // A new template's further share moves from 1 to 2 once the state is read.
    Template fresh;
    TÜzletrész *üj = fresh.c()->Üzletrész;
    EXPECT_EQ(Numbers(üj->Üzletrészek), QStringList{u"1"_s});
    (void)fresh.root->State();
    // Reading the root's state is enough: it reaches the fixed list, whose single share pushes the
    // further one to 2.
    EXPECT_EQ(Numbers(üj->Üzletrészek), QStringList{u"2"_s});
}

TEST(TCégjegyzés, JointSignatoriesAreNumberedThroughAllGroups)
{
    Template t(Template::FromXml(),
               wrap(u"<Cégjegyzés><Önálló>"_s + names(2) + u"</Önálló><Együttes>"_s +
                    u"<Alrovat><EgyüttJegyzők>"_s + names(2) + u"</EgyüttJegyzők></Alrovat>"_s +
                    u"<Alrovat><EgyüttJegyzők>"_s + names(3) + u"</EgyüttJegyzők></Alrovat>"_s +
                    u"</Együttes></Cégjegyzés>"_s));
    TCégjegyzés *cj = t.á()->Cégjegyzés;
    const auto groupNumbers = [cj](int group) {
        return Numbers(cj->Együttes->GetAlrovat(group)->EgyüttJegyzők);
    };
    EXPECT_EQ(groupNumbers(0), (QStringList{u"1"_s, u"2"_s}));
    // The second group goes on where the first stopped: two names take 1 and 2, so its three names
    // get 3, 4 and 5.
    EXPECT_EQ(groupNumbers(1), (QStringList{u"3"_s, u"4"_s, u"5"_s}));
    // The groups themselves and the sole signatories are each counted from 1, apart from the joint
    // names.
    EXPECT_EQ(Numbers(cj->Együttes), (QStringList{u"1"_s, u"2"_s}));
    EXPECT_EQ(Numbers(cj->Önálló), (QStringList{u"1"_s, u"2"_s}));

    TFelsorolás<TAlrovat_Név> *first = cj->Együttes->GetAlrovat(0)->EgyüttJegyzők;
    first->ContinueAlrovat(first->GetAlrovat(1));
    EXPECT_EQ(groupNumbers(0), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    // The third name in the first group takes 4 - 1 = 3, so the second group now starts at 4,
    // although only the first group's list was touched.
    EXPECT_EQ(groupNumbers(1), (QStringList{u"4"_s, u"5"_s, u"6"_s}));
    // Reading the states keeps the joint numbering, and a name numbered unlike its own list
    // counts as changed.
    (void)t.root->State();
    EXPECT_EQ(groupNumbers(1), (QStringList{u"4"_s, u"5"_s, u"6"_s}));
    EXPECT_FALSE(cj->Együttes->GetAlrovat(1)->EgyüttJegyzők->GetAlrovat(0)->Duplikált());
    // In its own list this name would be 1, but the joint numbering gives it 4.
    EXPECT_TRUE(cj->Együttes->GetAlrovat(1)->EgyüttJegyzők->GetAlrovat(0)->Sorszám()->Changed());

    // A new template: one sole signatory and one group with one name, each numbered 1.
    Template fresh;
    EXPECT_EQ(Numbers(fresh.á()->Cégjegyzés->Önálló), QStringList{u"1"_s});
    EXPECT_EQ(Numbers(fresh.á()->Cégjegyzés->Együttes->GetAlrovat(0)->EgyüttJegyzők),
              QStringList{u"1"_s});
}

// The joint numbering of three groups (2, 3 and 1 names) through a series of changes: after each
// one and after reading every state, the names run 1, 2, ... through the groups in their order,
// and a name numbered unlike its own list counts as changed. Reading states after a change that
// leaves the lists as they are (a name typed) numbers no group anew.
TEST(TCégjegyzés, JointNumberingFollowsEveryChangeOfGroupsAndNames)
{
    using Group = TAlrovat_Együttes;
    // The names run n0 to n5 through the groups without repeating, so a name can still be told
    // apart after its group has moved.
    Template t(Template::FromXml(),
               wrap(u"<Cégjegyzés><Önálló>"_s + names(1) + u"</Önálló><Együttes>"_s +
                    u"<Alrovat><EgyüttJegyzők>"_s + names(2) + u"</EgyüttJegyzők></Alrovat>"_s +
                    u"<Alrovat><EgyüttJegyzők>"_s + names(3, 2) + u"</EgyüttJegyzők></Alrovat>"_s +
                    u"<Alrovat><EgyüttJegyzők>"_s + names(1, 5) + u"</EgyüttJegyzők></Alrovat>"_s +
                    u"</Együttes></Cégjegyzés>"_s));
    TCégjegyzés *cj = t.á()->Cégjegyzés;
    // Looks the group up anew on each call, because steps that add or remove groups change which
    // group an index means.
    auto group = [cj](int index) { return cj->Együttes->GetAlrovat(index); };
    auto namesOf = [&](int index) { return group(index)->EgyüttJegyzők; };
    // What the user sees: per group, the names' numbers and whether each counts as changed.
    auto expectJointNumbering = [cj](const char *step) {
        SCOPED_TRACE(step);
        // Kept outside the loop over the groups, so the count carries on from one group to the
        // next.
        int next = 1;
        for (int g = 0; g < cj->Együttes->AlrovatCount(); ++g) {
            const auto *list = cj->Együttes->GetAlrovat(g)->EgyüttJegyzők;
            for (int n = 0; n < list->AlrovatCount(); ++n, ++next) {
                const TkyNodeHandler *sorszám = list->GetAlrovat(n)->Sorszám();
                EXPECT_EQ(sorszám->XMLNode().text(), QString::number(next))
                    << "group " << g << ", name " << n;
                // The right side is the number the name would have in its own list. For the first
                // name of the second group after opening, that is 0 + 1 = 1 against a joint 3, so
                // it counts as changed; in the first group both are equal.
                EXPECT_EQ(sorszám->Changed(), next != n + list->SorszámKezdete())
                    << "group " << g << ", name " << n;
            }
        }
    };
    (void)t.root->State();
    expectJointNumbering("opened");

    struct Step
    {
        const char *name;
        std::function<void()> change;
        int groups;         // afterwards
        bool atOnce = true; // numbered right away, not only once the states are read
    };
    const Step steps[] = {
        {"a name after the last of the first group",
         [&] { namesOf(0)->ContinueAlrovat(namesOf(0)->GetAlrovat(1)); }, 3},
        {"a name in front of the second group", [&] { namesOf(1)->AddAlrovat(0); }, 3},
        {"the first name of the first group removed, the list renumbered",
         [&] {
             // Removing does not renumber by itself. Without the update the remaining names would
             // keep their old numbers until the states are read, and the check made straight after
             // the change would fail.
             namesOf(0)->RemoveAlrovat(namesOf(0)->GetAlrovat(0));
             namesOf(0)->SorszámUpdate();
         },
         3},
        {"the middle name of the second group removed, the list renumbered",
         [&] {
             namesOf(1)->RemoveAlrovat(namesOf(1)->GetAlrovat(1));
             namesOf(1)->SorszámUpdate();
         },
         3},
        {"a group in front of all", [&] { cj->Együttes->AddAlrovat(0); }, 4},
        {"the group of three names moved to the end",
         [&] {
             // The names of the second group are kept, the group made again at the end.
             QStringList kept;
             // The texts are copied out first, because the items holding them go away with the
             // group.
             for (const TAlrovat *name : namesOf(2)->Alrovatok())
                 kept << static_cast<const TAlrovat_Név *>(name)->Név->XMLNode().text();
             cj->Együttes->RemoveAlrovat(group(2));
             // Three groups are left after the removal, so index 3 is the place behind the last
             // one.
             auto *moved = static_cast<Group *>(cj->Együttes->AddAlrovat(3));
             // Starts at 1 because a new group already has one name; for three kept names two more
             // are added.
             for (int i = 1; i < kept.size(); ++i)
                 moved->EgyüttJegyzők->AddAlrovat(i);
             for (int i = 0; i < kept.size(); ++i)
                 static_cast<TAlrovat_Név *>(moved->EgyüttJegyzők->GetAlrovat(i))
                     ->Név->SetXMLNodeText(kept.at(i));
             cj->Együttes->SorszámUpdate();
         },
         4},
        {"the middle group removed",
         [&] {
             // The groups now hold 1, 2, 1 and 3 names. With the second one gone, the names of the
             // last two move from 4 and 5 to 7 down to 2 and 3 to 5.
             cj->Együttes->RemoveAlrovat(group(1));
             cj->Együttes->SorszámUpdate();
         },
         3},
        {"the second group's list numbered from its own group number",
         [&] {
             // The second group has a single name with the joint number 2. Once its list starts at
             // 2 as well, its own number is 0 + 2 = 2, and the name no longer counts as changed.
             namesOf(1)->SetSorszámKezdete(2);
             namesOf(1)->SorszámUpdate();
         },
         3},
        {"the groups after the first discontinued", [&] { cj->Együttes->Discontinue(group(0)); },
         1},
    };
    for (const Step &step : steps) {
        step.change();
        // Stops the test on a wrong count, since the later steps pick groups by index and would
        // work on the wrong ones.
        ASSERT_EQ(cj->Együttes->AlrovatCount(), step.groups) << step.name;
        expectJointNumbering(step.name);
        (void)t.root->State();
        // Checked a second time because reading the states may renumber lists, and a list
        // numbering itself from 1 again would break the joint order.
        expectJointNumbering(step.name);
    }

    // Typing a name changes no list: the states are read again without numbering every group.
    Template big(Template::FromXml(),
                 wrap(u"<Cégjegyzés><Önálló>"_s + names(1) + u"</Önálló><Együttes>"_s +
                      (u"<Alrovat><EgyüttJegyzők>"_s + names(2) + u"</EgyüttJegyzők></Alrovat>"_s)
                          .repeated(20) +
                      u"</Együttes></Cégjegyzés>"_s));
    TCégjegyzés *bigCj = big.á()->Cégjegyzés;
    (void)big.root->State();
    // Taken after the first read, which settles the freshly opened lists, so that only
    // renumberings caused by typing would show.
    const int full = bigCj->FullRenumberCount();
    for (int g = 0; g < 20; ++g) {
        auto *name = static_cast<TAlrovat_Név *>(
            bigCj->Együttes->GetAlrovat(g)->EgyüttJegyzők->GetAlrovat(1));
        name->Név->SetXMLNodeText(u"Új Név %1"_s.arg(g));
        (void)big.root->State();
    }
    EXPECT_EQ(bigCj->FullRenumberCount(), full);
    // Twenty groups of two names make 40, so the last group holds 39 and 40.
    EXPECT_EQ(Numbers(bigCj->Együttes->GetAlrovat(19)->EgyüttJegyzők),
              (QStringList{u"39"_s, u"40"_s}));
}

TEST(TTagokGyűlése, TheVoteListHasAtLeastTwoItems)
{
    Template fresh(u"Betéti társaság"_s);
    EXPECT_EQ(fresh.c()->TagokGyűlése->SzavazatMegosztása->Felsorolás->AlrovatCount(), 2);
    // The file gives one item only; opening it adds the second, which is numbered 2 like one read
    // from the file.
    Template one(Template::FromXml(),
                 wrap({}, u"<TagokGyűlése><SzavazatMegosztása><Felsorolás>"
                          u"<Alrovat><Név>a</Név></Alrovat>"
                          u"</Felsorolás></SzavazatMegosztása></TagokGyűlése>"_s));
    auto *votes = one.c()->TagokGyűlése->SzavazatMegosztása->Felsorolás;
    EXPECT_EQ(votes->AlrovatCount(), 2);
    EXPECT_EQ(Numbers(votes), (QStringList{u"1"_s, u"2"_s}));
    EXPECT_TRUE(votes->Mandatory());
    EXPECT_EQ(votes->MandatoryMessage(), u"A szavazatszámok megadása kötelező."_s);
}

} // namespace contract_model_szerzodesminta_test
} // namespace
