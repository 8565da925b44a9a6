#include "shell/ui/shellopen.h"

#include "shell/services/fakeopener.h"

#include <gtest/gtest.h>

namespace {
namespace shell_ui_shellopen_test {

using namespace Qt::Literals::StringLiterals;
using namespace shell;

// The window's "open" (the preview, the guide, the exported documents) goes through the desktop's
// opener and hears its exit status: xdg-open without a browser behind it (3) opened nothing.
TEST(TDesktopShellOpen, TellsWhetherTheDesktopsOpenerOpenedTheAddress)
{
    const QUrl url(u"http://127.0.0.1:4321/a1b2/"_s);
    for (const auto &[body, opened] : {std::pair{"exit 0", true}, std::pair{"exit 3", false}}) {
        SCOPED_TRACE(body);
        FakeOpener fake(body);
        TDesktopShellOpen open;
        EXPECT_EQ(open.Open(url), opened);
        EXPECT_EQ(fake.Opened(), QStringList{url.toString()});
    }
}

} // namespace shell_ui_shellopen_test
} // namespace
