// Files of hostile shapes against every reader of the program: the three openers, the extract's
// import and both stores. Each file is opened or refused with a message in Hungarian, never a
// crash, and a refused file leaves the document that was open as it was; a store that cannot be
// read is set aside and the program goes on with an empty one. A change of a parse option or a
// bound must keep every row so.

#include "../services/storetesting.h"
#include "support/recordingmessages.h"
#include "support/testfiles.h"

#include "contract/model/contractdocument.h"
#include "founding/model/foundingdocument.h"
#include "framework/kydocument.h"
#include "framework/safefile.h"
#include "framework/valuelimits.h"
#include "framework/visualdoccommon.h"
#include "request/model/requestdocument.h"
#include "shell/services/clientbase.h"
#include "shell/services/storedsettings.h"
#include "upgrade/extractconvert.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <unistd.h>

namespace {
namespace shell_ui_hostilefiles_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// What the stores make of a shape: set aside when damaged or kept (either), read whole, or kept in
// place as too large (never set aside, never written over).
enum class AsStore { Either, Read, TooLarge };

struct Shape
{
    const char *name;
    std::function<QByteArray()> make; // called once, when the shape's file is written
    AsStore asStore = AsStore::Either;
};

// A shape written once for the binary: the largest take some hundreds of megabytes to make, and
// only their files are kept.
struct ShapeFile
{
    const char *name;
    QString path;
    qint64 size;
    AsStore asStore;
};

const QByteArray kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

QByteArray rooted(const QByteArray &inside, const QByteArray &after = {})
{
    return kDeclaration + "<Nyomtatvány>" + inside + "</Nyomtatvány>" + after;
}

QByteArray nestedShape(int levels)
{
    return rooted(QByteArray("<e>").repeated(levels - 1) + QByteArray("</e>").repeated(levels - 1));
}

QByteArray manyAttributes(int count)
{
    QByteArray attributes;
    for (int i = 0; i < count; ++i)
        attributes += " a" + QByteArray::number(i) + "=\"\"";
    return attributes;
}

// A file of exactly `size` bytes: a root, then a processing instruction after it filling the rest.
QByteArray ofSize(qint64 size)
{
    const QByteArray head = rooted({}, "<?p ");
    return head + QByteArray(qsizetype(size) - head.size() - 2, 'a') + "?>";
}

QByteArray forgedFileInfo(qsizetype length)
{
    const QByteArray marker = FileInfoMarker().toLatin1();
    return "\r\n<!--" + marker + QByteArray(length, 'A') + marker + "-->";
}

std::vector<Shape> makeShapes()
{
    {
        const qsizetype text = MaxDocumentTextLength;
        const QByteArray value = QByteArray("a").repeated(MaxDocumentValueLength + 1);
        std::vector<Shape> s = {
            {"1,000 levels deep", [=] { return nestedShape(1000); }},
            {"80,000 levels deep", [=] { return nestedShape(80000); }},
            {"200,000 levels deep", [=] { return nestedShape(199999); }},
            {"at the nesting bound", [=] { return nestedShape(MaxDocumentDepth); }},
            {"wide, at the element bound",
             [=] { return rooted(QByteArray("<e/>").repeated(MaxDocumentElements - 1)); }},
            {"wide, past the element bound",
             [=] { return rooted(QByteArray("<e/>").repeated(MaxDocumentElements)); }},
            {"a long value", [=] { return rooted("<e>" + value + "</e>"); }},
            {"a long attribute value", [=] { return rooted("<e a=\"" + value + "\"/>"); }},
            {"many attributes on one element",
             [=] { return rooted("<e" + manyAttributes(257) + "/>"); }},
            {"many attributes in all",
             [=] {
                 return rooted(
                     ("<e" + manyAttributes(100) + "/>").repeated(MaxDocumentAttributes / 100 + 1));
             }},
            {"comments inside the root",
             [=] { return rooted(QByteArray("<!---->").repeated(100000)); }},
            {"comments past the node bound",
             [=] { return rooted(QByteArray("<!---->").repeated(200000)); }},
            {"a long comment after the root",
             [=] { return rooted({}, "<!--" + QByteArray(text + 1, 'c') + "-->"); }},
            {"processing instructions inside the root",
             [=] { return rooted(QByteArray("<?p d?>").repeated(100000)); }},
            {"a long processing instruction after the root",
             [=] { return rooted({}, "<?p " + QByteArray(text + 1, 'p') + "?>"); }},
            {"CDATA inside the root",
             [=] { return rooted("<e><![CDATA[" + QByteArray(text + 1, 'x') + "]]></e>"); }},
            {"CDATA after the root", [=] { return rooted({}, "<![CDATA[x]]>"); }},
            {"a forged file-information comment longer than a text",
             [=] { return rooted("<e>x</e>", forgedFileInfo(60 * 1000 * 1000)); }},
            {"a forged file-information comment beside a text at the bound",
             [=] {
                 return rooted("<e>" + QByteArray(text - 1, 'a') + "</e>", forgedFileInfo(1000));
             }},
            {"one byte short of 64 MiB", [=] { return ofSize(MaxUserFileSize); },
             AsStore::TooLarge},
            {"64 MiB", [=] { return ofSize(MaxUserFileSize + 1); }, AsStore::TooLarge},
            // The worst shapes of each of the stores' bounds (see valuelimits.h).
            {"a store's empty elements at its bound, indented",
             [=] { return rooted(QByteArray("\r\n <e/>").repeated(MaxStoreNodes - 2)); },
             AsStore::Read},
            {"a store's empty elements past its bound",
             [=] { return rooted(QByteArray("<e/>").repeated(MaxStoreNodes)); }, AsStore::TooLarge},
            {"a store's texts at their bound, its elements of as many names as a read takes",
             [=] {
                 QByteArray inside;
                 for (qsizetype i = 0; i < MaxStoreTextRuns - 1; ++i) {
                     const QByteArray name =
                         "e" + QByteArray::number(i % (MaxDistinctNames - 1), 36);
                     inside += "<" + name + ">a</" + name + ">";
                 }
                 return rooted(inside);
             },
             AsStore::Read},
            {"distinct names past their bound",
             [=] {
                 QByteArray inside;
                 for (qsizetype i = 0; i < MaxDistinctNames; ++i)
                     inside += "<e" + QByteArray::number(i, 36) + "/>";
                 return rooted(inside);
             },
             AsStore::TooLarge},
            {"a store's texts past their bound",
             [=] { return rooted(QByteArray("<e>a</e>").repeated(MaxStoreTextRuns + 1)); },
             AsStore::TooLarge},
            {"a store's long distinct names filling its file",
             [=] {
                 QByteArray inside;
                 const int count = int(MaxStoreFileBytes / 2 / 1000);
                 for (int i = 0; i < count; ++i) {
                     const QByteArray name = QByteArray::number(i).rightJustified(480, 'n');
                     inside += "<" + name + ">a</" + name + ">";
                 }
                 return rooted(inside);
             },
             AsStore::Read},
            {"a store's text filling its file",
             [=] { return rooted("<e>" + QByteArray(MaxStoreFileBytes - 200, 'a') + "</e>"); },
             AsStore::Read},
        };
        return s;
    }
}

const std::vector<ShapeFile> &shapes()
{
    static QTemporaryDir folder;
    static const std::vector<ShapeFile> all = [] {
        std::vector<ShapeFile> files;
        int number = 0;
        for (const Shape &shape : makeShapes()) {
            const QString path = folder.filePath(u"alak-%1.xml"_s.arg(number++));
            const QByteArray bytes = shape.make();
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            EXPECT_EQ(file.write(bytes), bytes.size());
            files.push_back({shape.name, path, bytes.size(), shape.asStore});
        }
        return files;
    }();
    return all;
}

bool isHungarianMessage(const QString &text)
{
    static const QRegularExpression hungarian(u"[áéíóöőúüű]"_s,
                                              QRegularExpression::CaseInsensitiveOption);
    return text.contains(hungarian);
}

// The reader opened the file, or told the user in Hungarian why not.
void expectOpenedOrTold(bool opened, const RecordingMessages &messages)
{
    if (opened)
        return;
    ASSERT_FALSE(messages.shown.isEmpty()) << "refused without a word";
    for (const RecordingMessages::Box &box : messages.shown)
        EXPECT_TRUE(isHungarianMessage(box.text)) << box.text.toStdString();
}

template<typename Service>
void throughOpener(const QString &good, const QString &hostile)
{
    Service service;
    {
        RecordingMessages quiet;
        ASSERT_TRUE(service.OpenFile(good));
    }
    TkyDocument *before = service.kyDocument();
    RecordingMessages messages;
    const bool opened = service.OpenFile(hostile);
    expectOpenedOrTold(opened, messages);
    if (!opened) {
        EXPECT_EQ(service.kyDocument(), before); // the open document stays
        EXPECT_EQ(service.Filename(), good);
    }
}

} // namespace

