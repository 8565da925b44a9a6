// Request upgrade steps of the versions 3.1.0 to 4.9.0.
#include "upgrade/kysteps.h"

#include "framework/docutils.h"
#include "framework/fieldvaluechecks.h"

using namespace Qt::Literals::StringLiterals;

// Looks only at direct children of the root. With no root all four handles come back null, so a
// step calling this gets null nodes instead of a failure and has to allow for them.
TRequestElements RequestElements(const xml::Document &document)
{
    const xml::Node root = document.documentElement();
    TRequestElements r;
    if (root.isNull())
        return r;
    r.KC = FindChildElement(root, u"CégbejegyzésiKérelem"_s);
    // The change request is looked up only when no registration request was found, so KC and KV
    // are never both set. A document holding both is treated as a registration request, and K is
    // then KC.
    r.KV = r.KC ? xml::Node() : FindChildElement(root, u"VáltozásbejegyzésiKérelem"_s);
    r.K = r.KC ? r.KC : r.KV;
    r.KN = FindChildElement(root, u"NévfoglalásiKérelem"_s);
    return r;
}

namespace {

// Replaces a value but never adds the attribute: an element without it stays without it. The node
// is copied because the setter cannot be called on a const reference; the copy refers to the same
// element.
void setAttributeWhenPresent(const xml::Node &node, const QString &name, const QString &value)
{
    if (node.hasAttribute(name))
        xml::Node(node).setAttribute(name, value);
}

// A tax number that the normaliser refuses is a foreign one: the element gets the foreign name
// and keeps its text.
void normaliseTaxElement(const xml::Node &element, bool (*normalise)(QString &),
                         const QString &foreignName)
{
    if (!element)
        return;
    // Trimming serves the emptiness test and the normaliser. An element with blank text is left
    // alone, neither rewritten nor renamed to the foreign name.
    QString text = ElementText(element).trimmed();
    if (text.isEmpty())
        return;
    // The normaliser edits the local string in place, and that result is written back only on
    // success. On refusal the element is renamed with its original text, untrimmed and without
    // anything the normaliser may have done to the string.
    if (normalise(text))
        SetElementText(element, text);
    else
        RenameElement(element, foreignName);
}

// An item of a foreign firm's people: its person and its firm identifier get their wrappers.
void wrapPersonAndFirm(const xml::Node &item)
{
    // Looks only at direct children of the item. Once wrapped, the person sits one level deeper
    // and is no longer found here, so a second run over the same item does not wrap it twice.
    if (const xml::Node person = FindChildElement(item, u"Személymutató"_s))
        WrapElement(person, u"TermészetesSzemély"_s);
    if (const xml::Node firm = FindChildElement(item, u"CégAzonosító"_s))
        WrapElement(firm, u"Cégmutató"_s);
}

} // namespace

void Step_3_1_0(xml::Document &document, bool &)
{
    const xml::Node K = RequestElements(document).K;
    const xml::Node adatlap = ChildPath(K, {u"Adatlap"_s});
    RemoveEach(adatlap, {u"ElektronikusFizetés"_s});
    RemoveEach(ChildPath(adatlap, {u"KérelmezőAdatai"_s}), {u"TEÁOR_08"_s});
    // Both lists get the same treatment: whatever the name of an entry, it loses its count element
    // while the entry itself stays.
    for (const QString &list : {u"Mellékletek"_s, u"NemCsatoltOkiratok"_s})
        for (const xml::Node &child : ChildElements(ChildPath(adatlap, {list})))
            RemoveEach(child, {u"Darab"_s});
    RemoveEach(adatlap, {u"TörvényességiVizsgálat"_s});

    const xml::Node általános = ChildPath(K, {u"ÁltalánosAdatok"_s});
    ForEachItem(ChildPath(általános, {u"AlapítóOkiratKelte"_s}),
                [](const xml::Node &item) { RemoveEach(item, {u"OkiratNyelve"_s}); });
    ForEachItem(ChildPath(általános, {u"CégTevékenységiKöre"_s}), [](const xml::Node &item) {
        RemoveEach(item, {u"TEÁOR_92"_s, u"TEÁOR_98"_s, u"TEÁOR_03"_s, u"TEÁOR_08"_s});
    });

    const xml::Node függő = ChildPath(K, {u"CégformátólFüggőAdatok"_s});
    // Empties the section but keeps the element itself. Removing index 0 until nothing is left
    // avoids tracking indexes that shift with each removal.
    if (xml::Node jelzálog = ChildPath(függő, {u"ÜzletrészenJelzálog"_s}))
        while (jelzálog.hasChildNodes())
            jelzálog.removeChild(0);
    if (const xml::Node átruházás = ChildPath(függő, {u"Részvényátruházás"_s}))
        setAttributeWhenPresent(átruházás, u"fejléc"_s,
                                u"A részvény átruházását az alapszabály korlátozza"_s);
}

