/*
 * Exercises the auditor chapter in three ways: what typing and clicking write into the model, what
 * reaches the saved file, and what appears on a printed page. Auditor picks the component that the
 * chapter is bound to, and FilledAuditor supplies a model with its fields filled.
 * PrintsEveryFilledField runs one body for five forms, while the other tests set the Kft and the
 * Zrt side by side, since these differ in the controls they have.
 */
#include "contract/ui/sections/konyvvizsgalo.h"

#include "framework/controls/kychecktext.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kymemo.h"

#include "contract/ui/chapterprinting.h"
#include "contract/ui/contractuitesting.h"
#include "support/gui/chapterbench.h"

#include <gtest/gtest.h>

namespace {
namespace contract_ui_sections_konyvvizsgalo_test {

using namespace Qt::Literals::StringLiterals;
using namespace contract;

namespace {

IkyXMLHandlerComponent *Auditor(TSzerződésminta *m)
{
    return m->ÁltalánosAdatok->Könyvvizsgáló;
}

// An auditor with every field the chapter shows filled.
void FilledAuditor(TSzerződésminta *m)
{
    // The eight values stand in the order of the eight controls listed in PrintsEveryFilledField,
    // so a control added to that list needs its value here. The mother's name of the person
    // responsible is not filled, which leaves it for the test that types it.
    TKönyvvizsgáló *a = m->ÁltalánosAdatok->Könyvvizsgáló;
    Enter(a->Személymutató->Név, u"Vizsga Vilma"_s);
    Enter(a->KamaraiNyilvántartásiSzám, u"004567"_s);
    Enter(a->Cégmutató->CégAzonosító->Név, u"Mérleg Audit Kft."_s);
    Enter(a->Cégmutató->CégAzonosító->Cégjegyzékszám, u"01-09-123456"_s);
    Enter(a->SzemélyiFelelős->Személymutató->Név, u"Felelős Ferenc"_s);
    Enter(a->SzemélyiFelelős->KamaraiNyilvántartásiSzám, u"007890"_s);
    Enter(a->MegbízásKezdete, u"2025. január 1."_s);
    Enter(a->MegbízásVége, u"2029. május 31."_s);
}

// The chapter of the form printed alone: every filled field has ink where it stands.
template<class Frame>
void PrintsEveryFilledField(TkySZMType form, const char *trace)
{
    // The same checks run for five forms, so a failure has to carry the name of the form it came
    // from.
    SCOPED_TRACE(trace);
    ChapterBench<Frame> bench(form, FilledAuditor);
    bench.Bind(Auditor);
    // Frame must be TkySZM_konyvvizsgalo or derive from it, because the list of controls below is
    // reached through this base pointer and shared by the five forms.
    TkySZM_konyvvizsgalo *f = bench.frame;
    // Proves that the binding carried the model's text into the chapter. Otherwise missing ink
    // would not tell a printing failure from an empty control.
    ASSERT_EQ(f->kySZM_nev_cim1->kyEdit1->text(), u"Vizsga Vilma"_s);
    const QImage page = PrintedAlone(f);
    ASSERT_FALSE(page.isNull());
    const QList<std::pair<const char *, QWidget *>> fields = {
        {"name", f->kySZM_nev_cim1->kyEdit1},
        {"chamber number", f->kyEdit1},
        {"firm", f->kyMemo1},
        {"registration number", f->kyEdit7},
        {"person responsible", f->kySZM_nev_kamara_cim1->kyEdit1},
        {"their chamber number", f->kySZM_nev_kamara_cim1->kyEdit3},
        {"start", f->kyEdit3},
        {"end", f->kyEdit6},
    };
    // EXPECT lets the loop go on after a failure, so one run names each field that has no ink.
    for (const auto &[what, control] : fields)
        EXPECT_GT(InkOf(page, f, control), 0) << what;
    // The trace becomes part of the picture's name, for example konyvvizsgalo-Kft, which keeps the
    // five forms' pictures apart.
    bench.Shot(u"konyvvizsgalo-%1"_s.arg(QString::fromLatin1(trace)));
}

} // namespace

// The person responsible for the audit is a natural person of the template's format, mother's name
// included (a name the file must hold): each form's field for it writes that element, and the
// file keeps it.
TEST(TkySZM_konyvvizsgalo, TheResponsiblePersonsMothersNameIsWrittenAndSaved)
{
    // The lambda is generic because the two benches have different types. An ASSERT that fails in
    // it leaves only the lambda, so the Zrt block still runs after a failure in the Kft block.
    const auto check = [](auto &bench) {
        bench.Bind(Auditor);
        TkyEdit *mother = bench.frame->kySZM_nev_kamara_cim1->kyEdit2;
        // isVisibleTo asks whether the edit would show if the chapter did, so the answer does not
        // depend on the window being on screen.
        ASSERT_TRUE(mother->isVisibleTo(bench.frame));
        mother->setFocus();
        typeText(mother, u"Anya Anna"_s);
        TSzemélymutató *person =
            bench.Model()->ÁltalánosAdatok->Könyvvizsgáló->SzemélyiFelelős->Személymutató;
        // Two stages are checked apart: first that typing reached the element in the model, then
        // that the element with its text is in the saved XML.
        EXPECT_EQ(person->AnyjaNeve->XMLNode().text(), u"Anya Anna"_s);
        EXPECT_TRUE(bench.SavedXml().contains(u"<AnyjaNeve>Anya Anna</AnyjaNeve>"_s));
    };
    {
        SCOPED_TRACE("Kft");
        ChapterBench<TkySZM_konyvvizsgalo_kft> bench(kySZMKft, FilledAuditor);
        check(bench);
    }
    {
        SCOPED_TRACE("Zrt");
        ChapterBench<TkySZM_konyvvizsgalo_zrt> bench(kySZMZrt, FilledAuditor);
        check(bench);
    }
}

// The Zrt has a standing auditor option and a deputy, and both write to the model. The Kft has
// neither control, which the test states as null pointers, so code shared by the forms must check
// these members before using them.
TEST(TkySZM_konyvvizsgalo, TheFormsBindWhatTheyShow)
{
    {
        SCOPED_TRACE("Zrt");
        ChapterBench<TkySZM_konyvvizsgalo_zrt> bench(kySZMZrt);
        bench.Bind(Auditor);
        TKönyvvizsgáló *auditor = bench.Model()->ÁltalánosAdatok->Könyvvizsgáló;
        QTest::mouseClick(bench.frame->findChild<TkyCheckText *>(u"kyCheckBox2"_s), Qt::LeftButton,
                          {}, QPoint(30, 6));
        EXPECT_EQ(auditor->ÁllandóKönyvvizsgáló->XMLNode().text(), u"nem működik."_s);
        // The next lines dereference the pointer, so a missing deputy field has to end the test
        // here.
        ASSERT_NE(bench.frame->kySZM_nev_cim2, nullptr);
        bench.frame->kySZM_nev_cim2->kyEdit1->setFocus();
        typeText(bench.frame->kySZM_nev_cim2->kyEdit1, u"Helyettes Hugó"_s);
        EXPECT_EQ(auditor->Helyettes->Személymutató->Név->XMLNode().text(), u"Helyettes Hugó"_s);
        bench.frame->kyMemo1->setFocus();
        typeText(bench.frame->kyMemo1, u"Audit Kft."_s);
        EXPECT_EQ(auditor->Cégmutató->CégAzonosító->Név->XMLNode().text(), u"Audit Kft."_s);
    }
    {
        SCOPED_TRACE("Kft");
        ChapterBench<TkySZM_konyvvizsgalo_kft> bench(kySZMKft);
        bench.Bind(Auditor);
        TKönyvvizsgáló *auditor = bench.Model()->ÁltalánosAdatok->Könyvvizsgáló;
        EXPECT_EQ(bench.frame->kySZM_nev_cim2, nullptr); // no deputy
        EXPECT_EQ(bench.frame->kyCheckTextGroup1, nullptr);
        // The element is still in the Kft's model. It only has no input control attached, because
        // the option that would write it is not on this form.
        EXPECT_EQ(auditor->ÁllandóKönyvvizsgáló->XMLInputControl(), nullptr);
        bench.frame->kyEdit1->setFocus();
        typeText(bench.frame->kyEdit1, u"12345"_s);
        EXPECT_EQ(auditor->KamaraiNyilvántartásiSzám->XMLNode().text(), u"12345"_s);
    }
}

// What the editor shows of the auditor is on paper too, in every form's chapter.
TEST(TkySZM_konyvvizsgalo, EveryFormPrintsTheFieldsItShows)
{
    PrintsEveryFilledField<TkySZM_konyvvizsgalo_kft>(kySZMKft, "Kft");
    // The Bt uses the base chapter itself, while the other four forms each have a class of their
    // own.
    PrintsEveryFilledField<TkySZM_konyvvizsgalo>(kySZMBt, "Bt");
    PrintsEveryFilledField<TkySZM_konyvvizsgalo_kkt>(kySZMKkt, "Kkt");
    PrintsEveryFilledField<TkySZM_konyvvizsgalo_zrt>(kySZMZrt, "Zrt");
    PrintsEveryFilledField<TkySZM_konyvvizsgalo_egysz_zrt>(kySZM1szZrt, "1szZrt");
}

} // namespace contract_ui_sections_konyvvizsgalo_test
} // namespace
