/*
 * Copies small documents with TXMLCleaner and checks which nodes get over and in which namespace
 * elements are written. A test parses its source, then bind registers handlers by local name, and
 * only then is the copy made, because the copy goes by the handlers: an element without one is
 * left out. Prefixes come from two tables used together: one maps the hash of an element's path to
 * a prefix, the other maps that prefix to a namespace. CloneToCleanXMLDocument tells success by
 * its result and hands the copy over through a unique_ptr, which is null after a failure.
 */
#include "framework/kydocument.h"
#include "framework/kynodehandler.h"
#include "framework/xmlcleaner.h"
#include "framework/xmlreading.h"

#include "support/documents.h"

#include <gtest/gtest.h>

namespace {
namespace framework_xmlcleaner_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Handler settings for one name. The name is matched without its path, so one entry serves every
// element and attribute called so, at any depth.
struct Binding
{
    QString name; // element or attribute local name
    // Keeps the element in the copy even when it is empty, as Kötelező is.
    bool mandatory;
    // Keeps an empty element too, without making it mandatory: Megtartott gets over by this alone.
    bool mustKeep;
    // The value that the node's own is measured against: Változott has the default "0" and the
    // value "1", so it counts as changed and keeps its otherwise empty parent.
    QString defaultValue;
};

// Registers a handler for every element and attribute named in bindings; the rest stay without.
void bind(TkyDocument &document, const xml::Node &node, const QList<Binding> &bindings)
{
    // The first entry with the name wins, and null means that the node gets no handler. The
    // pointer leads into bindings, which outlives the walk.
    auto settingsOf = [&](const xml::Node &n) -> const Binding * {
        for (const Binding &b : bindings)
            if (b.name == n.localName())
                return &b;
        return nullptr;
    };
    auto registerNode = [&](const xml::Node &n) {
        if (const Binding *b = settingsOf(n)) {
            TkyNodeHandler *handler = document.RegisterNode(n);
            handler->SetMandatory(b->mandatory);
            handler->SetMustKeep(b->mustKeep);
            handler->SetDefaultValue(b->defaultValue);
        }
    };
    registerNode(node);
    for (int i = 0; i < node.attributeCount(); ++i)
        registerNode(node.attribute(i));
    // Only elements are descended into, so texts, comments and instructions never get a handler
    // here.
    for (xml::Node child = node.firstChild(); child; child = child.nextSibling())
        if (child.isElement())
            bind(document, child, bindings);
}

// The parts put different rules of the copy to work: nodes outside the root, text mixed with
// elements, empty elements of different settings, and a parent whose only kept content is an
// attribute. No namespace is declared, so the ones in the copy come from the cleaner.
const QString fixture = uR"(<!--elő--><?feldolgozás adat?><Nyomtatvány Régi="x">)"
                        uR"(<CégbejegyzésiKérelem Cégforma="09" Üres="">)"
                        uR"(<Adatlap><Név>Alfa Kft.</Név><Üres><Mélyebb/></Üres><Kötelező/>)"
                        uR"(<Megtartott/><Vegyes>szöveg<Belül/>vegyes</Vegyes><Idegen>x</Idegen>)"
                        uR"(</Adatlap><!--belső--><Opcionális><Gyerek/></Opcionális>)"
                        uR"(<Változás Változott="1"><X/></Változás></CégbejegyzésiKérelem>)"
                        uR"(</Nyomtatvány><!--utó-->)"_s;

// Régi and Idegen have no entry, so bind registers no handler for them.
const QList<Binding> fixtureBindings = {
    {u"Nyomtatvány"_s, true, false, {}},
    {u"CégbejegyzésiKérelem"_s, true, false, {}},
    {u"Cégforma"_s, false, false, {}},
    {u"Üres"_s, false, false, {}}, // the empty attribute and the empty element
    {u"Adatlap"_s, false, false, {}},
    {u"Név"_s, false, false, {}},
    {u"Mélyebb"_s, false, false, {}},
    {u"Kötelező"_s, true, false, {}},
    {u"Megtartott"_s, false, true, {}},
    {u"Vegyes"_s, true, false, {}},
    {u"Belül"_s, true, false, {}},
    {u"Opcionális"_s, false, false, {}},
    {u"Gyerek"_s, false, false, {}},
    {u"Változás"_s, false, false, {}},
    {u"Változott"_s, false, false, u"0"_s},
    {u"X"_s, false, false, {}},
};

// Key of a path in the prefix map: the hash as unsigned 32-bit hex in capitals, without leading
// zeros, so a hash of 0x00ab12cd becomes "AB12CD".
QString hexOf(const QString &path)
{
    return QString::number(quint32(XSDPathHash(path)), 16).toUpper();
}

// An empty stylesheetURL makes a copy without a stylesheet instruction. The namespaces and
// prefixes are given as JSON text, so the tests that use this do not depend on the shipped tables.
TXMLCleaner fixtureCleaner(const QString &stylesheetURL)
{
    TXMLCleanerConfig config;
    config.DocumentNamespace = u"urn:doc"_s;
    config.XSDLocation = u"doc.xsd"_s;
    config.StylesheetURL = stylesheetURL;
    TXSDNamespacesList namespaces;
    namespaces.LoadFromJson(R"({"ck": "urn:ck", "al": "urn:al", "nem": "urn:nem"})");
    TXSDPathPrefixes prefixes;
    const QString request = u"/Nyomtatvány/CégbejegyzésiKérelem"_s;
    // Kötelező is mapped to "zz", which the namespace list lacks, and "nem" belongs to Opcionális,
    // which is empty and optional: one prefix cannot be resolved and one has no element left to
    // use it.
    prefixes.LoadFromJson(u"{\"%1\": \"ck\", \"%2\": \"al\", \"%3\": \"nem\", \"%4\": \"zz\"}"_s
                              .arg(hexOf(request), hexOf(request + u"/Adatlap"_s),
                                   hexOf(request + u"/Opcionális"_s),
                                   hexOf(request + u"/Adatlap/Kötelező"_s))
                              .toUtf8());
    return TXMLCleaner(config, namespaces, prefixes);
}

} // namespace

