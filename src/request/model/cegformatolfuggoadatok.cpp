/*
 * Creates the sections that depend on the company form from one table. Build walks the table,
 * keeps the rows that fit the form and the document type, and makes a TRovat of each, with the
 * item class found by a name derived from the row's label. The order of the rows thus decides both
 * the order of creation and the index of a section in Rovatok.
 */
#include "request/model/cegformatolfuggoadatok.h"

#include "request/model/sections/alrovatclasses.h"

#include <QByteArray>

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace {

// The document types a row applies to. RegistrationOnly rows are left out of dtChange alone,
// whereas ChangeOnly rows are left out of every type but dtChange.
enum Kinds { Both, RegistrationOnly, ChangeOnly };

// One section of one company form. A section that two forms share has a row for each of them, so
// its settings can differ: "5(10)" is ChangeOnly for form 8 and Both for form 9.
struct FormSectionInfo
{
    // Not the number in the brackets of the label: form 4 goes with "(06)", and forms 8 and 9 both
    // go with "(10)".
    TFirmTypeID firmTypeID;
    Kinds kinds;
    // Counts only in a dtRegistration document; in the other types the section is optional
    // whatever stands here.
    bool mandatoryInRegistration;
    // Also the source of the item class name, so a change here selects another class. It has to
    // keep the brackets and plain Latin-1 characters.
    const char *label; // "1(09)": the section's number and the form's official number
    // The XML element name. Build also compares it with fixed names to fill the direct pointers.
    const char16_t *element;
    const char16_t *caption;
};

// Captions used by more than one row, or too long for one. The table keeps only pointers to them,
// which stay valid because the arrays live as long as the program.
const char16_t TagokAdatai[] = u"A tag(ok) adatai";
const char16_t RészvényesekAdatai[] = u"A részvényes(ek) adatai";
const char16_t ÁtváltoztathatóKötvények[] =
    u"A kibocsátott átváltoztatható kötvények száma és névértéke";
const char16_t JegyzésiKötvények[] =
    u"A kibocsátott jegyzési jogot biztosító kötvények száma és névértéke";
const char16_t ÜgyvezetésTípusa[] = u"Az ügyvezetés típusa";
const char16_t RészvényekSzáma[] = u"A részvények száma és névértéke";
const char16_t Hirdetmények[] = u"A részvénytársasági hirdetmények közzétételének módja és helye";
const char16_t RészvényÁtruházás[] = u"A részvény átruházását az alapszabály korlátozza";
const char16_t NévreSzóló[] = u"Névre szóló részvények";
const char16_t KülföldiVállalkozás[] = u"A külföldi vállalkozás adatai";
const char16_t NyilvántartóHatóság[] = u"A külföldi vállalkozás cégjegyzékét (nyilvántartását) "
                                       u"vezető bíróság illetve hatóság adatai";
const char16_t Képviselő[] =
    u"A külföldi vállalkozás képviseletére jogosult személy vagy szerv adatai";
const char16_t ElőzőSzékhely[] =
    u"Székhelyáthelyezés folytán bejegyzett cég esetén az előző székhely szerinti adatok";

// Rows of one form have to stay in order, because the pages take sections by index. A ChangeOnly
// row shifts those after it: for form 8, "6(10)" is at index 2 in a registration request and at
// index 3 in a change request. Forms without a row, such as 2 and 12, get no sections, and neither
// do forms 1 and 6 outside change requests.
const FormSectionInfo FormSections[] = {
    {1, ChangeOnly, false, "1(01)", u"VállalatTípusa", u"A vállalat típusa"},
    {1, ChangeOnly, false, "2(01)", u"VállalatIrányításiForma", u"A vállalat irányítási formája"},
    {3, Both, true, "1(03)", u"KözkeresetiTársaságTagjai", TagokAdatai},
    {4, Both, true, "1(06)", u"BetétiTársaságBeltagja", u"A beltag(ok) adatai"},
    {4, Both, true, "2(06)", u"BetétiTársaságKültagja", u"A kültag(ok) adatai"},
    {5, Both, true, "1(07)", u"EgyesülésTagjai", TagokAdatai},
    {6, ChangeOnly, false, "1(08)", u"KözösVállalatTagjai", TagokAdatai},
    {7, Both, true, "1(09)", u"KftTagokAdatai", TagokAdatai},
    {7, Both, false, "2(09)", u"ÜzletrészenJelzálog", u"Az üzletrészen alapított zálogjog adatai"},
    {7, Both, false, "3(09)", u"KftKözösTulajdonúÜzletrészTulajdonosai",
     u"Közös tulajdonú üzletrész esetén a tulajdonosok adatai"},
    {7, Both, false, "4(09)", u"ÜzletrészenAlzálog",
     u"Az üzletrészen alapított zálogjog alzálogjogának adatai"},
    {8, Both, false, "1(10)", u"RészvényesekAdatai", RészvényesekAdatai},
    {8, Both, false, "3(10)", u"Részvényátruházás", RészvényÁtruházás},
    {8, ChangeOnly, false, "5(10)", u"NévreSzólóRészvények", NévreSzóló},
    {8, Both, false, "6(10)", u"ÁtváltoztathatóKötvények", ÁtváltoztathatóKötvények},
    {8, Both, false, "7(10)", u"JegyzésiJogotBiztosítóKötvények", JegyzésiKötvények},
    {8, Both, false, "9(10)", u"ÜgyvezetésTípusa", ÜgyvezetésTípusa},
    {8, Both, false, "10(10)", u"RészvényekSzámaNévértéke", RészvényekSzáma},
    {9, Both, false, "4(10)", u"BemutatóraSzólóRészvények", u"Bemutatóra szóló részvények"},
    {9, Both, false, "5(10)", u"NévreSzólóRészvények", NévreSzóló},
    {9, Both, false, "6(10)", u"ÁtváltoztathatóKötvények", ÁtváltoztathatóKötvények},
    {9, Both, false, "7(10)", u"JegyzésiJogotBiztosítóKötvények", JegyzésiKötvények},
    {9, ChangeOnly, false, "8(10)", u"HirdetményekKözzététele", Hirdetmények},
    {9, Both, false, "9(10)", u"ÜgyvezetésTípusa", ÜgyvezetésTípusa},
    {9, Both, false, "10(10)", u"RészvényekSzámaNévértéke", RészvényekSzáma},
    {10, Both, true, "1(11)", u"Cégtulajdonos", u"Az egyéni cég tagjának adatai"},
    {11, Both, false, "1(12)", u"KülföldiVállalkozásAdatai", KülföldiVállalkozás},
    {11, Both, false, "2(12)", u"KülföldiVállalkozástNyilvántartóHatóság", NyilvántartóHatóság},
    {11, Both, false, "3(12)", u"KülföldiVállalkozásKépviselője", Képviselő},
    {15, Both, false, "1(16)", u"VízgazdálkodásiTársulatTípusa", u"A társulat típusa"},
    {15, Both, false, "2(16)", u"VízgazdálkodásiTársulatEllenőrzőBizottságiTagokAdatai",
     u"Az ellenőrző bizottsági tag(ok) adatai"},
    {16, Both, false, "1(17)", u"KülföldiVállalkozásFióktelepeAdatai", KülföldiVállalkozás},
    {16, Both, false, "2(17)", u"KülföldiVállalkozásFióktelepétNyilvántartóHatóság",
     NyilvántartóHatóság},
    {16, Both, false, "3(17)", u"KülföldiVállalkozásFióktelepénekVezetőTisztségviselői", Képviselő},
    {17, ChangeOnly, false, "1(18)", u"VégrehajtóIrodaTagjai",
     u"A végrehajtói iroda tagjának/tagjainak adatai"},
    {17, Both, false, "2(18)", u"VégrehajtóIrodaÖnállóBíróságiVégrehajtóTagjánakAdatai",
     u"A végrehajtói iroda önálló bírósági végrehajtó tagjának/tagjainak adatai"},
    {18, Both, true, "1(19)", u"EuGazdaságiEgyesülésTagjai", TagokAdatai},
    {18, RegistrationOnly, false, "2(19)", u"EuGazdaságiEgyesülésElőzőSzékhelyAdatai",
     ElőzőSzékhely},
    {19, Both, true, "1(20)", u"EuRtRészvényesekAdatai", RészvényesekAdatai},
    {19, Both, false, "3(20)", u"EuRtRészvény", RészvényekSzáma},
    {19, Both, false, "4(20)", u"EuRtÁtváltoztathatóKötvény", ÁtváltoztathatóKötvények},
    {19, Both, false, "5(20)", u"EuRtJegyzésiKötvény", JegyzésiKötvények},
    {19, Both, false, "6(20)", u"EuRtHirdetményekKözzététele", Hirdetmények},
    {19, RegistrationOnly, false, "7(20)", u"EuRtElőzőSzékhelySzerintiAdatok", ElőzőSzékhely},
    {19, Both, false, "8(20)", u"EuRtÜgyvezetésTípusa", ÜgyvezetésTípusa},
    {19, Both, false, "10(20)", u"RészvényÁtruházás", RészvényÁtruházás},
    {20, Both, true, "1(21)", u"KözjegyzőiIrodaTagjai", u"A közjegyzői iroda tagjainak adatai"},
    {21, Both, false, "1(22)", u"KülföldiSzékhelyűEuGazdaságiEgyesülés",
     u"A külföldi székhelyű európai gazdasági egyesülés adatai"},
    {21, Both, false, "2(22)", u"KülföldiSzékhelyűEuGazdaságiEgyesülésKépviselete", Képviselő},
    {22, RegistrationOnly, false, "1(23)", u"EuSzövSzékhelyÁthelyezés", ElőzőSzékhely},
    {22, Both, false, "2(23)", u"EuSzövÜgyvezetésTípusa", ÜgyvezetésTípusa},
};

// "1(09)" is served by "TAlrovat_09_01": the form's number, then the section's.
QByteArray itemClassName(const char *label)
{
    // For "10(10)" the bracket is at 2 and the closing one at 5, so the section is "10" and the
    // form is the 5 - 2 - 1 = 2 characters between them.
    const QByteArray text(label);
    const qsizetype open = text.indexOf('(');
    const QByteArray section = text.left(open);
    const QByteArray form = text.mid(open + 1, text.indexOf(')') - open - 1);
    // Only the section is padded, since the labels already write the form with two digits: "3(20)"
    // gives "TAlrovat_20_03". Forms 8 and 9 share item classes, as their labels have the same form
    // number.
    return "TAlrovat_" + form + '_' + section.rightJustified(2, '0');
}

} // namespace

