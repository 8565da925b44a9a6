#pragma once

#include "framework/exception.h"
#include "framework/xml/dom.h"

#include <QList>
#include <QString>

#include <initializer_list>

// What the upgrade chains of the three document kinds and the registry-extract conversion share:
// the exception of a refused version and the XML operations that the steps are written in. Names
// are compared and created exactly as written (letter case and Hungarian letters count); a child
// is a direct child node, found by its local name.

// A file that cannot be brought up to date; the user has already been told why, so whoever
// catches it says nothing more.
class EInvalidDocumentVersion : public Exception
{
public:
    EInvalidDocumentVersion()
        : Exception(QString())
    {}
};

// Replaces node by an element named newName at the same place, holding node's children, attributes
// and namespace declarations in their order; returns the new element. An unprefixed name is created
// in the parent's namespace with the parent's prefix, a prefixed one in the namespace its prefix
// is bound to. A carried-over declaration never rebinds the new element's own prefix, and the
// default one is left behind when the new name is unprefixed, so the new element stays in the
// namespace it was created in once the text is read again.
xml::Node RenameElement(xml::Node node, const QString &newName);
// Whether node is an element of that name.
bool IsNamed(const xml::Node &node, const QString &name);

// Sets every attribute of source on target (same qualified name and value, overwriting). Namespace
// declarations travel too; with skipXmlns the default one does not, nor an attribute whose name is
// "xmlns" in any letter case. Prefixed declarations ("xmlns:x") always travel.
void CopyAttributes(const xml::Node &source, xml::Node &target, bool skipXmlns);

// Copies the child nodes of source (not source itself) under target, in order. With
// intoTargetNamespace every copied element takes the namespace of the element it is copied under,
// so a tree copied under a root lands in the root's namespace: default-namespace declarations of
// the source are dropped, and so is a declaration by which a copied element would rebind its own
// prefix. Throws xml::Error "Hibás XML node típus." for a node kind it cannot copy.
void CopyNodeTree(const xml::Node &source, xml::Node &target, bool intoTargetNamespace);

// Leaves only the digits (0-9) in every "Adószám" (cut to 11) and "AdóazonosítóJel" (cut to 10)
// below node; a value is written back only when it changes.
void CleanTaxNumbers(const xml::Node &node);
// Cuts every country text ("TagoltCím/Ország" holding text only) below node to two characters.
void CutCountryCodes(const xml::Node &node);
// Deletes every "AnyjaNeve", "SzületésiHely", "SzületésiIdő" and "SzületésiHelyÉsIdő" below node.
void RemoveBirthData(const xml::Node &node);
// Deletes the first child element named name, when there is one.
void DeleteChildByName(const xml::Node &node, const QString &name);
// Deletes the "Tisztség" of every "TermészetesSzemély" below node.
void RemoveNaturalPersonOffices(const xml::Node &node);
// When node's child amountName holds a non-blank amount: finds or appends wordsName and
// currencyName, writes the amount in Hungarian words when it is a whole number, and the currency
// "HUF" in any case.
void CompleteAmountInWords(const xml::Node &node, const QString &amountName,
                           const QString &wordsName, const QString &currencyName);

// Which list of a node IndexOfChildByLocalName searches.
enum class TNodeList { Children, Attributes };
// The position in node's child (or attribute) list of the first element (or attribute) with that
// local name; -1 when there is none. Other nodes count for the position but never match.
int IndexOfChildByLocalName(const xml::Node &node, const QString &name,
                            TNodeList list = TNodeList::Children);

// ---- helpers the steps are written in --------------------------------------------------------

// The first child element with that local name, each name in turn; null as soon as one is missing.
xml::Node ChildPath(const xml::Node &node, std::initializer_list<QString> path);
// The child elements with that local name, taken before anything is changed.
QList<xml::Node> ChildElements(const xml::Node &node, const QString &name);
QList<xml::Node> ChildElements(const xml::Node &node); // every child element
// Deletes every child element named name.
void DeleteAllChildrenByName(const xml::Node &node, const QString &name);
// On a node that exists: deletes the first child of each name, in turn (RemoveEach), or every child
// of each name, in turn (RemoveAllOf). A null node is left alone.
void RemoveEach(const xml::Node &node, std::initializer_list<QString> names);
void RemoveAllOf(const xml::Node &node, std::initializer_list<QString> names);
// Renames node's first child element named name, when there is one; returns the new element.
xml::Node RenameChild(const xml::Node &node, const QString &name, const QString &newName);
// Inserts a new element named wrapperName (in the parent's namespace and prefix) at child's place
// and moves child into it; returns the new element.
xml::Node WrapElement(const xml::Node &child, const QString &wrapperName);
// A new element in node's namespace and prefix, appended to node (or inserted at index).
xml::Node AppendNewElement(const xml::Node &node, const QString &localName);
xml::Node InsertNewElement(const xml::Node &node, int index, const QString &localName);
// The text of an element that holds text only ("" when empty) without changing the element;
// throws xml::Error for an element that holds elements.
QString ElementText(const xml::Node &node);
// Writes text into an element only when it differs from what the element holds.
void SetElementText(const xml::Node &node, const QString &text);
