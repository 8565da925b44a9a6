#include "framework/exception.h"
#include "framework/kydocument.h"
#include "framework/kynodehandler.h"
#include "framework/valuelimits.h"
#include "framework/xmlreading.h"

#include "support/documents.h"
#include "support/errors.h"
#include "support/testcontrol.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace {
namespace framework_kynodehandler_test {

using namespace Qt::Literals::StringLiterals;

TEST(TkyNodeHandler, RunningPositionOverCommentsAndMoves)
{
    {
        auto doc = loadDocument(u"<a><!--c--><b/></a>"_s);
        TkyNodeHandler *a = doc->DocumentElementHandler();
        int position = 0;
        TkyNodeHandler *b = a->AutoChild(u"b"_s, position, false, {}, {}, false);
        TkyNodeHandler *c = a->AutoChild(u"c"_s, position, false, {}, {}, false);
        EXPECT_EQ(a->XMLNode().child(0).kind(), xml::NodeKind::Comment);
        EXPECT_EQ(b->XMLNode(), a->XMLNode().child(1));
        EXPECT_EQ(c->XMLNode(), a->XMLNode().child(2));
        EXPECT_EQ(position, 3);
        EXPECT_NO_THROW(CheckNoUnreadChildNode(a->XMLNode(), position));
    }
    {
        auto doc = loadDocument(u"<a><c/><b/></a>"_s);
        TkyNodeHandler *a = doc->DocumentElementHandler();
        xml::Node node;
        EXPECT_EQ(a->AddOrMoveXMLChildNode(node, u"b"_s, 0), xcmLoaded);
        EXPECT_EQ(toXml(*doc), u"<a><b/><c/></a>"_s);
        EXPECT_EQ(a->AddOrMoveXMLChildNode(node, u"c"_s, 1), xcmLoaded);
        EXPECT_EQ(node, a->XMLNode().child(1));
        EXPECT_EQ(a->AddOrMoveXMLChildNode(node, u"d"_s, 1), xcmCreated); // before c
        EXPECT_EQ(toXml(*doc), u"<a><b/><d/><c/></a>"_s);
    }
    {
        // A running position past the end appends; the next position is the new count.
        auto doc = loadDocument(u"<a><b/></a>"_s);
        TkyNodeHandler *a = doc->DocumentElementHandler();
        int position = 5;
        a->AutoChild(u"z"_s, position, false, {}, {}, false);
        EXPECT_EQ(position, 2);
        EXPECT_EQ(toXml(*doc), u"<a><b/><z/></a>"_s);
    }
}

TEST(TkyNodeHandler, LeftoverChildren)
{
    struct Case
    {
        const char *xml;
        const char *error; // nullptr: passes
    };
    const Case cases[] = {
        {"<a><b/><x/></a>", "Hibás XML elem: <x>"},
        {"<a><b/><!--megjegyzés--></a>", nullptr},
        {"<a><b/>szöveg</a>", "Hibás XML elem"},
        {"<a><x/><b/></a>", "Hibás XML elem: <x>"}, // pushed behind the known element
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.xml);
        auto doc = loadDocument(QString::fromUtf8(c.xml));
        TkyNodeHandler *a = doc->DocumentElementHandler();
        int position = 0;
        a->AutoChild(u"b"_s, position, false, {}, {}, false);
        const QString error = errorOf([&] { CheckNoUnreadChildNode(a->XMLNode(), position); });
        EXPECT_EQ(error, c.error ? QString::fromUtf8(c.error) : u"(no error)"_s);
    }
}

TEST(TkyNodeHandler, GetChildAndAttributes)
{
    auto doc = loadDocument(u"<a k=\"v\"><b/><c/><b/></a>"_s);
    TkyNodeHandler *a = doc->DocumentElementHandler();
    int position = 0;
    TkyNodeHandler *b1 = a->AutoChild(u"b"_s, position, false, {}, {}, false);
    position = 1;
    EXPECT_EQ(a->GetChild(u"b"_s, position), nullptr); // the second b has no handler
    EXPECT_EQ(position, 3);
    position = 3;
    EXPECT_EQ(a->GetChild(u"b"_s, position), nullptr);
    EXPECT_EQ(position, 3); // past the last child: unchanged
    position = 0;
    EXPECT_EQ(a->GetChild(u"b"_s, position), b1);
    EXPECT_EQ(position, 1);

    TkyNodeHandler *k = a->AddAttribute(u"k"_s, false, {}, {}, false);
    EXPECT_EQ(a->GetAttribute(u"k"_s), k);
    EXPECT_EQ(k->ParentNode(), a);
    EXPECT_EQ(k->NodeText(), u"v"_s);
    TkyNodeHandler *n = a->AddAttribute(u"n"_s, false, u"x"_s, u"x"_s, false);
    EXPECT_EQ(n->NodeText(), u"x"_s); // written even when it equals the default
    EXPECT_THROW(a->AddAttribute(u"k"_s, false, {}, {}, false), Exception);
    EXPECT_EQ(errorOf([&] { k->AddAttribute(u"z"_s, false, {}, {}, false); }),
              u"Hibás XML node típus hozzáadáskor!"_s);
    EXPECT_EQ(errorOf([&] { b1->RemoveChild(k); }), u"Child remove error"_s);
}

TEST(TkyNodeHandler, StateOfOptionalAndMandatoryParts)
{
    auto doc = loadDocument(u"<a><o><m1/><m2/></o><t>nem</t></a>"_s);
    TkyNodeHandler *a = doc->DocumentElementHandler();
    int position = 0;
    TkyNodeHandler *o = a->AutoChild(u"o"_s, position, false, {}, {}, false);
    int inner = 0;
    TkyNodeHandler *m1 = o->AutoChild(u"m1"_s, inner, true, {}, {}, true, u"M1 kell"_s);
    TkyNodeHandler *m2 = o->AutoChild(u"m2"_s, inner, true, {}, {}, false, u"M2 kell"_s);
    TkyNodeHandler *t = a->AutoChild(u"t"_s, position, true, u"nem"_s, {}, false, u"T kell"_s);

    // Nothing entered in the optional part: not validated.
    EXPECT_EQ(o->State(), kysIrrelevant);
    EXPECT_TRUE(o->StateString().isEmpty());
    // A mandatory text at its default value.
    EXPECT_EQ(t->State(), kysError);
    EXPECT_EQ(t->StateString(), u"T kell"_s);
    EXPECT_FALSE(t->ErrorSource()); // not an input value
    EXPECT_EQ(m1->State(), kysError);
    EXPECT_TRUE(m1->ErrorSource());

    m1->NodeText(); // an element read as text takes part in comparisons
    m1->SetXMLNodeText(u"érték"_s);
    EXPECT_EQ(o->State(), kysError);
    EXPECT_EQ(o->StateString(), u"M2 kell"_s);
    EXPECT_EQ(m2->State(), kysError);
    EXPECT_EQ(a->State(), kysError);
    EXPECT_EQ(a->StateString(), u"M2 kell"_s); // the first error wins
}