void Step_4_0_0(xml::Document &document, bool &)
{
    const TRequestElements r = RequestElements(document);
    RemoveAllOf(ChildPath(r.KC, {u"Adatlap"_s, u"KérelmezőAdatai"_s}), {u"Megnevezés"_s});
    // At most one of the two requests is non-null, so the loop edits the one the document has.
    for (const xml::Node &request : {r.KC, r.KV})
        ForEachItem(ChildPath(request, {u"ÁltalánosAdatok"_s, u"CégTevékenységiKöre"_s}),
                    [](const xml::Node &item) { RemoveAllOf(item, {u"Főtevékenység"_s}); });
}

void Step_4_1_1(xml::Document &document, bool &)
{
    const xml::Node owner =
        ChildPath(RequestElements(document).K, {u"CégformátólFüggőAdatok"_s, u"Cégtulajdonos"_s});
    if (owner)
        setAttributeWhenPresent(owner, u"fejléc"_s, u"Az egyéni cég tagjának adatai"_s);
}

// Expects the person directly under the item. Step_4_5_1 later wraps the persons of this same
// section in another element, after which this path would no longer match, so this step has to run
// before it.
void Step_4_1_3(xml::Document &document, bool &)
{
    ForEachItem(
        ChildPath(RequestElements(document).K,
                  {u"CégformátólFüggőAdatok"_s,
                   u"KülföldiVállalkozásFióktelepénekVezetőTisztségviselői"_s}),
        [](const xml::Node &item) {
            if (const xml::Node lakóhely = ChildPath(item, {u"Személymutató"_s, u"Lakóhely"_s}))
                RenameElement(lakóhely, u"KülföldiLakóhely"_s);
        });
}

