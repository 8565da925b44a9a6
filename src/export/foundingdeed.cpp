/*
 * Turns a founding document of a Kft or a single-member Kft into a complete RTF deed.
 * ExportLOToRTF gets the lines from FoundingDeedLines, which picks one of two deed writers by
 * document type; that writer calls the chapter writers in chapter order, each appending to one
 * shared list, and the joined text goes to the sink. Paragraph settings carry over from line to
 * line, so an empty opener means "set like the paragraph before" and moving a call can change the
 * indents of what follows. A chapter's main points are written whether or not their values are
 * filled. TDeedKind or a layout record selects the wording and indents where the deeds differ.
 */
#include "export/foundingdeed.h"

#include "export/foundingdeedwriter.h"
#include "export/foundingtext.h"
#include "export/rtfsink.h"

#include "contract/model/aznumber.h"

#include "founding/model/letesitookirat.h"

using namespace Qt::Literals::StringLiterals;
using deed::AddressOf, deed::AddressText, deed::Clause, deed::Dash, deed::DateOf, deed::Filled,
    deed::FitOpener, deed::FullOpener, deed::LetterA, deed::Li360Opener, deed::Listed,
    deed::MoneyOf, deed::NameOf, deed::NumberOf, deed::Opener, deed::Point, deed::TDeedLines,
    deed::TPersonBlock, deed::TValue, deed::TextOf, deed::ValueBreak, deed::WriteChapterHeading,
    deed::WriteDateAndPlace, deed::WritePersonBlock, deed::WritePersonSignature, deed::dots,
    deed::isFalse, deed::isTrue, deed::item, deed::number, deed::textIs;
using founding::TCégFióktelepek, founding::TCégTelephelyek, founding::TEKFTTag,
    founding::TEgyszemélyesKftAlapítóOkirat, founding::TEgyszemélyesNyereségFelosztás,
    founding::TFióktelep, founding::THelyszín, founding::TKFTTag, founding::TKFTTagok,
    founding::TKftTársaságiSzerződés, founding::TKözpontiÜgyintézésHelye, founding::TKözös,
    founding::TKözösKépviselő, founding::TLODocumentType, founding::TLOGyakoriság,
    founding::TLOParentedNodeHandler, founding::TLOXMLBoolean, founding::TLOXMLGMonthDay,
    founding::TLétesítőOkirat, founding::TMoneyType, founding::TMűködésIdőtartama,
    founding::TNamedSequence, founding::TNemPénzbeliVagyoniHozzájárulás,
    founding::TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással, founding::TNyereségFelosztás,
    founding::TOsztalékraJogosult, founding::TPercent,
    founding::TPénzbeliVagyoniBetétBefizetésHelyével, founding::TPótbefizetés,
    founding::TRendelkezésreBocsátás, founding::TRészesedés, founding::TSzavazat,
    founding::TSzemély, founding::TTaggyűlés, founding::TTagoltCím, founding::TTevékenységiKörök,
    founding::TTörzsTőke, founding::TTőkeNemPénzbeliVagyoniHozzájárulás, founding::TÁltalánosAdatok,
    founding::TÖsszehívás, founding::TÜzletrészÁtruházás;

namespace {

// The indents of a member's contribution: the Kft deed numbers its points below the member's
// number and sets them 520 twips further in than the single-member deed.
struct TContributionLayout
{
    QString Prefix;       // "1." for the Kft's first member, "" for the founder
    QString Opener;       // of the two numbered points
    int Shift = 0;        // subtracted from the Kft's left indents
    bool Delivery = true; // the Kft's non-cash items say when they are made available
};

// Writes the two numbered points on a contribution: its amount, then its composition from the cash
// part a) and the non-cash items b). A null contribution or cash part is passed on as null values,
// so every label is still written. It is a template because the member and the founder hold
// different contribution types that share these field names.
template<class TContribution>
void writeContribution(TDeedLines &out, const TContribution *contribution,
                       const TContributionLayout &layout)
{
    // Every left indent below is the Kft's figure less this shift. For the founder it is 520, so
    // a) and b) move from 1240 to 720 and aa) from 1720 to 1200, while the hanging first-line
    // indents stay as they are.
    const int s = layout.Shift;
    const TPénzbeliVagyoniBetétBefizetésHelyével *cash =
        contribution ? contribution->PénzbeliVagyoniBetét : nullptr;
    out.Value(layout.Opener, Point(layout.Prefix + u"1."_s), u"A tag törzsbetétjének mértéke"_s,
              MoneyOf(contribution ? contribution->Összeg : nullptr));
    out.Fixed({}, Point(layout.Prefix + u"2."_s), u"A tag törzsbetétjének összetétele"_s);
    out.Value(Opener(-360, 1240 - s), LetterA(u"a"_s), u"Pénzbeli vagyoni betét összege"_s,
              MoneyOf(cash ? cash->Összeg : nullptr));
    out.Value(Opener(-480, 1720 - s), LetterA(u"aa"_s),
              u"A cégbejegyzésig szolgáltatandó pénzbeli vagyoni betét összege"_s,
              MoneyOf(cash ? cash->BejegyzésigSzolgáltatandóÖsszeg : nullptr));
    out.Fixed({}, LetterA(u"ab"_s),
              u"A tag cégbejegyzésig szolgáltatandó pénzbeli vagyoni betétet befizeti"_s);
    // One node holds the place of payment as a text, and each dash line tests it for its own word.
    // Without a cash part the node is null, and both lines are still written.
    const TkyNodeHandler *place = cash ? cash->BefizetésHelye : nullptr;
    out.Option(Opener(-220, 1940 - s), Dash(), u"a társaság pénzforgalmi számlájára"_s,
               textIs(place, u"PénzforgalmiSzámla"));
    out.Option({}, Dash(), u"a társaság házipénztárába."_s, textIs(place, u"HáziPénztár"));
    out.Value(Opener(-480, 1720 - s), LetterA(u"ac"_s),
              u"A fennmaradó összegnek a tag által a társaság pénzfogalmi számlájára történő "
              "befizetésének határideje."_s,
              DateOf(cash ? cash->FennmaradóÖsszegBefizetésiHatáridő : nullptr));
    out.Fixed(Opener(-360, 1240 - s), LetterA(u"b"_s),
              u"Nem pénzbeli vagyoni hozzájárulás bemutatása"_s);

    // Listed is also called with null here, when there is no contribution; the loop then depends
    // on it giving an empty list, and b) remains a bare heading.
    const QList<TLOParentedNodeHandler *> items =
        Listed(contribution ? contribution->NemPénzbeliVagyoniHozzájárulás.get() : nullptr);
    for (int j = 0; j < items.size(); ++j) {
        const auto *inKind = item<TNemPénzbeliVagyoniHozzájárulás>(items[j]);
        out.Fixed(Opener(-360, 1600 - s), Point(number(j + 1) + u"."_s),
                  u"Nem pénzbeli vagyoni hozzájárulás:"_s);
        // Sets the deeper indent once for the whole item, as ba), bb) and bc) all come with empty
        // openers. Without it they would keep the indent of the item's own numbered line.
        out.Raw(Opener(-480, 2080 - s));
        out.Value({}, LetterA(u"ba"_s), u"megnevezése"_s, TextOf(inKind->Megnevezés));
        out.Value({}, LetterA(u"bb"_s), u"értéke"_s, MoneyOf(inKind->Érték));
        // The founder's items end with their value: the single-member layout has Delivery false,
        // so bc) and its dash lines are left out for each item.
        if (!layout.Delivery)
            continue;
        // The list yields the base type, so only the cast tells whether an item carries delivery
        // data. An item of the plain type gives null here, and bc) is then written with its date
        // left as dots.
        const auto *delivered =
            dynamic_cast<const TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással *>(inKind);
        const TRendelkezésreBocsátás *when = delivered ? delivered->RendelkezésreBocsátás : nullptr;
        out.Fixed({}, LetterA(u"bc"_s), u"A tag a nem pénzbeli vagyoni hozzájárulást"_s);
        out.Option(Opener(-220, 2300 - s), Dash(), u"alapításkor"_s,
                   Filled(when ? when->Alapításkor : nullptr));
        // A filled date makes this a chosen option with the date in the sentence; without one the
        // same sentence is printed as fixed text with dots before "-ig.". It is tested apart from
        // the line "alapításkor" above, so neither choice suppresses the other.
        const TValue byDate = DateOf(when ? when->Dátumig : nullptr);
        const QString delivery = u"cégbejegyzést követően bocsátja a társaság rendelkezésére "_s;
        if (byDate.Filled)
            out.Option({}, Dash(), delivery + UntilDate(byDate.Text) + u"."_s, true);
        else
            out.Fixed({}, Dash(), delivery + dots(11) + u"-ig."_s);
    }
}

// The title block of a deed: annex line, model title, deed title and the opening sentence.
void writeTitle(QStringList &lines, const QString &annex, const QString &model,
                const QString &title, const QString &opening)
{
    // The four paragraphs share character formatting, since \pard resets only paragraph settings.
    // Bold is switched on in the first and off only before the opening sentence, italic lasts
    // through the model title, and underline ends with the annex line. Changing their order would
    // move these switches. Sizes are in half points, so \fs27 is 13.5 points, and it stays in
    // force for the text after the title until something else sets a size.
    lines << u"\\pard\\widctlpar\\sb100\\sa75\\sl600\\slmult0\\qc\\ul\\b\\i\\fs29 "_s +
                 EscapeRTF(annex) + u"\\ulnone\\par"_s
          << u"\\pard\\widctlpar\\sa75\\sl480\\slmult0\\qc\\fs28 "_s + EscapeRTF(model) +
                 u"\\i0\\par"_s
          << u"\\pard\\widctlpar\\sb100\\sa75\\qc\\fs32 "_s + EscapeRTF(title) + u"\\par"_s
          << u"\\pard\\widctlpar\\sb100\\sl405\\slmult0\\qj\\b0\\fs27 "_s + EscapeRTF(opening) +
                 u"\\par"_s;
}

// Date and place, then the signatures (written by the caller), the countersignature and the end.
void writeClosing(QStringList &lines, const TLODocumentType *deed)
{
    // Must be the last thing appended to a deed: WriteRTFFooter ends what WriteRTFHeader began, so
    // text added after it would fall outside the document. The parameter is the type both deeds
    // can be passed as, because only the countersignature text is read from it.
    lines << u"\\pard\\widctlpar\\sl405\\slmult0\\qj\\i "_s +
                 EscapeRTF(u"(Okirati ellenjegyzés / közjegyzői okirat elemei)"_s) +
                 u"\\i0\\par\\par"_s;
    WriteTextParagraphs(deed->Ellenjegyzés, lines);
    lines << u"\\par"_s;
    WriteRTFFooter(lines);
}

// Ends in a bare \qc with no delimiter. Whatever is appended has to start with a backslash or a
// blank, otherwise its first letters would be read as part of the control word.
const QString centred = u"\\pard\\widctlpar\\sl405\\slmult0\\qc"_s;

} // namespace

