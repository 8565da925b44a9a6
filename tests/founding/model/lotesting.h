#pragma once

// Binding one founding-document element class on a small fixture, and a full dump of the states
// of a bound tree, shared by the founding-model tests.

#include "founding/model/loparentednodehandler.h"

#include "framework/kydocument.h"
#include "framework/rovat.h"

#include "founding/model/szemely.h"
#include "founding/model/tagok.h"
#include "founding/model/valuetypes.h"
#include "support/documents.h"

#include <QRegularExpression>
#include <stdexcept>

#include <QString>
#include <QStringList>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace lotesting {

namespace detail {

inline void dumpNode(TkyDocument &document, const xml::Node &node, const QString &path,
                     QString &out)
{
    QString childPath;
    if (TkyNodeHandler *handler = document.GetHandler(node)) {
        const TkyState state = handler->State();
        out +=
            path + u" "_s + QString::number(int(state)) + u" "_s + handler->StateString() + u"\n"_s;
    }
    QHash<QString, int> seen;
    for (xml::Node child = node.firstChild(); child; child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        const int index = seen[child.localName()]++;
        dumpNode(document, child,
                 path + u"/"_s + child.localName() + u"["_s + QString::number(index) + u"]"_s, out);
    }
}

} // namespace detail

inline QString stateDump(TkyDocument &document)
{
    QString out;
    const xml::Node root = document.XMLDocument()->documentElement();
    detail::dumpNode(document, root, root.localName(), out);
    return out;
}

inline TkyNodeHandler *handlerAt(TkyDocument &document, const QString &path)
{
    static const QRegularExpression step(uR"(^(.+?)(?:\[(\d+)\])?$)"_s);
    xml::Node node = document.XMLDocument()->documentElement();
    for (const QString &part : path.split(u'/')) {
        const QRegularExpressionMatch match = step.match(part);
        const QString name = match.captured(1);
        int wanted = match.captured(2).isEmpty() ? 0 : match.captured(2).toInt();
        xml::Node found;
        for (xml::Node child = node.firstChild(); child; child = child.nextSibling()) {
            if (child.isElement() && child.localName() == name && wanted-- == 0) {
                found = child;
                break;
            }
        }
        if (!found)
            throw std::runtime_error(("no element at " + path).toStdString());
        node = found;
    }
    TkyNodeHandler *handler = document.GetHandler(node);
    if (!handler)
        throw std::runtime_error(("no handler at " + path).toStdString());
    return handler;
}

inline void typeInto(TkyDocument &document, const QString &path, const QString &value)
{
    founding::WriteText(handlerAt(document, path), value);
}

// A Kft member with nothing missing: a natural person with a name and an address, a cash
// contribution, a business share and a vote.
inline void fillKftMember(founding::TKFTTag *tag, const QString &name)
{
    using founding::WriteText;
    founding::TTermészetesSzemély *person = tag->SzemélyAdatok->TermészetesSzemély;
    WriteText(person->Név, name);
    WriteText(person->Lakcím->TagoltCím->Hely, u"Budapest"_s);
    WriteText(person->Lakcím->TagoltCím->Irsz, u"1051"_s);
    for (founding::TMoneyType *money :
         {tag->TörzsBetét->Összeg, tag->TörzsBetét->PénzbeliVagyoniBetét->Összeg,
          tag->TörzsBetét->PénzbeliVagyoniBetét->BejegyzésigSzolgáltatandóÖsszeg}) {
        WriteText(money->Számmal, u"30000"_s);
        WriteText(money->Betűvel, u"harmincezer"_s);
        WriteText(money->Pénznem, u"HUF"_s);
    }
    WriteText(tag->TörzsBetét->PénzbeliVagyoniBetét->BefizetésHelye, u"HáziPénztár"_s);
    WriteText(tag->Üzletrész->ÜzletrészMértéke, u"0.5"_s);
    WriteText(tag->Szavazat->SzavazatSzám, u"1"_s);
    WriteText(tag->Szavazat->SzavazatiArány, u"0.5"_s);
}

// A root that keeps the person lists, as the document's root does.
class TestRoot : public TkyNodeHandler, public founding::ILOPersonRegistry
{
public:
    explicit TestRoot(TkyDocument *document)
        : NaturalPersons(document)
        , Firms(document)
    {}
    void AddNaturalPerson(TkyNodeHandler *handler) override { NaturalPersons.append(handler); }
    void AddFirm(TkyNodeHandler *handler) override { Firms.append(handler); }

    TNodeHandlerList NaturalPersons;
    TNodeHandlerList Firms;
};

// A document over xml whose root gets a TestRoot (or a plain handler without the registry) and
// whose first element below the root is bound with T (an empty root gets the element created).
template<class T>
struct Bound
{
    std::unique_ptr<TkyDocument> Document;
    TkyNodeHandler *Root = nullptr; // owned by the document
    T *Handler = nullptr;           // owned by the document
};

template<class T>
Bound<T> bind(const QString &xml, const QString &nodeName, bool withRegistry = true)
{
    Bound<T> bound;
    bound.Document = loadDocument(xml);
    const xml::Node rootNode = bound.Document->XMLDocument()->documentElement();
    TkyNodeHandler *root = withRegistry ? new TestRoot(bound.Document.get()) : new TkyNodeHandler;
    bound.Document->RegisterNode(rootNode, root);
    bound.Root = root;
    int position = 0;
    bound.Handler = founding::TLOParentedNodeHandler::Create<T>(root, nodeName, position);
    CheckNoUnreadChildNode(rootNode, position);
    return bound;
}

inline TestRoot *registry(TkyNodeHandler *root)
{
    return dynamic_cast<TestRoot *>(root);
}

// The state dump of the same XML bound afresh with T.
template<class T>
QString freshStateDump(const TkyDocument &document, const QString &nodeName)
{
    auto fresh = bind<T>(toXml(document), nodeName);
    return stateDump(*fresh.Document);
}

} // namespace lotesting
