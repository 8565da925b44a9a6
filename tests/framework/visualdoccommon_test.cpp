/*
 * Exercises the file information kept in a comment beside the root element: finding or making that
 * comment, writing its payload and reading the history back. The payload stands between two copies
 * of a marker and holds named lines, with the history encoded once more inside its own line. A
 * round trip therefore runs through FindOrCreateFileInfoNode, EncodeFileInfoHistory, WriteFileInfo
 * and ReadFileInfoHistory in that order. Damaged or oversized payloads are expected to give an
 * empty history, not an error.
 */
#include "framework/visualdoccommon.h"

#include "framework/docutils.h"
#include "framework/verstring.h"
#include "framework/xmlreading.h"

#include "support/fixedclock.h"

#include <gtest/gtest.h>

namespace {
namespace framework_visualdoccommon_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// The 12-character marker twice with nothing between, which is what a newly made comment holds.
const QString emptyInfo = u"RmlsZUluZm8=RmlsZUluZm8="_s;

// Cuts one marker off each end before unpacking: a value of 64 characters leaves the 40 that start
// at position 12.
QString payloadOf(const xml::Node &node)
{
    const QString text = node.nodeValue();
    return DecompressFromBase64(text.mid(12, text.size() - 24));
}

} // namespace

TEST(FileInfo, WrittenFoundAndReadBack)
{
    auto doc = xml::Document::parse(u"<?xml version=\"1.0\"?><a/>"_s, DocumentReadOptions());
    const xml::Node created = FindOrCreateFileInfoNode(*doc);
    ASSERT_FALSE(created.isNull());
    EXPECT_EQ(doc->documentNode().lastChild(), created); // after the root
    EXPECT_EQ(created.nodeValue(), emptyInfo);
    EXPECT_TRUE(ReadFileInfoHistory(created).isEmpty());

    const QStringList history = {u"2025.03.05 14:07:09 Dokumentum létrehozva: 1.0.0.1"_s,
                                 u"2025.03.06 08:00:00 Mentés: 1.0.0.1 – őű"_s};
    const QString hash = SHA1HexOfString(u"<a/>"_s);
    // Encoding hides the saver's own line breaks, which would otherwise split the payload's Saver
    // line.
    const QString saver = Base64EncodeString(u"Dr. Kovács Éva\r\n\r\nK-123"_s, true);
    WriteFileInfo(hash, saver, EncodeFileInfoHistory(history), created);
    EXPECT_EQ(payloadOf(created), u"Hash="_s + hash + u"\r\nSaver="_s + saver + u"\r\nHistory="_s +
                                      EncodeFileInfoHistory(history) + u"\r\nUTF8=True\r\n"_s);

    // Through the file text and back: the same comment is found, not a second one made.
    auto reread = xml::Document::parse(doc->toBytes(), DocumentReadOptions());
    const int count = reread->documentNode().childCount();
    const xml::Node found = FindOrCreateFileInfoNode(*reread);
    EXPECT_EQ(reread->documentNode().childCount(), count);
    EXPECT_EQ(found, reread->documentNode().lastChild());
    EXPECT_EQ(ReadFileInfoHistory(found), history);

    // Empty values still write the four lines, so the comment is longer than the markers.
    WriteFileInfo({}, {}, {}, found);
    EXPECT_GT(found.nodeValue().size(), emptyInfo.size());
    EXPECT_TRUE(IsFileInfoNode(found));
    EXPECT_TRUE(ReadFileInfoHistory(found).isEmpty());
}

TEST(FileInfo, TheLastOfTwoCommentsWins)
{
    auto doc = xml::Document::parse(u"<a/>"_s, DocumentReadOptions());
    xml::Node top = doc->documentNode();
    for (const QString &line : {u"első"_s, u"második"_s}) {
        const xml::Node comment = doc->createComment(emptyInfo);
        top.appendChild(comment);
        WriteFileInfo(u"H"_s, {}, EncodeFileInfoHistory({line}), comment);
    }
    // Marked at the start only: not file information.
    top.appendChild(doc->createComment(u"RmlsZUluZm8=abc"_s));

    const xml::Node found = FindOrCreateFileInfoNode(*doc);
    // The root, the two written comments and the half-marked one stand at 0 to 3, so the later of
    // the two written ones is at 2.
    EXPECT_EQ(found, top.child(2));
    EXPECT_EQ(ReadFileInfoHistory(found), QStringList{u"második"_s});
    EXPECT_EQ(top.childCount(), 4);

    // A comment that only looks like it gets company: a real one is appended.
    auto other = xml::Document::parse(u"<a/><!--RmlsZUluZm8=abc-->"_s, DocumentReadOptions());
    const xml::Node made = FindOrCreateFileInfoNode(*other);
    // The root, the half-marked comment and the new one.
    EXPECT_EQ(other->documentNode().childCount(), 3);
    EXPECT_EQ(made.nodeValue(), emptyInfo);
}