// ---- chapters I to VI ---------------------------------------------------------------------------

void WriteGeneralData(const TÁltalánosAdatok *data, QStringList &lines, TDeedKind kind)
{
    // Text reaches the list both through this helper and by direct appends from WriteSiteList and
    // WriteBranchList. The layout relies on both landing in the same list in call order.
    TDeedLines out(lines);
    const QString o1 = Opener(-360, 360);
    const TKözpontiÜgyintézésHelye *central = data->KözpontiÜgyintézésHelye;
    out.Value(o1, Point(u"1."_s),
              kind == TDeedKind::Kft ? u"A társaság cégneve:"_s : u"A társaság cégneve"_s,
              TextOf(data->Cégnév));
    out.Value({}, Point(u"2."_s), u"A társaság rövidített cégneve"_s, TextOf(data->CégRövidNeve));
    out.Value({}, Point(u"3."_s), u"A társaság idegen nyelvű cégneve"_s,
              TextOf(data->CégIdegenNeve));
    out.Value({}, Point(u"4."_s), u"A társaság idegen nyelvű rövidített cégneve"_s,
              TextOf(data->CégIdegenRövidNeve));
    out.Value({}, Point(u"5."_s), u"A társaság székhelye"_s, AddressOf(data->Székhely));
    out.Fixed({}, Point(u"6."_s), u"A társaság székhelye"_s);
    // The two options look at separate fields, not at one choice and its negation. With no record
    // for the central administration neither counts as filled; a filled address selects b) and is
    // the same address that point 7 prints.
    out.Option(Opener(-360, 720), LetterA(u"a"_s), u"egyben a központi ügyintézés helye is."_s,
               Filled(central ? central->MegegyezikASzekhellyel : nullptr));
    out.Option({}, LetterA(u"b"_s), u"nem azonos a központi ügyintézés helyével."_s,
               Filled(central ? central->Cím : nullptr));
    out.Value(o1, Point(u"7."_s), u"A központi ügyintézés helye"_s,
              AddressOf(central ? central->Cím : nullptr));
    out.Fixed({}, Point(u"8."_s), u"A társaság telephelye(i)"_s);
    // The list writer sets its own deeper indent when it has something to write, which is why
    // point 9 restores o1 and does not pass an empty opener.
    WriteSiteList(data->CégTelephelyek, lines);
    out.Fixed(o1, Point(u"9."_s), u"A társaság fióktelepe(i)"_s);
    WriteBranchList(data->CégFióktelepek, lines, kind);
}

namespace {

// The widest of the marks a) to the count's letters: a list's hanging line fits them all.
QString widestLetterMark(int count)
{
    QString widest;
    int width = 0;
    // All marks are measured because the last one need not be the widest: letters differ in width.
    // The strict comparison keeps the first of equally wide marks, and a count of 0 gives an empty
    // mark.
    for (int k = 1; k <= count; ++k)
        if (const QString mark = AZNumber(k) + u')'; deed::MarkerWidth(mark) > width) {
            widest = mark;
            width = deed::MarkerWidth(mark);
        }
    return widest;
}

} // namespace

// Appends nothing for a missing or unfilled list, so the caller's heading for point 8 stands
// alone. Otherwise each site becomes one lettered paragraph with its address in bold colour.
void WriteSiteList(const TCégTelephelyek *sites, QStringList &lines)
{
    if (!sites || !sites->Telephely || !sites->Telephely->Changed())
        return;
    const QList<TLOParentedNodeHandler *> &items = sites->Telephely->Items();
    // One opener serves the whole list. The entries contain no \pard, so they all inherit this
    // indent, and it has to be wide enough for every letter mark before any entry is written.
    lines << FitOpener(Opener(-360, 720), widestLetterMark(int(items.size())));
    for (int k = 0; k < items.size(); ++k)
        lines << u"\\i "_s + AZNumber(k + 1) + u")\\i0\\tab\\b\\cf1 "_s +
                     EscapeRTF(AddressText(item<TTagoltCím>(items[k]))) + u"\\cf0\\b0\\par"_s;
}

