/*
 * Turns the model of a Kft's founding deed into the RTF papers that go with it: the members list,
 * the declaration on cash payments and the one on contributions in kind, each for several members
 * or a sole founder. A generator loads a template, has startDocument stamp the version and the
 * manager, swaps placeholders for values read from the deed, and closes with place, date and
 * lawyer in finishDocument. The Build functions make the repeated RTF fragments that the
 * generators insert. Parts of the deed may be absent and travel as null pointers down to PeekText,
 * but the generators dereference the deed itself at once, so it must not be null.
 */
#include "export/foundingdeclarations.h"

#include "export/dateextractor.h"
#include "export/foundingdeed.h"
#include "export/foundingdeedwriter.h"
#include "export/foundingtext.h"
#include "export/rtftext.h"
#include "export/rtfutils.h"

#include "founding/model/letesitookirat.h"

#include "framework/resourceloader.h"
#include "framework/verstring.h"

#include <QDate>

using namespace Qt::Literals::StringLiterals;
using founding::TCégmutató, founding::TEKFTTag, founding::TEgyszemélyesKftAlapítóOkirat,
    founding::TKFTTag, founding::TKFTTagok, founding::TKFTÜgyvezető, founding::TKelt,
    founding::TKftTársaságiSzerződés, founding::TLOGyakoriság, founding::TLOParentedNodeHandler,
    founding::TLOXMLBoolean, founding::TLétesítőOkirat, founding::TMoneyType,
    founding::TNamedSequence, founding::TNemPénzbeliVagyoniHozzájárulás,
    founding::TPénzbeliVagyoniBetétBefizetésHelyével, founding::TPótbefizetés, founding::TSzemély,
    founding::TTCTagoltCím, founding::TTermészetesSzemély, founding::TTörzsTőke,
    founding::TÁltalánosAdatok, founding::TÜzletrészÁtruházás;

namespace {

// Strips only the plain space from both ends, so tabs, line breaks and no-break spaces stay,
// unlike with QString::trimmed. For a text of blanks alone the first loop runs begin up to end,
// the second does nothing, and the result is empty.
QString trimBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ')
        ++begin;
    while (end > begin && text.at(end - 1) == u' ')
        --end;
    return text.mid(begin, end - begin);
}

// Breaks lines in the RTF source only. An RTF reader prints nothing for it, so a new paragraph
// needs its own \par.
const QString crlf = u"\r\n"_s;
// Stands after the newest item until it is known whether another follows. It must be resolved by
// finishContributions, or the marker itself would end up in the document.
const QString lastPunctuation = u"<LastPunctuationCharacter>"_s;

// The bulleted paragraph of each named and valued contribution of a member, the pending
// punctuation kept as one placeholder so that the list is never searched again.
void appendContributions(QString &list, const QString &memberName, const TNamedSequence *items)
{
    for (TLOParentedNodeHandler *handler : deed::Listed(items)) {
        const auto *item = static_cast<const TNemPénzbeliVagyoniHozzájárulás *>(handler);
        const TMoneyType *value = item->Érték;
        // An item without a name or a figure is skipped before the pending mark is touched, so
        // that mark still belongs to the last item really written.
        if (!deed::Filled(item->Megnevezés) || !value || !deed::Filled(value->Számmal))
            continue;
        // With items A, B and C, A finds no mark, B turns A's mark into a semicolon, C turns B's,
        // and finishContributions gives C the full stop.
        const qsizetype pending = list.lastIndexOf(lastPunctuation);
        if (pending >= 0)
            list.replace(pending, lastPunctuation.size(), u";"_s);
        // The literal pieces are raw RTF with accents already written as hex escapes, so only the
        // values pass through EscapeRTF. Of the two blanks after \b0 the first merely ends the
        // control word and the second is printed.
        list += u"{\\pntext\\f1\\'B7\\tab}\\b "_s + EscapeRTF(memberName) +
                u"\\b0  tag rendelkez\\'e9sre bocs\\'e1totta "_s +
                EscapeRTF(HungarianArticle(PeekText(item->Megnevezés))) + u' ' +
                EscapeRTF(PeekText(item->Megnevezés)) +
                u" megnevez\\'e9s\\'fb nem p\\'e9nzbeli vagyoni hozz\\'e1j\\'e1rul\\'e1s\\'e1t "_s +
                EscapeRTF(FormatHungarianNumber(PeekText(value->Számmal))) + u' ' +
                EscapeRTF(ShortCurrencyName(value)) + u" \\'e9rt\\'e9kben"_s + lastPunctuation +
                u"\\par "_s;
    }
}

// Works on its own copy of the list. An empty list has no mark and stays empty, which
// HasNonCashContribution relies on.
QString finishContributions(QString list)
{
    const qsizetype pending = list.lastIndexOf(lastPunctuation);
    if (pending >= 0)
        list.replace(pending, lastPunctuation.size(), u"."_s);
    return list;
}