// Fees and cost refunds move under the payment method.
void Step_4_2_1(xml::Document &document, bool &)
{
    const TRequestElements r = RequestElements(document);
    // A name-reservation request is handled first and ends the step: its fee is renamed in place
    // and no payment method is looked for.
    if (r.KN) {
        const xml::Node adatlap = ChildPath(r.KN, {u"Adatlap"_s});
        RemoveEach(adatlap, {u"ElektronikusFizetés"_s});
        RenameChild(adatlap, u"Illeték"_s, u"IlletékÖsszeg"_s);
        return;
    }
    const xml::Node adatlap = ChildPath(r.K, {u"Adatlap"_s});
    if (!adatlap)
        return;
    xml::Node fizetésMódja = FindChildElement(adatlap, u"FizetésMódja"_s);
    // Without a payment method there is nowhere to move the amounts to: they keep their place
    // under the names the later format gives them, rather than being lost.
    if (!fizetésMódja) {
        RenameChild(adatlap, u"Illeték"_s, u"IlletékÖsszeg"_s);
        RenameChild(adatlap, u"Költségtérítés"_s, u"KöltségtérítésÖsszeg"_s);
        return;
    }
    // Both amounts are read before their elements are removed, as the text is needed further down.
    // A missing element leaves its string empty.
    QString KT, IL;
    if (const xml::Node költségtérítés = FindChildElement(adatlap, u"Költségtérítés"_s)) {
        KT = ElementText(költségtérítés);
        xml::Node(adatlap).removeChild(költségtérítés);
    }
    if (const xml::Node illeték = FindChildElement(adatlap, u"Illeték"_s)) {
        IL = ElementText(illeték);
        xml::Node(adatlap).removeChild(illeték);
    }
    // The existing receipt is fetched before the wrapper is created, because the wrapper has the
    // same name and goes in at index 0, where a later search by name would find it instead. With a
    // fee of 100 and a refund of 50, the outer receipt ends up holding the old receipt, then 100,
    // then 50.
    if (const xml::Node igazolás = FindChildElement(fizetésMódja, u"FizetésiIgazolás"_s)) {
        xml::Node wrapper = InsertNewElement(fizetésMódja, 0, u"FizetésiIgazolás"_s);
        wrapper.insertChild(0, igazolás);
        // An empty amount adds no element to the receipt wrapper, unlike in the declaration below,
        // where the amount element is created even when its text is empty.
        if (!IL.isEmpty())
            AppendNewElement(wrapper, u"IlletékÖsszeg"_s).setText(IL);
        if (!KT.isEmpty())
            AppendNewElement(wrapper, u"KöltségtérítésÖsszeg"_s).setText(KT);
    }
    if (const xml::Node nyilatkozat = FindChildElement(fizetésMódja, u"FizetésiNyilatkozat"_s)) {
        // The identifier is wrapped in a new fee element and the amount is appended to that
        // wrapper, so the two become siblings. The refund below follows the same pattern.
        if (const xml::Node azonosító = FindChildElement(nyilatkozat, u"IlletékÜgyazonosító"_s))
            AppendNewElement(WrapElement(azonosító, u"Illeték"_s), u"IlletékÖsszeg"_s).setText(IL);
        if (const xml::Node azonosító =
                FindChildElement(nyilatkozat, u"KöltségtérítésÜgyazonosító"_s))
            AppendNewElement(WrapElement(azonosító, u"Költségtérítés"_s), u"KöltségtérítésÖsszeg"_s)
                .setText(KT);
    }
}

// Tax numbers of representatives.
void Step_4_4_0(xml::Document &document, bool &)
{
    const xml::Node K = RequestElements(document).K;
    RemoveEach(ChildPath(K, {u"CégformátólFüggőAdatok"_s}),
               {u"KözhasznúságiFokozat"_s, u"KhtTagokAdatai"_s, u"KhtFelelősSzervezet"_s});
    // Both paths are tried on every representative. The person's number and the firm's number each
    // have their own normaliser and their own foreign name.
    ForEachItem(ChildPath(K, {u"ÁltalánosAdatok"_s, u"KépviseletreJogosultak"_s}),
                [](const xml::Node &item) {
                    normaliseTaxElement(ChildPath(item, {u"TermészetesSzemély"_s,
                                                         u"Személymutató"_s, u"AdóazonosítóJel"_s}),
                                        NormalizeTaxId, u"KülföldiAdóazonosítóJel"_s);
                    normaliseTaxElement(
                        ChildPath(item, {u"Cégmutató"_s, u"CégAzonosító"_s, u"Adószám"_s}),
                        NormalizeTaxNumber, u"KülföldiAdószám"_s);
                });
}

void Step_4_5_0(xml::Document &document, bool &)
{
    const xml::Node root = document.documentElement();
    if (root)
        CleanTaxNumbers(root);
}

