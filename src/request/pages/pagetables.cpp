/*
 * Describes, as lists of rows, which pages a request shows, in what order and where each page
 * finds its data. Small helpers make the rows for the data sheet, the general sections and the
 * company form's own sections, and the public functions combine them by document type and firm
 * type. A form row carries its section's position in the model's list, so the positions must stay
 * in step with the sections that this kind of request has. SectionListCaption searches the same
 * tables to name a section of a file.
 */
#include "request/pages/pagetables.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace pagetables {

// These names serve both as group titles in the list and as the mark by which SectionListCaption
// tells the blocks of rows apart, so rows have to take their Group from here.
const QString GroupAdatlap = u"Adatlap"_s;
const QString GroupÁltalános = u"Általános adatok"_s;
const QString GroupCégforma = u"Cégformától függő adatok"_s;

namespace {

// The two -1 values say that the row belongs to no section, neither by number nor by position.
TPageRow header(const QString &group, const QString &pageClass)
{
    return {group, {}, pageClass, TPageAddition::Header, {}, -1, -1, {}};
}

// Makes a row whose page is bound directly to the node at the handler path, read from the request
// downwards. An empty caption gives a page without a list item.
TPageRow sheet(const QString &caption, const QString &pageClass, const QString &handler)
{
    return {GroupAdatlap, caption, pageClass, TPageAddition::Reference, handler, -1, -1, {}};
}

struct SectionName
{
    int number;
    const char16_t *caption;
};

// The captions of the general sections; the page class is TkyAlt followed by the number.
constexpr SectionName kSectionNames[] = {
    {1, u"Cégforma"},
    {2, u"Cégnév"},
    {3, u"Rövid név"},
    {4, u"Idegen név"},
    {5, u"Székhely"},
    {6, u"Telephely"},
    {7, u"Fióktelep"},
    {8, u"Létesítő okirat kelte"},
    {9, u"Tevékenység"},
    {10, u"Működés befejezése"},
    {11, u"Jegyzett tőke"},
    {13, u"Képviseletre jogosultak"},
    {14, u"Könyvvizsgálók"},
    {15, u"Felügyelőbizottsági tagok"},
    {16, u"Jogelőd"},
    {18, u"Kamarai tagság"},
    {22, u"Jogutód"},
    {25, u"Jogutód nélküli megszűnés"},
    {26, u"Végelszámolás"},
    {45, u"Elektronikus elérhetőség"},
    {46, u"Vállalatcsoporti tagság"},
    {47, u"Vállalatcsoport cégei"},
    {48, u"Közhasznúsági fokozat"},
    {50, u"Központi ügyintézés"},
    {51, u"Összevont beszámoló adatai"},
    {52, u"Összevont beszámoló cégei"},
    {53, u"Mérleg fordulónap"},
    {54, u"Tulajdonosi joggyakorló"},
    {56, u"Cégiratok fordítása"},
    {63, u"Tőkeegyesítő jogelőd"},
    {64, u"Tőkeegyesítő jogutód"},
};

// Gives "9 - Tevékenység" for 9. The number must be in the table above: an unknown one stops a
// debug build at the assertion and yields an empty caption where assertions are off.
QString sectionCaption(int number)
{
    for (const SectionName &name : kSectionNames)
        if (name.number == number)
            return u"%1 - %2"_s.arg(number).arg(QString::fromUtf16(name.caption));
    Q_ASSERT(false);
    return {};
}

// Derives the caption and the page class from the number, so 13 gives "13 - Képviseletre
// jogosultak" and TkyAlt13. The default addition starts from the section's first item and lets the
// pages continue; Section binds one page to the section as a whole.
TPageRow general(int number, TPageAddition addition = TPageAddition::Rovat)
{
    return {GroupÁltalános,
            sectionCaption(number),
            u"TkyAlt%1"_s.arg(number),
            addition,
            {},
            number,
            -1,
            {}};
}

QList<TPageRow> generalRows(const QList<int> &numbers)
{
    QList<TPageRow> rows;
    for (int number : numbers)
        rows.append(general(number));
    return rows;
}

// The index is the zero-based position in the model's list of form sections, not the number in the
// caption or the class name. formSection throws if it lies outside the list, but a wrong index
// inside it would bind the page to another section's data.
TPageRow form(const QString &caption, const QString &pageClass, int index)
{
    return {GroupCégforma, caption, pageClass, TPageAddition::Rovat, {}, -1, index, {}};
}

// Only the title is shown, as the header page's subtitle; the caption stays empty because this
// page has no list item.
TPageRow formHeader(const QString &title)
{
    return {GroupCégforma, {}, u"TkyFejlecCegf"_s, TPageAddition::FormHeader, {}, -1, -1, title};
}

} // namespace

