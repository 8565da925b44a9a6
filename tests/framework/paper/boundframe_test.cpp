#include "framework/paper/boundframe.h"

#include "framework/controls/kyedit.h"
#include "framework/kydocument.h"
#include "framework/kyparentednodehandler.h"

#include "support/documents.h"
#include "support/gui/typing.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {
namespace framework_paper_boundframe_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Types over the edit's whole text, as a user who selects it first.
void retype(TkyEdit *edit, const QString &text)
{
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    typeText(edit, text);
}

// A person with a name and a city, as the models build their elements.
class TPerson : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;
    TkyParentedNodeHandler *Name = nullptr;
    TkyParentedNodeHandler *City = nullptr;

protected:
    void Build() override
    {
        TkyParentedNodeHandler::Build();
        int position = 0;
        Name = Construct<TkyParentedNodeHandler>(this, u"Név"_s, position);
        Name->SetXMLInput(true);
        City = Construct<TkyParentedNodeHandler>(this, u"Város"_s, position);
        City->SetXMLInput(true);
    }
};

// A frame over a person: the name through the table, the city bound by hand in the extension.
class TPersonFrame : public TkyBoundFrame<TPerson>
{
public:
    TPersonFrame()
        : name(new TkyEdit(this))
        , city(new TkyEdit(this))
    {
        Bind(name, [](TPerson *e) { return e->Name; });
    }
    TkyEdit *name;
    TkyEdit *city;
    int letGos = 0;

protected:
    void BindExtension(TPerson *element) override { Bindings().Bind(element->City, city); }
    void LetGo() override { ++letGos; }
};

struct Fixture
{
    Fixture()
        : doc(loadDocument(u"<R><P><Név>Kiss Anna</Név><Város>Pécs</Város></P>"
                           "<P><Név>Nagy Béla</Név><Város>Győr</Város></P><Q/></R>"_s))
    {
        TkyNodeHandler *root = doc->DocumentElementHandler();
        int position = 0;
        first = TkyNodeHandler::Construct<TPerson>(root, u"P"_s, position);
        second = TkyNodeHandler::Construct<TPerson>(root, u"P"_s, position);
        other = TkyNodeHandler::Construct<TkyParentedNodeHandler>(root, u"Q"_s, position);
    }
    void show(TPerson *person)
    {
        frame.SetNodeHandler(person);
        frame.AssignControls();
    }

    std::unique_ptr<TkyDocument> doc;
    TPerson *first = nullptr;
    TPerson *second = nullptr;
    TkyNodeHandler *other = nullptr;
    TPersonFrame frame;
};

} // namespace

// The table's and the extension's bindings show the element and write typed text back; another
// element of the class takes their place, and no binding is left to the one before.
TEST(TkyBoundFrame, BindsItsTableAndExtensionAndMovesToTheNextElement)
{
    Fixture f;
    f.show(f.first);
    EXPECT_EQ(f.frame.Element(), f.first);
    EXPECT_EQ(f.frame.name->text(), u"Kiss Anna"_s);
    EXPECT_EQ(f.frame.city->text(), u"Pécs"_s);
    retype(f.frame.city, u"Szeged"_s);
    EXPECT_EQ(f.first->City->NodeText(), u"Szeged"_s);

    const int letGos = f.frame.letGos;
    f.show(f.second);
    EXPECT_EQ(f.frame.letGos, letGos + 1); // what the extension bound goes first
    EXPECT_EQ(f.frame.name->text(), u"Nagy Béla"_s);
    EXPECT_EQ(f.frame.city->text(), u"Győr"_s);
    retype(f.frame.name, u"Nagy Bálint"_s);
    EXPECT_EQ(f.second->Name->NodeText(), u"Nagy Bálint"_s);
    EXPECT_EQ(f.first->Name->NodeText(), u"Kiss Anna"_s);
    f.first->City->SetXMLNodeText(u"Eger"_s); // the old element's change reaches no control
    EXPECT_EQ(f.frame.city->text(), u"Győr"_s);
}

// An element of another class, a null handler and unassigning all leave the frame unbound, so
// typing reaches no element.
TEST(TkyBoundFrame, LetsGoOnAnotherClassANullHandlerAndUnassign)
{
    struct Case
    {
        const char *name;
        void (*leave)(Fixture &);
    };
    const Case cases[] = {
        {"another class", [](Fixture &f) { f.frame.SetNodeHandler(f.other); }},
        {"null handler", [](Fixture &f) { f.frame.SetNodeHandler(nullptr); }},
        {"unassigned", [](Fixture &f) { f.frame.UnassignControls(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.show(f.first);
        c.leave(f);
        EXPECT_EQ(f.frame.Element(), nullptr);
        EXPECT_GE(f.frame.letGos, 2); // the element before, and this one
        retype(f.frame.name, u"Más Név"_s);
        retype(f.frame.city, u"Más Város"_s);
        EXPECT_EQ(f.first->Name->NodeText(), u"Kiss Anna"_s);
        EXPECT_EQ(f.first->City->NodeText(), u"Pécs"_s);
    }
}

// An element the document frees leaves the frame without it, never with a dangling one.
TEST(TkyBoundFrame, AnElementTheDocumentFreesIsForgotten)
{
    Fixture f;
    f.show(f.second);
    f.doc->DocumentElementHandler()->RemoveChild(f.second);
    EXPECT_EQ(f.frame.Element(), nullptr);
}

} // namespace framework_paper_boundframe_test
} // namespace