// The last line gets a line end too, but no lines give an empty string; GenerateApportEgyszRTF
// tests the signature list for exactly that.
QString joinLines(const QStringList &lines)
{
    QString out;
    for (const QString &line : lines)
        out += line + crlf;
    return out;
}

// A member signs for itself unless it is the manager, who signs the declaration anyway; a firm
// signs through the representative the document names.
void addSignature(QStringList &lines, const TSzemély *member, const QString &managerName)
{
    // The manager is recognised by the name text alone, compared exactly. A member without a name
    // adds no signature place.
    if (const QString name = deed::NameOf(member); !name.isEmpty() && name != managerName)
        lines << u"\\par\\par"_s << EscapeRTF(deed::SignatoryOf(member)) << u"\\par\\par"_s;
}

// A missing answer counts as no. The result is already RTF, so callers must not escape it a second
// time.
QString transferText(const TLOXMLBoolean *value, const QString &yes, const QString &no)
{
    return TextToRTF(value && value->IsTrue() ? yes : no);
}

} // namespace

// The two members lists load their main template through this; the declarations and the repeated
// blocks use LoadTemplate instead.
QString LoadResourceText(const QString &name)
{
    return DecodeResourceText(ReadResource(name));
}

// The braces fill the record by position, so the order here must follow that of TAddressRecord. No
// address gives a default record.
TAddressRecord AddressRecordFromTagoltCím(const TTCTagoltCím *address)
{
    if (!address)
        return {};
    return {PeekText(address->Ország),  PeekText(address->Irsz),   PeekText(address->Hely),
            PeekText(address->Terület), PeekText(address->Jelleg), PeekText(address->Hsz),
            PeekText(address->Épület),  PeekText(address->Szint),  PeekText(address->Ajtó)};
}

// Never fails: without a person the result is a default procurator, and without an address only
// the name is set.
TProcurator ProcuratorFromNaturalPerson(const TTermészetesSzemély *person)
{
    TProcurator procurator;
    if (!person)
        return procurator;
    procurator.Name = PeekText(person->Név);
    if (person->Lakcím)
        procurator.Address = AddressRecordFromTagoltCím(person->Lakcím->TagoltCím);
    return procurator;
}

TProcurator ProcuratorFromManager(const TKFTÜgyvezető *manager)
{
    return ProcuratorFromNaturalPerson(manager ? manager->TermészetesSzemély : nullptr);
}

// Takes the date out of a free place-and-date text: "Budapest, 2024. május 15." becomes
// "2024.05.15". A text in which ExtractDate finds no real date falls back to TodayText, so the
// paper still bears a date. In the pattern MM must stay upper case, as mm would mean minutes.
QString FormatFoundingDate(const QString &text)
{
    QDate date;
    if (ExtractDate(text, date) && date.isValid())
        return date.toString(u"yyyy.MM.dd"_s);
    return TodayText();
}

// Joins the filled parts with single blanks and skips the empty ones, so "1051", "Budapest", "Fő",
// "utca" and "1." give "1051 Budapest Fő utca 1.".
QString JoinAddressParts(const TTCTagoltCím *address)
{
    if (!address)
        return {};
    QString text;
    if (const QString country = PeekText(address->Ország); !country.isEmpty())
        text = country + u' ';
    // The postal code is added even when empty; trimming before the new blank keeps a country
    // without a code from being followed by two blanks. If both are missing, the one blank left at
    // the front goes with the final trim.
    text = trimBlanks(text + PeekText(address->Irsz)) + u' ';
    // The casts give the braced list a single element type, without which the range for could not
    // deduce it. The order of the list is the order in the printed address.
    for (const TkyNodeHandler *part : {static_cast<const TkyNodeHandler *>(address->Hely),
                                       static_cast<const TkyNodeHandler *>(address->Terület),
                                       static_cast<const TkyNodeHandler *>(address->Jelleg),
                                       static_cast<const TkyNodeHandler *>(address->Hsz),
                                       static_cast<const TkyNodeHandler *>(address->Épület),
                                       static_cast<const TkyNodeHandler *>(address->Szint),
                                       static_cast<const TkyNodeHandler *>(address->Ajtó)}) {
        if (const QString value = PeekText(part); !value.isEmpty())
            text += value + u' ';
    }
    return trimBlanks(text);
}

QString PreemptionRightText(const TÜzletrészÁtruházás *transfer)
{
    return transferText(transfer ? transfer->ElővásárlásiJog : nullptr,
                        u"jogosultság a fenti sorrendben illeti meg."_s,
                        u"jogosultság nem illeti meg."_s);
}

