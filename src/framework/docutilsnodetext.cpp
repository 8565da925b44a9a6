/*
 * Reads address, person and company elements of an XML document into single lines of Hungarian
 * text. Child lookups go through FindChildElement, which sees direct children only; the required
 * form turns a missing child into an Exception naming it, the optional form into empty text.
 * AddressNodeToText collects the parts for FormatAddressLine and lets that exception pass, while
 * the person and company texts embed its result and turn a failure anywhere into an empty string.
 */
#include "framework/docutils.h"

#include "framework/exception.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString requiredText(const xml::Node &node, const QString &localName)
{
    return RequiredChildElement(node, localName).peekText().trimmed();
}

// An absent optional element reads as empty.
QString optionalText(const xml::Node &node, const QString &localName)
{
    return FindChildElement(node, localName).peekText().trimmed();
}

} // namespace

// Texts of elements ---------------------------------------------------------------------------

xml::Node FindChildElement(const xml::Node &node, const QString &localName)
{
    // A null node starts the loop with a null child, so a lookup under a missing parent gives null
    // again and calls can be nested without a test in between.
    for (xml::Node child = node ? node.firstChild() : xml::Node(); child;
         child = child.nextSibling()) {
        if (child.isElement() && child.hasLocalName(localName))
            return child;
    }
    return {};
}

// Gives the text untrimmed and does not tell a missing child from an empty one; callers that must
// know the difference use RequiredChildElement.
QString ChildElementText(const xml::Node &node, const QString &localName)
{
    const xml::Node child = FindChildElement(node, localName);
    return child ? child.peekText() : QString();
}

xml::Node RequiredChildElement(const xml::Node &node, const QString &localName)
{
    const xml::Node child = FindChildElement(node, localName);
    if (child.isNull())
        throw Exception(u"Hibás XML elem: <%1>"_s.arg(localName));
    return child;
}

QString FormatAddressLine(const QString &ország, const QString &irsz, const QString &hely,
                          const QString &ker, const QString &terület, const QString &jelleg,
                          const QString &hsz, const QString &épület, const QString &lépcsőház,
                          const QString &szint, const QString &ajtó)
{
    // A foreign address reads like a country code, "-" and the postal code: "AT-1010 Wien".
    QString line = ország.trimmed();
    line += line.isEmpty() ? irsz.trimmed() + u' ' : u'-' + irsz.trimmed() + u' ';
    line += hely.trimmed() + u' ';
    if (!ker.trimmed().isEmpty())
        line += ker.trimmed() + u" ker. "_s;
    // The line built so far is trimmed after each part and gets one space back, so a blank part
    // here adds no second space.
    for (const QString *part : {&terület, &jelleg, &hsz})
        line = (line + part->trimmed()).trimmed() + u' ';
    // Pointers avoid copying the parts; they stay valid because the parameters outlive the array.
    const std::pair<const QString *, QString> tail[] = {{&épület, u" ép. "_s},
                                                        {&lépcsőház, u" lph. "_s},
                                                        {&szint, u" em. "_s},
                                                        {&ajtó, u" ajtó"_s}};
    for (const auto &[part, suffix] : tail) {
        if (!part->trimmed().isEmpty())
            line += part->trimmed() + suffix;
    }
    // Besides the space left by the last part, this strips the bare separators of an address whose
    // parts are all blank, so such an address comes out empty and PersonNodeToText can leave it
    // out.
    return line.trimmed();
}

QString AddressNodeToText(const xml::Node &node)
{
    // Without this test a null node would still throw below, but the message would name one of the
    // children instead of the address element itself.
    if (node.isNull())
        throw Exception(u"Hibás XML elem: <TagoltCím>"_s);
    // All eleven children must exist, though they may be empty. C++ does not fix the order in
    // which arguments are evaluated, so when several are missing, the one named in the exception
    // may vary.
    return FormatAddressLine(requiredText(node, u"Ország"_s), requiredText(node, u"Irsz"_s),
                             requiredText(node, u"Hely"_s), requiredText(node, u"Ker"_s),
                             requiredText(node, u"Terület"_s), requiredText(node, u"Jelleg"_s),
                             requiredText(node, u"Hsz"_s), requiredText(node, u"Épület"_s),
                             requiredText(node, u"Lépcsőház"_s), requiredText(node, u"Szint"_s),
                             requiredText(node, u"Ajtó"_s));
}

