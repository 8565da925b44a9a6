#include "shell/services/encipheredstore.h"

#include "framework/boundmessages.h"
#include "framework/cipher.h"
#include "framework/codepage.h"
#include "framework/exception.h"
#include "framework/safefile.h"
#include "framework/usermessages.h"
#include "framework/valuelimits.h"
#include "framework/xml/domlimits.h"
#include "framework/xml/domvalues.h"
#include "framework/xmlreading.h"
#include "shell/services/damagedfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QLockFile>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace shell {

namespace {

// Another instance holds the lock only for the few milliseconds of its write.
constexpr int LockWaitMs = 2000;

enum class DiskState { Missing, Read, TooLarge, Unreadable };

// why: for a file larger than a store's read takes, the sentence that says so.
DiskState readDisk(const QString &fileName, QByteArray &bytes, QString *why = nullptr)
{
    bytes.clear();
    const QFileInfo info(fileName);
    if (!info.exists() && !info.isSymLink())
        return DiskState::Missing;
    try {
        bytes = ReadRegularFile(fileName, MaxStoreFileSize);
    } catch (const EFileTooLarge &e) {
        if (why)
            *why = e.Message();
        return DiskState::TooLarge;
    } catch (const std::exception &) {
        return DiskState::Unreadable; // a folder, a device, a dangling link
    }
    return DiskState::Read;
}

QByteArray stampOf(const QByteArray &bytes)
{
    return Sha1Of(bytes);
}

QList<xml::Node> elementsOf(const xml::Node &parent, bool (*filter)(const xml::Node &))
{
    QList<xml::Node> result;
    if (parent.isNull())
        return result;
    for (xml::Node child = parent.firstChild(); child; child = child.nextSibling())
        if (child.isElement() && (!filter || filter(child)))
            result.append(child);
    return result;
}

QString counted(const QString &s)
{
    return QString::number(s.size()) + u':' + s;
}

// What an element says, written so that equal content gives equal keys: an element holding an
// empty text (as a value set to "" in memory) and one without children (as read back from the
// file) are the same entry.
QString elementKey(const xml::Node &node)
{
    switch (node.kind()) {
    case xml::NodeKind::Element: {
        QString key = u"<"_s + counted(node.nodeName());
        for (int i = 0; i < node.attributeCount(); ++i) {
            const xml::Node attribute = node.attribute(i);
            key += counted(attribute.nodeName()) + counted(attribute.nodeValue());
        }
        for (xml::Node child = node.firstChild(); child; child = child.nextSibling())
            key += elementKey(child);
        return key + u'>';
    }
    case xml::NodeKind::Text:
    case xml::NodeKind::CData:
        return node.nodeValue().isEmpty() ? QString() : u"T"_s + counted(node.nodeValue());
    case xml::NodeKind::Comment:
        return u"C"_s + counted(node.nodeValue());
    default:
        return QString();
    }
}

QHash<QString, int> countTexts(const QList<xml::Node> &elements)
{
    QHash<QString, int> counts;
    for (const xml::Node &element : elements)
        ++counts[elementKey(element)];
    return counts;
}

// Throws when the store holds more text, elements (comments and processing instructions with them)
// or attributes than its read takes: written, it would be moved aside as damaged at the next start.
// what is the subject of the message's sentence ("Az ügyféladatbázis (…)").
void checkStoreNodes(const xml::Document &document, const QString &what)
{
    qsizetype nodes = 0;
    qsizetype attributes = 0;
    // The runs of text between markup as the read counts them: texts side by side are written as
    // one, and white space alone is no run (the read drops it).
    qsizetype texts = 0;
    bool inRun = false;
    const xml::Node top = document.documentNode();
    for (xml::Node node = top.firstChild(); node;) {
        if (node.isElement() || node.isComment() ||
            node.kind() == xml::NodeKind::ProcessingInstruction)
            ++nodes;
        if (node.kind() == xml::NodeKind::Text || node.kind() == xml::NodeKind::CData) {
            if (!inRun && !node.nodeValue().trimmed().isEmpty()) {
                ++texts;
                inRun = true;
            }
        } else {
            inRun = false;
        }
        if (node.isElement())
            attributes += node.attributeCount();
        xml::Node next = node.isElement() ? node.firstChild() : xml::Node();
        for (xml::Node up = node; !next && up && up != top; up = up.parent()) {
            next = up.nextSibling();
            if (!next)
                inRun = false; // an end tag ends the run
        }
        if (node.isElement())
            inRun = false; // so does a start tag
        node = next;
    }
    const QLocale hungarian(QLocale::Hungarian, QLocale::Hungary);
    const auto refuse = [&](const QString &reason, qsizetype bound, const QString &unit) {
        throw Exception(u"%1 nem menthető, mert %2,\r\nde a program legfeljebb %3 %4 tud "
                        u"beolvasni. Töröljön fölösleges adatokat, majd próbálja újra!"_s.arg(
                            what, reason, hungarian.toString(qint64(bound)), unit));
    };
    if (const qsizetype text = xml::TotalTextLength(document); text > MaxStoreTextLength)
        refuse(u"szövegei együtt %1 karaktert tennének ki"_s.arg(hungarian.toString(qint64(text))),
               MaxStoreTextLength, u"karaktert"_s);
    if (nodes > MaxStoreNodes)
        refuse(u"%1 elemet tartalmazna (a megjegyzésekkel együtt)"_s.arg(
                   hungarian.toString(qint64(nodes))),
               MaxStoreNodes, u"elemet"_s);
    if (texts > MaxStoreTextRuns)
        refuse(u"%1 szövegrészt tartalmazna a jelölések között"_s.arg(
                   hungarian.toString(qint64(texts))),
               MaxStoreTextRuns, u"szövegrészt"_s);
    if (attributes > MaxStoreAttributes)
        refuse(u"%1 attribútumot tartalmazna"_s.arg(hungarian.toString(qint64(attributes))),
               MaxStoreAttributes, u"attribútumot"_s);
}

} // namespace

