/*
 * Lays out three stripes: the choice of where announcements are published, the place and date of
 * signing, and the countersignature text. The constructors place the controls and bind them
 * through accessors that receive the stripe's element; the first and the last bind the element
 * itself, the signing stripe binds two fields of its element. The publication choice also works
 * out its error frame from the element's state, and the countersignature uses a memo of its own
 * that adjusts line ends when its value is read.
 */
#include "founding/ui/stripes/zaro.h"

#include "founding/ui/stripes/lodesign.h"

#include "framework/controls/kydatesimple.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyradiobuttongroup.h"
#include "framework/paper/pagedesign.h"

using namespace Qt::Literals::StringLiterals;

namespace founding {

using lodesign::Caption, lodesign::Hint, lodesign::Radio, lodesign::RadioGroup, lodesign::kInputs;

// ---- TkyLOCommonKozlemenyHelye ------------------------------------------------------------------

TkyLOCommonKozlemenyHelye::TkyLOCommonKozlemenyHelye(QWidget *parent)
    : TkyLOFrame(parent)
    , kyrgKozlemenyHelye(RadioGroup(this, "kyrgKozlemenyHelye"))
{
    resize(kLOPaperWidth, 52);
    Caption(this, u"A közlemények közzétételének helye: "_s, 8, 4);
    Hint(this, {u"Valamelyik pont jelölendő "_s}, 4);
    Radio(this, kyrgKozlemenyHelye, "kyrbCegkozlony", u"Cégközlöny"_s, u"Cégközlöny"_s, kInputs,
          26);
    // The caption is what the user reads, while SajátHonlap is the value the radio stands for in
    // the document; the caption can be reworded freely, the value cannot.
    Radio(this, kyrgKozlemenyHelye, "kyrbSajatHonlap", u"a társaság honlapja"_s, u"SajátHonlap"_s,
          kInputs + 200, 26);
    shpKozlemenyHelyeHiba = ErrorMark(this, {kInputs - 6, 22, 420, 27}, u"shpKozlemenyHelyeHiba"_s);
    Bind(kyrgKozlemenyHelye, [](TKözleményHelye *e) { return e; });
    UseQueryStateHook();
}

void TkyLOCommonKozlemenyHelye::UpdateHiba()
{
    // Framed while the required choice is missing and the document shows its errors.
    const TKözleményHelye *e = Element();
    // The null test comes first because the later terms use e. A choice that is not mandatory is
    // left unframed even when empty.
    ShowErrorMark(shpKozlemenyHelyeHiba,
                  e && HookAssigned() && ErrorsShown(e) && e->Mandatory() && !e->Changed());
}

// ---- TkyLOCommonKelt ----------------------------------------------------------------------------

TkyLOCommonKelt::TkyLOCommonKelt(QWidget *parent)
    : TkyLOFrame(parent)
    , kyedtHely(pagedesign::Edit(this, 60, 4, 240))
    , kydsDatum(new TkyDateSimple(this))
{
    resize(kLOPaperWidth, 34);
    Caption(this, u"Hely: "_s, 8, 6);
    kyedtHely->setObjectName(u"kyedtHely"_s);
    Caption(this, u"Dátum: "_s, 320, 6);
    kydsDatum->setObjectName(u"kydsDatum"_s);
    kydsDatum->move(380, 4);
    Bind(kyedtHely, [](TKelt *e) { return e->Hely; });
    Bind(kydsDatum, [](TKelt *e) { return e->Dátum; });
}

// ---- TkyLOEllenjegyzes --------------------------------------------------------------------------

TkyLOEllenjegyzesMemo::TkyLOEllenjegyzesMemo(QWidget *parent)
    : TkyMemo(parent)
{
    SetWantReturns(true);
    // Blanks at the ends belong to the text here, so the memo must not trim them.
    SetTrimXMLText(false);
}

QString TkyLOEllenjegyzesMemo::GetXMLValue()
{
    QString value = TkyMemo::GetXMLValue();
    // Typed text "a\r\nb" is returned as "a\nb". A value that was set and is still kept goes back
    // unchanged, so merely showing a document does not alter its text.
    if (!KeepsSetValue()) // what the user typed has its lines joined with LF
        value.replace(u"\r\n"_s, u"\n"_s);
    return value;
}

TkyLOEllenjegyzes::TkyLOEllenjegyzes(QWidget *parent)
    : TkyLOFrame(parent)
    , kymemEllenjegyzes(new TkyLOEllenjegyzesMemo(this))
{
    resize(kLOPaperWidth, 60);
    Caption(this, u"Okirati ellenjegyzés / közjegyzői okirat elemei:"_s, 8, 4);
    kymemEllenjegyzes->setObjectName(u"kymemEllenjegyzes"_s);
    kymemEllenjegyzes->setGeometry(8, 26, 620, 28);
    kymemEllenjegyzes->SetAutoHeight(true);
    Bind(kymemEllenjegyzes, [](TLOParentedNodeHandler *e) { return e; });
}

} // namespace founding

#include "moc_zaro.cpp"
