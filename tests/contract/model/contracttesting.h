#pragma once

#include "contract/model/felsorolas.h"

#include "framework/kydocument.h"
#include "framework/kynodehandler.h"

#include "support/documents.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <ostream>

// Failures show texts as texts.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// A small contract-template document (type dtNone) whose root stands in for the owner of the
// element under test.
struct ContractFixture
{
    std::unique_ptr<TkyDocument> doc;

    explicit ContractFixture(const QString &xml)
        : doc(loadDocument(xml))
    {}

    // Builds the element class at the first child position of the root.
    template<class T, class... Args>
    T *Build(const QString &name, Args &&...args)
    {
        int position = 0;
        return TkyNodeHandler::Construct<T>(doc->DocumentElementHandler(), name, position,
                                            std::forward<Args>(args)...);
    }

    QString Xml() const { return toXml(*doc); }
};

// Enters a value the way a bound control does (the control's filling reads the text first).
inline void Enter(TkyNodeHandler *handler, const QString &value)
{
    (void)handler->NodeText();
    handler->SetXMLNodeText(value);
}

// The names of the element children, in order.
inline QStringList ChildNames(const xml::Node &node)
{
    QStringList names;
    for (xml::Node child = node.firstChild(); child; child = child.nextSibling())
        if (child.isElement())
            names << child.localName();
    return names;
}

// The "sorszám" texts of a list's items, in list order.
inline QStringList Numbers(const contract::TFelsorolásBase *list)
{
    QStringList numbers;
    for (const TAlrovat *item : list->Alrovatok())
        numbers << item->Sorszám()->XMLNode().text();
    return numbers;
}
