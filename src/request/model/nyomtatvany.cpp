/*
 * Supplies the names and addresses of the request schema and uses them at both ends of a
 * document's life. A new document gets its root from CreateFormDocument, a loaded one has its root
 * tested by CheckRootElement, and both hand back a mandatory root handler. For output,
 * CloneToCleanDocument passes the same names to the cleaner, so what is written agrees with what
 * was created.
 */
#include "request/model/nyomtatvany.h"

#include "framework/exception.h"
#include "framework/kydocument.h"
#include "framework/kynodehandler.h"
#include "framework/verstring.h"
#include "framework/xmlcleaner.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace {

// The namespace, the XSD and the XSLT all share this path and differ in scheme and ending, so
// changing it moves all three together.
const QString &schemaPath()
{
    static const QString path = u"/schema/cegnyomtatvany/cegnyomtatvany-20250101"_s;
    return path;
}

QString host()
{
    return QString::fromUtf16(RegistrySchemaHost);
}

} // namespace

QString RequestNamespace()
{
    // A namespace is compared as a plain string, so the scheme and the closing "#" belong to it
    // and must stay exactly so.
    return u"http://"_s + host() + schemaPath() + u'#';
}

QString RequestSchemaLocation()
{
    return u"https://"_s + host() + schemaPath() + u".xsd"_s;
}

QString RequestStylesheetURL()
{
    return u"http://"_s + host() + schemaPath() + u".xslt"_s;
}

QString RootElementName()
{
    return u"Nyomtatvány"_s;
}

QString NamespacesListResource()
{
    return u"cegnyomtatvany_ns"_s;
}

QString PathPrefixesResource()
{
    return u"cegnyomtatvany_pm"_s;
}

xml::Node CreateRootElement(xml::Document &xmlDocument)
{
    xml::Node root = xmlDocument.createElement(RootElementName(), RequestNamespace());
    xmlDocument.documentNode().appendChild(root);
    root.declareNamespace(u"xsi"_s, XMLSchemaInstanceNamespace());
    // The attribute's value is a pair, the namespace and the place of its schema, parted by a
    // space. The xsi prefix is declared first because the attribute name uses it.
    root.setAttribute(u"xsi:schemaLocation"_s, RequestNamespace() + u' ' + RequestSchemaLocation());
    return root;
}

IkyXMLHandlerComponent *CreateFormDocument(TkyDocument &document, TDocumentType documentType,
                                           TFirmTypeID)
{
    document.SetDocumentType(documentType);
    const xml::Node root = CreateRootElement(*document.XMLDocument());
    TkyNodeHandler *handler = document.RegisterNode(root);
    handler->SetMandatory(true);
    return handler;
}

IkyXMLHandlerComponent *CheckRootElement(TkyDocument &document, TDocumentType, TFirmTypeID)
{
    TkyNodeHandler *handler = document.DocumentElementHandler();
    if (!handler)
        throw Exception(u"Hibás dokumentum, nincs gyökérelem!"_s);
    // The local name is compared, so a root with a namespace prefix passes too.
    if (handler->XMLNode().localName() != RootElementName())
        throw Exception(u"A gyökérelem nem \"%1\""_s.arg(RootElementName()));
    handler->SetMandatory(true);
    return handler;
}

bool CloneToCleanDocument(TkyDocument &document, std::unique_ptr<xml::Document> &clean,
                          const QString &stylesheetURL, bool checkReadsBack)
{
    TXMLCleanerConfig config;
    config.DocumentNamespace = RequestNamespace();
    config.XSDLocation = RequestSchemaLocation();
    config.StylesheetURL = stylesheetURL.isEmpty() ? RequestStylesheetURL() : stylesheetURL;
    config.NamespacesListResource = NamespacesListResource();
    config.PathPrefixesResource = PathPrefixesResource();
    config.CheckReadsBack = checkReadsBack;
    TXMLCleaner cleaner(config);
    const bool result = cleaner.CloneToCleanXMLDocument(document, clean);
    // The copy is touched only after success; on false the caller must not rely on clean.
    if (result)
        StampGeneratorComment(*clean);
    return result;
}

} // namespace request
