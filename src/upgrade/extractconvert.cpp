#include "upgrade/extractconvert.h"

#include "framework/verstring.h"
#include "upgrade/upgradedoccommon.h"

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kÁllapot = u"állapot"_s;
const QString kHatályos = u"Hatályos"_s;
const QString kAlrovat = u"Alrovat"_s;

// The last child whose "állapot" (fetched) reads "Hatályos"; null when there is none.
xml::Node LastInForceChild(const xml::Node &node)
{
    for (xml::Node child = node.lastChild(); child; child = child.previousSibling())
        if (child.isElement() && FetchAttribute(child, kÁllapot) == kHatályos)
            return child;
    return {};
}

// "/Z" for a private, "/Ny" for a public share company, as the last in-force operating mode says.
QString ShareCompanySuffix(const xml::Node &kiadmány)
{
    const xml::Node mode =
        FetchChild(FetchChild(kiadmány, u"CégformátólFüggőAdatok"_s), u"RtMűködésiMód"_s);
    const xml::Node item = LastInForceChild(mode);
    if (!IsNamed(item, kAlrovat))
        return {};
    if (TestChild(item, u"Zárt"_s))
        return u"/Z"_s;
    if (TestChild(item, u"Nyilvános"_s))
        return u"/Ny"_s;
    return {};
}

// At most one colon, with a name on either side of it.
bool IsQualifiedName(const QString &name)
{
    const qsizetype colon = name.indexOf(u':');
    return colon < 0 || (colon > 0 && colon < name.size() - 1 && name.indexOf(u':', colon + 1) < 0);
}

bool IsBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

void RemoveAllChildren(xml::Node &node)
{
    while (node.hasChildNodes())
        node.removeChild(0);
}

bool IsMarkup(const xml::Node &node)
{
    return node.isComment() || node.kind() == xml::NodeKind::ProcessingInstruction;
}

// Takes every comment and processing instruction out of node's subtree, and joins the texts one
// of them stood between: the registry's remarks are no data of the company, and once they are
// gone no step finds one where it reads an item or a data element.
void RemoveMarkup(const xml::Node &node)
{
    xml::Node parent = node;
    for (xml::Node child = parent.firstChild(); child;) {
        xml::Node next = child.nextSibling();
        if (IsMarkup(child)) {
            const xml::Node before = child.previousSibling();
            parent.removeChild(child);
            if (before && before.isTextNode() && next && next.isTextNode()) {
                xml::Node(before).setText(before.nodeValue() + next.nodeValue());
                const xml::Node joined = next;
                next = next.nextSibling();
                parent.removeChild(joined);
            }
        } else if (child.isElement()) {
            RemoveMarkup(child);
        }
        child = next;
    }
}

void Convert(xml::Document &extract, xml::Document &target)
{
    // 1-2: the general data must have an item in force.
    const xml::Node kiadmány =
        FetchChild(FetchDocumentElement(extract, u"Cégjegyzék"_s), u"Kiadmány"_s);
    const xml::Node general =
        FetchChild(FetchChild(kiadmány, u"CégformátólFüggetlenAdatok"_s), u"ÁltalánosAdatok"_s);
    if (!IsNamed(LastInForceChild(general), kAlrovat))
        throw Exception(QString());

    // 3: the registration number and the company form it tells.
    xml::Node numbered = kiadmány;
    const QString number = FetchAttribute(numbered, u"cégjegyzékszám"_s);
    QString form = number.mid(2, 2);
    if (form == u"10"_s)
        form += ShareCompanySuffix(kiadmány);

    // 4: the request element and its data sheet.
    const xml::Node root = FetchDocumentElement(target, u"Nyomtatvány"_s);
    xml::Node request = FetchChild(root, u"VáltozásbejegyzésiKérelem"_s);
    request.setAttribute(u"cégjegyzékszám"_s, number);
    request.setAttribute(u"Cégforma"_s, form);
    AppendNewElement(request, u"Adatlap"_s);

    ConvertGeneralData(kiadmány, request);
    ConvertHeader(request, number);
    ConvertFirmDependentData(kiadmány, request);
    request.setAttribute(u"Cégforma"_s, GetOldCompanyFormCodeAsking(target));

    ConvertPersonIndexes(root);
    ConvertOffices(root);
    ConvertFirmIdentifiers(root);
    ConvertCompositeAddresses(root);
}

} // namespace

namespace {

thread_local TConversionDropRecorder *currentDropRecorder = nullptr;

// The item of the change request that node stands in: the element three levels below the request
// element (request, group, section, item); null outside an item.
xml::Node RequestItemOf(const xml::Node &node)
{
    for (xml::Node n = node; n; n = n.parent()) {
        const xml::Node request = n.parent().parent().parent();
        if (request && request.localName() == u"VáltozásbejegyzésiKérelem"_s)
            return n;
    }
    return {};
}

} // namespace

TConversionDropRecorder::TConversionDropRecorder()
    : FOuter(std::exchange(currentDropRecorder, this))
{}

TConversionDropRecorder::~TConversionDropRecorder()
{
    currentDropRecorder = FOuter;
}

void DropRecorded(const xml::Node &child, const QString &reason)
{
    xml::Node parent = child.parent();
    const bool data = child.isElement() || (child.isTextNode() && !IsBlank(child.nodeValue()));
    if (currentDropRecorder && data)
        if (const xml::Node item = RequestItemOf(parent))
            currentDropRecorder->drops
                << TConversionDropRecorder::TDrop{item, parent, child, reason};
    parent.removeChild(child);
}

