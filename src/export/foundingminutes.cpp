/*
 * Fills the RTF templates for the founding minutes of two company forms and for the founding
 * warrant with values read from a contract template's DOM. The member routines come first: one
 * builds the tags from the members' sections, then contributions and votes are matched to those
 * tags by name, all sharing the tag list and the caller's problem flag. The generators then load
 * an RTF template and replace its placeholders one after another. Company values that cannot be
 * read become empty text, while a missing chairman or signatory throws and ends the generation.
 */
#include "export/foundingminutes.h"

#include "export/dateextractor.h"
#include "export/requestreaders.h"
#include "export/rtfutils.h"

#include "contract/model/companyform.h"

#include "framework/clock.h"
#include "framework/docutils.h"
#include "framework/exception.h"
#include "framework/verstring.h"

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Compared in full with the trimmed Érték text of the vote section. Any other wording, even a
// slightly different one, makes AssignVotes read the itemised list instead.
const QString kEqualVotes = u"minden tagnak azonos mértékű szavazata van."_s;

// Paths in this file start below the root element, so they never name it.
xml::Node Root(const xml::Document &dom)
{
    return dom.documentElement();
}

// The Alrovat children of the section at path, in document order.
QList<xml::Node> Items(const xml::Document &dom, const QString &path)
{
    QList<xml::Node> items;
    // A missing section yields an empty list, not an error. AssignByName then has nothing to hand
    // out and sets the flag if there are any tags, because they all stay open.
    const xml::Node section = ChildAtPath(Root(dom), path);
    for (xml::Node child = section ? section.firstChild() : xml::Node(); child;
         child = child.nextSibling())
        if (child.isElement() && child.localName() == u"Alrovat"_s)
            items << child;
    return items;
}

// A member's name: the natural person's, else the member firm's. An item with neither a person
// nor a firm cannot be read.
QString MemberName(const xml::Node &item)
{
    const xml::Node person = FindChildElement(item, u"TermészetesSzemély"_s);
    const xml::Node firm = FindChildElement(item, u"Cégmutató"_s);
    // The throw ends the whole member pass through StopsOnFailure, so members after this item are
    // not added either.
    if (!person && !firm)
        throw Exception(u"Hibás tagadat: nincs sem személy, sem cég."_s);
    // The firm is asked both when there is no person and when the person's name is blank after
    // trimming. If both are blank the result is empty and AddMembers leaves the item out.
    const QString name = TrimControl(TextAtPath(person, u"Személymutató/Név"_s));
    return name.isEmpty() ? TrimControl(TextAtPath(firm, u"CégAzonosító/Név"_s)) : name;
}

// Appends to the list without clearing it, so it can run for several sections in turn and notice a
// name that occurs in two of them. The complete callback sets whatever is specific to the tag
// type.
template<class T>
void AddMembers(const xml::Document &dom, const QString &section, TTagLista<T> &tags, bool &problem,
                const std::function<void(T &)> &complete)
{
    for (const xml::Node &item : Items(dom, section)) {
        const QString name = MemberName(item);
        // An item without a name is skipped and does not set the flag.
        if (name.isEmpty())
            continue;
        int index = -1;
        // The search has to come before Add, or the new tag would find itself. It is only a test
        // for duplicates: the second member of the same name is still added, and the flag asks for
        // the user's attention. Once the flag is set there is nothing more to learn, so the search
        // is left out.
        if (!problem && tags.FindBestMatchByName(name, index))
            problem = true;
        auto tag = std::make_unique<T>();
        // The name must be set before Add, which files the tag in the name index under the name it
        // has at that moment.
        tag->Név = name;
        complete(*tag);
        tags.Add(std::move(tag));
    }
}

