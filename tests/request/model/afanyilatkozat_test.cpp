/*
 * Checks the validation of a VAT declaration section, fed with tick marks and codes as a form page
 * would enter them. A fixture builds a fresh section in an in-memory XML document, enters values
 * through the handlers of its child nodes, then turns the section's error text back into rule
 * numbers by searching for one known phrase per rule. The table-driven tests compare those numbers
 * and the overall state with what each combination of marks should give, while others pin the
 * exact message text and the untouched case.
 */
#include "request/model/afanyilatkozat.h"

#include "modeltesting.h"

#include <gtest/gtest.h>

#include <set>

namespace {
namespace request_model_afanyilatkozat_test {

using namespace Qt::Literals::StringLiterals;
using namespace request;

namespace {

// A phrase that only the lines of one rule contain.
const char *const RuleKeys[] = {
    nullptr,
    "legalább egyik nyilatkozat jelölése kötelező",
    "rovat bármelyik nyilatkozata jelölt",
    "rovatban a 3-as kódot kizárólag",
    "Ha különös adózási mód",
    "Az I-kóddal vagy J-kóddal",
    "A viszonteladói tevékenység",
    "Az ingatlan bérbeadása",
    "Az ingatlan értékesítése",
    "Kompenzációs rendszer melletti",
    "csak önmagában jelölhető",
    "rovat következő kódjainak",
    "Áfa- mentességre",
    "a 6-os kód nem jelölhető",
    "rovat N-kódja jelölt",
    "Ellentmondó nyilatkozat",
    "Pénzforgalmi elszámolás választása az alanyi",
    "A 12-es cégformához",
    "A 16-os cégformához",
    "1. és 2. kódnégyzete",
    "kódnégyzetei együtt nem jelölhetők",
    "Társasági adó devizában",
};

// One section under test with its own XML document, so marks never carry over from one table row
// to the next. The order of the members matters: f must be constructed before d, whose initializer
// calls f.Build.
struct Declaration
{
    ModelFixture f{u"<R/>"_s};
    TÁFANyilatkozat *d = f.Build<TÁFANyilatkozat>(u"ÁfaNyilatkozat"_s);

