#include "framework/childorcreate.h"

xml::Node ChildOrCreate(const xml::Node &parent, const QString &name)
{
    for (xml::Node child = parent.firstChild(); child; child = child.nextSibling())
        if (child.isElement() && child.localName() == name)
            return child;
    xml::Node target = parent;
    return target.insertNewChildElement(-1, name);
}