// Compares the whole serialised copy, so the order of the declarations and the line ends around
// the top-level comments are pinned as well.
TEST(TXMLCleaner, WritesWhatTheHandlersKeepWithPrefixes)
{
    auto document = loadDocument(fixture);
    bind(*document, document->XMLDocument()->documentElement(), fixtureBindings);
    const QString before = document->XMLDocument()->toString();

    TXMLCleaner cleaner = fixtureCleaner({});
    std::unique_ptr<xml::Document> clean;
    ASSERT_TRUE(cleaner.CloneToCleanXMLDocument(*document, clean));

    // Dropped: the optional empty elements with their children, the element without handler,
    // the unchanged attribute, mixed text, the processing instruction, the root's attribute and the
    // unused namespace "nem". Kept: mandatory, changed (also through an attribute), MustKeep,
    // comments in place. "zz" is declared nowhere, so Kötelező stays in the default namespace.
    EXPECT_EQ(
        clean->toString(),
        uR"(<?xml version="1.0" encoding="UTF-8"?>)"
        u"\r\n<!--elő-->\r\n"
        uR"(<Nyomtatvány xmlns="urn:doc" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )"
        uR"(xmlns:ck="urn:ck" xmlns:al="urn:al" xsi:schemaLocation="urn:doc doc.xsd">)"
        uR"(<ck:CégbejegyzésiKérelem Cégforma="09"><al:Adatlap><Név>Alfa Kft.</Név>)"
        uR"(<Kötelező/><Megtartott/><Vegyes><Belül/></Vegyes></al:Adatlap><!--belső-->)"
        uR"(<Változás Változott="1"/></ck:CégbejegyzésiKérelem></Nyomtatvány>)"
        u"\r\n<!--utó-->"_s);
    EXPECT_EQ(document->XMLDocument()->toString(), before);

    // The text reads back with each element in its module's namespace.
    auto reread = xml::Document::parse(clean->toString(), DocumentReadOptions());
    // Namespaces are compared after a fresh parse, so the prefixes have to be declared in the
    // written text and not only set in the tree.
    const xml::Node request = reread->documentElement().firstChild();
    EXPECT_EQ(request.namespaceUri(), u"urn:ck"_s);
    EXPECT_EQ(request.firstChild().namespaceUri(), u"urn:al"_s);
    EXPECT_EQ(request.firstChild().firstChild().namespaceUri(), u"urn:doc"_s);
}

