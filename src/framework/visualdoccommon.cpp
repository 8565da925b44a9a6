/*
 * Writes and reads the comment in which a saved document carries its hash, its saver and its
 * history. Writing joins the values as lines, compresses them and sets them between two markers;
 * reading checks the markers' node, cuts out the payload and undoes the same steps in reverse. The
 * history is encoded on its own first, so its line breaks cannot be taken for those between the
 * values. The functions that add history lines only extend the list in memory, which has to be
 * encoded and written afterwards.
 */
#include "framework/visualdoccommon.h"

#include "framework/clock.h"
#include "framework/docutils.h"
#include "framework/exception.h"
#include "framework/namevaluelist.h"
#include "framework/resourceloader.h"
#include "framework/verstring.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString valueOf(const NameValueList &list, const QString &name)
{
    // A missing name gives an empty string, so a comment without a UTF8 line is read as not UTF-8.
    const qsizetype index = list.IndexOfName(name);
    return index < 0 ? QString() : list.Value(index);
}

} // namespace

QString FileInfoMarker()
{
    return u"RmlsZUluZm8="_s;
}

void WriteFileInfo(const QString &hash, const QString &saver, const QString &history,
                   xml::Node node)
{
    const QString lines = u"Hash="_s + hash + u"\r\n"_s + u"Saver="_s + saver + u"\r\n"_s +
                          u"History="_s + history + u"\r\n"_s + u"UTF8=True\r\n"_s;
    node.setText(FileInfoMarker() + CompressToBase64(lines) + FileInfoMarker());
}

xml::Node FindOrCreateFileInfoNode(xml::Document &document)
{
    try {
        xml::Node top = document.documentNode();
        // Walking back from the end makes the last comment win when there are several.
        for (xml::Node node = top.lastChild(); node; node = node.previousSibling())
            if (IsFileInfoNode(node))
                return node;
        const xml::Node comment = document.createComment(FileInfoMarker() + FileInfoMarker());
        top.appendChild(comment);
        return comment;
    } catch (const Exception &) {
        // A failure to append reaches the caller as a null node, which must be tested before
        // WriteFileInfo, since setText throws on one.
        return {};
    }
}

QString EncodeFileInfoHistory(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + u"\r\n"_s;
    return Base64EncodeString(text, true);
}

QStringList ReadFileInfoHistory(const xml::Node &node)
{
    // The payload is the text between the two markers; one of 24 characters or fewer holds no
    // information (a new comment is the two markers alone).
    constexpr qsizetype EmptyPayloadSize = 24;
    const qsizetype markers = 2 * FileInfoMarker().size();
    if (!IsFileInfoNode(node))
        return {};
    const QString text = node.nodeValue();
    if (text.size() - markers <= EmptyPayloadSize)
        return {};
    // The markers take 12 characters each: a text of 60 has a payload of 36 starting at position
    // 12, while one of 48 has been turned away above.
    const QString payload = text.mid(FileInfoMarker().size(), text.size() - markers);
    const NameValueList values(SplitLines(DecompressFromBase64(payload)), u'=');
    const bool utf8 = valueOf(values, u"UTF8"_s) == u"True"_s;
    return SplitLines(Base64DecodeString(valueOf(values, u"History"_s), utf8));
}

void AddHistoryLine(const QString &text, QStringList &history)
{
    history.append(HistoryTimeStamp(CurrentDateTime()) + u' ' + text);
}

void AddCreatedHistoryLine(QStringList &history)
{
    AddHistoryLine(u"Dokumentum létrehozva: "_s + GetProgramVersion(), history);
}

void AddCreatedOnlineHistoryLine(QStringList &history)
{
    AddHistoryLine(u"Dokumentum létrehozva Online-ból: "_s + GetProgramVersion(), history);
}

void AddUpdatedHistoryLine(const QString &oldVersion, QStringList &history)
{
    AddHistoryLine(u"Dokumentum frissítve: "_s + oldVersion + u" -> "_s + GetProgramVersion(),
                   history);
}
