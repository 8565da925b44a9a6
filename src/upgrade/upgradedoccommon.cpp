/*
 * Supplies the XML edits that upgrade steps are built from: finding, renaming, wrapping, copying
 * and deleting elements, and recursive passes that correct particular data. Searches here compare
 * local names and so ignore prefixes, while IsNamed and RenameElement work with the full name.
 * Passes that delete first collect the children in a list, so removing one does not disturb the
 * walk. Text is written through SetElementText, which leaves equal text alone.
 */
#include "upgrade/upgradedoccommon.h"

#include "framework/docutils.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// ownPrefixOnly: a declaration that would rebind target's own prefix stays behind, so a copy made
// into the target namespace keeps that namespace.
void copyAttributes(const xml::Node &source, xml::Node &target, bool skipXmlns, bool keepOwnPrefix)
{
    const QString ownPrefix = target.prefix();
    const QString ownUri = target.namespaceUri();
    // Declarations go first, so the attribute loop finds them and adds only prefixes that are
    // still unknown.
    for (const auto &[prefix, uri] : source.namespaceDeclarations()) {
        if (prefix.isEmpty() && skipXmlns)
            continue;
        // With target p bound to urn:a, a source declaration of p as urn:b is skipped, while one
        // of q is copied.
        if (keepOwnPrefix && !prefix.isEmpty() && prefix == ownPrefix && uri != ownUri)
            continue;
        target.declareNamespace(prefix, uri);
    }
    const int count = source.attributeCount();
    for (int i = 0; i < count; ++i) {
        const xml::Node attribute = source.attribute(i);
        const QString name = attribute.nodeName();
        if (skipXmlns && name.compare(u"xmlns"_s, Qt::CaseInsensitive) == 0)
            continue;
        const QString prefix = attribute.prefix();
        // A prefix declared further up in the source has to be known where the copy stands.
        if (!prefix.isEmpty() && target.lookupNamespaceUri(prefix).isEmpty())
            target.declareNamespace(prefix, attribute.namespaceUri());
        target.setAttribute(name, attribute.text());
    }
}

bool isNumberCharacter(QChar ch)
{
    // Accepts ASCII digits only; digits of other scripts are dropped.
    return ch >= u'0' && ch <= u'9';
}

} // namespace

bool IsNamed(const xml::Node &node, const QString &name)
{
    return node.isElement() && node.nodeName() == name;
}

// Builds a new element beside the old one, moves the content over and removes the old one. Handles
// to the old node are of no use afterwards, so callers must go on with the returned one. The root
// element is refused, as its parent is not an element.
xml::Node RenameElement(xml::Node node, const QString &newName)
{
    xml::Node parent = node.parent();
    if (!node.isElement() || !parent.isElement())
        throw xml::Error(
            u"Csak szülőelemmel rendelkező elem nevezhető át: <%1>"_s.arg(node.nodeName()));
    // An old element at index 2 gets its successor at 3, which becomes 2 once the old one is
    // removed, so the order of siblings is kept.
    const int index = parent.indexOf(node);
    const qsizetype colon = newName.indexOf(u':');
    xml::Node renamed;
    if (colon < 0) {
        renamed = parent.insertNewChildElement(index + 1, newName);
    } else {
        // The prefix is resolved where the old element stands; an unknown one raises before
        // anything in the tree has changed.
        const QString uri = node.lookupNamespaceUri(newName.left(colon));
        if (uri.isEmpty())
            throw xml::Error(u"Ismeretlen névtér előtag: %1"_s.arg(newName.left(colon)));
        renamed = node.ownerDocument()->createElement(newName, uri);
        parent.insertChild(index + 1, renamed);
    }

    // libxml2 keeps namespace declarations apart from the attributes: carry them over first, so
    // that the children and attributes that use them stay bound in the written text.
    const QString ownPrefix = renamed.prefix();
    for (const auto &[prefix, uri] : node.namespaceDeclarations()) {
        // Declaring the new element's own prefix again could bind the element to another
        // namespace. For a name without a prefix this covers the default namespace.
        if (prefix == ownPrefix || (prefix.isEmpty() && colon < 0))
            continue;
        if (renamed.lookupNamespaceUri(prefix) != uri)
            renamed.declareNamespace(prefix, uri);
    }
    // Each insertion moves a child out of the old element, which is what ends the loop. Taking the
    // last child and putting it at the front keeps the order: C, then B before it, then A.
    for (xml::Node child = node.lastChild(); child; child = node.lastChild())
        renamed.insertChild(0, child);
    const int count = node.attributeCount();
    for (int i = 0; i < count; ++i) {
        const xml::Node attribute = node.attribute(i);
        renamed.setAttribute(attribute.nodeName(), attribute.text());
    }
    parent.removeChild(node);
    return renamed;
}

