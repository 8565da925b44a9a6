/*
 * Lays out the headings that stand above the first chapter of a template. One stripe takes its
 * title, name and preamble from a text resource by company form, and two Kft stripes carry fixed
 * wording. All of them create their labels at designed positions, set text and font, and then call
 * StackLabels, which measures the wrapped text and moves everything to its final place. Texts and
 * fonts must therefore be set before stacking; a later change would leave old heights and gaps.
 */
#include "contract/ui/szerzodesmintakezdete.h"

#include "contract/ui/sections/clauserules.h"
#include "framework/controls/kylabel.h"
#include "framework/resourceloader.h"

#include <QFontMetrics>
#include <QList>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace contract {

namespace {

constexpr int kLabelWidth = 642;

TkyLabel *HeadingLabel(QWidget *parent, const char *name, int top, int height, bool centred,
                       int width = kLabelWidth)
{
    auto *label = new TkyLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(0, top, width, height);
    // A centred title wider than the stripe goes on to a second line rather than lose both ends.
    label->setWordWrap(true);
    // Top alignment keeps the first line in place when the label is made taller than its text.
    label->setAlignment(centred ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The shown labels, each at least as tall as designed and as tall as its wrapped text, one under
// the other with the designed gaps (gaps[i] above labels[i]); the stripe ends under the last.
void StackLabels(QWidget *stripe, const QList<TkyLabel *> &labels, const QList<int> &heights,
                 const QList<int> &gaps)
{
    int y = 0;
    bool first = true;
    for (qsizetype i = 0; i < labels.size(); ++i) {
        TkyLabel *label = labels[i];
        // isHidden is true for a label that was itself hidden; isVisible would also be false for
        // the others as long as the stripe is not on screen.
        if (label->isHidden())
            continue;
        // The gap above the first shown label is dropped, so the stack starts at 0 whichever label
        // that is.
        if (!first)
            y += gaps[i];
        first = false;
        // Done before the height is measured, so that the measurement below sees the label as it
        // will be shown.
        KeepRoomForAccents(label);
        label->setGeometry(label->x(), y, label->width(),
                           std::max(heights[i], label->heightForWidth(label->width())));
        // The + 1 makes up for QRect's bottom being top + height - 1, so y is the first free pixel
        // and the gaps come out exact.
        y = label->geometry().bottom() + 1;
    }
    // The width stays; with no label shown the height becomes 0.
    stripe->resize(stripe->width(), y);
}

// The four labels of a fixed Kft heading, stacked from the top.
void FixedHeading(TkyStripe *stripe, const QString &rendelet, const QString &minta,
                  const char *nameLabel, const QString &name, const char *preambleLabel,
                  const QString &preamble)
{
    constexpr int width = 666;
    stripe->resize(width, 150);
    TkyLabel *labels[] = {
        HeadingLabel(stripe, "kylblRendelet", 0, 19, true, width),
        HeadingLabel(stripe, "kylblMinta", 30, 19, true, width),
        HeadingLabel(stripe, nameLabel, 60, 19, true, width),
        HeadingLabel(stripe, preambleLabel, 92, 57, false, width),
    };
    labels[0]->setText(rendelet);
    labels[1]->setText(minta);
    labels[2]->setText(name);
    labels[3]->setText(preamble);
    // Bold text runs wider and may wrap sooner, so it is set before the heights are measured.
    SetBold(labels[1], true);
    SetBold(labels[2], true);
    // With one-line texts 19 high, the tops come out as 0, 30, 60 and 92, the designed ones. The
    // preamble's minimum is one line, not its designed 57, so the stripe ends right under the
    // text.
    StackLabels(stripe, {labels[0], labels[1], labels[2], labels[3]}, {19, 19, 19, 19},
                {0, 11, 11, 13});
}

} // namespace

TkySSzerzodesmintaKezdete::TkySSzerzodesmintaKezdete(QWidget *parent)
    : TkyStripe(parent)
    , kyLabel1(HeadingLabel(this, "kyLabel1", 0, 19, true))
    , kyLabel2(HeadingLabel(this, "kyLabel2", 35, 19, true))
    , kyLabel3(HeadingLabel(this, "kyLabel3", 67, 57, false))
{
    // 124 is the end of the preamble as designed, 67 + 57; SetMode replaces it with the measured
    // height.
    resize(650, 124);
    SetBold(kyLabel1, true);
    QFont preamble = kyLabel3->font();
    preamble.setItalic(true);
    kyLabel3->setFont(preamble);
}

void TkySSzerzodesmintaKezdete::SetMode(TkySZMType szmType)
{
    const int type = int(szmType);
    // An unknown form leaves the texts and the layout untouched.
    if (type < 1 || type > 7)
        return;
    const QStringList lines =
        SplitResourceLines(ReadResourceText(u"Uky4SZM_Szerzodesminta_kezdete"_s));
    // A resource with too few lines gives empty texts instead of an index out of range.
    const auto line = [&lines](int index) {
        return index < lines.size() ? lines.at(index) : QString();
    };
    kyLabel1->setText(line(3 * type - 3));
    kyLabel2->setText(line(3 * type - 2));
    kyLabel3->setText(line(3 * type - 1));
    // Hiding the empty title makes StackLabels skip it: the name then stands at 0 and, if 19 high,
    // the preamble at 35.
    if (kyLabel1->text().isEmpty())
        kyLabel1->hide();
    if (szmType == kySZMKft || szmType == kySZM1szKft) {
        SetBold(kyLabel2, true);
        QFont plain = kyLabel3->font();
        plain.setBold(false);
        plain.setItalic(false);
        plain.setUnderline(false);
        plain.setStrikeOut(false);
        kyLabel3->setFont(plain);
    }
    // Without a title the name takes its place at the top, the preamble the name's.
    StackLabels(this, {kyLabel1, kyLabel2, kyLabel3}, {19, 19, 57},
                {0, 16, kyLabel1->isHidden() ? 16 : 13});
}

TkySzerzodesmintaKezdeteKft::TkySzerzodesmintaKezdeteKft(QWidget *parent)
    : TkyStripe(parent)
{
    FixedHeading(this, u"6. számú melléklet a 21/2006. (V. 18.) IM rendelethez "_s,
                 u"A KORLÁTOLT FELELŐSSÉGŰ TÁRSASÁG SZERZŐDÉSMINTÁJA"_s, "kylblSzerzodes",
                 u"Társasági szerződés"_s, "kylblTagok",
                 u"Alulírott tagok, szerződésminta alkalmazásával, a következők szerint "
                 u"állapítják meg az alábbi korlátolt felelősségű társaság társasági "
                 u"szerződését:"_s);
}

TkySzerzodesmintaKezdeteEgyszKft::TkySzerzodesmintaKezdeteEgyszKft(QWidget *parent)
    : TkyStripe(parent)
{
    FixedHeading(this, u"7. számú melléklet a 21/2006. (V. 18.) IM rendelethez "_s,
                 u"AZ EGYSZEMÉLYES KORLÁTOLT FELELŐSSÉGŰ TÁRSASÁG ALAPÍTÓ OKIRAT MINTÁJA"_s,
                 "kylblOkirat", u"Alapító okirat"_s, "kylblAlapito",
                 u"Alulírott alapító, szerződésminta alkalmazásával, a következők szerint "
                 u"állapítja meg az alábbi korlátolt felelősségű társaság alapító okiratát: "_s);
}

} // namespace contract

#include "moc_szerzodesmintakezdete.cpp"