    // This message is what a section without marks reports, and two tests compare it word for
    // word.
    Declaration() { d->MakeMandatory(u"Az ÁFA nyilatkozat kitöltése kötelező."_s); }
    // "a-pont=2" enters the code, any other name a tick.
    void mark(const QString &what)
    {
        // "a-pont=2" splits into the node name "a-pont" and the value "2", while "e-pont-8" has a
        // single part and gets "igen". A name that matches no child enters nothing and raises no
        // error, so a mistyped mark shows up only through a wrong result.
        const QStringList parts = what.split(u'=');
        for (xml::Node child = d->XMLNode().firstChild(); child; child = child.nextSibling())
            if (child.localName() == parts.first())
                Enter(d->GetHandler(child), parts.size() > 1 ? parts.at(1) : u"igen"_s);
    }
    std::set<int> brokenRules() const
    {
        std::set<int> rules;
        (void)d->State();
        // Starts at 1 because slot 0 is nullptr: it would become an empty string, which every text
        // contains. The upper bound has to grow together with RuleKeys.
        for (int rule = 1; rule <= 21; ++rule)
            if (d->StateString().contains(QString::fromUtf8(RuleKeys[rule])))
                rules.insert(rule);
        return rules;
    }
};

} // namespace

TEST(TÁFANyilatkozat, EachRuleWithItsMinimalMarks)
{
    struct Case
    {
        const char *marks;
        // One lower than the form number in the messages: 11 goes with the rule text naming form
        // 12, and 15 with the one naming 16.
        TFirmTypeID form;
        // The complete expected set; empty means the section must be kysOK.
        std::set<int> rules;
    };
    // Near-identical rows mark the edge of a rule: "a-pont=3" breaks rule 3 under form 7 but
    // passes under 16 and 11, and "b-pont-G" clashes with "c-pont-2" but not with "c-pont-7".
    const Case cases[] = {
        {"m-pont-1", 7, {1}},
        {"a-pont=2 e-pont-8", 7, {2}},
        {"a-pont=1 e-pont-8", 7, {}}, // the community tax number stays open to code 1
        {"a-pont=1 e-pont-1", 7, {2}},
        {"a-pont=3", 7, {3}},
        {"a-pont=3 b-pont-1", 7, {2, 3}},
        {"a-pont=3", 16, {}},
        {"a-pont=3", 11, {}},
        {"b-pont-H", 7, {4}},
        {"b-pont-1 b-pont-I", 7, {5}},
        {"b-pont-1 b-pont-H b-pont-G", 7, {6}},
        {"b-pont-1 b-pont-S b-pont-T", 7, {7}},
        {"b-pont-1 b-pont-V b-pont-P", 7, {8}},
        {"c-pont-8", 7, {9}},
        {"c-pont-6 c-pont-7", 7, {10}},
        {"b-pont-G c-pont-2", 7, {11}},
        {"b-pont-G c-pont-7", 7, {}},
        {"b-pont-1 c-pont-2", 7, {12}},
        {"b-pont-1 b-pont-S c-pont-6", 7, {13}},
        {"b-pont-1 b-pont-N c-pont-7", 7, {14}},
        {"b-pont-1 e-pont-8 e-pont-9", 7, {15}},
        {"b-pont-1 b-pont-S c-pont-2 f-pont-penzforgalom", 7, {16}},
        {"a-pont=1 i-pont", 11, {17}},
        {"a-pont=1 m-pont-1", 11, {}},
        {"b-pont-1", 15, {18}},
        {"b-pont-1 j-pont j-pont-2", 7, {19}},
        {"b-pont-1 k-pont-1 k-pont-2", 7, {20}},
        {"b-pont-1 m-pont-1 m-pont-2", 7, {21}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(
            QString(u"%1, form %2"_s).arg(QString::fromUtf8(c.marks)).arg(c.form).toStdString());
        Declaration decl;
        decl.d->SetCégforma(c.form);
        for (const QString &what : QString::fromUtf8(c.marks).split(u' '))
            decl.mark(what);
        EXPECT_EQ(decl.d->State(), c.rules.empty() ? kysOK : kysError);
        // Sets are compared whole, so an unexpected extra rule fails the row just as a missing one
        // does.
        EXPECT_EQ(decl.brokenRules(), c.rules) << decl.d->StateString().toStdString();
    }
}

TEST(TÁFANyilatkozat, UntouchedIsNotEvaluated)
{
    Declaration decl;
    // Form 11 has a rule of its own, yet only the mandatory message may appear while nothing is
    // marked.
    decl.d->SetCégforma(11);
    EXPECT_EQ(decl.d->State(), kysError);
    EXPECT_EQ(decl.d->StateString(), u"Az ÁFA nyilatkozat kitöltése kötelező."_s);
    EXPECT_EQ(decl.f.Xml().count(u"igen"_s), 0); // reading the rules wrote nothing
}

TEST(TÁFANyilatkozat, LinesOfSeveralRulesJoinedWithoutATrailingBreak)
{
    Declaration decl;
    // S with T breaks rule 7 and V with P breaks rule 8, so two messages must be joined, in rule
    // order. Each already has a line break inside, so the exact comparison below tells inner,
    // joining and trailing breaks apart.
    for (const char *what : {"b-pont-1", "b-pont-S", "b-pont-T", "b-pont-V", "b-pont-P"})
        decl.mark(QString::fromUtf8(what));
    EXPECT_EQ(decl.d->State(), kysError);
    EXPECT_EQ(decl.d->StateString(),
              u"Az ingatlan bérbeadása tevékenységre vonatkozóan csak az egyik nyilatkozat "
              u"jelölhető. \r\n(Az S és T kód együttesen nem jelölhető.)\r\n"
              u"Az ingatlan értékesítése tevékenységre vonatkozóan csak az egyik nyilatkozat "
              u"jelölhető. \r\n(A V és P kód együttesen nem jelölhető.)"_s);
    // Changing the company form re-evaluates the form rules at once.
    decl.d->SetCégforma(15);
    // Looks only for rule 18, since the marks behind rules 7 and 8 are still in place.
    EXPECT_TRUE(decl.brokenRules().count(18));
}

// A box the page showed holds an empty text, and one ticked and cleared again the same: neither
// is a choice. Only the boxes ticked are judged, and a declaration with none ticked is not.
TEST(TÁFANyilatkozat, EmptyBoxesAreNoChoice)
{
    struct Case
    {
        const char *marks;   // as the page writes them: "b-pont-1=1", "j-pont=X"
        std::set<int> rules; // empty: valid, or untouched when no marks
    };
    const Case cases[] = {
        {"", {}},
        {"a-pont=1", {}},
        {"a-pont=2", {}},
        {"b-pont-1=1", {}},
        {"b-pont-G=G", {}},
        {"c-pont-2=2", {}},
        {"b-pont-1=1 b-pont-S=S", {}},
        {"m-pont-1=X", {1}},
        {"f-pont-penzforgalom=X", {1}},
        {"b-pont-1=1 b-pont-S=S b-pont-T=T", {7}},
        {"b-pont-1=1 b-pont-V=V b-pont-P=P", {8}},
        {"b-pont-1=1 e-pont-8=8 e-pont-9=9", {15}},
        {"b-pont-1=1 m-pont-1=X m-pont-2=X", {21}},
        {"c-pont-6=6 c-pont-2=2", {10}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.marks);
        Declaration decl;
        decl.d->SetCégforma(7);
        // Has to run before the marks are entered, so that each box starts out as one already
        // shown but left empty.
        for (xml::Node child = decl.d->XMLNode().firstChild(); child; child = child.nextSibling())
            (void)child.text(); // shown on the page: an empty text
        // Splitting "" would otherwise yield one empty name; skipping it leaves the first row with
        // no marks at all.
        for (const QString &what : QString::fromUtf8(c.marks).split(u' ', Qt::SkipEmptyParts))
            decl.mark(what);
        // An empty rule set alone is ambiguous here: "a-pont=1" must be valid, whereas "" must be
        // unchanged and still kysError, because the mandatory message matches no rule phrase.
        const bool untouched = QByteArray(c.marks).isEmpty();
        EXPECT_EQ(decl.d->Changed(), !untouched);
        EXPECT_EQ(decl.d->State(), c.rules.empty() && !untouched ? kysOK : kysError);
        EXPECT_EQ(decl.brokenRules(), c.rules) << decl.d->StateString().toStdString();
        if (untouched) {
            EXPECT_EQ(decl.d->StateString(), u"Az ÁFA nyilatkozat kitöltése kötelező."_s);
        }
    }
}

} // namespace request_model_afanyilatkozat_test
} // namespace
