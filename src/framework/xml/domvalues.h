#pragma once

#include "framework/xml/dom.h"

#include <QtGlobal>

namespace xml {

// The length, in UTF-16 units, of the longest text or attribute value of the document (the text
// of an element is its adjacent text nodes together): one walk of the tree, without making a
// string of any value.
qsizetype LongestValue(const Document &document);
// The first element or attribute found whose value is longer than limit, in the same walk; null
// when every value fits.
Node FirstValueLongerThan(const Document &document, qsizetype limit);
// The document's text, comments and attribute values together, in UTF-16 units, as the parse
// counts them against a document's bound.
qsizetype TotalTextLength(const Document &document);
// What the parse counts of a document against its bounds, in one walk: its text as
// TotalTextLength counts it, its nodes (elements, comments, processing instructions) and its
// attributes.
struct DocumentTotals
{
    qsizetype Text = 0;
    qsizetype Nodes = 0;
    qsizetype Attributes = 0;
};
// With unownedElement, the same walk also tells whether an element below a document element that
// has user data (Node::userData) has none.
DocumentTotals TotalsOf(const Document &document, bool *unownedElement = nullptr);

} // namespace xml