EncipheredStore::EncipheredStore(QObject *parent)
    : QObject(parent)
{}

EncipheredStore::~EncipheredStore() = default;

namespace {

qint64 treesBuiltAtFirstUse = 0;

} // namespace

xml::Document *EncipheredStore::Document() const
{
    // A store is never made const: its document is built on the first read, as on a write.
    if (FTreePutOff)
        const_cast<EncipheredStore *>(this)->BuildPutOffTree();
    return FDocument.get();
}

xml::Node EncipheredStore::DocumentElement() const
{
    const xml::Document *document = Document();
    return document ? document->documentElement() : xml::Node();
}

qint64 EncipheredStore::TreesBuiltAtFirstUse()
{
    return treesBuiltAtFirstUse;
}

void EncipheredStore::Upgrade(xml::Document &) {}

namespace {

// A store's deciphered bytes (code page 1250 text) as the UTF-8 text its parse reads, the
// declaration naming UTF-8: the text the store keeps of the file as its base (see FBaseText).
// The bytes are freed once converted.
QByteArray storeText(QByteArray plain)
{
    QByteArray text = CP1250ToUtf8(std::exchange(plain, {}));
    xml::Document::declareUtf8(text);
    return text;
}

// The text of a store's file (see storeText). The file's bytes are freed once deciphered, so that
// the read holds at most two copies of the file at a time.
QByteArray storeTextOfFile(QByteArray fileBytes)
{
    QByteArray plain = DecryptBytes(std::exchange(fileBytes, {}));
    return storeText(std::move(plain));
}

// The store's document parsed from its text (storeText). A store grows with the lawyer's clients:
// it is held to a store's bounds, not to a document's.
std::unique_ptr<xml::Document> parseStoreText(const QByteArray &text)
{
    auto document = xml::Document::parse(text, StoreReadOptions());
    if (document->documentElement().isNull())
        throw Exception(u"Hiányzik a gyökérelem."_s);
    return document;
}

} // namespace

std::unique_ptr<xml::Document> EncipheredStore::ParseStoreBytes(QByteArray fileBytes,
                                                                QByteArray *baseText)
{
    // The enciphered bytes are freed as soon as they are deciphered, the deciphered ones once
    // converted: a read holds one copy of a large store's text beside its tree, and keeps that
    // copy as the base of its next fold-in.
    QByteArray text = storeTextOfFile(std::exchange(fileBytes, {}));
    auto document = parseStoreText(text);
    Upgrade(*document);
    if (baseText)
        *baseText = std::move(text);
    return document;
}

std::unique_ptr<xml::Document> EncipheredStore::ReadEncipheredXML(const QString &fileName)
{
    QByteArray bytes;
    QString why;
    switch (readDisk(fileName, bytes, &why)) {
    case DiskState::Read:
        break;
    case DiskState::TooLarge:
        throw xml::TooLargeError(why);
    default:
        throw Exception(u"A fájl nem olvasható: %1"_s.arg(QDir::toNativeSeparators(fileName)));
    }
    return parseStoreText(storeTextOfFile(std::exchange(bytes, {})));
}

