/*
 * Appends the later chapters of a deed, on managing directors, procurators, joint signing, the
 * supervisory board, the auditor and the closing provisions, to the caller's line list. Each
 * public function opens its own TDeedLines on that list, so its first paragraph has to bring an
 * opener; an empty opener further on keeps the indent of the paragraph before. Model elements pass
 * through readers such as TextOf and DateOf, which turn an absent element into a label without a
 * value. Directors and board members share a person block lettered a) and b), followed by the
 * mandate, which continues at c).
 */
#include "export/foundingdeed.h"

#include "export/foundingdeedwriter.h"
#include "export/foundingtext.h"

#include "contract/model/aznumber.h"

#include "founding/model/letesitookirat.h"

using namespace Qt::Literals::StringLiterals;
using deed::AddressOf, deed::Clause, deed::CompanyRegistrationNumberTextOf, deed::DateOf,
    deed::Filled, deed::FullOpener, deed::Letter, deed::LetterA, deed::LetterB, deed::Li360Opener,
    deed::Listed, deed::Opener, deed::Point, deed::TDeedLines, deed::TPersonBlock, deed::TextOf,
    deed::WritePersonBlock, deed::isFalse, deed::isTrue, deed::item, deed::number, deed::textIs;
using founding::TCégvezető, founding::TCégvezetőkKépviseletiJogMegadható, founding::TEgyüttes,
    founding::TFelügyelőBizottság, founding::TKFTÜgyvezetés, founding::TKFTÜgyvezető,
    founding::TKépviselet, founding::TKépviseletiJog, founding::TKönyvvizsgáló,
    founding::TKönyvvizsgálóCégmutató, founding::TKönyvvizsgálóTermészetesSzemély,
    founding::TKözleményHelye, founding::TLOParentedNodeHandler, founding::TLOXMLBoolean,
    founding::TMegbízatás, founding::TMegbízatásIdeje, founding::TMegbízatásTípusa,
    founding::TMegbízott, founding::TNamedSequence;

// ---- chapters XII to XVIII ----------------------------------------------------------------------

namespace {

// The mandate's term and start and end dates of a managing director or a board member.
void writeMandate(TDeedLines &out, const TMegbízott *person, const QString &heading,
                  const QString &headingOpener, const QString &itemOpener, bool itemFormB)
{
    // person must not be null, but its mandate and the mandate's term may be: then no alternative
    // is marked and the two dates keep only their labels.
    const TMegbízatás *mandate = person->Megbízatás;
    const TMegbízatásIdeje *term = mandate ? mandate->MegbízatásIdeje : nullptr;
    out.Fixed(headingOpener, LetterA(u"c"_s), heading);
    // A fixed term is derived from the end date being filled, an open-ended one from an element of
    // its own. The two are tested separately, so a term with neither filled leaves both unmarked.
    // itemFormB touches only these two markers; callers pass the ItemFormB of their person block,
    // so that the letters of one entry look alike.
    out.Option(itemOpener, Letter(u"ca"_s, itemFormB), u"határozott időre szól."_s,
               Filled(term ? term->MegbízatásLejárta : nullptr));
    out.Option({}, Letter(u"cb"_s, itemFormB), u"határozatlan időre szól."_s,
               Filled(term ? term->Határozatlan : nullptr));
    // Naming headingOpener again brings d) back from the deeper indent of ca) and cb), and e) then
    // keeps it. The end date that decided ca) is printed at e) as well.
    out.Value(headingOpener, LetterA(u"d"_s), u"A megbízatás kezdő időpontja"_s,
              DateOf(term ? term->MegbízatásKezdete : nullptr));
    out.Value({}, LetterA(u"e"_s), u"A megbízatás lejárta"_s,
              DateOf(term ? term->MegbízatásLejárta : nullptr));
}

} // namespace

