#include "export/szmrtfexport.h"

#include "export/contractdeedtesting.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace contract;

TEST(SZMDeedBtZrt, Smoke)
{
    for (TkySZMType form : {kySZMBt, kySZMZrt}) {
        DeedFixture f(form);
        form == kySZMBt ? FillBt(f) : FillZrt(f);
        const QString rtf = f.Build();
        EXPECT_FALSE(rtf.contains(u'<')) << rtf.toStdString();
        DeedFixture empty(form);
        const QString e = empty.Build();
        EXPECT_FALSE(e.contains(u'<')) << e.toStdString();
    }
}
