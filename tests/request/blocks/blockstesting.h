#pragma once

#include "framework/kydocument.h"
#include "framework/kynodehandler.h"
#include "request/blocks/modalrun.h"
#include "request/model/clientbaseholder.h"

#include "support/documents.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>
#include <ostream>

// Failures show texts as texts.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// A structured address with its eleven parts.
inline QString AddressXml(const QString &ország, const QString &irsz, const QString &hely,
                          const QString &terület = QStringLiteral(u"Fő"))
{
    return QStringLiteral(u"<TagoltCím><Ország>%1</Ország><Irsz>%2</Irsz><Hely>%3</Hely><Ker/>"
                          u"<Terület>%4</Terület><Jelleg>utca</Jelleg><Hsz>1</Hsz><Épület/>"
                          u"<Lépcsőház/><Szint/><Ajtó/></TagoltCím>")
        .arg(ország, irsz, hely, terület);
}

inline QString EmptyAddressXml()
{
    return QStringLiteral(u"<TagoltCím><Ország/><Irsz/><Hely/><Ker/><Terület/><Jelleg/><Hsz/>"
                          u"<Épület/><Lépcsőház/><Szint/><Ajtó/></TagoltCím>");
}

// A request document whose root stands in for the element that owns the handler under test.
struct BlockFixture
{
    std::unique_ptr<TkyDocument> doc;

    explicit BlockFixture(const QString &xml, TDocumentType type = dtRegistration)
        : doc(loadDocument(xml))
    {
        doc->SetDocumentType(type);
    }

    // Builds the element class from the root's child of that name.
    template<class T>
    T *Build(const QString &name)
    {
        int position = 0;
        for (xml::Node child = doc->DocumentElementHandler()->XMLNode().firstChild(); child;
             child = child.nextSibling(), ++position) {
            if (child.localName() == name)
                break;
        }
        return TkyNodeHandler::Construct<T>(doc->DocumentElementHandler(), name, position);
    }

    QString Xml() const { return toXml(*doc); }
};

// Installs a modal run for the life of the object; the run gets the dialog and returns its
// result. The process-wide holder is reset before and after.
class ScriptedModal
{
public:
    explicit ScriptedModal(std::function<int(QDialog &)> run)
    {
        request::ClientBaseHolder::Reset();
        request::SetModalRun([this, run = std::move(run)](QDialog &dialog) {
            ++runs;
            dialog.show();
            return run(dialog);
        });
    }
    ~ScriptedModal()
    {
        request::SetModalRun({});
        request::ClientBaseHolder::Reset();
    }
    ScriptedModal(const ScriptedModal &) = delete;
    ScriptedModal &operator=(const ScriptedModal &) = delete;

    int runs = 0;
};
