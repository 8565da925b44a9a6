/*
 * Checks how a template document, once its nodes are marked as kept, is copied into a fresh output
 * document, and what namespace strings go with such a copy. The tests load XML from a literal,
 * attach handlers to the nodes that should survive, run BuildOutputDocument and compare the
 * serialised text exactly, so line breaks, attribute order and the place of namespace declarations
 * all count. Marking must come before the build, since nodes left without a handler are expected
 * to be missing from the result. The last test ties the namespace and schema file name to the
 * program's version.
 */
#include "framework/kydocument.h"
#include "framework/kynodehandler.h"
#include "framework/xmlcleaner.h"
#include "framework/xmlcommonbuildingblocks.h"
#include "framework/xmlreading.h"

#include "support/documents.h"

#include "programversion.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
namespace framework_xmlcommonbuildingblocks_test {

using namespace Qt::Literals::StringLiterals;

TEST(BuildOutputDocument, CopiesKeptNodesIntoOneNamespace)
{
    auto document = loadDocument(
        uR"(<?xml version="1.0" encoding="UTF-8"?><!--elő--><Szerződésminta Régi="x">)"
        uR"(<Általános Típus="Kft"><Név>Béta Kft.</Név><Üres/><!--benne--></Általános>)"
        uR"(<Kötelező>vegyes<Alatta/></Kötelező><Opcionális/></Szerződésminta><!--utó-->)"_s);
    TkyNodeHandler *root = document->DocumentElementHandler();
    root->SetMandatory(true);
    int position = 0;
    // One counter runs per level: position for the root's children, inner for those of Általános.
    TkyNodeHandler *általános = root->AutoChild(u"Általános"_s, position, false, {}, {}, false);
    általános->AddAttribute(u"Típus"_s, true, {}, {}, false);
    int inner = 0;
    általános->AutoChild(u"Név"_s, inner, false, {}, {}, false);
    általános->AutoChild(u"Üres"_s, inner, false, {}, {}, false);
    // Kötelező alone passes true here, and it is expected in the output even though nothing is
    // left in it; Üres and Opcionális pass false, are empty, and disappear.
    root->AutoChild(u"Kötelező"_s, position, true, {}, {}, false);
    root->AutoChild(u"Opcionális"_s, position, false, {}, {}, false);

    struct Case
    {
        QString stylesheet, expected;
    };
    // Régi was never given a handler, so it is gone, as are the text and the Alatta child of
    // Kötelező. The comment inside Általános stays without being marked.
    const QString body =
        uR"(<Szerződésminta xmlns="Quintaro_1.2.3" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )"
        uR"(xsi:schemaLocation="Quintaro_1.2.3 Szerzodesminta_1.2.3.xsd"><Általános Típus="Kft">)"
        uR"(<Név>Béta Kft.</Név><!--benne--></Általános><Kötelező/></Szerződésminta>)"_s;
    // Comments outside the root keep their side of it, and a stylesheet instruction goes between
    // the XML declaration and the first comment.
    const Case cases[] = {
        {{},
         uR"(<?xml version="1.0" encoding="UTF-8"?>)"
         u"\r\n<!--elő-->\r\n"_s +
             body + u"\r\n<!--utó-->"_s},
        {u"minta.xsl"_s, uR"(<?xml version="1.0" encoding="UTF-8"?>)"
                         u"\r\n<?xml-stylesheet type=\"text/xsl\" href=\"minta.xsl\"?>"
                         u"\r\n<!--elő-->\r\n"_s +
                             body + u"\r\n<!--utó-->"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stylesheet.toStdString());
        // The output is new in each round but the source is shared, so a build must leave the
        // source's handlers fit for another one.
        xml::Document out;
        ASSERT_TRUE(BuildOutputDocument(*document, out, u"Quintaro_1.2.3"_s, c.stylesheet,
                                        u"Quintaro_1.2.3 Szerzodesminta_1.2.3.xsd"_s,
                                        XMLSchemaInstanceNamespace()));
        EXPECT_EQ(out.toString(), c.expected);
    }

    // A schema location needs the schema-instance prefix.
    xml::Document out;
    EXPECT_FALSE(BuildOutputDocument(*document, out, u"urn:x"_s, {}, u"urn:x x.xsd"_s, {}));
}

// Most elements are copied under their parent's namespace record; one written with a prefix keeps
// its own, and the elements below it without a prefix are still in the template's namespace.
TEST(BuildOutputDocument, PrefixedElementsKeepTheirPrefixAndChildrenStayInTheNamespace)
{
    auto document = loadDocument(
        uR"(<?xml version="1.0" encoding="UTF-8"?><Szerződésminta xmlns:p="urn:p">)"
        uR"(<p:Név b="2" a="1" c="3"><Alatta><Mélyen>szöveg &amp; &lt;jel&gt;</Mélyen></Alatta>)"
        uR"(<!--belül--><p:Másik>x</p:Másik></p:Név><Sima d="4"><Kihagyott/><Szöveges>é</Szöveges>)"
        uR"(</Sima></Szerződésminta>)"_s);
    // Everything is kept but <Kihagyott> and the attribute b.
    std::function<void(const xml::Node &)> keep = [&](const xml::Node &element) {
        document->RegisterNode(element)->SetMandatory(true);
        for (xml::Node a = element.attribute(0); a; a = a.nextAttribute())
            if (a.localName() != u"b"_s)
                document->RegisterNode(a)->SetMandatory(true);
        // Text and comments are not registered, yet they are expected in the output along with
        // their kept parent.
        for (xml::Node child = element.firstChild(); child; child = child.nextSibling())
            if (child.isElement() && child.localName() != u"Kihagyott"_s)
                keep(child);
    };
    keep(document->XMLDocument()->documentElement());

    xml::Document out;
    // The empty schema-instance namespace is accepted here because no schema location is given.
    ASSERT_TRUE(BuildOutputDocument(*document, out, u"urn:minta"_s, {}, {}, {}));
    // The prefix p changes from urn:p to urn:minta and is declared on p:Név, the first element
    // using it; p:Másik inside relies on that declaration.
    EXPECT_EQ(out.toString(),
              uR"(<?xml version="1.0" encoding="UTF-8"?>)"
              u"\r\n"
              uR"(<Szerződésminta xmlns="urn:minta"><p:Név xmlns:p="urn:minta" a="1" c="3">)"
              uR"(<Alatta><Mélyen>szöveg &amp; &lt;jel&gt;</Mélyen></Alatta><!--belül-->)"
              uR"(<p:Másik>x</p:Másik></p:Név><Sima d="4"><Szöveges>é</Szöveges></Sima>)"
              uR"(</Szerződésminta>)"_s);
    // The copy reads back with every element in the template's namespace.
    const auto reread = xml::Document::parse(out.toBytes(), DocumentReadOptions());
    std::function<void(const xml::Node &)> inNamespace = [&](const xml::Node &element) {
        EXPECT_EQ(element.namespaceUri(), u"urn:minta"_s) << element.nodeName().toStdString();
        for (xml::Node child = element.firstChild(); child; child = child.nextSibling())
            if (child.isElement())
                inNamespace(child);
    };
    inNamespace(reread->documentElement());
}

TEST(BuildOutputDocument, ContractTemplateTexts)
{
    const QString version3 = QString::fromLatin1(QUINTARO_VERSION_STRING).section(u'.', 0, 2);
    EXPECT_EQ(GetSZMNamespace(), u"Quintaro_"_s + version3);
    EXPECT_EQ(GetSZMSchemaLocation(),
              GetSZMNamespace() + u" Szerzodesminta_"_s + version3 + u".xsd"_s);
    EXPECT_TRUE(GetSZMStylesheetURL().isEmpty());
}

} // namespace framework_xmlcommonbuildingblocks_test
} // namespace
