/*
 * Writes the founding minutes, the single founder's decision and the founding warrant as RTF from
 * the deed's object model. Each generator loads a template and replaces its placeholders; company
 * data, directors, place and date go through helpers shared by the deed types. List builders
 * return RTF with the texts already escaped, and the generators pass it on through GuardedRTF,
 * while single values are handed over as plain text. Optional parts of the deed are tested for
 * null before their members are reached.
 */
#include "export/foundingresolutions.h"

#include "export/foundingdeclarations.h"
#include "export/foundingdeedwriter.h"
#include "export/foundingtext.h"
#include "export/rtfutils.h"

#include "founding/model/letesitookirat.h"

#include "framework/fieldvaluechecks.h"
#include "framework/verstring.h"

using namespace Qt::Literals::StringLiterals;
using founding::TCégmutató, founding::TEKFTTag, founding::TEgyszemélyesKftAlapítóOkirat,
    founding::TKFTTag, founding::TKFTTagok, founding::TKFTÜgyvezetés, founding::TKFTÜgyvezető,
    founding::TKelt, founding::TKftTársaságiSzerződés, founding::TKépviseletiJog,
    founding::TLOParentedNodeHandler, founding::TLétesítőOkirat, founding::TMegbízatás,
    founding::TMegbízatásIdeje, founding::TMoneyType, founding::TPercent, founding::TSzemély,
    founding::TTermészetesSzemély, founding::TTevékenységiKörök, founding::TÁltalánosAdatok;