// Every page but the header is bound to the same Adatlap node. The two rows without a caption
// follow the ÁFA nyilatkozat page and get no list item of their own.
QList<TPageRow> RegistrationDataSheet()
{
    const QString a = u"Adatlap"_s;
    return {
        header(GroupAdatlap, u"TkyFejlec"_s),
        sheet(u"Eljárás adatai"_s, u"TkyAdatlap1B"_s, a),
        sheet(u"A cég elnevezése"_s, u"TkyAdatlap2"_s, a),
        sheet(u"A cég székhelye"_s, u"TkyAdatlap3"_s, a),
        sheet(u"Költségtérítés, illeték"_s, u"TkyAdatlap5B"_s, a),
        sheet(u"Mellékletek"_s, u"TkyAdatlap6"_s, a),
        sheet(u"ÁFA nyilatkozat"_s, u"TkyAdatlap8"_s, a),
        sheet({}, u"TkyAdatlap8C"_s, a),
        sheet({}, u"TkyAdatlap8T"_s, a),
        sheet(u"Jogi képviselő adatai"_s, u"TkyAdatlap9"_s, a),
    };
}

// Here the procedure pages are bound to separate nodes under EljárásAdatai, and TkyAdatlap1V7 to
// that node itself. Only the first of them, TkyAdatlap1V2, has a caption, so one list item leads
// to the whole run. The pages appear in the order of the rows, which puts 1V3 behind 1V5. The
// handler starting with @ is resolved by rowHandler and works only on a change request.
QList<TPageRow> ChangeDataSheet()
{
    const QString a = u"Adatlap"_s;
    const QString e = u"Adatlap/EljárásAdatai"_s;
    return {
        header(GroupAdatlap, u"TkyFejlec"_s),
        sheet(u"Cégjegyzékszám"_s, u"TkyAdatlap1V1"_s, u"@cégjegyzékszám"_s),
        sheet(u"Eljárás adatai"_s, u"TkyAdatlap1V2"_s, e + u"/NévfoglalásiHatározat"_s),
        sheet({}, u"TkyAdatlap1V4"_s, e + u"/IsmételtBenyújtás"_s),
        sheet({}, u"TkyAdatlap1V5"_s, e + u"/ÁtalakulásNapja"_s),
        sheet({}, u"TkyAdatlap1V3"_s, e + u"/RtTőzsdeiBevezetésCsakTőkeemelés"_s),
        sheet({}, u"TkyAdatlap1V6"_s, e + u"/KftJegyzettTőke"_s),
        sheet({}, u"TkyAdatlap1V7"_s, e),
        sheet(u"A cég elnevezése"_s, u"TkyAdatlap2"_s, a),
        sheet(u"A cég székhelye"_s, u"TkyAdatlap3"_s, a),
        sheet(u"Költségtérítés, illeték"_s, u"TkyAdatlap5V"_s, a),
        sheet(u"Mellékletek"_s, u"TkyAdatlap6"_s, a),
        sheet(u"Jogi képviselő adatai"_s, u"TkyAdatlap9"_s, a),
    };
}

namespace {

// Decides whether section 63, and in a change also 64, is shown. Type 9 counts only in a change,
// in line with Buildable, which admits no registration of that type.
bool showsCapitalPredecessor(TDocumentType kind, TFirmTypeID code)
{
    switch (code) {
    case 2:
    case 7:
    case 8:
    case 19:
    case 22:
        return true;
    case 9:
        return kind == dtChange;
    default:
        return false;
    }
}

} // namespace

