/*
 * Checks the document-level functions of a request: making a new root, accepting or refusing an
 * existing one, normalising tax identifiers and writing a clean copy. The root tests work on a
 * TkyDocument wrapped around an xml::Document and look at both the handler and the XML below it.
 * The clean-copy test goes further: it sets the document type, checks the root, constructs the
 * request's handlers under it and only then clones. The two helpers above the tests reduce a
 * document to a count or a list of strings that can be compared.
 */
#include "request/model/adatlap.h"
#include "request/model/cegbejegyzesikerelem.h"
#include "request/model/mellekletek.h"
#include "request/model/nyomtatvany.h"

#include "framework/exception.h"
#include "framework/kydocument.h"
#include "framework/verstring.h"

#include "modeltesting.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace request;

namespace {

// Every element of the subtree with this local name, in document order.
int countElements(const xml::Node &node, const QString &localName)
{
    int count = 0;
    for (xml::Node child = node.firstChild(); child; child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        // The comparison adds 0 or 1, and the search goes on below a match too, so nested elements
        // of the same name also count. The starting node itself is not counted.
        count += (child.localName() == localName) + countElements(child, localName);
    }
    return count;
}

QStringList topLevelKinds(const xml::Document &document)
{
    // Nodes of other kinds are left out, so an expected list names only comments, processing
    // instructions and elements, in document order.
    QStringList kinds;
    for (xml::Node node = document.documentNode().firstChild(); node; node = node.nextSibling()) {
        if (node.isComment())
            kinds << u"comment: "_s + node.nodeValue();
        else if (node.kind() == xml::NodeKind::ProcessingInstruction)
            kinds << node.localName() + u' ' + node.nodeValue();
        else if (node.isElement())
            kinds << node.localName();
    }
    return kinds;
}

} // namespace

TEST(Nyomtatvány, NewRequestRoot)
{
    TkyDocument document(std::make_shared<xml::Document>());
    TkyNodeHandler *root = CreateFormDocument(document, dtChange, 7);
    EXPECT_EQ(document.DocumentType(), dtChange);
    EXPECT_EQ(root, document.DocumentElementHandler());
    EXPECT_TRUE(root->Mandatory());
    // Spelled out instead of taken from RequestNamespace(), so a change of the namespace given to
    // new documents shows up here.
    const QString ns =
        u"http://cegjegyzek.example/schema/cegnyomtatvany/cegnyomtatvany-20250101#"_s;
    EXPECT_EQ(root->XMLNode().namespaceUri(), ns);
    EXPECT_EQ(root->XMLNode().lookupNamespaceUri(u"xsi"_s),
              u"http://www.w3.org/2001/XMLSchema-instance"_s);
    // The attribute holds a pair, the namespace and the place of its schema, parted by a blank.
    EXPECT_EQ(root->XMLNode().attributeValue(u"xsi:schemaLocation"_s),
              ns + u" https://cegjegyzek.example/schema/cegnyomtatvany/"
                   u"cegnyomtatvany-20250101.xsd"_s);
    // The file reads back as a request.
    auto reread = xml::Document::parse(document.XMLDocument()->toString());
    EXPECT_EQ(reread->documentElement().localName(), u"Nyomtatvány"_s);
    EXPECT_EQ(reread->documentElement().namespaceUri(), ns);
    EXPECT_THROW(document.SetDocumentType(dtRegistration), Exception); // the kind is fixed
}

TEST(Nyomtatvány, CheckRootElement)
{
    struct Case
    {
        const char *xml;
        const char *error;
    };
    const Case cases[] = {
        {"", "Hibás dokumentum, nincs gyökérelem!"},
        {"<Cégjegyzék/>", "A gyökérelem nem \"Nyomtatvány\""},
        {"<Nyomtatvány><CégbejegyzésiKérelem/></Nyomtatvány>", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.xml);
        // An empty input is not given to the parser; it becomes a document without a root, the
        // case of the first message.
        auto dom =
            *c.xml ? std::shared_ptr<xml::Document>(xml::Document::parse(QString::fromUtf8(c.xml)))
                   : std::make_shared<xml::Document>();
        TkyDocument document(dom);
        try {
            TkyNodeHandler *root = CheckRootElement(document);
            // Getting here means the root was accepted, so a case that expects a message fails on
            // this line.
            EXPECT_STREQ(c.error, "");
            EXPECT_EQ(root->XMLNode(), dom->documentElement());
            EXPECT_TRUE(root->Mandatory());
        } catch (const Exception &e) {
            // An exception in the valid case fails here too, as its message is compared with an
            // empty one.
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.error));
        }
    }
}