// Works like WriteSiteList, with the branch's name in front of its address. Name and address are
// escaped separately because ValueBreak between them is RTF itself and would be printed as text if
// it went through EscapeRTF.
void WriteBranchList(const TCégFióktelepek *branches, QStringList &lines, TDeedKind kind)
{
    if (!branches || !branches->Fióktelep || !branches->Fióktelep->Changed())
        return;
    const QList<TLOParentedNodeHandler *> &items = branches->Fióktelep->Items();
    lines << FitOpener(Opener(-360, 720), widestLetterMark(int(items.size())));
    for (int k = 0; k < items.size(); ++k) {
        const auto *branch = item<TFióktelep>(items[k]);
        // A missing name node is treated like an empty name, so the test below has only one case
        // to handle.
        const QString name = branch->Név ? PeekText(branch->Név) : QString();
        // The single-member deed leaves out the break of a nameless branch.
        const QString nameRTF =
            kind == TDeedKind::Kft || !name.isEmpty() ? EscapeRTF(name) + ValueBreak : QString();
        lines << u"\\i "_s + AZNumber(k + 1) + u")\\i0\\tab\\b\\cf1 "_s + nameRTF +
                     EscapeRTF(AddressText(branch->Cím)) + u"\\cf0\\b0\\par"_s;
    }
}

// Numbers the members by their place in the list. Chapters VI, X and XI take the same list and
// count the same way, so member 2 here is 2. in chapter VI and 5.2. in chapter XI. Chapter VIII
// counts its share entries on its own. The members record must not be null.
void WriteMembers(const TKFTTagok *members, QStringList &lines)
{
    TDeedLines out(lines);
    // The same headings and indents serve every member, so the layout is built once and passed to
    // each call.
    const TPersonBlock block{u"Természetes személy adatai:"_s,
                             u"A nem természetes személy adatai:"_s,
                             true,
                             true,
                             Opener(-360, 720),
                             Opener(-480, 1200)};
    const QList<TLOParentedNodeHandler *> tags = Listed(members->Tag());
    for (int k = 0; k < tags.size(); ++k) {
        out.Fixed(Opener(-360, 360), Point(number(k + 1) + u"."_s), u"A tag adatai:"_s);
        WritePersonBlock(out, item<TKFTTag>(tags[k])->SzemélyAdatok, block);
    }
}

// Without further activities point 2 remains as a heading with nothing under it. The record itself
// must not be null, but its list of further activities may be.
void WriteActivities(const TTevékenységiKörök *activities, QStringList &lines)
{
    TDeedLines out(lines);
    out.Value(Opener(-360, 360), Point(u"1."_s), u"Főtevékenység"_s,
              TextOf(activities->Főtevékenység));
    out.Fixed({}, Point(u"2."_s), u"További tevékenységi kör(ök)"_s);
    const TNamedSequence *further = activities->TovábbiTevékenység.get();
    if (!further || !further->Changed())
        return;
    // The hanging indent is fitted to the highest number, which has the most digits: with 12
    // activities it is measured on "2.12", and the shorter "2.1" fits as well.
    lines << FitOpener(Opener(-490, 850), u"2."_s + number(further->Count()));
    for (int k = 0; k < further->Count(); ++k)
        lines << u"2."_s + number(k + 1) + u"\\tab\\b\\cf1 "_s +
                     EscapeRTF(PeekText(further->Item(k))) + u"\\cf0\\b0\\par"_s;
}

// Point 1 marks the kind of duration and point 2 spells out the end date. Both take the date from
// VégDátum, so a filled date selects b) and appears in the sentence of point 2 as well.
void WriteDuration(const TMűködésIdőtartama *duration, QStringList &lines, TDeedKind kind)
{
    TDeedLines out(lines);
    const QString o1 = Opener(-360, 360);
    out.Fixed(o1, Point(u"1."_s), u"A társaság:"_s);
    out.Option(Opener(-360, 720), LetterA(u"a"_s), u"határozatlan időre"_s,
               Filled(duration->Határozatlan));
    out.Option({}, LetterA(u"b"_s), u"határozott időre"_s, Filled(duration->VégDátum));
    // Goes back to a plain indented paragraph, because "jön létre." closes the sentence begun in
    // point 1 and belongs to neither lettered option.
    out.Fixed(Li360Opener(), {}, u"jön létre."_s);
    const QString subject =
        kind == TDeedKind::Kft ? u"A tagok a társaságot"_s : u"Az alapító a társaságot"_s;
    // Begins with "-ig" itself, so whatever is put before it must not end in that suffix.
    const QString rest = u"-ig tartó határozott időre hozzák létre"_s;
    const TValue end = DateOf(duration->VégDátum);
    // The last three characters of UntilDate's text are cut off, the length of the "-ig" that rest
    // supplies. This leaves the date alone in bold colour and the suffix in normal type. The blank
    // after \b0 only ends the control word, so the suffix follows the date without a gap.
    if (end.Filled)
        out.Raw(o1 + Point(u"2."_s) + EscapeRTF(subject + u' ') + u"\\b\\cf1 "_s +
                EscapeRTF(UntilDate(end.Text).chopped(3)) + u"\\cf0\\b0 "_s + EscapeRTF(rest) +
                u"\\par"_s);
    else if (kind == TDeedKind::Kft)
        out.Fixed(o1, Point(u"2."_s), subject + dots(38) + rest);
    else
        out.Fixed(o1, Point(u"2."_s), subject + u' ' + dots(3) + rest);
}

// The amounts come from two records: the total and the cash part from the capital, the non-cash
// sum and its ratio from a nested record. The capital must not be null, while the nested record
// may be, and b) and c) then receive null values.
void WriteShareCapital(const TTörzsTőke *capital, QStringList &lines, TDeedKind kind)
{
    TDeedLines out(lines);
    const bool kft = kind == TDeedKind::Kft;
    const QString o1 = Opener(-360, 360);
    const TTőkeNemPénzbeliVagyoniHozzájárulás *inKind = capital->NemPénzbeliVagyoniHozzájárulás;
    out.Value(o1, Point(u"1."_s), u"A társaság törzstőkéjének összege"_s, MoneyOf(capital->Összeg));
    out.Fixed({}, Point(u"2."_s),
              kft ? u"A társaság törzstőkéjének összetételét a tagok az alábbiak szerint "
                    "határozzák meg:"_s
                  : u"A társaság törzstőkéjének összetételét a tag az alábbiak szerint "
                    "határozza meg"_s);
    out.Value(Opener(-360, 720), LetterA(u"a"_s), u"Pénzbeli vagyoni hozzájárulás összege"_s,
              MoneyOf(capital->PénzbeliVagyoniBetétÖsszege));
    out.Value({}, LetterA(u"b"_s), u"Nem pénzbeli vagyoni hozzájárulás összege"_s,
              MoneyOf(inKind ? inKind->Összege : nullptr));
    out.Percent({}, LetterA(u"c"_s), u"A nem pénzbeli vagyoni hozzájárulás aránya a törzstőkében"_s,
                NumberOf(inKind ? inKind->Aránya : nullptr));
    // The second half joins a sentence common to both deeds with a closing chosen by the kind. The
    // blank between them has to be added here, since the clauses are fetched one by one.
    const QString second = Clause(u"V.3.second"_s) + u' ' +
                           Clause(kft ? u"kft.V.3.closing"_s : u"single.V.3.closing"_s);
    // An empty line between the two halves, the second under the first's text.
    out.Raw(o1 + Point(u"3."_s) + EscapeRTF(Clause(u"V.3.first"_s)) + u"\\par"_s + ValueBreak +
            EscapeRTF(second) + u"\\par"_s);
    out.Fixed({}, Point(u"4."_s),
              kft ? u"Ha alapításkor a nem pénzbeli vagyoni hozzájárulás értéke eléri vagy "
                    "meghaladja a törzstőke felét, a tagok a nem pénzbeli vagyoni hozzájárulást a "
                    "nyilvántartásba-vételi kérelem benyújtásáig teljes egészében a társaság "
                    "rendelkezésére bocsátják."_s
                  : u"Az alapító köteles a nem pénzbeli vagyoni hozzájárulást a nyilvántartásba "
                    "vételi kérelem benyújtásáig teljes egészében a társaság rendelkezésére "
                    "bocsátani."_s);
    out.Fixed({}, Point(u"5."_s),
              kft ? u"A törzsbetétek rendelkezésre bocsátásának megtörténtét az ügyvezető köteles "
                    "a cégbíróságnak bejelenteni."_s
                  : u"A törzsbetét rendelkezésre bocsátásának megtörténtét az ügyvezető köteles a "
                    "cégbíróságnak bejelenteni."_s);
}

