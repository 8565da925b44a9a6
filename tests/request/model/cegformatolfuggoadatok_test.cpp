/*
 * Compares the node tree of a new request with tables for 22 company forms in both kinds of
 * request, then follows the members' section of a filled Kft request through edits. The tree tests
 * turn the children of a node into short strings, so that order, section number and mandatory mark
 * are compared at once. The edit tests compare the state kept up to date step by step with one
 * worked out again from every member. They ask the root for its state before reading anything, so
 * that pending changes are evaluated first.
 */
#include "request/model/cegformatolfuggoadatok.h"
#include "request/model/requestdocument.h"
#include "request/model/requestnodes.h"

#include "framework/kydocument.h"

#include "modeltesting.h"
#include "support/kftrequest.h"
#include "support/recordingmessages.h"
#include "support/testcontrol.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>

namespace {
namespace request_model_cegformatolfuggoadatok_test {

using namespace Qt::Literals::StringLiterals;
using namespace request;

namespace {

// "Element rovat" per child element, with "*" for a mandatory one.
QStringList describeChildren(const TkyNodeHandler *parent)
{
    // A mandatory child KftTagokAdatai whose rovat attribute is 1(09) becomes "KftTagokAdatai
    // 1(09)*"; one without the attribute gives its bare name. The entries stand in document order,
    // which the comparisons therefore check too.
    QStringList entries;
    for (xml::Node child = parent->XMLNode().firstChild(); child; child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        // A child without a handler is still listed, only without the star, so an unexpected
        // element cannot go unnoticed.
        const TkyNodeHandler *handler = parent->GetHandler(child);
        QString entry = child.localName();
        const QString rovat = child.attributeValue(u"rovat"_s);
        if (!rovat.isEmpty())
            entry += u' ' + rovat;
        if (handler && handler->Mandatory())
            entry += u'*';
        entries << entry;
    }
    return entries;
}

QStringList split(const char *text)
{
    // Without SkipEmptyParts an empty text would give a list of one empty string, and a form
    // without sections would never equal a node without children.
    return QString::fromUtf8(text).split(u';', Qt::SkipEmptyParts);
}

// The form-dependent sections of each company form. "reg:" and "chg:" mark the sections of one
// kind of request only; "*" marks those mandatory in a registration request.
const char *const FormSections[] = {
    "",
    "chg:VállalatTípusa 1(01);chg:VállalatIrányításiForma 2(01)",
    "",
    "KözkeresetiTársaságTagjai 1(03)*",
    "BetétiTársaságBeltagja 1(06)*;BetétiTársaságKültagja 2(06)*",
    "EgyesülésTagjai 1(07)*",
    "chg:KözösVállalatTagjai 1(08)",
    "KftTagokAdatai 1(09)*;ÜzletrészenJelzálog 2(09);KftKözösTulajdonúÜzletrészTulajdonosai 3(09);"
    "ÜzletrészenAlzálog 4(09)",
    "RészvényesekAdatai 1(10);Részvényátruházás 3(10);chg:NévreSzólóRészvények 5(10);"
    "ÁtváltoztathatóKötvények 6(10);JegyzésiJogotBiztosítóKötvények 7(10);ÜgyvezetésTípusa 9(10);"
    "RészvényekSzámaNévértéke 10(10)",
    "BemutatóraSzólóRészvények 4(10);NévreSzólóRészvények 5(10);ÁtváltoztathatóKötvények 6(10);"
    "JegyzésiJogotBiztosítóKötvények 7(10);chg:HirdetményekKözzététele 8(10);"
    "ÜgyvezetésTípusa 9(10);RészvényekSzámaNévértéke 10(10)",
    "Cégtulajdonos 1(11)*",
    "KülföldiVállalkozásAdatai 1(12);KülföldiVállalkozástNyilvántartóHatóság 2(12);"
    "KülföldiVállalkozásKépviselője 3(12)",
    "",
    "",
    "",
    "VízgazdálkodásiTársulatTípusa 1(16);"
    "VízgazdálkodásiTársulatEllenőrzőBizottságiTagokAdatai 2(16)",
    "KülföldiVállalkozásFióktelepeAdatai 1(17);KülföldiVállalkozásFióktelepétNyilvántartóHatóság "
    "2(17);KülföldiVállalkozásFióktelepénekVezetőTisztségviselői 3(17)",
    "chg:VégrehajtóIrodaTagjai 1(18);VégrehajtóIrodaÖnállóBíróságiVégrehajtóTagjánakAdatai 2(18)",
    "EuGazdaságiEgyesülésTagjai 1(19)*;reg:EuGazdaságiEgyesülésElőzőSzékhelyAdatai 2(19)",
    "EuRtRészvényesekAdatai 1(20)*;EuRtRészvény 3(20);EuRtÁtváltoztathatóKötvény 4(20);"
    "EuRtJegyzésiKötvény 5(20);EuRtHirdetményekKözzététele 6(20);"
    "reg:EuRtElőzőSzékhelySzerintiAdatok 7(20);EuRtÜgyvezetésTípusa 8(20);RészvényÁtruházás 10(20)",
    "KözjegyzőiIrodaTagjai 1(21)*",
    "KülföldiSzékhelyűEuGazdaságiEgyesülés 1(22);"
    "KülföldiSzékhelyűEuGazdaságiEgyesülésKépviselete 2(22)",
    "reg:EuSzövSzékhelyÁthelyezés 1(23);EuSzövÜgyvezetésTípusa 2(23)",
};

// Picks the sections of one form for one kind of request. For code 18 a registration gives
// "EuGazdaságiEgyesülésTagjai 1(19)*" and "EuGazdaságiEgyesülésElőzőSzékhelyAdatai 2(19)"; a
// change request drops the second, marked "reg:", and takes the star off the first.
QStringList expectedFormSections(TFirmTypeID code, bool registration)
{
    QStringList result;
    for (QString entry : split(FormSections[code])) {
        // An entry marked for the other kind is left out here, so a prefix that is still present
        // below belongs to this kind and can simply be cut off.
        if (entry.startsWith(registration ? u"chg:"_s : u"reg:"_s))
            continue;
        entry.remove(u"chg:"_s).remove(u"reg:"_s);
        if (!registration)
            entry.remove(u'*');
        result << entry;
    }
    return result;
}

const char GeneralRegistration[] =
    "Cégforma 1*;Cégnév 2*;CégRövidNeve 3;CégIdegenNeve 4;CégSzékhelye 5*;CégTelephelye 6;"
    "CégFióktelepe 7;AlapítóOkiratKelte 8*;CégTevékenységiKöre 9;MűködésBefejezése 10;"
    "JegyzettTőke 11*;KépviseletreJogosultak 13*;Könyvvizsgálók 14;FelügyelőbizottságiTagok 15;"
    "Jogelőd 16;KamaraiTagság 18;ElektronikusElérhetőség 45*;VállalatcsoportiTagság 46;"
    "VállalatcsoportCégei 47;KözhasznúságiFokozat 48;KözpontiÜgyintézésHelye 50;"
    "ÖsszevontBeszámolóAdatai 51;ÖsszevontBeszámolóCégei 52;Mérlegfordulónap 53;"
    "TulajdonosiJoggyakorló 54;CégiratokFordítása 56;TőkeegyesítőJogelőd 63";
// Against the registration table, 1 and 9 are missing and 22, 25, 26 and 64 are added. No entry
// has a star, as a change request fills in only what changes.
const char GeneralChange[] =
    "Cégnév 2;CégRövidNeve 3;CégIdegenNeve 4;CégSzékhelye 5;CégTelephelye 6;CégFióktelepe 7;"
    "AlapítóOkiratKelte 8;MűködésBefejezése 10;JegyzettTőke 11;KépviseletreJogosultak 13;"
    "Könyvvizsgálók 14;FelügyelőbizottságiTagok 15;Jogelőd 16;KamaraiTagság 18;Jogutód 22;"
    "JogutódNélküliMegszűnés 25;Végelszámolás 26;ElektronikusElérhetőség 45;"
    "VállalatcsoportiTagság 46;VállalatcsoportCégei 47;KözhasznúságiFokozat 48;"
    "KözpontiÜgyintézésHelye 50;ÖsszevontBeszámolóAdatai 51;ÖsszevontBeszámolóCégei 52;"
    "Mérlegfordulónap 53;TulajdonosiJoggyakorló 54;CégiratokFordítása 56;TőkeegyesítőJogelőd 63;"
    "TőkeegyesítőJogutód 64";

} // namespace

TEST(RequestSkeleton, EveryCompanyFormInBothKinds)
{
    RecordingMessages messages;
    // Indexed by firm type code, with an unused place at 0. The two numberings differ: code 7 has
    // the short form "09", and codes 8 and 9 share the number 10 with different endings.
    const QString shortCodes[] = {u""_s,   u"01"_s, u"02"_s,   u"03"_s,    u"06"_s, u"07"_s,
                                  u"08"_s, u"09"_s, u"10/Z"_s, u"10/Ny"_s, u"11"_s, u"12"_s,
                                  u"13"_s, u"14"_s, u"15"_s,   u"16"_s,    u"17"_s, u"18"_s,
                                  u"19"_s, u"20"_s, u"21"_s,   u"22"_s,    u"23"_s};
    for (TFirmTypeID code = 1; code <= 22; ++code) {
        for (const bool registration : {true, false}) {
            SCOPED_TRACE(QString(u"code %1, %2"_s)
                             .arg(code)
                             .arg(registration ? u"registration"_s : u"change"_s)
                             .toStdString());
            TRequestDocument request;
            if (registration)
                request.OpenEmptyRegDocument(code);
            else
                request.OpenEmptyChangeDocument(code);
            TkyNodeHandler *root = request.kyDocument()->DocumentElementHandler();
            const QString element =
                registration ? u"CégbejegyzésiKérelem"_s : u"VáltozásbejegyzésiKérelem"_s;
            // Asserted and not just expected, because the lookups below start from this one
            // element.
            ASSERT_EQ(describeChildren(root), QStringList{element});
            TkyNodeHandler *kérelem = ChildHandler(root, element);
            EXPECT_EQ(kérelem->XMLNode().attributeValue(u"Cégforma"_s), shortCodes[code]);
            // The extra brackets keep the macro from taking the commas inside the braces as
            // separators of its own arguments.
            EXPECT_EQ(describeChildren(kérelem), (QStringList{u"Adatlap"_s, u"ÁltalánosAdatok"_s,
                                                              u"CégformátólFüggőAdatok"_s}));
            EXPECT_EQ(describeChildren(ChildHandler(kérelem, u"Adatlap"_s)),
                      registration
                          ? split("KérelmezőAdatai*;KöltségtérítésÖsszeg;IlletékÖsszeg;"
                                  "EljárásAdatai;Mellékletek;ÁfaNyilatkozat*;JogiKépviselőAdatai*")
                          : split("Cégjegyzékszám*;Név*;TagoltCím*;KöltségtérítésÖsszeg;"
                                  "IlletékÖsszeg;EljárásAdatai;Mellékletek;JogiKépviselőAdatai*"));
            EXPECT_EQ(describeChildren(ChildHandler(kérelem, u"ÁltalánosAdatok"_s)),
                      split(registration ? GeneralRegistration : GeneralChange));
            // Every section has its item class, and the general data's are named by number.
            const auto checkItemClasses = [](const TkyNodeHandler *data, bool general) {
                for (xml::Node child = data->XMLNode().firstChild(); child;
                     child = child.nextSibling()) {
                    // A failed assertion inside a lambda leaves only the lambda, so the remaining
                    // checks of this document still run after it.
                    auto *rovat = dynamic_cast<TRovat *>(data->GetHandler(child));
                    ASSERT_TRUE(rovat);
                    const QString number = child.attributeValue(u"rovat"_s);
                    // Only the general data can match here: the form-dependent sections have
                    // numbers such as "1(09)", so none of them is skipped.
                    if (number == u"1"_s)
                        continue; // the company form: a section without items
                    ASSERT_TRUE(rovat->AlrovatClass()) << child.localName().toStdString();
                    if (general) {
                        // The number is padded to two digits, so section 2 expects TAlrovat_02 and
                        // section 45 expects TAlrovat_45.
                        EXPECT_EQ(QString::fromLatin1(rovat->AlrovatClass().Name),
                                  u"TAlrovat_"_s + number.rightJustified(2, u'0'));
                    }
                }
            };
            checkItemClasses(ChildHandler(kérelem, u"ÁltalánosAdatok"_s), true);
            checkItemClasses(ChildHandler(kérelem, u"CégformátólFüggőAdatok"_s), false);
            auto *függő = dynamic_cast<TCégformátólFüggőAdatok *>(
                ChildHandler(kérelem, u"CégformátólFüggőAdatok"_s));
            ASSERT_TRUE(függő);
            EXPECT_EQ(describeChildren(függő), expectedFormSections(code, registration));
            // The Rovatok list is filled apart from the XML children, so its length is checked
            // against the same table entry.
            EXPECT_EQ(függő->Rovatok.size(), expectedFormSections(code, registration).size());
            // Building the skeleton sets many nodes, yet a document the user has not touched must
            // not ask to be saved.
            EXPECT_FALSE(request.IsDocumentModified());
        }
    }
    // Checked once at the end, as messages gathers what was shown for all the documents above.
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST(RequestSkeleton, NameReservation)
{
    TRequestDocument request;
    request.OpenEmptyNameResDocument();
    TkyNodeHandler *root = request.kyDocument()->DocumentElementHandler();
    ASSERT_EQ(describeChildren(root), QStringList{u"NévfoglalásiKérelem"_s});
    TkyNodeHandler *kérelem = ChildHandler(root, u"NévfoglalásiKérelem"_s);
    EXPECT_EQ(describeChildren(kérelem), split("Adatlap*;Névfoglalások*"));
    EXPECT_EQ(describeChildren(ChildHandler(kérelem, u"Adatlap"_s)),
              split("Cégjegyzékszám;Elnevezése*;TagoltCím*;IlletékÖsszeg;JogiKépviselőAdatai*"));
    EXPECT_EQ(ChildHandler(kérelem, u"Adatlap"_s)->MandatoryMessage(),
              u"Leaglább a cég (leendő) székhelyének megadása kötelező."_s);
    // A new name reservation starts with five places for names.
    EXPECT_EQ(describeChildren(ChildHandler(kérelem, u"Névfoglalások"_s)).size(), 5);
}

TEST(RequestSkeleton, SectionsKnowTheirItemClassAndCaption)
{
    struct Case
    {
        TFirmTypeID code;
        bool registration;
        const char *element;
        const char *itemClass;
        const char *caption;
    };
    // The item class follows from the section number with its two parts swapped: KftTagokAdatai is
    // 1(09) and has TAlrovat_09_01, and RészvényÁtruházás of code 19 is 10(20) and has
    // TAlrovat_20_10.
    const Case cases[] = {
        {1, false, "VállalatIrányításiForma", "TAlrovat_01_02", "A vállalat irányítási formája"},
        {7, true, "KftTagokAdatai", "TAlrovat_09_01", "A tag(ok) adatai"},
        {8, true, "Részvényátruházás", "TAlrovat_10_03",
         "A részvény átruházását az alapszabály korlátozza"},
        {9, false, "RészvényekSzámaNévértéke", "TAlrovat_10_10", "A részvények száma és névértéke"},
        {16, true, "KülföldiVállalkozásFióktelepétNyilvántartóHatóság", "TAlrovat_17_02",
         "A külföldi vállalkozás cégjegyzékét (nyilvántartását) vezető bíróság illetve hatóság "
         "adatai"},
        {19, true, "RészvényÁtruházás", "TAlrovat_20_10",
         "A részvény átruházását az alapszabály korlátozza"},
        {22, false, "EuSzövÜgyvezetésTípusa", "TAlrovat_23_02", "Az ügyvezetés típusa"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.element);
        TRequestDocument request;
        c.registration ? request.OpenEmptyRegDocument(c.code)
                       : request.OpenEmptyChangeDocument(c.code);
        TkyNodeHandler *kérelem = ChildHandler(request.kyDocument()->DocumentElementHandler(),
                                               c.registration ? u"CégbejegyzésiKérelem"_s
                                                              : u"VáltozásbejegyzésiKérelem"_s);
        auto *rovat = dynamic_cast<TRovat *>(ChildHandler(
            ChildHandler(kérelem, u"CégformátólFüggőAdatok"_s), QString::fromUtf8(c.element)));
        ASSERT_TRUE(rovat);
        EXPECT_STREQ(rovat->AlrovatClass().Name, c.itemClass);
        EXPECT_EQ(rovat->XMLNode().attributeValue(u"fejléc"_s), QString::fromUtf8(c.caption));
        // A section starts with one item already in place, even where it is not mandatory.
        EXPECT_EQ(rovat->Alrovatok().size(), 1);
    }
}

// The members' section of a Kft request through a series of edits that put members into and out
// of error, add and remove members (each reported as a change, as the editor does), and then undo
// every edit: after each, the section's state and the items it counts in error and warning are
// what a walk over every member gives (every member evaluated again), what its members display is
// the same, and undoing leads back to the start.
TEST(TRovat, MembersSectionStateFollowsEditsAndUndo)
{
    TRequestDocument request;
    request.OpenEmptyRegDocument(7);
    kftrequest::FillKft(request, 6, 1);
    // With the error display off no handler would show its status, and the displayed list compared
    // below would say nothing.
    request.kyDocument()->SetXMLInputErrorsDisplayed(true);
    TkyNodeHandler *root = request.kyDocument()->DocumentElementHandler();
    TRovat *tagok = request.CégbejegyzésiKérelem()->CégformátólFüggőAdatok->Rovatok.first();
    // Finds the node anew at each call by walking down the names of the path. The index means the
    // member's present place, so after the insertion at place 1 the former second member is number
    // 2.
    auto field = [tagok](int member, const QString &path) {
        TkyNodeHandler *handler = tagok->Alrovatok().at(member);
        for (const QString &name : path.split(u'/'))
            handler = ChildHandler(handler, name);
        return handler;
    };
    const QString név = u"TermészetesSzemély/Személymutató/Név"_s;
    const QString irsz = u"TermészetesSzemély/Személymutató/Lakóhely/TagoltCím/Irsz"_s;

    struct Seen
    {
        TkyState state;
        QString message;
        int errors;
        int warnings;
        QList<bool> displayed; // of every handler below the section, attributes included
        // Compares all the fields, so a wrong display flag fails the test even when state and
        // counts agree.
        bool operator==(const Seen &) const = default;
    };
    auto seen = [tagok] {
        Seen result{tagok->State(),
                    tagok->StateString(),
                    tagok->ErrorItemCount(),
                    tagok->WarningItemCount(),
                    {}};
        // A std::function, because the lambda calls itself and could not name itself if declared
        // with auto.
        const std::function<void(const xml::Node &)> collect = [&](const xml::Node &node) {
            // For a node that is not an element the loop starts with a null node and ends at once,
            // so attributes are asked of elements only.
            for (xml::Node a = node.isElement() ? node.attribute(0) : xml::Node(); a;
                 a = a.nextAttribute())
                if (const TkyNodeHandler *handler = tagok->GetHandler(a))
                    result.displayed << handler->DisplaysStatus();
            for (xml::Node child = node.firstChild(); child; child = child.nextSibling()) {
                if (const TkyNodeHandler *handler = tagok->GetHandler(child))
                    result.displayed << handler->DisplaysStatus();
                // Goes down even where the child has no handler, as nodes below it may have one.
                collect(child);
            }
        };
        collect(tagok->XMLNode());
        return result;
    };
    // Every member and the section evaluated again, as a walk over all members would.
    auto recounted = [&] {
        // Items first, then the section: each member loses its stored state before the section is
        // told of a change, so the evaluation from the root cannot reuse an old result.
        for (TAlrovat *item : tagok->Alrovatok())
            item->InvalidateState();
        tagok->ChildNodeChanged();
        (void)root->State();
        return seen();
    };
    (void)root->State();
    const Seen start = seen();
    // A filled request must already agree with the full count; otherwise the later comparisons
    // could fail for a reason that has nothing to do with the edits.
    ASSERT_EQ(start, recounted());

    // Each edit with its undo; the undos run in reverse order at the end.
    struct Edit
    {
        const char *name;
        std::function<void()> apply;
        std::function<void()> undo;
    };
    // Filled by the insertion and needed again by its undo. The lambdas refer to this variable
    // itself, so it has to stand outside the table and outlive it.
    TAlrovat *added = nullptr;
    const Edit edits[] = {
        {"the third member's name emptied", [&] { field(2, név)->SetXMLNodeText({}); },
         [&] { field(2, név)->SetXMLNodeText(u"Példa Tag 3"_s); }},
        {"the fifth member's postal code made wrong",
         [&] { field(4, irsz)->SetXMLNodeText(u"12"_s); },
         [&] { field(4, irsz)->SetXMLNodeText(u"1011"_s); }},
        {"the first member's name emptied", [&] { field(0, név)->SetXMLNodeText({}); },
         [&] { field(0, név)->SetXMLNodeText(u"Példa Tag 1"_s); }},
        {"the third member's name given back",
         [&] { field(2, név)->SetXMLNodeText(u"Példa Tag 3"_s); },
         [&] { field(2, név)->SetXMLNodeText({}); }},
        {"an empty member inserted second",
         [&] {
             // The new item takes place 1, and the members from there on move up by one.
             added = tagok->InsertNewAlrovat(1);
             added->ChildNodeChanged();
         },
         [&] {
             // The removed item can no longer report anything, so the first member reports the
             // change in its place, after the numbers have been renewed. The pointer in added must
             // not be used after this.
             tagok->RemoveAlrovat(added);
             tagok->SorszámUpdate();
             tagok->Alrovatok().first()->ChildNodeChanged();
         }},
        {"the new member named", [&] { field(1, név)->SetXMLNodeText(u"Új Tag"_s); },
         [&] { field(1, név)->SetXMLNodeText({}); }},
        {"the last member continued with an empty one",
         [&] {
             tagok->ContinueLastAlrovat();
             tagok->Alrovatok().last()->ChildNodeChanged();
         },
         [&] {
             // Called on the last item but one, the one that was continued, and takes away the
             // empty item that follows it.
             tagok->Discontinue(tagok->Alrovatok().at(tagok->Alrovatok().size() - 2));
             tagok->Alrovatok().first()->ChildNodeChanged();
         }},
    };
    for (const Edit &edit : edits) {
        SCOPED_TRACE(edit.name);
        edit.apply();
        (void)root->State();
        // The section's display reaches exactly its members in error.
        for (TAlrovat *item : tagok->Alrovatok())
            EXPECT_EQ(item->DisplaysStatus(), tagok->DisplaysStatus() && item->State() == kysError)
                << "member " << item->Index();
        // Taken into a variable before recounted() runs, since that evaluates the members again
        // and would overwrite a wrong stored state. As two calls inside the macro their order
        // would not be fixed.
        const Seen incremental = seen();
        EXPECT_EQ(incremental, recounted());
    }
    // The series must end with members in error, so that the undos have errors to clear and the
    // comparisons were not all between zeros.
    EXPECT_GT(tagok->ErrorItemCount(), 0);
    // Reverse order is required because the edits use places: the new member's name has to be
    // emptied while it still stands at place 1, and only then is the member removed.
    for (auto it = std::rbegin(edits); it != std::rend(edits); ++it) {
        SCOPED_TRACE(std::string("undo: ") + it->name);
        it->undo();
        (void)root->State();
        const Seen incremental = seen();
        EXPECT_EQ(incremental, recounted());
    }
    // No error count or display flag may be left over from the edits once they are all undone.
    EXPECT_EQ(seen(), start);
}

// Switching the error display on reaches a member that nothing else touched: its error shows as
// soon as anything else is typed, as every member is visited again after the switch.
TEST(TRovat, SwitchingTheErrorDisplayOnReachesEveryMember)
{
    TRequestDocument request;
    request.OpenEmptyRegDocument(7);
    kftrequest::FillKft(request, 6, 1);
    TkyDocument *doc = request.kyDocument();
    // Off from the start, so the error made below arises while nothing may be displayed.
    doc->SetXMLInputErrorsDisplayed(false);
    TkyNodeHandler *root = doc->DocumentElementHandler();
    TRovat *tagok = request.CégbejegyzésiKérelem()->CégformátólFüggőAdatok->Rovatok.first();
    auto név = [tagok](int member) {
        TkyNodeHandler *handler = tagok->Alrovatok().at(member);
        for (const QString &name : u"TermészetesSzemély/Személymutató/Név"_s.split(u'/'))
            handler = ChildHandler(handler, name);
        return handler;
    };
    TestControl control;
    // The control stands in for an input field tied to the third member's name; typing nothing
    // into it empties the name.
    név(2)->SetXMLInputControl(&control);
    control.Type({});
    (void)root->State();
    // The state is in error although the control shows nothing: the switch governs the display,
    // not the evaluation.
    ASSERT_EQ(név(2)->State(), kysError);
    EXPECT_FALSE(control.ErrorShown);

    doc->SetXMLInputErrorsDisplayed(true);
    // A different member is edited on purpose. If only the changed branch were visited, the third
    // member's control would still show no error.
    név(4)->SetXMLNodeText(u"Más Név"_s);
    (void)root->State();
    EXPECT_TRUE(control.ErrorShown);
    EXPECT_EQ(control.ErrorText, név(2)->StateString());
    // The control is declared after the request and so is destroyed before it; without this the
    // handler would keep a pointer to a control that no longer exists.
    név(2)->SetXMLInputControl(nullptr);
}

} // namespace request_model_cegformatolfuggoadatok_test
} // namespace
