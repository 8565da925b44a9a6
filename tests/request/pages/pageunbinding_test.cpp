// A page going back to the pool lets go of every control still bound below it, however the
// control came to be bound: an edit on the page, one on a block inside it (the block binds its
// own), and a radio button group, which is no widget. The controls bound elsewhere stay bound, and
// the look-up of bound controls that the sweep relies on follows binding, unbinding and
// destruction.
#include "framework/controls/kyboundcontrol.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyradiobuttongroup.h"
#include "framework/kynodehandler.h"
#include "framework/paper/kystripe.h"
#include "request/pages/requestpage.h"

#include "support/documents.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

namespace {
namespace request_pages_pageunbinding_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// A block that binds its edit to its handler's child C when it is assigned, and lets go of it when
// unassigned, as the person and firm blocks do.
class Block : public TkyStripe
{
public:
    explicit Block(QWidget *parent)
        : TkyStripe(parent)
        , Edit(new TkyEdit(this))
    {}
    void AssignControls() override
    {
        TkyStripe::AssignControls();
        int position = 0;
        if (auto *handler = dynamic_cast<TkyNodeHandler *>(NodeHandler()))
            if (auto *c = dynamic_cast<TkyNodeHandler *>(handler->GetChild(u"C"_s, position)))
                c->SetXMLInputControl(Edit);
    }
    void UnassignControls() override
    {
        ++Unassigned;
        int position = 0;
        if (auto *handler = dynamic_cast<TkyNodeHandler *>(NodeHandler()))
            if (auto *c = dynamic_cast<TkyNodeHandler *>(handler->GetChild(u"C"_s, position)))
                c->SetXMLInputControl(nullptr);
        TkyStripe::UnassignControls();
    }
    TkyEdit *Edit;
    int Unassigned = 0;
};

struct Page
{
    Page()
        : doc(loadDocument(u"<A><B>b</B><K><C>c</C></K><R>1</R><D>d</D></A>"_s))
    {
        TkyNodeHandler *root = doc->DocumentElementHandler();
        int position = 0;
        b = root->AutoChild(u"B"_s, position, false, {}, {}, false);
        k = root->AutoChild(u"K"_s, position, false, {}, {}, false);
        int inner = 0;
        c = k->AutoChild(u"C"_s, inner, false, {}, {}, false);
        r = root->AutoChild(u"R"_s, position, false, {}, {}, false);
        d = root->AutoChild(u"D"_s, position, false, {}, {}, false);
        page = std::make_unique<TkyStripe>();
        edit = new TkyEdit(page.get());
        // A frame inside a frame, as a block sits on its page.
        auto *holder = new QWidget(page.get());
        block = new Block(holder);
        group = new TkyRadioButtonGroup(page.get());
        for (int i = 0; i < 2; ++i) {
            auto *option = new TkyRadioButton(page.get());
            option->SetTxtChecked(QString::number(i + 1));
            option->SetRadioButtonGroup(group);
        }
        elsewhere = std::make_unique<TkyEdit>();
    }

    std::unique_ptr<TkyDocument> doc; // first, so it outlives the widgets
    TkyNodeHandler *b = nullptr;
    TkyNodeHandler *k = nullptr;
    TkyNodeHandler *c = nullptr;
    TkyNodeHandler *r = nullptr;
    TkyNodeHandler *d = nullptr;
    std::unique_ptr<TkyStripe> page;
    TkyEdit *edit = nullptr;
    Block *block = nullptr;
    TkyRadioButtonGroup *group = nullptr;
    std::unique_ptr<TkyEdit> elsewhere; // on no page
};

} // namespace

TEST(PageUnbinding, EveryControlStillBoundBelowThePageLetsGoAndNoOtherDoes)
{
    Page p;
    const qsizetype before = TkyBoundControl::BoundCount();
    p.b->SetXMLInputControl(p.edit);
    p.block->SetNodeHandler(p.k);
    p.block->AssignControls();
    p.r->SetXMLInputControl(p.group);
    p.d->SetXMLInputControl(p.elsewhere.get());
    ASSERT_EQ(p.c->XMLInputControl(), p.block->Edit);
    EXPECT_EQ(TkyBoundControl::BoundCount(), before + 4);
    for (QObject *bound : {static_cast<QObject *>(p.edit), static_cast<QObject *>(p.block->Edit),
                           static_cast<QObject *>(p.group)})
        EXPECT_NE(TkyBoundControl::BoundControlOf(bound), nullptr)
            << bound->metaObject()->className();
    EXPECT_EQ(p.edit->text(), u"b"_s);
    EXPECT_EQ(p.block->Edit->text(), u"c"_s);

    request::UnbindPageControls(p.page.get());

    // The block was unassigned once and let go of its handler; every control of the page is free.
    EXPECT_EQ(p.block->Unassigned, 1);
    EXPECT_EQ(p.block->NodeHandler(), nullptr);
    EXPECT_EQ(p.b->XMLInputControl(), nullptr);
    EXPECT_EQ(p.c->XMLInputControl(), nullptr);
    EXPECT_EQ(p.r->XMLInputControl(), nullptr);
    for (QObject *free : {static_cast<QObject *>(p.edit), static_cast<QObject *>(p.block->Edit),
                          static_cast<QObject *>(p.group)})
        EXPECT_EQ(TkyBoundControl::BoundControlOf(free), nullptr)
            << free->metaObject()->className();
    // The control on no page keeps its handler, and typing there still reaches the document.
    EXPECT_EQ(p.d->XMLInputControl(), p.elsewhere.get());
    EXPECT_EQ(TkyBoundControl::BoundCount(), before + 1);
    p.elsewhere->setText(u"új"_s);
    EXPECT_EQ(p.d->NodeText(), u"új"_s);
    // The page's edit no longer writes into its node.
    p.edit->setText(u"más"_s);
    EXPECT_EQ(p.b->NodeText(), u"b"_s);
    p.d->SetXMLInputControl(nullptr);
    EXPECT_EQ(TkyBoundControl::BoundCount(), before);
}

TEST(PageUnbinding, AControlFreedWhileBoundLeavesTheLookUp)
{
    Page p;
    const qsizetype before = TkyBoundControl::BoundCount();
    p.b->SetXMLInputControl(p.edit);
    p.r->SetXMLInputControl(p.group);
    ASSERT_EQ(TkyBoundControl::BoundCount(), before + 2);
    const QObject *editAddress = p.edit;
    const QObject *groupAddress = p.group;
    delete p.edit;
    delete p.group;
    EXPECT_EQ(TkyBoundControl::BoundControlOf(editAddress), nullptr);
    EXPECT_EQ(TkyBoundControl::BoundControlOf(groupAddress), nullptr);
    EXPECT_EQ(TkyBoundControl::BoundCount(), before);
    EXPECT_EQ(p.b->XMLInputControl(), nullptr);
    EXPECT_EQ(p.r->XMLInputControl(), nullptr);
    // Unbinding the page after that finds nothing freed to touch.
    request::UnbindPageControls(p.page.get());
    EXPECT_EQ(TkyBoundControl::BoundCount(), before);
}

} // namespace request_pages_pageunbinding_test
} // namespace