TEST(TkyNodeHandler, WarningsJoinAndErrorsReplace)
{
    struct Case
    {
        const char *name;
        QList<std::pair<TkyState, const char *>> children;
        TkyState state;
        const char *message;
    };
    const Case cases[] = {
        {"two warnings", {{kysWarning, "A"}, {kysWarning, "B"}}, kysWarning, "A\r\nB"},
        {"repeated warning",
         {{kysWarning, "A"}, {kysWarning, "B"}, {kysWarning, "A"}},
         kysWarning,
         "A\r\nB"},
        {"a later error replaces",
         {{kysWarning, "A"}, {kysError, "E"}, {kysWarning, "B"}},
         kysError,
         "E"},
        {"an error first stays",
         {{kysError, "E"}, {kysWarning, "A"}, {kysError, "F"}},
         kysError,
         "E"},
        {"ok children", {{kysOK, ""}, {kysIrrelevant, ""}}, kysOK, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = loadDocument(u"<a v=\"1\"/>"_s);
        TkyNodeHandler *a = doc->DocumentElementHandler();
        a->AddAttribute(u"v"_s, false, {}, {}, false); // makes the element changed
        int position = 0;
        for (const auto &[state, message] : c.children) {
            TkyNodeHandler *child = a->AutoChild(u"c"_s, position, false, {}, u"x"_s, false);
            child->SetOnQueryState([state, message](IkyXMLHandlerComponent *sender) {
                sender->SetState(state);
                sender->SetStateString(QString::fromUtf8(message));
            });
        }
        EXPECT_EQ(a->State(), c.state);
        EXPECT_EQ(a->StateString(), QString::fromUtf8(c.message));
    }
}

// A handler whose children each report the warning given, in their order.
struct WarningChildren
{
    std::unique_ptr<TkyDocument> doc;
    TkyNodeHandler *parent = nullptr;
    QList<TkyNodeHandler *> children;
};

WarningChildren MakeWarningChildren(const QStringList &messages)
{
    WarningChildren made;
    made.doc = loadDocument(u"<a v=\"1\"/>"_s);
    made.parent = made.doc->DocumentElementHandler();
    made.parent->AddAttribute(u"v"_s, false, {}, {}, false); // makes the element changed
    int position = 0;
    for (const QString &message : messages) {
        TkyNodeHandler *child = made.parent->AutoChild(u"c"_s, position, false, {}, u"x"_s, false);
        child->SetOnQueryState([message](IkyXMLHandlerComponent *sender) {
            sender->SetState(kysWarning);
            sender->SetStateString(message);
        });
        made.children << child;
    }
    return made;
}

TEST(TkyNodeHandler, ManyWarningsJoinAsALookThroughTheWholeTextWould)
{
    // Each warning is left out when the text gathered before it holds it anywhere: as a whole
    // line, as a part of a line, or across the join of two. Long texts are gathered another way
    // than short ones, so every case runs after a long run of warnings as well as alone.
    struct Case
    {
        const char *name;
        QStringList messages;
    };
    const Case cases[] = {
        {"a repeated line", {u"Az első figyelmeztetés"_s, u"Az első figyelmeztetés"_s}},
        {"part of a line", {u"A tétel neve hosszú"_s, u"tétel neve"_s}},
        {"across a join", {u"vége egy sornak"_s, u"eleje a másiknak"_s, u"sornak\r\neleje a"_s}},
        {"a longer one holding an earlier one", {u"rövid szöveg"_s, u"egy rövid szöveg még"_s}},
        {"an empty warning", {u"valami"_s, QString(), u"más"_s}},
        {"a near miss", {u"„Tétel 112”. Változatlanul"_s, u"„Tétel 12”. Változatlanul"_s}},
    };
    QStringList longRun;
    for (int i = 0; i < 300; ++i)
        longRun << u"A tárolt szöveg egyik lehetőséggel sem egyezik: „Tétel %1”."_s.arg(i);
    for (const Case &c : cases) {
        for (const bool afterLongRun : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (afterLongRun ? ", after a long run" : ""));
            QStringList messages = afterLongRun ? longRun : QStringList();
            messages += c.messages;
            messages += longRun.mid(0, 50); // each already in the text (or not, when alone)
            QString expected;
            for (const QString &message : std::as_const(messages))
                if (!expected.contains(message) && !message.isEmpty())
                    expected = expected.isEmpty() ? message : expected + u"\r\n"_s + message;
            WarningChildren made = MakeWarningChildren(messages);
            EXPECT_EQ(made.parent->State(), kysWarning);
            EXPECT_EQ(made.parent->StateString(), expected);
        }
    }
}

TEST(TkyNodeHandler, ReevaluatingManyWarningsGrowsWithTheirTextNotItsSquare)
{
    // A section of items each in a warning of its own is evaluated again whenever one item's
    // state may have changed (a page bound to it, say): each time, the work of joining the
    // warnings grows with their text. Ten times the children make about ten times the work (the
    // square would make a hundred).
    auto workPerReevaluation = [](int count) {
        QStringList messages;
        for (int i = 0; i < count; ++i)
            messages << u"A tárolt szöveg egyik lehetőséggel sem egyezik: „Tétel %1”."_s.arg(i);
        WarningChildren made = MakeWarningChildren(messages);
        EXPECT_EQ(made.parent->State(), kysWarning);
        const quint64 before = TkyNodeHandler::WarningTextScanned();
        constexpr int kRounds = 5;
        for (int round = 0; round < kRounds; ++round) {
            made.children.at(round * count / kRounds)->InvalidateState();
            made.parent->InvalidateState();
            EXPECT_EQ(made.parent->State(), kysWarning);
        }
        EXPECT_EQ(made.parent->StateString(), messages.join(u"\r\n"_s));
        return double(TkyNodeHandler::WarningTextScanned() - before) / kRounds;
    };
    const double small = workPerReevaluation(200);
    const double large = workPerReevaluation(2000);
    ASSERT_GT(small, 0);
    EXPECT_LT(large / small, 20) << small << " characters looked at for 200, " << large
                                 << " for 2000";
}

TEST(TkyNodeHandler, WarningChecksRunOnlyOnValidValues)
{
    auto doc = loadDocument(u"<a>x</a>"_s);
    TkyNodeHandler *a = doc->DocumentElementHandler();
    int warningChecks = 0;
    TkyState queried = kysOK;
    a->SetOnQueryState([&](IkyXMLHandlerComponent *sender) {
        if (queried != kysOK)
            sender->SetState(queried);
    });
    a->SetOnCheckWarning([&](IkyXMLHandlerComponent *sender) {
        ++warningChecks;
        sender->SetState(kysWarning);
        sender->SetStateString(u"figyelem"_s);
    });
    EXPECT_EQ(a->State(), kysWarning);
    EXPECT_EQ(warningChecks, 1);
    for (TkyState state : {kysWarning, kysError}) {
        queried = state;
        a->InvalidateState();
        EXPECT_EQ(a->State(), state);
        EXPECT_EQ(warningChecks, 1);
    }
}

