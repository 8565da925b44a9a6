#pragma once

#include "framework/kydocument.h"
#include "framework/kynodehandler.h"

#include "support/documents.h"
#include "support/textprinting.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <ostream>

// A small document of a model's tests whose root element stands in for the element that owns the
// handler under test. The document type decides which of a request's checks the handlers run
// (dtNone: none).
struct DocumentFixture
{
    std::unique_ptr<TkyDocument> doc;

    DocumentFixture(const QString &xml, TDocumentType type)
        : doc(loadDocument(xml))
    {
        doc->SetDocumentType(type);
    }

    // Builds the element class on the first child position of the root.
    template<class T, class... Args>
    T *Build(const QString &name, Args &&...args)
    {
        int position = 0;
        return TkyNodeHandler::Construct<T>(doc->DocumentElementHandler(), name, position,
                                            std::forward<Args>(args)...);
    }

    QString Xml() const { return toXml(*doc); }
};

// Enters a value the way a bound control does: the control's filling reads the text first, which
// makes an element that was never read a text element.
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