// Writes a heading and the two contribution points for each member in list order. A member without
// a contribution record still gets both points, because writeContribution accepts null.
void WriteCapitalContributions(const TKFTTagok *members, QStringList &lines)
{
    TDeedLines out(lines);
    const QString o1 = Opener(-360, 360);
    const QList<TLOParentedNodeHandler *> tags = Listed(members->Tag());
    for (int k = 0; k < tags.size(); ++k) {
        const auto *tag = item<TKFTTag>(tags[k]);
        const QString name = NameOf(tag->SzemélyAdatok);
        // Serves both as the heading's number and as the prefix of the points below it: the third
        // member is headed "3." and has points "3.1." and "3.2.".
        const QString head = number(k + 1) + u"."_s;
        // The opener is fitted to the number in both branches, so that a longer mark such as "10."
        // still has room before the tab. In the named branch two blanks follow \b0: the first ends
        // the control word and the second is the space printed after the name.
        if (name.isEmpty())
            out.Raw(FitOpener(o1, head) + Point(head) +
                    EscapeRTF(dots(10) + u" tag törzsbetétje, törzsbetétjének mértéke, "
                                         "összetétele:"_s) +
                    u"\\par"_s);
        else
            out.Raw(FitOpener(o1, head) + head + u"\\tab\\b\\cf1 "_s + EscapeRTF(name) +
                    u"\\cf0\\b0  "_s +
                    EscapeRTF(u"tag törzsbetétje, törzsbetétjének mértéke, összetétele:"_s) +
                    u"\\par"_s);
        // The Kft's figures are used unshifted, with delivery lines for the non-cash items. The
        // points hang at 880, deeper than the member's own line at 360.
        writeContribution(out, tag->TörzsBetét, {head, Opener(-520, 880), 0, true});
    }
}

// ---- chapters VII to XI -------------------------------------------------------------------------

bool AdditionalPaymentPrescribed(const TPótbefizetés *contribution)
{
    // Either field is enough: an amount without a frequency, or a frequency without an amount,
    // already counts as prescribed. A null record means that it is not.
    return contribution &&
           (Filled(contribution->LegmagasabbÖsszeg) || Filled(contribution->Gyakoriság));
}

// The whole record may be missing. Option b) of point 1 is then chosen, and the later points are
// still written, with null values.
void WriteAdditionalContributions(const TPótbefizetés *contribution, QStringList &lines)
{
    TDeedLines out(lines);
    const QString o1 = Opener(-360, 360);
    const QString o2 = Opener(-360, 720);
    const TLOGyakoriság *frequency = contribution ? contribution->Gyakoriság : nullptr;
    const TMoneyType *highest = contribution ? contribution->LegmagasabbÖsszeg : nullptr;
    // Options a) and b) take this value and its negation, so exactly one of them is passed as
    // chosen.
    const bool allowed = AdditionalPaymentPrescribed(contribution);
    out.Fixed(o1, Point(u"1."_s), u"A taggyűlés a veszteségek fedezésére a tagok számára"_s);
    out.Option(o2, LetterA(u"a"_s), u"pótbefizetést előírhat."_s, allowed);
    out.Option({}, LetterA(u"b"_s), u"pótbefizetést nem írhat elő."_s, !allowed);
    out.Value(o1, Point(u"2."_s), u"A pótbefizetés legmagasabb összege"_s, MoneyOf(highest));
    out.Fixed({}, Point(u"3."_s),
              u"A pótbefizetési kötelezettség a tagokat törzsbetéteik arányában terheli."_s);
    // Built by hand because a break splits the label inside the one numbered paragraph. No opener
    // is given, so it keeps the indent of point 3, and the options below need o2 to step in.
    out.Raw(Point(u"4."_s) + EscapeRTF(u"A pótbefizetés gyakorisága:"_s) + ValueBreak +
            EscapeRTF(u"A pótbefizetés legfeljebb"_s) + u"\\par"_s);
    out.Option(o2, LetterA(u"a"_s),
               u"üzleti évenként egy alkalommal, a számviteli törvény szerinti beszámolót "
               "jóváhagyó taggyűlésen írható elő."_s,
               Filled(frequency ? frequency->EgyAlkalommal : nullptr));
    // The number decides both the wording and the choice: when filled, 2 gives "üzleti évenként 2
    // alkalommal", otherwise dots stand in its place and the option is not chosen.
    const TValue times = NumberOf(frequency ? frequency->ÜzletiÉvenként : nullptr);
    out.Option({}, LetterA(u"b"_s),
               u"üzleti évenként "_s + (times.Filled ? times.Text : dots(3)) +
                   u" alkalommal írható elő."_s,
               times.Filled);
}

// Point 3 lists the members' own shares first and then the joint shares, in one running count.
// Each entry has both an a) half for an own share and a b) half for a joint one, and the half that
// does not apply is written as labels only.
void WriteBusinessShares(const TKftTársaságiSzerződés *deed, QStringList &lines)
{
    TDeedLines out(lines);
    const QString o1 = Opener(-360, 360);
    const QString entry = Opener(-520, 880);
    const QString o3 = Opener(-360, 1240);
    const QString o4 = Opener(-480, 1720);
    out.Fixed(o1, Point(u"1."_s), Clause(u"kft.VIII.1"_s));
    out.Fixed({}, Point(u"2."_s), u"Az üzletrész mértéke a tagok törzsbetétjéhez igazodik."_s);
    out.Fixed({}, Point(u"3."_s), u"Az üzletrészek megoszlása:"_s);

    int entries = 0;
    // The count rises only when an entry is really written, so the numbers have no gaps. If the
    // first and third members have own shares, they become 3.1. and 3.2., and a joint share after
    // them is 3.3.
    auto heading = [&] {
        out.Fixed(entry, Point(u"3."_s + number(++entries) + u"."_s), u"A tag üzletrésze"_s);
    };
    // The joint-share half, alike in every entry but the joint shares' own.
    auto jointLabels = [&] {
        out.Fixed(o3, LetterA(u"b"_s), u"Közös üzletrész esetén:"_s);
        out.Fixed(o4, LetterA(u"ba"_s), u"üzletrész mértéke"_s);
        out.Fixed({}, LetterA(u"bb"_s), u"üzletrész jogosultjainak neve (elnevezése)"_s);
        out.Fixed({}, LetterA(u"bc"_s), u"közös képviselő neve"_s);
        out.Fixed({}, LetterA(u"bd"_s), u"közös képviselő lakcíme."_s);
    };
    for (TLOParentedNodeHandler *handler : Listed(deed->Tagok->Tag())) {
        const auto *tag = item<TKFTTag>(handler);
        if (!Filled(tag->Üzletrész))
            continue; // no own share, no number
        heading();
        out.Fixed(o3, LetterA(u"a"_s), u"Önálló üzletrész esetén:"_s);
        // The size is handed over as filled even when the node is null; its text is then empty.
        // The member's name below is different: an empty name is passed as not filled.
        const TPercent *size = tag->Üzletrész->ÜzletrészMértéke;
        out.Percent(o4, LetterA(u"aa"_s), u"üzletrész mértéke"_s,
                    {true, size ? FormatHungarianNumber(PeekText(size)) : QString()});
        const QString name = NameOf(tag->SzemélyAdatok);
        out.Value({}, LetterA(u"ab"_s), u"a tag neve (elnevezése)"_s, {!name.isEmpty(), name});
        jointLabels();
    }
    // The record of joint shares may be null, in which case Listed gets null and the loop below is
    // expected to have nothing to run over.
    const QList<TLOParentedNodeHandler *> joint =
        Listed(deed->KözösÜzletrész ? deed->KözösÜzletrész->Üzletrész.get() : nullptr);
    for (TLOParentedNodeHandler *handler : joint) {
        const auto *share = item<TKözös>(handler);
        heading();
        // The mirror image of a member's entry: here the a) half is only labels and the values go
        // into b), so jointLabels cannot be used.
        out.Fixed(o3, LetterA(u"a"_s), u"Önálló üzletrész esetén:"_s);
        out.Fixed(o4, LetterA(u"aa"_s), u"üzletrész mértéke"_s);
        out.Fixed({}, LetterA(u"ab"_s), u"a tag neve (elnevezése)"_s);
        out.Fixed(o3, LetterA(u"b"_s), u"Közös üzletrész esetén:"_s);
        out.Percent(o4, LetterA(u"ba"_s), u"üzletrész mértéke:"_s,
                    NumberOf(share->ÜzletrészMértéke));
        out.Fixed({}, LetterA(u"bb"_s), u"üzletrész jogosultjainak neve (elnevezése)"_s);
        // Sets the indent for the holders one level deeper than bb). It is written even without
        // holders, which does no harm to the layout, since bc) follows with its own opener.
        out.Raw(Opener(-600, 2320));
        const TNamedSequence *holders =
            share->Jogosultak ? share->Jogosultak->TagNév.get() : nullptr;
        // Holders are marked by adding a letter to "bb", starting from bba) for the first. An
        // unfilled list leaves bb) as a label with no names.
        if (holders && holders->Changed())
            for (int n = 0; n < holders->Count(); ++n)
                out.Raw(u"\\i bb"_s + AZNumber(n + 1) + u")\\tab\\i0\\b\\cf1 "_s +
                        EscapeRTF(PeekText(holders->Item(n))) + u"\\cf0\\b0\\par"_s);
        const TKözösKépviselő *agent = share->KözösKépviselő;
        out.Value(o4, LetterA(u"bc"_s), u"közös képviselő neve"_s,
                  TextOf(agent ? agent->Név : nullptr));
        out.Value({}, LetterA(u"bd"_s), u"közös képviselő lakcíme."_s,
                  AddressOf(agent ? agent->Lakcím : nullptr));
    }
    // With neither own nor joint shares, one entry numbered 3.1. is written with labels only, so
    // that point 3 always has an entry under it.
    if (entries == 0) {
        heading();
        out.Fixed(o3, LetterA(u"a"_s), u"Önálló üzletrész esetén:"_s);
        out.Fixed(o4, LetterA(u"aa"_s), u"üzletrész mértéke"_s);
        out.Fixed({}, LetterA(u"ab"_s), u"a tag neve (elnevezése)"_s);
        jointLabels();
    }
}