bool EncipheredStore::ReadStore(const QString &fileName)
{
    FDocument.reset();
    FTreePutOff = false;
    FFileName = fileName;
    FBaseText.clear();
    FDiskStamp.clear();
    FInMemoryOnly = false;
    FTooLarge = false;

    RemoveLeftSaveCopies(fileName);
    QByteArray bytes;
    QString why;
    const DiskState state = readDisk(fileName, bytes, &why);
    if (state == DiskState::Missing)
        return false;
    if (state == DiskState::Read) {
        try {
            FDiskStamp = stampOf(bytes);
            if (TreeAtFirstUse()) {
                // Every check of the parse, with the same options as the tree's: a text that
                // passes builds its tree.
                QByteArray text = storeTextOfFile(std::exchange(bytes, {}));
                xml::Document::checkParses(text, StoreReadOptions());
                FBaseText = std::move(text);
                FTreePutOff = true;
            } else {
                FDocument = ParseStoreBytes(std::exchange(bytes, {}), &FBaseText);
            }
            return true;
        } catch (const xml::TooLargeError &e) {
            why = e.Message();
        } catch (const std::exception &) {
        }
        FDocument.reset();
        FTreePutOff = false;
        FDiskStamp.clear();
        FBaseText.clear();
    }
    if (!why.isEmpty()) {
        // Sound, only larger than this program reads: it stays where it is, and nothing of this
        // run is written over it.
        FInMemoryOnly = true;
        FTooLarge = true;
        ShowStoreTooLarge(QDir::toNativeSeparators(fileName), why);
        return false;
    }
    if (!MoveAside(fileName))
        FInMemoryOnly = true;
    return false;
}

void EncipheredStore::BuildPutOffTree()
{
    FTreePutOff = false;
    ++treesBuiltAtFirstUse;
    QString why;
    try {
        auto document = parseStoreText(FBaseText);
        Upgrade(*document);
        FDocument = std::move(document);
        return;
    } catch (const xml::TooLargeError &e) {
        why = e.Message();
    } catch (const std::exception &) {
    }
    // The file passed its check at the read, and may have changed since: it is neither moved
    // aside nor written over in this run.
    FDocument = EmptyDocument();
    FBaseText.clear();
    FDiskStamp.clear();
    FInMemoryOnly = true;
    if (why.isEmpty()) {
        ShowStoreDamagedNotMoved(QDir::toNativeSeparators(FFileName));
    } else {
        FTooLarge = true;
        ShowStoreTooLarge(QDir::toNativeSeparators(FFileName), why);
    }
}

void EncipheredStore::StartEmpty(const QString &fileName, std::unique_ptr<xml::Document> document)
{
    FTreePutOff = false;
    FDocument = std::move(document);
    FFileName = fileName;
    FBaseText.clear();
    FDiskStamp.clear();
}

void EncipheredStore::RefuseWriteOverTooLarge() const
{
    throw Exception(
        u"A(z) „%1” fájl nem menthető: a program nem tudja beolvasni, mert túl sok "
        u"adatot tartalmaz, ezért nem írja felül."_s.arg(QDir::toNativeSeparators(FFileName)));
}

QString EncipheredStore::WhatIsWritten() const
{
    return u"A(z) „%1” fájl"_s.arg(QDir::toNativeSeparators(FFileName));
}

bool EncipheredStore::RenameDamagedFile(const QString &fileName, const QString &keptAs)
{
    return QFile::rename(fileName, keptAs);
}

bool EncipheredStore::MoveAside(const QString &fileName)
{
    return SetDamagedFileAside(fileName, [this](const QString &from, const QString &to) {
        return RenameDamagedFile(from, to);
    });
}