namespace {

// RTF readers ignore raw line breaks, so these only structure the source text; the paragraph
// control word is what ends a paragraph.
const QString crlf = u"\r\n"_s;

// The empty line and the dotted line kept on the page of the name under them.
QString signatureBlock(const QString &name)
{
    // Label and name are escaped together, so the accent in the label is handled as well. The
    // name's paragraph starts with a formatting reset and is no longer tied to the next, so a page
    // may break between two signatures.
    return u"\\pard\\qc\\keepn\\par"_s + crlf + u"\\pard\\qc\\keepn "_s + QString(126, u'.') +
           u"\\par"_s + crlf + u"\\pard\\qc "_s + EscapeRTF(u"Név: "_s + name) + u"\\par"_s + crlf;
}

// The data block shared by the minutes and the decision.
template<class TDeed>
void fillCompanyData(QString &rtf, const TDeed *deed)
{
    // The general data and the activities are used without a test, so a deed must have both. The
    // capital may be missing and is then carried on as null.
    const TÁltalánosAdatok *data = deed->ÁltalánosAdatok;
    const TMoneyType *capital = deed->TörzsTőke ? deed->TörzsTőke->Összeg : nullptr;
    ReplacePlaceholderValue(rtf, u"<CégRövidNeve>"_s, PeekText(data->CégRövidNeve));
    ReplacePlaceholderValue(rtf, u"<CégFőTevékenységiKöre>"_s,
                            PeekText(deed->TevékenységiKörök->Főtevékenység));
    // The list is finished RTF and is marked as such; the single values around it are plain text.
    ReplacePlaceholderValue(rtf, u"<<CégTevékenységiKöreinekListája>>"_s,
                            GuardedRTF(BuildFurtherActivitiesList(deed->TevékenységiKörök)));
    ReplacePlaceholderValue(rtf, u"<CégSzékhelye>"_s, deed::AddressText(data->Székhely));
    ReplacePlaceholderValue(rtf, u"<TársaságVagyona>"_s,
                            FormatHungarianNumber(PeekText(capital ? capital->Számmal : nullptr)));
    ReplacePlaceholderValue(rtf, u"<TársaságVagyonaPénznem>"_s, ShortCurrencyName(capital));
}

// The place and date section is optional, and so both values are looked up through a null test.
void fillPlaceAndDate(QString &rtf, const TKelt *kelt)
{
    ReplacePlaceholderValue(rtf, u"<CégSzékhelyeHely>"_s, PeekText(kelt ? kelt->Hely : nullptr));
    ReplacePlaceholderValue(rtf, u"<AlapítóOkiratKelte>"_s,
                            FormatFoundingDate(PeekText(kelt ? kelt->Dátum : nullptr)));
}

// Works for both deed types because it uses only their general data and their place and date. The
// company names are taken as the deed stores them, with no company form added.
template<class TDeed>
QString warrant(const TDeed *deed, const TTermészetesSzemély *person, const TLawyer &lawyer)
{
    QString rtf = LoadTemplate(u"meghat"_s);
    SetGeneratorTag(rtf, GetProgramVersion());
    ReplacePlaceholderAfterArticle(rtf, u"<CégTeljesNeve>"_s,
                                   PeekText(deed->ÁltalánosAdatok->Cégnév));
    FillProcuratorPlaceholders(ProcuratorFromNaturalPerson(person), rtf);
    ReplacePlaceholderValue(rtf, u"<CégSzékhelyeHely>"_s,
                            PeekText(deed->Kelt ? deed->Kelt->Hely : nullptr));
    FillLawyerPlaceholders(lawyer, rtf);
    ReplacePlaceholderValue(rtf, u"<AlapítóOkiratKelte>"_s,
                            FormatFoundingDate(PeekText(deed->Kelt ? deed->Kelt->Dátum : nullptr)));
    ReplacePlaceholderValue(rtf, u"<CégRövidNeve>"_s,
                            PeekText(deed->ÁltalánosAdatok->CégRövidNeve));
    return rtf;
}

// One item of a list: a dash, a hanging indent, the text and its closing punctuation.
QString listItem(const QString &text, bool last)
{
    // The indents are in twips, 1440 to the inch: the text stands at 720, half an inch, and the
    // first line starts 360 before it, at a quarter inch. The tab after the dash brings the text
    // to the indent. Items end with a semicolon and the last one with a full stop.
    return u"\\pard\\fi-360\\li720\\qj -\\tab "_s + EscapeRTF(text) + (last ? u'.' : u';') +
           u"\\par"_s + crlf;
}

QString shortDate(const TkyNodeHandler *date)
{
    return FormatHungarianShortDate(PeekText(date));
}

// Who the managing director is: a natural person with the mother's name to be filled in by hand
// and the home address, or a firm with its seat and the person acting for it.
QString directorIdentity(const TKFTÜgyvezető *director)
{
    // The firm is used only when no natural person is filled in; if both are filled, the person
    // wins. A null director, or one with neither filled, takes the person's branch below.
    if (director && !deed::Filled(director->TermészetesSzemély) &&
        deed::Filled(director->Cégmutató)) {
        const TCégmutató *firm = director->Cégmutató;
        QString text = PeekText(firm->Elnevezés);
        // Details are collected first and joined afterwards, so the brackets and commas appear
        // only around what exists. With a seat but no registration number the brackets hold the
        // seat alone.
        QStringList details;
        if (deed::Filled(firm->Cégjegyzékszám))
            details << u"cégjegyzékszám: "_s +
                           PrintedCompanyRegistrationNumber(PeekText(firm->Cégjegyzékszám));
        if (const QString seat = deed::AddressText(firm->Székhely); !seat.isEmpty())
            details << u"székhely: "_s + seat;
        if (!details.isEmpty())
            text += u" ("_s + details.join(u", "_s) + u')';
        // The firm acts through a person, who is named after the brackets; the address follows
        // only if there is one.
        const TTermészetesSzemély *agent = firm->KépviseletreJogosult;
        if (deed::Filled(agent)) {
            text += u", képviseletében eljár: "_s + PeekText(agent->Név);
            if (const QString home = deed::AddressText(agent->Lakcím); !home.isEmpty())
                text += u' ' + home + u" szám alatti lakos"_s;
        }
        return text;
    }
    const TTermészetesSzemély *person = director ? director->TermészetesSzemély : nullptr;
    // The mother's name is a run of dots even where the model might supply it, because it is meant
    // to be completed by hand. The brackets are printed even if the name is empty.
    QString text =
        PeekText(person ? person->Név : nullptr) + u" (anyja neve: "_s + MothersNameDots() + u')';
    if (const QString home = deed::AddressText(person ? person->Lakcím : nullptr); !home.isEmpty())
        text += u' ' + home + u" szám alatti lakos"_s;
    return text;
}

// The term as the document gives it; without one, for an indefinite term.
QString directorTerm(const TKFTÜgyvezető *director)
{
    const TMegbízatás *mandate = director ? director->Megbízatás : nullptr;
    const TMegbízatásIdeje *term = mandate ? mandate->MegbízatásIdeje : nullptr;
    // Only an end date makes the term fixed. A start date alone still reads "határozatlan
    // időtartamra", followed by the start in brackets.
    const bool fixed = term && deed::Filled(term->MegbízatásLejárta);
    QString text = fixed ? u"határozott időtartamra"_s : u"határozatlan időtartamra"_s;
    QStringList dates;
    if (term && deed::Filled(term->MegbízatásKezdete))
        dates << u"kezdete: "_s + shortDate(term->MegbízatásKezdete);
    // Added after the start, so that with both dates the brackets read from beginning to end.
    if (fixed)
        dates << u"lejárta: "_s + shortDate(term->MegbízatásLejárta);
    if (!dates.isEmpty())
        text += u" ("_s + dates.join(u", "_s) + u')';
    return text;
}

// The right of representation as the deed states it: none when the document gives none.
QString directorRepresentation(const TKFTÜgyvezető *director)
{
    const TKépviseletiJog *right = director ? director->KépviseletiJog : nullptr;
    // The sole right is tested first; a missing right and one that is neither sole nor joint both
    // reach the last line.
    if (right && right->IsÖnálló())
        return u"önálló cégjegyzési joggal"_s;
    if (right && right->IsEgyüttes())
        return u"együttes cégjegyzési joggal"_s;
    return u"cégjegyzési jog nélkül"_s;
}

// Decides who counts as elected: the filled entries of the deed in their order. The director
// chosen by the caller steps in only when there is no such entry, and is never added to a list
// that has some.
QList<const TKFTÜgyvezető *> electedDirectors(const TKFTÜgyvezetés *management,
                                              const TKFTÜgyvezető *chosen)
{
    QList<const TKFTÜgyvezető *> directors;
    for (TLOParentedNodeHandler *handler :
         deed::Listed(management ? management->Ügyvezető.get() : nullptr))
        if (deed::Filled(handler))
            directors << static_cast<const TKFTÜgyvezető *>(handler);
    if (directors.isEmpty() && chosen)
        directors << chosen;
    return directors;
}

template<class TDeed>
void fillDirectors(QString &rtf, const TDeed *deed, const TKFTÜgyvezető *manager)
{
    // Needed here only for the count. BuildDirectorElectionList gets the same two arguments and
    // selects through the same function, so the sentence below agrees in number with the printed
    // list. Two directors give the plural sentence, one or none the singular.
    const QList<const TKFTÜgyvezető *> directors =
        electedDirectors(deed->ÜgyvezetésKépviselet, manager);
    ReplacePlaceholderValue(
        rtf, u"<<ÜgyvezetőkListája>>"_s,
        GuardedRTF(BuildDirectorElectionList(deed->ÜgyvezetésKépviselet, manager)));
    ReplacePlaceholderValue(
        rtf, u"<ElfogadásiNyilatkozat>"_s,
        directors.size() > 1
            ? u"A megválasztott ügyvezetők a megbízatás elfogadásáról külön-külön nyilatkozatot tesznek."_s
            : u"A megválasztott ügyvezető a megbízatás elfogadásáról külön nyilatkozatot tesz."_s);
}

} // namespace

