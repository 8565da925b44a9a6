#include "framework/paper/pagedesign.h"

#include "framework/controls/kymemo.h"

#include "support/gui/typing.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {
namespace framework_paper_pagedesign_test {

using namespace Qt::Literals::StringLiterals;

// A memo's limit is one of typing: a text given is shown whole however long, and typing makes the
// text no longer than the limit, or than the text given when that was longer.
TEST(PageDesignMemo, ALimitHoldsTypingButNotAGivenText)
{
    QWidget page;
    TkyMemo *memo = pagedesign::Memo(&page, 0, 0, 300, 44, 10);
    const struct
    {
        const char *name;
        QString given;
        QString typed;
        QString shown;
    } cases[] = {
        {"short", u"abc"_s, u"defghijklm"_s, u"abcdefghij"_s},
        {"given longer than the limit", u"0123456789012"_s, u"x"_s, u"0123456789012"_s},
        {"given longer, shortened, typed again", u"0123456789012"_s, u"\bxy"_s, u"012345678901x"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        memo->SetText(c.given);
        EXPECT_EQ(memo->toPlainText(), c.given);
        memo->moveCursor(QTextCursor::End);
        for (const QChar ch : c.typed) {
            if (ch == u'\b')
                QTest::keyClick(memo, Qt::Key_Backspace);
            else
                typeText(memo, QString(ch));
        }
        EXPECT_EQ(memo->toPlainText(), c.shown);
    }
}

} // namespace framework_paper_pagedesign_test
} // namespace
