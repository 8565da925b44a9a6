/*
 * Checks a document about to be saved against the size limits and words the messages shown when a
 * limit is reached. CheckSavedDocumentBounds tests the longest single value, then the total text,
 * then the file size, and throws EDocumentBound at the first failure, so the user is told of one
 * problem at a time, starting with the one that can be tied to a field. The remaining message
 * functions only build text and leave showing or throwing it to the caller.
 */
#include "framework/boundmessages.h"

#include "framework/docutils.h"
#include "framework/usermessages.h"

#include "framework/xml/dom.h"
#include "framework/xml/domvalues.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Rounds up to whole megabytes, so a file just over the limit does not read as equal to it:
// 5242880 bytes give 5, and 5242881 give 6.
QString megabytes(qint64 bytes)
{
    return GroupedNumber((bytes + 1024 * 1024 - 1) / (1024 * 1024));
}

// The text the bound counts: every text but the file-information comments outside the root.
qsizetype countedTextLength(const xml::Document &document)
{
    qsizetype text = xml::TotalTextLength(document);
    // Only the document node's direct children are visited, so a comment inside the root element
    // still counts.
    for (xml::Node node = document.documentNode().firstChild(); node; node = node.nextSibling())
        if (IsFileInfoNode(node))
            text -= node.nodeValue().size();
    return text;
}

} // namespace

QString ValueTooLongToSaveMessage(const TFieldPlace &place, qsizetype length)
{
    // The field as the lawyer finds it: its caption, in the item of its list where it has one.
    QString field;
    // Item is counted from 1, and 0 or less means no number is known. Label "Név", List "Tagok"
    // and Item 3 give: a(z) „Név” mező szövege („Tagok” 3. elem).
    if (!place.Label.isEmpty()) {
        field = u"a(z) „%1” mező szövege"_s.arg(place.Label);
        if (!place.List.isEmpty() && place.Item > 0)
            field += u" („%1” %2. elem)"_s.arg(place.List, GroupedNumber(place.Item));
        else if (!place.List.isEmpty())
            field += u" („%1”)"_s.arg(place.List);
    } else if (!place.List.isEmpty() && place.Item > 0) {
        field = u"a(z) „%1” %2. elemének egyik mezőjében a szöveg"_s.arg(place.List,
                                                                         GroupedNumber(place.Item));
    } else if (!place.List.isEmpty()) {
        field = u"a(z) „%1” egyik mezőjében a szöveg"_s.arg(place.List);
    } else {
        // Nothing is known of the place, as with the default TFieldPlace that
        // CheckSavedDocumentBounds passes when it has no placeOf.
        field = u"egyik mezőjének szövege"_s;
    }
    // The values go into a single arg() call, which fills the places in one pass; with chained
    // calls a "%2" inside a caption would be taken for a place to fill.
    return u"A dokumentum nem menthető, mert %1 %2 karakter hosszú, "
           u"de egy mező legfeljebb %3 karaktert tartalmazhat. Rövidítse le a mező szövegét, "
           u"majd mentse újra a dokumentumot!"_s.arg(field, GroupedNumber(length),
                                                     GroupedNumber(MaxDocumentValueLength));
}

void CheckSavedDocumentBounds(const xml::Document &output, qint64 byteCount, qint64 maxFileSize,
                              qsizetype textAllowance, const TFieldPlaceOf &placeOf)
{
    if (const xml::Node node = xml::FirstValueLongerThan(output, MaxDocumentValueLength)) {
        // An element has no node value of its own, so its length is taken from its text; other
        // nodes are measured by their value.
        const qsizetype length =
            node.isElement() ? node.peekText().size() : node.nodeValue().size();
        // placeOf may be empty and is tested before the call; the message then names no field.
        throw EDocumentBound(
            ValueTooLongToSaveMessage(placeOf ? placeOf(node) : TFieldPlace(), length));
    }
    // The allowance widens the test but not the limit quoted: with a limit of 1000 and an
    // allowance of 50, 1050 characters pass, while 1051 are refused with a message that says 1000.
    if (const qsizetype text = countedTextLength(output);
        text > MaxDocumentTextLength + textAllowance)
        throw EDocumentBound(
            u"A dokumentum nem menthető, mert szövegei együtt %1 karaktert tesznek ki, "
            u"de egy dokumentum legfeljebb %2 karaktert tartalmazhat. Rövidítse le a hosszú "
            u"szövegeket, majd mentse újra a dokumentumot!"_s.arg(
                GroupedNumber(text), GroupedNumber(MaxDocumentTextLength)));
    if (byteCount > maxFileSize)
        throw EDocumentBound(FileTooLargeToSaveMessage(u"A dokumentum"_s, byteCount, maxFileSize));
}

QString FileTooLargeToSaveMessage(const QString &what, qint64 byteCount, qint64 maxFileSize)
{
    return u"%1 nem menthető, mert a fájl %2 MB lenne, de a program legfeljebb "
           u"%3 MB-os fájlt tud megnyitni. Rövidítse le a hosszú szövegeket, vagy töröljön "
           u"fölösleges adatokat, majd mentse újra!"_s.arg(what, megabytes(byteCount),
                                                           megabytes(maxFileSize));
}

QString ListTooLongToSaveMessage(const QString &listName, qsizetype count, qsizetype limit)
{
    return u"A dokumentum nem menthető, mert a(z) „%1” lista %2 elemet tartalmaz, "
           u"de egy lista legfeljebb %3 elemet tartalmazhat. Törölje a fölösleges elemeket, "
           u"majd mentse újra a dokumentumot!"_s.arg(listName, GroupedNumber(count),
                                                     GroupedNumber(limit));
}

QString ListTooLongToSaveMessage(const TListName &list, qsizetype count, qsizetype limit)
{
    // With InChapter set, Caption is the title of a chapter and not of the list, so the sentence
    // has to speak of one of that chapter's lists.
    if (!list.InChapter)
        return ListTooLongToSaveMessage(list.Caption, count, limit);
    return u"A dokumentum nem menthető, mert a(z) „%1” fejezet egyik listája %2 elemet "
           u"tartalmaz, "
           u"de egy lista legfeljebb %3 elemet tartalmazhat. Törölje a fölösleges elemeket, "
           u"majd mentse újra a dokumentumot!"_s.arg(list.Caption, GroupedNumber(count),
                                                     GroupedNumber(limit));
}

QString ListAtBoundMessage(qsizetype limit)
{
    return u"A lista legfeljebb %1 elemet tartalmazhat, ezért újabb elem nem adható hozzá."_s.arg(
        GroupedNumber(limit));
}

QString ValueBoundMessage(const QString &fieldName, qsizetype taken)
{
    const QString field =
        fieldName.isEmpty() ? u"A mezőbe"_s : u"A(z) „%1” mezőbe"_s.arg(fieldName);
    QString message =
        u"%1 legfeljebb %2 karakter írható."_s.arg(field, GroupedNumber(MaxDocumentValueLength));
    // Zero still adds the sentence, since a paste of which nothing fitted must be reported too;
    // only a negative count, a refused key, leaves it out.
    if (taken >= 0)
        message += u"\r\nA beillesztett szövegből csak az első %1 karakter került a mezőbe."_s.arg(
            GroupedNumber(taken));
    return message;
}