QString BuildDirectorElectionList(const TKFTÜgyvezetés *management, const TKFTÜgyvezető *chosen)
{
    const QList<const TKFTÜgyvezető *> directors = electedDirectors(management, chosen);
    QString list;
    // The last item is found by position: with three directors, index 2 gives 3 == 3 and so the
    // full stop. This relies on the list being filtered already, since an entry skipped inside the
    // loop could leave the list ending in a semicolon.
    for (int i = 0; i < directors.size(); ++i)
        list += listItem(directorIdentity(directors[i]) + u", "_s + directorTerm(directors[i]) +
                             u", "_s + directorRepresentation(directors[i]),
                         i + 1 == directors.size());
    return list;
}

// Members without a name are left out.
QString BuildPresentMembersList(const TKFTTagok *members)
{
    QString list;
    for (TLOParentedNodeHandler *handler : deed::Listed(members ? members->Tag() : nullptr)) {
        const QString name = deed::NameOf(static_cast<const TKFTTag *>(handler)->SzemélyAdatok);
        if (name.isEmpty())
            continue;
        // The test is whether anything has been written, not whether this is the first member. If
        // the first member has no name, the second still gets the single tab that opens the list.
        list += (list.isEmpty() ? u"\\tab "_s : u"\\tab\\tab "_s) + EscapeRTF(name) + u"\\par "_s;
    }
    return list;
}