// Gives each item's value to the tag of its name (the first of that name not yet given one);
// a name that matches no tag, or a tag left without a value, sets the flag.
template<class T>
void AssignByName(const QList<xml::Node> &items, const QString &valuePath, TTagLista<T> &tags,
                  bool &problem, QString T::*field)
{
    for (const xml::Node &item : items) {
        // An item without a Név element throws here and leaves the routine before the final check
        // for open tags, so that check does not run after a failure.
        const QString name = TrimControl(RequiredChildElement(item, u"Név"_s).peekText());
        if (name.isEmpty())
            continue;
        int index = -1;
        // With two tags named A and two items named A, the first item goes to the first tag and
        // the second item to the second, because the first is marked by then. Items of the same
        // name are therefore paired in list order.
        if (tags.FindBestMatchByName(name, index)) {
            tags.Item(index).*field = TrimControl(TextAtPath(item, valuePath));
            // Marks that an item was matched, even if its value is empty text. Without the mark
            // the next item of this name would land on the same tag.
            tags.Item(index).Behelyettesítve = true;
        } else {
            problem = true;
        }
    }
    // Catches the opposite mismatch: a member that no item named.
    if (!problem && tags.FindNotBehelyettesítve())
        problem = true;
}

// A member routine stops at the first item it cannot read, keeping what it did.
void StopsOnFailure(const std::function<void()> &routine)
{
    try {
        routine();
    } catch (const std::exception &) {
    }
}

template<class T>
void AssignContributions(const xml::Document &dom, TTagLista<T> &tags, bool &problem)
{
    // Each pass must start with every tag open. Marks left from an earlier pass would make the
    // search skip to the last tag of a name, and the final check would find nothing missing.
    tags.ResetBehelyettesítve();
    StopsOnFailure([&] {
        AssignByName(Items(dom, u"ÁltalánosAdatok/TagokTörzsbetétje"_s), u"Összeg"_s, tags, problem,
                     &T::VagyoniHozzájárulás);
    });
}

// Votes come in two shapes: a fixed sentence saying that all members have equal votes, or a list
// with a number for each name. Only the list is matched by name, so only it can set the flag.
template<class T>
void AssignVotes(const xml::Document &dom, TTagLista<T> &tags, bool &problem)
{
    tags.ResetBehelyettesítve();
    const QString shares = u"CégformátólFüggőAdatok/TagokGyűlése/SzavazatMegosztása"_s;
    if (TrimControl(TextAtPath(Root(dom), shares + u"/Érték"_s)) == kEqualVotes) {
        // With equal votes each member gets the text 1, whatever the list under the section holds.
        for (const auto &tag : tags) {
            tag->SzavazatSzám = u"1"_s;
            tag->Behelyettesítve = true;
        }
        return;
    }
    StopsOnFailure([&] {
        AssignByName(Items(dom, shares + u"/Felsorolás"_s), u"SzavazatSzám"_s, tags, problem,
                     &T::SzavazatSzám);
    });
}

// A company value: any failure while reading gives the empty text.
QString Read(const std::function<QString()> &reader)
{
    try {
        return reader();
    } catch (const std::exception &) {
        return {};
    }
}

TkySZMType TemplateType(const xml::Document &dom)
{
    return SZMTypeFromText(TextAtPath(Root(dom), u"ÁltalánosAdatok/CégTípus"_s));
}

// The company form's long name after the full name, its abbreviation after the short name; a
// sole proprietorship's name takes neither.
std::pair<QString, QString> NameSuffixes(TkySZMType type)
{
    if (type == kySZMEc)
        return {};
    const contract::TCompanyFormNames names = contract::CompanyFormNames(type);
    if (names.Long.isEmpty())
        return {};
    return {u' ' + names.Long, u' ' + names.Short};
}

// The form is looked up inside Read, so a failure there gives empty text for the whole name, not
// the bare name without its suffix.
QString CompanyName(const xml::Document &dom, const QString &element, bool full)
{
    return Read([&] {
        const TkySZMType type = TemplateType(dom);
        const QString name =
            TrimControl(TextAtPath(Root(dom), u"ÁltalánosAdatok/CégNeveÉsRövidNeve/"_s + element));
        // A name that already ends with the form keeps it alone.
        if (contract::EndsWithCompanyForm(name, contract::CompanyFormNames(type)))
            return name;
        return name + (full ? NameSuffixes(type).first : NameSuffixes(type).second);
    });
}

