#include "request/pages/basepages.h"
#include "request/pages/datasheet/kyadatlap8.h"
#include "request/pages/kyfejlec.h"
#include "request/pages/pageclassregistry.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kyradiobuttongroup.h"
#include "request/model/afanyilatkozat.h"

#include "pagetesting.h"
#include "support/recordingmessages.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
namespace request_pages_headerpages_test {

using namespace Qt::Literals::StringLiterals;
using namespace request;

TEST(HeaderPages, TitleFollowsTheDocumentType)
{
    TkyFejlec header;
    EXPECT_EQ(header.kyLblTitle->text(), u"kérelem"_s);
    header.SetDocumentType(dtNone); // the type it has: nothing changes
    EXPECT_EQ(header.kyLblTitle->text(), u"kérelem"_s);

    const std::pair<TDocumentType, QString> cases[] = {
        {dtRegistration, u"Cégbejegyzési kérelem"_s},
        {dtChange, u"Változásbejegyzési kérelem"_s},
        {dtReservation, u"Névfoglalási kérelem"_s},
        {dtNone, QString()},
    };
    for (const auto &[type, title] : cases) {
        header.SetDocumentType(type);
        EXPECT_EQ(header.kyLblTitle->text(), title);
        EXPECT_EQ(header.DocumentType(), type);
        header.kyLblTitle->setText(u"marker"_s);
        header.SetDocumentType(type); // the same type again does nothing
        EXPECT_EQ(header.kyLblTitle->text(), u"marker"_s);
    }

    TkyFejlecAlt general;
    general.SetDocumentType(dtChange);
    EXPECT_EQ(general.kyLblTitle->text(), u"Változásbejegyzési kérelem"_s);
    EXPECT_EQ(general.kyLblSubTitle->text(), u"Általános adatok"_s);
    EXPECT_GT(general.kyLblSubTitle->y(), general.kyLblTitle->y());

    // The page assembly and the print dialog set the type through the property.
    TkyFejlec byProperty;
    EXPECT_TRUE(byProperty.setProperty("DocumentType", int(dtReservation)));
    EXPECT_EQ(byProperty.kyLblTitle->text(), u"Névfoglalási kérelem"_s);

    TkyFejlecCegf formDependent;
    EXPECT_EQ(formDependent.kyLblTypeTitle->text(), u"(cégformától függő adatok)"_s);
    EXPECT_EQ(formDependent.kyLblSubTitle->text(), u"... adatai"_s);
    EXPECT_LE(formDependent.kyLblSubTitle->geometry().bottom(), formDependent.height());
}

TEST(HeaderPages, RegisteredUnderTheirNames)
{
    ClearPageClassRegistry();
    RegisterBasePages();
    EXPECT_EQ(FindPageClass(u"TkyFejlec"_s), StripeClass<TkyFejlec>());
    EXPECT_EQ(FindPageClass(u"TkyFejlecAlt"_s), StripeClass<TkyFejlecAlt>());
    EXPECT_EQ(FindPageClass(u"TkyFejlecCegf"_s), StripeClass<TkyFejlecCegf>());
    EXPECT_EQ(FindPageClass(u"TkyAdatlap8"_s), StripeClass<TkyAdatlap8>());
    EXPECT_EQ(FindPageClass(u"TkyAdatlap8C"_s), StripeClass<TkyAdatlap8C>());
    EXPECT_EQ(FindPageClass(u"TkyAdatlap8T"_s), StripeClass<TkyAdatlap8T>());
    // A page made from its class is of that class.
    QWidget parent;
    TkyStripe *page = FindPageClass(u"TkyAdatlap8C"_s)->Create(&parent);
    EXPECT_NE(dynamic_cast<TkyAdatlap8C *>(page), nullptr);
    ClearPageClassRegistry();
}

TEST(VatPages, EachBoxWritesItsElement)
{
    using TElement = TkyParentedNodeHandler *TÁFANyilatkozat::*;
    struct Case
    {
        const char *box;
        TElement element;
        const char *value;
    };
    const Case cases[] = {
        {"kyCheckBox31", &TÁFANyilatkozat::g_pont_1, "X"},
        {"kyCheckBox33", &TÁFANyilatkozat::g_pont_2, "X"},
        {"kyCheckBox2", &TÁFANyilatkozat::b_pont_1, "1"},
        {"kyCheckBox3", &TÁFANyilatkozat::b_pont_G, "G"},
        {"kyCheckBox4", &TÁFANyilatkozat::b_pont_H, "H"},
        {"kyCheckBox5", &TÁFANyilatkozat::b_pont_I, "I"},
        {"kyCheckBox6", &TÁFANyilatkozat::b_pont_J, "J"},
        {"kyCheckBox7", &TÁFANyilatkozat::b_pont_K, "K"},
        {"kyCheckBox8", &TÁFANyilatkozat::b_pont_L, "L"},
        {"kyCheckBox10", &TÁFANyilatkozat::b_pont_M, "M"},
        {"kyCheckBox11", &TÁFANyilatkozat::b_pont_R, "R"},
        {"kyCheckBox12", &TÁFANyilatkozat::b_pont_N, "N"},
        {"kyCheckBox13", &TÁFANyilatkozat::b_pont_S, "S"},
        {"kyCheckBox14", &TÁFANyilatkozat::b_pont_T, "T"},
        {"kyCheckBox28", &TÁFANyilatkozat::b_pont_V, "V"},
        {"kyCheckBox15", &TÁFANyilatkozat::b_pont_P, "P"},
        {"kyCheckBox16", &TÁFANyilatkozat::c_pont_6, "6"},
        {"kyCheckBox17", &TÁFANyilatkozat::c_pont_2, "2"},
        {"kyCheckBox18", &TÁFANyilatkozat::c_pont_7, "7"},
        {"kyCheckBox19", &TÁFANyilatkozat::c_pont_8, "8"},
        {"kyCheckBox20", &TÁFANyilatkozat::c_pont_5, "5"},
        {"kyCheckBox23", &TÁFANyilatkozat::j_pont, "X"},
        {"kyCheckBox9", &TÁFANyilatkozat::j_pont_2, "X"},
        {"kyCheckBox22", &TÁFANyilatkozat::e_pont_1, "1"},
        {"kyCheckBox30", &TÁFANyilatkozat::e_pont_8, "8"},
        {"kyCheckBox26", &TÁFANyilatkozat::e_pont_9, "9"},
        {"kyCheckBox29", &TÁFANyilatkozat::e_pont_7, "7"},
        {"kyCheckBox34", &TÁFANyilatkozat::k_pont_1, "X"},
        {"kyCheckBox35", &TÁFANyilatkozat::k_pont_2, "X"},
        {"kyCheckBox27", &TÁFANyilatkozat::f_pont_penzforgalom, "X"},
    };
    RegistrationFixture f(9);
    auto *page = f.Bind<TkyAdatlap8>(f.Adatlap());
    TÁFANyilatkozat *declaration = f.Adatlap()->ÁFANyilatkozat;
    ASSERT_EQ(page->ÁFANyilatkozat, declaration);
    EXPECT_EQ(page->SectionNodeHandler(), declaration);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        TkyCheckBox *box = page->Box(QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ((declaration->*c.element)->XMLInputControl(), box);
        clickGlyph(box);
        EXPECT_EQ((declaration->*c.element)->NodeText(), QString::fromLatin1(c.value));
        clickGlyph(box);
        EXPECT_EQ((declaration->*c.element)->NodeText(), QString());
    }

    // Point b): one group bound to a_pont.
    const std::pair<const char *, const char *> group[] = {
        {"kyCheckBox32", "2"}, {"kyCheckBox1", "1"}, {"kyCheckBox21", "3"}};
    for (const auto &[name, value] : group) {
        clickGlyph(page->Box(QString::fromLatin1(name)));
        EXPECT_EQ(declaration->a_pont->NodeText(), QString::fromLatin1(value));
        EXPECT_EQ(page->kyRadioButtonGroup1->GetXMLValue(), QString::fromLatin1(value));
    }
    EXPECT_FALSE(page->Box(u"kyCheckBox32"_s)->GetChecked());

    page->UnassignControls();
    EXPECT_EQ(declaration->a_pont->XMLInputControl(), nullptr);
    EXPECT_EQ(declaration->g_pont_1->XMLInputControl(), nullptr);
}

TEST(VatPages, CurrencyPageBindsBothBoxes)
{
    RegistrationFixture f(9);
    auto *page = f.Bind<TkyAdatlap8T>(f.Adatlap());
    TÁFANyilatkozat *declaration = f.Adatlap()->ÁFANyilatkozat;
    clickGlyph(page->kyCheckBox2);
    EXPECT_EQ(declaration->m_pont_1->NodeText(), u"X"_s);
    clickGlyph(page->kyCheckBox3);
    EXPECT_EQ(declaration->m_pont_2->NodeText(), u"X"_s);
}

TEST(VatPages, SmallBusinessTaxOnlyForSomeCompanyForms)
{
    const QString refused = u"Ez az elem ennél a cégformánál nem kitölthető."_s;
    for (TFirmTypeID code = 1; code <= 22; ++code) {
        SCOPED_TRACE(code);
        RegistrationFixture f(code);
        RecordingMessages messages;
        auto *page = f.Bind<TkyAdatlap8C>(f.Adatlap());
        EXPECT_EQ(page->FirmTypeID, code);
        TkyParentedNodeHandler *element = f.Adatlap()->ÁFANyilatkozat->i_pont;
        clickGlyph(page->kyCheckBox1);
        const bool allowed = QList<TFirmTypeID>{2, 3, 4, 7, 8, 10, 14, 16, 17, 20}.contains(code);
        EXPECT_EQ(page->kyCheckBox1->GetChecked(), allowed);
        EXPECT_EQ(element->NodeText(), allowed ? u"X"_s : QString());
        EXPECT_EQ(messages.texts(), allowed ? QStringList() : QStringList{refused});
    }
}

TEST(VatPages, ATickFromTheFileCanBeClearedWhereTheFormForbidsIt)
{
    RegistrationFixture f(5);
    RecordingMessages messages;
    TkyParentedNodeHandler *element = f.Adatlap()->ÁFANyilatkozat->i_pont;
    (void)element->NodeText(); // as a loaded file has it: a text element
    element->SetXMLNodeText(u"X"_s);
    ASSERT_EQ(element->NodeText(), u"X"_s);
    auto *page = f.Bind<TkyAdatlap8C>(f.Adatlap());
    EXPECT_TRUE(page->kyCheckBox1->GetChecked());

    clickGlyph(page->kyCheckBox1); // unticking is allowed and silent
    EXPECT_FALSE(page->kyCheckBox1->GetChecked());
    EXPECT_EQ(element->NodeText(), QString());
    EXPECT_TRUE(messages.shown.isEmpty());

    clickGlyph(page->kyCheckBox1); // ticking again is refused
    EXPECT_FALSE(page->kyCheckBox1->GetChecked());
    EXPECT_EQ(element->NodeText(), QString());
    EXPECT_EQ(messages.texts(), QStringList{u"Ez az elem ennél a cégformánál nem kitölthető."_s});
}

namespace {

// The three pages of the declaration bound to one request, as the paper binds them.
struct VatPagesOf
{
    TkyAdatlap8 *main;
    TkyAdatlap8C *smallBusiness;
    TkyAdatlap8T *currency;

