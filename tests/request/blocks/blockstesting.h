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
#include "support/gui/pickertesting.h"
#include "support/textprinting.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>
#include <ostream>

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