// Starts with section 1 bound as a whole, which a change doesn't show, and ends with section 63
// for the firm types that have it.
QList<TPageRow> RegistrationGeneralData(TFirmTypeID firmTypeID)
{
    QList<TPageRow> rows{header(GroupÁltalános, u"TkyFejlecAlt"_s),
                         general(1, TPageAddition::Section)};
    rows += generalRows({2, 3, 4, 5, 6, 7, 8});
    // Section 9 takes two rows: one page with a class of its own for the main activity, then a
    // chain for the further ones. The second row's caption is cleared so that the list doesn't
    // show the section twice. BuildRows then borrows the caption of the first row, which therefore
    // has to stay in front.
    TPageRow fixed = general(9, TPageAddition::FixedItem);
    fixed.PageClass = u"TkyAlt9Fixed"_s;
    rows.append(fixed);
    TPageRow further = general(9);
    further.Caption.clear(); // the further activities follow the main one
    rows.append(further);
    rows += generalRows({10, 11, 13, 14, 15, 16, 18, 45, 46, 47, 48, 50, 51, 52, 53, 54, 56});
    if (showsCapitalPredecessor(dtRegistration, firmTypeID))
        rows.append(general(63));
    return rows;
}

// Compared with a registration, sections 1 and 9 are missing, while 22, 25 and 26 are added, as is
// 64 for the types that have it.
QList<TPageRow> ChangeGeneralData(TFirmTypeID firmTypeID)
{
    QList<TPageRow> rows{header(GroupÁltalános, u"TkyFejlecAlt"_s)};
    rows += generalRows({2,  3,  4,  5,  6,  7,  8,  10, 11, 13, 14, 15, 16, 18,
                         22, 25, 26, 45, 46, 47, 48, 50, 51, 52, 53, 54, 56});
    if (showsCapitalPredecessor(dtChange, firmTypeID))
        rows += generalRows({63, 64});
    return rows;
}

