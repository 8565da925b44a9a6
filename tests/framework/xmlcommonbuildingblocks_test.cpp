#include "framework/kydocument.h"
#include "framework/kynodehandler.h"
#include "framework/xmlcleaner.h"
#include "framework/xmlcommonbuildingblocks.h"

#include "support/documents.h"

#include "programversion.h"

#include <gtest/gtest.h>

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
    TkyNodeHandler *általános = root->AutoChild(u"Általános"_s, position, false, {}, {}, false);
    általános->AddAttribute(u"Típus"_s, true, {}, {}, false);
    int inner = 0;
    általános->AutoChild(u"Név"_s, inner, false, {}, {}, false);
    általános->AutoChild(u"Üres"_s, inner, false, {}, {}, false);
    root->AutoChild(u"Kötelező"_s, position, true, {}, {}, false);
    root->AutoChild(u"Opcionális"_s, position, false, {}, {}, false);

    struct Case
    {
        QString stylesheet, expected;
    };
    const QString body =
        uR"(<Szerződésminta xmlns="Quintaro_1.2.3" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )"
        uR"(xsi:schemaLocation="Quintaro_1.2.3 Szerzodesminta_1.2.3.xsd"><Általános Típus="Kft">)"
        uR"(<Név>Béta Kft.</Név><!--benne--></Általános><Kötelező/></Szerződésminta>)"_s;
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

TEST(BuildOutputDocument, ContractTemplateTexts)
{
    const QString version3 = QString::fromLatin1(QUINTARO_VERSION_STRING).section(u'.', 0, 2);
    EXPECT_EQ(GetSZMNamespace(), u"Quintaro_"_s + version3);
    EXPECT_EQ(GetSZMSchemaLocation(),
              GetSZMNamespace() + u" Szerzodesminta_"_s + version3 + u".xsd"_s);
    EXPECT_TRUE(GetSZMStylesheetURL().isEmpty());
}
