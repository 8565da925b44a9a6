/*
 * Exercises the handlers that sit over an XML document: they bind to or create nodes at a running
 * position, work out a state with a message, and pass changes on to the handler they report to.
 * The section handler adds a list of items that it numbers, checks for duplicates, extends and
 * cuts short. A typical test loads a small XML string, sets the document type, constructs handlers
 * under the root, and compares the handlers, the XML and the states with one another. States are
 * cached: a change invalidates them and the next State call evaluates them again, so some tests
 * call State just for that effect.
 */
#include "framework/exception.h"
#include "framework/kydocument.h"
#include "framework/kyparentednodehandler.h"
#include "framework/rovat.h"
#include "framework/xmlreading.h"

#include "support/documents.h"
#include "support/testcontrol.h"

#include <gtest/gtest.h>

#include <QHash>

#include <algorithm>
#include <functional>

namespace {
namespace framework_rovat_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// A section whose subclass places one fixed item before the list.
class TFixedFirstRovat : public TRovat
{
public:
    using TRovat::TRovat;
    // Set in Build, so it can be used as soon as Construct has returned the section.
    TkyParentedNodeHandler *Fix = nullptr;

protected:
    void Build() override
    {
        TRovat::Build();
        // Create moves the position past the element it placed, so 0 becomes 1 and
        // StartingNodeNumber makes the item list begin at child 1. Setting it after the base Build
        // is early enough, because the items are bound once Build has finished.
        int position = 0;
        Fix = Create(this, u"Fix"_s, position);
        StartingNodeNumber = position;
    }
};

// Tells a section which class to construct its items from. The name given here has a leading T
// that the item elements in the XML lack.
const TAlrovatClass kItem = AlrovatClassOf<TAlrovat>("TAlrovat");

// A document with one section on element R, the root's first child, numbered 3 and headed
// "Fejléc". If the root has no R, as with "<K/>", the element is created together with one empty
// item, and the tests that start from an empty root rely on that item.
struct SectionFixture
{
    std::unique_ptr<TkyDocument> doc;
    // Not deleted here: the section lives under the document's handlers, so the pointer must not
    // be used once doc is gone.
    TRovat *rovat = nullptr;

    SectionFixture(const QString &xml, TDocumentType type, bool mandatory = false)
        : doc(loadDocument(xml))
    {
        // The type has to be set before the section is constructed, because construction already
        // deals with the numbers: a registration gets its items numbered, while a change request
        // keeps the numbers it was loaded with.
        doc->SetDocumentType(type);
        int position = 0;
        rovat = TkyNodeHandler::Construct<TRovat>(doc->DocumentElementHandler(), u"R"_s, kItem,
                                                  position, u"3"_s, u"Fejléc"_s, mandatory);
    }
    QStringList numbers() const
    {
        // Reads the numbers from the document's nodes, so a handler that knew its number but had
        // not written it would be noticed.
        QStringList result;
        for (TAlrovat *item : rovat->Alrovatok())
            result << item->Sorszám()->XMLNode().text();
        return result;
    }
};

} // namespace

