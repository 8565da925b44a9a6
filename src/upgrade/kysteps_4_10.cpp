// Request upgrade steps of the versions 4.10.0 to 4.10.21.
#include "upgrade/kysteps.h"

#include "upgrade/ccselector.h"

#include "framework/docutils.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The identity fields of a person that a foreign firm's people no longer carry.
void removePersonalIdentityFields(const xml::Node &person)
{
    // The fields are looked up inside the person's Személymutató, so that element and its other
    // children stay. Step_4_10_6 clears a shorter list of its own, which leaves SzületésiIdő and
    // AdóazonosítóJel in place.
    RemoveEach(ChildPath(person, {u"Személymutató"_s}),
               {u"SzületésiIdő"_s, u"AdóazonosítóJel"_s, u"KülföldiAdóazonosítóJel"_s, u"Ország"_s,
                u"NincsAdóazonosítóJel"_s});
}

// Moves element (when there is one) into parent at index.
void moveTo(const xml::Node &element, const xml::Node &parent, int index)
{
    // A null element is the normal outcome of a lookup that found nothing, so callers can pass the
    // result of ChildPath straight in. Copying parent gives a handle that may be edited; it still
    // refers to the same element of the tree.
    if (element)
        xml::Node(parent).insertChild(index, element);
}

// Turns the text of EgyesülésMódja into the text of JogutódlásTípus. Összeolvadás and Beolvadás
// carry over, and the long sentence becomes its short form. Any other text gives an empty string,
// which Step_4_10_12 takes as the sign to leave the new element without text. The comparison is
// exact, so a difference in case or spacing also ends in the empty result.
QString successionType(const QString &mergerKind)
{
    if (mergerKind == u"Összeolvadás"_s || mergerKind == u"Beolvadás"_s)
        return mergerKind;
    if (mergerKind ==
        u"Az előző pontba nem tartozó olyan beolvadás, ahol a cég egyedüli tagjával egyesül"_s)
        return u"Cég egyedüli tagjába történő beolvadás"_s;
    return {};
}

// Works one level below the items: a child of the item is renamed, while the section and the item
// keep their own names.
void renameInItems(const xml::Node &section, const QString &name, const QString &newName)
{
    ForEachItem(section, [&](const xml::Node &item) { RenameChild(item, name, newName); });
}

} // namespace

// Only removes data. Like the other steps of this group it leaves the changed flag unnamed and so
// does not report its edits; in the request chain Step_4_24_1 sets that flag later.
void Step_4_10_0(xml::Document &document, bool &)
{
    const TRequestElements r = RequestElements(document);
    ForEachItem(ChildPath(r.K, {u"ÁltalánosAdatok"_s, u"KépviseletreJogosultak"_s}),
                [](const xml::Node &item) { RemoveEach(item, {u"E-mail"_s}); });
    ForEachItem(ChildPath(r.KV, {u"CégformátólFüggőAdatok"_s, u"Cégtulajdonos"_s}),
                [](const xml::Node &item) {
                    RemoveEach(item, {u"Felelősség"_s, u"Pótbefizetés"_s});
                });
    // These three sections share one rule: an item with a TermészetesSzemély loses the identity
    // fields, and an item without one is left alone. The lookup starts from r.K, unlike the
    // neighbouring edits that start from r.KV.
    const xml::Node függő = ChildPath(r.K, {u"CégformátólFüggőAdatok"_s});
    for (const QString &section : {u"KülföldiVállalkozásKépviselője"_s,
                                   u"KülföldiVállalkozásFióktelepénekVezetőTisztségviselői"_s,
                                   u"KülföldiSzékhelyűEuGazdaságiEgyesülésKépviselete"_s})
        ForEachItem(ChildPath(függő, {section}), [](const xml::Node &item) {
            if (const xml::Node person = ChildPath(item, {u"TermészetesSzemély"_s}))
                removePersonalIdentityFields(person);
        });
    // The last of the three sections above is visited a second time for its Cégmutató, since an
    // item may name a firm instead of a person. This part is bound to r.KV.
    ForEachItem(ChildPath(r.KV, {u"CégformátólFüggőAdatok"_s,
                                 u"KülföldiSzékhelyűEuGazdaságiEgyesülésKépviselete"_s}),
                [](const xml::Node &item) {
                    RemoveEach(ChildPath(item, {u"Cégmutató"_s, u"CégAzonosító"_s}),
                               {u"NyilvántartásiSzám"_s, u"KülföldiNyilvántartásiSzám"_s,
                                u"KülföldiNyilvántartóHatóságNeve"_s});
                });
}