// Writes fixed rules with three yes-or-no choices between them, each read from one boolean of the
// record. The record must not be null, as its fields are read directly.
void WriteShareTransfer(const TÜzletrészÁtruházás *transfer, QStringList &lines)
{
    TDeedLines out(lines);
    const QString o1 = Opener(-360, 360);
    const QString o2 = Opener(-360, 720);
    out.Fixed(o1, Point(u"1."_s), u"Az üzletrész a társaság tagjaira szabadon átruházható."_s);
    out.Fixed({}, Point(u"2."_s), Clause(u"kft.IX.2"_s));
    // In this chapter a) is tested with isTrue and b) with isFalse on the same field, not with a
    // test and its negation. A value for which neither test holds leaves both options unchosen.
    out.Option(o2, LetterA(u"a"_s), u"jogosultság a fenti sorrendben illeti meg."_s,
               isTrue(transfer->ElővásárlásiJog));
    out.Option({}, LetterA(u"b"_s), u"jogosultság nem illeti meg."_s,
               isFalse(transfer->ElővásárlásiJog));
    out.Fixed(o1, Point(u"3."_s), u"Az üzletrész kívülálló személyre történő átruházásához"_s);
    out.Option(o2, LetterA(u"a"_s), u"a taggyűlés (a társaság) beleegyezése szükséges."_s,
               isTrue(transfer->KívülállóraÁtruházáshozBelegyezésSzükséges));
    out.Option({}, LetterA(u"b"_s), u"a taggyűlés (a társaság) beleegyezése nem szükséges."_s,
               isFalse(transfer->KívülállóraÁtruházáshozBelegyezésSzükséges));
    out.Fixed(o1, Point(u"4."_s),
              u"Pénzszolgáltatás ellenében történő átruházáson kívüli jogcímen"_s);
    out.Option(o2, LetterA(u"a"_s), u"az üzletrész átruházható."_s,
               isTrue(transfer->EgyébJogcímenÁtruházható));
    out.Option({}, LetterA(u"b"_s), u"az üzletrész nem ruházható át."_s,
               isFalse(transfer->EgyébJogcímenÁtruházható));
    out.Fixed(o1, Point(u"5."_s),
              u"Az üzletrész felosztásához a taggyűlés hozzájárulása szükséges."_s);
}

namespace {

// Point 6 of the Kft's chapter X and point 2 of the single-member's: the interim dividend. The
// single-member point continues the paragraph of its point 1, so its opener is empty.
void writeInterimDividend(TDeedLines &out, const QString &opener, const QString &point,
                          const TLOXMLBoolean *decides)
{
    // The opener applies to the lead-in only; both options set or inherit their own indent of 720.
    // That is why the single-member deed can pass an empty opener here and still get its options
    // indented.
    out.Fixed(opener, Point(point), u"Az ügyvezető"_s);
    out.Option(Opener(-360, 720), LetterA(u"a"_s),
               u"- ha a társaságnál felügyelőbizottság működik, a felügyelőbizottság jóváhagyása "
               "mellett - jogosult osztalékelőleg fizetéséről határozni."_s,
               isTrue(decides));
    out.Option({}, LetterA(u"b"_s), u"nem jogosult osztalékelőleg fizetéséről határozni."_s,
               isFalse(decides));
}

} // namespace

