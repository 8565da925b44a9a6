/*
 * Searches a loaded document for what exceeds the program's bounds: a list with too many items of
 * one name, or a value that is too long. The list search takes elements from a stack and counts an
 * element's children by name only when their total already exceeds the limit. The result carries
 * the names and the heading beside the count, and an empty result means that no list exceeded its
 * bound.
 */
#include "framework/valuelimits.h"

#include "framework/xml/dom.h"
#include "framework/xml/domvalues.h"

#include <QHash>

#include <algorithm>
#include <vector>

using namespace Qt::Literals::StringLiterals;

TOverlongList FindOverlongList(const xml::Node &root, int limit)
{
    return FindOverlongList(root, limit,
                            [limit](const QString &, const QString &) { return limit; });
}

TOverlongList FindOverlongList(
    const xml::Node &root, int limit,
    const std::function<int(const QString &itemName, const QString &listName)> &limitOf)
{
    if (root.isNull())
        return {};
    std::vector<xml::Node> pending{root};
    while (!pending.empty()) {
        // Taking from the back searches a last child before its earlier siblings, so of two
        // overlong lists the one reported need not be the first in the document.
        const xml::Node element = pending.back();
        pending.pop_back();
        int children = 0;
        for (xml::Node child = element.firstChild(); !child.isNull(); child = child.nextSibling())
            if (child.isElement()) {
                pending.push_back(child);
                ++children;
            }
        if (children <= limit)
            continue;
        QHash<QString, int> byName;
        for (xml::Node child = element.firstChild(); !child.isNull(); child = child.nextSibling())
            if (child.isElement())
                ++byName[child.localName()];
        // With a limit of 100, 60 children named A and 70 named B both pass although they total
        // 130; 101 named A are reported unless limitOf allows A more.
        for (auto it = byName.cbegin(); it != byName.cend(); ++it)
            if (it.value() > std::max(limit, limitOf(it.key(), element.localName()))) {
                const xml::Node heading = element.attributeNode(u"fejléc"_s);
                const xml::Node owner = element.parent();
                return {element,
                        it.key(),
                        element.localName(),
                        owner.isElement() ? owner.localName() : QString(),
                        heading.isNull() ? QString() : heading.text(),
                        it.value()};
            }
    }
    return {};
}

bool HasOverlongValue(const xml::Document &document)
{
    return !xml::FirstValueLongerThan(document, MaxDocumentValueLength).isNull();
}