// Writes one numbered entry for each listed director: a) and b) come from WritePersonBlock, c) to
// e) from writeMandate and f) to h) from here. management must not be null, while the other
// chapters of this group accept a null model pointer.
void WriteManagement(const TKFTÜgyvezetés *management, QStringList &lines)
{
    TDeedLines out(lines);
    const QString o2 = Opener(-360, 720);
    const QString o3 = Opener(-480, 1200);
    // Headings take letter form A and items form B. The same two openers go on to writeMandate and
    // to f) to h), so the whole entry lines up below the director's number.
    const TPersonBlock block{u"Természetes személy ügyvezető adatai:"_s,
                             u"A nem természetes személy ügyvezető adatai:"_s,
                             false,
                             true,
                             o2,
                             o3};
    const QList<TLOParentedNodeHandler *> directors = Listed(management->Ügyvezető.get());
    for (int k = 0; k < directors.size(); ++k) {
        // item casts without a check: the list has to hold objects of this class.
        const auto *director = item<TKFTÜgyvezető>(directors[k]);
        const TKépviseletiJog *right = director->KépviseletiJog;
        const TMegbízatásTípusa *kindOf =
            director->Megbízatás ? director->Megbízatás->MegbízatásTípusa : nullptr;
        // Numbers start at 1. "9." is 203 twips wide and fits the hanging line of 360 with its gap
        // of 90; "10." needs 338 + 90 = 428, so its opener goes out as \fi-428\li428. The o2
        // heading that follows sets its own indent again.
        out.Fixed(Opener(-360, 360), Point(number(k + 1) + u"."_s),
                  u"A társaság ügyvezetésére jogosult ügyvezető:"_s);
        WritePersonBlock(out, director, block);
        writeMandate(out, director, u"Az ügyvezetői megbízatás"_s, o2, o3, true);
        out.Fixed(o2, LetterA(u"f"_s), u"Képviseleti joggal"_s);
        // Having the right is read from whether the element is filled, so exactly one of fa) and
        // fb) is marked.
        out.Option(o3, LetterB(u"fa"_s), u"rendelkezik."_s, Filled(right));
        out.Option({}, LetterB(u"fb"_s), u"nem rendelkezik."_s, !Filled(right));
        out.Fixed(o2, LetterA(u"g"_s), u"Képviseleti joga"_s);
        // A director without this element gets neither ga) nor gb) marked. The kind of legal
        // relationship at h) works the same way when the mandate or its type is absent.
        out.Option(o3, LetterB(u"ga"_s), u"önálló."_s, right && right->IsÖnálló());
        out.Option({}, LetterB(u"gb"_s), u"együttes."_s, right && right->IsEgyüttes());
        out.Fixed(o2, LetterA(u"h"_s), u"A vezető tisztségviselő a társaság ügyvezetését"_s);
        out.Option(o3, LetterB(u"ha"_s), u"megbízási jogviszonyban látja el."_s,
                   kindOf && kindOf->IsMegbízásiJogviszony());
        out.Option({}, LetterB(u"hb"_s), u"munkaviszonyban látja el."_s,
                   kindOf && kindOf->IsMunkaviszony());
    }
}

void WriteProcurators(const TCégvezetőkKépviseletiJogMegadható *procurators, QStringList &lines)
{
    TDeedLines out(lines);
    const QString o1 = Opener(-360, 360);
    const QString o2 = Opener(-360, 720);
    // Whether procurators may be appointed is derived from the list: a filled one marks a), while
    // an unfilled one, or a null procurators, marks b). The entries of point 2 come from the same
    // pointer, and Listed accepts null too.
    const TNamedSequence *list = procurators ? procurators->Cégvezető.get() : nullptr;
    const bool any = list && list->Changed();
    out.Fixed(o1, Point(u"1."_s), u"A társaságnál cégvezető kinevezésére"_s);
    out.Option(o2, LetterA(u"a"_s), u"sor kerülhet."_s, any);
    out.Option({}, LetterA(u"b"_s), u"nem kerülhet sor."_s, !any);
    out.Fixed(o1, Point(u"2."_s), u"Cégvezetőnek kinevezett munkavállaló(k) adatai:"_s);
    const QList<TLOParentedNodeHandler *> items = Listed(list);
    for (int k = 0; k < items.size(); ++k) {
        const auto *procurator = item<TCégvezető>(items[k]);
        // Entries are numbered below point 2, so the third is "2.3.". The hanging line of 520
        // holds "2.9." (405 + 90 = 495). "2.10." needs 630, so its marker starts at 250 twips
        // instead of 360, while the text stays at 880.
        out.Fixed(Opener(-520, 880), Point(u"2."_s + number(k + 1) + u"."_s), u"Cégvezető"_s);
        out.Value(Opener(-360, 1240), LetterA(u"a"_s), u"Név"_s, TextOf(procurator->Név));
        out.Value({}, LetterA(u"b"_s), u"Lakcím"_s, AddressOf(procurator->Lakcím));
        out.Value({}, LetterA(u"c"_s), u"Kinevezés kezdő időpontja"_s,
                  DateOf(procurator->KinevezésIdőpontja));
    }
    // A null flag marks neither alternative of point 3, because isTrue and isFalse both read false
    // for it.
    const TLOXMLBoolean *general =
        procurators ? procurators->ÁltalánosKépviseletiJogBiztosítható : nullptr;
    // o1 ends the deeper indent that the procurator entries may have left behind.
    out.Fixed(o1, Point(u"3."_s),
              u"Az ügyvezetés a cégvezető számára általános képviseleti jogot"_s);
    out.Option(o2, LetterA(u"a"_s), u"biztosíthat."_s, isTrue(general));
    out.Option({}, LetterA(u"b"_s), u"nem biztosíthat."_s, isFalse(general));
}