TEST(TkyNodeHandler, ChangedFollowsTextElements)
{
    auto doc = loadDocument(u"<a><b/></a>"_s);
    TkyNodeHandler *a = doc->DocumentElementHandler();
    int position = 0;
    TkyNodeHandler *b = a->AutoChild(u"b"_s, position, false, u"nem"_s, {}, false);
    // An element without children holds nothing entered, and reading it leaves it so: a field
    // shown for a moment does not count as entered.
    EXPECT_FALSE(b->Changed());
    EXPECT_EQ(b->NodeText(), u""_s);
    EXPECT_EQ(toXml(*doc), u"<a><b/></a>"_s);
    EXPECT_FALSE(b->Changed());
    b->SetXMLNodeText(u"igen"_s); // also into an element nobody read
    EXPECT_EQ(toXml(*doc), u"<a><b>igen</b></a>"_s);
    EXPECT_TRUE(a->Changed());
    EXPECT_TRUE(b->Clear());
    EXPECT_FALSE(b->Clear());
    EXPECT_FALSE(a->Changed());
}

TEST(TkyNodeHandler, ChangeOrderDocumentFirstThenTopDown)
{
    auto doc = loadDocument(u"<a><b><c>1</c></b></a>"_s);
    TkyNodeHandler *a = doc->DocumentElementHandler();
    int pa = 0, pb = 0;
    TkyNodeHandler *b = a->AutoChild(u"b"_s, pa, false, {}, {}, false);
    TkyNodeHandler *c = b->AutoChild(u"c"_s, pb, false, {}, {}, false);
    QStringList order;
    doc->OnNodeTextChanged = [&](TkyDocument *) {
        order << u"document"_s;
        EXPECT_FALSE(a->StateValid()); // everything is invalid before anyone hears
        EXPECT_FALSE(c->StateValid());
    };
    int token1 = 0, token2 = 0, token3 = 0;
    a->SubscribeToOnChange(TNotifyEvent(&token1, [&](TkyNodeHandler *) { order << u"a"_s; }));
    b->SubscribeToOnChange(TNotifyEvent(&token1, [&](TkyNodeHandler *) {
        order << u"b1"_s;
        throw std::runtime_error("subscriber failed");
    }));
    b->SubscribeToOnChange(TNotifyEvent(&token2, [&](TkyNodeHandler *) { order << u"b2"_s; }));
    c->SubscribeToOnChange(TNotifyEvent(&token3, [&](TkyNodeHandler *sender) {
        EXPECT_EQ(sender, c);
        order << u"c"_s;
    }));
    a->State();
    c->SetXMLNodeText(u"2"_s);
    EXPECT_EQ(order, (QStringList{u"document"_s, u"a"_s, u"b1"_s, u"b2"_s, u"c"_s}));
    order.clear();
    c->SetXMLNodeText(u"3"_s); // the failing subscriber is gone
    EXPECT_EQ(order, (QStringList{u"document"_s, u"a"_s, u"b2"_s, u"c"_s}));
    order.clear();
    c->UnsubscribeFromOnChange(TNotifyEvent(&token3, {}));
    c->SetXMLNodeText(u"4"_s);
    EXPECT_EQ(order, (QStringList{u"document"_s, u"a"_s, u"b2"_s}));
}

TEST(TkyNodeHandler, BindingAControl)
{
    auto doc = loadDocument(u"<a><b>x</b><m/></a>"_s);
    TkyNodeHandler *a = doc->DocumentElementHandler();
    int position = 0;
    TkyNodeHandler *b = a->AutoChild(u"b"_s, position, false, {}, {}, false);
    TkyNodeHandler *m = a->AutoChild(u"m"_s, position, true, {}, {}, false, u"Kötelező"_s);
    doc->StoreCurrentXML();

    TestControl control;
    control.Value = u"régi"_s;
    b->SetXMLInputControl(&control);
    EXPECT_EQ(control.Value, u"x"_s); // the XML wins
    EXPECT_TRUE(b->XMLInput());
    EXPECT_FALSE(doc->IsDocumentModified()); // nothing written back
    control.Type(u"Árvíztűrő"_s);
    EXPECT_EQ(toXml(*doc), u"<a><b>Árvíztűrő</b><m/></a>"_s);
    EXPECT_TRUE(doc->IsDocumentModified());

    // Errors show only once the document displays them.
    TestControl mControl;
    m->SetXMLInputControl(&mControl);
    EXPECT_EQ(m->State(), kysError);
    EXPECT_FALSE(mControl.ErrorShown);
    doc->SetXMLInputErrorsDisplayed(true);
    m->InvalidateState();
    EXPECT_EQ(m->State(), kysError);
    EXPECT_TRUE(mControl.ErrorShown);
    EXPECT_EQ(mControl.ErrorText, u"Kötelező"_s);
    mControl.Type(u"kész"_s);
    EXPECT_EQ(m->State(), kysOK);
    EXPECT_FALSE(mControl.ErrorShown);
    mControl.Type(QString());
    EXPECT_EQ(m->State(), kysError);
    EXPECT_TRUE(mControl.ErrorShown);
    m->SetXMLInputControl(nullptr); // unbinding clears the display
    EXPECT_FALSE(mControl.ErrorShown);
    EXPECT_TRUE(mControl.Subscribers.isEmpty());

    // Printing parks the control and binds it again afterwards.
    doc->SetInPrintingMode(true);
    EXPECT_EQ(b->XMLInputControl(), nullptr);
    doc->SetInPrintingMode(false);
    EXPECT_EQ(b->XMLInputControl(), &control);
}

