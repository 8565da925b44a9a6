#pragma once

#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/modalrun.h"
#include "framework/docutils.h"
#include "framework/kydocument.h"
#include "framework/kynodehandler.h"
#include "framework/paper/kysection.h"
#include "request/blocks/kyfirmpickerbase.h"
#include "request/blocks/kypersonpicker.h"
#include "request/model/clientbaseholder.h"

#include "support/documents.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>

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

// A page (a section stripe) holding a host block, with a label below it that must move along as
// the host's sheets open and close. The page is shown, as on the paper.
template<class Host>
struct HostOnPage
{
    TkySection page;
    Host *host;
    QLabel *below;

    HostOnPage()
        : host(new Host(&page))
        , below(new QLabel(QStringLiteral(u"alatta"), &page))
    {
        host->move(0, 10);
        below->move(0, host->y() + host->height() + 8);
        page.resize(host->width() + 20, below->y() + below->height() + 10);
        page.show();
    }
};

// The text of a descendant element found by its path of local names.
inline QString TextAt(const xml::Node &start, const QStringList &path)
{
    xml::Node node = start;
    for (const QString &name : path)
        node = FindChildElement(node, name);
    return node ? node.peekText() : QStringLiteral(u"<missing>");
}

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