// The text starts with the name, and each further item brings its own "; " and label, so a blank
// item leaves no stray separator.
QString PersonNodeToText(const xml::Node &node)
{
    try {
        QString text = requiredText(node, u"Név"_s);
        const QString születésiIdő = requiredText(node, u"SzületésiIdő"_s);
        if (!születésiIdő.isEmpty())
            text += u"; szül.: "_s + születésiIdő;
        const QString anyjaNeve = requiredText(node, u"AnyjaNeve"_s);
        if (!anyjaNeve.isEmpty())
            text += u"; an.: "_s + anyjaNeve;
        // Both residence elements and the address inside each must be present, or the whole text
        // is lost to the catch below; a present but blank address is merely skipped.
        for (const QString &residence : {u"Lakóhely"_s, u"KülföldiLakóhely"_s}) {
            const QString address = AddressNodeToText(
                RequiredChildElement(RequiredChildElement(node, residence), u"TagoltCím"_s));
            if (!address.isEmpty())
                text += u"; "_s + address;
        }
        const QString adóazonosítóJel = optionalText(node, u"AdóazonosítóJel"_s);
        if (!adóazonosítóJel.isEmpty())
            text += u"; aaj.: "_s + adóazonosítóJel;
        // These two are looked up as nodes rather than as texts because the pair counts only when
        // both elements exist.
        const xml::Node ország = FindChildElement(node, u"Ország"_s);
        const xml::Node külföldi = FindChildElement(node, u"KülföldiAdóazonosítóJel"_s);
        if (ország && külföldi) {
            // The pair is joined as the two elements hold it; only a blank pair is left out.
            const QString foreign = ország.peekText() + u' ' + külföldi.peekText();
            if (!foreign.trimmed().isEmpty())
                text += u"; aaj.: "_s + foreign;
        }
        return text;
    } catch (const std::exception &) {
        // What was collected before the failure is dropped, so a caller gets a complete text or
        // none.
        return QString();
    }
}

QString FirmNodeToText(const xml::Node &node)
{
    try {
        // Everything below is read from this inner element, not from the node passed in.
        const xml::Node firm = RequiredChildElement(node, u"CégAzonosító"_s);
        // Read ahead of the name because the text uses it in two places.
        const QString cégjegyzékszám = optionalText(firm, u"Cégjegyzékszám"_s);
        QString text = requiredText(firm, u"Név"_s);
        if (!cégjegyzékszám.isEmpty())
            text += u"; cj: "_s + cégjegyzékszám;
        text += u"; "_s + AddressNodeToText(RequiredChildElement(firm, u"TagoltCím"_s));
        for (const QString &taxNumber : {u"Adószám"_s, u"KülföldiAdószám"_s}) {
            const QString value = optionalText(firm, taxNumber);
            if (!value.isEmpty())
                text += u"; asz.: "_s + value;
        }
        const QString ország = optionalText(firm, u"Ország"_s);
        if (!ország.isEmpty())
            text += u" ("_s + ország + u')';
        if (!cégjegyzékszám.isEmpty())
            text += u"; cjsz.: "_s + cégjegyzékszám;
        for (const QString &number : {u"NyilvántartásiSzám"_s, u"KülföldiNyilvántartásiSzám"_s}) {
            const QString value = optionalText(firm, number);
            if (!value.isEmpty())
                text += u"; ny. sz.: "_s + value;
        }
        // Stands in parentheses after the registration numbers, as the country does after the tax
        // numbers.
        const QString authority = optionalText(firm, u"KülföldiNyilvántartóHatóságNeve"_s);
        if (!authority.isEmpty())
            text += u" ("_s + authority + u')';
        return text;
    } catch (const std::exception &) {
        return QString();
    }
}