// A page bound once and given back to the pool leaves its handlers as they were: no out-of-line
// record stays once the control is unbound, destroyed or the last link to the handler is cleared,
// and reading the empty fields gives them no text node. What a record must keep (a default value,
// a subscriber) keeps it.
TEST(TkyNodeHandler, AnUnboundPageLeavesNoRecordAndNoTextNode)
{
    auto doc = loadDocument(u"<a><b/><c/><d>x</d><e/></a>"_s);
    TkyNodeHandler *a = doc->DocumentElementHandler();
    int position = 0;
    QList<TkyNodeHandler *> fields;
    for (const QString &name : {u"b"_s, u"c"_s, u"d"_s})
        fields.append(a->AutoChild(name, position, true, {}, {}, false, u"Kötelező"_s));
    TkyNodeHandler *e = a->AutoChild(u"e"_s, position, false, {}, {}, false);
    const QString before = toXml(*doc);
    const qsizetype records = TkyNodeHandler::RareCount();
    doc->SetXMLInputErrorsDisplayed(true);
    for (int round = 0; round < 2; ++round) {
        {
            std::vector<std::unique_ptr<TestControl>> controls;
            for (TkyNodeHandler *field : std::as_const(fields)) {
                controls.push_back(std::make_unique<TestControl>());
                field->SetXMLInputControl(controls.back().get());
                field->InvalidateState();
                (void)field->State(); // the state checks read the field
                (void)field->Changed();
                (void)field->NodeText();
            }
            EXPECT_GT(TkyNodeHandler::RareCount(), records);
            EXPECT_EQ(controls.at(2)->Value, u"x"_s);
            // Unbound, or destroyed with the frame.
            fields.at(0)->SetXMLInputControl(nullptr);
            fields.at(1)->SetXMLInputControl(nullptr);
        }
        EXPECT_EQ(TkyNodeHandler::RareCount(), records) << "round " << round;
        EXPECT_EQ(toXml(*doc), before) << "round " << round;
    }
    {
        TNodeHandlerLink link;
        link.Set(fields.at(0));
        EXPECT_EQ(TkyNodeHandler::RareCount(), records + 1);
        link.Set(nullptr);
        EXPECT_EQ(TkyNodeHandler::RareCount(), records);
    }
    // A record with something in it stays.
    e->SetDefaultValue(u"alap"_s);
    TestControl control;
    e->SetXMLInputControl(&control);
    e->SetXMLInputControl(nullptr);
    EXPECT_EQ(e->DefaultValue(), u"alap"_s);
    // Writing still reaches an element that nobody read.
    fields.at(0)->SetXMLNodeText(u"új"_s);
    EXPECT_EQ(fields.at(0)->NodeText(), u"új"_s);
    EXPECT_TRUE(fields.at(1)->XMLNode().peekTextEquals(QString()));
    EXPECT_FALSE(fields.at(1)->Clear()); // holds its (empty) default already
}

TEST(TkyNodeHandler, ADestroyedControlIsForgotten)
{
    auto doc = loadDocument(u"<a><b>x</b></a>"_s);
    int position = 0;
    TkyNodeHandler *b =
        doc->DocumentElementHandler()->AutoChild(u"b"_s, position, false, {}, {}, false);
    {
        TestControl control;
        b->SetXMLInputControl(&control);
    }
    EXPECT_EQ(b->XMLInputControl(), nullptr);
    b->SetXMLNodeText(u"y"_s); // no call reaches the dead control
    {
        // Also a control destroyed while it is parked for printing.
        TestControl parked;
        b->SetXMLInputControl(&parked);
        doc->SetInPrintingMode(true);
    }
    doc->SetInPrintingMode(false);
    EXPECT_EQ(b->XMLInputControl(), nullptr);
    // And a handler freed before its control leaves the control without a stale subscriber.
    TestControl control;
    b->SetXMLInputControl(&control);
    doc->DocumentElementHandler()->RemoveChild(b);
    EXPECT_TRUE(control.Subscribers.isEmpty());
}

TEST(TkyNodeHandler, StateDisplaysAndDisplayCascade)
{
    auto doc = loadDocument(u"<a><b><c/><d/></b></a>"_s);
    doc->SetXMLInputErrorsDisplayed(true);
    TkyNodeHandler *a = doc->DocumentElementHandler();
    int pa = 0, pb = 0;
    TkyNodeHandler *b = a->AutoChild(u"b"_s, pa, false, {}, {}, false);
    TkyNodeHandler *c = b->AutoChild(u"c"_s, pb, true, {}, {}, false, u"C kell"_s);
    TkyNodeHandler *d = b->AutoChild(u"d"_s, pb, false, {}, {}, false);
    TestControl control, dControl;
    c->SetXMLInputControl(&control);
    d->SetXMLInputControl(&dControl);
    TestStateDisplay display;
    b->StateChangeNotification(&display);

    // The first evaluation reaches c last, and c shows its own missing value.
    EXPECT_EQ(a->State(), kysIrrelevant);
    EXPECT_EQ(display.State, kysIrrelevant);
    EXPECT_TRUE(control.ErrorShown);
    // Once the states are known, the untouched optional branch hides the error below it.
    a->InvalidateState();
    EXPECT_EQ(a->State(), kysIrrelevant);
    EXPECT_FALSE(b->DisplaysStatus());
    EXPECT_FALSE(c->DisplaysStatus());
    EXPECT_FALSE(control.ErrorShown);

    // Entering a value beside c makes the branch relevant: c's error is its message and shows.
    dControl.Type(u"x"_s);
    EXPECT_EQ(a->State(), kysError);
    EXPECT_EQ(a->StateString(), u"C kell"_s);
    EXPECT_EQ(display.State, kysError);
    EXPECT_EQ(display.Hint, u"C kell"_s);
    EXPECT_TRUE(c->DisplaysStatus());
    EXPECT_TRUE(control.ErrorShown);
    EXPECT_EQ(control.ErrorText, u"C kell"_s);

    b->SetStatusDisplayEnabled(false);
    EXPECT_FALSE(control.ErrorShown);
    b->SetStatusDisplayEnabled(true);
    EXPECT_EQ(a->State(), kysError);
    EXPECT_TRUE(control.ErrorShown);

    b->RemoveStateChangeNotification(&display);
    const int calls = display.Calls;
    control.Type(u"y"_s);
    EXPECT_EQ(a->State(), kysOK);
    EXPECT_FALSE(control.ErrorShown);
    EXPECT_EQ(display.Calls, calls);
}