QString OutsiderTransferText(const TÜzletrészÁtruházás *transfer)
{
    return transferText(transfer ? transfer->KívülállóraÁtruházáshozBelegyezésSzükséges : nullptr,
                        u"a taggyűlés (a társaság) beleegyezése szükséges."_s,
                        u"a taggyűlés (a társaság) beleegyezése nem szükséges."_s);
}

// Here yes is a permission, while in OutsiderTransferText it is a restriction. A missing answer
// therefore reads as "not transferable" here but as "no consent needed" there.
QString OtherTitleTransferText(const TÜzletrészÁtruházás *transfer)
{
    return transferText(transfer ? transfer->EgyébJogcímenÁtruházható : nullptr,
                        u"az üzletrész átruházható."_s, u"az üzletrész nem ruházható át."_s);
}

namespace {

// A whole number of the money's figures; false for a text that is not one.
bool wholeAmount(const TMoneyType *money, qint64 &value)
{
    // Accepts "3000000" but not "3 000 000" or "1000,5", since only blanks at the ends are
    // trimmed. An empty or overflowing text fails as well, and value is then 0.
    bool ok = false;
    value = PeekText(money ? money->Számmal : nullptr).trimmed().toLongLong(&ok);
    return ok;
}

QString amountText(const TMoneyType *amount)
{
    return FormatHungarianNumber(PeekText(amount ? amount->Számmal : nullptr)) + u' ' +
           ShortCurrencyName(amount);
}

// The paragraph of one cash payment: what is due before registration is what was paid in, where
// the document has it; the rest, with its deadline, follows.
QString depositItem(const QString &memberName, const TPénzbeliVagyoniBetétBefizetésHelyével *cash)
{
    const QString where = PeekText(cash->BefizetésHelye);
    // The stored value is matched exactly, case included. For any other value no place is named in
    // the sentence.
    const QString place = where == u"PénzforgalmiSzámla"_s ? u"pénzforgalmi számlájára"_s
                          : where == u"HáziPénztár"_s      ? u"házipénztárába"_s
                                                           : QString();
    const TMoneyType *whole = cash->Összeg;
    // Without a separate amount due before registration the whole sum counts as paid. Both
    // pointers are then the same, which the test for a remainder below uses.
    const TMoneyType *due = deed::Filled(cash->BejegyzésigSzolgáltatandóÖsszeg)
                                ? cash->BejegyzésigSzolgáltatandóÖsszeg
                                : whole;
    QString text = memberName + u" tag befizetett a társaság "_s + place + u' ' + amountText(due) +
                   u" azaz "_s + PeekText(due ? due->Betűvel : nullptr) + u' ' +
                   LongCurrencyName(due) + u" összeget."_s;
    qint64 total = 0;
    qint64 paid = 0;
    // The remainder can be subtracted only when both figures are whole numbers. If the first one
    // fails, the second is not read at all and paid stays 0.
    const bool counted = wholeAmount(whole, total) && wholeAmount(due, paid);
    // A remainder exists only if due is a node of its own; that test comes first, so due is not
    // dereferenced when both amounts are missing. With numbers, 1500000 paid of 3000000 is
    // partial, while 3000000 or more is not. Without numbers, any difference between the two texts
    // counts as partial.
    const bool partial = due != whole && (counted ? paid < total
                                                  : PeekText(due->Számmal) !=
                                                        PeekText(whole ? whole->Számmal : nullptr));
    if (partial) {
        // For 3000000 with 1500000 paid this names a remainder of 1500000 in the currency of the
        // whole sum. If the figures could not be counted, it speaks of the remaining part without
        // an amount.
        const QString rest = counted ? u" fennmaradó "_s +
                                           FormatHungarianNumber(QString::number(total - paid)) +
                                           u' ' + ShortCurrencyName(whole) + u" összegét"_s
                                     : u" fennmaradó részét"_s;
        // This wording points to the deadline set in the deed and stays only when the payment
        // carries no deadline of its own.
        QString deadline = u"a létesítő okiratban meghatározott határidőig"_s;
        if (deed::Filled(cash->FennmaradóÖsszegBefizetésiHatáridő)) {
            deadline = UntilDate(
                FormatHungarianShortDate(PeekText(cash->FennmaradóÖsszegBefizetésiHatáridő)));
        }
        text += u" A pénzbeli vagyoni hozzájárulás ("_s + amountText(whole) + u')' + rest +
                u" a tag "_s + deadline + u" fizeti be a társaság pénzforgalmi számlájára."_s;
    }
    // The sentence is escaped once, here, as a whole. The member's name and the other pieces must
    // therefore come in as plain text.
    return u"\\'b7\\tab "_s + EscapeRTF(text) + u" \\par "_s;
}

} // namespace

