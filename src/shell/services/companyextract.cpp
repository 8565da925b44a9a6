/*
 * Writes the values of the company-extract requests and judges the XML replies to them. Each
 * reader parses the bytes it is given through parseReply, where a parse failure becomes a null
 * document, so a malformed reply ends as an error text or false. In the checks an empty string
 * means success. ParseSectionList does not look at QuintaroError, so the server's own error text
 * is seen only through CheckSectionListReply on the same bytes.
 */
#include "shell/services/companyextract.h"

#include "framework/codepage.h"
#include "framework/xml/dom.h"
#include "framework/xmlreading.h"
#include "shell/services/httptransport.h"

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace shell {

namespace {

const QString sectionListError = u"Rovatlista hiba. Kérjük, jelezze az Ügyfélszolgálaton!"_s;
const QString priceOfferError = u"Árajánlat hiba. Kérjük, jelezze az Ügyfélszolgálaton!"_s;
const QString extractError = u"Kiadmány hiba. Kérjük, jelezze az Ügyfélszolgálaton!"_s;

// Space, "%", "&", "=" and "+" are outside the set, so a value can neither end its own field in
// the query nor have a plus read back as a blank.
bool keptAsIs(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           c == 0x21 || c == 0x24 || (c >= 0x27 && c <= 0x2A) || c == 0x2C || c == 0x2D ||
           c == 0x2E;
}

std::unique_ptr<xml::Document> parseReply(const QByteArray &reply)
{
    try {
        return xml::Document::parse(reply, DocumentReadOptions());
    } catch (const std::exception &) {
        return nullptr;
    }
}

xml::Node childNamed(const xml::Node &parent, const QString &name)
{
    for (xml::Node child = parent.firstChild(); child; child = child.nextSibling()) {
        if (child.isElement() && child.nodeName() == name)
            return child;
    }
    return {};
}

// The text of an element, or "" when it holds anything but text.
QString extractText(const xml::Node &element)
{
    try {
        return element ? element.peekText() : QString();
    } catch (const std::exception &) {
        return {};
    }
}

} // namespace

QString ProductServerURL(const char *path)
{
    return ProductServerEndpoint().BaseURL() + QString::fromLatin1(path);
}

QString EncodeExtractValue(const QString &text)
{
    static const char hex[] = "0123456789ABCDEF";
    QString encoded;
    for (const char byte : ToCP1250(text)) {
        // char may be signed: without the cast a byte above 0x7F would be negative, and c >> 4
        // would index before the start of hex.
        const auto c = static_cast<unsigned char>(byte);
        if (keptAsIs(c)) {
            encoded += QChar(c);
        } else {
            // For example "é" is the byte 0xE9 in code page 1250: 0xE9 >> 4 is 14 and 0xE9 & 15 is
            // 9, which gives "%E9".
            encoded += u'%';
            encoded += QChar(hex[c >> 4]);
            encoded += QChar(hex[c & 15]);
        }
    }
    return encoded;
}

QString ExtractBaseQuery(const QString &registrationNumber, const QString &lawyerName,
                         const QString &chamberId)
{
    // The three values go in with one arg call, which replaces the markers in a single pass.
    // Chained calls would take an encoded blank, "%20", for a marker.
    return u"cg=%1&nev=%2&ka=%3"_s.arg(EncodeExtractValue(registrationNumber),
                                       EncodeExtractValue(lawyerName),
                                       EncodeExtractValue(chamberId));
}

QString SectionValue(const QString &sectionId)
{
    return u"rovat[]="_s + EncodeExtractValue(sectionId);
}

bool ParseSectionList(const QByteArray &reply, TSectionList &list)
{
    list = {};
    const auto document = parseReply(reply);
    if (!document || !document->documentElement() ||
        document->documentElement().nodeName() != u"Valasz"_s)
        return false;
    for (xml::Node child = document->documentElement().firstChild(); child;
         child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        if (child.nodeName() == u"RovatCsoport"_s) {
            // Headers and sections go into one flat list in document order, so a group's sections
            // follow its header when the reply names the group first.
            for (xml::Node item = child.firstChild(); item; item = item.nextSibling()) {
                if (item.nodeName() == u"CsoportNev"_s) {
                    list.Items.append({true, extractText(item), {}, false});
                } else if (item.nodeName() == u"Rovat"_s) {
                    const QString id = extractText(childNamed(item, u"RovatId"_s));
                    list.Items.append({false, extractText(childNamed(item, u"RovatNev"_s)),
                                       SectionValue(id),
                                       id == u"1"_s || id == u"2"_s || id == u"5"_s});
                }
            }
        } else if (child.nodeName() == u"Alapadatok"_s) {
            list.CompanyName = extractText(childNamed(child, u"Cegnev"_s));
        }
    }
    return true;
}

QString CheckSectionListReply(const QByteArray &reply)
{
    const auto document = parseReply(reply);
    if (!document || !document->documentElement() ||
        document->documentElement().nodeName() != u"Valasz"_s)
        return sectionListError;
    // The presence of the element is the error, even when its text is empty: returning that empty
    // text would mean success, so the general message stands in.
    if (const xml::Node error = childNamed(document->documentElement(), u"QuintaroError"_s))
        return extractText(error).isEmpty() ? sectionListError : extractText(error);
    return {};
}

QString CheckPriceOfferReply(const QByteArray &reply, QString &offerId, QString &offerText)
{
    // Cleared before any check, so a failed reply leaves no values of an earlier offer.
    offerId.clear();
    offerText.clear();
    const auto document = parseReply(reply);
    if (!document || !document->documentElement() ||
        document->documentElement().nodeName() != u"Valasz"_s)
        return priceOfferError;
    const xml::Node root = document->documentElement();
    if (const xml::Node error = childNamed(root, u"QuintaroError"_s))
        return extractText(error).isEmpty() ? priceOfferError : extractText(error);
    offerId = extractText(childNamed(root, u"Azonosito"_s)).trimmed();
    offerText = extractText(childNamed(root, u"Arajanlat"_s));
    // An offer without an identifier cannot be accepted: the same text as a malformed reply.
    return offerId.isEmpty() ? priceOfferError : QString();
}

QString CheckExtractReply(const QByteArray &reply)
{
    const auto document = parseReply(reply);
    if (!document || !document->documentElement())
        return extractError;
    const xml::Node root = document->documentElement();
    if (root.nodeName() == u"Cégjegyzék"_s)
        return {};
    // Here this root means failure even without a QuintaroError, unlike in the other two checks: a
    // good reply is the extract itself.
    if (root.nodeName() == u"Valasz"_s) {
        const QString text = extractText(childNamed(root, u"QuintaroError"_s));
        return text.isEmpty() ? extractError : text;
    }
    return extractError;
}

} // namespace shell
