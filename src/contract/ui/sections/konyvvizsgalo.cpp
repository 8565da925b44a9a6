/*
 * Builds the auditor chapter for every form from one constructor, steered by an outline of a
 * wording and up to two point numbers. The second number brings in the question about a permanent
 * auditor; the Kft's wording brings in letters and hints and drops the deputy. The auditor's data
 * is laid out in a helper widget with its own running top, b, while y runs in the chapter itself.
 * Once everything is placed, the controls are bound to paths inside TKönyvvizsgáló.
 */
#include "contract/ui/sections/konyvvizsgalo.h"

#include "framework/controls/kychecktext.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/paper/pagedesign.h"

using namespace Qt::Literals::StringLiterals;

namespace contract {

namespace {

// The data column is 640 wide and starts at 50, right of the point numbers.
constexpr int kKonyvvizsgaloPoint = 50;
constexpr int kKonyvvizsgaloWidth = 640;

} // namespace

// Without numbers the chapter has neither point labels nor the permanent-auditor question.
TkySZM_konyvvizsgalo::TkySZM_konyvvizsgalo(QWidget *parent)
    : TkySZM_konyvvizsgalo(parent, {wBase, nullptr, nullptr})
{}

TkySZM_konyvvizsgalo::TkySZM_konyvvizsgalo(QWidget *parent, const TOutline &outline)
    : TkySZMFrame<TKönyvvizsgáló>(parent)
{
    const bool kft = outline.Wording == wKft;
    int y = 0;
    // The second number works as the switch: only with it is the first one the number of the
    // question. Without it kyCheckTextGroup1 stays null.
    if (outline.Point2) {
        MightBreakBefore(
            DeedLabel(this, QString::fromUtf8(outline.Point1), 0, y, kKonyvvizsgaloPoint - 4));
        y = DeedLabel(this, u"A társaságnál állandó könyvvizsgáló"_s, kKonyvvizsgaloPoint, y, 500)
                ->geometry()
                .bottom() +
            2;
        kyCheckTextGroup1 = OptionGroup(this,
                                        {{u"működik."_s, u"működik."_s, "kyCheckBox1"},
                                         {u"nem működik."_s, u"nem működik."_s, "kyCheckBox2"}},
                                        kKonyvvizsgaloPoint, y, 500, "kyCheckTextGroup1");
        y += 6;
    }
    // The number beside the auditor's data. The Zrt passes 15.1. and 15.2., the first is used up
    // by the question, and 15.2. stands here; the Kkt's only number, 14.1., comes straight here;
    // the Kft has none.
    const char *point = outline.Point2 ? outline.Point2 : outline.Point1;
    if (point)
        MightBreakBefore(DeedLabel(this, QString::fromUtf8(point), 0, y, kKonyvvizsgaloPoint - 4));
    auto *body = new QWidget(this); // the auditor's data, laid out under the point's text
    // The Kft has no number column, so its data starts at the left edge. Everything inside is
    // placed relative to body, and this one move shifts it all.
    body->move(kft ? 0 : kKonyvvizsgaloPoint, y);
    int b = 0;
    if (kft) {
        Hint(body,
             {u"Kitöltése csak akkor kötelező, ha a társaságnál "_s,
              u"könyvvizsgáló megbízására kerül sor. "_s},
             kKonyvvizsgaloWidth + 4, b);
        // The second hint goes 24 pixels lower, to clear the two lines of the first.
        Hint(body, {u"Természetes személy könyvvizsgáló esetén kell kitölteni. "_s},
             kKonyvvizsgaloWidth + 4, b + 24);
        b = DeedLabel(body, u"a) Természetes személy könyvvizsgáló adatai: "_s, 0, b, 500)
                ->geometry()
                .bottom() +
            3;
    } else {
        b = DeedLabel(body, u"A társaság könyvvizsgálója:"_s, 0, b, 500)->geometry().bottom() + 3;
    }
    kySZM_nev_cim1 = Embedded<TkySZM_nev_cim>(body, b, "kySZM_nev_cim1");
    if (kft)
        kySZM_nev_cim1->SetCaptions(u"aa) Név "_s, u"ab) Lakcím "_s);
    // Measured after SetCaptions, as new captions can change the block's height.
    b = kySZM_nev_cim1->geometry().bottom() + 6;
    kyEdit1 = CaptionedEdit(
        body, kft ? u"ac) Kamarai nyilvántartási száma "_s : u"Kamarai nyilvántartási száma:"_s, b,
        "kyEdit1");
    if (kft) {
        Hint(body, {u"Könyvvizsgáló szervezet esetén kell kitölteni. "_s}, kKonyvvizsgaloWidth + 4,
             b);
        b = DeedLabel(body, u"b) Könyvvizsgáló szervezet adatai: "_s, 0, b, 500)
                ->geometry()
                .bottom() +
            3;
    }
    // From here on come the audit firm's data: ba) to bf) in the Kft, plain captions elsewhere.
    kyMemo1 = Beside(body, kft ? u"ba) Elnevezése "_s : u"Cégnév:"_s, new TkyMemo(body), b);
    kyMemo1->setObjectName(u"kyMemo1"_s);
    kyMemo1->SetAutoHeight(true);
    kyEdit7 = CaptionedEdit(body, kft ? u"bb) Cég esetén cégjegyzékszám "_s : u"Cégjegyzékszám:"_s,
                            b, "kyEdit7");
    kySZM_Address_field1 = Beside(body, kft ? u"bc) Székhely "_s : u"Székhely:"_s,
                                  new TkySZM_Address_field(body), b, 370, 27);
    kySZM_Address_field1->setObjectName(u"kySZM_Address_field1"_s);
    kySZM_nev_kamara_cim1 = Embedded<TkySZM_nev_kamara_cim>(body, b, "kySZM_nev_kamara_cim1");
    // The captions have to be set before the frame's bottom is read below, or the next control
    // would overlap it.
    kySZM_nev_kamara_cim1->SetCaptions(
        kft ? u"bd) A könyvvizsgálat elvégzéséért személyében felelős természetes személy neve "_s
            : u"A könyvvizsgálat elvégzéséért személyében felelős természetes személy neve:"_s,
        kft ? u"be) A könyvvizsgálat elvégzéséért személyében felelős természetes személy "
              u"lakcíme "_s
            : u"Lakcím:"_s);
    // The other forms keep the caption the frame comes with.
    if (kft)
        kySZM_nev_kamara_cim1->SetChamberCaption(
            u"bf) A könyvvizsgálat elvégzéséért személyében felelős természetes személy kamarai "
            u"nyilvántartási száma "_s);
    // The wrapped captions made the frame taller.
    b = kySZM_nev_kamara_cim1->geometry().bottom() + 6;
    // In the Kft kySZM_nev_cim2 stays null, and its binding is skipped further down.
    if (!kft) {
        b = DeedLabel(body, u"Helyettes könyvvizsgáló neve:"_s, 0, b, 500)->geometry().bottom() + 3;
        kySZM_nev_cim2 = Embedded<TkySZM_nev_cim>(body, b, "kySZM_nev_cim2");
    }
    // The mandate's dates belong to the auditor whether a person or a firm, hence the Kft's
    // letters c) and d) on the same level as a) and b).
    kyEdit3 = CaptionedEdit(
        body, kft ? u"c) A megbízatás kezdő időpontja "_s : u"A megbízatás kezdő időpontja:"_s, b,
        "kyEdit3");
    kyEdit6 = CaptionedEdit(
        body, kft ? u"d) A megbízatás megszűnésének időpontja "_s : u"A megbízatás lejárta:"_s, b,
        "kyEdit6");
    // Size body first: the chapter's height on the next line is taken from its bottom. The
    // chapter's width is 50 + 640 + 10 = 700.
    body->resize(kKonyvvizsgaloWidth, b);
    resize(kKonyvvizsgaloPoint + kKonyvvizsgaloWidth + 10, body->geometry().bottom() + 6);
    // Comes last in the layout, after body's geometry has been used for the chapter's size.
    Unwrap(body);

    using TAuditor = TKönyvvizsgáló;
    // Only the forms with two point numbers have this group.
    if (kyCheckTextGroup1)
        Bind(kyCheckTextGroup1, [](TAuditor *a) { return a->ÁllandóKönyvvizsgáló; });
    BindPerson(kySZM_nev_cim1, [](TAuditor *a) { return a->Személymutató; });
    Bind(kyEdit1, [](TAuditor *a) { return a->KamaraiNyilvántartásiSzám; });
    // The firm's name, registration number and seat all live in the same CégAzonosító, while the
    // natural person above has a Személymutató directly under the auditor.
    Bind(kyMemo1, [](TAuditor *a) { return a->Cégmutató->CégAzonosító->Név; });
    Bind(kyEdit7, [](TAuditor *a) { return a->Cégmutató->CégAzonosító->Cégjegyzékszám; });
    BindAddress(kySZM_Address_field1,
                [](TAuditor *a) { return a->Cégmutató->CégAzonosító->TagoltCím; });
    BindPerson(kySZM_nev_kamara_cim1,
               [](TAuditor *a) { return a->SzemélyiFelelős->Személymutató; });
    // The chamber number sits beside the person in SzemélyiFelelős, not inside Személymutató, so
    // BindPerson is given a different path and this edit is bound on its own.
    Bind(kySZM_nev_kamara_cim1->kyEdit3,
         [](TAuditor *a) { return a->SzemélyiFelelős->KamaraiNyilvántartásiSzám; });
    // The responsible person's frame shows the mother's name too: what is typed there (or taken
    // from the person picker) is kept.
    Bind(kySZM_nev_kamara_cim1->kyEdit2,
         [](TAuditor *a) { return a->SzemélyiFelelős->Személymutató->AnyjaNeve; });
    if (kySZM_nev_cim2)
        BindPerson(kySZM_nev_cim2, [](TAuditor *a) { return a->Helyettes->Személymutató; });
    Bind(kyEdit3, [](TAuditor *a) { return a->MegbízásKezdete; });
    Bind(kyEdit6, [](TAuditor *a) { return a->MegbízásVége; });
}

// A single number: no question about a permanent auditor, and 14.1. stands before the data.
TkySZM_konyvvizsgalo_kkt::TkySZM_konyvvizsgalo_kkt(QWidget *parent)
    : TkySZM_konyvvizsgalo(parent, {wBase, "14.1.", nullptr})
{}
// Two numbers: 15.1. for the question, 15.2. for the data.
TkySZM_konyvvizsgalo_zrt::TkySZM_konyvvizsgalo_zrt(QWidget *parent)
    : TkySZM_konyvvizsgalo(parent, {wBase, "15.1.", "15.2."})
{}
TkySZM_konyvvizsgalo_egysz_zrt::TkySZM_konyvvizsgalo_egysz_zrt(QWidget *parent)
    : TkySZM_konyvvizsgalo(parent, {wBase, "13.1.", "13.2."})
{}
// The Kft's wording carries its own letters, so it needs no numbers.
TkySZM_konyvvizsgalo_kft::TkySZM_konyvvizsgalo_kft(QWidget *parent)
    : TkySZM_konyvvizsgalo(parent, {wKft, nullptr, nullptr})
{}

} // namespace contract

#include "moc_konyvvizsgalo.cpp"
