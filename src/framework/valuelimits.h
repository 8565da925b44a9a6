#pragma once

#include "framework/exception.h"
#include "framework/xml/dom.h"

#include <QString>
#include <QtGlobal>

#include <functional>

namespace xml {
class Document;
class Node;
} // namespace xml

// No field of a request, a contract template or a founding document holds more than a few
// thousand characters: a file with a longer text or attribute value is damaged, and is refused
// before any control lays the value out.
inline constexpr qsizetype MaxDocumentValueLength = 100000;

// Nor does any document come near these sums: a real request's file stays under 300 KB, and one
// of a thousand items holds some 5,000 elements. A file above one of
// them is refused while it is read, before its tree is whole, so that no open spends seconds and
// hundreds of megabytes on it: its texts, comments and attribute values together (in UTF-16
// units), its elements and its attributes. The text's bound is what the editors lay out within
// three seconds: each value near the longest a field holds costs the window some 75 ms.
inline constexpr qsizetype MaxDocumentTextLength = 1000000;
// A save fills in what the program adds to a file it did not write (the "nem" of a yes-or-no left
// empty, the numbers of rows, a time stamp's zone), which can take a file the open accepted past
// MaxDocumentTextLength. A file the program wrote (it carries the file-information comment after
// its root element) may exceed that bound by this much, at its save and at its open, so that what
// the open accepted is saved unchanged and opens again; a file without that comment is held to the
// bound itself.
inline constexpr qsizetype SavedTextAllowance = 1000;
inline constexpr qsizetype MaxDocumentElements = 200000;
// The names of a document's elements (each start tag's) and attributes together, in bytes: twice
// the longest name of any schema the program reads (some 65 bytes) for each element it may hold.
// The parser keeps every distinct name, so a file of long distinct names cost seconds and hundreds
// of megabytes before its other bounds were reached.
inline constexpr qsizetype MaxDocumentNameBytes = 128 * MaxDocumentElements;
// The distinct names of a file's elements and attributes, documents and stores alike. The parser
// keeps each name once in a dictionary whose table stops growing at some 4,600 slots of three
// names each: past that every further name is looked up through longer and longer chains, so that
// a client base of 1.4 million distinct element names (within its other bounds) kept the start
// busy for more than a minute. The program's stores name a few hundred, the schemas of all its
// documents together some thousands.
inline constexpr qsizetype MaxDistinctNames = 20000;
// The stores' files (the client base and the settings) are held to 32 MiB; no write makes a larger
// one. Their other bounds follow from that size and from the smallest record the program writes,
// so that no store it wrote within 32 MiB is ever refused at its read: every character takes a
// byte of the file at least, so their texts may take as many characters as it has bytes.
inline constexpr qsizetype MaxStoreFileBytes = 32 * 1024 * 1024;
inline constexpr qsizetype MaxStoreTextLength = MaxStoreFileBytes;
// The records of a client base, as the program writes them (every field an element, an empty one
// "<Ker/>", no line breaks): the smallest a natural person with only its name, its mother's name
// and its place given, 33 elements in 426 bytes; the most texts for their bytes a person with
// every field one character long, 28 texts in 667 bytes. A firm takes more bytes for each (24
// elements in 358, 21 texts in 581). Elements include comments and processing instructions; the
// runs of text between markup are the texts of the tree, white space between elements (a store
// another tool indented) not counted, as the read drops it. The settings hold a few hundred nodes,
// and neither store writes an attribute but its root's version.
inline constexpr qsizetype SmallestStoredRecordBytes = 426;
inline constexpr qsizetype SmallestStoredRecordElements = 33;
inline constexpr qsizetype DensestStoredTextRecordBytes = 667;
inline constexpr qsizetype DensestStoredTextRecordTexts = 28;
inline constexpr qsizetype MaxStoreNodes =
    MaxStoreFileBytes / SmallestStoredRecordBytes * SmallestStoredRecordElements + 1000;
inline constexpr qsizetype MaxStoreTextRuns =
    MaxStoreFileBytes / DensestStoredTextRecordBytes * DensestStoredTextRecordTexts + 1000;
inline constexpr qsizetype MaxStoreAttributes = 10000;
// How deeply elements nest: a request's deepest element is its tenth level, and no document or
// store of the program comes near this. Every read is held to it, whatever else bounds it, so
// that no walk over a tree that was read goes deeper than this many levels. It is the bound
// libxml2 itself keeps unless told to read huge files.
inline constexpr int MaxDocumentDepth = 256;
inline constexpr qsizetype MaxDocumentAttributes = 200000;
// No element of the program's files carries more than a few attributes, while libxml2 checks each
// new one against all before it: a hostile element with many thousands would keep the parser busy
// for minutes. Every read, a store's too, refuses an element with more before the parser sees it.
inline constexpr qsizetype MaxElementAttributes = 256;
// The file-information comment a save writes after the root element is the program's own, and
// grows with every save: neither the open's nor the save's text bound counts it, so that a file
// the open accepts is saved unchanged (see FileInfoComment, xmlreading.h).

// A list of a document with more items than its open takes (see FindOverlongList): the element
// holding the items, the local names of the items, of the element holding them and of that
// element's parent, that element's "fejléc" attribute (a request section's heading; empty where it
// has none) and the items' count; a count of 0 when there is none.
struct TOverlongList
{
    xml::Node List; // the element holding the items
    QString ItemName;
    QString ListName;
    QString OwnerName;
    QString Heading;
    int Count = 0;
    explicit operator bool() const { return Count > 0; }
};

// The first element below root (root among them) found with more than limit child elements of one
// name. Linear in the document: only an element with that many children at all counts them by
// name.
TOverlongList FindOverlongList(const xml::Node &root, int limit);
// The same with a bound for each list: limitOf(its items' name, the holding element's name), never
// below limit, which is the smallest of them (only an element with more children than that counts
// them by name).
TOverlongList FindOverlongList(
    const xml::Node &root, int limit,
    const std::function<int(const QString &itemName, const QString &listName)> &limitOf);

// What an open refuses, no save writes: a save that would write such a file stops with this,
// naming what is too large, before anything is written.
class EDocumentBound : public Exception
{
public:
    using Exception::Exception;
};

// A value of the document is longer than MaxDocumentValueLength: the openers' check.
bool HasOverlongValue(const xml::Document &document);
// Where the lawyer finds a field of a document in the editor: the caption beside its control
// (empty where none names it), the list or section it stands in as the editor captions it and
// the number of its item there (0: not an item of a list). All empty: nowhere the editor names.
struct TFieldPlace
{
    QString Label;
    QString List;
    int Item = 0;
};
// How a message names a value's field: the field's place, found from the value's node (an element
// or an attribute) of the copy a save writes.
using TFieldPlaceOf = std::function<TFieldPlace(const xml::Node &value)>;
// A list as the messages at its bound name it: by its caption, or, where the editor shows it
// under no caption of its own, by the chapter whose page shows it (InChapter).
struct TListName
{
    QString Caption;
    bool InChapter = false;
};
