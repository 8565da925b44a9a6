#pragma once

#include "framework/kydocument.h"
#include "framework/kynodehandler.h"
#include "framework/xml/dom.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The text-bearing elements of a document below one of its elements, as the editors' tests walk
// them to check that each has its control.
struct TTextElement
{
    QString Path;                            // below the element the walk started at
    const TkyNodeHandler *Handler = nullptr; // never null
};

// How the walk goes: elements named in Skip are not entered; an element for which Whole holds is
// taken as one, with what is below it (a control that edits it as a whole, such as an address
// line); when Holds is set, only the elements for which it holds are entered (what a saved file
// keeps, say).
struct TTextWalk
{
    QStringList Skip;
    std::function<bool(const TkyNodeHandler *)> Whole;
    std::function<bool(const TkyNodeHandler *)> Holds;
};

// The elements below node (and node itself) that carry text: each element without element
// children that has a handler, as a path below node (node's own local name when node is one).
inline QList<TTextElement> TextElements(const TkyDocument *doc, const xml::Node &node,
                                        const TTextWalk &how = {})
{
    QList<TTextElement> found;
    const std::function<void(const xml::Node &, const QString &)> walk = [&](const xml::Node &at,
                                                                             const QString &path) {
        const TkyNodeHandler *handler = doc->GetHandler(at);
        if (how.Holds && !(handler && how.Holds(handler)))
            return;
        if (handler && how.Whole && how.Whole(handler)) {
            found.append({path.isEmpty() ? at.localName() : path, handler});
            return;
        }
        bool hasElementChild = false;
        for (xml::Node child = at.firstChild(); child; child = child.nextSibling()) {
            if (!child.isElement())
                continue;
            hasElementChild = true;
            if (how.Skip.contains(child.localName()))
                continue;
            walk(child, path.isEmpty() ? child.localName() : path + u'/' + child.localName());
        }
        if (!hasElementChild && handler)
            found.append({path.isEmpty() ? at.localName() : path, handler});
    };
    walk(node, QString());
    return found;
}

// The paths of the text elements below node that have no bound control.
inline QStringList UnboundTextElements(const TkyDocument *doc, const xml::Node &node,
                                       const QStringList &skip = {})
{
    QStringList paths;
    for (const TTextElement &element : TextElements(doc, node, {skip, {}, {}}))
        if (!element.Handler->XMLInputControl())
            paths.append(element.Path);
    return paths;
}