void Step_4_10_5(xml::Document &document, bool &)
{
    // The mark changes from a letter to a digit: both "x" and "X" become "1", because the text is
    // upper-cased before it is compared. Any other text, including an empty one, stays as it was.
    const xml::Node point =
        ChildPath(RequestElements(document).KC, {u"Adatlap"_s, u"ÁfaNyilatkozat"_s, u"a-pont"_s});
    if (point && ElementText(point).toUpper() == u"X"_s)
        SetElementText(point, u"1"_s);
}

void Step_4_10_6(xml::Document &document, bool &)
{
    // Two separate edits: the first trims each item of the section under r.K, the second drops the
    // whole VégrehajtóIrodaTagjai section, but only under r.KC.
    const TRequestElements r = RequestElements(document);
    ForEachItem(ChildPath(r.K, {u"CégformátólFüggőAdatok"_s,
                                u"VégrehajtóIrodaÖnállóBíróságiVégrehajtóTagjánakAdatai"_s}),
                [](const xml::Node &item) {
                    RemoveEach(item, {u"SzavazatiJogTerjedelme"_s});
                    RemoveEach(
                        ChildPath(item, {u"Személymutató"_s}),
                        {u"KülföldiAdóazonosítóJel"_s, u"Ország"_s, u"NincsAdóazonosítóJel"_s});
                });
    RemoveEach(ChildPath(r.KC, {u"CégformátólFüggőAdatok"_s}), {u"VégrehajtóIrodaTagjai"_s});
}

void Step_4_10_8(xml::Document &document, bool &)
{
    // Step_4_10_15 makes the same removal again, so a request that enters the chain after this
    // step still loses the element.
    RemoveEach(ChildPath(RequestElements(document).K, {u"ÁltalánosAdatok"_s}),
               {u"CégHivatalosElektronikusElérhetősége"_s});
}

// The company identifier of the form sheet and of owner companies is dissolved.
void Step_4_10_9(xml::Document &document, bool &)
{
    const TRequestElements r = RequestElements(document);
    // Cégjegyzékszám, Név and TagoltCím are lifted out of CégAzonosító before it is removed;
    // whatever else it holds goes with it.
    if (const xml::Node adatlap = ChildPath(r.KV, {u"Adatlap"_s})) {
        RemoveEach(ChildPath(adatlap, {u"EljárásAdatai"_s}), {u"Szerződésminta"_s});
        if (const xml::Node azonosító = ChildPath(adatlap, {u"CégAzonosító"_s})) {
            // The position is taken before anything moves. Address and name are both inserted at p
            // + 1, so the one inserted last comes first: with CégAzonosító at 2, the address lands
            // at 3, then the name takes 3 and pushes the address to 4.
            const int p = adatlap.indexOf(azonosító);
            moveTo(ChildPath(azonosító, {u"TagoltCím"_s}), adatlap, p + 1);
            moveTo(ChildPath(azonosító, {u"Név"_s}), adatlap, p + 1);
            // This has to come after the two inserts above: an element put at index 0 shifts
            // CégAzonosító and all that follows by one, and p + 1 would then no longer be the
            // place right behind it.
            moveTo(ChildPath(azonosító, {u"Cégjegyzékszám"_s}), adatlap, 0);
            xml::Node(adatlap).removeChild(azonosító);
        }
    }
    const xml::Node általános = ChildPath(r.K, {u"ÁltalánosAdatok"_s});
    ForEachItem(ChildPath(általános, {u"JegyzettTőke"_s}),
                [](const xml::Node &item) { RemoveEach(item, {u"VáltozásIdőpontja"_s}); });
    // Owners get the same treatment as the form sheet with one difference: Cégjegyzékszám is not
    // moved, so it disappears together with Cégmutató.
    ForEachItem(ChildPath(általános, {u"TulajdonosiJoggyakorló"_s}), [](const xml::Node &item) {
        const xml::Node cégmutató = ChildPath(item, {u"Cégmutató"_s});
        if (!cégmutató)
            return;
        // The new place is counted from Cégmutató, the direct child of the item, and not from
        // CégAzonosító, which lies one level deeper. As above, the address is inserted first so
        // that the name ends up before it.
        const int q = item.indexOf(cégmutató);
        if (const xml::Node azonosító = ChildPath(cégmutató, {u"CégAzonosító"_s})) {
            moveTo(ChildPath(azonosító, {u"TagoltCím"_s}), item, q + 1);
            moveTo(ChildPath(azonosító, {u"Név"_s}), item, q + 1);
        }
        // Done even when there is no CégAzonosító inside, in which case nothing is carried over.
        // It must stay last, since the name and address live below this element until they are
        // moved.
        xml::Node(item).removeChild(cégmutató);
    });
}

