/*
 * Collects person and firm names from XML trees into a hash keyed by trimmed name. Both fills open
 * an update, clear the old entries, walk the trees recursively and add what they find, so a
 * listener hears of the whole refill once. The order of the walks matters, because a later entry
 * replaces an earlier one of the same name. Persons therefore go before firms, and the client base
 * before the document.
 */
#include "contract/ui/legalpersondictionary.h"

#include "framework/docutils.h"
#include "framework/xml/dom.h"
#include "request/model/clientbaseholder.h"

using namespace Qt::Literals::StringLiterals;

namespace contract {

namespace {

// The trimmed text of the first child element of that name; "" when there is none or when it is
// not a text.
QString ChildName(const xml::Node &node, const QString &localName)
{
    const xml::Node child = FindChildElement(node, localName);
    if (!child)
        return {};
    // Reading the text can throw; such an element is treated like a missing one, so one bad entry
    // does not stop the fill.
    try {
        return child.peekText().trimmed();
    } catch (const std::exception &) {
        return {};
    }
}

// Gives a null node when no client base is registered, which the fill tests before walking.
xml::Node ClientBaseElement()
{
    if (request::IClientBase *base = request::ClientBaseHolder::Instance().ClientBase())
        return base->ClientBaseDocumentElement();
    return {};
}

// Calls f with every element child of node.
template<class F>
void ForEachElement(const xml::Node &node, F &&f)
{
    for (xml::Node child = node.firstChild(); child; child = child.nextSibling())
        if (child.isElement())
            f(child);
}

} // namespace

void TLegalPersonDictionary::EndUpdate()
{
    // The count stops at zero, so a surplus EndUpdate cannot make it negative and upset later
    // nesting. With two BeginUpdate calls the first EndUpdate takes 2 to 1 and stays silent, and
    // the second reaches 0 and notifies.
    if (FUpdateCount > 0)
        --FUpdateCount;
    if (FUpdateCount == 0 && FChanged && OnChange)
        OnChange();
}

void TLegalPersonDictionary::Changed()
{
    FChanged = true;
    if (FUpdateCount == 0 && OnChange)
        OnChange();
}

void TLegalPersonDictionary::Clear()
{
    // Clearing an empty dictionary is no change, so it neither sets the flag nor notifies.
    if (FItems.isEmpty())
        return;
    FItems.clear();
    Changed();
}

void TLegalPersonDictionary::AddPerson(const QString &name, TLegalPersonNameType nameType,
                                       const QString &recommendedRole,
                                       const QString &recommendedName)
{
    const QString key = name.trimmed();
    // QHash::insert overwrites, so type, role and recommended name of an existing entry are all
    // replaced. An empty name is not refused here; the walks below test for it before calling.
    FItems.insert(key, TLegalPersonObject{key, recommendedRole, nameType, recommendedName});
    Changed();
}

QString TLegalPersonDictionary::GetRecommendedPersonByName(const QString &name) const
{
    const auto it = FItems.constFind(name.trimmed());
    return it == FItems.constEnd() ? QString() : it->RecommendedName;
}

TLegalPersonNameType TLegalPersonDictionary::GetTypeByName(const QString &name) const
{
    const auto it = FItems.constFind(name.trimmed());
    return it == FItems.constEnd() ? lpntUnknown : it->PersonNameType;
}

// Natural persons: every person index, and the representatives of a firm, but not the firm.
void TLegalPersonDictionary::AddPersonsOf(const xml::Node &element)
{
    ForEachElement(element, [this](const xml::Node &child) {
        const QString name = child.localName();
        if (name == u"Személymutató"_s) {
            if (const QString n = ChildName(child, u"Név"_s); !n.isEmpty())
                AddPerson(n, lpntPrivate);
        } else if (name == u"CégAzonosító"_s) {
            // A firm element is not searched further: only its direct KépviseletreJogosultak list
            // is read, and the firm's own name is left to AddFirmsOf.
            ForEachElement(FindChildElement(child, u"KépviseletreJogosultak"_s),
                           [this](const xml::Node &item) {
                               if (item.localName() != u"KépviselőAdatai"_s)
                                   return;
                               if (const QString n = ChildName(item, u"Név"_s); !n.isEmpty())
                                   AddPerson(n, lpntPrivate);
                           });
        } else {
            // Other elements are only containers, so the search goes on inside them at any depth.
            AddPersonsOf(child);
        }
    });
}

// Firms, each recommending the last of its representatives.
void TLegalPersonDictionary::AddFirmsOf(const xml::Node &element)
{
    ForEachElement(element, [this](const xml::Node &child) {
        if (child.localName() != u"CégAzonosító"_s) {
            AddFirmsOf(child);
            return;
        }
        const QString name = ChildName(child, u"Név"_s);
        if (name.isEmpty())
            return;
        QString representative;
        ForEachElement(FindChildElement(child, u"KépviseletreJogosultak"_s),
                       [&representative](const xml::Node &item) {
                           // Each match overwrites the previous one, even with "" when the last
                           // representative has no readable name.
                           if (item.localName() == u"KépviselőAdatai"_s)
                               representative = ChildName(item, u"Név"_s);
                       });
        AddPerson(name, lpntFirm, {}, representative);
    });
}

// Unlike AddPersonsOf this gives firm elements no special treatment: it descends into them like
// any other and does not take the names in KépviselőAdatai.
void TLegalPersonDictionary::AddPersonIndexNamesOf(const xml::Node &element)
{
    ForEachElement(element, [this](const xml::Node &child) {
        if (child.localName() != u"Személymutató"_s) {
            AddPersonIndexNamesOf(child);
            return;
        }
        if (const QString n = ChildName(child, u"Név"_s); !n.isEmpty())
            AddPerson(n, lpntPrivate);
    });
}

void TLegalPersonDictionary::FillFromClientBaseAndDocument(xml::Document *document, int flags)
{
    BeginUpdate();
    Clear();
    const xml::Node base = ClientBaseElement();
    const xml::Node root = document ? document->documentElement() : xml::Node();
    // The flags are bits: Persons | Firms is 2 | 4 = 6, and 6 & 2 and 6 & 4 are both non-zero, so
    // both blocks run. A name found as a person in the first block and as a firm in the second
    // ends up as lpntFirm.
    if (flags & Persons) {
        if (base)
            AddPersonsOf(base);
        if (root)
            AddPersonsOf(root);
    }
    if (flags & Firms) {
        if (base)
            AddFirmsOf(base);
        if (root)
            AddFirmsOf(root);
    }
    EndUpdate();
}

void TLegalPersonDictionary::FillFromTemplateMembers(xml::Document *document, int flags)
{
    // These early returns come before Clear, so an unsuitable document leaves the earlier names in
    // place.
    if (!document || GetDocumentInformationFromXML(*document).DocumentKind != dkSzerződésminta)
        return;
    const xml::Node data =
        FindChildElement(document->documentElement(), u"CégformátólFüggőAdatok"_s);
    if (!data)
        return;
    QStringList memberElements;
    switch (GetDocumentInformationFromXML(*document).SZMDocumentType) {
    case kySZMKft:
    case kySZM1szKft:
        memberElements = {u"KftTagokAdatai"_s};
        break;
    case kySZMBt:
        memberElements = {u"BetétiTársaságBeltagja"_s, u"BetétiTársaságKültagja"_s};
        break;
    case kySZMKkt:
        memberElements = {u"KözkeresetiTársaságTagjai"_s};
        break;
    // Another company form leaves the element list empty; the code below then still clears the
    // dictionary and adds nothing.
    default:
        break;
    }
    BeginUpdate();
    Clear();
    for (const QString &name : std::as_const(memberElements)) {
        const xml::Node members = FindChildElement(data, name);
        // A member element may be absent, for example when only one of the two Bt lists exists;
        // the other is still read.
        if (!members)
            continue;
        if (flags & Persons)
            AddPersonIndexNamesOf(members);
        if (flags & Firms)
            AddFirmsOf(members);
    }
    EndUpdate();
}

} // namespace contract