// Returns one paragraph for each filled activity, and empty text when there are no activities or
// no section for them.
QString BuildFurtherActivitiesList(const TTevékenységiKörök *activities)
{
    QString list;
    for (TLOParentedNodeHandler *item :
         deed::Listed(activities ? activities->TovábbiTevékenység.get() : nullptr))
        if (deed::Filled(item))
            list += EscapeRTF(PeekText(item)) + u"\\par "_s + crlf;
    return list;
}

// One line per member with the share and the contribution. Unlike the list of those present, it
// does not skip a member without a name.
QString BuildOwnershipList(const TKFTTagok *members)
{
    QString list;
    for (TLOParentedNodeHandler *handler : deed::Listed(members ? members->Tag() : nullptr)) {
        const auto *tag = static_cast<const TKFTTag *>(handler);
        const TPercent *size = tag->Üzletrész ? tag->Üzletrész->ÜzletrészMértéke : nullptr;
        // The share is optional and brings its own comma and space, so the sentence reads on
        // without it. A share of 50 gives "50%-os üzletrésszel, " before the amount.
        const QString share = deed::Filled(size)
                                  ? FormatHungarianNumber(PeekText(size)) + u"%-os üzletrésszel, "_s
                                  : QString();
        const TMoneyType *amount = tag->TörzsBetét ? tag->TörzsBetét->Összeg : nullptr;
        // The whole sentence is escaped in one go; the paragraph mark is added afterwards because
        // escaping would turn it into visible text.
        list += EscapeRTF(deed::NameOf(tag->SzemélyAdatok) + u' ' + share +
                          FormatHungarianNumber(PeekText(amount ? amount->Számmal : nullptr)) +
                          u' ' + ShortCurrencyName(amount) + u" törzsbetéttel"_s) +
                u"\\par"_s + crlf;
    }
    return list;
}

// The name under each line comes from SignatoryOf, not from NameOf as in the list of those
// present. A member for whom it gives no name gets no signature block.
QString BuildMinutesSignatureList(const TKFTTagok *members)
{
    QString list;
    for (TLOParentedNodeHandler *handler : deed::Listed(members ? members->Tag() : nullptr))
        if (const QString name =
                deed::SignatoryOf(static_cast<const TKFTTag *>(handler)->SzemélyAdatok);
            !name.isEmpty())
            list += signatureBlock(name);
    return list;
}

QString FounderName(const TEKFTTag *founder)
{
    return deed::NameOf(founder ? founder->SzemélyAdatok : nullptr);
}

// The single founder's counterpart of the members' signature list, with the same block. No founder
// or no signatory name gives empty text instead of a dotted line without a name.
QString BuildFounderSignature(const TEKFTTag *founder)
{
    const QString name = deed::SignatoryOf(founder ? founder->SzemélyAdatok : nullptr);
    return name.isEmpty() ? QString() : signatureBlock(name);
}