// Returns the title page followed by the form's own sections, or an empty list if this kind of
// request has none for the firm type. Within each list the positions run from 0 without a gap, so
// adding or leaving out a row shifts the positions of those behind it.
QList<TPageRow> FormDependentData(TDocumentType kind, TFirmTypeID firmTypeID)
{
    const bool change = kind == dtChange;
    const QString members = u"1 - A tag(ok) adatai"_s;
    const QString shareholder = u"1 - A részvényes adatai"_s;
    const QString convertible = u"A kibocsátott átváltoztatható kötvények száma és névértéke"_s;
    const QString subscription =
        u"A kibocsátott jegyzési jogot biztosító kötvények száma és névértéke"_s;
    const QString management = u"Az ügyvezetés típusa"_s;
    const QString shares = u"A részvények száma és névértéke"_s;
    const QString registered =
        u"A névre szóló részvények száma és névértéke részvényfajták (részvényosztályok) szerint"_s;
    const QString announcements =
        u"A részvénytársasági hirdetmények közzétételének módja és helye"_s;
    const QString restricted = u"A részvény átruházását az alapszabály korlátozza"_s;
    const QString previousSeat =
        u"Székhelyáthelyezés folytán bejegyzett cég esetén az előző székhely szerinti adatok"_s;
    const QString foreignCompany = u"1 - A külföldi vállalkozás adatai"_s;
    const QString foreignCourt = u"2 - A külföldi vállalkozás cégjegyzékét (nyilvántartását) "
                                 u"vezető bíróság, illetve hatóság adatai"_s;
    const QString foreignAgent =
        u"A külföldi vállalkozás képviseletére jogosult személy vagy szerv adatai"_s;
    // Joins the number to a shared text, because the same text bears different numbers by form:
    // the shares are 10 for types 8 and 9 but 3 for type 19. SectionListCaption relies on this
    // "number - " beginning.
    auto n = [](int number, const QString &text) { return u"%1 - %2"_s.arg(number).arg(text); };

    switch (firmTypeID) {
    case 1:
        if (!change)
            return {};
        return {formHeader(u"A vállalat adatai"_s),
                form(u"1 - A vállalat típusa"_s, u"TkyCegf01_1"_s, 0),
                form(u"2 - A vállalat irányítási formája"_s, u"TkyCegf01_2"_s, 1)};
    case 3:
        return {formHeader(u"A közkereseti társaság adatai"_s), form(members, u"TkyCegf03_1"_s, 0)};
    case 4:
        return {formHeader(u"A betéti társaság adatai"_s),
                form(u"1 - A beltag(ok) adatai"_s, u"TkyCegf06_1"_s, 0),
                form(u"2 - A kültag(ok) adatai"_s, u"TkyCegf06_2"_s, 1)};
    case 5:
        return {formHeader(u"Az egyesülés adatai"_s), form(members, u"TkyCegf07_1"_s, 0)};
    case 6:
        if (!change)
            return {};
        return {formHeader(u"A közös vállalat adatai"_s), form(members, u"TkyCegf08_1"_s, 0)};
    case 7:
        return {
            formHeader(u"A korlátolt felelősségű társaság adatai"_s),
            form(members, u"TkyCegf09_1"_s, 0),
            form(u"2 - Az üzletrészen alapított jelzálog adatai"_s, u"TkyCegf09_2"_s, 1),
            form(u"3 - Közös tulajdonú üzletrész esetén a tulajdonosok adatai"_s, u"TkyCegf09_3"_s,
                 2),
            form(u"4 - Az üzletrészen alapított zálogjog alzálogjogának adatai"_s, u"TkyCegf09_4"_s,
                 3),
        };
    case 8: {
        QList<TPageRow> rows{formHeader(u"A zártkörűen működő részvénytársaság adatai"_s),
                             form(shareholder, u"TkyCegf10z_1"_s, 0),
                             form(n(3, restricted), u"TkyCegf10z_3"_s, 1)};
        // Counts on from the two fixed rows. In a change TkyCegf10z_5 takes position 2 and
        // TkyCegf10z_6 takes 3; in a registration the former is absent, so TkyCegf10z_6 takes 2
        // and the last page ends at 5 instead of 6.
        int index = 2;
        if (change)
            rows.append(form(n(5, registered), u"TkyCegf10z_5"_s, index++));
        rows.append(form(n(6, convertible), u"TkyCegf10z_6"_s, index++));
        rows.append(form(n(7, subscription), u"TkyCegf10z_7"_s, index++));
        rows.append(form(n(9, management), u"TkyCegf10z_9"_s, index++));
        rows.append(form(n(10, shares), u"TkyCegf10z_10"_s, index++));
        return rows;
    }
    case 9:
        if (!change)
            return {};
        return {
            formHeader(u"A nyilvánosan működő részvénytársaság adatai"_s),
            form(n(4, u"A bemutatóra szóló részvények száma és névértéke részvényfajták "
                      u"(részvényosztályok) szerint"_s),
                 u"TkyCegf10ny_4"_s, 0),
            form(n(5, registered), u"TkyCegf10ny_5"_s, 1),
            form(n(6, convertible), u"TkyCegf10ny_6"_s, 2),
            form(n(7, subscription), u"TkyCegf10ny_7"_s, 3),
            form(n(8, announcements), u"TkyCegf10ny_8"_s, 4),
            form(n(9, management), u"TkyCegf10ny_9"_s, 5),
            form(n(10, shares), u"TkyCegf10ny_10"_s, 6),
        };
    case 10:
        return {formHeader(u"Az egyéni cég adatai"_s),
                form(u"1 - Az egyéni cég tagjának adatai"_s, u"TkyCegf11_1"_s, 0)};
    case 11:
    case 16: {
        // The two types share their three rows and differ in the title and the class prefix: type
        // 16 leads to TkyCegf17_1, type 11 to TkyCegf12_1.
        const bool branch = firmTypeID == 16;
        const QString prefix = branch ? u"TkyCegf17_"_s : u"TkyCegf12_"_s;
        return {formHeader(branch ? u"A külföldi vállalkozás magyarországi fióktelepe adatai"_s
                                  : u"A külföldiek magyarországi közvetlen kereskedelmi "
                                    u"képviselete adatai"_s),
                form(foreignCompany, prefix + u"1"_s, 0), form(foreignCourt, prefix + u"2"_s, 1),
                form(n(3, foreignAgent), prefix + u"3"_s, 2)};
    }
    case 15:
        return {formHeader(u"Vízgazdálkodási társulat adatai"_s),
                form(u"1 - A társulat típusa"_s, u"TkyCegf16_1"_s, 0),
                form(u"2 - Az ellenőrző bizottsági tag(ok) adatai"_s, u"TkyCegf16_2"_s, 1)};
    case 17: {
        const QString independent = u"2 - A végrehajtói iroda önálló bírósági végrehajtó "
                                    u"tagjának/tagjainak adatai"_s;
        // A registration has only the second section, which then sits at position 0. In a change
        // it moves to 1, behind TkyCegf18_1. Its caption keeps the number 2 in both cases.
        if (!change)
            return {formHeader(u"A végrehajtói iroda adatai"_s),
                    form(independent, u"TkyCegf18_2"_s, 0)};
        return {formHeader(u"A végrehajtói iroda adatai"_s),
                form(u"1 - A végrehajtói iroda tagjának/tagjainak adatai"_s, u"TkyCegf18_1"_s, 0),
                form(independent, u"TkyCegf18_2"_s, 1)};
    }
    case 18: {
        QList<TPageRow> rows{formHeader(u"Az európai gazdasági egyesülés adatai"_s),
                             form(members, u"TkyCegf19_1"_s, 0)};
        // The extra section stands last, so leaving it out of a change shifts no other position.
        if (!change)
            rows.append(form(n(2, previousSeat), u"TkyCegf19_2"_s, 1));
        return rows;
    }
    case 19: {
        QList<TPageRow> rows{formHeader(u"Az európai részvénytársaság adatai"_s),
                             form(shareholder, u"TkyCegf20_1"_s, 0),
                             form(n(3, shares), u"TkyCegf20_3"_s, 1),
                             form(n(4, convertible), u"TkyCegf20_4"_s, 2),
                             form(n(5, subscription), u"TkyCegf20_5"_s, 3),
                             form(n(6, announcements), u"TkyCegf20_6"_s, 4)};
        // Positions 0 to 4 are taken above. In a registration pages 7, 8 and 10 get 5, 6 and 7; in
        // a change page 7 is absent, and 8 and 10 get 5 and 6.
        int index = 5;
        if (!change)
            rows.append(form(n(7, previousSeat), u"TkyCegf20_7"_s, index++));
        rows.append(form(n(8, management), u"TkyCegf20_8"_s, index++));
        rows.append(form(n(10, restricted), u"TkyCegf20_10"_s, index++));
        return rows;
    }
    case 20:
        return {formHeader(u"A közjegyzői iroda adatai"_s),
                form(u"1 - A közjegyzői iroda tagjainak adatai"_s, u"TkyCegf21_1"_s, 0)};
    case 21:
        return {formHeader(u"A külföldi székhelyű európai gazdasági egyesülés magyarországi "
                           u"telephelyének adatai"_s),
                form(u"1 - A külföldi székhelyű európai gazdasági egyesülés adatai"_s,
                     u"TkyCegf22_1"_s, 0),
                form(n(2, foreignAgent), change ? u"TkyCegf22_2v"_s : u"TkyCegf22_2b"_s, 1)};
    case 22: {
        QList<TPageRow> rows{formHeader(u"Az európai szövetkezet adatai"_s)};
        // Page TkyCegf23_2 gets position 1 in a registration, behind the previous seat, and 0 in a
        // change.
        int index = 0;
        if (!change)
            rows.append(form(n(1, previousSeat), u"TkyCegf23_1"_s, index++));
        rows.append(form(n(2, management), u"TkyCegf23_2"_s, index++));
        return rows;
    }
    default: // 2, 12, 13, 14: no pages of their own
        return {};
    }
}