// The opening sets a hanging indent: text at 720 twips, half an inch, with the bullet 360 twips to
// its left. The closing \pard drops it again, so that the template text after the list is not
// indented. Members without a cash payment are passed over.
QString BuildDepositList(const TKFTTagok *members)
{
    QString list = u"\\pard\\fi-360\\li720\\qj"_s;
    for (TLOParentedNodeHandler *handler : deed::Listed(members ? members->Tag() : nullptr)) {
        const auto *tag = static_cast<const TKFTTag *>(handler);
        const TPénzbeliVagyoniBetétBefizetésHelyével *cash =
            tag->TörzsBetét ? tag->TörzsBetét->PénzbeliVagyoniBetét : nullptr;
        if (deed::Filled(cash))
            list += depositItem(deed::NameOf(tag->SzemélyAdatok), cash);
    }
    return list + u"\\pard\\qj"_s;
}

QString BuildFounderDepositList(const TEKFTTag *founder)
{
    const TPénzbeliVagyoniBetétBefizetésHelyével *cash =
        founder && founder->TörzsBetét ? founder->TörzsBetét->PénzbeliVagyoniBetét : nullptr;
    // Unlike an empty list of several members, a founder without a cash payment gets a sentence
    // saying so. The blank after \qj is needed because text follows directly and would otherwise
    // run into the control word.
    if (!deed::Filled(cash))
        return u"\\pard\\qj "_s +
               TextToRTF(u"Az alapító pénzbeli vagyoni hozzájárulást nem vállalt."_s) + u"\\par "_s;
    return u"\\pard\\fi-360\\li720\\qj"_s +
           depositItem(deed::NameOf(founder->SzemélyAdatok), cash) + u"\\pard\\qj"_s;
}

// Builds the very list the declaration would print and discards it, so the answer cannot differ
// from the paper: a contribution lacking its name or value does not count. The deed type and the
// matching part must both be there; any other type of deed gives false.
bool HasNonCashContribution(const TLétesítőOkirat &document)
{
    // The declaration's list is the only thing that tells: no list, nothing to declare.
    if (document.LOType() == tlotKftTársaságiSzerződés && document.KftTársaságiSzerződés)
        return !BuildContributionList(document.KftTársaságiSzerződés->Tagok).isEmpty();
    if (document.LOType() == tlotEgyszemélyesKftAlapítóOkirat && document.ESzKftAlapítóOkirat)
        return !BuildFounderContributionList(document.ESzKftAlapítóOkirat->Alapító).isEmpty();
    return false;
}

// One list runs through all members, so the last item of one member ends in a semicolon when a
// later member adds another. That is why the closing full stop is set only after the loop.
QString BuildContributionList(const TKFTTagok *members)
{
    QString list;
    for (TLOParentedNodeHandler *handler : deed::Listed(members ? members->Tag() : nullptr)) {
        const auto *tag = static_cast<const TKFTTag *>(handler);
        if (tag->TörzsBetét)
            appendContributions(list, deed::NameOf(tag->SzemélyAdatok),
                                tag->TörzsBetét->NemPénzbeliVagyoniHozzájárulás.get());
    }
    return finishContributions(list);
}

QString BuildFounderContributionList(const TEKFTTag *founder)
{
    QString list;
    if (founder && founder->TörzsBetét)
        appendContributions(list, deed::NameOf(founder->SzemélyAdatok),
                            founder->TörzsBetét->NemPénzbeliVagyoniHozzájárulás.get());
    return finishContributions(list);
}

// A filled firm takes precedence over a filled person, the reverse of fillIdentity. With neither
// filled there are no lines at all, not even the statement of acceptance.
QStringList AddAcceptanceLines(const TTermészetesSzemély *person, const TCégmutató *firm)
{
    QStringList lines;
    if (deed::Filled(firm)) {
        const TTermészetesSzemély *agent = firm->KépviseletreJogosult;
        const TTCTagoltCím *seat = firm->Székhely ? firm->Székhely->TagoltCím : nullptr;
        const TTCTagoltCím *home = agent && agent->Lakcím ? agent->Lakcím->TagoltCím : nullptr;
        // The firm speaks through its representative, so the line holds two addresses: the firm's
        // seat first, then the representative's home. Without a representative the name and home
        // are empty.
        lines << u"\\b "_s + EscapeRTF(PeekText(firm->Elnevezés)) + u"\\b0  "_s +
                     EscapeRTF(JoinAddressParts(seat) + u" szám alatti tag képviseletében "_s +
                               PeekText(agent ? agent->Név : nullptr) + u' ' +
                               JoinAddressParts(home) + u" szám alatti lakos"_s);
    } else if (deed::Filled(person)) {
        const TTCTagoltCím *home = person->Lakcím ? person->Lakcím->TagoltCím : nullptr;
        lines << u"\\b "_s + EscapeRTF(PeekText(person->Név)) + u"\\b0  "_s +
                     TextToRTF(JoinAddressParts(home) + u" szám alatti lakos, tag"_s);
    } else {
        return lines;
    }
    // Starts with a blank because the line end after the previous entry prints nothing. Only this
    // entry has a \par, so name and statement form one paragraph.
    lines << EscapeRTF(
                 u" kijelentem, hogy a fenti eszközöket az ott jelzett értékben elfogadom."_s) +
                 u"\\par"_s;
    return lines;
}