void CopyAttributes(const xml::Node &source, xml::Node &target, bool skipXmlns)
{
    copyAttributes(source, target, skipXmlns, false);
}

// Appends copies of the children after whatever the target already holds. The attributes of source
// itself are not copied; CopyAttributes does that.
void CopyNodeTree(const xml::Node &source, xml::Node &target, bool intoTargetNamespace)
{
    xml::Document *document = target.ownerDocument();
    for (xml::Node child = source.firstChild(); child; child = child.nextSibling()) {
        switch (child.kind()) {
        case xml::NodeKind::Element: {
            const QString uri = intoTargetNamespace ? target.namespaceUri() : source.namespaceUri();
            // A prefix cannot be bound to no namespace: such a copy goes without its prefix.
            const QString name = uri.isEmpty() ? child.localName() : child.nodeName();
            xml::Node copy = document->createElement(name, uri);
            // The copy is attached before its attributes are filled in, so prefixes declared on
            // its new ancestors are found and not declared again.
            target.appendChild(copy);
            copyAttributes(child, copy, intoTargetNamespace, intoTargetNamespace);
            CopyNodeTree(child, copy, intoTargetNamespace);
            break;
        }
        case xml::NodeKind::Text:
            target.appendChild(document->createTextNode(child.text()));
            break;
        case xml::NodeKind::CData:
            target.appendChild(document->createCDataSection(child.text()));
            break;
        case xml::NodeKind::Comment:
            target.appendChild(document->createComment(child.text()));
            break;
        case xml::NodeKind::ProcessingInstruction:
            target.appendChild(
                document->createProcessingInstruction(child.localName(), child.nodeValue()));
            break;
        default:
            // Copies made before this point stay in the target.
            throw xml::Error(u"Hibás XML node típus."_s);
        }
    }
}

void CleanTaxNumbers(const xml::Node &node)
{
    for (const xml::Node &child : ChildElements(node)) {
        const QString name = child.localName();
        // Length 0 marks any other element, which is searched further down.
        const int length = name == u"Adószám"_s ? 11 : name == u"AdóazonosítóJel"_s ? 10 : 0;
        if (length == 0) {
            CleanTaxNumbers(child);
            continue;
        }
        QString digits;
        for (QChar ch : ElementText(child))
            if (isNumberCharacter(ch))
                digits += ch;
        // "12345678-1-42" becomes "12345678142". Digits beyond the length are cut, and a shorter
        // number is kept without padding.
        SetElementText(child, digits.left(length));
    }
}

void CutCountryCodes(const xml::Node &node)
{
    for (const xml::Node &child : ChildElements(node)) {
        if (child.localName() != u"TagoltCím"_s) {
            CutCountryCodes(child);
            continue;
        }
        const xml::Node ország = FindChildElement(child, u"Ország"_s);
        // "HUN" becomes "HU"; codes of two characters or fewer are left as they are.
        if (ország.isTextElement() && ország.text().size() > 2)
            SetElementText(ország, ország.text().left(2));
    }
}

void RemoveBirthData(const xml::Node &node)
{
    static const QStringList birthData = {u"AnyjaNeve"_s, u"SzületésiHely"_s, u"SzületésiIdő"_s,
                                          u"SzületésiHelyÉsIdő"_s};
    QList<xml::Node> children = ChildElements(node);
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        xml::Node child = *it;
        // A match goes with its whole subtree; other elements are searched at every depth. The
        // handle is copied because removeChild needs a non-const one, and the copy refers to the
        // same node.
        if (birthData.contains(child.localName()))
            xml::Node(node).removeChild(child);
        else
            RemoveBirthData(child);
    }
}

// Removes one match at most, and does nothing when there is none.
void DeleteChildByName(const xml::Node &node, const QString &name)
{
    const xml::Node child = FindChildElement(node, name);
    if (child)
        xml::Node(node).removeChild(child);
}

void RemoveNaturalPersonOffices(const xml::Node &node)
{
    for (const xml::Node &child : ChildElements(node)) {
        // Only an office directly under a natural person is removed; the same element elsewhere
        // stays.
        if (child.localName() == u"TermészetesSzemély"_s)
            DeleteChildByName(child, u"Tisztség"_s);
        else
            RemoveNaturalPersonOffices(child);
    }
}

