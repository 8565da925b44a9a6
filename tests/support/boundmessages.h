#pragma once

// The check that a message told at a list's bound reads as the lawyer knows the document: the
// list is named by a caption of the editor, not by an element of the file, and every number of
// the message stands with its thousands apart.

#include "framework/usermessages.h"
#include "framework/xml/dom.h"

#include <QRegularExpression>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include <vector>

namespace boundmessages {

// Every element below root, root among them, each before its children, the last child first.
inline std::vector<xml::Node> ElementsBelow(const xml::Node &root)
{
    std::vector<xml::Node> elements;
    std::vector<xml::Node> pending{root};
    while (!pending.empty()) {
        const xml::Node element = pending.back();
        pending.pop_back();
        elements.push_back(element);
        for (xml::Node child = element.firstChild(); child; child = child.nextSibling())
            if (child.isElement())
                pending.push_back(child);
    }
    return elements;
}

// The local names of every element below root, root among them.
inline QSet<QString> ElementNames(const xml::Node &root)
{
    QSet<QString> names;
    for (const xml::Node &element : ElementsBelow(root))
        names.insert(element.localName());
    return names;
}

// The path of child indexes from the root down to element.
inline std::vector<int> IndexPath(const xml::Node &element)
{
    std::vector<int> path;
    for (xml::Node node = element; node.parent().isElement(); node = node.parent())
        path.insert(path.begin(), node.parent().indexOf(node));
    return path;
}

// The node at the path of child indexes from document's root.
inline xml::Node AtPath(const xml::Document &document, const std::vector<int> &path)
{
    xml::Node node = document.documentElement();
    for (const int index : path)
        node = node.child(index);
    return node;
}

// The text between the first „ and ” of a message: the name it gives the list.
inline QString QuotedName(const QString &message)
{
    const qsizetype open = message.indexOf(u'„');
    const qsizetype close = message.indexOf(u'”', open + 1);
    return open < 0 || close < 0 ? QString() : message.mid(open + 1, close - open - 1);
}

// The message names the list by a caption, by none of elementNames, and tells the limit grouped; no
// number of four digits or more stands in it ungrouped.
inline void ExpectCaptionedAndGrouped(const QString &message, const QSet<QString> &elementNames,
                                      qint64 limit)
{
    SCOPED_TRACE(message.toStdString());
    const QString name = QuotedName(message);
    EXPECT_FALSE(name.isEmpty());
    EXPECT_FALSE(elementNames.contains(name)) << "an element's name: " << name.toStdString();
    EXPECT_TRUE(message.contains(GroupedNumber(limit)));
    static const QRegularExpression ungrouped(QStringLiteral(u"\\d{4}"));
    EXPECT_FALSE(message.contains(ungrouped)) << "a number without its thousands apart";
}

} // namespace boundmessages
