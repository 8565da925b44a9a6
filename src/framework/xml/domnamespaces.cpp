/*
 * Edits the namespace records an element declares, apart from the record the element itself points
 * at. Declaring or removing a prefix changes only the declaring element's list, so a node goes on
 * using its old record until rebindPrefix looks its prefix up again. Lookups start at the element
 * and climb its ancestors. An empty prefix stands for the default namespace, which libxml2 holds
 * as a null prefix.
 */
#include "framework/xml/dom.h"

#include "framework/xml/dom_p.h"

#include <libxml/tree.h>

// A node's namespace declarations and its prefix's binding.

using namespace Qt::Literals::StringLiterals;

namespace xml {

using detail::N, detail::S, detail::X, detail::documentOf, detail::noteChange;

QList<std::pair<QString, QString>> Node::namespaceDeclarations() const
{
    QList<std::pair<QString, QString>> result;
    if (isElement())
        for (xmlNsPtr ns = N(p)->nsDef; ns; ns = ns->next)
            result.append({S(ns->prefix), S(ns->href)});
    return result;
}

void Node::declareNamespace(const QString &prefix, const QString &uri)
{
    if (!isElement())
        throw Error(u"Csak elemen deklarálható névtér."_s);
    xmlNodePtr n = N(p);
    noteChange(n);
    const QByteArray prefixBytes = prefix.toUtf8();
    const QByteArray uriBytes = uri.toUtf8();
    // A prefix already declared here keeps its record and gets a new URI, so the nodes pointing at
    // that record change namespace with it, without rebinding.
    for (xmlNsPtr ns = n->nsDef; ns; ns = ns->next) {
        if (prefix.isEmpty() ? ns->prefix == nullptr
                             : (ns->prefix && xmlStrEqual(ns->prefix, X(prefixBytes)))) {
            xmlFree(const_cast<xmlChar *>(ns->href));
            ns->href = xmlStrdup(X(uriBytes));
            return;
        }
    }
    // No node uses the new record yet: under a parent with p bound to u1, declaring p as u2 on p:a
    // leaves p:a in u1 until rebindPrefix.
    xmlNewNs(n, X(uriBytes), prefix.isEmpty() ? nullptr : X(prefixBytes));
}

void Node::removeNamespaceDeclaration(const QString &prefix)
{
    if (!isElement())
        return;
    xmlNodePtr n = N(p);
    const QByteArray prefixBytes = prefix.toUtf8();
    // Walks the links rather than the records, so the first declaration is unhooked just like a
    // later one.
    for (xmlNsPtr *link = &n->nsDef; *link; link = &(*link)->next) {
        xmlNsPtr ns = *link;
        if (prefix.isEmpty() ? ns->prefix == nullptr
                             : (ns->prefix && xmlStrEqual(ns->prefix, X(prefixBytes)))) {
            noteChange(n);
            *link = ns->next;
            ns->next = nullptr;
            // Nodes that still use the record keep a valid pointer until the document goes.
            if (Document *doc = documentOf(n))
                doc->keepNamespace(ns);
            return;
        }
    }
}

// Finds the nearest declaration of the element's present prefix; with none in scope it returns
// false and the old binding stays.
bool Node::rebindPrefix()
{
    xmlNodePtr n = N(p);
    if (!n || n->type != XML_ELEMENT_NODE)
        return false;
    xmlNsPtr ns = xmlSearchNs(n->doc, n, n->ns ? n->ns->prefix : nullptr);
    if (!ns)
        return false;
    noteChange(n);
    n->ns = ns;
    return true;
}

// An empty result can mean a node that is no element, an undeclared prefix or an empty URI.
QString Node::lookupNamespaceUri(const QString &prefix) const
{
    xmlNodePtr n = N(p);
    if (!n || n->type != XML_ELEMENT_NODE)
        return QString();
    const QByteArray prefixBytes = prefix.toUtf8();
    xmlNsPtr ns = xmlSearchNs(n->doc, n, prefix.isEmpty() ? nullptr : X(prefixBytes));
    return ns ? S(ns->href) : QString();
}

} // namespace xml