// A rule of a handler that puts an error on a child after the child's display was worked out
// (as the request's rules do), or a message, an error source or a display: the cascade from
// above shows on the child what a walk of every touched subtree shows, though nothing below was
// evaluated since.
TEST(TkyNodeHandler, ARuleTouchingAChildsErrorIsCascadedAsByAFullWalk)
{
    enum Rule { kState, kMessage, kSource, kDisplay };
    struct Shown
    {
        bool Displays = false;
        bool ErrorShown = false;
        QString ErrorText;
        bool operator==(const Shown &) const = default;
    };
    auto run = [](Rule rule, bool passesSettled) {
        TkyNodeHandler::SetDisplayCascadePassesSettled(passesSettled);
        auto doc = loadDocument(u"<a><b><c>x</c><d>y</d></b></a>"_s);
        doc->SetXMLInputErrorsDisplayed(true);
        TkyNodeHandler *a = doc->DocumentElementHandler();
        int pa = 0, pb = 0;
        TkyNodeHandler *b = a->AutoChild(u"b"_s, pa, false, {}, {}, false);
        TkyNodeHandler *c = b->AutoChild(u"c"_s, pb, false, {}, {}, false);
        b->AutoChild(u"d"_s, pb, false, {}, {}, false);
        TestControl control;
        c->SetXMLInputControl(&control);
        c->SetOnQueryState([rule](IkyXMLHandlerComponent *sender) {
            if (rule != kState) {
                sender->SetState(kysError);
                sender->SetStateString(u"régi"_s);
                sender->SetErrorSource(rule != kSource);
            }
        });
        b->SetOnQueryState([rule, c](IkyXMLHandlerComponent *sender) {
            sender->SetState(kysError);
            sender->SetStateString(u"B hibás"_s);
            if (rule == kState) {
                c->SetState(kysError);
                c->SetErrorSource(true);
            } else if (rule == kMessage) {
                c->SetStateString(u"C hibás"_s);
            } else if (rule == kSource) {
                c->SetErrorSource(true);
            } else {
                c->SetDisplaysStatus(false);
            }
        });
        (void)a->State();
        // Evaluated again from the root: b and its rule run again, c stays valid.
        b->InvalidateState();
        a->InvalidateState();
        (void)a->State();
        Shown shown{c->DisplaysStatus(), control.ErrorShown, control.ErrorText};
        c->SetXMLInputControl(nullptr);
        TkyNodeHandler::SetDisplayCascadePassesSettled(true);
        return shown;
    };
    for (Rule rule : {kState, kMessage, kSource, kDisplay}) {
        SCOPED_TRACE(int(rule));
        const Shown walked = run(rule, false);
        const Shown passed = run(rule, true);
        EXPECT_EQ(passed.Displays, walked.Displays);
        EXPECT_EQ(passed.ErrorShown, walked.ErrorShown);
        EXPECT_EQ(passed.ErrorText, walked.ErrorText);
    }
}

TEST(TkyNodeHandler, AChangeReevaluatesOnlyThePathToTheRoot)
{
    // a > b1..b3 > c1..c3: changing one leaf re-evaluates the leaf, its parent and the root.
    auto doc = loadDocument(u"<a/>"_s);
    TkyNodeHandler *a = doc->DocumentElementHandler();
    QList<TkyNodeHandler *> leaves;
    int pa = 0;
    for (int i = 0; i < 3; ++i) {
        TkyNodeHandler *b = a->AutoChild(u"b"_s, pa, false, {}, {}, false);
        int pb = 0;
        for (int j = 0; j < 3; ++j)
            leaves << b->AutoChild(u"c"_s, pb, false, {}, u"v"_s, false);
    }
    a->State();
    const quint64 before = TkyNodeHandler::UpdateStateCount();
    leaves.at(4)->SetXMLNodeText(u"w"_s);
    EXPECT_EQ(a->State(), kysOK);
    EXPECT_EQ(TkyNodeHandler::UpdateStateCount() - before, 3u);
}

TEST(TkyNodeHandler, RemovalFreesHandlersAndTellsSubscribers)
{
    auto doc = loadDocument(u"<a><b><c/>t<d/></b></a>"_s);
    TkyNodeHandler *a = doc->DocumentElementHandler();
    int pa = 0;
    TkyNodeHandler *b = a->AutoChild(u"b"_s, pa, false, {}, {}, false);
    int pb = 0;
    TkyNodeHandler *c = b->AutoChild(u"c"_s, pb, false, {}, {}, false);
    const xml::Node cNode = c->XMLNode();
    QList<TkyNodeHandler *> left;
    int token = 0;
    doc->RegisterNodeHandlerUnregisteredEvent(
        TNodeHandlerListEvent(&token, [&](TkyNodeHandler *h) { left << h; }));
    doc->RegisterNodeHandlerUnregisteredEvent(
        TNodeHandlerListEvent(&token, [&](TkyNodeHandler *) { left << nullptr; })); // a duplicate
    const int registered = doc->RegisteredCount();
    a->RemoveChild(b);
    EXPECT_EQ(left, (QList<TkyNodeHandler *>{c, b})); // the subtree first
    EXPECT_EQ(doc->RegisteredCount(), registered - 2);
    EXPECT_EQ(doc->GetHandler(cNode), nullptr);
    EXPECT_EQ(toXml(*doc), u"<a/>"_s);
    EXPECT_EQ(cNode.localName(), u"c"_s); // a removed node stays valid
}

TEST(TkyDocument, TypeSetOnceAndModifiedTest)
{
    auto doc = loadDocument(u"<a><b>x</b></a>"_s);
    doc->SetDocumentType(dtRegistration);
    EXPECT_NO_THROW(doc->SetDocumentType(dtRegistration));
    EXPECT_EQ(errorOf([&] { doc->SetDocumentType(dtChange); }),
              u"A dokumentum típusa csak egyszer állítható!"_s);
    EXPECT_EQ(doc->DocumentElementHandler()->DocumentType(), dtRegistration);

    int position = 0;
    TkyNodeHandler *b =
        doc->DocumentElementHandler()->AutoChild(u"b"_s, position, false, {}, {}, false);
    doc->StoreCurrentXML();
    EXPECT_FALSE(doc->IsDocumentModified());
    b->SetXMLNodeText(u"y"_s);
    EXPECT_TRUE(doc->IsDocumentModified());
    b->SetXMLNodeText(u"x"_s);
    EXPECT_FALSE(doc->IsDocumentModified());

    EXPECT_EQ(OpenDocuments().kyDocumentFromXMLDocument(doc->XMLDocument()), doc.get());
    const xml::Document *dom = doc->XMLDocument();
    doc.reset();
    EXPECT_EQ(OpenDocuments().kyDocumentFromXMLDocument(dom), nullptr);
}

TEST(TkyDocument, OneHandlerPerNodeOneDocumentPerDom)
{
    auto doc = loadDocument(u"<a/>"_s);
    TkyNodeHandler *root = doc->DocumentElementHandler();
    EXPECT_EQ(doc->DocumentElementHandler(), root);
    EXPECT_THROW(doc->RegisterNode(root->XMLNode()), Exception);
    EXPECT_THROW(TkyDocument second(doc->SharedXMLDocument()), Exception);
    EXPECT_EQ(errorOf([&] { root->SetOwnerDocument(doc.get()); }), u"Owner document double set."_s);
}

namespace {

// Writes its number into the log as it goes.
class LoggingHandler : public TkyNodeHandler
{
public:
    LoggingHandler(const xml::Node &node, int number, QList<int> &log)
        : TkyNodeHandler(node)
        , FNumber(number)
        , FLog(log)
    {}
    ~LoggingHandler() override { FLog.append(FNumber); }

private:
    int FNumber;
    QList<int> &FLog;
};

// A document of count elements under its root, each with a logging handler, registered in order.
std::unique_ptr<TkyDocument> loggingDocument(int count, QList<int> &log)
{
    QString xml = u"<a>"_s;
    for (int i = 0; i < count; ++i)
        xml += u"<b/>"_s;
    // As many elements as a file of the program may hold: the freeing is what is tried here.
    auto doc = std::make_unique<TkyDocument>(
        std::shared_ptr<xml::Document>(xml::Document::parse(xml + u"</a>"_s, StoreReadOptions())));
    const xml::Node root = doc->XMLDocument()->documentElement();
    int number = 0;
    for (xml::Node child = root.firstChild(); child; child = child.nextSibling())
        doc->RegisterNode(child, new LoggingHandler(child, number++, log));
    return doc;
}

} // namespace

