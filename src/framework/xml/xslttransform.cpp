#include "framework/xml/xslttransform.h"

#include "framework/exception.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxslt/documents.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <QString>

#include <limits>
#include <memory>
#include <mutex>

using namespace Qt::Literals::StringLiterals;

namespace xml {

namespace {

// The library reports through process-wide callbacks: they are silenced once, and the loader
// that would fetch further documents (document(), xsl:import, xsl:include) refuses every one,
// whatever a stylesheet's security settings say.
void silence(void *, const char *, ...) {}

xmlDocPtr refuseLoad(const xmlChar *, xmlDictPtr, int, void *, xsltLoadType)
{
    return nullptr;
}

void setUpLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] {
        xsltSetGenericErrorFunc(nullptr, silence);
        xsltSetLoaderFunc(refuseLoad);
    });
}

struct DocFree
{
    void operator()(xmlDocPtr doc) const { xmlFreeDoc(doc); }
};
struct StyleFree
{
    void operator()(xsltStylesheetPtr style) const { xsltFreeStylesheet(style); }
};
struct ContextFree
{
    void operator()(xsltTransformContextPtr context) const { xsltFreeTransformContext(context); }
};
struct PrefsFree
{
    void operator()(xsltSecurityPrefsPtr prefs) const { xsltFreeSecurityPrefs(prefs); }
};
struct ParserFree
{
    void operator()(xmlParserCtxtPtr parser) const { xmlFreeParserCtxt(parser); }
};
using DocPtr = std::unique_ptr<xmlDoc, DocFree>;

[[noreturn]] void fail()
{
    throw Exception(u"Az előnézet nem készíthető el: a dokumentum nem alakítható át."_s);
}

// Entities are left as references (never substituted, never loaded), no DTD is read and nothing
// is fetched from the network; parser messages are not printed.
DocPtr parse(const QByteArray &bytes, const char *url)
{
    if (bytes.size() > std::numeric_limits<int>::max())
        fail();
    std::unique_ptr<xmlParserCtxt, ParserFree> parser(xmlNewParserCtxt());
    if (!parser)
        fail();
    DocPtr doc(xmlCtxtReadMemory(parser.get(), bytes.constData(), int(bytes.size()), url, nullptr,
                                 XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (!doc || !parser->wellFormed)
        fail();
    return doc;
}

} // namespace

QByteArray TransformToHtml(const QByteArray &document, const QByteArray &stylesheet)
{
    setUpLibrary();
    DocPtr source = parse(document, "preview.xml");
    DocPtr styleDoc = parse(stylesheet, "preview.xsl");
    std::unique_ptr<xsltStylesheet, StyleFree> style(xsltParseStylesheetDoc(styleDoc.get()));
    if (!style)
        fail();
    styleDoc.release(); // the stylesheet owns its document now
    if (style->errors > 0)
        fail();

    // The settings outlive the context that points to them.
    std::unique_ptr<xsltSecurityPrefs, PrefsFree> prefs(xsltNewSecurityPrefs());
    std::unique_ptr<xsltTransformContext, ContextFree> context(
        xsltNewTransformContext(style.get(), source.get()));
    if (!context || !prefs)
        fail();
    for (xsltSecurityOption option :
         {XSLT_SECPREF_READ_FILE, XSLT_SECPREF_WRITE_FILE, XSLT_SECPREF_CREATE_DIRECTORY,
          XSLT_SECPREF_READ_NETWORK, XSLT_SECPREF_WRITE_NETWORK})
        if (xsltSetSecurityPrefs(prefs.get(), option, xsltSecurityForbid) != 0)
            fail();
    if (xsltSetCtxtSecurityPrefs(prefs.get(), context.get()) != 0)
        fail();
    xsltSetTransformErrorFunc(context.get(), nullptr, silence);
    context->parserOptions = XML_PARSE_NONET;

    DocPtr result(xsltApplyStylesheetUser(style.get(), source.get(), nullptr, nullptr, nullptr,
                                          context.get()));
    if (!result || context->state != XSLT_STATE_OK)
        fail();
    xmlChar *text = nullptr;
    int length = 0;
    if (xsltSaveResultToString(&text, &length, result.get(), style.get()) != 0)
        fail();
    QByteArray html(reinterpret_cast<const char *>(text), length);
    xmlFree(text);
    return html;
}

} // namespace xml