// Where several seats are listed, the last one in document order counts. SeatText and SeatPlace
// both use it, so the full address and the place name come from the same entry.
xml::Node LastSeatAddress(const xml::Document &dom)
{
    const QList<xml::Node> seats = Items(dom, u"ÁltalánosAdatok/CégSzékhelye"_s);
    return seats.isEmpty() ? xml::Node() : ChildAtPath(seats.constLast(), u"TagoltCím"_s);
}

QString SeatText(const xml::Document &dom)
{
    return Read([&] {
        const xml::Node address = LastSeatAddress(dom);
        return address ? AddressNodeToText(address) : QString();
    });
}

QString SeatPlace(const xml::Document &dom)
{
    return Read([&] { return TrimControl(TextAtPath(LastSeatAddress(dom), u"Hely"_s)); });
}

QString MainActivity(const xml::Document &dom)
{
    return Read([&] {
        return TextAtPath(
            Root(dom),
            u"ÁltalánosAdatok/CégTevékenységiKöre/Főtevékenység/TevékenységiKörMegnevezés"_s);
    });
}

// Returns RTF in which each activity ends its own paragraph. The list is local to the reader, so a
// failure at any item gives an empty list, not the items before it.
QString ActivityList(const xml::Document &dom)
{
    return Read([&] {
        QString list;
        for (const xml::Node &item :
             Items(dom, u"ÁltalánosAdatok/CégTevékenységiKöre/Felsorolás"_s)) {
            const QString name = TextAtPath(item, u"TevékenységiKörMegnevezés"_s);
            if (!name.isEmpty())
                list += GuardedTextRTF(name) + u"\\par "_s;
        }
        return list;
    });
}

QString Capital(const xml::Document &dom)
{
    return Read([&] { return TextAtPath(Root(dom), u"ÁltalánosAdatok/TársaságVagyona/Összeg"_s); });
}

// The short name of the template's currency, that of its capital: every amount is written in it.
QString Currency(const xml::Document &dom)
{
    // Read covers only the text; the look-up of the names runs outside it and gets empty text when
    // the currency could not be read.
    return CurrencyNamesOf(Read([&] {
               return TextAtPath(Root(dom), u"ÁltalánosAdatok/TársaságVagyona/Pénznem"_s);
           }))
        .Short;
}

// The first name follows one tab and the later ones two. For members A and B that is one tab, A,
// then two tabs, B, each closed by a paragraph mark.
template<class T>
QString NamesList(const TTagLista<T> &tags)
{
    QString list;
    for (const auto &tag : tags)
        list += (list.isEmpty() ? u"\\tab "_s : u"\\tab\\tab "_s) + GuardedTextRTF(tag->Név) +
                u"\\par "_s;
    return list;
}

QString ContributionLine(const QString &a, const QString &votes, const QString &contribution,
                         const QString &currency)
{
    // The sentence is joined first and guarded as one text, while the control words around it stay
    // outside. A contribution of 500000, the currency Ft and 1 vote begin it with "500000 Ft
    // vagyoni hozzájárulással, 1".
    return u"\\tab "_s + GuardedTextRTF(a) + u"\\tab "_s +
           GuardedTextRTF(contribution + u' ' + currency + u" vagyoni hozzájárulással, "_s + votes +
                          u"  db szavazattal"_s) +
           u"\\par \r\n"_s;
}

QString ContributionsList(const TTagLista<TKktTag> &tags, const QString &currency)
{
    QString list;
    for (const auto &tag : tags)
        list += ContributionLine(tag->Név, tag->SzavazatSzám, tag->VagyoniHozzájárulás, currency);
    return list;
}

// The tag type picks this overload in GenerateMinutes. It differs from the other by writing the
// member's kind after the name, so a member A reads "A beltag" or "A kültag".
QString ContributionsList(const TTagLista<TBtTag> &tags, const QString &currency)
{
    QString list;
    for (const auto &tag : tags)
        list +=
            ContributionLine(tag->Név + (tag->TagTípus == ttBeltag ? u" beltag"_s : u" kültag"_s),
                             tag->SzavazatSzám, tag->VagyoniHozzájárulás, currency);
    return list;
}