// Each member with a filled person or firm accepts the listed assets, whether or not it
// contributed any of them.
QString BuildAcceptanceList(const TKFTTagok *members)
{
    QStringList lines;
    for (TLOParentedNodeHandler *handler : deed::Listed(members ? members->Tag() : nullptr)) {
        const TSzemély *person = static_cast<const TKFTTag *>(handler)->SzemélyAdatok;
        if (person)
            lines << AddAcceptanceLines(person->TermészetesSzemély, person->Cégmutató);
    }
    return joinLines(lines);
}

QString BuildFounderAcceptanceList(const TEKFTTag *founder)
{
    const TSzemély *person = founder ? founder->SzemélyAdatok : nullptr;
    if (!person)
        return {};
    return joinLines(AddAcceptanceLines(person->TermészetesSzemély, person->Cégmutató));
}

// The result is empty when the manager is the only named member, since addSignature leaves the
// manager out.
QString BuildApportSignatureList(const TKFTTagok *members, const TKFTÜgyvezető *manager)
{
    const QString managerName = deed::NameOf(manager);
    QStringList lines;
    for (TLOParentedNodeHandler *handler : deed::Listed(members ? members->Tag() : nullptr))
        addSignature(lines, static_cast<const TKFTTag *>(handler)->SzemélyAdatok, managerName);
    return joinLines(lines);
}

// Empty when the founder is the manager, has no name or is missing. GenerateApportEgyszRTF takes
// an empty result as the sign that the manager signs alone.
QString BuildFounderApportSignatureList(const TEKFTTag *founder, const TKFTÜgyvezető *manager)
{
    QStringList lines;
    if (founder)
        addSignature(lines, founder->SzemélyAdatok, deed::NameOf(manager));
    return joinLines(lines);
}

// ---- the members list's blocks ------------------------------------------------------------------

namespace {

// Name, address and the line for the mother's name: the person's, else the firm's; a member with
// neither gets them empty, so no placeholder is left in the block.
void fillIdentity(QString &block, const TSzemély *person)
{
    QString name;
    QString address;
    if (person && deed::Filled(person->TermészetesSzemély)) {
        name = PeekText(person->TermészetesSzemély->Név);
        address = deed::AddressText(person->TermészetesSzemély->Lakcím);
    } else if (person && deed::Filled(person->Cégmutató)) {
        name = PeekText(person->Cégmutató->Elnevezés);
        address = deed::AddressText(person->Cégmutató->Székhely);
    }
    ReplacePlaceholderValue(block, u"<TagNeve>"_s, GuardedTextRTF(name));
    ReplacePlaceholderValue(block, u"<TagLakcíme>"_s, GuardedTextRTF(address));
    // The same filler goes in for persons and firms alike; no mother's name is read from the
    // member.
    ReplacePlaceholderValue(block, u"<TagAnyjaNeve>"_s, GuardedTextRTF(MothersNameDots()));
}

void fillContribution(QString &block, const TMoneyType *amount)
{
    ReplacePlaceholderValue(
        block, u"<TagTörzsbetétje>"_s,
        GuardedTextRTF(FormatHungarianNumber(PeekText(amount ? amount->Számmal : nullptr))));
    ReplacePlaceholderValue(block, u"<TagTörzsbetétjePénznem>"_s, ShortCurrencyName(amount));
}

} // namespace

namespace {

// The amount of a member's contribution; 0 when none is given or it is no number.
double contributionOf(const TKFTTag *tag)
{
    // Inner blanks are removed first, so "3 000 000" counts here though wholeAmount rejects it. A
    // decimal comma makes the text no number and gives 0. Negative amounts give 0 too, so they
    // cannot lower the total of the members.
    const TMoneyType *amount = tag && tag->TörzsBetét ? tag->TörzsBetét->Összeg : nullptr;
    QString text = PeekText(amount ? amount->Számmal : nullptr);
    text.remove(u' ');
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && value > 0 ? value : 0;
}

} // namespace

