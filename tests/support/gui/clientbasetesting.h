#pragma once

#include "framework/controls/modalrun.h"
#include "framework/xml/dom.h"
#include "framework/xmlreading.h"
#include "request/model/clientbaseholder.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// What the tests of every editor's pickers share: a client base in memory, a scripted modal run
// and parties of the request's shape. Only tests that link the request model include it; the
// request editor's own picker helpers are in pickertesting.h.

// An in-memory client base over a fixture document; SaveParty records the element it gets. It is
// installed in the process-wide holder while it lives.
class MemoryClientBase : public request::IClientBase
{
public:
    explicit MemoryClientBase(const QString &parties = {})
        : document(xml::Document::parse(
              QStringLiteral(u"<Ügyféladatbázis>%1</Ügyféladatbázis>").arg(parties),
              DocumentReadOptions()))
    {
        request::ClientBaseHolder::Instance().SetClientBase(this);
    }
    ~MemoryClientBase() override { request::ClientBaseHolder::Instance().RemoveClientBase(this); }

    xml::Node ClientBaseDocumentElement() const override { return document->documentElement(); }
    bool CanSavePerson(const QString &name, const QString &motherName, const QString &place,
                       const QString &foreignPlace) const override
    {
        return request::ClientBaseCanSavePerson(name, motherName, place, foreignPlace);
    }
    bool CanSaveFirm(const QString &name, const QString &place, const QString &identifier,
                     const QString &country, const QString &foreignIdentifier) const override
    {
        return request::ClientBaseCanSaveFirm(name, place, identifier, country, foreignIdentifier);
    }
    void SaveParty(const xml::Node &party) override
    {
        saved.append(party.xml());
        savedNodes.append(party);
    }

    std::unique_ptr<xml::Document> document;
    QStringList saved;           // the elements' XML
    QList<xml::Node> savedNodes; // valid only for elements of a document that still lives
};

// A natural person of the request's shape.
inline QString PersonXml(const QString &név, const QString &anyjaNeve, const QString &lakóhely,
                         const QString &külföldi, const QString &extra = {})
{
    return QStringLiteral(u"<Személymutató><Név>%1</Név><SzületésiIdő/><AnyjaNeve>%2</AnyjaNeve>"
                          u"%5<Lakóhely>%3</Lakóhely><KülföldiLakóhely>%4</KülföldiLakóhely>"
                          u"</Személymutató>")
        .arg(név, anyjaNeve, lakóhely, külföldi, extra);
}

// A firm of the request's shape; extra goes into its "CégAzonosító".
inline QString FirmXml(const QString &név, const QString &tagoltCím, const QString &extra = {})
{
    return QStringLiteral(u"<Cégmutató><CégAzonosító><Cégjegyzékszám>0109123456</Cégjegyzékszám>"
                          u"%3<Név>%1</Név>%2</CégAzonosító></Cégmutató>")
        .arg(név, tagoltCím, extra);
}

// Installs a modal run for the life of the object; the run gets the dialog and returns its
// result. No companion document is set before or after.
class ScriptedModal
{
public:
    explicit ScriptedModal(std::function<int(QDialog &)> run)
    {
        request::ClientBaseHolder::Instance().SetDualPickerXML(nullptr);
        SetModalRun([this, run = std::move(run)](QDialog &dialog) {
            ++runs;
            dialog.show();
            return run(dialog);
        });
    }
    ~ScriptedModal()
    {
        SetModalRun({});
        request::ClientBaseHolder::Instance().SetDualPickerXML(nullptr);
    }
    ScriptedModal(const ScriptedModal &) = delete;
    ScriptedModal &operator=(const ScriptedModal &) = delete;

    int runs = 0;
};