// The paths begin at the request element itself, so they are resolved from its parent. The rows
// have no group, and each gets a list item through ListedPage. The first one has an empty handler,
// which makes it a title page without a node.
QList<TPageRow> NameReservation()
{
    const QString k = u"NévfoglalásiKérelem"_s;
    const QString a = k + u"/Adatlap"_s;
    auto row = [](const QString &caption, const QString &pageClass, const QString &handler) {
        return TPageRow{{}, caption, pageClass, TPageAddition::ListedPage, handler, -1, -1, {}};
    };
    return {
        row(u"Névfoglalási kérelem"_s, u"TkyFejlec"_s, {}),
        row(u"Cégjegyzékszám"_s, u"TkyAdatlap1V1"_s, a + u"/Cégjegyzékszám"_s),
        row(u"Elnevezés"_s, u"TkyAdatlap2"_s, a),
        row(u"A cég (leendő) székhelye"_s, u"TkyAdatlap3"_s, a),
        row(u"Illeték"_s, u"TkyAdatlap4N"_s, a),
        row(u"A (leendő) cég lefoglalni kívánt elnevezése"_s, u"TkyNevfogl1"_s,
            k + u"/Névfoglalások"_s),
        row(u"Jogi képviselő adatai"_s, u"TkyAdatlap9"_s, a),
    };
}

