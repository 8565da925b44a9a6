#pragma once

#include "framework/valuelimits.h"

#include <QString>
#include <QtGlobal>

// What the program says at its bounds (valuelimits.h): a save stopped by a value, a list or a
// file too large for the open, a list at its bound, a field's value at its bound.

// The message of a save stopped by a value of length characters, longer than a field holds,
// naming the field by its place: its caption, and the list's caption and the item's number.
QString ValueTooLongToSaveMessage(const TFieldPlace &place, qsizetype length);
// Throws EDocumentBound when the openers would refuse the document written as byteCount bytes:
// a value longer than MaxDocumentValueLength (its field named by placeOf), texts longer than
// MaxDocumentTextLength together (by textAllowance more for a file written with the
// file-information comment), or a file of more than maxFileSize bytes.
void CheckSavedDocumentBounds(const xml::Document &output, qint64 byteCount, qint64 maxFileSize,
                              qsizetype textAllowance, const TFieldPlaceOf &placeOf);
// The message of a save stopped because the file would be larger than its open takes; what is
// the subject of the sentence ("A dokumentum").
QString FileTooLargeToSaveMessage(const QString &what, qint64 byteCount, qint64 maxFileSize);
// The message of a save stopped by a list of more items than the open takes.
QString ListTooLongToSaveMessage(const QString &listName, qsizetype count, qsizetype limit);
// The same, naming the list by its caption or by the chapter that shows it.
QString ListTooLongToSaveMessage(const TListName &list, qsizetype count, qsizetype limit);
// What a list's add button says, and tells when pressed, once the list holds the most items a
// file of it may hold.
QString ListAtBoundMessage(qsizetype limit);
// The message of a paste or a key into a field that would make its value longer than
// MaxDocumentValueLength; taken is how much of the pasted text went in (-1: a key, refused).
QString ValueBoundMessage(const QString &fieldName, qsizetype taken);