// Needs a tag that is not null, and the total of all members' contributions rather than this
// one's. The block comes back with its number placeholder still open, as only BuildMembersDataList
// knows the position.
QString BuildMemberDataItem(const TKFTTag *tag, double contributions)
{
    QString block = LoadTemplate(u"09tagjegyzektag"_s);
    fillIdentity(block, tag->SzemélyAdatok);
    fillContribution(block, tag->TörzsBetét ? tag->TörzsBetét->Összeg : nullptr);
    // A member without a share figure of its own holds the share of its contribution among all;
    // without that either, the line names only its votes.
    QString share = PeekText(tag->Üzletrész ? tag->Üzletrész->ÜzletrészMértéke : nullptr);
    // A share given in the deed wins over the computed one. Requiring a positive total also rules
    // out a division by zero.
    if (share.isEmpty() && contributions > 0 && contributionOf(tag) > 0) {
        // 1000000 of 3000000 gives "33.33", and 1500000 of 3000000 gives "50.00", cut down to
        // "50".
        share = QString::number(contributionOf(tag) * 100 / contributions, 'f', 2);
        // The two decimals guarantee a point in the text, and it stops this loop: "100.00" shrinks
        // to "100." and then loses the point, while the zeros of 100 itself stay.
        while (share.endsWith(u'0'))
            share.chop(1);
        if (share.endsWith(u'.'))
            share.chop(1);
    }
    // Must run before the share placeholder is filled, because the searched text contains it. The
    // search goes through TextToRTF to match the encoded template, so a change of the template's
    // wording has to be made here too.
    if (share.isEmpty())
        block.replace(TextToRTF(u"(üzletrész: <SzavazatMegosztásaArány>%, "_s), u"("_s);
    ReplacePlaceholderValue(block, u"<SzavazatMegosztásaArány>"_s,
                            GuardedTextRTF(FormatHungarianNumber(share)));
    ReplacePlaceholderValue(block, u"<SzavazatMegosztásaSzavazatSzám>"_s,
                            GuardedTextRTF(FormatHungarianNumber(
                                PeekText(tag->Szavazat ? tag->Szavazat->SzavazatSzám : nullptr))));
    return block;
}

// Goes through the members twice: each share needs the total, so the contributions are summed
// before the first block is made.
QString BuildMembersDataList(const TKFTTagok *members)
{
    QString list;
    const QList<TLOParentedNodeHandler *> tags = deed::Listed(members ? members->Tag() : nullptr);
    double contributions = 0;
    for (const TLOParentedNodeHandler *tag : tags)
        contributions += contributionOf(static_cast<const TKFTTag *>(tag));
    for (int i = 0; i < tags.size(); ++i) {
        QString block = BuildMemberDataItem(static_cast<const TKFTTag *>(tags[i]), contributions);
        // Numbers follow the order in the deed and start at 1.
        ReplacePlaceholderValue(block, u"<Sorszám>"_s, QString::number(i + 1));
        list += block;
    }
    return list;
}

// Fills only identity and contribution; share, votes and number are not handled for a sole
// founder. A null founder still gives a block, with an empty name and address.
QString BuildFounderDataItem(const TEKFTTag *founder)
{
    QString block = LoadTemplate(u"091sztagjegyzekeKft"_s);
    fillIdentity(block, founder ? founder->SzemélyAdatok : nullptr);
    fillContribution(block, founder && founder->TörzsBetét ? founder->TörzsBetét->Összeg : nullptr);
    return block;
}

QString BuildAdditionalPaymentClause(const TPótbefizetés *contribution)
{
    // Without an amount or a frequency the deed forbids additional payments (its chapter VII).
    if (!AdditionalPaymentPrescribed(contribution))
        return u"\\pard\\qj\\fi-709\\li709\\tx709\\fs24 "_s +
               TextToRTF(u"4.1.\tA taggyűlés a veszteségek fedezésére a tagok számára "
                         "pótbefizetést nem írhat elő."_s) +
               u"\\par\r\n"_s;
    // From here on the contribution is dereferenced, so the check above has to turn a null one
    // away.
    QString block = LoadTemplate(u"09tjpbfkfta"_s);
    const TMoneyType *highest = contribution->LegmagasabbÖsszeg;
    const TLOGyakoriság *frequency = contribution->Gyakoriság;
    ReplacePlaceholderValue(block, u"<VeszteségFedezetÉrték>"_s,
                            GuardedTextRTF(u"pótbefizetést előírhat."_s));
    ReplacePlaceholderValue(
        block, u"<Összeg>"_s,
        GuardedTextRTF(FormatHungarianNumber(PeekText(highest ? highest->Számmal : nullptr))));
    ReplacePlaceholderValue(block, u"<TagPénznem>"_s, ShortCurrencyName(highest));
    // The mark for one occasion a year wins over a stated count. Otherwise a count of "2" reads
    // "üzleti évenként 2 alkalommal írható elő".
    const QString often =
        frequency && deed::Filled(frequency->EgyAlkalommal)
            ? u"üzleti évenként egy alkalommal, a számviteli törvény szerinti beszámolót "
              "jóváhagyó taggyűlésen írható elő."_s
            : u"üzleti évenként "_s + PeekText(frequency ? frequency->ÜzletiÉvenként : nullptr) +
                  u" alkalommal írható elő (pótbefizetés gyakorisága)."_s;
    ReplacePlaceholderValue(block, u"<GyakoriságÉrték>"_s, GuardedTextRTF(often));
    return block;
}