TEST(HostileFiles, EveryReaderOpensOrRefusesEachShapeWithAMessage)
{
    QTemporaryDir dir;
    const QString request =
        writeFile(dir, u"kerelem.xml"_s, fixtureBytes(u"smoke/kft-registration.xml"_s));
    const QString contract = writeFile(dir, u"szm.xml"_s, fixtureBytes(u"smoke/bt-template.xml"_s));
    const QString founding = writeFile(dir, u"lo.xml"_s, fixtureBytes(u"smoke/kft-founding.xml"_s));
    for (const ShapeFile &shape : shapes()) {
        SCOPED_TRACE(shape.name);
        const QString &path = shape.path;
        {
            SCOPED_TRACE("request");
            throughOpener<request::TRequestDocument>(request, path);
        }
        {
            SCOPED_TRACE("contract template");
            throughOpener<contract::TContractDocument>(contract, path);
        }
        {
            SCOPED_TRACE("founding document");
            throughOpener<founding::TFoundingDocument>(founding, path);
        }
        {
            SCOPED_TRACE("extract import");
            request::TRequestDocument document;
            RecordingMessages messages;
            const bool opened = document.OpenAndConvertFile(path, &ConvertRegistryExtract,
                                                            [](xml::Node) { return true; });
            expectOpenedOrTold(opened, messages);
            EXPECT_EQ(document.kyDocument() != nullptr, opened);
        }
    }
}