    explicit VatPagesOf(RegistrationFixture &f)
        : main(f.Bind<TkyAdatlap8>(f.Adatlap()))
        , smallBusiness(f.Bind<TkyAdatlap8C>(f.Adatlap()))
        , currency(f.Bind<TkyAdatlap8T>(f.Adatlap()))
    {}
    // "T2" and "T3" are the boxes of the currency page, any other name a box of the main page.
    TCRBase *box(const QString &name) const
    {
        if (name == u"T2"_s)
            return currency->kyCheckBox2;
        if (name == u"T3"_s)
            return currency->kyCheckBox3;
        return main->Box(name);
    }
};

} // namespace

// Only what the user ticked is judged: a box never ticked, or ticked and cleared again, is no
// choice, whether the pages were shown, the request saved or opened again.
TEST(VatPages, OnlyTickedBoxesAreJudged)
{
    const QString missing = u"Az ÁFA nyilatkozat kitöltése kötelező."_s;
    struct Case
    {
        const char *ticks; // box names; "-" before a name ticks it and clears it again
        const char *rule;  // the start of the first broken rule's message; nullptr: valid
    };
    const char *const atLeastOne = "Az áfa-alanyiságra, illetve az áfa-adózási módra";
    const char *const exemptionCode = "Ha \"Az áfaalanyiság kizárása\" rovat";
    const Case cases[] = {
        {"", nullptr},
        {"-kyCheckBox2", nullptr},
        {"-kyCheckBox2 -T2 -kyCheckBox27", nullptr},
        // each choice that stands alone
        {"kyCheckBox1", nullptr},
        {"kyCheckBox32", nullptr},
        {"kyCheckBox2", nullptr},
        {"kyCheckBox3", nullptr},
        {"kyCheckBox7", nullptr},
        {"kyCheckBox8", nullptr},
        {"kyCheckBox16", nullptr},
        {"kyCheckBox17", nullptr},
        {"kyCheckBox18", nullptr},
        {"kyCheckBox20", nullptr},
        {"kyCheckBox2 kyCheckBox13", nullptr},
        {"kyCheckBox2 kyCheckBox27", nullptr},
        {"kyCheckBox2 T2", nullptr},
        // a statement of its own without the VAT status
        {"T2", atLeastOne},
        {"kyCheckBox27", atLeastOne},
        // contradicting pairs
        {"kyCheckBox32 kyCheckBox30", exemptionCode},
        {"kyCheckBox2 kyCheckBox4 kyCheckBox3", "A viszonteladói tevékenység egészére"},
        {"kyCheckBox2 kyCheckBox13 kyCheckBox14", "Az ingatlan bérbeadása"},
        {"kyCheckBox2 kyCheckBox28 kyCheckBox15", "Az ingatlan értékesítése"},
        {"kyCheckBox16 kyCheckBox17", "Az áfa-mentességre vonatkozó választás"},
        {"kyCheckBox2 kyCheckBox30 kyCheckBox26", "Ellentmondó nyilatkozat"},
        {"kyCheckBox2 kyCheckBox23 kyCheckBox9", "Bejelentés az Áfa tv. 49/A."},
        {"kyCheckBox2 kyCheckBox34 kyCheckBox35", "Az MNB- vagy EKB-árfolyam"},
        {"kyCheckBox2 T2 T3", "Társasági adó devizában"},
    };
    RecordingMessages messages;
    QTemporaryDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ticks);
        const QString path = dir.filePath(u"áfa.xml"_s);
        QStringList ticked;
        {
            RegistrationFixture f(7);
            const VatPagesOf pages(f);
            const QString ticks = QString::fromUtf8(c.ticks);
            for (const QString &tick : ticks.split(u' ', Qt::SkipEmptyParts)) {
                const bool cleared = tick.startsWith(u'-');
                TCRBase *box = pages.box(cleared ? tick.mid(1) : tick);
                ASSERT_NE(box, nullptr);
                clickGlyph(box);
                if (cleared)
                    clickGlyph(box);
                else
                    ticked << tick;
            }
            TÁFANyilatkozat *declaration = f.Adatlap()->ÁFANyilatkozat;
            const bool untouched = ticked.isEmpty();
            EXPECT_EQ(declaration->State(), c.rule || untouched ? kysError : kysOK);
            if (c.rule) {
                EXPECT_TRUE(declaration->StateString().startsWith(QString::fromUtf8(c.rule)))
                    << declaration->StateString().toStdString();
            } else {
                EXPECT_EQ(declaration->StateString(), untouched ? missing : QString());
            }
            ASSERT_TRUE(f.request.SaveFileAs(path));
        }
        messages.shown.clear();

