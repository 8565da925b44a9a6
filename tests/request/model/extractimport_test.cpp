// Extracts converted and opened as change requests by the request service.

#include "request/model/requestdocument.h"
#include "upgrade/extractconvert.h"

#include "framework/kydocument.h"
#include "framework/usermessages.h"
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

// An extract handed already parsed is not read again: the file may be gone, and the extract is
// imported all the same. A parsed document that is no extract is refused as a file would be.
TEST(ExtractImport, AParsedExtractIsImportedWithoutReadingTheFile)
{
    const QString gone = u"/nonexistent/kivonat.xml"_s;
    RecordingMessages messages;
    request::TRequestDocument document;
    const auto pickAll = [](xml::Node) { return true; };
    std::shared_ptr<xml::Document> extract = xml::Document::load(Fixture("kft.xml"));
    EXPECT_TRUE(document.OpenAndConvertFile(gone, &ConvertRegistryExtract, pickAll, extract));
    EXPECT_EQ(messages.texts(), QStringList()) << messages.texts().join(u'\n').toStdString();
    ASSERT_TRUE(document.kyDocument());
    EXPECT_EQ(document.kyDocument()->XMLDocument()->documentElement().firstChild().attributeValue(
                  u"Cégforma"_s),
              u"09"_s);

    request::TRequestDocument other;
    std::shared_ptr<xml::Document> notAnExtract = xml::Document::parse(QByteArray("<Más/>"));
    EXPECT_FALSE(other.OpenAndConvertFile(gone, &ConvertRegistryExtract, pickAll, notAnExtract));
    RecordingMessages probe;
    ShowFileNotImportable();
    EXPECT_EQ(messages.texts(), probe.texts());
    EXPECT_FALSE(other.kyDocument());
}
