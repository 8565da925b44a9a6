#pragma once

// The texts of a document by their paths, and what changed between two of them: the check that a
// save changes only what the user changed.

#include "framework/kynodehandler.h"
#include "framework/xml/dom.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

// Every text below root by its path (siblings of one name numbered), attributes too.
inline QMap<QString, QString> textsByPath(const xml::Node &root)
{
    using namespace Qt::Literals::StringLiterals;
    QMap<QString, QString> texts;
    std::function<void(const xml::Node &, const QString &)> walk = [&](const xml::Node &element,
                                                                       const QString &path) {
        for (xml::Node attribute = element.attribute(0); attribute;
             attribute = attribute.nextAttribute())
            texts.insert(path + u"@"_s + attribute.localName(), attribute.text());
        if (NodeHoldsText(element))
            texts.insert(path, element.text());
        QHash<QString, int> seen;
        for (xml::Node child = element.firstChild(); child; child = child.nextSibling())
            if (child.isElement())
                walk(child, path + u"/"_s + child.localName() + u"["_s +
                                QString::number(seen[child.localName()]++) + u"]"_s);
    };
    walk(root, root.localName());
    return texts;
}

// The path of an element or attribute as textsByPath names it.
inline QString pathOf(const xml::Node &node)
{
    using namespace Qt::Literals::StringLiterals;
    if (node.isAttribute())
        return pathOf(node.parent()) + u"@"_s + node.localName();
    const xml::Node parent = node.parent();
    if (!parent || !parent.isElement())
        return node.localName();
    int index = 0;
    for (xml::Node sibling = parent.firstChild(); sibling && sibling != node;
         sibling = sibling.nextSibling())
        if (sibling.isElement() && sibling.localName() == node.localName())
            ++index;
    return pathOf(parent) + u"/"_s + node.localName() + u"["_s + QString::number(index) + u"]"_s;
}

// The texts of the first walk that the second walk has otherwise, as "path: before -> after".
// What the second adds or fills is left out: an element the program makes with its default
// value, an empty one a rule fills from another.
inline QStringList changedTexts(const QMap<QString, QString> &before,
                                const QMap<QString, QString> &after)
{
    using namespace Qt::Literals::StringLiterals;
    QStringList changed;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (!it.value().isEmpty() && after.value(it.key()) != it.value())
            changed << it.key() + u": "_s + it.value() + u" -> "_s + after.value(it.key());
    return changed;
}