void WriteJointRepresentation(const TKépviselet *representation, QStringList &lines)
{
    TDeedLines out(lines);
    out.Fixed(FullOpener(), {}, u"Az együttes képviseleti joggal rendelkezők:"_s);
    // A null representation gives no groups, and the chapter then consists of its opening line
    // alone.
    const QList<TLOParentedNodeHandler *> groups =
        Listed(representation ? representation->Együttes.get() : nullptr);
    for (int k = 0; k < groups.size(); ++k) {
        const auto *group = item<TEgyüttes>(groups[k]);
        out.Fixed(Opener(-360, 360), Point(number(k + 1) + u"."_s),
                  u"Az együttes cégjegyzési joggal rendelkezők:"_s);
        // Sent as a line of its own so that each name, the first included, can be written with an
        // empty opener. Without it the names would keep the indent of the group's heading.
        out.Raw(Opener(-360, 720));
        const QList<TLOParentedNodeHandler *> names = Listed(group->Név.get());
        // AZNumber gets the position counted from 1. The listed items are the name elements
        // themselves, so TextOf reads them without a cast, and an unfilled one leaves just its
        // label.
        for (int j = 0; j < names.size(); ++j)
            out.Value({}, LetterA(AZNumber(j + 1)), u"Név (Elnevezés):"_s, TextOf(names[j]));
        // This closing line has no marker and therefore takes the opener without a hanging line,
        // whose \pard also ends the indent of the names.
        out.Fixed(Li360Opener(), {}, u"együttesen jogosultak cégjegyzésre."_s);
    }
}

void WriteSupervisoryBoard(const TFelügyelőBizottság *board, QStringList &lines, TDeedKind kind)
{
    TDeedLines out(lines);
    const QString o1 = Opener(-360, 360);
    const QString o3 = Opener(-360, 1240);
    const QString o4 = Opener(-480, 1720);
    const TNamedSequence *members = board ? board->FelügyelőBizottságiTag.get() : nullptr;
    // The same rule as for procurators: a filled list marks a), an unfilled or null one marks b).
    const bool any = members && members->Changed();
    out.Fixed(o1, Point(u"1."_s), u"A társaságnál felügyelőbizottság választására"_s);
    out.Option(Opener(-360, 720), LetterA(u"a"_s), u"sor kerül."_s, any);
    out.Option({}, LetterA(u"b"_s), u"nem kerül sor."_s, !any);
    // Points 2 and 3 are written whether or not a board is listed; only the entries below point 3
    // depend on the list.
    out.Fixed(o1, Point(u"2."_s), u"A társaságnál nem ügydöntő felügyelőbizottság működik."_s);
    out.Fixed({}, Point(u"3."_s), u"A felügyelőbizottság tagjai:"_s);
    // Headings and items both use letter form A here, which is why writeMandate gets false below.
    const TPersonBlock block{u"Természetes személy felügyelőbizottsági tag(ok) adatai:"_s,
                             u"A nem természetes személy felügyelőbizottsági tag(ok) adatai:"_s,
                             false,
                             false,
                             o3,
                             o4};
    const QList<TLOParentedNodeHandler *> items = Listed(members);
    for (int k = 0; k < items.size(); ++k) {
        // This class serves both writers: WritePersonBlock takes it as a person, writeMandate
        // reads its mandate.
        const auto *member = item<TMegbízott>(items[k]);
        out.Fixed(Opener(-520, 880), Point(u"3."_s + number(k + 1) + u"."_s),
                  kind == TDeedKind::Kft ? u"A fel ügyelőbizottsági tag adatai:"_s
                                         : u"A felügyelőbizottsági tag adatai:"_s);
        WritePersonBlock(out, member, block);
        writeMandate(out, member, u"A felügyelőbizottsági megbízatás"_s, o3, o4, false);
    }
}