// A name reservation doesn't depend on the firm type, so it passes before the range is checked.
// Otherwise the type has to lie between 1 and 22, and types 1 and 9 are accepted only for a
// change: (change, 9) gives true, (registration, 9) false.
bool Buildable(TDocumentType kind, TFirmTypeID firmTypeID)
{
    if (kind == dtReservation)
        return true;
    if (firmTypeID < 1 || firmTypeID > 22)
        return false;
    return kind == dtChange || (firmTypeID != 1 && firmTypeID != 9);
}

// Joins the blocks in the order data sheet, general data, form data. An unknown document type
// gives an empty list, so a search through it finds nothing.
QList<TPageRow> AllRows(TDocumentType kind, TFirmTypeID firmTypeID)
{
    switch (kind) {
    case dtRegistration:
        return RegistrationDataSheet() + RegistrationGeneralData(firmTypeID) +
               FormDependentData(kind, firmTypeID);
    case dtChange:
        return ChangeDataSheet() + ChangeGeneralData(firmTypeID) +
               FormDependentData(kind, firmTypeID);
    case dtReservation:
        return NameReservation();
    default:
        return {};
    }
}

// Finds the caption under which the page list shows a section of a file. The result is empty if
// the section's number can't be read or no captioned row matches. The number alone doesn't settle
// it, since 2 is "2 - Cégnév" among the general sections and also occurs among the form's own, so
// the section's ancestors decide which block is searched.
QString SectionListCaption(TDocumentType kind, TFirmTypeID firmTypeID, const xml::Node &section)
{
    // The number the file gives ("13"; the company form's own data with its code: "2(09)").
    bool numbered = false;
    // Reads the part before the first bracket, so "2(09)" gives 2; text that is not a number
    // leaves numbered false.
    const int number =
        section.attributeNode(u"rovat"_s).text().section(u'(', 0, 0).trimmed().toInt(&numbered);
    if (!numbered)
        return {};
    bool ownData = false;
    // Looks at every enclosing element and not just the parent, so the section may lie at any
    // depth within the form's data.
    for (xml::Node above = section.parent(); above && above.isElement(); above = above.parent())
        if (above.localName() == u"CégformátólFüggőAdatok"_s)
            ownData = true;
    // The company form's own sections are captioned with their number first.
    const QString prefix = u"%1 - "_s.arg(number);
    for (const TPageRow &row : AllRows(kind, firmTypeID)) {
        // Passes over pages without a list item, such as the one for the further activities, so
        // that a match always yields a name.
        if (row.Caption.isEmpty())
            continue;
        // Form rows have -1 as their Section, so they are matched by the start of their caption.
        // The " - " in the prefix keeps the numbers apart: "1 - " is not the beginning of "10 - A
        // részvények száma és névértéke".
        if (ownData ? row.Group == GroupCégforma && row.Caption.startsWith(prefix)
                    : row.Group == GroupÁltalános && row.Section == number)
            return row.Caption;
    }
    return {};
}

} // namespace pagetables

} // namespace request