void CompleteAmountInWords(const xml::Node &node, const QString &amountName,
                           const QString &wordsName, const QString &currencyName)
{
    const xml::Node amount = FindChildElement(node, amountName);
    const QString text = amount ? ElementText(amount).trimmed() : QString();
    // A missing or blank amount leaves the document unchanged, without adding empty elements.
    if (text.isEmpty())
        return;
    xml::Node words = FindChildElement(node, wordsName);
    if (!words)
        words = AppendNewElement(node, wordsName);
    xml::Node currency = FindChildElement(node, currencyName);
    if (!currency)
        currency = AppendNewElement(node, currencyName);
    bool whole = false;
    const qint64 value = text.toLongLong(&whole);
    // An amount such as "12,5" does not parse as a whole number, so the words keep the text they
    // had, while the currency is still set.
    if (whole)
        SetElementText(words, NumberToWords(value));
    SetElementText(currency, u"HUF"_s);
}

int IndexOfChildByLocalName(const xml::Node &node, const QString &name, TNodeList list)
{
    if (list == TNodeList::Attributes) {
        const int count = node.attributeCount();
        for (int i = 0; i < count; ++i)
            if (node.attribute(i).localName() == name)
                return i;
        return -1;
    }
    // Counts every child node, text and comments included, so the result can be used as an
    // insertion index: in text, a, text, b the element b is at 3.
    int index = 0;
    for (xml::Node child = node.firstChild(); child; child = child.nextSibling(), ++index)
        if (child.isElement() && child.localName() == name)
            return index;
    return -1;
}

// ---- helpers ----------------------------------------------------------------------------------

xml::Node ChildPath(const xml::Node &node, std::initializer_list<QString> path)
{
    xml::Node current = node;
    for (const QString &name : path) {
        // Ends at the first missing name with a null node. An empty path gives the starting node.
        if (current.isNull())
            break;
        current = FindChildElement(current, name);
    }
    return current;
}

QList<xml::Node> ChildElements(const xml::Node &node, const QString &name)
{
    QList<xml::Node> result;
    for (xml::Node child = node.firstChild(); child; child = child.nextSibling())
        if (child.isElement() && child.localName() == name)
            result.append(child);
    return result;
}

QList<xml::Node> ChildElements(const xml::Node &node)
{
    QList<xml::Node> result;
    for (xml::Node child = node.firstChild(); child; child = child.nextSibling())
        if (child.isElement())
            result.append(child);
    return result;
}

void DeleteAllChildrenByName(const xml::Node &node, const QString &name)
{
    xml::Node parent = node;
    // Walks the collected list, since a removed child could no longer lead to its next sibling.
    for (const xml::Node &child : ChildElements(node, name))
        parent.removeChild(child);
}

// Removes one child for each name listed, so a name given twice removes two; RemoveAllOf clears
// all matches. Both accept a null node.
void RemoveEach(const xml::Node &node, std::initializer_list<QString> names)
{
    if (node)
        for (const QString &name : names)
            DeleteChildByName(node, name);
}

void RemoveAllOf(const xml::Node &node, std::initializer_list<QString> names)
{
    if (node)
        for (const QString &name : names)
            DeleteAllChildrenByName(node, name);
}

xml::Node RenameChild(const xml::Node &node, const QString &name, const QString &newName)
{
    const xml::Node child = FindChildElement(node, name);
    // A null result tells the caller that there was nothing to rename.
    return child ? RenameElement(child, newName) : xml::Node();
}

xml::Node WrapElement(const xml::Node &child, const QString &wrapperName)
{
    xml::Node parent = child.parent();
    // The wrapper takes the child's index and pushes it back by one; appending then moves the
    // child inside, so the wrapper stands where the child stood. The child must have a parent.
    xml::Node wrapper = parent.insertNewChildElement(parent.indexOf(child), wrapperName);
    wrapper.appendChild(child);
    return wrapper;
}

xml::Node AppendNewElement(const xml::Node &node, const QString &localName)
{
    // Index -1 means after the last child.
    return xml::Node(node).insertNewChildElement(-1, localName);
}

xml::Node InsertNewElement(const xml::Node &node, int index, const QString &localName)
{
    return xml::Node(node).insertNewChildElement(index, localName);
}

QString ElementText(const xml::Node &node)
{
    return node.peekText();
}

void SetElementText(const xml::Node &node, const QString &text)
{
    if (ElementText(node) != text)
        xml::Node(node).setText(text);
}
