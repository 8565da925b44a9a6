#pragma once

#include "framework/xml/dom.h"

#include <QString>

#include <memory>

// The program's reads of XML: the DOM layer's parse (framework/xml), held to the program's bounds
// (valuelimits.h), told which comment is the program's own file information, and its refusals
// worded as the user reads them ("Hibás XML fájl …", "A fájl túl nagy: …").

// The bounds of a document the program opens (a request, a contract, a founding document, an
// extract, a template, a reply of the registry): its whole text, its elements, attributes and
// names, and the file-information comment's allowance (SavedTextAllowance).
xml::ParseLimits DocumentParseLimits();
// The bounds of the program's own stores (the client base, the settings), which grow with the
// lawyer's clients: MaxStoreTextLength, MaxStoreNodes, MaxStoreTextRuns, MaxStoreAttributes.
xml::ParseLimits StoreParseLimits();
// The file-information comment a save writes after the root element (visualdoccommon.h): a
// comment of its shape is that of the program's save when the SHA-1 in its payload is of the text
// before it (of the bytes in UTF-8, or of the tree written out without it).
const xml::FileInfoRecogniser &FileInfoComment();
// The message of a refused read, as the user reads it.
QString ParseFaultMessage(const xml::ParseReport &report);

// The options of a document's read: its bounds, the file-information comment and the messages.
const xml::ParseOptions &DocumentReadOptions(bool preserveWhiteSpace = false);
// The options of a store's read: its own bounds and the messages; no comment of a store is the
// program's file information.
const xml::ParseOptions &StoreReadOptions();

// Reads only a regular file of a bounded size (see ReadRegularFile): a named pipe or a device
// throws xml::Error at once instead of blocking, a file too large xml::TooLargeError.
std::unique_ptr<xml::Document>
LoadXmlFile(const QString &fileName, const xml::ParseOptions &options = DocumentReadOptions());
