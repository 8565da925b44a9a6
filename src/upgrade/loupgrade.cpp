/*
 * Upgrades founding documents through a short version chain with two editing steps: a small one
 * that drops a single element, and a large one that runs a fixed list of edits and then reads the
 * document again. Each edit looks up the deed afresh from the root, so the edits share no state
 * but the document itself. They do depend on their order, because several search for names that an
 * earlier edit has introduced. An edit works on the Kft deed, the one-member deed, or whichever of
 * them is there.
 */
#include "upgrade/loupgrade.h"

#include "framework/xmlreading.h"
#include "upgrade/upgradedispatch.h"
#include "upgrade/upgradedoccommon.h"

using namespace Qt::Literals::StringLiterals;

// Every lookup of this chain goes by local name, whatever the prefix: founding documents carry one
// prefix per schema module. New elements take the prefix and namespace of their parent.
namespace {

// The deed elements. Either: the one-member deed when the root holds one, else the Kft deed.
xml::Node kftDeed(const xml::Document &document)
{
    // Null when the root has no such deed, as in a one-member document; the edits that use it then
    // have nothing to work on.
    return ChildPath(document.documentElement(), {u"KftTársaságiSzerződés"_s});
}

xml::Node oneMemberDeed(const xml::Document &document)
{
    // Knows only the new name, so in an older file the one-member deed is found only after
    // renameOneMemberDeed has run.
    return ChildPath(document.documentElement(), {u"ESzKftAlapítóOkirat"_s});
}

xml::Node eitherDeed(const xml::Document &document)
{
    const xml::Node oneMember = oneMemberDeed(document);
    return oneMember ? oneMember : kftDeed(document);
}

// Moves the element itself with its whole subtree and puts it last in target. A null element is
// skipped, so optional parts can be passed without a check.
void moveInto(const xml::Node &element, const xml::Node &target)
{
    if (element)
        xml::Node(target).appendChild(element);
}

// Every child node of node, taken once before anything changes.
QList<xml::Node> childNodes(const xml::Node &node)
{
    // Callers move or remove nodes while they go through the list. Following nextSibling during
    // such edits would go astray, since a moved node has new siblings.
    QList<xml::Node> children;
    for (xml::Node child = node.firstChild(); child; child = child.nextSibling())
        children.append(child);
    return children;
}

// ---- the edits of the 4.25.1 step, in order ------------------------------------------------

void renameOneMemberDeed(xml::Document &document)
{
    // Has to be the first edit: until it has run, eitherDeed does not see the one-member deed and
    // falls back to the Kft deed.
    RenameChild(document.documentElement(), u"EgyszemélyesKftAlapítóOkirat"_s,
                u"ESzKftAlapítóOkirat"_s);
}

void renameShareCapital(xml::Document &document)
{
    // shareCapitalAmount later looks for Törzstőke, the name given here.
    RenameChild(eitherDeed(document), u"TörzsTőkeAdatok"_s, u"Törzstőke"_s);
}

void renameSignature(xml::Document &document)
{
    // jointRepresentation later removes children of EgyüttesKépviselet and finds it only under
    // this new name.
    RenameChild(eitherDeed(document), u"Cégjegyzés"_s, u"EgyüttesKépviselet"_s);
}

void jointBusinessShares(xml::Document &document)
{
    // The names of container and content change places: Üzletrész with KözösÜzletrész inside
    // becomes KözösÜzletrész with Üzletrész inside.
    const xml::Node shares = ChildPath(kftDeed(document), {u"Üzletrész"_s});
    if (!shares)
        return;
    // Each turn renames one child, which then no longer matches, so the loop ends. With two joint
    // shares it renames twice and the third call finds none.
    while (RenameChild(shares, u"KözösÜzletrész"_s, u"Üzletrész"_s)) {
    }
    RenameElement(shares, u"KözösÜzletrész"_s);
}

void membersMeeting(xml::Document &document)
{
    const xml::Node deed = kftDeed(document);
    // A deed that already uses the new spelling is picked up as well, since the lookup below goes
    // by the new name whether or not anything was renamed here.
    RenameChild(deed, u"Taggyűlés"_s, u"TagGyűlés"_s);
    const xml::Node meeting = ChildPath(deed, {u"TagGyűlés"_s});
    if (!meeting)
        return;
    // A meeting that already tells whether decisions are made outside it keeps that answer.
    if (ChildPath(meeting, {u"DöntéshozatalGyűlésenKivülIs"_s}))
        return;
    // Goes in as the first child of the meeting. It gets "true" when decisions are made both at
    // meetings and in writing, and "false" when at meetings only; with another text, or without
    // Döntéshozatal, it stays empty.
    xml::Node outside = InsertNewElement(meeting, 0, u"DöntéshozatalGyűlésenKivülIs"_s);
    if (const xml::Node decision = ChildPath(meeting, {u"Döntéshozatal"_s})) {
        const QString text = ElementText(decision);
        if (text == u"TaggyűlésTartásávalÉsÍrásbeliDöntéshozatallal"_s)
            outside.setText(u"true"_s);
        else if (text == u"TaggyűlésTartásával"_s)
            outside.setText(u"false"_s);
        xml::Node(meeting).removeChild(decision);
    }
    // Only this one value has a new wording; any other day given for the repeated meeting is kept.
    const xml::Node repeated = ChildPath(meeting, {u"MegismételtTaggyűlésNapja"_s});
    if (repeated && ElementText(repeated) == u"TaggyűlésNapjánIs"_s)
        SetElementText(repeated, u"Aznap"_s);
}

// An activity becomes a text element holding its description.
void activityItems(xml::Document &document)
{
    // The list also holds text nodes and the like; these have no description and are skipped, as
    // is an activity that is already plain text.
    for (xml::Node item : childNodes(ChildPath(eitherDeed(document), {u"TevékenységiKörök"_s}))) {
        const xml::Node description = ChildPath(item, {u"TevékenységiKörMegnevezés"_s});
        if (!description)
            continue;
        // The text is read first because the description is itself one of the children removed
        // next. Removing index 0 until nothing is left clears the item whatever it holds.
        const QString text = ElementText(description);
        while (item.hasChildNodes())
            item.removeChild(0);
        item.setText(text);
    }
}

void shareCapitalAmount(xml::Document &document)
{
    // The second of two renames on the share capital: the path uses the container name that
    // renameShareCapital gave.
    RenameChild(ChildPath(eitherDeed(document), {u"Törzstőke"_s}), u"TörzsTőkeÖsszege"_s,
                u"Összeg"_s);
}

void profitDistribution(xml::Document &document)
{
    // Two independent edits under the same element: the rule on interim dividends gets its new
    // name, while TörzsbetétekArányában is dropped without a replacement.
    const xml::Node profit = ChildPath(eitherDeed(document), {u"NyereségFelosztás"_s});
    RenameChild(profit, u"ÜgyvezetőOsztalékelőlegFizetésérőlHatározhat"_s,
                u"OsztalékelőlegrőlÜgyvezetésHatározhat"_s);
    DeleteChildByName(profit, u"TörzsbetétekArányában"_s);
}

void directorsMandate(xml::Document &document)
{
    const xml::Node management = ChildPath(eitherDeed(document), {u"ÜgyvezetésKépviselet"_s});
    for (const xml::Node &director : childNodes(management)) {
        if (!director.isElement() || director.localName() != u"Ügyvezető"_s)
            continue;
        // Both are optional. A director with neither gets no Megbízatás, so no empty mandate is
        // written.
        const xml::Node type = ChildPath(director, {u"MegbízatásTípusa"_s});
        const xml::Node term = ChildPath(director, {u"MegbízatásIdeje"_s});
        if (!type && !term)
            continue;
        // Type is moved before term, which fixes their order inside the new element: a director
        // with both ends up with Megbízatás holding MegbízatásTípusa, then MegbízatásIdeje.
        const xml::Node mandate = AppendNewElement(director, u"Megbízatás"_s);
        moveInto(type, mandate);
        moveInto(term, mandate);
    }
}

void procurators(xml::Document &document)
{
    DeleteChildByName(ChildPath(eitherDeed(document), {u"Cégvezetők"_s}),
                      u"CégvezetőNemNevezhetőKi"_s);
}

void jointRepresentation(xml::Document &document)
{
    // The section was called Cégjegyzés before renameSignature. Every Önálló goes, where most
    // other edits delete a single child.
    DeleteAllChildrenByName(ChildPath(eitherDeed(document), {u"EgyüttesKépviselet"_s}),
                            u"Önálló"_s);
}

void supervisoryBoard(xml::Document &document)
{
    const xml::Node board = ChildPath(eitherDeed(document), {u"FelügyelőBizottság"_s});
    DeleteChildByName(board, u"NincsVálasztás"_s);
    // As with the directors, the term moves into a new Megbízatás, but here there is no type to go
    // with it. Members without a term get no mandate.
    for (const xml::Node &member : ChildElements(board, u"FelügyelőBizottságiTag"_s)) {
        const xml::Node term = ChildPath(member, {u"MegbízatásIdeje"_s});
        if (term)
            moveInto(term, AppendNewElement(member, u"Megbízatás"_s));
    }
}

void auditorsResponsiblePerson(xml::Document &document)
{
    // The responsible person's data lie flat in Cégmutató under long names; they are gathered into
    // one FelelősSzemély element with shorter ones. If none of the three is there, nothing is
    // added.
    const xml::Node firm = ChildPath(eitherDeed(document), {u"Könyvvizsgáló"_s, u"Cégmutató"_s});
    const xml::Node name = ChildPath(firm, {u"FelelősSzemélyNév"_s});
    const xml::Node number = ChildPath(firm, {u"FelelősSzemélyKamaraiNyilvántartásiSzám"_s});
    const xml::Node address = ChildPath(firm, {u"FelelősSzemélyCím"_s});
    if (!name && !number && !address)
        return;
    const xml::Node person = AppendNewElement(firm, u"FelelősSzemély"_s);
    // The order of these blocks is the order of the children written: Név, Lakcím,
    // KamaraiNyilvántartásiSzám. A part that is missing is left out, so a name and a number alone
    // give two children.
    if (name)
        AppendNewElement(person, u"Név"_s).setText(ElementText(name));
    if (address) {
        const xml::Node lakcím = AppendNewElement(person, u"Lakcím"_s);
        // The address is moved piece by piece, unlike the name and number, whose text is copied.
        // The emptied FelelősSzemélyCím is deleted below with the other two.
        for (const xml::Node &part : childNodes(address))
            moveInto(part, lakcím);
    }
    if (number)
        AppendNewElement(person, u"KamaraiNyilvántartásiSzám"_s).setText(ElementText(number));
    // Their data now live in the new element; the newer form has no place for them.
    for (const QString &old : {u"FelelősSzemélyNév"_s, u"FelelősSzemélyKamaraiNyilvántartásiSzám"_s,
                               u"FelelősSzemélyCím"_s})
        DeleteChildByName(firm, old);
}

// The renames that a deposit needs in either deed; foundersContribution and membersContributions
// both call it and then treat the non-cash contributions each in their own way.
void contributionNames(const xml::Node &deposit)
{
    RenameChild(deposit, u"TörzsBetétÖsszege"_s, u"Összeg"_s);
    if (const xml::Node cash = ChildPath(deposit, {u"PénzbeliVagyoniBetét"_s})) {
        RenameChild(cash, u"Összege"_s, u"Összeg"_s);
        RenameChild(cash, u"CégbejegyzésigSzolgáltatandóÖsszeg"_s,
                    u"BejegyzésigSzolgáltatandóÖsszeg"_s);
    }
}

void nonCashContributions(const xml::Node &deposit)
{
    for (const xml::Node &contribution :
         ChildElements(deposit, u"NemPénzbeliVagyoniHozzájárulás"_s)) {
        // Used for members only, whose delivery date is kept under a new name. The date inside is
        // renamed first, then the element around it; a contribution without a delivery element is
        // passed over.
        const xml::Node delivery = ChildPath(contribution, {u"RendelkezésreBocsájtásIdőpontja"_s});
        if (!delivery)
            continue;
        RenameChild(delivery, u"CégbejegyzéstKövetőenDátumig"_s, u"Dátumig"_s);
        RenameElement(delivery, u"RendelkezésreBocsátás"_s);
    }
}

void foundersContribution(xml::Document &document)
{
    // Looks only in the one-member deed; the members of a Kft deed are handled by
    // membersContributions.
    const xml::Node deposit = ChildPath(oneMemberDeed(document), {u"Alapító"_s, u"TörzsBetét"_s});
    if (!deposit)
        return;
    contributionNames(deposit);
    // The sole founder's non-cash contribution is handed over at the founding: the newer deed has
    // no delivery date for it, and a file that kept the old one would not open.
    for (const xml::Node &contribution :
         ChildElements(deposit, u"NemPénzbeliVagyoniHozzájárulás"_s))
        DeleteChildByName(contribution, u"RendelkezésreBocsájtásIdőpontja"_s);
}

void membersContributions(xml::Document &document)
{
    // Each member is treated separately, and one without TörzsBetét is skipped.
    for (const xml::Node &member :
         ChildElements(ChildPath(kftDeed(document), {u"Tagok"_s}), u"Tag"_s)) {
        if (const xml::Node deposit = ChildPath(member, {u"TörzsBetét"_s})) {
            contributionNames(deposit);
            nonCashContributions(deposit);
        }
    }
}

void membersBusinessShares(xml::Document &document)
{
    for (const xml::Node &member :
         ChildElements(ChildPath(kftDeed(document), {u"Tagok"_s}), u"Tag"_s)) {
        // The size moves up from ÖnállóÜzletrész to the share itself. For example, a share whose
        // ÖnállóÜzletrész holds the size 50 ends up with ÜzletrészMértéke 50 directly below it.
        const xml::Node share = ChildPath(member, {u"Üzletrész"_s});
        const xml::Node own = ChildPath(share, {u"ÖnállóÜzletrész"_s});
        // A share that already states its size directly is left as it is.
        if (!share || (!own && ChildPath(share, {u"ÜzletrészMértéke"_s})))
            continue;
        // Created even when no old size is found, and then left empty. The text has to be copied
        // before the deletion below, because the old size lies inside the element being deleted.
        xml::Node size = AppendNewElement(share, u"ÜzletrészMértéke"_s);
        if (const xml::Node oldSize = ChildPath(own, {u"ÜzletrészMértéke"_s}))
            size.setText(ElementText(oldSize));
        DeleteChildByName(share, u"ÖnállóÜzletrész"_s);
    }
}

void additionalPayments(xml::Document &document)
{
    // Both elements are dropped without anything being put in their place; the rest of
    // Pótbefizetés stays as it is.
    const xml::Node payments = ChildPath(kftDeed(document), {u"Pótbefizetés"_s});
    DeleteChildByName(payments, u"NemÍrhatóElő"_s);
    DeleteChildByName(payments, u"TörzsbetétekArányában"_s);
}

void shareTransfer(xml::Document &document)
{
    // The new name no longer says whose consent is needed; the value of the element is left as it
    // was.
    RenameChild(ChildPath(kftDeed(document), {u"ÜzletrészÁtruházás"_s}),
                u"KívülállóraÁtruházáshozTaggyűlésBelegyezéseSzükséges"_s,
                u"KívülállóraÁtruházáshozBelegyezésSzükséges"_s);
}

// ---- the steps ----------------------------------------------------------------------------------

void FoundingStep_4_24_3(xml::Document &document, bool &changed)
{
    // Looks for the section under Üzletrész, the name it has until jointBusinessShares renames it,
    // so this step has to stay ahead of 4.25.1 in the chain. The flag is raised only when
    // something was removed and is otherwise left as it came.
    const xml::Node shares = ChildPath(kftDeed(document), {u"Üzletrész"_s});
    if (ChildPath(shares, {u"TagokTörzsbetétjéhezIgazodik"_s})) {
        DeleteChildByName(shares, u"TagokTörzsbetétjéhezIgazodik"_s);
        changed = true;
    }
}

// The large restructuring of the founding-document schema. Later edits find the elements under
// the names earlier ones give them.
void FoundingStep_4_25_1(xml::Document &document, bool &changed)
{
    using Edit = void (*)(xml::Document &);
    // The three renames of the deed and its sections stand at the top because the edits further
    // down use the new names. A new edit belongs after those whose names it looks up.
    static const Edit edits[] = {
        renameOneMemberDeed,
        renameShareCapital,
        renameSignature,
        jointBusinessShares,
        membersMeeting,
        activityItems,
        shareCapitalAmount,
        profitDistribution,
        directorsMandate,
        procurators,
        jointRepresentation,
        supervisoryBoard,
        auditorsResponsiblePerson,
        foundersContribution,
        membersContributions,
        membersBusinessShares,
        additionalPayments,
        shareTransfer,
    };
    // The root is asked for again before every edit, so a document without one passes through
    // unedited.
    for (Edit edit : edits)
        if (document.documentElement())
            edit(document);
    // Elements moved between parents of different prefixes are written as their prefixes say;
    // reading the text again gives every element the namespace that its text gives it.
    document.reparse(DocumentReadOptions());
    // Set whether or not an edit found anything, so a document that passes this step is always
    // reported as changed.
    changed = true;
}

// Kept in version order, with a null step for a version that needs no edits. This chain has its
// own versions and starts later than the one for requests.
const TVersionStep foundingSteps[] = {
    {"4.24.3", FoundingStep_4_24_3},
    {"4.24.4", nullptr},
    {"4.24.5", nullptr},
    {"4.25.1", FoundingStep_4_25_1},
};

} // namespace

std::span<const TVersionStep> LOUpgradeSteps()
{
    // Points into the static table, which outlives every caller.
    return foundingSteps;
}

bool UpgradeLODocument(xml::Document &document)
{
    return DispatchUpgrade(document, foundingSteps, false);
}