// A closed document freed in slices: listed as open until it is gone, freed a slice at a time
// (not all in the first pass of the event loop) in the order its handlers came, as its destructor
// frees them; closing every open document, or finishing, frees what is left at once.
TEST(TkyDocument, AClosedDocumentIsFreedInSlices)
{
    const int listedBefore = OpenDocuments().Count();
    QList<int> log;
    constexpr int kHandlers = MaxDocumentElements - 1; // the root is one more
    auto doc = loggingDocument(kHandlers, log);
    const TkyDocument *released = doc.get();
    ReleaseDocumentInSlices(std::move(doc));
    EXPECT_EQ(DocumentsBeingReleased(), 1);
    EXPECT_EQ(OpenDocuments().Count(), listedBefore + 1);
    EXPECT_TRUE(log.isEmpty()); // nothing freed inside the close

    QCoreApplication::processEvents();
    EXPECT_GT(log.size(), 0);
    EXPECT_LT(log.size(), kHandlers); // a slice, not the whole document
    int passes = 1;
    while (DocumentsBeingReleased() > 0 && passes < 100000) {
        QCoreApplication::processEvents();
        ++passes;
    }
    EXPECT_EQ(DocumentsBeingReleased(), 0);
    EXPECT_GT(passes, 2);
    ASSERT_EQ(log.size(), kHandlers);
    for (int i = 0; i < kHandlers; ++i)
        ASSERT_EQ(log.at(i), i);
    EXPECT_EQ(OpenDocuments().Count(), listedBefore);
    for (int i = 0; i < OpenDocuments().Count(); ++i)
        EXPECT_NE(OpenDocuments().Item(i), released);

    struct Case
    {
        const char *how;
        std::function<void()> finish;
    };
    const Case cases[] = {
        {"every open document closed", [] { OpenDocuments().CloseAllDocuments(); }},
        {"finished at once", [] { FinishReleasingDocuments(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        log.clear();
        ReleaseDocumentInSlices(loggingDocument(5000, log));
        ReleaseDocumentInSlices(loggingDocument(5000, log));
        EXPECT_EQ(DocumentsBeingReleased(), 2);
        c.finish();
        EXPECT_EQ(DocumentsBeingReleased(), 0);
        EXPECT_EQ(log.size(), 10000);
        EXPECT_EQ(OpenDocuments().Count(), listedBefore);
    }
}

namespace {

// Counts how often it is asked whether it changed.
class CountingHandler : public TkyNodeHandler
{
public:
    explicit CountingHandler(const xml::Node &node, int &asked)
        : TkyNodeHandler(node)
        , FAsked(asked)
    {}
    bool Changed() const override
    {
        ++FAsked;
        return TkyNodeHandler::Changed();
    }

private:
    int &FAsked;
};

} // namespace

// Under a ChangedMemo, asking every handler of a deep chain costs a step per handler, and the
// answers are those given without it; once the memo is gone, an edit is seen again.
TEST(TkyNodeHandler, ChangedMemoAsksEachSubtreeOnce)
{
    constexpr int depth = 40;
    QString xml;
    for (int i = 0; i < depth; ++i)
        xml += u"<e%1>"_s.arg(i);
    xml += u"<t>x</t>"_s;
    for (int i = depth - 1; i >= 0; --i)
        xml += u"</e%1>"_s.arg(i);
    auto doc = loadDocument(xml);
    int asked = 0;
    QList<TkyNodeHandler *> chain;
    for (xml::Node node = doc->XMLDocument()->documentElement(); node.isElement();
         node = node.firstChild())
        chain.append(doc->RegisterNode(node, new CountingHandler(node, asked)));
    TkyNodeHandler *text = chain.last();
    ASSERT_EQ(chain.size(), depth + 1);
    text->SetDefaultValue(u"x"_s);

    const auto answers = [&] {
        QList<bool> result;
        for (const TkyNodeHandler *handler : std::as_const(chain))
            result.append(handler->Changed());
        return result;
    };
    const QList<bool> unchanged(depth + 1, false);
    const QList<bool> changed(depth + 1, true);
    EXPECT_EQ(answers(), unchanged);
    // The root's answer walks the chain once; every answer below it is kept from that walk.
    EXPECT_LE(asked, 2 * (depth + 1));
    {
        const TkyNodeHandler::ChangedMemo memo;
        asked = 0;
        EXPECT_EQ(answers(), unchanged);
        EXPECT_LE(asked, 2 * (depth + 1));
    }
    text->SetXMLNodeText(u"y"_s);
    EXPECT_EQ(answers(), changed);
    {
        const TkyNodeHandler::ChangedMemo memo;
        EXPECT_EQ(answers(), changed);
    }
}

namespace {

// A child whose answer follows a setting of its own as well as its subtree.
class OwnRuleHandler : public TkyNodeHandler
{
public:
    using TkyNodeHandler::TkyNodeHandler;
    bool Changed() const override
    {
        ChangedHasOwnRule();
        return TkyNodeHandler::Changed() || Chosen;
    }
    bool Chosen = false;
};

// What Changed() must answer, worked out afresh from the DOM.
bool changedAfresh(const TkyDocument &document, const xml::Node &node)
{
    const TkyNodeHandler *handler = document.GetHandler(node);
    if (auto *own = dynamic_cast<const OwnRuleHandler *>(handler); own && own->Chosen)
        return true;
    if (node.isAttribute() || node.isTextElement())
        return handler && node.text() != handler->DefaultValue();
    for (int i = 0; i < node.attributeCount(); ++i)
        if (document.GetHandler(node.attribute(i)) && changedAfresh(document, node.attribute(i)))
            return true;
    for (xml::Node child = node.firstChild(); child; child = child.nextSibling())
        if (child.isElement() && document.GetHandler(child) && changedAfresh(document, child))
            return true;
    return false;
}

} // namespace

// The answers of Changed() are kept between questions: after every kind of change, made
// through a handler or straight in the DOM, each handler answers as a fresh walk would, and
// asking again without a change costs a step per handler.
TEST(TkyNodeHandler, KeptChangedAnswersFollowEveryChange)
{
    auto doc = loadDocument(u"<a v=\"1\"><b><c>x</c><d/></b><e><f/></e><g/></a>"_s);
    int asked = 0;
    QList<TkyNodeHandler *> handlers;
    const std::function<void(const xml::Node &)> bind = [&](const xml::Node &node) {
        if (node.localName() == u"g"_s)
            handlers.append(doc->RegisterNode(node, new OwnRuleHandler(node)));
        else
            handlers.append(doc->RegisterNode(node, new CountingHandler(node, asked)));
        for (xml::Node child = node.firstChild(); child; child = child.nextSibling())
            if (child.isElement())
                bind(child);
    };
    xml::Node root = doc->XMLDocument()->documentElement();
    bind(root);
    TkyNodeHandler *a = handlers.at(0);
    TkyNodeHandler *v = a->AddAttribute(u"v"_s, false, u"1"_s, {}, false);
    handlers.append(v);
    const auto handlerOf = [&](const char *name) {
        for (TkyNodeHandler *handler : std::as_const(handlers))
            if (handler->XMLNode().localName() == QLatin1String(name))
                return handler;
        return static_cast<TkyNodeHandler *>(nullptr);
    };
    TkyNodeHandler *c = handlerOf("c");
    c->SetDefaultValue(u"x"_s);
    auto *g = static_cast<OwnRuleHandler *>(handlerOf("g"));
    xml::Node f = handlerOf("f")->XMLNode();

    const auto forget = [&](const xml::Node &node) {
        handlers.removeOne(doc->GetHandler(node));
        doc->UnregisterNode(node);
    };
    const auto bindAgain = [&](const xml::Node &node) {
        handlers.append(doc->RegisterNode(node, new CountingHandler(node, asked)));
    };
    const std::pair<const char *, std::function<void()>> steps[] = {
        {"nothing yet", [] {}},
        {"edit", [&] { c->SetXMLNodeText(u"y"_s); }},
        {"edit back", [&] { c->SetXMLNodeText(u"x"_s); }},
        {"text straight in the DOM", [&] { xml::Node(c->XMLNode()).setText(u"z"_s); }},
        {"and back", [&] { xml::Node(c->XMLNode()).setText(u"x"_s); }},
        {"default changed", [&] { c->SetDefaultValue(u"w"_s); }},
        {"default back", [&] { c->SetDefaultValue(u"x"_s); }},
        {"attribute", [&] { v->SetXMLNodeText(u"2"_s); }},
        {"attribute back in the DOM", [&] { root.setAttribute(u"v"_s, u"1"_s); }},
        {"a handler gone", [&] { forget(f); }},
        {"its element filled", [&] { f.appendChild(doc->XMLDocument()->createTextNode(u"t"_s)); }},
        {"a handler for it again", [&] { bindAgain(f); }},
        {"the filled child moved under b",
         [&] { xml::Node(handlerOf("b")->XMLNode()).appendChild(f); }},
        {"child removal",
         [&] {
             TkyNodeHandler *handler = doc->GetHandler(f);
             handlers.removeOne(handler);
             handlerOf("b")->RemoveChild(handler);
         }},
        {"an own rule chosen", [&] { g->Chosen = true; }},
        {"and given up", [&] { g->Chosen = false; }},
    };
    for (const auto &[name, step] : steps) {
        SCOPED_TRACE(name);
        (void)a->Changed(); // every answer kept before the step
        step();
        for (const TkyNodeHandler *handler : std::as_const(handlers)) {
            SCOPED_TRACE(handler->XMLNode().localName().toStdString());
            EXPECT_EQ(handler->Changed(), changedAfresh(*doc, handler->XMLNode()));
        }
        // Above the own rule every answer is worked out again; below it each is kept.
        asked = 0;
        int counting = 0;
        for (const TkyNodeHandler *handler : std::as_const(handlers)) {
            if (handler != a && dynamic_cast<const CountingHandler *>(handler)) {
                ++counting;
                (void)handler->Changed();
            }
        }
        EXPECT_EQ(asked, counting);
    }
}

// The modified test answers as the comparison of canonical texts would, also where the count of
// changes says nothing changed or where an edit was undone by hand.
TEST(TkyDocument, ModifiedTestAgreesWithTheCanonicalComparison)
{
    auto doc = loadDocument(u"<a v=\"1\"><b>x</b><c/></a>"_s);
    TkyNodeHandler *a = doc->DocumentElementHandler();
    int position = 0;
    TkyNodeHandler *b = a->AutoChild(u"b"_s, position, false, {}, {}, false);
    TkyNodeHandler *c = a->AutoChild(u"c"_s, position, false, {}, {}, false);
    xml::Node root = a->XMLNode();
    const std::pair<const char *, std::function<void()>> steps[] = {
        {"nothing yet", [] {}},
        {"read an empty element", [&] { (void)c->NodeText(); }},
        {"edit", [&] { b->SetXMLNodeText(u"y"_s); }},
        {"edit back", [&] { b->SetXMLNodeText(u"x"_s); }},
        {"again unchanged", [] {}},
        {"empty text into the empty element", [&] { c->SetXMLNodeText(QString()); }},
        {"attribute", [&] { root.setAttribute(u"v"_s, u"2"_s); }},
        {"attribute back", [&] { root.setAttribute(u"v"_s, u"1"_s); }},
        {"new element", [&] { root.insertNewChildElement(-1, u"d"_s); }},
        {"element removed again", [&] { root.removeChild(root.lastChild()); }},
        {"stored", [&] { doc->StoreCurrentXML(); }},
        {"comment", [&] { root.appendChild(doc->XMLDocument()->createComment(u"m"_s)); }},
        {"stored again", [&] { doc->StoreCurrentXML(); }},
        {"comment beside the root",
         [&] {
             xml::Node top = doc->XMLDocument()->documentNode();
             top.appendChild(doc->XMLDocument()->createComment(u"m"_s));
         }},
        {"the comment beside the root edited",
         [&] { doc->XMLDocument()->documentNode().lastChild().setText(u"n"_s); }},
        {"and back", [&] { doc->XMLDocument()->documentNode().lastChild().setText(u"m"_s); }},
        {"an edit inside after the comment", [&] { b->SetXMLNodeText(u"z"_s); }},
    };
    doc->StoreCurrentXML();
    QByteArray stored = doc->GetCanonicalXML();
    for (const auto &[name, step] : steps) {
        SCOPED_TRACE(name);
        step();
        if (QByteArray(name).startsWith("stored"))
            stored = doc->GetCanonicalXML();
        const bool differs = doc->GetCanonicalXML() != stored;
        EXPECT_EQ(doc->IsDocumentModified(), differs);
        EXPECT_EQ(doc->IsDocumentModified(), differs); // the second answer is the same
    }
    EXPECT_TRUE(doc->IsDocumentModified());
}

// The DOM is shared with the editor and may outlive the document: no node keeps a pointer to a
// handler of a document that is gone, and a new document over the same DOM starts afresh.
TEST(TkyDocument, AGoneDocumentLeavesNoHandlerInTheDom)
{
    std::shared_ptr<xml::Document> dom =
        xml::Document::parse(QByteArray("<a x=\"1\"><b/></a>"), DocumentReadOptions());
    xml::Node root = dom->documentElement();
    {
        TkyDocument doc(dom);
        TkyNodeHandler *a = doc.DocumentElementHandler();
        int position = 0;
        a->AutoChild(u"b"_s, position, false, {}, {}, false);
        a->AddAttribute(u"x"_s, false, {}, {}, false);
        EXPECT_NE(doc.GetHandler(root.firstChild()), nullptr);
        EXPECT_EQ(doc.RegisteredCount(), 3);
    }
    EXPECT_EQ(root.userData(), nullptr);
    EXPECT_EQ(root.firstChild().userData(), nullptr);
    EXPECT_EQ(root.attributeNode(u"x"_s).userData(), nullptr);
    TkyDocument again(dom);
    EXPECT_EQ(again.GetHandler(root.firstChild()), nullptr);
    EXPECT_NO_THROW(again.RegisterNode(root.firstChild()));
    // A handler removed while the document stays is forgotten by its node at once.
    TkyNodeHandler *b = again.GetHandler(root.firstChild());
    ASSERT_NE(b, nullptr);
    again.UnregisterNode(root.firstChild());
    EXPECT_EQ(root.firstChild().userData(), nullptr);
}

// Links hang on the handler they point at: a handler that leaves clears its own links and no
// other, a link may go before or after its handler or document, and a link set again moves.
// The default values of the registered handlers, added up, bound what a save can fill in: the
// open of a document far from the bound on its text needs no walk to find the empty values.
TEST(TkyDocument, DefaultValuesLengthFollowsTheRegisteredHandlers)
{
    auto doc = loadDocument(u"<a><b/><c/></a>"_s);
    TkyNodeHandler *a = doc->DocumentElementHandler();
    EXPECT_EQ(doc->DefaultValuesLength(), 0);
    int position = 0;
    TkyNodeHandler *b = a->AutoChild(u"b"_s, position, true, u"nem"_s, {}, false);
    TkyNodeHandler *c = a->AutoChild(u"c"_s, position, false, u"HU"_s, {}, false);
    TkyNodeHandler *k = a->AddAttribute(u"k"_s, false, u"igen"_s, {}, false);
    EXPECT_EQ(doc->DefaultValuesLength(), 3 + 2 + 4);
    b->SetDefaultValue(u"igen"_s);
    EXPECT_EQ(doc->DefaultValuesLength(), 4 + 2 + 4);
    c->SetDefaultValue(QString());
    EXPECT_EQ(doc->DefaultValuesLength(), 4 + 4);
    a->RemoveChild(b);
    EXPECT_EQ(doc->DefaultValuesLength(), 4);
    a->RemoveChild(k);
    EXPECT_EQ(doc->DefaultValuesLength(), 0);
    position = 0;
    a->AutoChild(u"b"_s, position, false, u"nem"_s, {}, false);
    EXPECT_EQ(doc->DefaultValuesLength(), 3);
    a->RemoveAllChildren();
    EXPECT_EQ(doc->DefaultValuesLength(), 0);

    // A handler that came owned by another document tells its new defaults to that one: neither
    // knows its sum any more.
    auto other = loadDocument(u"<x><y/></x>"_s);
    auto *stranger = new TkyNodeHandler();
    stranger->SetOwnerDocument(doc.get());
    other->RegisterNode(other->XMLDocument()->documentElement().firstChild(), stranger);
    EXPECT_EQ(other->DefaultValuesLength(), -1);
    EXPECT_EQ(doc->DefaultValuesLength(), -1);
}

TEST(TNodeHandlerLink, ClearsWithItsOwnHandlerOnly)
{
    auto doc = loadDocument(u"<a><b><c/></b><d/></a>"_s);
    TkyNodeHandler *a = doc->DocumentElementHandler();
    int pa = 0;
    TkyNodeHandler *b = a->AutoChild(u"b"_s, pa, false, {}, {}, false);
    TkyNodeHandler *d = a->AutoChild(u"d"_s, pa, false, {}, {}, false);
    int pb = 0;
    TkyNodeHandler *c = b->AutoChild(u"c"_s, pb, false, {}, {}, false);

    TNodeHandlerLink toB1, toB3, toC, toD;
    auto toB2 = std::make_unique<TNodeHandlerLink>();
    toB1.Set(b);
    toB2->Set(b);
    toB3.Set(b);
    toC.Set(c);
    toD.Set(d);
    toB2.reset(); // the middle of b's links goes first
    toD.Set(d);   // set again: still one link
    EXPECT_EQ(toD.Get(), d);

    a->RemoveChild(b); // frees c, then b
    EXPECT_EQ(toB1.Get(), nullptr);
    EXPECT_EQ(toB3.Get(), nullptr);
    EXPECT_EQ(toC.Get(), nullptr);
    EXPECT_EQ(toD.Get(), d);

    // Moved to another handler, a link follows that one only.
    TNodeHandlerLink moved;
    moved.Set(d);
    moved.Set(a);
    a->RemoveChild(d);
    EXPECT_EQ(toD.Get(), nullptr);
    EXPECT_EQ(moved.Get(), a);
    moved.Set(nullptr);
    EXPECT_EQ(moved.Get(), nullptr);
}

TEST(TNodeHandlerLink, EitherTheLinkOrItsDocumentMayGoFirst)
{
    for (const bool documentFirst : {true, false}) {
        SCOPED_TRACE(documentFirst ? "document first" : "links first");
        auto doc = loadDocument(u"<a><b/></a>"_s);
        TkyNodeHandler *a = doc->DocumentElementHandler();
        int position = 0;
        TkyNodeHandler *b = a->AutoChild(u"b"_s, position, false, {}, {}, false);
        auto first = std::make_unique<TNodeHandlerLink>();
        auto second = std::make_unique<TNodeHandlerLink>();
        first->Set(b);
        second->Set(b);
        if (documentFirst) {
            doc.reset(); // the handlers go silently, yet their links clear
            EXPECT_EQ(first->Get(), nullptr);
            EXPECT_EQ(second->Get(), nullptr);
            first.reset();
            second.reset();
        } else {
            second.reset();
            first.reset();
            a->RemoveChild(b);
            doc.reset();
        }
    }
}

// A handler that was never registered clears its links when it is freed.
TEST(TNodeHandlerLink, AFreedUnregisteredHandlerClearsItsLinks)
{
    auto handler = std::make_unique<TkyNodeHandler>();
    TNodeHandlerLink link;
    link.Set(handler.get());
    EXPECT_EQ(link.Get(), handler.get());
    handler.reset();
    EXPECT_EQ(link.Get(), nullptr);
}

} // namespace framework_kynodehandler_test
} // namespace