void WriteAuditor(const TKönyvvizsgáló *auditor, QStringList &lines)
{
    TDeedLines out(lines);
    const QString o1 = Opener(-360, 360);
    const QString o2 = Opener(-480, 840);
    // Both halves, person and organisation, are written whichever is filled, so each pointer is
    // guarded separately. A null auditor still gives the complete list of labels, to be filled in
    // by hand.
    const TKönyvvizsgálóTermészetesSzemély *person =
        auditor ? auditor->TermészetesSzemély : nullptr;
    const TKönyvvizsgálóCégmutató *firm = auditor ? auditor->Cégmutató : nullptr;
    // The responsible person inside a firm has the same class as a natural auditor, so bd) to bf)
    // read the same three elements as aa) to ac).
    const TKönyvvizsgálóTermészetesSzemély *responsible = firm ? firm->FelelősSzemély : nullptr;
    out.Fixed(FullOpener(), {}, u"A társaság könyvvizsgálója:"_s);
    out.Fixed(o1, LetterA(u"a"_s), u"Természetes személy könyvvizsgáló adatai:"_s);
    out.Value(o2, LetterA(u"aa"_s), u"Név"_s, TextOf(person ? person->Név : nullptr));
    out.Value({}, LetterA(u"ab"_s), u"Lakcím"_s, AddressOf(person ? person->Lakcím : nullptr));
    out.Value({}, LetterA(u"ac"_s), u"Kamarai nyilvántartási száma"_s,
              TextOf(person ? person->KamaraiNyilvántartásiSzám : nullptr));
    out.Fixed(o1, LetterA(u"b"_s), u"Könyvvizsgáló szervezet adatai:"_s);
    out.Value(o2, LetterA(u"ba"_s), u"Elnevezése"_s, TextOf(firm ? firm->Elnevezés : nullptr));
    out.Value({}, LetterA(u"bb"_s), u"Cég esetén cégjegyzékszám"_s,
              CompanyRegistrationNumberTextOf(firm ? firm->Cégjegyzékszám : nullptr));
    out.Value({}, LetterA(u"bc"_s), u"Székhely"_s, AddressOf(firm ? firm->Székhely : nullptr));
    const QString who = u"A könyvvizsgálat elvégzéséért személyében felelős természetes személy "_s;
    out.Value({}, LetterA(u"bd"_s), who + u"neve"_s,
              TextOf(responsible ? responsible->Név : nullptr));
    out.Value({}, LetterA(u"be"_s), who + u"lakcíme"_s,
              AddressOf(responsible ? responsible->Lakcím : nullptr));
    out.Value({}, LetterA(u"bf"_s), who + u"kamarai nyilvántartási száma"_s,
              TextOf(responsible ? responsible->KamaraiNyilvántartásiSzám : nullptr));
    // o1 leaves the nested items: c) and d) are read from the auditor itself and apply to either
    // half.
    out.Value(o1, LetterA(u"c"_s), u"A megbízatás kezdő időpontja"_s,
              DateOf(auditor ? auditor->MegbízatásKezdete : nullptr));
    out.Value({}, LetterA(u"d"_s), u"A megbízatás megszűnésének időpontja"_s,
              DateOf(auditor ? auditor->MegbízatásVége : nullptr));
}

void WriteOtherProvisions(const TKözleményHelye *place, QStringList &lines, TDeedKind kind)
{
    TDeedLines out(lines);
    const QString o1 = Opener(-360, 360);
    out.Fixed(o1, Point(u"1."_s),
              u"Azokban az esetekben, amikor a Polgári Törvénykönyvről szóló 2013. évi V. törvény "
              "(Ptk.) a társaságot kötelezi arra, hogy közleményt tegyen közzé, a társaság e "
              "kötelezettségének"_s);
    // The choice is an exact comparison with the stored text, so a null place or another value
    // marks neither alternative.
    out.Option(Opener(-360, 720), LetterA(u"a"_s), u"a Cégközlönyben tesz eleget."_s,
               textIs(place, u"Cégközlöny"));
    out.Option({}, LetterA(u"b"_s), u"a társaság honlapján tesz eleget."_s,
               textIs(place, u"SajátHonlap"));
    // The Kft deed has an extra point 2 taken from the clause resource, which moves the closing
    // reference to the Ptk. to point 3; the single-member deed has it as point 2. Clause throws
    // when its key has no text, and the lines of point 1 are already in the list by then.
    if (kind == TDeedKind::Kft) {
        out.Fixed(o1, Point(u"2."_s), Clause(u"kft.XVIII.2"_s));
        out.Fixed({}, Point(u"3."_s),
                  u"A jelen társasági szerződésben nem szabályozott kérdésekben a Ptk. "
                  "rendelkezéseit kell alkalmazni."_s);
    } else {
        out.Fixed(o1, Point(u"2."_s),
                  u"A jelen alapító okiratban nem szabályozott kérdésekben a Ptk. rendelkezéseit "
                  "kell alkalmazni."_s);
    }
}