TEST(FileInfo, HistoryWithoutTheUtf8FlagIsInTheSingleByteCodePage)
{
    auto doc = xml::Document::parse(u"<a/>"_s, DocumentReadOptions());
    xml::Node node = FindOrCreateFileInfoNode(*doc);
    const QString line = u"2010.01.02 03:04:05 Mentés: 2.1.0.0 – őŰ"_s;
    // Built by hand because WriteFileInfo adds the UTF8 line. Without that line the history must
    // be read as single-byte text, which is how the false argument encodes it here.
    const QString lines =
        u"Hash=X\r\nSaver=\r\nHistory="_s + Base64EncodeString(line + u"\r\n"_s, false) + u"\r\n"_s;
    node.setText(emptyInfo.left(12) + CompressToBase64(lines) + emptyInfo.left(12));
    EXPECT_EQ(ReadFileInfoHistory(node), QStringList{line});

    // Damaged payloads read as no history rather than failing.
    node.setText(emptyInfo.left(12) + u"!!nem base64!!"_s + emptyInfo.left(12));
    EXPECT_TRUE(ReadFileInfoHistory(node).isEmpty());
}

// The payload comes from the file: however far it would inflate, reading it stays bounded, and
// beyond what a history can use it counts as damaged.
TEST(FileInfo, OversizedOrTinyPayloadsGiveNoHistory)
{
    auto doc = xml::Document::parse(u"<a/>"_s, DocumentReadOptions());
    xml::Node node = FindOrCreateFileInfoNode(*doc);
    const QString marker = FileInfoMarker();
    const QString history = u"History="_s + EncodeFileInfoHistory({u"Mentés"_s}) + u"\r\n"_s;
    struct Case
    {
        const char *name;
        QString payload;
        QStringList history;
    };
    // The 16 MB row starts with a readable history, so its empty result shows that the payload is
    // dropped as a whole and not cut at a limit. The last two rows put short texts between the
    // markers directly, without CompressToBase64.
    const Case cases[] = {
        {"ordinary", CompressToBase64(history + u"UTF8=True\r\n"_s), {u"Mentés"_s}},
        {"inflates to 16 MB",
         CompressToBase64(history + u"Kitöltés="_s + QString(16 * 1024 * 1024, u'A')),
         {}},
        {"24 characters", u"SGlzdG9yeT1UV1Z1ZEdWeg=="_s, {}},
        {"one character", u"A"_s, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        node.setText(marker + c.payload + marker);
        EXPECT_EQ(ReadFileInfoHistory(node), c.history);
    }
}

TEST(FileInfo, HistoryLines)
{
    // Stops the clock so that the stamps are known in advance; 14:07:09 also shows that single
    // digits are padded with a zero.
    const FixedClock clock(QDateTime(QDate(2025, 3, 5), QTime(14, 7, 9)));
    const QString version = GetProgramVersion();
    QStringList history;
    AddCreatedHistoryLine(history);
    AddCreatedOnlineHistoryLine(history);
    AddUpdatedHistoryLine(u"4.25.2.0"_s, history);
    AddHistoryLine(u"Mentés: "_s + version, history);
    // Lines are appended in call order. AddHistoryLine puts only the time in front, so its caller
    // supplies the version.
    EXPECT_EQ(history, QStringList({
                           u"2025.03.05 14:07:09 Dokumentum létrehozva: "_s + version,
                           u"2025.03.05 14:07:09 Dokumentum létrehozva Online-ból: "_s + version,
                           u"2025.03.05 14:07:09 Dokumentum frissítve: 4.25.2.0 -> "_s + version,
                           u"2025.03.05 14:07:09 Mentés: "_s + version,
                       }));
}

} // namespace framework_visualdoccommon_test
} // namespace
