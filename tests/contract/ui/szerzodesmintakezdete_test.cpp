/*
 * Checks the stripes that head a contract template: one heading that takes its title, name and
 * preamble from the form given to SetMode(), and two Kft stripes with fixed texts. Each test on
 * widgets builds its own, sets the form before show(), and then reads label texts and geometry.
 * The last test runs a shared helper over all seven forms and both fixed stripes, and checks that
 * no shown label is cut, overlapped or outside its stripe.
 */
#include "contract/ui/szerzodesmintakezdete.h"

#include "framework/controls/kylabel.h"
#include "framework/resourceloader.h"

#include "contract/ui/contractuitesting.h"
#include "support/gui/labelink.h"
#include "support/gui/shots.h"

#include <QImage>
#include <QPainter>
#include <QStyle>

#include <gtest/gtest.h>

namespace {
namespace contract_ui_szerzodesmintakezdete_test {

using namespace Qt::Literals::StringLiterals;
using namespace contract;

TEST(TkySSzerzodesmintaKezdete, TheResourceHoldsThreeLinesPerForm)
{
    const QByteArray bytes = ReadResource(u"Uky4SZM_Szerzodesminta_kezdete"_s);
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // Seven forms with three lines each make 21 line ends. Both counts being 21 means that every
    // line feed follows a carriage return, so one bare line feed would fail the test.
    EXPECT_EQ(bytes.count("\r\n"), 21);
    EXPECT_EQ(bytes.count('\n'), 21);
}

TEST(TkySSzerzodesmintaKezdete, FormsWithATitleShowAllThree)
{
    struct Case
    {
        TkySZMType form;
        QString title, name, preamble;
    };
    const Case cases[] = {
        {kySZMBt, u"A BETÉTI TÁRSASÁG SZERZŐDÉSMINTÁJA"_s, u"Társasági szerződés"_s,
         u"Alulírott tagok, szerződésminta alkalmazásával, a következők szerint állapítják meg "
         u"az alábbi betéti társaság társasági szerződését:"_s},
        {kySZMKkt, u"A KÖZKERESETI TÁRSASÁG SZERZŐDÉSMINTÁJA"_s, u"Társasági szerződés"_s,
         u"Alulírott tagok, szerződésminta alkalmazásával, a következők szerint állapítják meg "
         u"az alábbi közkereseti társaság társasági szerződését:"_s},
        {kySZMEc, u"AZ EGYÉNI CÉG ALAPÍTÓ OKIRAT MINTÁJA"_s, u"Alapító okirat"_s,
         u"Alulírott alapító, szerződésminta alkalmazásával, a következők szerint állapítja meg "
         u"az alábbi egyéni cég alapító okiratát:"_s},
        {kySZMZrt, u"A ZÁRTKÖRŰEN MŰKÖDŐ RÉSZVÉNYTÁRSASÁG ALAPSZABÁLYMINTÁJA"_s, u"Alapszabály"_s,
         u"Alulírott részvényesek, szerződésminta alkalmazásával, a következők szerint "
         u"állapítják meg az alábbi zártkörűen működő részvénytársaság alapszabályát:"_s},
        {kySZM1szZrt, u"AZ EGYSZEMÉLYES ZÁRTKÖRŰEN MŰKÖDŐ RÉSZVÉNYTÁRSASÁG ALAPSZABÁLYMINTÁJA"_s,
         u"Alapszabály"_s,
         u"Alulírott részvényes, szerződésminta alkalmazásával, a következők szerint állapítja "
         u"meg az alábbi egyszemélyes zártkörűen működő részvénytársaság alapszabályát:"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.form));
        TkySSzerzodesmintaKezdete heading;
        heading.SetMode(c.form);
        heading.show();
        EXPECT_EQ(heading.kyLabel1->text(), c.title);
        EXPECT_EQ(heading.kyLabel2->text(), c.name);
        EXPECT_EQ(heading.kyLabel3->text(), c.preamble);
        // The designed layout stays; a title that needs a second line moves the rest down.
        EXPECT_TRUE(heading.kyLabel1->isVisible());
        // 19 is the height of a one-line title, and whatever the title needs beyond it shifts both
        // labels below and the stripe's bottom by the same amount. If the title grew to 38, extra
        // would be 19, and the name would stand at 54, the preamble at 86, with the stripe 143
        // high.
        const int extra = heading.kyLabel1->height() - 19;
        // Comparing the two conditions as booleans checks both directions: the one-member Zrt's
        // title must wrap, and no other title here may.
        EXPECT_EQ(extra > 0, c.form == kySZM1szZrt);
        EXPECT_EQ(heading.kyLabel2->y(), 35 + extra);
        EXPECT_EQ(heading.kyLabel3->y(), 67 + extra);
        EXPECT_EQ(heading.height(), 124 + extra);
        EXPECT_FALSE(heading.kyLabel2->font().bold());
        if (c.form == kySZMBt)
            saveShot(&heading, u"heading-bt"_s);
    }
}

TEST(TkySSzerzodesmintaKezdete, TheKftFormsHaveNoTitle)
{
    for (TkySZMType form : {kySZMKft, kySZM1szKft}) {
        SCOPED_TRACE(int(form));
        TkySSzerzodesmintaKezdete heading;
        heading.SetMode(form);
        heading.show();
        // The hidden title gives up its room, so the name starts at 0 here rather than at 35.
        EXPECT_FALSE(heading.kyLabel1->isVisible());
        EXPECT_EQ(heading.kyLabel2->y(), 0);
        EXPECT_EQ(heading.kyLabel3->y(), 35);
        // QRect::bottom() is top plus height minus one, so the added 1 gives the first row below
        // the preamble: the stripe ends right under it.
        EXPECT_EQ(heading.height(), heading.kyLabel3->geometry().bottom() + 1);
        // The name is bold in these two forms; the test of the forms with a title expects the
        // opposite.
        EXPECT_TRUE(heading.kyLabel2->font().bold());
        EXPECT_FALSE(heading.kyLabel3->font().italic());
        EXPECT_EQ(heading.kyLabel2->text(),
                  form == kySZMKft ? u"Társasági szerződés"_s : u"Alapító okirat"_s);
    }
}

TEST(TkySzerzodesmintaKezdeteKft, FixedHeadingsKeepTheirTrailingBlanks)
{
    TkySzerzodesmintaKezdeteKft kft;
    TkySzerzodesmintaKezdeteEgyszKft egysz;
    // A label that is not found yields a text that matches no expectation, so the check fails with
    // a readable message instead of dereferencing null.
    const auto text = [](QWidget &stripe, const char *name) {
        auto *label = stripe.findChild<TkyLabel *>(QString::fromLatin1(name));
        return label ? label->text() : u"<missing>"_s;
    };
    // The blank before the closing quote is part of the label's text and is compared as well;
    // trimming it in the stripe would fail here.
    EXPECT_EQ(text(kft, "kylblRendelet"),
              u"6. számú melléklet a 21/2006. (V. 18.) IM rendelethez "_s);
    EXPECT_EQ(text(kft, "kylblMinta"), u"A KORLÁTOLT FELELŐSSÉGŰ TÁRSASÁG SZERZŐDÉSMINTÁJA"_s);
    EXPECT_EQ(text(kft, "kylblSzerzodes"), u"Társasági szerződés"_s);
    EXPECT_TRUE(text(kft, "kylblTagok").endsWith(u"társasági szerződését:"_s));
    EXPECT_EQ(text(egysz, "kylblRendelet"),
              u"7. számú melléklet a 21/2006. (V. 18.) IM rendelethez "_s);
    EXPECT_EQ(text(egysz, "kylblOkirat"), u"Alapító okirat"_s);
    EXPECT_TRUE(text(egysz, "kylblAlapito").endsWith(u"alapító okiratát: "_s));
    EXPECT_EQ(kft.width(), 666);
}

namespace {

// Every label of a heading shows its whole text: as tall as its text wrapped to its width, within
// the stripe and clear of the others.
void ExpectWholeLabels(QWidget &stripe)
{
    // isVisibleTo() leaves out labels that are hidden in the stripe, such as the title of the two
    // Kft forms, so they are not measured.
    QList<TkyLabel *> shown;
    for (TkyLabel *label : stripe.findChildren<TkyLabel *>())
        if (label->isVisibleTo(&stripe))
            shown << label;
    // Guards the loop below, which would pass without checking anything if no labels were found. A
    // failed ASSERT returns only from this helper, so the caller goes on.
    ASSERT_GE(shown.size(), 2);
    for (TkyLabel *label : shown) {
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        EXPECT_TRUE(stripe.rect().contains(label->geometry()));
        // Nothing of its glyphs, the accents over its capitals included, stands above or below
        // the label, where the screen cuts it.
        ExpectInkWithinLabel(label);
        for (TkyLabel *other : shown) {
            if (other != label) {
                EXPECT_FALSE(label->geometry().intersects(other->geometry()));
            }
        }
    }
}

} // namespace

// The one-member forms' titles are wider than the stripe: they wrap and show both ends.
TEST(TkySSzerzodesmintaKezdete, EveryHeadingShowsItsWholeText)
{
    for (TkySZMType form :
         {kySZMKft, kySZM1szKft, kySZMBt, kySZMKkt, kySZMEc, kySZMZrt, kySZM1szZrt}) {
        SCOPED_TRACE(int(form));
        TkySSzerzodesmintaKezdete heading;
        heading.SetMode(form);
        heading.show();
        ExpectWholeLabels(heading);
        if (form == kySZM1szZrt)
            saveShot(&heading, u"heading-1szzrt"_s);
    }
    TkySzerzodesmintaKezdeteKft kft;
    kft.show();
    ExpectWholeLabels(kft);
    TkySzerzodesmintaKezdeteEgyszKft egysz;
    egysz.show();
    ExpectWholeLabels(egysz);
    saveShot(&egysz, u"heading-1szkft"_s);
    // Its title takes two lines, the rest follows below.
    auto *title = egysz.findChild<TkyLabel *>(u"kylblMinta"_s);
    ASSERT_NE(title, nullptr);
    EXPECT_GT(title->height(), 19);
}

} // namespace contract_ui_szerzodesmintakezdete_test
} // namespace
