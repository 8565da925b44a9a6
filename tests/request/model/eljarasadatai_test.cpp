/*
 * Tests two parts of a request: the procedure data in its registration and change forms, and the
 * details of the legal representative. Fixtures are built from XML text, and the checks look at
 * the order of the children after the build and at the state and message that a group takes from
 * its parts. The document type given to ModelFixture and the class given to Build have to agree,
 * so both are chosen from the same flag.
 */
#include "request/model/eljarasadatai.h"
#include "request/model/jogikepviseloadatai.h"
#include "request/model/tagoltcim.h"

#include "modeltesting.h"

#include <gtest/gtest.h>

namespace {
namespace request_model_eljarasadatai_test {

using namespace Qt::Literals::StringLiterals;
using namespace request;

TEST(TEljárásAdatai, EachKindPlacesItsMarksBetweenTheCommonOnes)
{
    // Both lists start with NévfoglalásiHatározat and end with OnlineEljárás, and share
    // ÁtalakulásNapja; the other marks belong to one kind alone.
    const QStringList registration{u"NévfoglalásiHatározat"_s, u"Szerződésminta"_s,
                                   u"Cégjegyzékszám"_s, u"ÁtalakulásNapja"_s, u"OnlineEljárás"_s};
    const QStringList change{u"NévfoglalásiHatározat"_s,
                             u"IsmételtBenyújtás"_s,
                             u"ÁtalakulásNapja"_s,
                             u"RtTőzsdeiBevezetésCsakTőkeemelés"_s,
                             u"KftJegyzettTőke"_s,
                             u"RtTőzsdeiBevezetés"_s,
                             u"RtTőzsdeiBevezetésIgazolása"_s,
                             u"OnlineEljárás"_s};
    struct Case
    {
        const char *name, *xml;
        bool change;
    };
    // The loaded registration holds its five children in the wrong order, so it tests sorting
    // alone. The loaded change holds four of eight, so it also tests that the missing ones are
    // added in their places.
    const Case cases[] = {
        {"new registration", "<R/>", false},
        {"loaded registration out of order",
         "<R><EljárásAdatai><OnlineEljárás>nem</OnlineEljárás><Cégjegyzékszám/><ÁtalakulásNapja/>"
         "<Szerződésminta>igen</Szerződésminta><NévfoglalásiHatározat/></EljárásAdatai></R>",
         false},
        {"new change", "<R/>", true},
        {"loaded change",
         "<R><EljárásAdatai><OnlineEljárás>igen</OnlineEljárás><KftJegyzettTőke>nem</"
         "KftJegyzettTőke>"
         "<IsmételtBenyújtás>igen</IsmételtBenyújtás><ÁtalakulásNapja/>"
         "</EljárásAdatai></R>",
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ModelFixture f(QString::fromUtf8(c.xml), c.change ? dtChange : dtRegistration);
        // The two handler classes are different types, so one branch is cast to the common base to
        // give the conditional expression a type.
        TEljárásAdataiBase *adatok = c.change
                                         ? static_cast<TEljárásAdataiBase *>(
                                               f.Build<TEljárásAdataiVáltozás>(u"EljárásAdatai"_s))
                                         : f.Build<TEljárásAdataiBejegyzés>(u"EljárásAdatai"_s);
        EXPECT_EQ(ChildNames(adatok->XMLNode()), c.change ? change : registration);
    }
}

TEST(TEljárásAdatai, NoCountsAsNothingEntered)
{
    struct Case
    {
        const char *value;
        TkyState state;
    };
    // A group whose one filled mark says "nem" is as irrelevant as an empty one, so a test for
    // non-empty text would not be enough here.
    const Case cases[] = {{"nem", kysIrrelevant}, {"igen", kysOK}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        ModelFixture f(
            u"<R><EljárásAdatai><OnlineEljárás>%1</OnlineEljárás></EljárásAdatai></R>"_s.arg(
                QString::fromUtf8(c.value)));
        auto *adatok = f.Build<TEljárásAdataiBejegyzés>(u"EljárásAdatai"_s);
        EXPECT_EQ(adatok->State(), c.state);
    }
    // Two digits are too few for the number, and the child's own message comes up unchanged as
    // that of the group.
    ModelFixture f(u"<R><EljárásAdatai><Cégjegyzékszám>01</Cégjegyzékszám></EljárásAdatai></R>"_s);
    auto *adatok = f.Build<TEljárásAdataiBejegyzés>(u"EljárásAdatai"_s);
    EXPECT_EQ(adatok->State(), kysError);
    EXPECT_EQ(adatok->StateString(), u"A cégjegyzékszám kitöltése nem megfelelő."_s);
}

TEST(TJogiKépviselőAdatai, RequiredPartsAndNoPublicSpaceWarning)
{
    const QString address =
        u"<TagoltCím><Irsz>9000</Irsz><Hely>Győr</Hely><Hsz>1</Hsz></TagoltCím>"_s;
    struct Case
    {
        QString content;
        TkyState state;
        QString message;
    };
    // Each row adds or corrects one part, so the messages show the order of the checks: the whole
    // group, the address, the presence of the e-mail, then its form. The address is accepted in
    // the third row already, since the complaint there has moved on to the e-mail.
    const Case cases[] = {
        {QString(), kysError, u"A jogi képviselő adatainak megadása kötelező."_s},
        {u"<Név>Dr. Kovács Anna</Név>"_s, kysError, u"A cím kitöltése kötelező."_s},
        {u"<Név>Dr. Kovács Anna</Név>"_s + address, kysError,
         u"Az e-mail cím megadása kötelező."_s},
        {u"<Név>Dr. Kovács Anna</Név>"_s + address + u"<E-mail>kovacs@iroda</E-mail>"_s, kysError,
         u"Hibás e-mail cím."_s},
        // The office address needs no public-space type.
        {u"<Név>Dr. Kovács Anna</Név>"_s + address + u"<E-mail>kovacs@iroda.hu</E-mail>"_s, kysOK,
         QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.content.toStdString());
        ModelFixture f(u"<R><JogiKépviselőAdatai>%1</JogiKépviselőAdatai></R>"_s.arg(c.content));
        auto *jogi = f.Build<TJogiKépviselőAdatai>(u"JogiKépviselőAdatai"_s);
        // Must come before State is read: the first row has no content and expects exactly this
        // text.
        jogi->MakeMandatory(u"A jogi képviselő adatainak megadása kötelező."_s);
        EXPECT_FALSE(jogi->TagoltCím->JellegNeeded());
        EXPECT_EQ(jogi->State(), c.state);
        EXPECT_EQ(jogi->StateString(), c.message);
    }
}

} // namespace request_model_eljarasadatai_test
} // namespace
