#include "upgrade/szmupgrade.h"

#include "upgrade/upgradedoccommon.h"

#include "framework/docutils.h"

#include <utility>

using namespace Qt::Literals::StringLiterals;

// Contract templates keep every element in one default namespace, so a child is found by its
// element name. Paths start below the root "SzerződésMinta"; a missing element on a path skips the
// edit. New elements are appended last, in their parent's namespace and prefix.
namespace {

xml::Node root(const xml::Document &document)
{
    return document.documentElement();
}

xml::Node general(const xml::Document &document)
{
    return ChildPath(root(document), {u"ÁltalánosAdatok"_s});
}

xml::Node formData(const xml::Document &document)
{
    return ChildPath(root(document), {u"CégformátólFüggőAdatok"_s});
}

// The company form, read from the document as it stands when the step runs.
TkySZMType formOf(xml::Document &document)
{
    return GetDocumentInformationFromXML(document).SZMDocumentType;
}

bool isKft(TkySZMType form)
{
    return form == kySZMKft || form == kySZM1szKft;
}

// How the items of a list are recognised: the older steps compare the local name, the newer ones
// the qualified name (the same in a template without prefixes).
enum class TItemName { Local, Qualified };

bool isItem(const xml::Node &node, TItemName match)
{
    if (!node.isElement())
        return false;
    return (match == TItemName::Local ? node.localName() : node.nodeName()) == u"Alrovat"_s;
}

// The items of a list, taken before anything changes; other children are passed over.
QList<xml::Node> items(const xml::Node &list, TItemName match = TItemName::Local)
{
    QList<xml::Node> found;
    if (list)
        for (xml::Node child = list.firstChild(); child; child = child.nextSibling())
            if (isItem(child, match))
                found.append(child);
    return found;
}

// The first child of that name, appended when there is none.
xml::Node appendedIfMissing(const xml::Node &parent, const QString &name)
{
    const xml::Node child = ChildPath(parent, {name});
    return child ? child : AppendNewElement(parent, name);
}

// Rewrites the text of an element that holds one of the old texts; any other text stays.
void replaceText(const xml::Node &element,
                 std::initializer_list<std::pair<QString, QString>> replacements)
{
    if (!element)
        return;
    const QString text = ElementText(element);
    for (const auto &[from, to] : replacements)
        if (text == from) {
            SetElementText(element, to);
            return;
        }
}

// Keeps the first limit items of a list and deletes every later one; other children stay.
void keepFirstItems(const xml::Node &list, int limit)
{
    if (!list)
        return;
    int counted = 0;
    xml::Node child = list.firstChild();
    while (child) {
        const xml::Node next = child.nextSibling();
        if (isItem(child, TItemName::Local)) {
            if (counted < limit)
                ++counted;
            else
                xml::Node(list).removeChild(child);
        }
        child = next;
    }
}

// The general-data clean-up that the 4.10 series makes for each company form in turn.
void removeContractTypeAndContact(const xml::Node &generalData)
{
    RemoveEach(generalData, {u"SzerződésTípus"_s, u"ElektronikusElérhetőség"_s});
}

void removeManagementMayChange(const xml::Node &generalData)
{
    DeleteChildByName(ChildPath(generalData, {u"CégTevékenységiKöre"_s}),
                      u"ÜgyvezetésMódosíthat"_s);
}

// ---- 4.1.0 to 4.5.1 -----------------------------------------------------------------------------

void ContractStep_4_1_0(xml::Document &document, bool &)
{
    RemoveAllOf(ChildPath(general(document), {u"ZáróRendelkezések"_s}), {u"TagokAláírása"_s});
}

void ContractStep_4_2_0(xml::Document &document, bool &)
{
    RenameChild(general(document), u"cégvezető"_s, u"Cégvezető"_s);
}

void ContractStep_4_5_1(xml::Document &document, bool &)
{
    const xml::Node generalData = general(document);
    RemoveAllOf(ChildPath(generalData, {u"TársaságVagyona"_s}), {u"FelelősségMódja"_s});
    keepFirstItems(ChildPath(generalData, {u"Cégvezető"_s, u"KinevezettMunkavállaló"_s}), 1);
    const xml::Node management = ChildPath(formData(document), {u"IgazgatóságVezérigazgató"_s});
    keepFirstItems(ChildPath(management, {u"Igazgatóság"_s, u"Tagok"_s}), 2);
    RenameChild(management, u"vezérigazgató"_s, u"Vezérigazgató"_s);
}

// ---- 4.10.0 -------------------------------------------------------------------------------------

// The members' cash contributions take the deadline and the manner of payment from the form data.
void membersCashContributions(xml::Document &document, TkySZMType form)
{
    const xml::Node contributions = ChildPath(general(document), {u"TagokTörzsbetétje"_s});
    if (!contributions)
        return;
    QString deadline;
    QString manner;
    // Without the form data's deadlines the template has none to hand on, or has handed them on
    // already: a cash contribution keeps the deadline and the manner it holds.
    const xml::Node deadlines = ChildPath(formData(document), {u"TörzsbetétekHatárideje"_s});
    if (deadlines) {
        if (const xml::Node cash = ChildPath(deadlines, {u"PénzbeliHozzájárulás"_s}))
            deadline = ElementText(cash);
        if (const xml::Node payment = ChildPath(deadlines, {u"BefizetésMódja"_s})) {
            const QString text = ElementText(payment);
            if (text == u"bank"_s)
                manner = u"számla"_s;
            else if (text == u"pénztár"_s)
                manner = u"házipénztár"_s;
        }
    }
    for (const xml::Node &member : items(contributions)) {
        const xml::Node cash = ChildPath(member, {u"Készpénz"_s});
        if (!cash)
            continue;
        const xml::Node cashDeadline = appendedIfMissing(cash, u"RendelkezésreBocsátásIdeje"_s);
        const xml::Node cashManner = appendedIfMissing(cash, u"SzolgáltatásMódja"_s);
        if (deadlines) {
            SetElementText(cashDeadline, deadline);
            SetElementText(cashManner, manner);
        }
        const xml::Node nonCash = ChildPath(member, {u"NemPénzbeliHozzájárulás"_s});
        if (form != kySZMKft || !nonCash)
            continue;
        const QList<xml::Node> nonCashItems = items(nonCash);
        if (!nonCashItems.isEmpty())
            if (const xml::Node date =
                    ChildPath(nonCashItems.first(), {u"RendelkezésreBocsátásIdeje"_s}))
                SetElementText(appendedIfMissing(member, u"RendelkezésreBocsátásIdeje"_s),
                               ElementText(date));
        for (const xml::Node &item : nonCashItems)
            DeleteChildByName(item, u"RendelkezésreBocsátásIdeje"_s);
    }
}

// The two fixed business shares become the numbered items of one list.
void fixedBusinessShares(xml::Document &document)
{
    const xml::Node shares = ChildPath(formData(document), {u"Üzletrész"_s});
    if (!shares)
        return;
    // A list made before, with no old share left to move into it, stays the only one.
    if (ChildPath(shares, {u"FixÜzletrész"_s}) && !ChildPath(shares, {u"FixÜzletrész1"_s}) &&
        !ChildPath(shares, {u"FixÜzletrész2"_s}))
        return;
    const xml::Node fixed = AppendNewElement(shares, u"FixÜzletrész"_s);
    int number = 1;
    for (const QString &name : {u"FixÜzletrész1"_s, u"FixÜzletrész2"_s}) {
        const xml::Node old = ChildPath(shares, {name});
        if (!old)
            continue;
        DeleteChildByName(old, u"TagoltCím"_s);
        xml::Node item = AppendNewElement(fixed, u"Alrovat"_s);
        CopyNodeTree(old, item, false);
        item.setAttribute(u"sorszám"_s, QString::number(number++));
        xml::Node(shares).removeChild(old);
    }
}

void ContractStep_4_10_0(xml::Document &document, bool &)
{
    const TkySZMType form = formOf(document);
    const xml::Node generalData = general(document);
    if (!isKft(form) || !generalData)
        return;
    removeContractTypeAndContact(generalData);
    RemoveBirthData(root(document));
    removeManagementMayChange(generalData);
    const xml::Node capital = ChildPath(generalData, {u"TársaságVagyona"_s});
    RemoveEach(ChildPath(capital, {u"Készpénz"_s}),
               {u"TörzstőkeSzázalék"_s, u"BefizetésMódja"_s, u"AlapításkorBefizetettÖsszeg"_s,
                u"AlapításkorBefizetettSzázalék"_s});
    DeleteChildByName(capital, u"KönyvvizsgálóIgénybevétel"_s);
    membersCashContributions(document, form);

    const xml::Node formSpecific = formData(document);
    DeleteChildByName(formSpecific, u"TörzsbetétekHatárideje"_s);
    RemoveEach(ChildPath(formSpecific, {u"Pótbefizetés"_s}),
               {u"TeljesítésMódja"_s, u"Ütemezés"_s, u"VisszafizetésMódja"_s});
    fixedBusinessShares(document);
    for (const xml::Node &share :
         items(ChildPath(formSpecific, {u"Üzletrész"_s, u"Üzletrészek"_s})))
        for (const xml::Node &owner : items(ChildPath(share, {u"Tulajdonosok"_s})))
            DeleteChildByName(owner, u"TagoltCím"_s);
    const xml::Node transfer = ChildPath(formSpecific, {u"ÜzletrészÁtruházás"_s});
    replaceText(ChildPath(transfer, {u"ElővásárlásiJog"_s, u"Érték"_s}),
                {{u"elővásárlási jog illeti meg a fenti sorrendben."_s,
                  u"jogosultság a fenti sorrendben illeti meg."_s},
                 {u"elővásárlási jog nem illeti meg."_s, u"jogosultság nem illeti meg."_s}});
    DeleteChildByName(transfer, u"Elidegenítés"_s);
    DeleteChildByName(ChildPath(formSpecific, {u"TársaságTaggyűlése"_s}),
                      u"EgyszerűTöbbségSzabályKizárás"_s);
    DeleteChildByName(ChildPath(formSpecific, {u"FelügyelőBizottság"_s}), u"Elnök"_s);
    DeleteChildByName(ChildPath(formSpecific, {u"IgazgatóságVezérigazgató"_s, u"Igazgatóság"_s}),
                      u"Elnök"_s);
}

// ---- 4.10.1 to 4.10.4 ---------------------------------------------------------------------------

void ContractStep_4_10_1(xml::Document &document, bool &)
{
    if (!isKft(formOf(document)))
        return;
    for (const xml::Node &member : items(ChildPath(general(document), {u"TagokTörzsbetétje"_s}))) {
        const xml::Node manner = ChildPath(member, {u"Készpénz"_s, u"SzolgáltatásMódja"_s});
        if (manner)
            RenameElement(manner, ElementText(manner) == u"házipénztár"_s
                                      ? u"SzolgáltatásMódja2"_s
                                      : u"SzolgáltatásMódja1"_s);
    }
}

// The shared clean-up of the partnerships (Bt in 4.10.2, Kkt in 4.10.4).
void partnershipCleanUp(xml::Document &document, const xml::Node &generalData)
{
    removeContractTypeAndContact(generalData);
    RemoveBirthData(root(document));
    removeManagementMayChange(generalData);
    DeleteChildByName(generalData, u"TagokFelelőssége"_s);
    DeleteChildByName(ChildPath(formData(document), {u"TagokGyűlése"_s}), u"HatározatMódja"_s);
}

void ContractStep_4_10_2(xml::Document &document, bool &)
{
    const xml::Node generalData = general(document);
    if (formOf(document) != kySZMBt || !generalData)
        return;
    partnershipCleanUp(document, generalData);
    replaceText(
        ChildPath(formData(document), {u"BetétiTársaságÜzletvezetésKépviselet"_s, u"Érték"_s}),
        {{u"a 2. pontban megjelölt minden beltag időbeli korlátozás nélkül jogosult,"_s,
          u"minden beltag időbeli korlátozás nélkül jogosult,"_s},
         {u"a 2. pontban megjelölt minden beltag határozott ideig jogosult,"_s,
          u"minden beltag határozott ideig jogosult,"_s}});
}

void ContractStep_4_10_3(xml::Document &document, bool &)
{
    if (formOf(document) != kySZM1szKft)
        return;
    for (const xml::Node &member : items(ChildPath(general(document), {u"TagokTörzsbetétje"_s})))
        RemoveEach(member, {u"RendelkezésreBocsátásMódja"_s, u"RendelkezésreBocsátásIdeje"_s});
}

void kktCleanUp(xml::Document &document, const xml::Node &generalData)
{
    partnershipCleanUp(document, generalData);
    replaceText(
        ChildPath(formData(document), {u"KözkeresetiTársaságÜzletvezetésKépviselet"_s, u"Érték"_s}),
        {{u"a 2. pontban megjelölt minden beltag időbeli korlátozás nélkül jogosult,"_s,
          u"minden tag időbeli korlátozás nélkül jogosult,"_s},
         {u"a 2. pontban megjelölt minden tag határozott ideig jogosult,"_s,
          u"minden tag határozott ideig jogosult,"_s}});
}

// The sole trader's mother's name outlives the removal of the birth data.
void soleTraderCleanUp(xml::Document &document, const xml::Node &generalData)
{
    removeContractTypeAndContact(generalData);
    const xml::Node formSpecific = formData(document);
    const xml::Node person =
        ChildPath(formSpecific, {u"EcTagAdatai"_s, u"TermészetesSzemély"_s, u"Személymutató"_s});
    const xml::Node mother = ChildPath(person, {u"AnyjaNeve"_s});
    const QString mothersName = mother ? ElementText(mother) : QString();
    for (const xml::Node &manager : items(ChildPath(formSpecific, {u"TársaságÜgyvezetője"_s})))
        DeleteChildByName(manager, u"CégAzonosító"_s);
    RemoveBirthData(root(document));
    removeManagementMayChange(generalData);
    if (person && !mothersName.isEmpty())
        SetElementText(appendedIfMissing(person, u"AnyjaNeve"_s), mothersName);
}

// What the share companies lose under their board and chief executive.
void boardCleanUp(const xml::Node &formSpecific)
{
    const xml::Node management = ChildPath(formSpecific, {u"IgazgatóságVezérigazgató"_s});
    RemoveEach(ChildPath(management, {u"Igazgatóság"_s}),
               {u"Elnök"_s, u"FizetőképességiNyilatkozat"_s});
    DeleteChildByName(ChildPath(management, {u"Vezérigazgató"_s}), u"FizetőképességiNyilatkozat"_s);
    DeleteChildByName(ChildPath(formSpecific, {u"FelügyelőBizottság"_s}), u"Elnök"_s);
}

void shareCompanyCleanUp(xml::Document &document, const xml::Node &generalData, TkySZMType form)
{
    removeContractTypeAndContact(generalData);
    RemoveBirthData(root(document));
    removeManagementMayChange(generalData);
    const xml::Node formSpecific = formData(document);
    if (form == kySZMZrt) {
        DeleteChildByName(ChildPath(formSpecific, {u"TörzsbetétekHatárideje"_s}),
                          u"NemPénzbeliHozzájárulás"_s);
        const xml::Node meeting = ChildPath(formSpecific, {u"Közgyűlés"_s});
        replaceText(ChildPath(meeting, {u"MeghívásMódja"_s, u"Érték"_s}),
                    {{u"papír alapon"_s, u"postai úton"_s}});
        replaceText(ChildPath(meeting, {u"HatározatMódja"_s, u"Érték"_s}),
                    {{u"közgyűlés tartásával"_s, u"ülés tartásával"_s}});
        DeleteChildByName(meeting, u"EgyszerűTöbbségSzabályKizárás"_s);
    }
    boardCleanUp(formSpecific);
}

void ContractStep_4_10_4(xml::Document &document, bool &)
{
    const xml::Node generalData = general(document);
    if (!generalData)
        return;
    switch (const TkySZMType form = formOf(document)) {
    case kySZMKkt:
        kktCleanUp(document, generalData);
        break;
    case kySZMEc:
        soleTraderCleanUp(document, generalData);
        break;
    case kySZMZrt:
    case kySZM1szZrt:
        shareCompanyCleanUp(document, generalData, form);
        break;
    default:
        break;
    }
}

// ---- 4.10.19 to 4.24.1 --------------------------------------------------------------------------

void ContractStep_4_10_19(xml::Document &document, bool &)
{
    const xml::Node activities = ChildPath(general(document), {u"CégTevékenységiKöre"_s});
    RenameChild(ChildPath(activities, {u"Főtevékenység"_s}), u"Megnevezés"_s,
                u"TevékenységiKörMegnevezés"_s);
    for (const xml::Node &item :
         items(ChildPath(activities, {u"Felsorolás"_s}), TItemName::Qualified))
        RenameChild(item, u"Megnevezés"_s, u"TevékenységiKörMegnevezés"_s);
}

void ContractStep_4_23_4(xml::Document &document, bool &)
{
    for (const xml::Node &member :
         items(ChildPath(general(document), {u"TagokTörzsbetétje"_s}), TItemName::Qualified))
        DeleteChildByName(ChildPath(member, {u"Készpénz"_s}), u"PénzbetétSzázalék"_s);
}

// A stated amount without a currency is in forints; blanks count as a stated amount here.
void currencyDefault(const xml::Node &element)
{
    const xml::Node amount = ChildPath(element, {u"Összeg"_s});
    if (!amount || ElementText(amount).isEmpty())
        return;
    const xml::Node currency = appendedIfMissing(element, u"Pénznem"_s);
    if (ElementText(currency).trimmed().isEmpty())
        SetElementText(currency, u"HUF"_s);
}

void amountInWords(const xml::Node &element, const QString &amount, const QString &words,
                   const QString &currency)
{
    if (element)
        CompleteAmountInWords(element, amount, words, currency);
}

// Takes the text of a member's element and leaves the element in place, empty.
QString takeText(const xml::Node &member, const QString &name)
{
    const xml::Node element = ChildPath(member, {name});
    if (!element)
        return {};
    const QString text = ElementText(element);
    SetElementText(element, QString());
    return text;
}

// A non-cash item receives the member's delivery manner and time. An item that already holds one
// of them keeps it, taking the member's text only when its own is empty, so that no item ends with
// two elements of one name.
void carryInto(const xml::Node &item, const QString &name, const QString &text)
{
    const xml::Node element = appendedIfMissing(item, name);
    if (ElementText(element).isEmpty())
        SetElementText(element, text);
}

void memberContribution(const xml::Node &member)
{
    amountInWords(member, u"Összeg"_s, u"Szövegesen"_s, u"Pénznem"_s);
    if (const xml::Node cash = ChildPath(member, {u"Készpénz"_s})) {
        amountInWords(cash, u"Összeg"_s, u"Szövegesen"_s, u"Pénznem"_s);
        amountInWords(cash, u"CégbejegyzésigSzolgáltatandóÖsszeg"_s,
                      u"CégbejegyzésigSzolgáltatandóSzövegesen"_s,
                      u"CégbejegyzésigSzolgáltatandóPénznem"_s);
    }
    const QString manner = takeText(member, u"RendelkezésreBocsátásMódja"_s);
    const QString time = takeText(member, u"RendelkezésreBocsátásIdeje"_s);
    for (const xml::Node &item :
         items(ChildPath(member, {u"NemPénzbeliHozzájárulás"_s}), TItemName::Qualified)) {
        amountInWords(item, u"Érték"_s, u"Szövegesen"_s, u"Pénznem"_s);
        carryInto(item, u"RendelkezésreBocsátásMódja"_s, manner);
        carryInto(item, u"RendelkezésreBocsátásIdeje"_s, time);
    }
}

// The two signatories of a joint group become the names of a list. A group that already has
// the list keeps it, and a signatory with no name adds none: the step leaves a group that it has
// already made as it is.
void jointSignatories(const xml::Node &group)
{
    const xml::Node names = appendedIfMissing(group, u"EgyüttJegyzők"_s);
    for (const QString &name : {u"EgyikJegyző"_s, u"MásikJegyző"_s}) {
        const xml::Node signatory = ChildPath(group, {name});
        if (!signatory || ElementText(signatory).isEmpty())
            continue;
        const xml::Node item = AppendNewElement(names, u"Alrovat"_s);
        SetElementText(AppendNewElement(item, u"Név"_s), ElementText(signatory));
        SetElementText(signatory, QString());
    }
}

// Fixed and common business shares move into one list of the Kft's shares.
void businessShares(const xml::Node &formSpecific)
{
    xml::Node shares = ChildPath(formSpecific, {u"Üzletrész"_s});
    if (!shares)
        return;
    const xml::Node kftShares = appendedIfMissing(formSpecific, u"KftÜzletrész"_s);
    if (const xml::Node value = ChildPath(shares, {u"Érték"_s}))
        SetElementText(AppendNewElement(kftShares, u"Érték"_s), ElementText(value));
    xml::Node list = appendedIfMissing(kftShares, u"Üzletrészek"_s);
    for (const xml::Node &fixed :
         items(ChildPath(shares, {u"FixÜzletrész"_s}), TItemName::Qualified))
        list.appendChild(fixed.clone(true));
    for (const xml::Node &common :
         items(ChildPath(shares, {u"Üzletrészek"_s}), TItemName::Qualified)) {
        xml::Node joint =
            AppendNewElement(AppendNewElement(list, u"Alrovat"_s), u"KözösÜzletrész"_s);
        for (xml::Node child = common.firstChild(); child; child = child.nextSibling())
            joint.appendChild(child.clone(true));
    }
    while (shares.hasChildNodes())
        shares.removeChild(0);
}

void ContractStep_4_23_5(xml::Document &document, bool &)
{
    if (!isKft(formOf(document)))
        return;
    if (const xml::Node generalData = general(document)) {
        const xml::Node capital = ChildPath(generalData, {u"TársaságVagyona"_s});
        if (capital) {
            currencyDefault(capital);
            currencyDefault(ChildPath(capital, {u"Készpénz"_s}));
            currencyDefault(ChildPath(capital, {u"NemPénzbeliHozzájárulás"_s}));
        }
        for (const xml::Node &member :
             items(ChildPath(generalData, {u"TagokTörzsbetétje"_s}), TItemName::Qualified))
            memberContribution(member);
        for (const xml::Node &group :
             items(ChildPath(generalData, {u"Cégjegyzés"_s, u"Együttes"_s}), TItemName::Qualified))
            jointSignatories(group);
    }
    if (const xml::Node formSpecific = formData(document)) {
        businessShares(formSpecific);
        amountInWords(ChildPath(formSpecific, {u"Pótbefizetés"_s}), u"Összeg"_s, u"Szövegesen"_s,
                      u"Pénznem"_s);
    }
}

// The lawyer's chamber number joins the countersignature, which is kept in base64 of code page
// 1250 from this version on. A chamber number without a countersignature element gets one, so the
// number is never lost.
void chamberIntoCountersignature(const xml::Node &closing)
{
    if (!closing)
        return;
    QString chamber;
    if (const xml::Node kasz = ChildPath(closing, {u"KASZ"_s})) {
        const QString number = ElementText(kasz).trimmed();
        if (!number.isEmpty())
            chamber = u"KASZ: "_s + number;
        SetElementText(kasz, QString());
    }
    xml::Node countersigned = ChildPath(closing, {u"Ellenjegyezte"_s});
    if (!countersigned && !chamber.isEmpty())
        countersigned = AppendNewElement(closing, u"Ellenjegyezte"_s);
    if (!countersigned)
        return;
    QString text = ElementText(countersigned).trimmed();
    text = text.isEmpty() ? chamber : (text + u"\r\n"_s + chamber).trimmed();
    SetElementText(countersigned, text.isEmpty() ? QString() : Base64EncodeString(text, false));
}

// The yes-or-no choices that older versions stored as a bare "igen" or "nem" (or "true" and
// "false", in any case) store the wording of the option that says the same from this version on.
// Any other text stays: a wording of the company's own is kept as it is.
struct TYesNoChoice
{
    bool FormData; // under the form data, else under the general data
    QStringList Path;
    QString Yes;
    QString No;
};

void yesNoChoices(const xml::Document &document)
{
    static const TYesNoChoice choices[] = {
        {false, {u"Cégvezető"_s, u"Érték"_s}, u"sor kerülhet."_s, u"nem kerülhet sor."_s},
        {false,
         {u"Cégvezető"_s, u"ÁltalánosKépviseletiJog"_s},
         u"biztosíthat."_s,
         u"nem biztosíthat."_s},
        {false,
         {u"NyereségFelosztása"_s, u"OsztalékelőlegHatározat"_s},
         u"jogosult"_s,
         u"nem jogosult"_s},
        {false, {u"Könyvvizsgáló"_s, u"ÁllandóKönyvvizsgáló"_s}, u"működik."_s, u"nem működik."_s},
        {false,
         {u"TársaságVagyona"_s, u"Osztalékelőleg"_s, u"Érték"_s},
         u"sor kerülhet"_s,
         u"nem kerülhet sor."_s},
        {true,
         {u"Pótbefizetés"_s, u"VeszteségFedezet"_s, u"Érték"_s},
         u"pótbefizetést előírhat."_s,
         u"pótbefizetést nem írhat elő."_s},
        {true,
         {u"FelügyelőBizottság"_s, u"Választás"_s, u"Érték"_s},
         u"sor kerül."_s,
         u"nem kerül sor."_s},
    };
    for (const TYesNoChoice &choice : choices) {
        xml::Node element = choice.FormData ? formData(document) : general(document);
        for (const QString &name : choice.Path)
            element = element ? ChildPath(element, {name}) : xml::Node();
        if (!element)
            continue;
        const QString answer = ElementText(element).trimmed().toLower();
        if (answer == u"igen"_s || answer == u"true"_s)
            SetElementText(element, choice.Yes);
        else if (answer == u"nem"_s || answer == u"false"_s)
            SetElementText(element, choice.No);
    }
}

void ContractStep_4_24_1(xml::Document &document, bool &changed)
{
    yesNoChoices(document);
    if (isKft(formOf(document))) {
        chamberIntoCountersignature(ChildPath(general(document), {u"ZáróRendelkezések"_s}));
        DeleteChildByName(ChildPath(formData(document), {u"KftÜzletrész"_s}), u"Érték"_s);
    }
    changed = true;
}

const TVersionStep contractSteps[] = {
    {"4.1.0", ContractStep_4_1_0},
    {"4.1.1", nullptr},
    {"4.1.2", nullptr},
    {"4.1.3", nullptr},
    {"4.2.0", ContractStep_4_2_0},
    {"4.2.1", nullptr},
    {"4.3.0", nullptr},
    {"4.4.0", nullptr},
    {"4.5.0", nullptr},
    {"4.5.1", ContractStep_4_5_1},
    {"4.6.0", nullptr},
    {"4.7.0", nullptr},
    {"4.7.1", nullptr},
    {"4.7.2", nullptr},
    {"4.8.0", nullptr},
    {"4.9.0", nullptr},
    {"4.10.0", ContractStep_4_10_0},
    {"4.10.1", ContractStep_4_10_1},
    {"4.10.2", ContractStep_4_10_2},
    {"4.10.3", ContractStep_4_10_3},
    {"4.10.4", ContractStep_4_10_4},
    {"4.10.5", nullptr},
    {"4.10.6", nullptr},
    {"4.10.7", nullptr},
    {"4.10.8", nullptr},
    {"4.10.9", nullptr},
    {"4.10.10", nullptr},
    {"4.10.11", nullptr},
    {"4.10.12", nullptr},
    {"4.10.13", nullptr},
    {"4.10.14", nullptr},
    {"4.10.15", nullptr},
    {"4.10.16", nullptr},
    {"4.10.17", nullptr},
    {"4.10.18", nullptr},
    {"4.10.19", ContractStep_4_10_19},
    {"4.10.20", nullptr},
    {"4.10.21", nullptr},
    {"4.23.1", nullptr},
    {"4.23.2", nullptr},
    {"4.23.3", nullptr},
    {"4.23.4", ContractStep_4_23_4},
    {"4.23.5", ContractStep_4_23_5},
    {"4.24.1", ContractStep_4_24_1},
    {"4.24.2", nullptr},
    {"4.24.3", nullptr},
    {"4.24.4", nullptr},
    {"4.24.5", nullptr},
    {"4.25.1", nullptr},
};

} // namespace

std::span<const TVersionStep> SZMUpgradeSteps()
{
    return contractSteps;
}

bool UpgradeSZMDocument(xml::Document &document)
{
    return DispatchUpgrade(document, contractSteps, false);
}