// The deed must not be null, while the manager and the chairman may be: the chairman is tested
// here, and the manager is tested before being added to the elected directors.
QString GenerateKftFoundingMinutesRTF(const TKftTársaságiSzerződés *deed,
                                      const TKFTÜgyvezető *manager, const TKFTTag *chairman)
{
    QString rtf = LoadTemplate(u"09alakulojkv"_s);
    SetGeneratorTag(rtf, GetProgramVersion());
    ReplacePlaceholderAfterArticle(rtf, u"<CégTeljesNeve>"_s,
                                   PeekText(deed->ÁltalánosAdatok->Cégnév));
    ReplacePlaceholderValue(rtf, u"<<TagokNeveinekListája>>"_s,
                            GuardedRTF(BuildPresentMembersList(deed->Tagok)));
    // Only a natural person's name is taken for the chairman, so a member that is a firm leads to
    // the same null as no chairman at all.
    const TSzemély *chair = chairman ? chairman->SzemélyAdatok : nullptr;
    ReplacePlaceholderValue(
        rtf, u"<1TagNeve>"_s,
        PeekText(chair && chair->TermészetesSzemély ? chair->TermészetesSzemély->Név : nullptr));
    fillCompanyData(rtf, deed);
    ReplacePlaceholderValue(rtf, u"<<TagokTörzsbetétjeinekListája>>"_s,
                            GuardedRTF(BuildOwnershipList(deed->Tagok)));
    // The manager has two roles: here a substitute if the deed lists no directors, and in the next
    // call the source of the procurator's data, whoever was elected.
    fillDirectors(rtf, deed, manager);
    FillProcuratorPlaceholders(ProcuratorFromManager(manager), rtf);
    fillPlaceAndDate(rtf, deed->Kelt);
    ReplacePlaceholderValue(rtf, u"<<TagokAláírásánakListája>>"_s,
                            GuardedRTF(BuildMinutesSignatureList(deed->Tagok)));
    return rtf;
}

// The decision of a single founder has no list of those present and no ownership list. The
// founder's name goes into the placeholder that holds the chairman's name in the minutes.
QString GenerateEgyszKftFoundingDecisionRTF(const TEgyszemélyesKftAlapítóOkirat *deed,
                                            const TKFTÜgyvezető *manager)
{
    QString rtf = LoadTemplate(u"091alakulojkv"_s);
    SetGeneratorTag(rtf, GetProgramVersion());
    ReplacePlaceholderValue(rtf, u"<1TagNeve>"_s, FounderName(deed->Alapító));
    ReplacePlaceholderAfterArticle(rtf, u"<CégTeljesNeve>"_s,
                                   PeekText(deed->ÁltalánosAdatok->Cégnév));
    fillCompanyData(rtf, deed);
    fillDirectors(rtf, deed, manager);
    FillProcuratorPlaceholders(ProcuratorFromManager(manager), rtf);
    fillPlaceAndDate(rtf, deed->Kelt);
    ReplacePlaceholderValue(rtf, u"<<TagokAláírásánakListája>>"_s,
                            GuardedRTF(BuildFounderSignature(deed->Alapító)));
    return rtf;
}

// Picks the deed that belongs to the document's type. Any other type, or a deed that is not there,
// gives empty text without an exception, so the caller has to check for an empty result.
QString GenerateLOFoundingWarrantRTF(const TLétesítőOkirat &document,
                                     const TTermészetesSzemély *person, const TLawyer &lawyer)
{
    // Both conditions are needed: the type says which deed applies, and the pointer test makes
    // sure it exists before warrant reads its general data.
    if (document.LOType() == tlotKftTársaságiSzerződés && document.KftTársaságiSzerződés)
        return warrant(document.KftTársaságiSzerződés, person, lawyer);
    if (document.LOType() == tlotEgyszemélyesKftAlapítóOkirat && document.ESzKftAlapítóOkirat)
        return warrant(document.ESzKftAlapítóOkirat, person, lawyer);
    return {};
}