// ---- the generators -----------------------------------------------------------------------------

namespace {

// The template with the version stamped and the managing director as the signatory.
QString startDocument(const QString &text, const TKFTÜgyvezető *manager)
{
    QString rtf = text;
    SetGeneratorTag(rtf, GetProgramVersion());
    FillProcuratorPlaceholders(ProcuratorFromManager(manager), rtf);
    return rtf;
}

void fillCompany(QString &rtf, const TÁltalánosAdatok *data)
{
    // The name has its own replacement because the Hungarian article before it depends on its
    // first sound: "a" before a consonant, "az" before a vowel.
    ReplacePlaceholderAfterArticle(rtf, u"<CégTeljesNeve>"_s,
                                   PeekText(data ? data->Cégnév : nullptr));
    ReplacePlaceholderValue(rtf, u"<CégSzékhelye>"_s,
                            deed::AddressText(data ? data->Székhely : nullptr));
}

// Gives the capital in figures and in words, each with its own form of the currency name. Only the
// members lists call it; the declarations state no capital.
void fillCapital(QString &rtf, const TTörzsTőke *capital)
{
    const TMoneyType *amount = capital ? capital->Összeg : nullptr;
    ReplacePlaceholderValue(rtf, u"<TársaságVagyona>"_s,
                            FormatHungarianNumber(PeekText(amount ? amount->Számmal : nullptr)));
    ReplacePlaceholderValue(rtf, u"<TársaságVagyonaPénznem>"_s, ShortCurrencyName(amount));
    ReplacePlaceholderValue(rtf, u"<TársaságVagyonaBetűvel>"_s,
                            PeekText(amount ? amount->Betűvel : nullptr));
    ReplacePlaceholderValue(rtf, u"<TársaságVagyonaPénznemMagyar>"_s, LongCurrencyName(amount));
}

// A missing place leaves its spot empty, but a missing date becomes the fallback of
// FormatFoundingDate.
void finishDocument(QString &rtf, const TKelt *kelt, const TLawyer &lawyer)
{
    ReplacePlaceholderValue(rtf, u"<CégSzékhelyeHely>"_s, PeekText(kelt ? kelt->Hely : nullptr));
    ReplacePlaceholderValue(rtf, u"<AlapítóOkiratKelte>"_s,
                            FormatFoundingDate(PeekText(kelt ? kelt->Dátum : nullptr)));
    FillLawyerPlaceholders(lawyer, rtf);
}

} // namespace

QString GenerateMembersListRTF(const TKftTársaságiSzerződés *deed, const TKFTÜgyvezető *manager,
                               const TLawyer &lawyer)
{
    QString rtf = startDocument(LoadResourceText(u"09tagjegyzek"_s), manager);
    fillCompany(rtf, deed->ÁltalánosAdatok);
    fillCapital(rtf, deed->TörzsTőke);
    ReplacePlaceholderValue(rtf, u"<<TagokAdataiListája>>"_s,
                            GuardedRTF(BuildMembersDataList(deed->Tagok)));
    // The three transfer texts are RTF already, so they go in through GuardedRTF and not
    // GuardedTextRTF, which the member blocks use for plain text.
    ReplacePlaceholderValue(rtf, u"<ElővásárlásiJog>"_s,
                            GuardedRTF(PreemptionRightText(deed->ÜzletrészÁtruházás)));
    ReplacePlaceholderValue(rtf, u"<SzemélyreÁtruházás>"_s,
                            GuardedRTF(OutsiderTransferText(deed->ÜzletrészÁtruházás)));
    ReplacePlaceholderValue(rtf, u"<AdásvételKívüliJogcím>"_s,
                            GuardedRTF(OtherTitleTransferText(deed->ÜzletrészÁtruházás)));
    ReplacePlaceholderValue(rtf, u"<<PótbefizetésRendelkezések>>"_s,
                            GuardedRTF(BuildAdditionalPaymentClause(deed->Pótbefizetés)));
    finishDocument(rtf, deed->Kelt, lawyer);
    return rtf;
}

