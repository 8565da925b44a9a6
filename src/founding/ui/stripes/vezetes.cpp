/*
 * Builds two form stripes and ties them to model elements: a pair of radio buttons for the right
 * of representation, and a block that sets the mandate above that pair. The constructors place the
 * widgets and register functions that pick each child's model part out of the bound element. After
 * that the state query hook does the work: the outer stripe's hook adjusts the status display,
 * then has both nested stripes refresh their marks.
 */
#include "founding/ui/stripes/vezetes.h"

#include "founding/ui/stripes/common.h"
#include "founding/ui/stripes/lodesign.h"

#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyradiobuttongroup.h"
#include "framework/controls/kyshape.h"
#include "framework/paper/pagedesign.h"

using namespace Qt::Literals::StringLiterals;

namespace founding {

// ---- TkyLOVezetesKepviseletiJog -----------------------------------------------------------------

TkyLOVezetesKepviseletiJog::TkyLOVezetesKepviseletiJog(QWidget *parent)
    : TkyLOFrame(parent)
    , kyrgKepviseletiJog(lodesign::RadioGroup(this, "kyrgKepviseletiJog"))
    , kyrbOnallo(GroupButton(this, kyrgKepviseletiJog, u"önálló"_s, u"Önálló"_s, kCaptionColumn, 6,
                             100, "kyrbOnallo"))
    , kyrbEgyuttes(GroupButton(this, kyrgKepviseletiJog, u"együttes"_s, u"Együttes"_s,
                               kCaptionColumn + 110, 6, 100, "kyrbEgyuttes"))
    , shpKepviseletiJogHiba(
          ErrorMark(this, QRect(kCaptionColumn - 3, 2, 220, 28), u"shpKepviseletiJogHiba"_s))
{
    resize(kLOPaperWidth, 32);
    pagedesign::Label(this, u"Képviseleti jog: "_s, 8, 6, 0);
    pagedesign::Info(this,
                     {u"Kitöltése nem kötelező, kitöltése esetén valamelyik pont jelölendő "_s},
                     kInfoColumn, 8);
    // The group is bound to the element itself, not to a child of it, and UpdateHiba tests the
    // text of that same element.
    Bind(kyrgKepviseletiJog, [](TKépviseletiJog *e) { return e; });
    UseQueryStateHook();
}

void TkyLOVezetesKepviseletiJog::UpdateHiba()
{
    TKépviseletiJog *e = Element();
    // The null test has to come first, as the later calls use the element. A blank right that is
    // not mandatory gets no mark.
    ShowErrorMark(shpKepviseletiJogHiba, e && HookAssigned() && ErrorsShown(e) && e->Mandatory() &&
                                             e->NodeText().isEmpty());
}

// ---- TkyLOVezetesBTUgyvezetes -------------------------------------------------------------------

TkyLOVezetesBTUgyvezetes::TkyLOVezetesBTUgyvezetes(QWidget *parent)
    : TkyLOFrame(parent)
    , kyLOCommonMegbizatas(new TkyLOCommonMegbizatas(this))
    , kyLOVezetesKepviseletiJog(new TkyLOVezetesKepviseletiJog(this))
{
    kyLOCommonMegbizatas->setObjectName(u"kyLOCommonMegbizatas"_s);
    kyLOVezetesKepviseletiJog->setObjectName(u"kyLOVezetesKepviseletiJog"_s);
    kyLOCommonMegbizatas->move(0, 0);
    // Heights are read from the finished children: a mandate 60 high puts the right at y = 60 and
    // makes the block 60 + 32 = 92 high.
    kyLOVezetesKepviseletiJog->move(0, kyLOCommonMegbizatas->height());
    resize(kLOPaperWidth, kyLOCommonMegbizatas->height() + kyLOVezetesKepviseletiJog->height());
    Nest(kyLOCommonMegbizatas, [](TBTÜgyvezetés *e) { return e->Megbízatás; });
    Nest(kyLOVezetesKepviseletiJog, [](TBTÜgyvezetés *e) { return e->Képviselet; });
    UseQueryStateHook();
}

void TkyLOVezetesBTUgyvezetes::QueryState()
{
    EnableStatusDisplayWhenFilled(Element());
    // Refreshed after the status display is set, because the mark of the right depends on
    // ErrorsShown.
    kyLOCommonMegbizatas->RefreshMarks();
    kyLOVezetesKepviseletiJog->RefreshMarks();
}

} // namespace founding

#include "moc_vezetes.cpp"