void Step_4_10_12(xml::Document &document, bool &)
{
    const xml::Node általános = ChildPath(RequestElements(document).K, {u"ÁltalánosAdatok"_s});
    ForEachItem(ChildPath(általános, {u"JegyzettTőke"_s}),
                [](const xml::Node &item) { RemoveEach(item, {u"Szövegesen"_s}); });
    ForEachItem(ChildPath(általános, {u"Jogelőd"_s}), [](const xml::Node &item) {
        const xml::Node mergerKind = ChildPath(item, {u"EgyesülésMódja"_s});
        if (!mergerKind)
            return;
        // The new element goes right behind the old one and takes its place once that is removed:
        // with EgyesülésMódja at 3, JogutódlásTípus is created at 4 and ends at 3. It is created
        // even when successionType does not know the text, and then stays empty.
        xml::Node type = InsertNewElement(item, item.indexOf(mergerKind) + 1, u"JogutódlásTípus"_s);
        const QString text = successionType(ElementText(mergerKind));
        if (!text.isEmpty())
            type.setText(text);
        xml::Node(item).removeChild(mergerKind);
    });
}

void Step_4_10_13(xml::Document &document, bool &)
{
    const TRequestElements r = RequestElements(document);
    // The lawyer's data are edited under r.K when it is set and otherwise under r.KN. Everything
    // after the early return below needs r.K.
    const xml::Node R = r.K ? r.K : r.KN;
    if (const xml::Node lawyer = ChildPath(R, {u"Adatlap"_s, u"JogiKépviselőAdatai"_s})) {
        // The number inside KamaraiTagság becomes a direct child of the lawyer, placed where the
        // membership stood and cut to its first 20 characters; a shorter number is kept whole. The
        // membership is removed even if it has no Számjel, and no empty number element is made
        // then.
        if (const xml::Node membership = ChildPath(lawyer, {u"KamaraiTagság"_s})) {
            if (const xml::Node számjel = ChildPath(membership, {u"Számjel"_s}))
                InsertNewElement(lawyer, lawyer.indexOf(membership), u"KamaraiAzonosítóSzám"_s)
                    .setText(ElementText(számjel).left(20));
            xml::Node(lawyer).removeChild(membership);
        }
    }
    if (!r.K)
        return;
    const xml::Node általános = ChildPath(r.K, {u"ÁltalánosAdatok"_s});
    // Tisztség moves from inside the person to the item itself, directly in front of the person.
    // An item whose person has no Tisztség is left alone.
    ForEachItem(ChildPath(általános, {u"KépviseletreJogosultak"_s}), [](const xml::Node &item) {
        const xml::Node person = ChildPath(item, {u"TermészetesSzemély"_s});
        const xml::Node office = ChildPath(person, {u"Tisztség"_s});
        if (!office)
            return;
        // This one title is blanked and its element kept; other titles move along with the office
        // unchanged.
        const xml::Node title = ChildPath(office, {u"VezetőTisztségviselő"_s});
        if (title && ElementText(title) == u"üzletvezetésre jogosult tag"_s)
            SetElementText(title, QString());
        xml::Node(item).insertChild(item.indexOf(person), office);
    });
    ForEachItem(ChildPath(általános, {u"KözhasznúságiFokozat"_s}),
                [](const xml::Node &item) { RemoveEach(item, {u"MódosításDátuma"_s}); });
    ForEachItem(ChildPath(r.KV, {u"ÁltalánosAdatok"_s, u"Végelszámolás"_s}),
                [](const xml::Node &item) {
                    RenameChild(item, u"Egyszerűsített"_s, u"TovábbiakbanNemEgyszerűsített"_s);
                    RemoveEach(item, {u"Közzétéve"_s});
                });
    // Kept after the loop over KépviseletreJogosultak, which has by now lifted the
    // representatives' Tisztség out of TermészetesSzemély. Run earlier, it could reach those
    // offices before they were moved.
    RemoveNaturalPersonOffices(r.K);
    const xml::Node függő = ChildPath(r.KV, {u"CégformátólFüggőAdatok"_s});
    // The two kinds of shares lose different fields: bearer shares only Név, registered shares
    // also their kind, class and serial number.
    ForEachItem(ChildPath(függő, {u"BemutatóraSzólóRészvények"_s}), [](const xml::Node &item) {
        RemoveEach(ChildPath(item, {u"Részvény"_s}), {u"Név"_s});
    });
    ForEachItem(ChildPath(függő, {u"NévreSzólóRészvények"_s}), [](const xml::Node &item) {
        RemoveEach(ChildPath(item, {u"Részvény"_s}),
                   {u"Részvényfajta"_s, u"Részvényosztály"_s, u"Sorozatszám"_s, u"Név"_s});
    });
}

