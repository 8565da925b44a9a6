#pragma once

#include "framework/xmlreading.h"
#include "request/view/extractconversion.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

// A registry-extract converter for tests: the conversion copies the sections of the saved request
// at Source into the target, and the picker keeps every section and answers PickResult. Each pick
// records the request element it was offered.
class FakeConversion : public IExtractConversion
{
public:
    QString Source;
    bool Converts = true; // false: the conversion fails
    int PickResult = QDialog::Accepted;
    QStringList PickedRequests; // the local names of the request elements offered, in order

    bool Convert(const xml::Document &, xml::Document &target) override
    {
        if (!Converts)
            return false;
        const std::unique_ptr<xml::Document> source = LoadXmlFile(Source);
        for (xml::Node child = source->documentElement().firstChild(); child;
             child = child.nextSibling())
            if (child.isElement())
                target.documentElement().appendChild(target.importNode(child, true));
        return true;
    }
    int Pick(QWidget *, xml::Node requestElement) override
    {
        PickedRequests << requestElement.localName();
        return PickResult;
    }
};