// Differs from the list for several members in that it states neither rules for transferring
// shares nor an additional payment clause.
QString GenerateMembersListEgyszRTF(const TEgyszemélyesKftAlapítóOkirat *deed,
                                    const TKFTÜgyvezető *manager, const TLawyer &lawyer)
{
    QString rtf = startDocument(LoadResourceText(u"091sztagjegyzek"_s), manager);
    fillCompany(rtf, deed->ÁltalánosAdatok);
    fillCapital(rtf, deed->TörzsTőke);
    ReplacePlaceholderValue(rtf, u"<<TagokAdataiListája>>"_s,
                            GuardedRTF(BuildFounderDataItem(deed->Alapító)));
    finishDocument(rtf, deed->Kelt, lawyer);
    return rtf;
}

QString GenerateDepositRTF(const TKftTársaságiSzerződés *deed, const TKFTÜgyvezető *manager,
                           const TLawyer &lawyer)
{
    QString rtf = startDocument(LoadTemplate(u"09befiznyil"_s), manager);
    fillCompany(rtf, deed->ÁltalánosAdatok);
    ReplacePlaceholderValue(rtf, u"<<BefizetésekListája>>"_s,
                            GuardedRTF(BuildDepositList(deed->Tagok)));
    finishDocument(rtf, deed->Kelt, lawyer);
    return rtf;
}

QString GenerateDepositEgyszRTF(const TEgyszemélyesKftAlapítóOkirat *deed,
                                const TKFTÜgyvezető *manager, const TLawyer &lawyer)
{
    QString rtf = startDocument(LoadTemplate(u"091szbefiznyil"_s), manager);
    fillCompany(rtf, deed->ÁltalánosAdatok);
    ReplacePlaceholderValue(rtf, u"<<BefizetésekListája>>"_s,
                            GuardedRTF(BuildFounderDepositList(deed->Alapító)));
    finishDocument(rtf, deed->Kelt, lawyer);
    return rtf;
}

// Does not check that there is anything to declare: without contributions in kind the list is just
// empty, and HasNonCashContribution answers that question beforehand.
QString GenerateApportRTF(const TKftTársaságiSzerződés *deed, const TKFTÜgyvezető *manager,
                          const TLawyer &lawyer)
{
    QString rtf = startDocument(LoadTemplate(u"09apportnyil"_s), manager);
    fillCompany(rtf, deed->ÁltalánosAdatok);
    // In this template the placeholder named after payments takes the contributions in kind.
    ReplacePlaceholderValue(rtf, u"<<BefizetésekListája>>"_s,
                            GuardedRTF(BuildContributionList(deed->Tagok)));
    ReplacePlaceholderValue(rtf, u"<<ElfogadásokListája>>"_s,
                            GuardedRTF(BuildAcceptanceList(deed->Tagok)));
    ReplacePlaceholderValue(rtf, u"<<TagokAláírásánakListája>>"_s,
                            GuardedRTF(BuildApportSignatureList(deed->Tagok, manager)));
    finishDocument(rtf, deed->Kelt, lawyer);
    return rtf;
}

QString GenerateApportEgyszRTF(const TEgyszemélyesKftAlapítóOkirat *deed,
                               const TKFTÜgyvezető *manager, const TLawyer &lawyer)
{
    // Uses the same template as GenerateApportRTF, which is worded for several members. The
    // replacements below match its text literally, so rewording the template without them would
    // silently leave the plural in place.
    QString rtf = startDocument(LoadTemplate(u"09apportnyil"_s), manager);
    // One founder: the declaration speaks of it in the singular, and so does the manager who is
    // the founder and signs alone.
    rtf.replace(TextToRTF(u" tagjai a nem pénzbeli vagyoni hozzájárulásukat a társaság "
                          u"rendelkezésére bocsátották"_s),
                TextToRTF(u" alapítója a nem pénzbeli vagyoni hozzájárulását a társaság "
                          u"rendelkezésére bocsátotta"_s));
    // An empty signature list means that the manager is the only one to sign, so "we" becomes "I".
    // A founder who is someone else signs as well, and the plural stays.
    if (BuildFounderApportSignatureList(deed->Alapító, manager).isEmpty())
        rtf.replace(TextToRTF(u"Tudomással bírunk arról"_s),
                    TextToRTF(u"Tudomással bírok arról"_s));
    fillCompany(rtf, deed->ÁltalánosAdatok);
    ReplacePlaceholderValue(rtf, u"<<BefizetésekListája>>"_s,
                            GuardedRTF(BuildFounderContributionList(deed->Alapító)));
    ReplacePlaceholderValue(rtf, u"<<ElfogadásokListája>>"_s,
                            GuardedRTF(BuildFounderAcceptanceList(deed->Alapító)));
    ReplacePlaceholderValue(rtf, u"<<TagokAláírásánakListája>>"_s,
                            GuardedRTF(BuildFounderApportSignatureList(deed->Alapító, manager)));
    finishDocument(rtf, deed->Kelt, lawyer);
    return rtf;
}
