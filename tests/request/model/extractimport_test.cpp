// Extracts converted and opened as change requests by the request service.

#include "request/model/requestdocument.h"
#include "upgrade/extractconvert.h"

#include "framework/kydocument.h"
#include "support/recordingmessages.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QString Fixture(const char *name)
{
    return QStringLiteral(QUINTARO_FIXTURES_DIR "/extract/") + QString::fromUtf8(name);
}

} // namespace

TEST(ExtractImport, EachCompanyFormsExtractOpensAsItsChangeRequest)
{
    const std::pair<const char *, const char *> cases[] = {{"kft.xml", "09"}, {"zrt.xml", "10/Z"}};
    for (const auto &[name, form] : cases) {
        SCOPED_TRACE(name);
        RecordingMessages messages;
        request::TRequestDocument document;
        int picked = 0;
        const bool opened = document.OpenAndConvertFile(
            Fixture(name), &ConvertRegistryExtract, [&picked](xml::Node requestElement) {
                picked += requestElement.localName() == u"VáltozásbejegyzésiKérelem"_s;
                return true; // every item ticked
            });
        EXPECT_TRUE(opened);
        EXPECT_EQ(picked, 1);
        EXPECT_EQ(messages.texts(), QStringList()) << messages.texts().join(u'\n').toStdString();
        ASSERT_TRUE(document.kyDocument());
        const xml::Node request =
            document.kyDocument()->XMLDocument()->documentElement().firstChild();
        EXPECT_EQ(request.attributeValue(u"Cégforma"_s).toStdString(), form);
    }
}