// Points 3 and 4 depend on whether a member has a share of the profit of its own, while points 5
// and 6 depend on the profit record, which may be null. The members record is read without a test
// and must exist.
void WriteProfitDistribution(const TKftTársaságiSzerződés *deed, QStringList &lines)
{
    TDeedLines out(lines);
    const QString o1 = Opener(-360, 360);
    const QString o2 = Opener(-360, 720);
    const QList<TLOParentedNodeHandler *> tags = Listed(deed->Tagok->Tag());
    // One filled ratio is enough to make the distribution differ from the contributions, so the
    // search stops at the first. Only if no member has one does option a) hold.
    bool proportional = true;
    for (TLOParentedNodeHandler *handler : tags) {
        const TRészesedés *share = item<TKFTTag>(handler)->Részesedés;
        if (share && Filled(share->Arány)) {
            proportional = false;
            break;
        }
    }
    out.Fixed(o1, Point(u"1."_s), Clause(u"kft.X.1"_s));
    out.Fixed({}, Point(u"2."_s),
              u"A tagot a társaságnak a tag javára történő kifizetések céljából felosztható és a "
              "taggyűlés által felosztani rendelt saját tőkéjéből meghatározott összeg illeti "
              "meg."_s);
    out.Fixed({}, Point(u"3."_s), u"Az eredmény a tagok között"_s);
    out.Option(o2, LetterA(u"a"_s), u"a törzsbetétek arányában oszlik meg."_s, proportional);
    out.Option({}, LetterA(u"b"_s), u"nem a törzsbetétek arányban oszlik meg."_s, !proportional);
    out.Fixed(o1, Point(u"4."_s), u"Az eredmény felosztása"_s);
    const QString heading = u"A tagot megillető, a törzsbetét arányától eltérő részesedés:"_s;
    // In the proportional case 4.1. is written once as an empty pattern. Otherwise every member is
    // listed, also those without a ratio: if only the second of three has one, 4.1. to 4.3. all
    // appear, the first and third with null for the ratio.
    if (proportional) {
        out.Fixed(Opener(-520, 880), Point(u"4.1."_s), heading);
        out.Fixed(Opener(-360, 1240), LetterA(u"a"_s), u"A tag neve (elnevezése):"_s);
        out.Fixed({}, LetterA(u"b"_s), u"A tag részesedésének mértéke:"_s);
    } else {
        for (int k = 0; k < tags.size(); ++k) {
            const auto *tag = item<TKFTTag>(tags[k]);
            const QString name = NameOf(tag->SzemélyAdatok);
            out.Fixed(Opener(-520, 880), Point(u"4."_s + number(k + 1) + u"."_s), heading);
            out.Value(Opener(-360, 1240), LetterA(u"a"_s), u"A tag neve (elnevezése)"_s,
                      {!name.isEmpty(), name});
            out.Percent({}, LetterA(u"b"_s), u"A tag részesedésének mértéke"_s,
                        NumberOf(tag->Részesedés ? tag->Részesedés->Arány : nullptr));
        }
    }
    // Both levels may be missing, so each is tested before the next is read. Without them the
    // options of point 5 are written unchosen and point 6 receives null.
    const TNyereségFelosztás *profit = deed->NyereségFelosztás;
    const TOsztalékraJogosult *entitled = profit ? profit->OsztalékraJogosult : nullptr;
    out.Fixed(o1, Point(u"5."_s), u"Osztalékra az a tag jogosult, aki"_s);
    out.Option(o2, LetterA(u"a"_s),
               u"az osztalékfizetésről szóló döntés meghozatalának időpontjában a társasággal "
               "szemben a tagsági jogai gyakorlására jogosult."_s,
               Filled(entitled ? entitled->DöntéskorTagságiJog : nullptr));
    const TLOXMLGMonthDay *byDay = entitled ? entitled->DátumigTagságiJog : nullptr;
    const bool dated = Filled(byDay);
    // Dots are the starting value and are replaced only when the day can be read. For month 5 and
    // day 31 the sentence becomes "a tárgyév 5. hónap 31. napjáig"; the blanks around the numbers
    // are part of these two strings.
    QString month = dots(11);
    QString day = dots(10);
    int m = 0;
    int d = 0;
    // The field is read only when filled. If it is filled but GetMonthDay fails, the dots remain
    // and option b) is still marked as chosen, because the choice rests on dated alone.
    if (dated && byDay->GetMonthDay(m, d)) {
        month = u' ' + number(m) + u". "_s;
        day = u' ' + number(d) + u". "_s;
    }
    out.Option({}, LetterA(u"b"_s),
               u"a tárgyév"_s + month + u"hónap"_s + day +
                   u"napjáig a társasággal szemben a tagsági jogai gyakorlására jogosult volt."_s,
               dated);
    writeInterimDividend(out, o1, u"6."_s,
                         profit ? profit->OsztalékelőlegrőlÜgyvezetésHatározhat : nullptr);
}

// The meeting's record and its parts may each be null, and the points are then written without
// values. The members record is different: point 5 reads it without a test, so the deed must have
// one.
void WriteMembersMeeting(const TKftTársaságiSzerződés *deed, QStringList &lines)
{
    TDeedLines out(lines);
    const QString o1 = Opener(-360, 360);
    const QString o2 = Opener(-360, 720);
    const TTaggyűlés *meeting = deed->Taggyűlés;
    const TÖsszehívás *calling = meeting ? meeting->Összehívás : nullptr;
    const THelyszín *venue = meeting ? meeting->Helyszín : nullptr;
    const TLOXMLBoolean *written = meeting ? meeting->DöntéshozatalGyűlésenKivülIs : nullptr;
    out.Fixed(o1, Point(u"1."_s), u"A taggyűlés a társaság legfőbb szerve."_s);
    out.Fixed({}, Point(u"2."_s),
              u"A társaság a taggyűlés kizárólagos hatáskörébe tartozó ügyekben"_s);
    out.Option(o2, LetterA(u"a"_s), u"taggyűlés tartásával határozhat."_s, isFalse(written));
    out.Option({}, LetterA(u"b"_s),
               u"taggyűlés tartása nélküli (írásbeli) döntéshozatallal is határozhat."_s,
               isTrue(written));
    out.Fixed(o1, Point(u"3."_s), u"A taggyűlést évente"_s);
    // A filled number of months takes precedence over "once a year": option a) is chosen only when
    // its own field is filled and no months are given, so the two are never both chosen.
    const TValue months = NumberOf(calling ? calling->GyakoriságÉvente : nullptr);
    out.Option(o2, LetterA(u"a"_s), u"legalább egyszer össze kell hívni."_s,
               Filled(calling ? calling->ÉventeEgyszer : nullptr) && !months.Filled);
    // The value can be filled and still have an empty text, in which case dots take the number's
    // place in the chosen option. A text of 6 gives "6 hónapi gyakorisággal", its blank being
    // added here.
    if (months.Filled)
        out.Option({}, LetterA(u"b"_s),
                   (months.Text.isEmpty() ? dots(8) : months.Text + u' ') +
                       u"hónapi gyakorisággal össze kell hívni."_s,
                   true);
    else
        out.Option({}, LetterA(u"b"_s), dots(8) + u" hónapi gyakorisággal össze kell hívni."_s,
                   false);
    out.Fixed(o1, Point(u"4."_s), u"A taggyűlést"_s);
    out.Option(o2, LetterA(u"a"_s), u"a társaság székhelyére vagy telephelyére kell összehívni."_s,
               Filled(venue ? venue->Székhely : nullptr));
    // A filled address selects b) and opens its sentence. This choice is made apart from a), which
    // looks only at the venue's Székhely field.
    const TValue address = AddressOf(venue ? venue->Cím : nullptr);
    if (address.Filled)
        out.ChosenRTF({}, LetterA(u"b"_s),
                      EscapeRTF(address.Text) + EscapeRTF(u" címre kell összehívni."_s));
    else
        out.Option({}, LetterA(u"b"_s), dots(9) + u"címre kell összehívni."_s, false);
    out.Fixed(o1, Point(u"5."_s), u"Az egyes tagokat megillető szavazatok megoszlás"_s);
    const QList<TLOParentedNodeHandler *> tags = Listed(deed->Tagok->Tag());
    // Every member gets an entry, with or without votes, so the numbers 5.1., 5.2. and so on
    // follow the member list. A missing votes record turns into null for both figures.
    for (int k = 0; k < tags.size(); ++k) {
        const auto *tag = item<TKFTTag>(tags[k]);
        const QString name = NameOf(tag->SzemélyAdatok);
        const TSzavazat *votes = tag->Szavazat;
        out.Fixed(Opener(-520, 880), Point(u"5."_s + number(k + 1) + u"."_s), u"A tag szavazata"_s);
        out.Value(Opener(-360, 1240), LetterA(u"a"_s), u"Név (Elnevezés)"_s,
                  {!name.isEmpty(), name});
        out.Value(Opener(-480, 1720), LetterA(u"aa"_s), u"szavazatszám"_s,
                  NumberOf(votes ? votes->SzavazatSzám : nullptr));
        out.Percent({}, LetterA(u"ab"_s), u"szavazati arány"_s,
                    NumberOf(votes ? votes->SzavazatiArány : nullptr));
    }
    out.Fixed(o1, Point(u"6."_s), Clause(u"kft.XI.6"_s));
    out.Fixed({}, Point(u"7."_s), u"A megismételt taggyűlés"_s);
    // One text decides among the three options, each comparing it with its own word. When there is
    // no record of the meeting the node is null, and the options are still written.
    const TkyNodeHandler *repeated = meeting ? meeting->MegismételtTaggyűlésNapja : nullptr;
    out.Option(o2, LetterA(u"a"_s), u"a taggyűlés napjára is összehívható."_s,
               textIs(repeated, u"Aznap"));
    out.Option({}, LetterA(u"b"_s),
               u"az eredeti időpontot legfeljebb tizenöt nappal követő időpontra hívható össze."_s,
               textIs(repeated, u"Max15NappalKésőbb"));
    out.Option({}, LetterA(u"c"_s),
               u"az eredeti időpontot legalább három és legfeljebb tizenöt nappal követő "
               "időpontra hívható össze."_s,
               textIs(repeated, u"Min3Max15NappalKésőbb"));
    out.Fixed(o1, Point(u"8."_s),
              u"A taggyűlés határozatait, ha a törvény másként nem rendelkezik, a szavazati "
              "joggal rendelkező jelenlévők egyszerű többségével hozza meg."_s);
    out.Fixed({}, Point(u"9."_s), u"A taggyűlést az ügyvezető hívja össze."_s);
}

