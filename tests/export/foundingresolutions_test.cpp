#include "export/foundingresolutions.h"

#include "export/foundingtext.h"

#include "foundingdeedtesting.h"

#include "framework/verstring.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace deedtesting;
using namespace founding;

namespace {

void expectWhole(const QString &rtf)
{
    static const QRegularExpression placeholder(u"<[^<>]*>"_s);
    EXPECT_FALSE(rtf.contains(placeholder)) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains(u"{\\*\\generator Quintaro "_s + GetProgramVersion() + u'}'));
    for (QChar c : rtf)
        ASSERT_LT(c.unicode(), 128);
}

} // namespace

TEST(FoundingResolutions, KftMinutesWithAnUnnamedMember)
{
    OpenedFixture kft(u"kft-filled.xml"_s);
    TKftTársaságiSzerződés *deed = kft.Root().KftTársaságiSzerződés;
    deed->Tagok->Tag()->AddNewItemAfter(deed->Tagok->Tag()->Item(1));
    const QString canonical = kft.Canonical();
    const auto *manager = deed->ÜgyvezetésKépviselet->Ügyvezető->ItemAs<TKFTÜgyvezető>(1);
    const auto *chairman = deed->Tagok->Tag()->ItemAs<TKFTTag>(0);

    EXPECT_EQ(BuildPresentMembersList(deed->Tagok),
              u"\\tab \\'a3ukasz \\{Kov\\'e1cs\\}\\par \\tab\\tab P\\'e9lda Holding Zrt.\\par "_s);
    // Every member has a line, the unnamed one beginning with a blank; no share, no share phrase.
    EXPECT_EQ(BuildOwnershipList(deed->Tagok),
              u"\\'a3ukasz \\{Kov\\'e1cs\\} 60%-os \\'fczletr\\'e9sszel, 2\\~000\\~000 Ft "
              u"t\\'f6rzsbet\\'e9ttel\\par\r\n"
              u"P\\'e9lda Holding Zrt. 1\\~000\\~000 Ft t\\'f6rzsbet\\'e9ttel\\par\r\n"
              u"   t\\'f6rzsbet\\'e9ttel\\par\r\n"_s);
    const QString dots = QString(126, u'.');
    EXPECT_EQ(BuildMinutesSignatureList(deed->Tagok),
              u"\\par\r\n"_s + dots + u"\\par\r\nN\\'e9v: \\'a3ukasz \\{Kov\\'e1cs\\}\\par\r\n"_s +
                  u"\\par\r\n"_s + dots + u"\\par\r\nN\\'e9v: P\\'e9lda Holding Zrt.\\par\r\n"_s);
    EXPECT_EQ(BuildFurtherActivitiesList(deed->TevékenységiKörök),
              EscapeRTF(u"6202 Információ-technológiai szaktanácsadás"_s) + u"\\par \r\n"_s +
                  EscapeRTF(u"7022 Üzletviteli tanácsadás"_s) + u"\\par \r\n"_s);

    const QString rtf = GenerateKftFoundingMinutesRTF(deed, manager, chairman);
    expectWhole(rtf);
    for (const QString &expected :
         {u"JEGYZ\\'d5K\\'d6NYV"_s, u"amely k\\'e9sz\\'fclt 2025.03.05 napj\\'e1n Budapest"_s,
          u"\\'a3ukasz \\{Kov\\'e1cs\\} meg\\'e1llap\\'edtja"_s,
          u"1/2025.03.05. sz\\'e1m\\'fa hat\\'e1rozat"_s,
          u"T\\'f3th \\'c1gnes (anyja neve: ......"_s,
          u"R\\'f6vid n\\'e9v:\\tab \\'c1rv\\'edzt\\'fbr\\'f5 Kft."_s,
          u"Jelen vannak:\\tab \\'a3ukasz"_s, u"\\tab \\tab mint a t\\'e1rsas\\'e1g leend\\'f5"_s})
        EXPECT_TRUE(rtf.contains(expected)) << expected.toStdString();
    EXPECT_EQ(kft.Canonical(), canonical);
}

TEST(FoundingResolutions, FounderDecisionAndWarrant)
{
    OpenedFixture single(u"eszkft-company.xml"_s);
    const TEgyszemélyesKftAlapítóOkirat *deed = single.Root().ESzKftAlapítóOkirat;
    const auto *manager = deed->ÜgyvezetésKépviselet->Ügyvezető->ItemAs<TKFTÜgyvezető>(0);
    // A firm as founder: its name in the decision and under it; no further activity.
    EXPECT_EQ(FounderName(deed->Alapító), u"Anyavállalat Zrt."_s);
    EXPECT_TRUE(BuildFurtherActivitiesList(deed->TevékenységiKörök).isEmpty());
    const QString decision = GenerateEgyszKftFoundingDecisionRTF(deed, manager);
    expectWhole(decision);
    EXPECT_TRUE(decision.contains(u"ALAP\\'cdT\\'d3I HAT\\'c1ROZAT"_s));
    EXPECT_TRUE(decision.contains(u"amelyet hozott Anyav\\'e1llalat Zrt., mint"_s));
    EXPECT_TRUE(decision.contains(u"N\\'e9v: Anyav\\'e1llalat Zrt.\\par"_s));

    TLawyer lawyer;
    lawyer.Name = u"Dr. Ügyvéd Ödön"_s;
    const QString warrant =
        GenerateLOFoundingWarrantRTF(single.Root(), manager->TermészetesSzemély, lawyer);
    expectWhole(warrant);
    EXPECT_TRUE(warrant.contains(u"Meghatalmaz\\'e1s"_s));
    EXPECT_TRUE(warrant.contains(u"\\'d5sz \\'d6rs"_s));
    EXPECT_TRUE(warrant.contains(u"Dr. \\'dcgyv\\'e9d \\'d6d\\'f6n"_s));

    OpenedFixture nameless(u"eszkft-nameless.xml"_s);
    EXPECT_TRUE(BuildFounderSignature(nameless.Root().ESzKftAlapítóOkirat->Alapító).isEmpty());

    TFoundingDocument other;
    ASSERT_TRUE(other.NewEmptyDocument(tlotZrtAlapszabály));
    EXPECT_TRUE(GenerateLOFoundingWarrantRTF(*other.LétesítőOkirat(), nullptr, lawyer).isEmpty());
}
