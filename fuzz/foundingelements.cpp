// Feeds arbitrary bytes to the founding-document element classes: the bytes are parsed, the
// root's first element child is bound with the class that its name selects, the state is read,
// and an item is added to and removed from the element's repeated list. Only the framework's
// exception may leave the binding.
#include "founding/model/altalanosadatok.h"
#include "founding/model/szemely.h"
#include "founding/model/tagok.h"
#include "founding/model/ugyvezetes.h"

#include "framework/exception.h"
#include "framework/kydocument.h"
#include "fuzzsupport.h"

#include <QHash>

#include <cstddef>
#include <cstdint>
#include <functional>

using namespace Qt::Literals::StringLiterals;
using namespace founding;

namespace {

// Binds the element and gives its repeated list (null when it has none).
using Binder = std::function<TNamedSequence *(TkyNodeHandler *root, const QString &name)>;

// Makes a Binder from an element class T, named by the caller, and a function that picks the
// repeated list out of the bound T. The lambda holds its own copy of that function, because the
// Binder lives on in the static table long after this call returns.
template<class T, class F>
Binder with(F sequence)
{
    return [sequence](TkyNodeHandler *root, const QString &name) -> TNamedSequence * {
        // Counting starts at the root's first child. The check must come after Create, since it
        // looks for children of the root left unread once the element is bound. An exception from
        // either skips the list function and leaves the Binder.
        int position = 0;
        T *handler = TLOParentedNodeHandler::Create<T>(root, name, position);
        CheckNoUnreadChildNode(root->XMLNode(), position);
        return sequence(handler);
    };
}

// For element classes with no list to exercise: the null it gives makes the caller skip adding and
// removing, while binding and reading the state still run.
template<class T>
Binder plain()
{
    return with<T>([](T *) -> TNamedSequence * { return nullptr; });
}

// Maps an element's local name to the Binder of its class; built on the first call and kept for
// the inputs that follow.
const QHash<QString, Binder> &binders()
{
    static const QHash<QString, Binder> table = {
        {u"Tagok"_s, with<TKFTTagok>([](TKFTTagok *h) { return h->Tag(); })},
        {u"Beltagok"_s, with<TBTTagok>([](TBTTagok *h) { return h->Tag(); })},
        {u"KKTTagok"_s, with<TKKTTagok>([](TKKTTagok *h) { return h->Tag(); })},
        {u"VHITagok"_s, with<TVHITagok>([](TVHITagok *h) { return h->Tag(); })},
        {u"Részvényesek"_s, with<TZRTTagok>([](TZRTTagok *h) { return h->Részvényes(); })},
        {u"ÁltalánosAdatok"_s, with<TÁltalánosAdatok>([](TÁltalánosAdatok *h) {
             return h->CégTelephelyek->Telephely.get();
         })},
        {u"VHIÁltalánosAdatok"_s, with<TVHIÁltalánosAdatok>([](TVHIÁltalánosAdatok *h) {
             // Takes the Fióktelep list where the entry above takes Telephely, so that the two
             // entries exercise different lists.
             return h->CégFióktelepek->Fióktelep.get();
         })},
        {u"ÜgyvezetésKépviselet"_s,
         with<TKFTÜgyvezetés>([](TKFTÜgyvezetés *h) { return h->Ügyvezető.get(); })},
        {u"ZRTÜgyvezetés"_s,
         with<TZRTÜgyvezetés>([](TZRTÜgyvezetés *h) { return h->Ügyvezető.get(); })},
        {u"ECÜgyvezetés"_s,
         with<TECÜgyvezetés>([](TECÜgyvezetés *h) { return h->Ügyvezető.get(); })},
        {u"VHIÜgyvezetés"_s,
         with<TVHIÜgyvezetés>([](TVHIÜgyvezetés *h) { return h->Irodavezető.get(); })},
        {u"Cégvezetők"_s,
         with<TCégvezetőkKépviseletiJogMegadható>(
             [](TCégvezetőkKépviseletiJogMegadható *h) { return h->Cégvezető.get(); })},
        {u"TevékenységiKörök"_s, with<TTevékenységiKörök>([](TTevékenységiKörök *h) {
             return h->TovábbiTevékenység.get();
         })},
        {u"TörzsBetét"_s,
         with<TTörzsBetét>([](TTörzsBetét *h) { return h->NemPénzbeliVagyoniHozzájárulás.get(); })},
        {u"Alapító"_s, plain<TEKFTTag>()},
        {u"Tag"_s, plain<TECTag>()},
        {u"SzemélyAdatok"_s, plain<TSzemély>()},
        {u"MűködésIdőtartama"_s, plain<TMűködésIdőtartama>()},
        {u"Kelt"_s, plain<TKelt>()},
        {u"Megbízatás"_s, plain<TMegbízatás>()},
    };
    return table;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::StartCoreApplication();

    std::shared_ptr<xml::Document> dom;
    try {
        dom = xml::Document::parse(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    } catch (const Exception &) {
        return 0;
    }
    const xml::Node rootNode = dom->documentElement();
    if (!rootNode)
        return 0;
    // Text and comments before the first element are passed over: in <a> <!-- x --><Tag/></a> this
    // ends at Tag. It ends null when the root has no element child.
    xml::Node first = rootNode.firstChild();
    while (first && !first.isElement())
        first = first.nextSibling();
    const QString elementName = first ? first.localName() : u"Tagok"_s;
    // An unlisted name gets the Binder of Tagok but keeps its own name: <Foo/> is bound as a
    // TKFTTagok called Foo. A root without element children is bound under the name Tagok.
    const Binder binder = binders().value(elementName, binders().value(u"Tagok"_s));
    TkyDocument document(dom);
    try {
        TkyNodeHandler *root = document.DocumentElementHandler();
        TNamedSequence *sequence = binder(root, elementName);
        (void)root->State();
        // Item(0) is used below, so both a null list and an empty one are left alone. The state is
        // read again after each change, so that it is evaluated with the item added and with one
        // removed.
        if (sequence && sequence->Count() > 0) {
            TLOParentedNodeHandler *added = sequence->AddNewItemAfter(sequence->Item(0));
            (void)root->State();
            // The input's length picks the item: 7 bytes remove the one just added, 8 bytes the
            // one it was added after.
            sequence->Remove(size % 2 ? added : sequence->Item(0));
            (void)root->State();
            (void)sequence->Changed();
        }
        (void)document.GetCanonicalXML();
    } catch (const Exception &) {
    }
    // Reached after a refused binding as well: the framework's exception is an ordinary outcome
    // for arbitrary input.
    return 0;
}
