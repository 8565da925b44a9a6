/*
 * Lays out the choice of whether a transfer of shares needs the company's consent, with the
 * reasons for refusal beneath it, and binds both to the template's node.
 */
#include "contract/ui/sections/reszveny.h"

#include "framework/controls/kychecktext.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"

using namespace Qt::Literals::StringLiterals;

namespace contract {

namespace {
constexpr int kWidth = 620;
}

TkySZM_reszveny_atruhazasanak_korlatozasa::TkySZM_reszveny_atruhazasanak_korlatozasa(
    QWidget *parent)
    : TkySZMFrame<TRészvényÁtruházás>(parent)
{
    int y = DeedLabel(this, u"A részvények átruházásához"_s, 0, 0, kWidth)->geometry().bottom() + 4;
    // The sentences are only what the user reads. The values bound to Korlátozás are "nem" and
    // "igen", so choosing the second option stands for "igen".
    kyCheckTextGroup1 = OptionGroup(
        this,
        {{u"a részvénytársaság beleegyezésére nincs szükség."_s, u"nem"_s, "kyCheckBox1"},
         {u"a részvénytársaság beleegyezésére van szükség a Polgári Törvénykönyvről szóló 2013. "
          u"évi V. törvény (Ptk.) 3:220 §-ában meghatározott módon."_s,
          u"igen"_s, "kyCheckBox2"}},
        20, y, kWidth - 20, "kyCheckTextGroup1");
    y = DeedLabel(this, u"A társasági beleegyezés megtagadásának oka(i):"_s, 0, y + 4, kWidth)
            ->geometry()
            .bottom() +
        4;
    kyMemo1 = NameMemo(this, 20, y, kWidth - 20, "kyMemo1");
    // The height is taken from the memo's bottom, so it follows the wrapped texts above.
    resize(kWidth + 40, kyMemo1->geometry().bottom() + 8);

    Bind(kyCheckTextGroup1, [](TRészvényÁtruházás *r) { return r->Korlátozás; });
    Bind(kyMemo1, [](TRészvényÁtruházás *r) { return r->MegtagadásOka; });
}

} // namespace contract

#include "moc_reszveny.cpp"