void Step_4_10_14(xml::Document &document, bool &)
{
    RemoveAllOf(ChildPath(RequestElements(document).KC, {u"Adatlap"_s, u"ÁfaNyilatkozat"_s}),
                {u"e-pont-2"_s, u"e-pont-4"_s, u"e-pont-5"_s});
}

void Step_4_10_15(xml::Document &document, bool &)
{
    RemoveEach(ChildPath(RequestElements(document).K, {u"ÁltalánosAdatok"_s}),
               {u"CégHivatalosElektronikusElérhetősége"_s});
}

void Step_4_10_16(xml::Document &document, bool &)
{
    RemoveAllOf(ChildPath(RequestElements(document).KC, {u"Adatlap"_s, u"ÁfaNyilatkozat"_s}),
                {u"b-pont-U"_s});
}

void Step_4_10_18(xml::Document &document, bool &)
{
    // The element stays even if the filter leaves no codes in it. Step_4_23_2 later removes it
    // altogether, so the filtered list matters only up to that point of the chain.
    const xml::Node countries = ChildPath(RequestElements(document).KC,
                                          {u"Adatlap"_s, u"ÁfaNyilatkozat"_s, u"d-pont-nev"_s});
    if (countries)
        SetElementText(countries, FilterCountryCodes(ElementText(countries)));
}