TEST(TXMLCleaner, StylesheetInstructionStandsRightBeforeTheRoot)
{
    for (const QString &url : {QString(), u"Stylesheet"_s}) {
        SCOPED_TRACE(url.toStdString());
        auto document = loadDocument(fixture);
        bind(*document, document->XMLDocument()->documentElement(), fixtureBindings);
        TXMLCleaner cleaner = fixtureCleaner(url);
        std::unique_ptr<xml::Document> clean;
        ASSERT_TRUE(cleaner.CloneToCleanXMLDocument(*document, clean));

        // Names the document-level nodes in order; an instruction also gets its content, so the
        // URL is compared too. The XML declaration is among them, as a bare "xml".
        QStringList top;
        for (xml::Node n = clean->documentNode().firstChild(); n; n = n.nextSibling())
            top.append(n.kind() == xml::NodeKind::ProcessingInstruction
                           ? n.nodeName() + u' ' + n.nodeValue()
                           : n.nodeName());
        QStringList expected = {u"xml"_s, u"#comment"_s, u"Nyomtatvány"_s, u"#comment"_s};
        // Index 2 lies behind the declaration and the first comment and right before the root. The
        // source's own instruction is in neither list, since it is not copied.
        if (!url.isEmpty())
            expected.insert(2, u"xml-stylesheet type=\"text/xsl\" href=\"Stylesheet\""_s);
        EXPECT_EQ(top, expected);
    }
}

TEST(TXMLCleaner, ShippedMapsPrefixTheRequestElement)
{
    auto document = loadDocument(
        u"<Nyomtatvány><NévfoglalásiKérelem><Adatlap/></NévfoglalásiKérelem></Nyomtatvány>"_s);
    bind(*document, document->XMLDocument()->documentElement(),
         {{u"Nyomtatvány"_s, true, false, {}},
          {u"NévfoglalásiKérelem"_s, true, false, {}},
          {u"Adatlap"_s, true, false, {}}});
    TXMLCleanerConfig config;
    config.DocumentNamespace = u"urn:doc"_s;
    config.NamespacesListResource = u"cegnyomtatvany_ns"_s;
    config.PathPrefixesResource = u"cegnyomtatvany_pm"_s;
    TXMLCleaner cleaner(config);
    EXPECT_EQ(cleaner.Config().DocumentEncoding, u"UTF-8"_s);
    std::unique_ptr<xml::Document> clean;
    ASSERT_TRUE(cleaner.CloneToCleanXMLDocument(*document, clean));
    const xml::Node request = clean->documentElement().firstChild();
    EXPECT_EQ(request.prefix(), u"ck"_s);
    // Only asks for some namespace, so the test does not depend on the exact one in the shipped
    // list.
    EXPECT_FALSE(request.namespaceUri().isEmpty());
    EXPECT_EQ(request.firstChild().namespaceUri(), u"urn:doc"_s);                 // not in the map
    EXPECT_FALSE(clean->documentElement().hasAttribute(u"xsi:schemaLocation"_s)); // no XSD given

    config.PathPrefixesResource = u"nincs_ilyen"_s;
    // A missing map resource has to stop the construction. The braces matter: TXMLCleaner(config)
    // as a statement would declare a new variable called config.
    EXPECT_THROW(TXMLCleaner{config}, Exception);
}

TEST(TXMLCleaner, DocumentWithoutRootFails)
{
    TkyDocument document(std::make_shared<xml::Document>());
    TXMLCleaner cleaner = fixtureCleaner({});
    // Starts non-null, so that the check below proves that a failed copy clears what the caller
    // passed in.
    std::unique_ptr<xml::Document> clean = std::make_unique<xml::Document>();
    EXPECT_FALSE(cleaner.CloneToCleanXMLDocument(document, clean));
    EXPECT_EQ(clean, nullptr);
}

