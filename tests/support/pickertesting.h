#pragma once

#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/modalrun.h"
#include "framework/xml/dom.h"
#include "request/blocks/kyfirmpickerbase.h"
#include "request/blocks/kypersonpicker.h"
#include "request/model/clientbaseholder.h"

#include <QDialog>
#include <QList>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// What the tests of every editor's pickers share: a client base in memory, a scripted modal run
// and parties of the request's shape. Only tests that link the request model include it.

// An in-memory client base over a fixture document; SaveParty records the element it gets. It is
// installed in the process-wide holder while it lives.
class MemoryClientBase : public request::IClientBase
{
public:
    explicit MemoryClientBase(const QString &parties = {})
        : document(xml::Document::parse(
              QStringLiteral(u"<Ügyféladatbázis>%1</Ügyféladatbázis>").arg(parties)))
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

// Runs the person picker of a block: chooses the line of the list (0 the request's, 1 the client
// base's, 2 the companion's) and presses OK.
inline int PickPerson(QDialog &dialog, int list, const QString &startOfLine)
{
    auto &picker = dynamic_cast<request::TkyPersonPickerBase &>(dialog);
    TkyEditWithList *lists[] = {picker.kyEditWithList1, picker.kyEDBPersons, nullptr};
    if (auto *dual = dynamic_cast<request::TkyPersonDualPicker *>(&picker))
        lists[2] = dual->kyEditWithList2;
    TkyEditWithList *chosen = lists[list];
    for (const QString &line : chosen->Lines()) {
        if (line.startsWith(startOfLine))
            chosen->SetText(line);
    }
    EXPECT_TRUE(picker.Button1->isEnabled()) << "no line starts with " << startOfLine.toStdString();
    QTest::mouseClick(picker.Button1, Qt::LeftButton);
    return dialog.result();
}

// The same for the firm picker.
inline int PickFirm(QDialog &dialog, int list, const QString &startOfLine)
{
    auto &picker = dynamic_cast<request::TkyFirmPickerBase &>(dialog);
    TkyEditWithList *lists[] = {picker.kyEditWithList1, picker.kyEDBPersons, nullptr};
    if (auto *dual = dynamic_cast<request::TkyFirmDualPicker *>(&picker))
        lists[2] = dual->kyEditWithList2;
    for (const QString &line : lists[list]->Lines()) {
        if (line.startsWith(startOfLine))
            lists[list]->SetText(line);
    }
    EXPECT_TRUE(picker.Button1->isEnabled()) << "no line starts with " << startOfLine.toStdString();
    QTest::mouseClick(picker.Button1, Qt::LeftButton);
    return dialog.result();
}
