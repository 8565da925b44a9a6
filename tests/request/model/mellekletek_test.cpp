/*
 * Checks how the lists of attachments and of reserved names build themselves from XML and judge
 * their content. Each test hands a short document to a ModelFixture and has Build make the list
 * handler for a named child of the root. It then checks the items, state or message of that
 * handler, or the exception thrown. Building loads the items found and also pads the list with
 * empty ones, so the sizes expected here count both.
 */
#include "request/model/mellekletek.h"
#include "request/model/nevfoglalasok.h"

#include "modeltesting.h"

#include <gtest/gtest.h>

namespace {
namespace request_model_mellekletek_test {

using namespace Qt::Literals::StringLiterals;
using namespace request;

TEST(TMellékletek, AlwaysEndsInOneEmptyAttachment)
{
    ModelFixture fresh(u"<R/>"_s);
    auto *list = fresh.Build<TMellékletek>(u"Mellékletek"_s);
    // The root has no such child, so the build itself adds the element, with the count ahead of
    // the single item.
    EXPECT_EQ(ChildNames(list->XMLNode()), (QStringList{u"MellékletekSzáma"_s, u"Melléklet"_s}));
    ASSERT_EQ(list->Mellékletek().size(), 1);
    EXPECT_EQ(list->Mellékletek().first()->Nyelv->NodeText(), u"magyar"_s);
    EXPECT_EQ(list->State(), kysIrrelevant);

    // The XML comment between two items must be neither counted nor refused: three items are
    // loaded and one is added, which makes four.
    ModelFixture loaded(u"<R><Mellékletek><MellékletekSzáma>3</MellékletekSzáma>"
                        u"<Melléklet><Megnevezés>Létesítő okirat</Megnevezés>"
                        u"<Nyelv>magyar</Nyelv></Melléklet><!-- megjegyzés -->"
                        u"<Melléklet><Megnevezés>Aláírási címpéldány</Megnevezés><Nyelv/>"
                        u"</Melléklet><Melléklet><Megnevezés>Fordítás</Megnevezés>"
                        u"<Nyelv>angol</Nyelv></Melléklet></Mellékletek></R>"_s);
    list = loaded.Build<TMellékletek>(u"Mellékletek"_s);
    const QList<TMellékletNyelv *> items = list->Mellékletek();
    ASSERT_EQ(items.size(), 4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(items.at(i)->CreationMethod(), xcmLoaded);
        EXPECT_TRUE(items.at(i)->Changed());
    }
    EXPECT_EQ(items.at(1)->Nyelv->NodeText(), u"magyar"_s); // an empty language is Hungarian
    EXPECT_EQ(items.at(2)->Nyelv->NodeText(), u"angol"_s);
    // The added one holds nothing entered, so nothing keeps it in a saved file.
    EXPECT_EQ(items.at(3)->CreationMethod(), xcmCreated);
    EXPECT_FALSE(items.at(3)->Changed());
    EXPECT_FALSE(items.at(3)->Mandatory());
    // The nameless fourth item does not spoil the state, whereas a loaded item without a name
    // does, as the next test shows.
    EXPECT_EQ(list->State(), kysOK);
}

TEST(TMellékletek, AttachmentNeedsAName)
{
    ModelFixture f(u"<R><Mellékletek><Melléklet><Nyelv>angol</Nyelv></Melléklet></Mellékletek>"
                   u"</R>"_s);
    auto *list = f.Build<TMellékletek>(u"Mellékletek"_s);
    EXPECT_EQ(list->State(), kysError);
    EXPECT_EQ(list->StateString(), u"A melléklet megnevezését kötelező megadni."_s);
}

TEST(TMellékletek, NoticesACapitalReduction)
{
    ModelFixture f(u"<R><Mellékletek><Melléklet><Megnevezés>Létesítő okirat</Megnevezés>"
                   u"</Melléklet></Mellékletek></R>"_s);
    auto *list = f.Build<TMellékletek>(u"Mellékletek"_s);
    list->InvalidateState();
    EXPECT_FALSE(list->ReferencesLowering());
    Enter(list->Mellékletek().last()->Megnevezés, u"Határozat a tőkeleszállításról"_s);
    EXPECT_TRUE(list->ReferencesLowering());
    // last() is looked up anew, so this replaces the earlier name only as long as Enter has added
    // no further item behind it.
    Enter(list->Mellékletek().last()->Megnevezés, u"Határozat"_s);
    EXPECT_FALSE(list->ReferencesLowering());
}

TEST(ListsOfItems, AForeignElementIsRefusedWithoutItsName)
{
    const char *fixtures[] = {
        "<R><Mellékletek><MellékletekSzáma/><Melléklet/><Egyéb/></Mellékletek></R>",
        "<R><Névfoglalások><Névfoglalás/><Egyéb/></Névfoglalások></R>",
    };
    for (const char *xml : fixtures) {
        SCOPED_TRACE(xml);
        ModelFixture f(QString::fromUtf8(xml));
        try {
            // Each fixture holds the name of just one of the lists, so its own text tells which
            // handler to build.
            if (QString::fromUtf8(xml).contains(u"Mellékletek"_s))
                f.Build<TMellékletek>(u"Mellékletek"_s);
            else
                f.Build<TNévfoglalások>(u"Névfoglalások"_s);
            // Reached only if Build did not throw; FAIL returns from the test, so later fixtures
            // are then not tried.
            FAIL() << "a foreign element was accepted";
        } catch (const Exception &e) {
            // The whole message is compared, so adding the name of the refused element to it would
            // fail here.
            EXPECT_EQ(e.Message(), u"Hibás XML elem"_s);
        }
    }
}

TEST(TNévfoglalások, AtLeastFivePlaces)
{
    struct Case
    {
        int loaded, expected;
    };
    // Five is a lower limit, not a fixed size: 2 loaded items get 3 empty ones, while 7 stay 7.
    const Case cases[] = {{0, 5}, {2, 5}, {7, 7}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.loaded);
        QString names;
        for (int i = 1; i <= c.loaded; ++i)
            names += u"<Névfoglalás><Név>Név %1 Kft.</Név></Névfoglalás>"_s.arg(i);
        ModelFixture f(u"<R><Névfoglalások>%1</Névfoglalások></R>"_s.arg(names));
        auto *list = f.Build<TNévfoglalások>(u"Névfoglalások"_s);
        const QList<TNévfoglalás *> items = list->Névfoglalások();
        ASSERT_EQ(items.size(), c.expected);
        for (int i = 0; i < c.loaded; ++i)
            EXPECT_EQ(items.at(i)->Név->NodeText(), u"Név %1 Kft."_s.arg(i + 1));
        // With 2 loaded, the 3 empty places leave the list at OK; with none loaded, there is
        // nothing to judge.
        EXPECT_EQ(list->State(), c.loaded ? kysOK : kysIrrelevant);
    }
    // A short name alone counts as something entered, so the missing full name becomes an error of
    // the whole list.
    ModelFixture shortOnly(u"<R><Névfoglalások><Névfoglalás><RövidNév>R</RövidNév></Névfoglalás>"
                           u"</Névfoglalások></R>"_s);
    auto *list = shortOnly.Build<TNévfoglalások>(u"Névfoglalások"_s);
    EXPECT_EQ(list->State(), kysError);
    EXPECT_EQ(list->StateString(), u"Az elnevezés megadása kötelező."_s);
}

} // namespace request_model_mellekletek_test
} // namespace
