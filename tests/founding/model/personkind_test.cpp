// Every choice between a natural person and a firm in every type of founding document: a kind
// chosen before any of its data is given is saved as the kind's element, comes back when the file
// is opened, and is saved again by the next save.
#include "founding/model/foundingdocument.h"
#include "founding/model/konyvvizsgalo.h"
#include "founding/model/letesitookirat.h"
#include "founding/model/szemely.h"

#include "framework/kydocument.h"
#include "framework/xml/dom.h"
#include "framework/xmlreading.h"

#include "support/recordingmessages.h"

#include <QHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {
namespace founding_model_personkind_test {

using namespace Qt::Literals::StringLiterals;
using namespace founding;

namespace {

// The kind chosen at a handler that offers the choice; nullopt for any other handler.
std::optional<TSzemélyTípus> kindAt(const TkyNodeHandler *handler)
{
    if (const auto *person = dynamic_cast<const TSzemély *>(handler))
        return person->SzemélyTípus();
    if (const auto *either = dynamic_cast<const TLOSzemélyVagyCég *>(handler))
        return either->SzemélyTípus();
    return std::nullopt;
}

void chooseAt(TkyNodeHandler *handler, TSzemélyTípus kind)
{
    if (auto *person = dynamic_cast<TSzemély *>(handler))
        person->SetSzemélyTípus(kind);
    else if (auto *either = dynamic_cast<TLOSzemélyVagyCég *>(handler))
        either->SetSzemélyTípus(kind);
    else
        ADD_FAILURE() << "no choice of kind here";
}

// Every element below root with its path ("Tagok[0]/Tag[0]/SzemélyAdatok[0]").
void forEachElement(const xml::Node &root,
                    const std::function<void(const xml::Node &, const QString &)> &visit,
                    const QString &path = {})
{
    QHash<QString, int> seen;
    for (xml::Node child = root.firstChild(); child; child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        const QString childPath = (path.isEmpty() ? QString() : path + u'/') + child.localName() +
                                  u'[' + QString::number(seen[child.localName()]++) + u']';
        visit(child, childPath);
        forEachElement(child, visit, childPath);
    }
}

xml::Node elementAt(const xml::Node &root, const QString &path)
{
    xml::Node found;
    forEachElement(root, [&](const xml::Node &node, const QString &at) {
        if (at == path)
            found = node;
    });
    return found;
}

// The paths of the choices of kind in a new document of the type.
QStringList placesOf(TLOType type)
{
    TFoundingDocument document;
    EXPECT_TRUE(document.NewEmptyDocument(type));
    QStringList places;
    TkyDocument *doc = document.kyDocument();
    forEachElement(doc->XMLDocument()->documentElement(),
                   [&](const xml::Node &node, const QString &path) {
                       if (kindAt(doc->GetHandler(node)))
                           places << path;
                   });
    return places;
}

// Which of the two kinds' elements stand in the element at path of a saved file.
QString kindElementsIn(const QString &file, const QString &path)
{
    const auto dom = LoadXmlFile(file);
    const xml::Node element = elementAt(dom->documentElement(), path);
    if (!element)
        return u"(no element)"_s;
    QStringList names;
    for (xml::Node child = element.firstChild(); child; child = child.nextSibling())
        if (child.isElement() &&
            (child.localName() == u"TermészetesSzemély"_s || child.localName() == u"Cégmutató"_s))
            names << child.localName();
    return names.join(u' ');
}

} // namespace

TEST(PersonKind, AKindChosenBeforeAnyDataIsKeptAtEveryChoiceOfEveryType)
{
    RecordingMessages messages;
    struct Kind
    {
        TSzemélyTípus kind;
        QString element;
    };
    const Kind kinds[] = {{sztTermészetesSzemély, u"TermészetesSzemély"_s},
                          {sztCégmutató, u"Cégmutató"_s}};
    QStringList everyPlace;
    for (int type = tlotBtTársaságiSzerződés; type <= tlotEszVégrehajtóiIrodaAlapítóOkirat;
         ++type) {
        const QStringList places = placesOf(TLOType(type));
        EXPECT_FALSE(places.isEmpty()) << type;
        for (const QString &place : places) {
            everyPlace << place;
            for (const Kind &k : kinds) {
                SCOPED_TRACE(
                    (QString::number(type) + u' ' + place + u' ' + k.element).toStdString());
                QTemporaryDir dir;
                const QString first = dir.filePath(u"first.xml"_s);
                const QString second = dir.filePath(u"second.xml"_s);
                {
                    TFoundingDocument document;
                    ASSERT_TRUE(document.NewEmptyDocument(TLOType(type)));
                    TkyDocument *doc = document.kyDocument();
                    const xml::Node node = elementAt(doc->XMLDocument()->documentElement(), place);
                    ASSERT_TRUE(node);
                    chooseAt(doc->GetHandler(node), k.kind);
                    ASSERT_TRUE(document.SaveFileAs(first));
                }
                EXPECT_EQ(kindElementsIn(first, place), k.element);

                TFoundingDocument reopened;
                ASSERT_TRUE(reopened.OpenFile(first));
                TkyDocument *doc = reopened.kyDocument();
                const xml::Node node = elementAt(doc->XMLDocument()->documentElement(), place);
                ASSERT_TRUE(node);
                EXPECT_EQ(kindAt(doc->GetHandler(node)), k.kind);
                EXPECT_FALSE(reopened.IsDocumentModified());
                ASSERT_TRUE(reopened.SaveFileAs(second));
                EXPECT_EQ(kindElementsIn(second, place), k.element);
            }
        }
    }
    // The places include the members, the auditor and the valuer of the contributions in kind.
    const QString all = everyPlace.join(u'\n');
    for (const QString &name : {u"/SzemélyAdatok[0]"_s, u"/Könyvvizsgáló[0]"_s, u"/Értékelés"_s})
        EXPECT_TRUE(all.contains(name)) << name.toStdString() << " in\n" << all.toStdString();
    EXPECT_TRUE(messages.shown.isEmpty());
}

} // namespace founding_model_personkind_test
} // namespace