void Step_4_5_1(xml::Document &document, bool &)
{
    const TRequestElements r = RequestElements(document);
    if (const xml::Node root = document.documentElement())
        CutCountryCodes(root);
    RemoveAllOf(ChildPath(r.KV, {u"ÁltalánosAdatok"_s}), {u"CégTevékenységiKöre"_s});

    // Payment details back to amounts; the amounts carry over from one payment method to the next.
    const xml::Node adatlap = ChildPath(r.K, {u"Adatlap"_s});
    // Declared outside the loop so that the values survive from one pass to the next. If the first
    // payment method gives 100 and 50 and the second has no amounts, the second is also replaced
    // by 100 and 50.
    QString IL, KT;
    // Each pass removes the payment method it found, which is what ends the loop.
    while (const xml::Node fizetésMódja = ChildPath(adatlap, {u"FizetésMódja"_s})) {
        // The amounts are read as direct children of the outer receipt, which is where Step_4_2_1
        // puts them.
        const xml::Node igazolás = ChildPath(fizetésMódja, {u"FizetésiIgazolás"_s});
        if (const xml::Node összeg = ChildPath(igazolás, {u"IlletékÖsszeg"_s}))
            IL = ElementText(összeg);
        if (const xml::Node összeg = ChildPath(igazolás, {u"KöltségtérítésÖsszeg"_s}))
            KT = ElementText(összeg);
        const xml::Node nyilatkozat = ChildPath(fizetésMódja, {u"FizetésiNyilatkozat"_s});
        // Read after the receipt, so a declaration's amount wins: with 100 in the receipt and 120
        // in the declaration, 120 is written.
        if (const xml::Node összeg = ChildPath(nyilatkozat, {u"Illeték"_s, u"IlletékÖsszeg"_s}))
            IL = ElementText(összeg);
        if (const xml::Node összeg =
                ChildPath(nyilatkozat, {u"Költségtérítés"_s, u"KöltségtérítésÖsszeg"_s}))
            KT = ElementText(összeg);
        xml::Node parent = adatlap;
        // The position must be taken while the payment method is still a child. The two amounts
        // then fill its place in order: a method at index 3 leaves the fee at 3 and the refund at
        // 4.
        const int position = parent.indexOf(fizetésMódja);
        parent.removeChild(fizetésMódja);
        InsertNewElement(adatlap, position, u"IlletékÖsszeg"_s).setText(IL);
        InsertNewElement(adatlap, position + 1, u"KöltségtérítésÖsszeg"_s).setText(KT);
    }

    RemoveAllOf(adatlap, {u"NemCsatoltOkiratok"_s});
    RemoveAllOf(ChildPath(r.KC, {u"Adatlap"_s, u"ÁfaNyilatkozat"_s}),
                {u"f-pont-1"_s, u"Főtevékenység"_s});
    const xml::Node függő = ChildPath(r.K, {u"CégformátólFüggőAdatok"_s});
    // These are the items whose home address Step_4_1_3 renames through the unwrapped path, so
    // that step must already have run.
    ForEachItem(ChildPath(függő, {u"KülföldiVállalkozásFióktelepénekVezetőTisztségviselői"_s}),
                wrapPersonAndFirm);
    // Only change requests had the grade under the general data.
    ForEachItem(ChildPath(r.KV, {u"ÁltalánosAdatok"_s, u"KözhasznúságiFokozat"_s}),
                [](const xml::Node &item) { RemoveEach(item, {u"Fokozat"_s}); });
    ForEachItem(ChildPath(függő, {u"KülföldiSzékhelyűEuGazdaságiEgyesülésKépviselete"_s}),
                wrapPersonAndFirm);
    RemoveAllOf(ChildPath(r.KV, {u"Adatlap"_s, u"EljárásAdatai"_s}),
                {u"Szerződésminta"_s, u"SzerződésmintáraÁttérés"_s});
}

void Step_4_7_0(xml::Document &document, bool &)
{
    const xml::Node activities =
        ChildPath(RequestElements(document).KC, {u"ÁltalánosAdatok"_s, u"CégTevékenységiKöre"_s});
    // Goes through every child element of the section, not just the items ForEachItem would pick.
    // Change requests are not visited; Step_4_5_1 removes this section from them.
    for (const xml::Node &child : ChildElements(activities))
        RemoveAllOf(child, {u"Közhasznú"_s});
}
