#pragma once

#include <QtGlobal>

namespace xml {

class Document;

// The length, in UTF-16 units, of the longest text or attribute value of the document (the text
// of an element is its adjacent text nodes together): one walk of the tree, without making a
// string of any value.
qsizetype LongestValue(const Document &document);

} // namespace xml
