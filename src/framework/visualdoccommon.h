#pragma once

#include "framework/xml/dom.h"

#include <QString>
#include <QStringList>

// The file-information comment that a saved request or contract template carries after its root:
// a hash of the saved content, who saved it, and the history of creations, upgrades and saves.
// It is a marker, the compressed and base64-encoded Name=Value lines, and the marker again, so it
// survives any XML tool and is easy to find.

// The marker at both ends of the comment: the base64 form of "FileInfo".
QString FileInfoMarker();

// Sets the comment text of node from the values as given: the editors pass the hash, the saver
// and the history already encoded.
void WriteFileInfo(const QString &hash, const QString &saver, const QString &history,
                   xml::Node node);
// The last top-level file-information comment; when there is none, a new empty one appended after
// the root. Null when the document cannot take one.
xml::Node FindOrCreateFileInfoNode(xml::Document &document);

// The history value of the comment: base64 of the UTF-8 text of the lines, each ended by CR LF.
QString EncodeFileInfoHistory(const QStringList &lines);
// The history lines of a file-information comment; none for an empty or damaged one. The history
// is UTF-8 when the comment says so, else code page 1250 as older files wrote it.
QStringList ReadFileInfoHistory(const xml::Node &node);

// History lines: the local time stamp of now, a blank and the event.
void AddHistoryLine(const QString &text, QStringList &history);
void AddCreatedHistoryLine(QStringList &history);
void AddCreatedOnlineHistoryLine(QStringList &history);
void AddUpdatedHistoryLine(const QString &oldVersion, QStringList &history);