void EncipheredStore::WriteStore()
{
    // A tree put off is built first: one that cannot be built leaves the store in memory only.
    xml::Document *document = Document();
    Q_ASSERT(document);
    if (FTooLarge)
        RefuseWriteOverTooLarge();
    if (FInMemoryOnly)
        throw Exception(u"A(z) „%1” fájl nem menthető, mert sérült példányát nem lehetett "
                        u"félretenni."_s.arg(QDir::toNativeSeparators(FFileName)));
    QLockFile lock(FFileName + u".lock"_s);
    if (!lock.tryLock(LockWaitMs)) {
        if (lock.error() == QLockFile::LockFailedError)
            throw Exception(u"A(z) „%1” fájlt a program egy másik példánya írja, ezért most nem "
                            u"menthető. Próbálja újra!"_s.arg(QDir::toNativeSeparators(FFileName)));
        // No lock file can be made: the folder is read-only, full or gone.
        throw Exception(
            u"A(z) „%1” fájl nem menthető, mert a mappájába nem lehet írni (csak "
            u"olvasható, betelt vagy elérhetetlen)."_s.arg(QDir::toNativeSeparators(FFileName)));
    }

    QByteArray disk;
    const DiskState state = readDisk(FFileName, disk);
    if (state == DiskState::TooLarge)
        RefuseWriteOverTooLarge(); // another instance's, or another hand's
    if (state != DiskState::Missing &&
        (state == DiskState::Unreadable || stampOf(disk) != FDiskStamp)) {
        std::unique_ptr<xml::Document> theirs;
        if (state == DiskState::Read) {
            try {
                theirs = ParseStoreBytes(disk);
            } catch (const xml::TooLargeError &) {
                RefuseWriteOverTooLarge();
            } catch (const std::exception &) {
            }
        }
        if (theirs) {
            std::unique_ptr<xml::Document> base;
            try {
                if (!FBaseText.isEmpty())
                    base = parseStoreText(FBaseText);
            } catch (const std::exception &) {
            }
            if (!base)
                base = std::make_unique<xml::Document>(); // everything of theirs is new to us
            FoldIn(*base, *theirs);
            emit FoldedIn();
        } else if (!MoveAside(FFileName)) {
            FInMemoryOnly = true;
            throw Exception(u"A(z) „%1” fájl nem menthető, mert sérült példányát nem lehetett "
                            u"félretenni."_s.arg(QDir::toNativeSeparators(FFileName)));
        }
    }

    checkStoreNodes(*document, WhatIsWritten());
    const QString text = WriteText();
    // A file larger than its read takes would be moved aside as damaged at the next start.
    QByteArray plain = ToCP1250(EscapeNonCP1250InXML(text));
    const QByteArray data = EncryptBytes(plain);
    if (data.size() > MaxStoreFileSize)
        throw Exception(FileTooLargeToSaveMessage(WhatIsWritten(), data.size(), MaxStoreFileSize));
    WriteFileAtomically(FFileName, data);
    QByteArray written;
    readDisk(FFileName, written);
    FDiskStamp = stampOf(written);
    FBaseText = storeText(std::move(plain));
}

void EncipheredStore::ClearStore()
{
    FDocument.reset();
    FTreePutOff = false;
    FFileName.clear();
    FBaseText.clear();
    FDiskStamp.clear();
    FInMemoryOnly = false;
    FTooLarge = false;
}

void EncipheredStore::FoldInByElementText(xml::Node ours, const xml::Node &base,
                                          const xml::Node &theirs,
                                          bool (*filter)(const xml::Node &element))
{
    const QList<xml::Node> baseElements = elementsOf(base, filter);
    const QList<xml::Node> theirElements = elementsOf(theirs, filter);
    const QHash<QString, int> baseCounts = countTexts(baseElements);
    const QHash<QString, int> theirCounts = countTexts(theirElements);

    QHash<QString, int> removed; // what the other instance deleted since we last saw the file
    for (auto it = baseCounts.cbegin(); it != baseCounts.cend(); ++it)
        if (const int lost = it.value() - theirCounts.value(it.key()); lost > 0)
            removed.insert(it.key(), lost);
    for (const xml::Node &element : elementsOf(ours, filter)) {
        int &toRemove = removed[elementKey(element)];
        if (toRemove > 0) {
            ours.removeChild(element);
            --toRemove;
        }
    }

    QHash<QString, int> ourCounts = countTexts(elementsOf(ours, filter));
    QHash<QString, int> seen;
    for (const xml::Node &element : theirElements) {
        const QString text = elementKey(element);
        const int occurrence = ++seen[text];
        if (occurrence <= baseCounts.value(text) || ourCounts.value(text) >= occurrence)
            continue; // not new, or already here
        ours.appendChild(ours.ownerDocument()->importNode(element, true));
        ++ourCounts[text];
    }
}

} // namespace shell

#include "moc_encipheredstore.cpp"
