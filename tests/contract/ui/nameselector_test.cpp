/*
 * Checks the chain behind choosing a name: a dictionary gathers names from XML and the client
 * base, the selector filters and ranks them as text is typed, and a painter draws the hits in
 * bold. The dictionary tests build small documents from string helpers and compare names, types
 * and the number of change calls. The selector tests fill the selector's own dictionary in one
 * update, type through Search, then read the list, the status and the chosen name. Typed text that
 * matches nothing becomes new data, while text set by code leaves the list alone.
 */
#include "contract/ui/nameselector.h"

#include "contract/ui/legalpersondictionary.h"
#include "contract/ui/rtfpainter.h"

#include "framework/xml/dom.h"
#include "framework/xmlreading.h"

#include "contract/ui/contractuitesting.h"
#include "support/documents.h"
#include "support/gui/pickertesting.h"
#include "support/gui/widgettesting.h"

#include <QListWidget>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {
namespace contract_ui_nameselector_test {

using namespace Qt::Literals::StringLiterals;
using namespace contract;

namespace {

constexpr int both = TLegalPersonDictionary::Persons | TLegalPersonDictionary::Firms;

QString Person(const QString &name)
{
    return u"<Személymutató><Név>%1</Név></Személymutató>"_s.arg(name);
}

// A firm of the template's shape with its representatives.
QString Firm(const QString &name, const QStringList &representatives = {})
{
    QString list;
    for (const QString &r : representatives)
        list += u"<KépviselőAdatai><Név>%1</Név></KépviselőAdatai>"_s.arg(r);
    // The two-argument arg() replaces both markers in one pass, so a percent sign inside a name is
    // not taken for a marker. Without representatives the KépviseletreJogosultak element stays,
    // but empty.
    return u"<Cégmutató><CégAzonosító><Név>%1</Név><KépviseletreJogosultak>%2"
           u"</KépviseletreJogosultak></CégAzonosító></Cégmutató>"_s.arg(name, list);
}

// A contract template of the form with member sections.
std::unique_ptr<xml::Document> Template(const QString &cégTípus, const QString &data)
{
    return xml::Document::parse(
        (u"<SzerződésMinta xmlns=\"Quintaro_4.25.2\"><ÁltalánosAdatok><CégTípus>%1</CégTípus>"
         u"</ÁltalánosAdatok><CégformátólFüggőAdatok>%2</CégformátólFüggőAdatok>"
         u"</SzerződésMinta>"_s)
            .arg(cégTípus, data)
            .toUtf8(),
        DocumentReadOptions());
}

// Applied to both sides of a comparison, so the tests fix which names are present and how often,
// but not the order in which Names() returns them.
QStringList Sorted(QStringList names)
{
    names.sort();
    return names;
}

} // namespace

TEST(TLegalPersonDictionary, CollectsPersonsAndFirmsOnce)
{
    // Not handed to the dictionary: constructing it is enough for its entries to turn up in the
    // fill below.
    MemoryClientBase clients(Person(u"Ügyfél Ödön"_s) + Firm(u"Alfa Kft."_s, {u"Kiss Péter"_s}));
    // A person who is also a firm, a firm with two representatives.
    auto dom = xml::Document::parse(
        (u"<Valami>"_s + Person(u"Béta Bt."_s) + Person(u"  Nagy Anna "_s) +
         Firm(u"Béta Bt."_s, {u"Első Képviselő"_s, u"Második Képviselő"_s}) + u"</Valami>"_s)
            .toUtf8(),
        DocumentReadOptions());
    TLegalPersonDictionary dictionary;
    int changes = 0;
    dictionary.OnChange = [&changes] { ++changes; };
    dictionary.FillFromClientBaseAndDocument(dom.get(), both);
    // One call for the whole fill, however many names it adds.
    EXPECT_EQ(changes, 1);
    // Eight mentions give seven names: Béta Bt. occurs as a person and as a firm but is kept once,
    // and Nagy Anna loses the spaces around her name.
    EXPECT_EQ(Sorted(dictionary.Names()),
              Sorted({u"Ügyfél Ödön"_s, u"Alfa Kft."_s, u"Kiss Péter"_s, u"Béta Bt."_s,
                      u"Nagy Anna"_s, u"Első Képviselő"_s, u"Második Képviselő"_s}));
    // The firm entry wins over the person entry of the same name, and of two representatives the
    // later one is recommended.
    EXPECT_EQ(dictionary.GetTypeByName(u"Béta Bt."_s), lpntFirm);
    EXPECT_EQ(dictionary.GetRecommendedPersonByName(u"Béta Bt."_s), u"Második Képviselő"_s);
    EXPECT_EQ(dictionary.GetTypeByName(u"Második Képviselő"_s), lpntPrivate);
    EXPECT_EQ(dictionary.GetTypeByName(u"Alfa Kft."_s), lpntFirm);
    EXPECT_EQ(dictionary.GetTypeByName(u"Senki"_s), lpntUnknown);

    // Persons only: a firm's representatives are persons, its name is not.
    dictionary.FillFromClientBaseAndDocument(dom.get(), TLegalPersonDictionary::Persons);
    // The second fill replaces the first instead of adding to it, which is why Alfa Kft. is gone
    // below.
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(dictionary.Contains(u"Első Képviselő"_s));
    EXPECT_TRUE(dictionary.Contains(u"Kiss Péter"_s));
    EXPECT_FALSE(dictionary.Contains(u"Alfa Kft."_s));
    EXPECT_EQ(dictionary.GetTypeByName(u"Béta Bt."_s), lpntPrivate); // the person's entry
}

TEST(TLegalPersonDictionary, TemplateMembersByCompanyForm)
{
    const QString member = u"<Alrovat><TermészetesSzemély>%1</TermészetesSzemély></Alrovat>"_s;
    // Expected names show what is left out: Rep Rudi, as a member firm's representative is not a
    // member, and Nem Ide, as a Kft does not read the shareholders' section.
    struct Case
    {
        const char *name;
        QString cégTípus, data;
        QStringList expected;
    };
    const Case cases[] = {
        {"Bt: both partner sections, a name in both once",
         u"Betéti társaság"_s,
         u"<BetétiTársaságBeltagja>"_s + member.arg(Person(u"Bel Béla"_s)) +
             member.arg(Person(u"Közös Kata"_s)) + u"</BetétiTársaságBeltagja>"_s +
             u"<BetétiTársaságKültagja>"_s + member.arg(Person(u"Közös Kata"_s)) + u"<Alrovat>"_s +
             Firm(u"Kül Kft."_s, {u"Rep Rudi"_s}) + u"</Alrovat>"_s +
             u"</BetétiTársaságKültagja>"_s,
         {u"Bel Béla"_s, u"Kül Kft."_s, u"Közös Kata"_s}},
        {"Kft",
         u"Korlátolt felelősségű társaság"_s,
         u"<KftTagokAdatai>"_s + member.arg(Person(u"Kft Tag"_s)) + u"</KftTagokAdatai>"_s +
             u"<RészvényesekAdatai>"_s + member.arg(Person(u"Nem Ide"_s)) +
             u"</RészvényesekAdatai>"_s,
         {u"Kft Tag"_s}},
        {"Zrt: no member list",
         u"Zártkörűen működő részvénytársaság"_s,
         u"<RészvényesekAdatai>"_s + member.arg(Person(u"Rész Vényes"_s)) +
             u"</RészvényesekAdatai>"_s,
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto dom = Template(c.cégTípus, c.data);
        TLegalPersonDictionary dictionary;
        // A name from before the fill: it must vanish in each case, even for the Zrt, where
        // nothing replaces it.
        dictionary.AddPerson(u"Előző"_s, lpntPrivate);
        dictionary.FillFromTemplateMembers(dom.get(), both);
        EXPECT_EQ(Sorted(dictionary.Names()), Sorted(c.expected));
    }
    // Any other document changes nothing.
    auto request =
        xml::Document::parse((u"<Nyomtatvány><KftTagokAdatai>"_s + Person(u"Kérelem Kata"_s) +
                              u"</KftTagokAdatai></Nyomtatvány>"_s)
                                 .toUtf8(),
                             DocumentReadOptions());
    TLegalPersonDictionary dictionary;
    dictionary.AddPerson(u"Előző"_s, lpntPrivate);
    int changes = 0;
    // Set after AddPerson, so that adding the first name is not counted. The document has a
    // KftTagokAdatai section with a person, yet its root is not a template, so neither the names
    // nor the counter may move.
    dictionary.OnChange = [&changes] { ++changes; };
    dictionary.FillFromTemplateMembers(request.get(), both);
    EXPECT_EQ(dictionary.Names(), QStringList{u"Előző"_s});
    EXPECT_EQ(changes, 0);
}

// ---- the selector -------------------------------------------------------------------------------

namespace {

struct SelectorFixture
{
    TfmeNameSelector selector;

    explicit SelectorFixture(const QStringList &names)
    {
        // Groups the additions so that the list is filtered once for all names;
        // FilteringAndRanking expects a FilterCount of exactly 1.
        selector.AllItems().BeginUpdate();
        for (const QString &name : names)
            selector.AllItems().AddPerson(name, lpntPrivate);
        selector.AllItems().EndUpdate();
        selector.resize(300, 300);
        selector.show();
    }
};

// Whether the characters of the run are bold in the item's drawing.
bool Bold(const TkyRTFPainter &painter, const QString &text, const QString &search, int at)
{
    const auto document = painter.Document(text, search, 300);
    QTextCursor cursor(document.get());
    // A cursor's charFormat() describes the character before it, hence the +1: for at = 5 in "Nagy
    // Kovács Béla" the cursor stands at 6 and reports the K.
    cursor.setPosition(at + 1);
    return cursor.charFormat().fontWeight() == QFont::Bold;
}

} // namespace

TEST(TfmeNameSelector, FilteringAndRanking)
{
    SelectorFixture f(
        {u"Szabó Éva"_s, u"Nagy Kovács Béla"_s, u"Kovács Anna"_s, u"Ábel Ádám"_s, u"abel adam"_s});
    TfmeNameSelector &s = f.selector;
    EXPECT_EQ(s.FilterCount(), 1); // one fill, one filtering
    // All names in the locale's order: "Á" with "A", lower case before upper case.
    EXPECT_EQ(s.ListedNames(), (QStringList{u"abel adam"_s, u"Ábel Ádám"_s, u"Kovács Anna"_s,
                                            u"Nagy Kovács Béla"_s, u"Szabó Éva"_s}));
    EXPECT_EQ(s.lblSearch->text(), u"Keresés:"_s);

    // The hit is at 0 in the first name and at 5 in the second, so case is ignored and a hit may
    // start inside a name. The Bold checks use these positions.
    Search(&s, u"kov"_s);
    EXPECT_EQ(s.ListedNames(), (QStringList{u"Kovács Anna"_s, u"Nagy Kovács Béla"_s}));
    EXPECT_EQ(s.SearchStatus(), TfmeNameSelector::ssSearching);
    EXPECT_TRUE(Bold(s.Painter(), u"Kovács Anna"_s, s.HighlightTextOf(0), 0));
    EXPECT_TRUE(Bold(s.Painter(), u"Nagy Kovács Béla"_s, s.HighlightTextOf(1), 5));
    EXPECT_FALSE(Bold(s.Painter(), u"Nagy Kovács Béla"_s, s.HighlightTextOf(1), 0));

    // A hit that differs only in an accented letter's case ranks first: the letters-only upper
    // casing does not find it.
    Search(&s, u"ádám"_s);
    // "abel adam" is not listed: accents count when filtering, although the order above puts Á
    // with A. The next search shows that a hit may also run across a space.
    EXPECT_EQ(s.ListedNames(), (QStringList{u"Ábel Ádám"_s}));
    Search(&s, u"el á"_s);
    EXPECT_EQ(s.ListedNames(), (QStringList{u"Ábel Ádám"_s}));
    SelectorFixture g({u"xx Bácsi"_s, u"BÁcsi"_s});
    Search(&g.selector, u"bác"_s);
    EXPECT_EQ(g.selector.ListedNames(), (QStringList{u"BÁcsi"_s, u"xx Bácsi"_s}));
}

TEST(TfmeNameSelector, NewDataExactMatchAndTextSetByCode)
{
    SelectorFixture f({u"Kovács Anna"_s, u"Nagy Kovács Béla"_s});
    TfmeNameSelector &s = f.selector;
    int chosen = 0;
    s.SetAfterItemChosen([&chosen] { ++chosen; });

    Search(&s, u"Zorró"_s);
    EXPECT_TRUE(s.ListedNames().isEmpty());
    EXPECT_EQ(s.SearchStatus(), TfmeNameSelector::ssNewData);
    EXPECT_EQ(s.SelectedName(), u"Zorró"_s);
    EXPECT_EQ(s.lblSearch->text(), u"Név:"_s);
    // The callback must have run, but how many times is left open.
    EXPECT_GT(chosen, 0);

    Search(&s, u"Kovács Anna"_s);
    EXPECT_EQ(s.SearchStatus(), TfmeNameSelector::ssFoundOnList);
    EXPECT_EQ(s.SelectedName(), u"Kovács Anna"_s);

    // Text set by code filters nothing.
    const int filters = s.FilterCount();
    // QLineEdit emits textChanged for setText() too, but textEdited just for the user's edits;
    // filtering on the former would fail here. The list keeps the result of the previous search,
    // although "Nagy" does not match it.
    s.edtSearch->setText(u"Nagy"_s);
    EXPECT_EQ(s.FilterCount(), filters);
    EXPECT_EQ(s.ListedNames(), QStringList{u"Kovács Anna"_s});

    s.Reset();
    // Both names are listed again, so Reset also lifts the filter left by the earlier search.
    EXPECT_EQ(s.ListedNames().size(), 2);
    EXPECT_EQ(s.SelectedName(), QString());
}

TEST(TfmeNameSelector, TheListTakingTheFocusChoosesItsFirstName)
{
    SelectorFixture f({u"Kovács Anna"_s, u"Nagy Kovács Béla"_s});
    TfmeNameSelector &s = f.selector;
    // Focus reaches a widget only in an active window, so the selector has to be active before
    // setFocus().
    showActive(s);
    s.lbxResults->setFocus();
    QCoreApplication::processEvents();
    // Nothing was typed: taking the focus alone chooses the first listed name and writes it into
    // the search field.
    EXPECT_EQ(s.SearchStatus(), TfmeNameSelector::ssFoundOnList);
    EXPECT_EQ(s.SelectedName(), u"Kovács Anna"_s);
    EXPECT_EQ(s.edtSearch->text(), u"Kovács Anna"_s);
}

TEST(TkyRTFPainter, HitsFollowEachOther)
{
    using Runs = QList<std::pair<int, int>>;
    // Pairs are start and length. The search goes on behind each hit, so "aa" in "aaaa" is found
    // at 0 and 2 but not at the overlapping 1.
    EXPECT_EQ(TkyRTFPainter::Hits(u"aaaa"_s, u"aa"_s), (Runs{{0, 2}, {2, 2}}));
    EXPECT_EQ(TkyRTFPainter::Hits(u"Kovács kov"_s, u"KOV"_s), (Runs{{0, 3}, {7, 3}}));
    // An empty search gives no hits, rather than an empty one at each position.
    EXPECT_TRUE(TkyRTFPainter::Hits(u"abc"_s, {}).isEmpty());
    TkyRTFPainter painter;
    QWidget control;
    control.resize(300, 100);
    const int one = painter.HeightNeeded(&control, u"Egy"_s, {});
    const int three = painter.HeightNeeded(&control, u"Egy\nKettő\nHárom"_s, {});
    EXPECT_GT(three, one);
    // The needed height is the document's, cut to a whole number, plus 4. The width of 100 differs
    // from the control's 300, which does not matter for a text that fits on one line.
    EXPECT_EQ(one, int(painter.Document(u"Egy"_s, {}, 100)->size().height()) + 4);
}

} // namespace contract_ui_nameselector_test
} // namespace