// Renames to the new element names.
void Step_4_10_19(xml::Document &document, bool &)
{
    // Later steps look elements up by the names given here: Step_4_24_5 finds an activity's
    // description as TevékenységiKörMegnevezés and would add a second one beside an unrenamed
    // Megnevezés. Some renames are bound to r.KC or r.KV, the others apply whenever the section is
    // found under r.K.
    const TRequestElements r = RequestElements(document);
    RenameChild(ChildPath(r.K, {u"Adatlap"_s, u"EljárásAdatai"_s}), u"Névfoglalás"_s,
                u"NévfoglalásiHatározat"_s);
    const xml::Node általános = ChildPath(r.K, {u"ÁltalánosAdatok"_s});
    if (r.KC) {
        RenameChild(ChildPath(általános, {u"Cégforma"_s}), u"Megnevezés"_s,
                    u"CégformaMegnevezés"_s);
        // Activities are the one section whose items may also be called Alrovat1.
        for (const xml::Node &item :
             ChildElements(ChildPath(általános, {u"CégTevékenységiKöre"_s})))
            if (item.localName() == u"Alrovat"_s || item.localName() == u"Alrovat1"_s)
                RenameChild(item, u"Megnevezés"_s, u"TevékenységiKörMegnevezés"_s);
    }
    renameInItems(ChildPath(általános, {u"Jogelőd"_s}), u"Elnevezése"_s, u"JogelődElnevezése"_s);
    if (r.KV)
        renameInItems(ChildPath(általános, {u"Jogutód"_s}), u"Elnevezése"_s,
                      u"JogutódElnevezése"_s);
    renameInItems(ChildPath(általános, {u"CégiratokFordítása"_s}), u"Nyelv"_s, u"CégiratNyelve"_s);

    const xml::Node függő = ChildPath(r.K, {u"CégformátólFüggőAdatok"_s});
    if (r.KV)
        renameInItems(ChildPath(függő, {u"VállalatTípusa"_s}), u"Típus"_s, u"VállalatTípus"_s);
    // The same child name gets a different new name depending on its section: Típus becomes
    // VállalatTípus, VízgazdálkodásiTársulatTípus or RtÜgyvezetésTípusa, so these renames cannot
    // be merged into one pass over the tree.
    renameInItems(ChildPath(függő, {u"KülföldiVállalkozásAdatai"_s}), u"Cégforma"_s,
                  u"KülföldiCégforma"_s);
    renameInItems(ChildPath(függő, {u"VízgazdálkodásiTársulatTípusa"_s}), u"Típus"_s,
                  u"VízgazdálkodásiTársulatTípus"_s);
    renameInItems(ChildPath(függő, {u"KülföldiVállalkozásFióktelepeAdatai"_s}), u"Cégforma"_s,
                  u"KülföldiCégforma"_s);
    renameInItems(ChildPath(függő, {u"EuRtÜgyvezetésTípusa"_s}), u"Típus"_s,
                  u"RtÜgyvezetésTípusa"_s);
    renameInItems(ChildPath(függő, {u"ÜgyvezetésTípusa"_s}), u"Típus"_s, u"RtÜgyvezetésTípusa"_s);
    renameInItems(ChildPath(függő, {u"RészvényekSzámaNévértéke"_s}), u"Részvény"_s,
                  u"RészvényAdatok"_s);
    renameInItems(ChildPath(függő, {u"EuRtRészvény"_s}), u"Részvény"_s, u"RészvényAdatok"_s);
}

void Step_4_10_21(xml::Document &document, bool &)
{
    const TRequestElements r = RequestElements(document);
    const xml::Node általános = ChildPath(r.K, {u"ÁltalánosAdatok"_s});
    // One rule shared by predecessors and successors; the successors are visited only when r.KV is
    // set.
    const auto removeForeignRegistration = [](const xml::Node &item) {
        RemoveAllOf(item, {u"KülföldiNyilvántartásiSzám"_s, u"KülföldiNyilvántartóHatóságNeve"_s});
    };
    ForEachItem(ChildPath(általános, {u"Jogelőd"_s}), removeForeignRegistration);
    if (r.KV)
        ForEachItem(ChildPath(általános, {u"Jogutód"_s}), removeForeignRegistration);
    // The stored text carries a misspelling ("részedesési"); only that exact text is mended.
    const auto mendMergerText = [](const xml::Node &item) {
        const xml::Node type = ChildPath(item, {u"TőkeegyesítőJogutódlásTípus"_s});
        if (type && ElementText(type) ==
                        u"Társaság egyedüli tagjába történő beolvadás, vagy azonos részedesési "
                        u"aránnyal tulajdonolt társaságok egyesülése"_s)
            SetElementText(type, u"Társaság egyedüli tagjába történő beolvadás, vagy azonos "
                                 u"részesedési aránnyal tulajdonolt társaságok egyesülése"_s);
    };
    // Both sections hold the text in an element of the same name, so one lambda serves both. The
    // misspelled text must match in full; a text that is already right or differs in any other way
    // is not touched.
    ForEachItem(ChildPath(általános, {u"TőkeegyesítőJogelőd"_s}), mendMergerText);
    if (r.KV)
        ForEachItem(ChildPath(általános, {u"TőkeegyesítőJogutód"_s}), mendMergerText);
    renameInItems(ChildPath(általános, {u"ElektronikusElérhetőség"_s}), u"Email"_s, u"E-mail"_s);
    // The lookups on r.KC are grouped under one check; the removals above depend on r.K or r.KV
    // instead.
    if (r.KC) {
        RemoveAllOf(ChildPath(r.KC, {u"Adatlap"_s, u"EljárásAdatai"_s}), {u"ÁtvevőTársaság"_s});
        RemoveAllOf(ChildPath(r.KC, {u"Adatlap"_s}), {u"KisadózóiNyilatkozat"_s});
    }
}