TEST(TRovat, LoadedItemsAreNumberedInOrder)
{
    // Alrovat1 merely begins like an item's name, so it must not be bound or numbered; three items
    // remain from the four elements.
    SectionFixture f(u"<K><R><Alrovat/><Alrovat1/><Alrovat/><Alrovat/></R></K>"_s, dtRegistration);
    EXPECT_EQ(f.numbers(), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(f.rovat->XMLNode().attributeValue(u"rovat"_s), u"3"_s);
    EXPECT_EQ(f.rovat->XMLNode().attributeValue(u"fejléc"_s), u"Fejléc"_s);
    // The loaded elements have no Törölve attribute, so it is added as "false". An item still
    // counts as loaded then, because its own element was there.
    for (TAlrovat *item : f.rovat->Alrovatok()) {
        EXPECT_EQ(item->Törölve()->XMLNode().text(), u"false"_s);
        EXPECT_EQ(item->Rovat(), f.rovat);
        EXPECT_EQ(item->CreationMethod(), xcmLoaded);
    }
    // The element that is not an item is pushed behind the items.
    EXPECT_EQ(f.rovat->XMLNode().lastChild().localName(), u"Alrovat1"_s);
}

TEST(TRovat, FixedItemsBeforeTheListShiftTheNumbers)
{
    auto doc = loadDocument(u"<K/>"_s);
    doc->SetDocumentType(dtRegistration);
    int position = 0;
    // The empty number and header write no rovat or fejléc attribute, which is why R stands bare
    // in the expected XML.
    auto *rovat = TkyNodeHandler::Construct<TFixedFirstRovat>(
        doc->DocumentElementHandler(), u"R"_s, kItem, position, QString(), QString(), false);
    rovat->ContinueAlrovat(rovat->Alrovatok().last());
    ASSERT_EQ(rovat->Alrovatok().size(), 2);
    // Fix takes up the first place, so the items at children 1 and 2 are numbered 2 and 3 although
    // their indexes in the list are 0 and 1.
    EXPECT_EQ(rovat->Alrovatok().at(0)->Sorszám()->XMLNode().text(), u"2"_s);
    EXPECT_EQ(rovat->Alrovatok().at(1)->Sorszám()->XMLNode().text(), u"3"_s);
    EXPECT_EQ(toXml(*doc), u"<K><R><Fix/><Alrovat sorszám=\"2\" Törölve=\"false\"/>"
                           "<Alrovat sorszám=\"3\" Törölve=\"false\"/></R></K>"_s);
}

TEST(TRovat, ContinueInsertsAfterTheItemAndRenumbers)
{
    SectionFixture f(u"<K><R><Alrovat><a>1</a></Alrovat><Alrovat><a>2</a></Alrovat>"
                     "<Alrovat><a>3</a></Alrovat></R></K>"_s,
                     dtRegistration);
    TAlrovat *first = f.rovat->Alrovatok().at(0);
    TAlrovat *added = f.rovat->ContinueAlrovat(first);
    ASSERT_EQ(f.rovat->Alrovatok().size(), 4);
    EXPECT_EQ(f.rovat->Alrovatok().at(1), added);
    EXPECT_EQ(added->IndexOfXMLNode(), 1);
    EXPECT_EQ(f.numbers(), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
    // The item holding 2 has moved from index 1 to index 2 and is now numbered 3. Renumbering
    // touches the attribute and leaves the item's content alone.
    EXPECT_EQ(f.rovat->Alrovatok().at(2)->XMLNode().firstChild().text(), u"2"_s);
    EXPECT_EQ(first->NextSibling(), added);
    // Counts the items behind this one: four in all with this one at index 0 leaves three.
    EXPECT_EQ(first->TovábbiAlrovatok(), 3);
    EXPECT_TRUE(f.rovat->Alrovatok().last()->IsLast());
}

TEST(TRovat, ContinuingMakesMandatoryAndDiscontinuingRestores)
{
    // Asking for a further item obliges the user to fill in this one, so continuing makes both the
    // section and the item mandatory. Both starting values are tried, since discontinuing has to
    // bring back the earlier value and not simply clear the mark.
    for (bool mandatory : {false, true}) {
        SCOPED_TRACE(mandatory);
        SectionFixture f(u"<K/>"_s, dtRegistration, mandatory);
        TAlrovat *first = f.rovat->Alrovatok().at(0);
        EXPECT_EQ(first->Mandatory(), mandatory);
        first->ContinueAlrovat();
        EXPECT_TRUE(f.rovat->Mandatory());
        EXPECT_TRUE(first->Mandatory());
        // The item is in error either way when it is mandatory and empty, but the message depends
        // on the reason: with a further item behind it the text speaks of the continuation, and
        // alone it is the general one.
        EXPECT_EQ(first->State(), kysError);
        EXPECT_EQ(first->StateString(),
                  u"Bejelölte \"Folytatás\"-t, de nem töltötte ki a rovatot."_s);
        // Removes what stands behind this item and keeps the item itself, so the count falls from
        // two to one and the pointer stays usable.
        first->Discontinue();
        EXPECT_EQ(f.rovat->Alrovatok().size(), 1);
        EXPECT_EQ(f.rovat->Mandatory(), mandatory);
        EXPECT_EQ(first->Mandatory(), mandatory);
        // Discontinuing with nothing after it keeps the section as it was.
        first->Discontinue();
        EXPECT_EQ(f.rovat->Mandatory(), mandatory);
        if (mandatory) {
            EXPECT_EQ(first->State(), kysError);
            EXPECT_EQ(first->StateString(), u"A rovat kitöltése kötelező."_s);
        }
    }
}

TEST(TRovat, DuplicateNumbersInAChangeRequest)
{
    SectionFixture f(u"<K><R><Alrovat sorszám=\"1\"/><Alrovat sorszám=\"1\"/>"
                     "<Alrovat sorszám=\"2\"/></R></K>"_s,
                     dtChange);
    // A copy of the list, so the indexes below go on meaning the three loaded items whatever
    // happens to the section's own list.
    const QList<TAlrovat *> items = f.rovat->Alrovatok();
    // The duplicate marks are brought up to date when the section's state is evaluated, so State
    // is called for that effect and its result is dropped.
    f.rovat->State();
    EXPECT_TRUE(items.at(0)->Duplikált());
    EXPECT_TRUE(items.at(1)->Duplikált());
    EXPECT_FALSE(items.at(2)->Duplikált());
    EXPECT_EQ(items.at(0)->State(), kysError);
    EXPECT_EQ(items.at(0)->StateString(), u"Az alrovat sorszám nem egyedi."_s);
    // The numbers become 1, 3, 2. The mark has to go from the first item as well, although that
    // item was not edited.
    items.at(1)->Sorszám()->SetXMLNodeText(u"3"_s);
    f.rovat->State();
    for (TAlrovat *item : items)
        EXPECT_FALSE(item->Duplikált());
    // Numbers that differ in case only are the same number.
    items.at(0)->Sorszám()->SetXMLNodeText(u"4a"_s);
    // The numbers are now 4a, 3 and 4A, so the first and the last clash and the middle one stays
    // unmarked.
    items.at(2)->Sorszám()->SetXMLNodeText(u"4A"_s);
    f.rovat->State();
    EXPECT_TRUE(items.at(0)->Duplikált());
    EXPECT_FALSE(items.at(1)->Duplikált());
    EXPECT_TRUE(items.at(2)->Duplikált());

    // A new item of a change request waits for its number.
    TAlrovat *added = f.rovat->ContinueAlrovat(items.last());
    EXPECT_EQ(added->Sorszám()->XMLNode().text(), u""_s);
    EXPECT_TRUE(added->Sorszám()->Mandatory());
    EXPECT_EQ(added->Sorszám()->State(), kysError);
    EXPECT_EQ(added->Sorszám()->StateString(), u"Az alrovat sorszámának kitöltése kötelező."_s);
}

TEST(TRovat, DeletedMarkAndConstants)
{
    // A deletion mark already in the file is kept, not reset to "false", and by itself makes the
    // item count as changed.
    SectionFixture f(u"<K><R><Alrovat Törölve=\"true\"/></R><o/></K>"_s, dtRegistration);
    TAlrovat *item = f.rovat->Alrovatok().at(0);
    EXPECT_EQ(item->Törölve()->XMLNode().text(), u"true"_s);
    EXPECT_TRUE(item->Changed());

    // R is child 0, so o is looked for at child 1. Create then moves the position to 2, where m is
    // created further down.
    int position = 1;
    TkyParentedNodeHandler *o =
        TkyParentedNodeHandler::Create(f.doc->DocumentElementHandler(), u"o"_s, position);
    // Writes the value and makes the handler mandatory at once. Since a value is there, the state
    // is OK with no message, whereas m, mandatory and empty, is in error with the general text.
    o->MakeConstant(u"x"_s);
    EXPECT_EQ(o->XMLNode().text(), u"x"_s);
    EXPECT_TRUE(o->Mandatory());
    EXPECT_EQ(o->State(), kysOK);
    EXPECT_TRUE(o->StateString().isEmpty());

    TkyParentedNodeHandler *m = TkyParentedNodeHandler::CreateAsMandatory(
        f.doc->DocumentElementHandler(), u"m"_s, position);
    EXPECT_EQ(m->State(), kysError);
    EXPECT_EQ(m->StateString(), u"Az érték megadása kötelező."_s);
}

// An item of a list that is no section: named by its owner, no section behind it.
TEST(TAlrovat, ItemWithoutSection)
{
    auto doc = loadDocument(u"<K><Tétel sorszám=\"7\"/><Tétel/></K>"_s);
    doc->SetDocumentType(dtNone);
    // One position serves both calls: it goes from 0 to 1 to 2, which is how the second call finds
    // the second Tétel instead of the first again.
    int position = 0;
    auto *first =
        TkyNodeHandler::Construct<TAlrovat>(doc->DocumentElementHandler(), u"Tétel"_s, position);
    auto *second =
        TkyNodeHandler::Construct<TAlrovat>(doc->DocumentElementHandler(), u"Tétel"_s, position);
    EXPECT_EQ(position, 2);
    EXPECT_EQ(first->Rovat(), nullptr);
    // With no section there is no numbering: the 7 from the file stays and the missing number is
    // created empty.
    EXPECT_EQ(
        toXml(*doc),
        u"<K><Tétel sorszám=\"7\" Törölve=\"false\"/><Tétel sorszám=\"\" Törölve=\"false\"/></K>"_s);

    // The operations that walk the section see none and change nothing.
    const QString before = toXml(*doc);
    first->ContinueAlrovat();
    first->Discontinue();
    EXPECT_EQ(toXml(*doc), before);
    EXPECT_EQ(first->Index(), -1);
    EXPECT_FALSE(first->IsLast());
    EXPECT_EQ(first->NextSibling(), nullptr);
    EXPECT_EQ(first->TovábbiAlrovatok(), 0);

    // With no section, "more than one item" never holds.
    second->SetMandatory(true);
    EXPECT_EQ(second->State(), kysError);
    EXPECT_EQ(second->StateString(), u"A rovat kitöltése kötelező."_s);
    second->SetMandatory(false);
    second->Sorszám()->MakeConstant(u"7"_s);
    // There is no section to compare the numbers, so the mark is set by hand.
    second->SetDuplikált(true);
    EXPECT_EQ(second->State(), kysError);
    EXPECT_EQ(second->StateString(), u"Az alrovat sorszám nem egyedi."_s);
    second->SetDuplikált(false);
    // Both items are still numbered 7, yet with the mark taken off the item reports no error: its
    // state goes by the mark and not by a comparison of its own.
    EXPECT_EQ(second->State(), kysIrrelevant);
}

TEST(TNodeHandlerList, ForgetsFreedHandlers)
{
    SectionFixture f(u"<K><R><Alrovat/><Alrovat/></R></K>"_s, dtRegistration);
    // The list is tied to the document, through which it learns that a handler it holds has been
    // freed.
    TNodeHandlerList list(f.doc.get());
    list << f.rovat->Alrovatok().at(0) << f.rovat->Alrovatok().at(1) << f.rovat;
    // Frees the second item. Its entry drops out of the list, so the section moves up from index 2
    // to index 1.
    f.rovat->Discontinue(f.rovat->Alrovatok().at(0));
    EXPECT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(1), f.rovat);
}

// Files edited by hand carry comments between the elements; each item is still found once.
TEST(TRovat, CommentsAmongTheItemsAreSkipped)
{
    struct Case
    {
        const char *name;
        QString items;
    };
    // Comments take up child positions but no numbers. In "everywhere" the third item is child 5
    // of R and must still be number 3.
    const Case cases[] = {
        {"before the items", u"<!--kézi--><Alrovat/><Alrovat/><Alrovat/>"_s},
        {"between the items", u"<Alrovat/><!--a--><Alrovat/><!--b--><!--c--><Alrovat/>"_s},
        {"everywhere", u"<!--a--><Alrovat/><!--b--><Alrovat/><!--c--><Alrovat/><!--d-->"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SectionFixture f(u"<K><R>"_s + c.items + u"</R></K>"_s, dtRegistration);
        EXPECT_EQ(f.numbers(), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
        for (TAlrovat *item : f.rovat->Alrovatok())
            EXPECT_EQ(item->CreationMethod(), xcmLoaded);
        // The new item follows the last item even where a comment stands between or behind the
        // items, and it is the one marked as created rather than loaded.
        f.rovat->ContinueLastAlrovat();
        EXPECT_EQ(f.numbers(), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
        EXPECT_EQ(f.rovat->Alrovatok().last()->CreationMethod(), xcmCreated);
    }
}

// A removed item takes the handlers of its attributes and children with it: nothing is left in
// the document that reports to freed memory, and a control still bound to one of them is let go.
TEST(TRovat, RemovingAnItemFreesItsWholeSubtree)
{
    SectionFixture f(u"<K><R><Alrovat/><Alrovat><Név/></Alrovat></R></K>"_s, dtRegistration);
    // Gives the section a third item, so that two are removed below: one with an extra child and
    // bound controls, and one without.
    f.rovat->ContinueLastAlrovat();
    TAlrovat *item = f.rovat->Alrovatok().at(1);
    int position = 0;
    TkyNodeHandler *név = TkyParentedNodeHandler::Create(item, u"Név"_s, position);
    // The nodes are kept by value because the handlers they are read from are freed further down;
    // they are then used to ask the document whether a handler is still registered for them.
    const QList<xml::Node> nodes{item->XMLNode(), item->Sorszám()->XMLNode(),
                                 item->Törölve()->XMLNode(), név->XMLNode()};
    TestControl numberBox;
    item->Sorszám()->SetXMLInputControl(&numberBox);
    TestControl nameBox;
    név->SetXMLInputControl(&nameBox);
    const int registered = f.doc->RegisteredCount();

    f.rovat->Discontinue(f.rovat->Alrovatok().at(0)); // removes the items after the first

    EXPECT_EQ(f.rovat->Alrovatok().size(), 1);
    // Each of the two removed items had three registered handlers: itself, its number and its
    // deletion mark. The Név child adds one, so 2 * 3 + 1 = 7 are gone.
    EXPECT_EQ(f.doc->RegisteredCount(), registered - 2 * 3 - 1);
    for (const xml::Node &node : nodes)
        EXPECT_EQ(f.doc->GetHandler(node), nullptr) << node.nodeName().toStdString();
    EXPECT_TRUE(numberBox.Subscribers.isEmpty());
    EXPECT_TRUE(nameBox.Subscribers.isEmpty());
    numberBox.Type(u"7"_s); // reaches nobody
    nameBox.Type(u"Éva"_s);
    EXPECT_EQ(f.rovat->State(), kysIrrelevant);
}

// A list may outlive its document, and a document its list.
TEST(TNodeHandlerList, EitherMayBeDestroyedFirst)
{
    for (const bool documentFirst : {true, false}) {
        SCOPED_TRACE(documentFirst ? "document first" : "list first");
        // Holds the whole fixture, so resetting it destroys the document together with the
        // section.
        auto doc = std::make_unique<SectionFixture>(u"<K><R><Alrovat/></R></K>"_s, dtRegistration);
        auto list = std::make_unique<TNodeHandlerList>(doc->doc.get());
        list->append(doc->rovat);
        if (documentFirst) {
            doc.reset();
            list.reset();
        } else {
            list.reset();
            // The list is already destroyed here, so the document must have let go of it: any
            // notice still sent to it would reach freed memory.
            doc->rovat->Discontinue(nullptr);
            doc.reset();
        }
    }
}

// A DOM readied for a new document is UTF-8 with a declaration, whatever it held before.
TEST(PrepareXMLDocument, DeclaresVersionAndUtf8)
{
    struct Case
    {
        const char *name;
        // A factory instead of a finished document, so that the parsing happens inside the loop,
        // under the name of its case.
        std::function<std::unique_ptr<xml::Document>()> make;
    };
    const Case cases[] = {
        {"new", [] { return std::make_unique<xml::Document>(); }},
        {"without a declaration",
         [] { return xml::Document::parse(QByteArray("<a>ő</a>"), DocumentReadOptions()); }},
        {"in another encoding",
         [] {
             // Byte F5 is ő in ISO-8859-2. After preparation the same letter must be written as C5
             // 91, so the text is converted and the declaration is not merely relabelled.
             return xml::Document::parse(
                 QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?><a>\xF5</a>"),
                 DocumentReadOptions());
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto dom = c.make();
        PrepareXMLDocument(*dom);
        EXPECT_TRUE(dom->hasDeclaration());
        EXPECT_EQ(dom->version(), u"1.0"_s);
        EXPECT_EQ(dom->encoding(), u"UTF-8"_s);
        const QByteArray bytes = dom->toBytes();
        EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        // The new document has no root element, so for it the checks end with the declaration.
        if (dom->documentElement()) {
            EXPECT_TRUE(bytes.contains("<a>\xC5\x91</a>")); // ő in UTF-8
            // Reading the bytes back shows that the declared encoding and the one actually used
            // agree.
            EXPECT_EQ(xml::Document::parse(bytes, DocumentReadOptions())->documentElement().text(),
                      u"ő"_s);
        }
    }
}

TEST(TkyParentedNodeHandler, CharacterCheckInRequestsOnly)
{
    struct Case
    {
        const char *name;
        TDocumentType type;
        bool bound;
        const char *value;
        TkyState state;
    };
    // The same " Győr" is an error in a registration with a control bound, but passes in a
    // template document or without a control. The euro sign is refused even though code page 1250
    // has it.
    const Case cases[] = {
        {"valid text", dtRegistration, true, "Győr, Fő tér 1.", kysOK},
        {"leading blank", dtRegistration, true, " Győr", kysError},
        {"euro sign", dtChange, true, "10 €", kysError},
        {"template document", dtNone, true, " Győr", kysOK},
        {"unbound handler", dtRegistration, false, " Győr", kysOK},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = loadDocument(u"<K><v/></K>"_s);
        doc->SetDocumentType(c.type);
        // Turned on because the test also looks at what the control shows, not just at the
        // handler's state.
        doc->SetXMLInputErrorsDisplayed(true);
        int position = 0;
        TkyParentedNodeHandler *v =
            TkyParentedNodeHandler::Create(doc->DocumentElementHandler(), u"v"_s, position);
        TestControl control;
        if (c.bound)
            v->SetXMLInputControl(&control);
        v->NodeText();
        v->SetXMLNodeText(QString::fromUtf8(c.value));
        EXPECT_EQ(v->State(), c.state);
        if (c.state == kysError) {
            // The message ends with the name of the element in brackets, here v.
            EXPECT_EQ(v->StateString(), u"Érvénytelen karakter a beviteli mezőben. (v)"_s);
            EXPECT_TRUE(control.ErrorShown);
            EXPECT_EQ(control.ErrorText, v->StateString());
        }
    }
}

TEST(TDátum, DateValues)
{
    struct Case
    {
        const char *value;
        TkyState state;
    };
    // The form is a four-digit year with hyphens and no blanks, while month and day may have one
    // digit. The day must also exist: 2024 is a leap year and has a 29 February, 2023 does not. An
    // empty value is irrelevant, not an error.
    const Case cases[] = {
        {"2024-02-29", kysOK},    {"2023-02-29", kysError}, {"2024-2-3", kysOK},
        {"2024-02-30", kysError}, {"2024-02- 3", kysError}, {"2024 -02-03", kysError},
        {"24-02-03", kysError},   {"2024.02.03", kysError}, {"", kysIrrelevant},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        auto doc = loadDocument(u"<K><d/></K>"_s);
        int position = 0;
        auto *d =
            TkyNodeHandler::Construct<TDátum>(doc->DocumentElementHandler(), u"d"_s, position);
        d->NodeText();
        d->SetXMLNodeText(QString::fromUtf8(c.value));
        EXPECT_EQ(d->State(), c.state);
        if (c.state == kysError) {
            EXPECT_EQ(d->StateString(), u"A dátum kitöltése nem megfelelő."_s);
        }
        // Holds for the malformed and the empty values as well, so it says nothing about the value
        // being right.
        EXPECT_TRUE(d->XMLInput());
    }
}

TEST(TkyParentedInputNH, ChangedMarkFollowsTheControl)
{
    // A control that also offers the two optional interfaces. The handler is handed it as an input
    // control and has to discover them itself.
    class TrackingControl : public TestControl, public IChangeTracker, public IPopupExtendable
    {
    public:
        bool GetVáltozott() const override { return Mark; }
        void SetVáltozott(bool value) override { Mark = value; }
        bool GetExtendedPopup() const override { return Extended; }
        void SetExtendedPopup(bool value) override { Extended = value; }
        bool Mark = false;
        bool Extended = false;
    };
    auto doc = loadDocument(u"<K><v Változott=\"TRUE\">a</v></K>"_s);
    int position = 0;
    auto *v = TkyNodeHandler::Construct<TkyParentedInputNH>(doc->DocumentElementHandler(), u"v"_s,
                                                            position);
    TrackingControl control;
    v->SetXMLInputControl(&control);
    // Binding carries the mark from the document to the control, and "TRUE" in capitals counts as
    // set. It also switches the extended popup on.
    EXPECT_TRUE(control.Mark);
    EXPECT_TRUE(control.Extended);
    // From here the mark goes the other way: typing copies it from the control into the attribute.
    // An unset mark leaves the attribute in place with an empty value, and a set one is written as
    // "1", whatever spelling was loaded.
    control.Mark = false;
    control.Type(u"b"_s);
    EXPECT_EQ(toXml(*doc), u"<K><v Változott=\"\">b</v></K>"_s);
    control.Mark = true;
    control.Type(u"c"_s);
    EXPECT_EQ(toXml(*doc), u"<K><v Változott=\"1\">c</v></K>"_s);
}

namespace {

// Constructs a second handler in its own constructor, between its placement and its build.
class TEagerHandler : public TkyParentedNodeHandler
{
public:
    TEagerHandler(IkyXMLHandlerComponent *parent, const QString &name, int &position,
                  int &otherPosition)
        : TkyParentedNodeHandler(parent, name, position)
    {
        // Runs while the outer Construct is still at work, which is what makes that outer call
        // fail. This pointer is lost with the outer object, but the handler it points to stays
        // registered in the document.
        Other = Construct<TkyParentedNodeHandler>(parent, u"másik"_s, otherPosition);
    }
    TkyParentedNodeHandler *Other = nullptr;
};

// Builds its own children in Build and keeps them: the nested placements must not mix.
class TNestedHandler : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    // Build fills these pointers after the constructor has finished. A virtual call made from the
    // base constructor would not reach this class's Build at all.
    TkyParentedNodeHandler *First = nullptr;
    TkyParentedNodeHandler *Attribute = nullptr;
    TkyParentedNodeHandler *Second = nullptr;

protected:
    void Build() override
    {
        TkyParentedNodeHandler::Build();
        // Counts among this handler's own children and so starts at 0, independent of the position
        // the parent is using for its own.
        int position = 0;
        First = Create(this, u"első"_s, position);
        // An attribute has no place among the children, so no position is passed and második
        // follows első directly.
        Attribute = CreateAttributed(this, u"jel"_s);
        Second = CreateAsMandatory(this, u"második"_s, position);
        // The position is 2 here, one past the last child built above.
        CheckNoUnreadChildNode(XMLNode(), position);
    }
};

} // namespace

// Element and attribute handlers are placed where their constructor said, also when they build
// children of their own, and a handler that another handler's construction got in between is
// refused rather than placed with the other's name.
TEST(TkyParentedNodeHandler, PlacedWhereTheConstructorSaid)
{
    // The position counts child nodes, comments included: the comment is child 0, so a is created
    // at child 1, in front of the b already there, and b and n are found at 2 and 3. That leaves
    // the position at 4.
    auto doc = loadDocument(u"<K><!--c--><b/><n jel=\"1\"><második>x</második></n></K>"_s);
    TkyNodeHandler *root = doc->DocumentElementHandler();
    int position = 0;
    TkyParentedNodeHandler *a = TkyParentedNodeHandler::Create(root, u"a"_s, position);
    TkyParentedNodeHandler *b = TkyParentedNodeHandler::Create(root, u"b"_s, position);
    auto *n = TkyNodeHandler::Construct<TNestedHandler>(root, u"n"_s, position);
    EXPECT_EQ(position, 4);
    EXPECT_EQ(toXml(*doc),
              u"<K><!--c--><a/><b/><n jel=\"1\"><első/><második>x</második></n></K>"_s);
    EXPECT_EQ(a->XMLNode(), root->XMLNode().child(1));
    EXPECT_EQ(a->CreationMethod(), xcmCreated);
    EXPECT_EQ(b->CreationMethod(), xcmLoaded);
    EXPECT_EQ(n->First->XMLNode().localName(), u"első"_s);
    // The element második was loaded as the first child of n; creating első in front of it moved
    // it to index 1 and kept its text.
    EXPECT_EQ(n->Second->XMLNode().text(), u"x"_s);
    EXPECT_TRUE(n->Second->Mandatory());
    EXPECT_EQ(n->Attribute->XMLNode(), n->XMLNode().attributeNode(u"jel"_s));
    EXPECT_EQ(n->Attribute->ReportToNode(), n);
    EXPECT_EQ(n->IndexOfXMLNode(), 3);
    EXPECT_EQ(n->Second->IndexOfXMLNode(), 1);
    EXPECT_EQ(doc->GetHandler(n->XMLNode()), n);

    const int registered = doc->RegisteredCount();
    int otherPosition = 0;
    // The refused handler must leave nothing behind, neither its element e nor a registration, so
    // the count below grows by one for the inner handler alone.
    EXPECT_THROW((TkyNodeHandler::Construct<TEagerHandler>(root, u"e"_s, position, otherPosition)),
                 Exception);
    EXPECT_FALSE(toXml(*doc).contains(u"<e/>"_s));
    // The one built in between stays what it is, in its own place.
    EXPECT_EQ(doc->RegisteredCount(), registered + 1);
    EXPECT_EQ(root->XMLNode().child(1).localName(), u"másik"_s);
    // The inner placement started from 0, passed over the comment and put its element at child 1,
    // so its own position ends at 2.
    EXPECT_EQ(otherPosition, 2);
}

// The settings most handlers leave unset live out of line; setting them, and setting them back,
// works as before, and the handlers a document holds by the hundred thousand stay small.
TEST(TkyParentedNodeHandler, RareSettingsOutOfLine)
{
    // Breaks the build instead of a test run. A new member that would push a class over its limit
    // belongs with the settings kept out of line.
    static_assert(sizeof(TkyNodeHandler) <= 96);
    static_assert(sizeof(TkyParentedNodeHandler) <= 96);
    static_assert(sizeof(TkyParentedInputNH) <= 112);

    auto doc = loadDocument(u"<K><v>igen</v><w/></K>"_s);
    int position = 0;
    TkyParentedNodeHandler *v =
        TkyParentedNodeHandler::Create(doc->DocumentElementHandler(), u"v"_s, position);
    EXPECT_TRUE(v->DefaultValue().isEmpty());
    EXPECT_FALSE(v->OnQueryState());
    EXPECT_EQ(v->XMLInputControl(), nullptr);
    // With no default set, the loaded text counts as a change. Once the default is the same
    // "igen", the unchanged node no longer does.
    EXPECT_TRUE(v->Changed());
    v->SetDefaultValue(u"igen"_s);
    EXPECT_FALSE(v->Changed());
    EXPECT_FALSE(v->Clear()); // already the default
    int asked = 0;
    // The query overrides the state from inside the evaluation, by writing to the handler it is
    // given. The counter shows how often that happens.
    v->SetOnQueryState([&asked](IkyXMLHandlerComponent *sender) {
        ++asked;
        sender->SetState(kysWarning);
        sender->SetStateString(u"figyelem"_s);
    });
    v->SetXMLNodeText(u"nem"_s);
    EXPECT_TRUE(v->Changed());
    EXPECT_EQ(v->State(), kysWarning);
    EXPECT_EQ(asked, 1);
    TestControl control;
    v->SetXMLInputControl(&control);
    EXPECT_EQ(v->XMLInputControl(), &control);
    // Going back to the default is a real change this time, so the result is true, and the bound
    // control is given the text along with the node.
    EXPECT_TRUE(v->Clear());
    EXPECT_EQ(v->XMLNode().text(), u"igen"_s);
    EXPECT_EQ(control.Value, u"igen"_s);
    v->SetOnQueryState({});
    // Makes the next State evaluate afresh, now without the query, instead of answering from the
    // cache.
    v->InvalidateState();
    EXPECT_EQ(v->State(), kysIrrelevant);
    // Still one: binding the control and clearing the value did not evaluate the state in between.
    EXPECT_EQ(asked, 1);
    v->SetXMLInputControl(nullptr);
    EXPECT_EQ(v->XMLInputControl(), nullptr);
    v->SetDefaultValue({});
    EXPECT_TRUE(v->Changed());

    // The mandatory message is kept by its text, the same for every handler that has it.
    TkyParentedNodeHandler *w =
        TkyParentedNodeHandler::Create(doc->DocumentElementHandler(), u"w"_s, position);
    v->MakeMandatory(u"Kell."_s);
    w->MakeMandatory(u"Kell."_s);
    EXPECT_EQ(v->MandatoryMessage(), u"Kell."_s);
    EXPECT_EQ(w->State(), kysError);
    EXPECT_EQ(w->StateString(), u"Kell."_s);
    w->SetMandatoryMessage(u"Más."_s);
    EXPECT_EQ(w->MandatoryMessage(), u"Más."_s);
    EXPECT_EQ(v->MandatoryMessage(), u"Kell."_s);
    v->SetMandatoryMessage({});
    EXPECT_TRUE(v->MandatoryMessage().isEmpty());
    // Literals given by turns, and texts made at run time (each freed before the next takes
    // its place), are each kept as their own.
    for (int round = 0; round < 3; ++round)
        for (const QString &message : {u"Kell."_s, u"Más."_s, u"Harmadik."_s, u"Kell.!"_s}) {
            v->SetMandatoryMessage(message);
            EXPECT_EQ(v->MandatoryMessage(), message);
            // Round 0 makes "Kell.0" and so on, never equal to one of the literals, so a text that
            // slipped from one handler to the other would be seen at once.
            const QString made = message + QString::number(round);
            w->SetMandatoryMessage(made);
            EXPECT_EQ(w->MandatoryMessage(), made);
            EXPECT_EQ(v->MandatoryMessage(), message);
        }
    v->SetMandatoryMessage({});

    // Changes go to the parent's handler, or where they are sent instead.
    EXPECT_EQ(v->ReportToNode(), nullptr);
    // Null stands for the default route. Setting the root's handler explicitly is kept and
    // reported as such, although changes would go there anyway.
    v->SetReportToNode(doc->DocumentElementHandler());
    EXPECT_EQ(v->ReportToNode(), doc->DocumentElementHandler());
    v->SetReportToNode(w);
    EXPECT_EQ(v->ReportToNode(), w);
    (void)w->State();
    // Must hold before the change, or finding the state invalid afterwards would prove nothing.
    ASSERT_TRUE(w->StateValid());
    v->SetXMLNodeText(u"más"_s);
    EXPECT_FALSE(w->StateValid());
    v->SetReportToNode(nullptr);
    EXPECT_EQ(v->ReportToNode(), nullptr);
    (void)w->State();
    // With the redirection taken back, a change in v no longer reaches w, whose cached state stays
    // valid.
    v->SetXMLNodeText(u"újra"_s);
    EXPECT_TRUE(w->StateValid());
}

// The section's state comes from its items in error and in warning, in the items' order: the
// warnings up to the first error, then that error's message. It follows items put into and out
// of error and warning one at a time, items inserted in front and items removed, exactly as a
// walk over all items gives it (worked out here from the items themselves).
TEST(TRovat, TheStateFollowsTheItemsThroughEveryChange)
{
    // A deletion mark of "true" makes these otherwise empty items count as entered.
    SectionFixture f(u"<K><R><Alrovat Törölve=\"true\"/><Alrovat Törölve=\"true\"/>"
                     "<Alrovat Törölve=\"true\"/><Alrovat Törölve=\"true\"/></R></K>"_s,
                     dtRegistration);
    TRovat *rovat = f.rovat;
    // The state each item is given by its rule; an item not listed is left as it comes out.
    QHash<const TkyNodeHandler *, std::pair<TkyState, QString>> given;
    const TQueryState rule = [&given](IkyXMLHandlerComponent *sender) {
        const auto found = given.constFind(sender);
        if (found == given.constEnd() || found->first == kysOK)
            return;
        sender->SetState(found->first);
        sender->SetStateString(found->second);
    };
    for (TAlrovat *item : rovat->Alrovatok())
        item->SetOnQueryState(rule);
    auto item = [rovat](int index) { return rovat->Alrovatok().at(index); };
    auto give = [&given](TAlrovat *target, TkyState state, const QString &message) {
        // The new entry alone would go unnoticed, as the states are cached. The notice invalidates
        // the item and the section above it, so the next State asks the rule again.
        given[target] = {state, message};
        target->ChildNodeChanged();
    };
    // A walk over all items, in their order.
    auto expected = [rovat] {
        // An error ends the walk and its message replaces the warnings gathered so far. Without
        // one, the warnings are joined with CR LF and a text already contained in the result is
        // left out: W-új, W0, W0 gives "W-új", then "W0" once.
        std::pair<TkyState, QString> result{kysOK, QString()};
        for (TAlrovat *each : rovat->Alrovatok()) {
            if (each->State() == kysError)
                return std::pair<TkyState, QString>{kysError, each->StateString()};
            if (each->State() == kysWarning) {
                result.first = kysWarning;
                if (!result.second.contains(each->StateString()))
                    result.second +=
                        (result.second.isEmpty() ? u""_s : u"\r\n"_s) + each->StateString();
            }
        }
        return result;
    };
    auto count = [rovat](TkyState state) {
        return int(std::count_if(rovat->Alrovatok().cbegin(), rovat->Alrovatok().cend(),
                                 [state](TAlrovat *each) { return each->State() == state; }));
    };

    struct Step
    {
        const char *name;
        std::function<void()> change;
    };
    // The steps build on one another, so their order matters and the indexes mean the list as it
    // stands at that moment. After the insertion in front, the item that was at index 3 is at 4.
    const Step steps[] = {
        {"the third item in error", [&] { give(item(2), kysError, u"E2"_s); }},
        {"the first and the last in warning",
         [&] {
             give(item(0), kysWarning, u"W0"_s);
             give(item(3), kysWarning, u"W3"_s);
         }},
        {"the error mended", [&] { give(item(2), kysOK, {}); }},
        {"an empty item inserted in front",
         [&] { rovat->InsertNewAlrovat(0)->ChildNodeChanged(); }},
        {"the item in front given a warning",
         [&] {
             // The loop above gave the rule to the four loaded items only, so the inserted one has
             // to get it here.
             item(0)->SetOnQueryState(rule);
             // Written straight to the node and not through the handler, so the call that follows
             // is what announces the change.
             xml::Node(item(0)->Törölve()->XMLNode()).setText(u"true"_s);
             give(item(0), kysWarning, u"W-új"_s);
         }},
        {"the second and the last in error",
         [&] {
             give(item(4), kysError, u"E4"_s);
             give(item(2), kysError, u"E2b"_s);
         }},
        {"the first error removed",
         [&] {
             // Two errors stand at this point, E2b and behind it E4. With the first removed, the
             // section must move on to E4, although the item carrying it has not changed.
             given.remove(item(2));
             rovat->RemoveAlrovat(item(2));
             // Renumbering and the notice are calls of their own after a removal, and the notice
             // comes from an item that is still in the list.
             rovat->SorszámUpdate();
             item(0)->ChildNodeChanged();
         }},
        {"the last error mended, the same warning twice",
         [&] {
             give(item(3), kysOK, {});
             give(item(2), kysWarning, u"W0"_s);
         }},
        {"the item in front removed",
         [&] {
             given.remove(item(0));
             rovat->RemoveAlrovat(item(0));
             rovat->SorszámUpdate();
             item(0)->ChildNodeChanged();
         }},
        {"everything mended",
         [&] {
             for (TAlrovat *each : rovat->Alrovatok())
                 give(each, kysOK, {});
         }},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        // The section first, so that the items are evaluated through it.
        const TkyState state = rovat->State();
        const QString message = rovat->StateString();
        const auto [expectedState, expectedMessage] = expected();
        EXPECT_EQ(state, expectedState);
        EXPECT_EQ(message, expectedMessage);
        // The section's own tallies are compared with a count over the items. They count items,
        // not messages: two items with the same warning text are two here, though the text appears
        // once.
        EXPECT_EQ(rovat->ErrorItemCount(), count(kysError));
        EXPECT_EQ(rovat->WarningItemCount(), count(kysWarning));
    }
    EXPECT_EQ(rovat->State(), kysOK);
    // Four loaded items, one inserted and two removed leave three.
    EXPECT_EQ(rovat->Alrovatok().size(), 3);
}

namespace {

// A section whose subclass keeps one child of its own behind the items.
class TFixedLastRovat : public TRovat
{
public:
    using TRovat::TRovat;
    // Set in Build and bound to the element that follows the stored item.
    TkyParentedNodeHandler *Vég = nullptr;

protected:
    void Build() override
    {
        // No StartingNodeNumber is set after this, unlike in the section with the fixed item in
        // front, because the list still begins at child 0.
        TRovat::Build();
        int position = 1; // behind the stored item, which is bound after the build
        Vég = Create(this, u"Vég"_s, position);
    }
};

} // namespace

// What the section says follows the document's order, as a walk over every child would: an item's
// error before an error of the child behind the items, and the warnings joined in that order.
TEST(TRovat, TheStateTakesTheChildrenBehindTheItemsLast)
{
    auto doc = loadDocument(u"<K><R><Alrovat/><Vég/></R></K>"_s);
    doc->SetDocumentType(dtRegistration);
    int position = 0;
    auto *rovat = TkyNodeHandler::Construct<TFixedLastRovat>(
        doc->DocumentElementHandler(), u"R"_s, kItem, position, u"3"_s, u"Fejléc"_s, false);
    ASSERT_EQ(rovat->Alrovatok().size(), 1);
    // Checked before anything else, since the expected messages rest on the item coming first in
    // the document.
    ASSERT_EQ(rovat->Vég->IndexOfXMLNode(), 1);
    QHash<const TkyNodeHandler *, std::pair<TkyState, QString>> given;
    const TQueryState rule = [&given](IkyXMLHandlerComponent *sender) {
        const auto found = given.constFind(sender);
        if (found == given.constEnd())
            return;
        sender->SetState(found->first);
        sender->SetStateString(found->second);
    };
    TAlrovat *item = rovat->Alrovatok().at(0);
    // The item and the child behind it share one rule, which tells them apart by the sender.
    item->SetOnQueryState(rule);
    rovat->Vég->SetOnQueryState(rule);
    xml::Node(item->Törölve()->XMLNode()).setText(u"true"_s); // the item counts as entered
    xml::Node(rovat->Vég->XMLNode()).setText(u"x"_s);

    struct Step
    {
        TkyState state; // of the item and of the child behind it alike
        QString item, child;
        QString expected;
    };
    // Both handlers get the same state, so the order alone decides. Two warnings are joined, the
    // item's first; of two errors the item's is reported and the other stays unsaid.
    const Step steps[] = {
        {kysWarning, u"W-tétel"_s, u"W-vég"_s, u"W-tétel\r\nW-vég"_s},
        {kysError, u"E-tétel"_s, u"E-vég"_s, u"E-tétel"_s},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.item.toStdString());
        given[item] = {step.state, step.item};
        given[rovat->Vég] = {step.state, step.child};
        item->ChildNodeChanged();
        rovat->Vég->ChildNodeChanged();
        EXPECT_EQ(rovat->State(), step.state);
        EXPECT_EQ(rovat->StateString(), step.expected);
    }
}

} // namespace framework_rovat_test
} // namespace