// A store that cannot be read is set aside with a message, and the program starts with an empty
// one; one past a bound of its read is sound, only too large: it stays where it is, unchanged,
// with a message that says so, and nothing is written over it. The stores' files are enciphered;
// the files larger than a store's are written as they are, their size read first.
TEST(HostileFiles, EachStoreSetsAsideAShapeItCannotRead)
{
    for (const ShapeFile &shape : shapes()) {
        SCOPED_TRACE(shape.name);
        const bool enciphered = shape.size < MaxStoreFileBytes - 64;
        for (const bool clients : {true, false}) {
            SCOPED_TRACE(clients ? "client base" : "settings");
            StoreFolders folders;
            const QString file = clients ? folders.clientBaseFile() : folders.settingsFile();
            QDir().mkpath(folders.config());
            if (enciphered)
                writeStore(file, QString::fromUtf8(fileBytes(shape.path)));
            else // a link to the large file: the store reads it as its own, and sets it aside
                ASSERT_TRUE(::link(QFile::encodeName(shape.path).constData(),
                                   QFile::encodeName(file).constData()) == 0 ||
                            QFile::copy(shape.path, file));
            const qint64 fileBefore = QFileInfo(file).size();
            RecordingMessages messages;
            if (clients) {
                shell::ClientBase base;
                base.Load();
                EXPECT_FALSE(base.DocumentElement().isNull());
            } else {
                shell::StoredSettings settings(folders.program());
                settings.Load();
                EXPECT_FALSE(settings.DocumentElement().isNull());
            }
            const QStringList aside = filesLike(folders.config(), u"*serult*"_s);
            const bool toldTooLarge = !messages.shown.isEmpty() &&
                                      messages.last().text.contains(u"túl sok adatot tartalmaz"_s);
            if (shape.asStore == AsStore::TooLarge) {
                EXPECT_TRUE(aside.isEmpty());
                ASSERT_EQ(messages.shown.size(), 1);
                EXPECT_TRUE(toldTooLarge) << messages.last().text.toStdString();
                EXPECT_EQ(QFileInfo(file).size(), fileBefore);
            }
            if (shape.asStore == AsStore::Read && clients) {
                EXPECT_TRUE(aside.isEmpty());
                EXPECT_TRUE(messages.shown.isEmpty())
                    << messages.texts().join(u"\n"_s).toStdString();
            }
            if (!aside.isEmpty()) {
                ASSERT_EQ(messages.shown.size(), 1);
                EXPECT_TRUE(isHungarianMessage(messages.last().text));
                EXPECT_TRUE(messages.last().text.contains(aside.first()));
            }
            for (const RecordingMessages::Box &box : messages.shown)
                EXPECT_TRUE(isHungarianMessage(box.text)) << box.text.toStdString();
        }
    }
}

} // namespace shell_ui_hostilefiles_test
} // namespace