// ---- the single-member deed's own chapters ------------------------------------------------------

void WriteFounder(const TEKFTTag *founder, QStringList &lines)
{
    TDeedLines out(lines);
    out.Fixed(FullOpener(), {}, u"A tag adatai:"_s);
    // Uses the same headings as the Kft's members but indents 360 twips less, at 360 and 840 in
    // place of 720 and 1200, because there is no member number above the block.
    WritePersonBlock(out, founder->SzemélyAdatok,
                     {u"Természetes személy adatai:"_s, u"A nem természetes személy adatai:"_s,
                      true, true, Opener(-360, 360), Opener(-480, 840)});
}

// The founder's counterpart of WriteCapitalContributions, for a single person without a number.
// The heading is a full-width paragraph, and writeContribution does the rest with the
// single-member layout.
void WriteFounderContribution(const TEKFTTag *founder, QStringList &lines)
{
    TDeedLines out(lines);
    const QString name = NameOf(founder->SzemélyAdatok);
    const QString rest = u"tag törzsbetétje, törzsbetétjének mértéke, összetétele"_s;
    // Without a name, dots open the heading. With one, the paragraph settings are written out by
    // hand, since the name needs bold colour and the rest does not; the second blank after \b0 is
    // the printed space.
    if (name.isEmpty())
        out.Fixed(FullOpener(), {}, dots(3) + u' ' + rest);
    else
        out.Raw(u"\\pard\\widctlpar\\sl405\\slmult0\\qj\\b\\cf1 "_s + EscapeRTF(name) +
                u"\\cf0\\b0  "_s + EscapeRTF(rest) + u"\\par"_s);
    // The empty prefix numbers the points "1." and "2.". The shift of 520 goes with the points'
    // own indent of 360, which is that much less than the 880 used for the Kft.
    writeContribution(out, founder->TörzsBetét, {{}, Opener(-360, 360), 520, false});
}

// The profit record may be null, and point 2 is then written from a null value. Point 1 has to
// come first, as point 2 takes over its paragraph settings.
void WriteSingleMemberProfitDistribution(const TEgyszemélyesNyereségFelosztás *profit,
                                         QStringList &lines)
{
    TDeedLines out(lines);
    out.Fixed(Opener(-360, 360), Point(u"1."_s), Clause(u"single.X.1"_s));
    writeInterimDividend(out, {}, u"2."_s,
                         profit ? profit->OsztalékelőlegrőlÜgyvezetésHatározhat : nullptr);
}

namespace {

// One signature: the empty line, the dotted line and the names under it, centred and kept on one
// page (each of its paragraphs but the last kept with the next).
void writeSignatureBlock(const QString &line, const TSzemély *person,
                         const QString &representativeLabel, const QString &nobodyLine,
                         QStringList &lines)
{
    // The block is collected separately because the number of lines that WritePersonSignature adds
    // is known only afterwards, and the last one has to be treated differently.
    QStringList block{u"\\par"_s, EscapeRTF(line) + u"\\par"_s};
    WritePersonSignature(person, representativeLabel, nobodyLine, block);
    // Each entry is given its own paragraph settings, so an entry must be a whole paragraph. All
    // but the last get \keepn, which ties a paragraph to the next one; on the last it would tie
    // the signature to whatever follows. With four entries, the first three are kept with their
    // successors.
    for (qsizetype i = 0; i < block.size(); ++i)
        lines << centred + (i + 1 < block.size() ? u"\\keepn "_s : u" "_s) + block[i];
}

} // namespace

// Writes one signature block per member in list order, so the signatures follow the order in which
// chapter II introduces the members.
void WriteSignatures(const TKFTTagok *members, QStringList &lines)
{
    lines << centred;
    for (TLOParentedNodeHandler *handler : Listed(members->Tag())) {
        writeSignatureBlock(dots(4), item<TKFTTag>(handler)->SzemélyAdatok,
                            u"Képviseletében eljár: "_s, u"Név:"_s, lines);
        // The separating empty line stays outside the block. It inherits the settings of the
        // block's last paragraph, which has no \keepn, so a page may break between two signatures
        // but not inside one.
        lines << u"\\par"_s;
    }
}

void WriteFounderSignature(const TEKFTTag *founder, QStringList &lines)
{
    lines << centred;
    // The same block as for a Kft member, with this deed's own wording: three dots in the
    // signature line where the Kft has four, and labels without the colon.
    writeSignatureBlock(dots(3), founder->SzemélyAdatok, u"Képviseletében eljár "_s, u"Név"_s,
                        lines);
    lines << u"\\par"_s;
}

// ---- the deeds ----------------------------------------------------------------------------------

namespace {

// Chapters XII to XVI, alike in both deeds but for the board member's heading.
template<class TDeed>
void writeOfficers(const TDeed *deed, QStringList &lines, TDeedKind kind)
{
    // Reads the officers' fields by name, so both deed types must keep these names. The kind
    // matters only to the supervisory board; the other writers are called alike for both deeds.
    WriteChapterHeading(u"XII. Az ügyvezetés és képviselet"_s, lines);
    WriteManagement(deed->ÜgyvezetésKépviselet, lines);
    WriteChapterHeading(u"XIII. Cégvezető"_s, lines);
    WriteProcurators(deed->Cégvezetők, lines);
    WriteChapterHeading(u"XIV. Együttes képviselet"_s, lines);
    WriteJointRepresentation(deed->EgyüttesKépviselet, lines);
    WriteChapterHeading(u"XV. Felügyelőbizottság"_s, lines);
    WriteSupervisoryBoard(deed->FelügyelőBizottság, lines, kind);
    WriteChapterHeading(u"XVI. Könyvvizsgáló"_s, lines);
    WriteAuditor(deed->Könyvvizsgáló, lines);
}

} // namespace

