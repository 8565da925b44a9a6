#pragma once

#include "framework/xml/dom.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The conversion of a registry extract (root "Cégjegyzék") into a new change request. The extract
// is read through a private copy; the target holds the request root "Nyomtatvány" (and whatever
// the request service put at the top level) and is filled in place.
//
// Lookups by name are of two kinds, and the code says which one it uses: a test (TestChild,
// hasAttribute) never changes the tree; a fetch (FetchChild, FetchAttribute) appends what is
// missing, empty, so the output shows where a fetch ran. Every element made here (created,
// fetched, copied or renamed) takes the namespace and prefix of the parent it lands under.

// Runs the whole conversion; false (never a message, never an exception) when any step fails, and
// the target is then to be discarded. The share-company question of an undecided "10" is asked
// through the message service.
bool ConvertRegistryExtract(const xml::Document &extract, xml::Document &target);

// What the conversion drops on its own, by its rules: a person's second foreign address, whatever
// follows a person's second address, an item's "Email" beside its "E-mail", an item's own text
// (the request has elements only there). While a recorder stands, each such element or text
// dropped inside an item of the change request is recorded (it stays alive, out of the tree,
// while its document lives), so that the lawyer can be told of it
// with what the fitting to the change request leaves out. Recorders nest: the innermost records.
class TConversionDropRecorder
{
public:
    struct TDrop
    {
        xml::Node item;    // the request's item the element stood in
        xml::Node parent;  // the element it stood in
        xml::Node dropped; // the element (or text) itself, out of the tree
        QString reason;    // why it was dropped, when the lawyer is to be told; may be empty
    };

    TConversionDropRecorder();
    ~TConversionDropRecorder();
    TConversionDropRecorder(const TConversionDropRecorder &) = delete;
    TConversionDropRecorder &operator=(const TConversionDropRecorder &) = delete;

    QList<TDrop> drops;

private:
    TConversionDropRecorder *FOuter = nullptr;
};

// Removes child from its parent and records it (an element, or a text that is not blank) with the
// standing recorder, with the reason the lawyer is told when one is given.
void DropRecorded(const xml::Node &child, const QString &reason = {});

// ---- lookups ------------------------------------------------------------------------------------

// The first child element with that name; null when there is none (a test).
xml::Node TestChild(const xml::Node &node, const QString &name);
// The first child element with that name, appended empty when there is none (a fetch).
xml::Node FetchChild(const xml::Node &node, const QString &name);
// The attribute's text; an attribute that is missing is set empty first (a fetch).
QString FetchAttribute(const xml::Node &element, const QString &name);
// The document element when it has that name; a document without one gets it; another name is an
// error of the DOM.
xml::Node FetchDocumentElement(xml::Document &document, const QString &name,
                               const QString &namespaceUri = {});

// ---- shared tree operations
// -----------------------------------------------------------------------

// Removes every child for which drop says so; by sibling links, so a long list costs a step a
// child.
void RemoveChildrenWhere(const xml::Node &node,
                         const std::function<bool(const xml::Node &child)> &drop);
// Removes every child whose "állapot" attribute (test) reads anything but "Hatályos".
void RemoveNotInForceItems(const xml::Node &node);
// Removes every child node that has no child nodes of its own.
void RemoveEmptyChildren(const xml::Node &node);
// Removes every child (or every attribute) whose qualified name is not among names.
void KeepNamedNodes(const xml::Node &node, const QStringList &names);
void KeepNamedAttributes(const xml::Node &element, const QStringList &names);
// The attributes a converted section and a converted item keep.
const QStringList &SectionAttributeNames();
const QStringList &ItemAttributeNames();
// The in-force filter of a section, its attributes cut to "rovat" and "fejléc", and each item's
// attributes and data elements cut to the item attributes and itemChildNames.
void FilterSection(const xml::Node &section, const QStringList &itemChildNames);
// Appends a copy of source under targetParent (named name, or source's local name when name is
// empty). A text child sets the copy's whole content, so a later text replaces an earlier one and
// whatever was copied between them.
void CopyNodeAs(const xml::Node &source, const xml::Node &targetParent, const QString &name);
// Inserts a deep copy of node at index among newParent's children, then removes node.
void MoveNodeInto(const xml::Node &node, const xml::Node &newParent, int index);

// ---- addresses, persons, offices, firm identifiers --------------------------------------------

// The 1-based position of the first digit 1-9 followed by three digits 0-9; 0 when none.
int FindPostcodePosition(const QString &text);
// Replaces an "ÖsszetettCím" by a "TagoltCím" at its place: the comment, "Irsz" when a postcode
// was found, "Hely" with the rest trimmed at both ends.
void ConvertCompositeAddress(const xml::Node &node);
void NormalizePersonIndex(const xml::Node &person);
void NormalizeOffice(const xml::Node &office);
void NormalizeFirmIdentifier(const xml::Node &firm);

// Visits node's descendants: a child named name is handed to operation and not searched further,
// any other child is walked the same way. The number of children is taken once per node; when the
// operation removes the child, the walk goes on at the same position.
void WalkElementsNamed(const xml::Node &node, const QString &name,
                       const std::function<void(const xml::Node &)> &operation);
void ConvertPersonIndexes(const xml::Node &node);
void ConvertOffices(const xml::Node &node);
void ConvertFirmIdentifiers(const xml::Node &node);
void ConvertCompositeAddresses(const xml::Node &node);

// ---- the sections -------------------------------------------------------------------------------

// Company-independent sections of kiadmány into requestElement's "ÁltalánosAdatok".
void ConvertGeneralData(const xml::Node &kiadmány, const xml::Node &requestElement);
// The data sheet: registration number, company name, the first seat address.
void ConvertHeader(const xml::Node &requestElement, const QString &registrationNumber);
// Company-form-dependent sections of kiadmány into requestElement's "CégformátólFüggőAdatok".
void ConvertFirmDependentData(const xml::Node &kiadmány, const xml::Node &requestElement);
// Drops the final dot (and the blanks around the text) of each item's voting share.
void TrimVotingShareDot(const xml::Node &section);

// The section names each group keeps, in the order of their rules.
const QStringList &GeneralSectionNames();
const QStringList &FirmDependentSectionNames();
