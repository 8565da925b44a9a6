/*
 * Finds child elements by local name, either adding the missing one or following a slash-separated
 * path without changing the document.
 */
#include "framework/childorcreate.h"

#include "framework/docutils.h"

xml::Node ChildOrCreate(const xml::Node &parent, const QString &name)
{
    for (xml::Node child = parent.firstChild(); child; child = child.nextSibling())
        if (child.isElement() && child.hasLocalName(name))
            return child;
    // parent is const, so the insertion goes through a copy of the node handle.
    xml::Node target = parent;
    return target.insertNewChildElement(-1, name);
}

xml::Node ChildAtPath(const xml::Node &node, const QString &path)
{
    xml::Node current = node;
    // Empty steps are skipped: "/a//b" means a, then b, and an empty path returns node itself.
    for (const QString &step : path.split(u'/', Qt::SkipEmptyParts)) {
        if (!current)
            return {};
        current = FindChildElement(current, step);
    }
    return current;
}