// The copy is written and read back before it counts: a copy that would not parse (here a comment
// that XML cannot hold, made by code and not by the parser) fails the copy, so it is never saved.
TEST(TXMLCleaner, ACopyThatDoesNotReadBackFails)
{
    // XML forbids "--" inside a comment and "-" at its end, where it would run into the closing
    // mark as "--->"; only the first text can be read back.
    for (const QString &comment : {u"jó"_s, u"rossz -- megjegyzés"_s, u"rossz-"_s}) {
        SCOPED_TRACE(comment.toStdString());
        auto document = loadDocument(u"<Nyomtatvány><Név>x</Név></Nyomtatvány>"_s);
        bind(*document, document->XMLDocument()->documentElement(),
             {{u"Nyomtatvány"_s, true, false, {}}, {u"Név"_s, true, false, {}}});
        document->XMLDocument()->documentElement().appendChild(
            document->XMLDocument()->createComment(comment));
        TXMLCleaner cleaner = fixtureCleaner({});
        std::unique_ptr<xml::Document> clean;
        const bool good = comment == u"jó"_s;
        EXPECT_EQ(cleaner.CloneToCleanXMLDocument(*document, clean), good);
        EXPECT_EQ(clean != nullptr, good);
    }
}

TEST(TXMLCleaner, ElementsUnderTheRootsOwnPrefixKeepIt)
{
    // A root that carries a prefix of the namespace list: the list does not declare it again,
    // and the elements mapped to it keep the prefix in the root's namespace.
    auto document = loadDocument(u"<lo:Gyökér xmlns:lo=\"urn:lo\"><lo:A><lo:B>x</lo:B></lo:A>"
                                 u"<lo:C>y</lo:C></lo:Gyökér>"_s);
    const xml::Node root = document->XMLDocument()->documentElement();
    bind(*document, root,
         {{u"Gyökér"_s, true, false, {}},
          {u"A"_s, true, false, {}},
          {u"B"_s, false, false, {}},
          {u"C"_s, false, false, {}}});
    TXSDNamespacesList namespaces;
    namespaces.LoadFromJson(R"({"lo": "urn:lo", "x": "urn:x"})");
    TXSDPathPrefixes prefixes;
    // The paths are made of local names, without the lo prefix, and /Gyökér/C has no entry.
    prefixes.LoadFromJson(
        u"{\"%1\": \"lo\", \"%2\": \"lo\"}"_s.arg(hexOf(u"/Gyökér/A"_s), hexOf(u"/Gyökér/A/B"_s))
            .toUtf8());
    TXMLCleanerConfig config;
    config.DocumentNamespace = u"urn:lo"_s;
    TXMLCleaner cleaner(config, namespaces, prefixes);
    std::unique_ptr<xml::Document> clean;
    ASSERT_TRUE(cleaner.CloneToCleanXMLDocument(*document, clean));
    const QString text = clean->documentElement().xml();
    // Exactly one: a second declaration of the same prefix on the root would be ill-formed XML.
    EXPECT_EQ(text.count(u"xmlns:lo="_s), 1);
    EXPECT_FALSE(text.contains(u"xmlns:x="_s)); // unused
    const xml::Node a = clean->documentElement().firstChild();
    EXPECT_EQ(a.nodeName(), u"lo:A"_s);
    EXPECT_EQ(a.namespaceUri(), u"urn:lo"_s);
    EXPECT_EQ(a.firstChild().nodeName(), u"lo:B"_s);
    // "C" is not in the map: written without prefix, outside the root's prefix.
    EXPECT_EQ(a.nextSibling().prefix(), QString());
}