// Writes the whole partnership deed in its fixed order of eighteen chapters. The general data,
// members, activities, duration, capital and share transfer records must be present, since their
// writers read them directly; the additional payment, joint share, profit and meeting records may
// be null.
void WriteKftLORTF(const TKftTársaságiSzerződés *deed, QStringList &lines)
{
    // Has to come before any text, as the deed's RTF starts here; its counterpart is written at
    // the end by writeClosing.
    WriteRTFHeader(lines);
    writeTitle(lines, u"6. számú melléklet a 21/2006. (V. 18.) IM rendelethez"_s,
               u"A KORLÁTOLT FELELŐSSÉGŰ TÁRSASÁG SZERZŐDÉSMINTÁJA"_s, u"Társasági szerződés"_s,
               u"Alulírott tagok, szerződésminta alkalmazásával, a következők szerint állapítják "
               "meg az alábbi korlátolt felelősségű társaság társasági szerződését:"_s);
    TDeedLines out(lines);
    out.Heading(u"I. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)"_s);
    // Here and in the duration and capital chapters the kind is left to its default argument. The
    // Kft wording therefore depends on that default being TDeedKind::Kft.
    WriteGeneralData(deed->ÁltalánosAdatok, lines);
    out.Heading(u"II. A társaság tagjai"_s);
    WriteMembers(deed->Tagok, lines);
    out.Heading(u"III. A társaság tevékenységi köre(i)"_s);
    WriteActivities(deed->TevékenységiKörök, lines);
    out.Heading(u"IV. A társaság működésének időtartama"_s);
    WriteDuration(deed->MűködésIdőtartama, lines);
    out.Heading(u"V. A társaság törzstőkéje"_s);
    WriteShareCapital(deed->TörzsTőke, lines);
    out.Heading(u"VI. Az egyes tagok törzsbetétje"_s);
    WriteCapitalContributions(deed->Tagok, lines);
    out.Heading(u"VII. Pótbefizetés"_s);
    WriteAdditionalContributions(deed->Pótbefizetés, lines);
    out.Heading(u"VIII. Üzletrész"_s);
    WriteBusinessShares(deed, lines);
    out.Heading(u"IX. Az üzletrészek átruházása, felosztása"_s);
    WriteShareTransfer(deed->ÜzletrészÁtruházás, lines);
    out.Heading(u"X. A nyereség felosztása"_s);
    WriteProfitDistribution(deed, lines);
    out.Heading(u"XI. A társaság taggyűlése"_s);
    WriteMembersMeeting(deed, lines);
    writeOfficers(deed, lines, TDeedKind::Kft);
    out.Heading(u"XVII. A társaság megszűnése"_s);
    out.Fixed(FullOpener(), {},
              u"A társaság jogutód nélküli megszűnése esetében a hitelezők kielégítése után "
              "fennmaradó vagyont a tagok között a vagyoni hozzájárulás arányában kell "
              "felosztani."_s);
    out.Heading(u"XVIII. Egyéb rendelkezések"_s);
    WriteOtherProvisions(deed->KözleményHelye, lines);

    // The ending has a fixed order: date and place, then the signatures, then writeClosing with
    // the countersignature and the RTF footer.
    lines << u"\\par"_s;
    WriteDateAndPlace(deed->Kelt, lines);
    lines << u"\\par\\par"_s;
    WriteSignatures(deed->Tagok, lines);
    writeClosing(lines, deed);
}

// Follows the same eighteen chapter numbers as the Kft deed, but passes the single-member kind
// wherever the wording differs. Chapters VII, VIII, IX, XI and XVII take nothing from the
// document; their text is fixed here.
void WriteEgyszKftLORTF(const TEgyszemélyesKftAlapítóOkirat *deed, QStringList &lines)
{
    const TDeedKind single = TDeedKind::SingleMember;
    WriteRTFHeader(lines);
    writeTitle(lines, u"7. számú melléklet a 21/2006. (V. 18.) IM rendelethez"_s,
               u"AZ EGYSZEMÉLYES KORLÁTOLT FELELŐSSÉGŰ TÁRSASÁG ALAPÍTÓ OKIRAT MINTÁJA"_s,
               u"Alapító okirat"_s,
               u"Alulírott alapító, szerződésminta alkalmazásával, a következők szerint állapítja "
               "meg az alábbi korlátolt felelősségű társaság alapító okiratát:"_s);
    TDeedLines out(lines);
    const QString o1 = Opener(-360, 360);
    out.Heading(u"I. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)"_s);
    WriteGeneralData(deed->ÁltalánosAdatok, lines, single);
    out.Heading(u"II. A társaság alapítója"_s);
    WriteFounder(deed->Alapító, lines);
    out.Heading(u"III. A társaság tevékenységi köre(i)"_s);
    WriteActivities(deed->TevékenységiKörök, lines);
    out.Heading(u"IV. A társaság működésének időtartama"_s);
    WriteDuration(deed->MűködésIdőtartama, lines, single);
    out.Heading(u"V. A társaság törzstőkéje"_s);
    WriteShareCapital(deed->TörzsTőke, lines, single);
    out.Heading(u"VI. A tag törzsbetétje"_s);
    WriteFounderContribution(deed->Alapító, lines);
    out.Heading(u"VII. A pótbefizetés"_s);
    out.Fixed(FullOpener(), {},
              u"A pótbefizetés esetén annak feltételeit az egyedüli tag a határozatában "
              "állapítja meg."_s);
    out.Heading(u"VIII. Üzletrész"_s);
    out.Fixed(FullOpener(), {},
              u"A törzsbetéthez kapcsolódó tagsági jogok és kötelezettségek összessége az "
              "üzletrész, amely a társaság bejegyzésével keletkezik."_s);
    out.Heading(u"IX. Az egyszemélyes társaság működése"_s);
    // o1 is needed again because the chapter before it ended in a full-width paragraph; point 2
    // then inherits the indent.
    out.Fixed(o1, Point(u"1."_s),
              u"Az egyszemélyes társaság a saját üzletrészét nem szerezheti meg."_s);
    out.Fixed({}, Point(u"2."_s),
              u"Ha az egyszemélyes társaság az üzletrész felosztása vagy a törzstőke felemelése "
              "folytán új tagokkal egészül ki és így többszemélyessé válik, a tagok kötelesek az "
              "alapító okiratot társasági szerződésre módosítani."_s);
    out.Heading(u"X. A nyereség felosztása"_s);
    WriteSingleMemberProfitDistribution(deed->NyereségFelosztás, lines);
    out.Heading(u"XI. Az alapítói határozat"_s);
    out.Fixed(o1, Point(u"1."_s),
              u"A taggyűlés hatáskörébe tartozó kérdésekben a tag írásban határoz és a döntés az "
              "ügyvezetéssel való közléssel válik hatályossá."_s);
    out.Fixed({}, Point(u"2."_s), u"A legfőbb szerv hatáskörét a tag gyakorolja."_s);
    // Covers chapters XII to XVI, the same call as in the Kft deed, so a change to the officers'
    // part affects both documents.
    writeOfficers(deed, lines, single);
    out.Heading(u"XVII. A társaság megszűnése"_s);
    out.Fixed(FullOpener(), {},
              u"A társaság jogutód nélküli megszűnése esetében a hitelezők kielégítése után "
              "fennmaradó vagyon az alapítót illeti meg."_s);
    out.Heading(u"XVIII. Egyéb rendelkezések"_s);
    WriteOtherProvisions(deed->KözleményHelye, lines, single);

    lines << u"\\par"_s;
    WriteDateAndPlace(deed->Kelt, lines);
    lines << u"\\par\\par"_s;
    WriteFounderSignature(deed->Alapító, lines);
    writeClosing(lines, deed);
}

// Returns the deed as RTF pieces that are still to be joined. An empty list means that no deed was
// written, which is how ExportLOToRTF recognises a document it cannot export.
QStringList FoundingDeedLines(const TLétesítőOkirat &document)
{
    QStringList lines;
    // The type and the pointer are both required: a document of a matching type whose deed record
    // is null writes nothing, and so does any other type.
    if (document.LOType() == tlotKftTársaságiSzerződés && document.KftTársaságiSzerződés)
        WriteKftLORTF(document.KftTársaságiSzerződés, lines);
    else if (document.LOType() == tlotEgyszemélyesKftAlapítóOkirat && document.ESzKftAlapítóOkirat)
        WriteEgyszKftLORTF(document.ESzKftAlapítóOkirat, lines);
    return lines;
}

// Returns false without calling the sink's saving step when there is no deed to write; otherwise
// the result is that of SaveAndOpenRTF.
bool ExportLOToRTF(const TLétesítőOkirat &document, IRTFDocumentSink &sink)
{
    const QStringList lines = FoundingDeedLines(document);
    if (lines.isEmpty())
        return false; // no deed for this type: no dialog
    // The line breaks only keep the file readable: RTF readers ignore a raw carriage return and
    // line feed in the text, and real paragraph ends come from \par. A break also ends a control
    // word left open at the end of a piece, such as a bare \qc.
    return SaveAndOpenRTF(sink, lines.join(u"\r\n"_s));
}