bool ConvertRegistryExtract(const xml::Document &extract, xml::Document &target)
{
    try {
        // The conversion's fetches change what they read: it works on a copy of its own.
        xml::Document copy;
        if (const xml::Node root = extract.documentElement()) {
            copy.setDocumentElement(copy.importNode(root, true));
            RemoveMarkup(copy.documentElement());
        }
        Convert(copy, target);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

// ---- lookups ------------------------------------------------------------------------------------

xml::Node TestChild(const xml::Node &node, const QString &name)
{
    for (xml::Node child = node.firstChild(); child; child = child.nextSibling())
        if (IsNamed(child, name))
            return child;
    return {};
}

xml::Node FetchChild(const xml::Node &node, const QString &name)
{
    if (xml::Node found = TestChild(node, name))
        return found;
    return AppendNewElement(node, name);
}

QString FetchAttribute(const xml::Node &element, const QString &name)
{
    if (!element.hasAttribute(name))
        xml::Node(element).setAttribute(name, QString());
    return element.attributeValue(name);
}

xml::Node FetchDocumentElement(xml::Document &document, const QString &name,
                               const QString &namespaceUri)
{
    xml::Node root = document.documentElement();
    if (!root) {
        root = document.createElement(name, namespaceUri);
        document.setDocumentElement(root);
    }
    if (root.nodeName() != name)
        throw xml::Error(u"Hiányzó XML elem: %1"_s.arg(name));
    return root;
}

// ---- shared tree operations
// -----------------------------------------------------------------------

void RemoveChildrenWhere(const xml::Node &node,
                         const std::function<bool(const xml::Node &child)> &drop)
{
    xml::Node parent = node;
    for (xml::Node child = parent.firstChild(); child;) {
        const xml::Node next = child.nextSibling();
        if (drop(child))
            parent.removeChild(child);
        child = next;
    }
}

void RemoveNotInForceItems(const xml::Node &node)
{
    RemoveChildrenWhere(node, [](const xml::Node &child) {
        return child.isElement() && child.hasAttribute(kÁllapot) &&
               child.attributeValue(kÁllapot) != kHatályos;
    });
}

void RemoveEmptyChildren(const xml::Node &node)
{
    RemoveChildrenWhere(node, [](const xml::Node &child) { return !child.hasChildNodes(); });
}

void KeepNamedNodes(const xml::Node &node, const QStringList &names)
{
    RemoveChildrenWhere(
        node, [&names](const xml::Node &child) { return !names.contains(child.nodeName()); });
}

void KeepNamedAttributes(const xml::Node &element, const QStringList &names)
{
    xml::Node owner = element;
    for (int i = 0; i < owner.attributeCount();) {
        const QString name = owner.attribute(i).nodeName();
        const int before = owner.attributeCount();
        if (!names.contains(name))
            owner.removeAttribute(name);
        if (owner.attributeCount() == before)
            ++i; // kept (or a name that finds no attribute again: it cannot stop the walk)
    }
}

const QStringList &SectionAttributeNames()
{
    static const QStringList names{u"rovat"_s, u"fejléc"_s};
    return names;
}

const QStringList &ItemAttributeNames()
{
    static const QStringList names{u"sorszám"_s,       u"AktuálisSorszám"_s, u"attrib"_s,
                                   u"VáltozásIdeje"_s, u"Törölve"_s,         u"Módosítva"_s};
    return names;
}

void FilterSection(const xml::Node &section, const QStringList &itemChildNames)
{
    RemoveNotInForceItems(section);
    KeepNamedAttributes(section, SectionAttributeNames());
    for (xml::Node item = section.firstChild(); item; item = item.nextSibling()) {
        if (!item.isElement())
            continue;
        KeepNamedAttributes(item, ItemAttributeNames());
        // An item's own text has no field in the request: it goes with a word to the lawyer.
        for (xml::Node child = item.firstChild(); child;) {
            const xml::Node next = child.nextSibling();
            if (child.isTextNode() && !IsBlank(child.nodeValue()))
                DropRecorded(child);
            child = next;
        }
        KeepNamedNodes(item, itemChildNames);
    }
}

void CopyNodeAs(const xml::Node &source, const xml::Node &targetParent, const QString &name)
{
    xml::Node parent = targetParent;
    xml::Document *document = parent.ownerDocument();
    if (source.isComment()) {
        parent.appendChild(document->createComment(source.nodeValue()));
        return;
    }
    xml::Node copy = AppendNewElement(parent, name.isEmpty() ? source.localName() : name);
    for (xml::Node attribute = source.attribute(0); attribute;
         attribute = attribute.nextAttribute()) {
        // An attribute whose prefix means nothing here is left behind: it cannot be written. So is
        // a name that is no qualified name ("::a"), which no lookup would find again.
        const QString prefix = attribute.prefix();
        if (!prefix.isEmpty() && copy.lookupNamespaceUri(prefix).isEmpty())
            continue;
        if (!IsQualifiedName(attribute.nodeName()))
            continue;
        copy.setAttribute(attribute.nodeName(), attribute.nodeValue());
    }
    for (xml::Node child = source.firstChild(); child; child = child.nextSibling()) {
        if (child.isTextNode()) {
            RemoveAllChildren(copy);
            copy.setText(child.nodeValue());
        } else if (child.isElement() || child.isComment()) {
            CopyNodeAs(child, copy, QString());
        }
    }
}

void MoveNodeInto(const xml::Node &node, const xml::Node &newParent, int index)
{
    xml::Node parent = newParent;
    parent.insertChild(index, node.clone(true));
    node.parent().removeChild(node);
}