template<class T>
QString SignatureList(const TTagLista<T> &tags)
{
    QString list;
    // The empty line and the dotted line kept on the page of the name under them.
    for (const auto &tag : tags)
        list += u"\\pard\\qc\\keepn\\par \\pard\\qc\\keepn "_s + QString(126, u'.') +
                u"\\par \\pard\\qc N\\'e9v: "_s + GuardedTextRTF(tag->Név) + u"\\par "_s;
    return list;
}

// For fragments that are finished RTF; their builders have already guarded the texts inside.
void ReplaceList(QString &rtf, const QString &name, const QString &fragment)
{
    ReplacePlaceholderValue(rtf, name, fragment);
}

// The chairman's name: the text of the Név child, not caught.
QString ChairmanName(const xml::Node &chairman)
{
    if (!chairman)
        throw Exception(u"Nincs kiválasztva a levezető elnök."_s);
    return RequiredChildElement(chairman, u"Név"_s).peekText();
}

// Shared by both company forms. The tags must already hold their contributions and votes, since
// they are only printed here, and their order in the list is the order in the document.
template<class T>
QString GenerateMinutes(const QString &templateName, const QString &chairmanPlaceholder,
                        const xml::Document &dom, const xml::Node &manager,
                        const xml::Node &chairman, const TTagLista<T> &tags)
{
    QString rtf = LoadTemplate(templateName);
    // Read before any placeholder is replaced, so a missing signatory throws at once. The chairman
    // is checked further down, and that exception also reaches the caller.
    const TProcurator signatory = ReadSignatory(manager);
    SetGeneratorTag(rtf, GetProgramVersion());
    ReplacePlaceholderAfterArticle(rtf, u"<CégTeljesNeve>"_s, CompanyName(dom, u"Cégnév"_s, true));
    ReplaceList(rtf, u"<<TagokNeveinekListája>>"_s, NamesList(tags));
    ReplacePlaceholderValue(rtf, chairmanPlaceholder, ChairmanName(chairman));
    ReplacePlaceholderValue(rtf, u"<CégRövidNeve>"_s, CompanyName(dom, u"RövidNév"_s, false));
    ReplacePlaceholderValue(rtf, u"<CégFőTevékenységiKöre>"_s, MainActivity(dom));
    ReplaceList(rtf, u"<<CégTevékenységiKöreinekListája>>"_s, ActivityList(dom));
    ReplacePlaceholderValue(rtf, u"<CégSzékhelye>"_s, SeatText(dom));
    ReplacePlaceholderValue(rtf, u"<TársaságVagyona>"_s, Capital(dom));
    ReplacePlaceholderValue(rtf, u"<TársaságVagyonaPénznem>"_s, Currency(dom));
    ReplaceList(rtf, u"<<TagokTörzsbetétjeinekListája>>"_s, ContributionsList(tags, Currency(dom)));
    FillProcuratorPlaceholders(signatory, rtf);
    ReplacePlaceholderValue(rtf, u"<CégSzékhelyeHely>"_s, SeatPlace(dom));
    ReplacePlaceholderValue(rtf, u"<AlapítóOkiratKelte>"_s, GetFoundingDate(dom));
    ReplaceList(rtf, u"<<TagokAláírásánakListája>>"_s, SignatureList(tags));
    return rtf;
}

} // namespace

// Empties the tags but not the flag, which therefore has to be initialised by the caller. This
// form has one kind of member, so the callback does nothing.
void BuildKktMemberTags(const xml::Document &dom, TTagLista<TKktTag> &tags, bool &problem)
{
    tags.Clear();
    StopsOnFailure([&] {
        AddMembers<TKktTag>(dom, u"CégformátólFüggőAdatok/KözkeresetiTársaságTagjai"_s, tags,
                            problem, [](TKktTag &) {});
    });
}

void BuildBtMemberTags(const xml::Document &dom, TTagLista<TBtTag> &tags, bool &problem)
{
    tags.Clear();
    // Both sections run under one guard: an unreadable item among the first kind also keeps the
    // second from being read. The order here puts every beltag before every kültag in the printed
    // lists.
    StopsOnFailure([&] {
        AddMembers<TBtTag>(dom, u"CégformátólFüggőAdatok/BetétiTársaságBeltagja"_s, tags, problem,
                           [](TBtTag &tag) { tag.TagTípus = ttBeltag; });
        AddMembers<TBtTag>(dom, u"CégformátólFüggőAdatok/BetétiTársaságKültagja"_s, tags, problem,
                           [](TBtTag &tag) { tag.TagTípus = ttKültag; });
    });
}