// Only stores the form; the sections do not exist until Build has run, and the form cannot be
// changed afterwards.
TCégformátólFüggőAdatok::TCégformátólFüggőAdatok(IkyXMLHandlerComponent *parentHandler,
                                                 TFirmTypeID firmTypeID, int &position,
                                                 const QString &nodeName)
    : TkyParentedNodeHandler(parentHandler, nodeName, position)
    , FFirmTypeID(firmTypeID)
{}

// Makes the sections for the stored form and the type of the document, both of which are fixed
// before the loop starts.
void TCégformátólFüggőAdatok::Build()
{
    TkyParentedNodeHandler::Build();
    const TDocumentType type = DocumentType();
    int position = 0;
    for (const FormSectionInfo &info : FormSections) {
        if (info.firmTypeID != FFirmTypeID)
            continue;
        // Skips a section the document type does not have. For form 18, "2(19)" is made in a
        // registration request but not in a change request.
        if ((info.kinds == RegistrationOnly && type == dtChange) ||
            (info.kinds == ChangeOnly && type != dtChange))
            continue;
        const QByteArray className = itemClassName(info.label);
        // The running position goes through all the sections, so they follow each other as the
        // rows do. The last argument makes "1(09)" mandatory in a registration request but not in
        // a change request, and "2(09)" in neither.
        auto *rovat = Construct<TRovat>(
            this, QString::fromUtf16(info.element), AlrovatClassByName(className.constData()),
            position, QString::fromLatin1(info.label), QString::fromUtf16(info.caption),
            info.mandatoryInRegistration && type == dtRegistration);
        // The same item limit applies to every section, not only to those listing members.
        rovat->SetMaxItems(MaxMemberRovatItems);
        Rovatok.append(rovat);
        // Each of these four names occurs in a single row, so no pointer is set twice. The text
        // has to equal the one in the table: if only one of them is renamed, the pointer stays
        // null although the section is in Rovatok.
        const QString element = QString::fromUtf16(info.element);
        if (element == u"KözkeresetiTársaságTagjai"_s)
            KözkeresetiTársaságTagjai = rovat;
        else if (element == u"BetétiTársaságBeltagja"_s)
            BetétiTársaságBeltagja = rovat;
        else if (element == u"BetétiTársaságKültagja"_s)
            BetétiTársaságKültagja = rovat;
        else if (element == u"Cégtulajdonos"_s)
            Cégtulajdonos = rovat;
    }
    // Has to come after the loop, when every section has taken its element. An element of a
    // section skipped above, such as a ChangeOnly one in a registration request, has no handler
    // and is left for this check.
    CheckNoUnreadChildNode(XMLNode(), position);
}

} // namespace request
