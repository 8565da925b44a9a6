#pragma once

#include "framework/xml/dom.h"

#include <QFlags>
#include <QList>
#include <QString>
#include <QStringList>

namespace request {

// The kinds of address an address block takes: Hungarian, foreign, or both (mixed).
enum TAddressTypes { atHungarian = 0x1, atForeign = 0x2 };
Q_DECLARE_FLAGS(TAddressTypeSet, TAddressTypes)
Q_DECLARE_OPERATORS_FOR_FLAGS(TAddressTypeSet)

// One offer of a picker list: the text the user sees and the element it was made from.
struct TPickerEntry
{
    QString Text;
    xml::Node Node;
};

// The entries of a picker list, ordered by text ignoring letter case. A text that equals an
// earlier one (ignoring case) is dropped, so the element of the first such party in walking order
// is the one kept.
class TSortedEntryList
{
public:
    // False when an entry of that text is already there.
    bool Add(const QString &text, const xml::Node &node);
    // The element of the entry whose text equals text ignoring case; null when there is none.
    xml::Node Find(const QString &text) const;
    const QList<TPickerEntry> &Entries() const { return FEntries; }
    QStringList Texts() const;
    int Count() const { return int(FEntries.size()); }
    void Clear() { FEntries.clear(); }

private:
    QList<TPickerEntry> FEntries;
};

// A structured address ("TagoltCím") is foreign when its "Ország", upper-cased, is neither empty
// nor "HU".
bool IsForeignAddressNode(const xml::Node &tagoltCím);

// The addresses of a document that the address picker offers: every "TagoltCím" under start
// (depth first, not searched further) of an accepted kind, with a settlement, not the legal
// representative's own, and readable as one line. start itself is not offered.
void CollectAddresses(const xml::Node &start, TAddressTypeSet accepted, TSortedEntryList &list);
// The natural persons under start: every "Személymutató" (not searched further) whose "Név" is
// not blank and whose one-line text can be made.
void CollectPersonNodes(const xml::Node &start, TSortedEntryList &list);
// The firms under start: every "Cégmutató" whose "CégAzonosító" has a "TagoltCím" with some
// non-blank part and a "Név" that is not blank.
void CollectFirmNodes(const xml::Node &start, TSortedEntryList &list);
// The persons of a founding document: "TermészetesSzemély", "Cégvezető" and
// "KépviseletreJogosult" elements with a non-empty "Név" (blanks count as a name), shown as the
// name followed by "; " and the one-line "Lakcím" address when it has one.
void CollectFoundingDocumentPersons(const xml::Node &start, TSortedEntryList &list);
// The firms of a founding document: "Cégmutató" elements with a non-blank "Elnevezés" and a
// "Székhely" address that reads as a non-empty line.
void CollectFoundingDocumentFirms(const xml::Node &start, TSortedEntryList &list);

// What a companion document (the contract template or founding document beside the request)
// offers the dual pickers, as its kind's row lends them (CompanionPartiesOf, documentkinds.h):
// persons and firms as a request holds them, a founding document's by its own collections, or
// nothing.
void CollectCompanionPersons(const xml::Node &documentElement, TSortedEntryList &list);
void CollectCompanionFirms(const xml::Node &documentElement, TSortedEntryList &list);

} // namespace request
