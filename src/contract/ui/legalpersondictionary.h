#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

namespace xml {
class Document;
class Node;
} // namespace xml

namespace contract {

enum TLegalPersonNameType { lpntUnknown, lpntPrivate, lpntFirm };

// One name the pickers offer: a natural person or a firm, and for a firm the natural person who
// represents it.
struct TLegalPersonObject
{
    QString Name;
    QString RecommendedRole;
    TLegalPersonNameType PersonNameType = lpntUnknown;
    QString RecommendedName;
};

// The names of natural and legal persons that the name pickers offer, collected from the client
// base and from an open document. The key is the trimmed name, so each name is there once; a
// later entry of a name replaces the earlier one (firms are added after persons, so a name that
// is both stays as a firm).
//
// Changes made between BeginUpdate and the outermost EndUpdate are told once, by OnChange at that
// EndUpdate; a change outside an update is told at once. The changed flag is never cleared, so a
// later empty update tells again: harmless, one more filtering.
class TLegalPersonDictionary
{
public:
    // Flags of the fills.
    static constexpr int Persons = 2;
    static constexpr int Firms = 4;

    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();
    std::function<void()> OnChange;

    void Clear();
    void AddPerson(const QString &name, TLegalPersonNameType nameType,
                   const QString &recommendedRole = {}, const QString &recommendedName = {});
    QString GetRecommendedPersonByName(const QString &name) const;
    TLegalPersonNameType GetTypeByName(const QString &name) const;
    bool Contains(const QString &name) const { return FItems.contains(name.trimmed()); }
    int Count() const { return int(FItems.size()); }
    // Every name, in no particular order.
    QStringList Names() const { return FItems.keys(); }

    // Inside one update: clears, then with Persons the natural persons of the client base and
    // then of the document, with Firms the firms of the client base and then of the document.
    void FillFromClientBaseAndDocument(xml::Document *document, int flags);
    // Only for a contract template with company-form data: clears and adds the members of its
    // company form (persons by their person index, firms with their representative). Any other
    // document changes nothing.
    void FillFromTemplateMembers(xml::Document *document, int flags);

private:
    void Changed();
    void AddPersonsOf(const xml::Node &element);
    void AddFirmsOf(const xml::Node &element);
    void AddPersonIndexNamesOf(const xml::Node &element);

    QHash<QString, TLegalPersonObject> FItems;
    int FUpdateCount = 0;
    bool FChanged = false;
};

} // namespace contract
