#include "framework/xml/dom.h"

#include "framework/xml/dom_p.h"

#include <QFile>
#include <QRegularExpression>

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <mutex>

using namespace Qt::Literals::StringLiterals;

namespace xml {

using namespace detail;

namespace {

// The parser never reaches outside: external entities and DTDs resolve to nothing.
xmlParserInputPtr refuseExternalEntity(const char *, const char *, xmlParserCtxtPtr ctxt)
{
    if (ctxt)
        xmlStopParser(ctxt);
    return nullptr;
}

// White-space-only text is layout, not content, unless the caller asks to keep it.
void dropBlankText(xmlNodePtr node)
{
    xmlNodePtr c = node->children;
    while (c) {
        xmlNodePtr next = c->next;
        if (c->type == XML_TEXT_NODE && xmlIsBlankNode(c)) {
            xmlUnlinkNode(c);
            xmlFreeNode(c);
        } else if (c->type == XML_ELEMENT_NODE) {
            dropBlankText(c);
        }
        c = next;
    }
}

QString describeParseError(const xmlError *error)
{
    QString message =
        error && error->message ? S(reinterpret_cast<const xmlChar *>(error->message)) : QString();
    return message.trimmed();
}

} // namespace

namespace detail {

void initLibxml()
{
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        xmlSetExternalEntityLoader(refuseExternalEntity);
    });
}

} // namespace detail

std::unique_ptr<Document> Document::parse(const QByteArray &data, const ParseOptions &options)
{
    initLibxml();
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt)
        throw ParseError(u"Az XML elemző nem indítható."_s, 0, 0);
    // A document type declaration is never read: it is the door to entity expansion and to
    // external resources, and none of our files has one.
    bool refusedDtd = false;
    ctxt->_private = &refusedDtd;
    ctxt->sax->internalSubset = [](void *userData, const xmlChar *, const xmlChar *,
                                   const xmlChar *) {
        auto *parser = static_cast<xmlParserCtxtPtr>(userData);
        *static_cast<bool *>(parser->_private) = true;
        xmlStopParser(parser);
    };
    const int flags = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    xmlDocPtr doc =
        xmlCtxtReadMemory(ctxt, data.constData(), int(data.size()), nullptr, nullptr, flags);
    const bool wellFormed = ctxt->wellFormed && !refusedDtd;
    if (!doc || !wellFormed) {
        const xmlError *error = xmlCtxtGetLastError(ctxt);
        const int line = error ? error->line : 0;
        const int column = error ? error->int2 : 0;
        QString reason = refusedDtd ? u"a fájl dokumentumtípus-deklarációt (DTD) tartalmaz"_s
                                    : describeParseError(error);
        if (doc)
            xmlFreeDoc(doc);
        xmlFreeParserCtxt(ctxt);
        throw ParseError(
            u"Hibás XML fájl (%1. sor, %2. oszlop): %3"_s.arg(line).arg(column).arg(reason), line,
            column);
    }
    xmlFreeParserCtxt(ctxt);

    std::unique_ptr<Document> result(new Document(doc));
    // libxml2 reports "1.0" even without a declaration: look at the bytes themselves.
    QByteArray head = data.left(64);
    if (head.startsWith("\xEF\xBB\xBF"))
        head = head.mid(3);
    if (head.startsWith("<?xml") && head.size() > 5 && QChar(head.at(5)).isSpace())
        result->FDeclaration = xmlNewDocPI(doc, reinterpret_cast<const xmlChar *>("xml"), nullptr);
    if (!options.preserveWhiteSpace)
        dropBlankText(reinterpret_cast<xmlNodePtr>(doc));
    // Top-level blanks never survive libxml2; internal subset nodes cannot exist (refused above).
    return result;
}

std::unique_ptr<Document> Document::parse(const QString &text, const ParseOptions &options)
{
    QString body = text;
    // The text is handed over as UTF-8, whatever the declaration said.
    static const QRegularExpression encodingAttribute(
        uR"(^(\s*<\?xml[^>]*?)\s+encoding\s*=\s*(["'])[^"']*\2)"_s);
    body.replace(encodingAttribute, u"\\1 encoding=\"UTF-8\""_s);
    return parse(body.toUtf8(), options);
}

std::unique_ptr<Document> Document::load(const QString &fileName, const ParseOptions &options)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(u"A fájl nem nyitható meg: %1"_s.arg(fileName));
    return parse(file.readAll(), options);
}

void Document::reparse(const ParseOptions &options)
{
    // Written as UTF-8 whatever the declared encoding, so the bytes read back exactly; the
    // declared encoding is given back afterwards.
    const QString declaredEncoding = encoding();
    setEncoding(u"UTF-8"_s);
    const QByteArray bytes = toBytes(true);
    setEncoding(declaredEncoding);
    std::unique_ptr<Document> fresh = parse(bytes, options);

    std::swap(FDoc, fresh->FDoc);
    std::swap(FDeclaration, fresh->FDeclaration);
    FFloating.swap(fresh->FFloating);
    FLooseNamespaces.swap(fresh->FLooseNamespaces);
    static_cast<xmlDocPtr>(FDoc)->_private = this;
    static_cast<xmlDocPtr>(fresh->FDoc)->_private = fresh.get();
    setEncoding(declaredEncoding);
    FRetired.push_back(std::move(fresh));
}

} // namespace xml