// A path met again and again keeps its own prefix: equal names under different parents are told
// apart, texts go over with their special characters, and a cleaner used for a second copy
// (after an edit) writes every prefix again and declares what that copy uses.
TEST(TXMLCleaner, RepeatedPathsKeepTheirPrefixesCopyAfterCopy)
{
    auto document = loadDocument(
        uR"(<Nyomtatvány><CégbejegyzésiKérelem><Tag><Név>A &amp; &lt;B&gt;</Név>)"
        uR"(<Cím><Név>utca</Név></Cím></Tag><Tag><Név>Ő "C"</Név><Cím><Név>tér</Név></Cím>)"
        uR"(</Tag><Üres><Név/></Üres></CégbejegyzésiKérelem></Nyomtatvány>)"_s);
    // The single Név entry covers the name under Tag, under Cím and under Üres, so only the path
    // can tell them apart.
    const QList<Binding> bindings = {
        {u"Nyomtatvány"_s, true, false, {}}, {u"CégbejegyzésiKérelem"_s, true, false, {}},
        {u"Tag"_s, false, false, {}},        {u"Cím"_s, false, false, {}},
        {u"Név"_s, false, false, {}},        {u"Üres"_s, false, false, {}},
    };
    bind(*document, document->XMLDocument()->documentElement(), bindings);

    TXMLCleanerConfig config;
    config.DocumentNamespace = u"urn:doc"_s;
    config.XSDLocation = u"doc.xsd"_s;
    TXSDNamespacesList namespaces;
    namespaces.LoadFromJson(R"({"ck": "urn:ck", "al": "urn:al", "nem": "urn:nem"})");
    TXSDPathPrefixes prefixes;
    const QString request = u"/Nyomtatvány/CégbejegyzésiKérelem"_s;
    // Név gets ck only under Cím and nem only under Üres; Tag and the Név right below it have no
    // entry and stay unprefixed.
    prefixes.LoadFromJson(u"{\"%1\": \"ck\", \"%2\": \"al\", \"%3\": \"ck\", \"%4\": \"nem\"}"_s
                              .arg(hexOf(request), hexOf(request + u"/Tag/Cím"_s),
                                   hexOf(request + u"/Tag/Cím/Név"_s),
                                   hexOf(request + u"/Üres/Név"_s))
                              .toUtf8());
    TXMLCleaner cleaner(config, namespaces, prefixes);

    const QString head =
        uR"(<?xml version="1.0" encoding="UTF-8"?>)"
        u"\r\n"
        uR"(<Nyomtatvány xmlns="urn:doc" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )"
        uR"(xmlns:ck="urn:ck" xmlns:al="urn:al" xsi:schemaLocation="urn:doc doc.xsd">)"
        uR"(<ck:CégbejegyzésiKérelem>)"_s;
    // The second Tag, which the edit below leaves alone, so both copies have to end with it.
    const QString tail = uR"(<Tag><Név>Ő "C"</Név><al:Cím><ck:Név>tér</ck:Név></al:Cím></Tag>)"
                         uR"(</ck:CégbejegyzésiKérelem></Nyomtatvány>)"_s;
    std::unique_ptr<xml::Document> clean;
    ASSERT_TRUE(cleaner.CloneToCleanXMLDocument(*document, clean));
    EXPECT_EQ(
        clean->toString(),
        head +
            uR"(<Tag><Név>A &amp; &lt;B&gt;</Név><al:Cím><ck:Név>utca</ck:Név></al:Cím></Tag>)"_s +
            tail);

    const xml::Node first = document->XMLDocument()->documentElement().firstChild().firstChild();
    document->GetHandler(first.firstChild())->SetXMLNodeText(u"D"_s);
    // clean still holds the first copy here, and the call puts the second in its place.
    ASSERT_TRUE(cleaner.CloneToCleanXMLDocument(*document, clean));
    EXPECT_EQ(clean->toString(),
              head + uR"(<Tag><Név>D</Név><al:Cím><ck:Név>utca</ck:Név></al:Cím></Tag>)"_s + tail);
    // The unchanged names of the empty part are left out, and "nem" with them.
    EXPECT_FALSE(clean->toString().contains(u"urn:nem"_s));
}

} // namespace framework_xmlcleaner_test
} // namespace
