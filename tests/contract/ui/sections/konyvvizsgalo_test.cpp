#include "contract/ui/sections/konyvvizsgalo.h"

#include "framework/controls/kychecktext.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kymemo.h"

#include "contract/ui/contractuitesting.h"
#include "support/chapterbench.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace contract;

namespace {

IkyXMLHandlerComponent *Auditor(TSzerződésminta *m)
{
    return m->ÁltalánosAdatok->Könyvvizsgáló;
}

} // namespace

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
        EXPECT_EQ(auditor->ÁllandóKönyvvizsgáló->XMLInputControl(), nullptr);
        bench.frame->kyEdit1->setFocus();
        typeText(bench.frame->kyEdit1, u"12345"_s);
        EXPECT_EQ(auditor->KamaraiNyilvántartásiSzám->XMLNode().text(), u"12345"_s);
    }
}