// Both normalisers rewrite their argument in place and return whether it has the right form; a
// refused text stays exactly as it was, separators included.
TEST(Nyomtatvány, TaxIdentifierNormalisers)
{
    struct Case
    {
        const char *input;
        bool taxId;
        const char *taxIdResult;
        bool taxNumber;
        const char *taxNumberResult;
    };
    // A tax identifier needs ten digits beginning with 8, a tax number eleven digits. "8123
    // 456-789" leaves ten digits once the blank and the hyphen are gone, so only the first accepts
    // it; "12345678-1-23" leaves 8 + 1 + 2 = 11, so only the second does. "7123456789" has the
    // length of an identifier but the wrong first digit.
    const Case cases[] = {
        {"8123 456-789", true, "8123456789", false, "8123 456-789"},
        {"7123456789", false, "7123456789", false, "7123456789"},
        {"12345678-1-23", false, "12345678-1-23", true, "12345678123"},
        {"1234567812", false, "1234567812", false, "1234567812"},       // ten digits
        {"123456781234", false, "123456781234", false, "123456781234"}, // twelve
        {"", false, "", false, ""},
        {"adóazonosító", false, "adóazonosító", false, "adóazonosító"},
        {"８１２３４５６７８９", true, "8123456789", false,
         "８１２３４５６７８９"}, // full-width digits
        // A digit outside the basic plane is one digit, not two halves of which one is dropped.
        {"8760𝟬567022", false, "8760𝟬567022", true, "87600567022"},
        {"8760𝟬56702", true, "8760056702", false, "8760𝟬56702"},
        {"8760😀567022", true, "8760567022", false, "8760😀567022"}, // a sign, like a blank
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.input);
        QString taxId = QString::fromUtf8(c.input);
        EXPECT_EQ(NormalizeTaxId(taxId), c.taxId);
        EXPECT_EQ(taxId, QString::fromUtf8(c.taxIdResult));
        // A fresh copy of the input, because the first normaliser may have rewritten its own.
        QString taxNumber = QString::fromUtf8(c.input);
        EXPECT_EQ(NormalizeTaxNumber(taxNumber), c.taxNumber);
        EXPECT_EQ(taxNumber, QString::fromUtf8(c.taxNumberResult));
    }
}

TEST(Nyomtatvány, CleanCopyDropsTheEmptyAttachmentAndStampsOnce)
{
    // The source carries an older program stamp and no schema location, and only the third
    // attachment names a language.
    const QString source =
        u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!--Generated by Quintaro 0.9.0.1-->\n"
        u"<Nyomtatvány xmlns=\"%1\"><CégbejegyzésiKérelem><Adatlap><Mellékletek>"
        u"<MellékletekSzáma>3</MellékletekSzáma>"
        u"<Melléklet><Megnevezés>Létesítő okirat</Megnevezés></Melléklet>"
        u"<Melléklet><Megnevezés>Aláírási címpéldány</Megnevezés></Melléklet>"
        u"<Melléklet><Megnevezés>Fordítás</Megnevezés><Nyelv>angol</Nyelv></Melléklet>"
        u"</Mellékletek></Adatlap></CégbejegyzésiKérelem></Nyomtatvány>"_s.arg(RequestNamespace());
    TkyDocument document(std::shared_ptr<xml::Document>(xml::Document::parse(source)));
    document.SetDocumentType(dtRegistration);
    TkyNodeHandler *root = CheckRootElement(document);
    int position = 0;
    auto *kérelem = TkyNodeHandler::Construct<TCégbejegyzésiKérelem>(
        root, u"CégbejegyzésiKérelem"_s, position, 7);
    TMellékletek *mellékletek = kérelem->Adatlap->Mellékletek;
    // Constructing the handlers has added the empty attachment to the three loaded ones; without
    // it the count of 3 in the copy would prove nothing.
    ASSERT_EQ(mellékletek->Mellékletek().size(), 4);
    // Taken after the handlers are built, since building them already adds to the XML; the source
    // string would not match at the end.
    const QString before = document.XMLDocument()->toString();

    // A null stylesheet stands for the default address, any other is used as given. Both rounds
    // clone the same document, so the first must leave it fit for the second.
    for (const QString &stylesheet : {QString(), u"Stylesheet"_s}) {
        SCOPED_TRACE(stylesheet.toStdString());
        std::unique_ptr<xml::Document> clean;
        ASSERT_TRUE(CloneToCleanDocument(document, clean, stylesheet));
        // The name is matched whole, so the enclosing list and its count element are not included.
        EXPECT_EQ(countElements(clean->documentElement(), u"Melléklet"_s), 3);
        // The default language is nothing entered; only "angol" is written.
        EXPECT_EQ(countElements(clean->documentElement(), u"Nyelv"_s), 1);
        const QString href = stylesheet.isEmpty() ? RequestStylesheetURL() : stylesheet;
        // The list is exact: had the old stamp been kept beside the new one, there would be a
        // fourth entry.
        EXPECT_EQ(topLevelKinds(*clean),
                  (QStringList{u"xml-stylesheet type=\"text/xsl\" href=\"%1\""_s.arg(href),
                               u"comment: Generated by Quintaro "_s + GetProgramVersion(),
                               u"Nyomtatvány"_s}));
        EXPECT_EQ(clean->documentElement().attributeValue(u"xsi:schemaLocation"_s),
                  RequestNamespace() + u' ' + RequestSchemaLocation());
    }
    EXPECT_EQ(document.XMLDocument()->toString(), before); // the source is not changed
}