        RegistrationFixture reopened(7);
        ASSERT_TRUE(reopened.request.OpenFile(path));
        EXPECT_TRUE(messages.shown.isEmpty()) << messages.texts().join(u'\n').toStdString();
        TÁFANyilatkozat *declaration = reopened.Adatlap()->ÁFANyilatkozat;
        const TkyState before = declaration->State();
        const QString message = declaration->StateString();
        const VatPagesOf pages(reopened);
        for (const char *name : {"kyCheckBox1", "kyCheckBox2", "kyCheckBox13", "kyCheckBox27",
                                 "kyCheckBox30", "T2", "T3"}) {
            const QString box = QString::fromLatin1(name);
            EXPECT_EQ(pages.box(box)->GetChecked(), ticked.contains(box)) << name;
        }
        // Showing the pages changes nothing of what is judged.
        EXPECT_EQ(declaration->State(), before);
        EXPECT_EQ(declaration->StateString(), message);
        EXPECT_EQ(before, c.rule || ticked.isEmpty() ? kysError : kysOK);
        if (c.rule) {
            EXPECT_TRUE(message.startsWith(QString::fromUtf8(c.rule))) << message.toStdString();
        } else {
            EXPECT_EQ(message, ticked.isEmpty() ? missing : QString());
        }
    }
}

} // namespace request_pages_headerpages_test
} // namespace