// This and the three functions below give other files access to the templates in the unnamed
// namespace. They need tags already built, but contributions and votes may be assigned in either
// order, since each pass reopens the tags itself.
void AssignKktContributions(const xml::Document &dom, TTagLista<TKktTag> &tags, bool &problem)
{
    AssignContributions(dom, tags, problem);
}

void AssignBtContributions(const xml::Document &dom, TTagLista<TBtTag> &tags, bool &problem)
{
    AssignContributions(dom, tags, problem);
}

void AssignKktVotes(const xml::Document &dom, TTagLista<TKktTag> &tags, bool &problem)
{
    AssignVotes(dom, tags, problem);
}

void AssignBtVotes(const xml::Document &dom, TTagLista<TBtTag> &tags, bool &problem)
{
    AssignVotes(dom, tags, problem);
}

TProcurator ReadSignatory(const xml::Node &person)
{
    if (!person)
        throw Exception(u"Nincs kiválasztva a cégjegyzésre jogosult személy."_s);
    TProcurator p;
    p.Name = TextAtPath(person, u"Név"_s);
    p.MothersName = TextAtPath(person, u"AnyjaNeve"_s);
    p.Address = AddressRecordOf(ChildAtPath(person, u"Lakóhely/TagoltCím"_s));
    return p;
}

QString GetFoundingDate(const xml::Document &dom)
{
    return Read([&] {
        const xml::Node kelt = ChildAtPath(Root(dom), u"ÁltalánosAdatok/ZáróRendelkezések/Kelt"_s);
        if (!kelt)
            return QString();
        // The text holds a place as well as a date, so the date has to be searched for. The
        // fallback to the clock means that such a template gives a different text on another day.
        // Month and day are padded to two digits, so March prints as 03.
        QDate date;
        if (!ExtractDate(kelt.peekText(), date))
            date = CurrentDateTime().date();
        return date.toString(u"yyyy.MM.dd"_s);
    });
}

// The two minutes differ in their template, in the placeholder that takes the chairman's name and
// in the tag type, which selects the contribution list.
QString GenerateKktFoundingMinutesRTF(const xml::Document &dom, const xml::Node &manager,
                                      const xml::Node &chairman, const TTagLista<TKktTag> &tags)
{
    return GenerateMinutes(u"03alakulojkv"_s, u"<1TagNeve>"_s, dom, manager, chairman, tags);
}

QString GenerateBtFoundingMinutesRTF(const xml::Document &dom, const xml::Node &manager,
                                     const xml::Node &chairman, const TTagLista<TBtTag> &tags)
{
    return GenerateMinutes(u"06alakulojkv"_s, u"<BeltagNeve>"_s, dom, manager, chairman, tags);
}

// Needs no member tags, so the member routines need not run first. The company form comes from the
// template's own type text, which lets one warrant template serve different forms.
QString GenerateSZMFoundingWarrantRTF(const xml::Document &dom, const xml::Node &signatory,
                                      const TLawyer &lawyer)
{
    QString rtf = LoadTemplate(u"meghat"_s);
    const TProcurator person = ReadSignatory(signatory);
    SetGeneratorTag(rtf, GetProgramVersion());
    ReplacePlaceholderAfterArticle(rtf, u"<CégTeljesNeve>"_s, CompanyName(dom, u"Cégnév"_s, true));
    FillProcuratorPlaceholders(person, rtf);
    ReplacePlaceholderValue(rtf, u"<CégSzékhelyeHely>"_s, SeatPlace(dom));
    FillLawyerPlaceholders(lawyer, rtf);
    ReplacePlaceholderValue(rtf, u"<AlapítóOkiratKelte>"_s, GetFoundingDate(dom));
    ReplacePlaceholderValue(rtf, u"<CégRövidNeve>"_s, CompanyName(dom, u"RövidNév"_s, false));
    return rtf;
}
