/*
 * Builds the deed of a contract template as RTF and hands it to a sink for saving and opening.
 * Each form's builder runs buildDeed, which takes one document string through the common sections,
 * the form's own sections and the currency names. The steps find their places by literal search,
 * so order matters: an alternative is marked while its text still stands as in the template.
 * Search texts pass through RTFSourceEscape to match the template's 7-bit source, stored values
 * through TextToRTF. Missing values mostly print as a tab or dots to be filled in by hand.
 */
#include "export/szmrtfexport.h"

#include "export/foundingtext.h"
#include "export/placeholders.h"
#include "export/rtfsink.h"
#include "export/rtftext.h"
#include "export/rtfutils.h"
#include "export/szmrtfexport_kft.h"

#include "contract/model/companyform.h"
#include "contract/model/szerzodesminta.h"
#include "contract/model/vagyon.h"

#include "framework/docutils.h"
#include "framework/exception.h"
#include "framework/fieldvaluechecks.h"
#include "framework/kynodehandler.h"
#include "framework/verstring.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;
using contract::CompanyFormNames, contract::EndsWithCompanyForm,
    contract::TAlrovat_CégIdegenNeveÉsRövidNeve, contract::TAlrovat_CégTevékenységiKöre,
    contract::TAlrovat_Cégvezető, contract::TAlrovat_Cím, contract::TAlrovat_Együttes,
    contract::TAlrovat_MűködésBefejezése, contract::TAlrovat_Név, contract::TAlrovat_SzavazóTag,
    contract::TAlrovat_Székhely, contract::TAlrovat_Tag, contract::TCompanyFormNames,
    contract::TCégAzonosító, contract::TCégNeveÉsRövidNeve, contract::TCégTevékenységiKöre,
    contract::TCégjegyzés, contract::TCégmutató, contract::TCégvezető, contract::TFőtevékenység,
    contract::TKépviselőAdatai, contract::TKönyvvizsgáló, contract::TSZM_TagoltCím,
    contract::TSzemélymutató, contract::TSzerződésminta, contract::TTermészetesSzemély,
    contract::TÁltalánosAdatok, contract::TÜgyintézésHelye;

// Settings may be null; PrintTEAORCodesOnContractTemplates then answers false. The "::" in the
// lambda is needed, because within the class LoadTemplate alone names the member being set here.
TSZMExportContext::TSZMExportContext(const xml::Document *settings)
    : Settings(settings)
    , LoadTemplate([](const QString &name) { return ::LoadTemplate(name); })
{}

QString TSZMExportContext::Template(const QString &name) const
{
    return LoadTemplate(name);
}

// The empty name of an unlisted type is what stops ExportSZMToRTF before any dialog. A new form
// therefore needs a case here as well as in BuildSZMRTF.
QString SZMTemplateName(TkySZMType type)
{
    switch (type) {
    case kySZMKft:
        return u"09_kft_szm_rtfexport"_s;
    case kySZM1szKft:
        return u"09_egysz_kft_szm_rtfexport"_s;
    case kySZMBt:
        return u"06_bt_szm_rtfexport"_s;
    case kySZMZrt:
        return u"10_zrt_szm_rtfexport"_s;
    default:
        return {};
    }
}

// ---- values -------------------------------------------------------------------------------------

QString NodeTextOf(const TkyNodeHandler *handler)
{
    // A null handler, a missing node and an element without text all read as the empty text.
    // Callers rely on this and pass nullptr when a parent element is missing, instead of testing
    // each level themselves.
    if (!handler)
        return {};
    const xml::Node &node = handler->XMLNode();
    // peekText, not text: reading an empty element must not give it a text child.
    return node && NodeHoldsText(node) ? node.peekText().trimmed() : QString();
}

QString ValueRTF(const TkyNodeHandler *handler)
{
    return TextToRTF(NodeTextOf(handler));
}

// The fill-in is RTF already, such as "\tab", and goes out unescaped; only the stored text is
// escaped.
QString ValueRTFOr(const TkyNodeHandler *handler, const QString &fillIn)
{
    const QString text = NodeTextOf(handler);
    return text.isEmpty() ? fillIn : TextToRTF(text);
}

QString AmountRTFOr(const TkyNodeHandler *handler, const QString &fillIn)
{
    // Only digits with an optional fraction after a full stop, such as 3000000 or 12.5, are
    // formatted. Anything else, for example an amount with words in it, prints as it was typed.
    static const QRegularExpression plainNumber(u"^\\d+(\\.\\d+)?$"_s);
    const QString text = NodeTextOf(handler);
    if (text.isEmpty())
        return fillIn;
    return TextToRTF(plainNumber.match(text).hasMatch() ? FormatHungarianNumber(text) : text);
}

QString DeadlineRTFOr(const TkyNodeHandler *handler, const QString &fillIn)
{
    // Accepts full stops or hyphens, blanks around them and one closing full stop: "2024. 3. 5."
    // and "2024-3-5" both print as "2024.03.05". The closing stop is dropped, so a suffix can
    // follow directly, as in "2024.03.05-ig". A text of another shape prints as stored.
    static const QRegularExpression date(
        u"^(\\d{4})\\s*[.-]\\s*(\\d{1,2})\\s*[.-]\\s*(\\d{1,2})\\.?$"_s);
    const QString text = NodeTextOf(handler);
    if (text.isEmpty())
        return fillIn;
    const QRegularExpressionMatch m = date.match(text);
    if (!m.hasMatch())
        return TextToRTF(text);
    return TextToRTF(m.captured(1) + u'.' + m.captured(2).rightJustified(2, u'0') + u'.' +
                     m.captured(3).rightJustified(2, u'0'));
}

QString RegistrationNumberRTFOrTab(const TkyNodeHandler *handler)
{
    // Emptiness is tested on the printed form, so a stored value that yields no printed number
    // also gives the tab.
    const QString text = PrintedCompanyRegistrationNumber(NodeTextOf(handler));
    return text.isEmpty() ? u"\\tab"_s : TextToRTF(text);
}

QString ValueRTFOrTab(const TkyNodeHandler *handler)
{
    return ValueRTFOr(handler, u"\\tab"_s);
}

QString AddressRTFOr(const TSZM_TagoltCím *address, const QString &fillIn)
{
    const QString text = address ? AddressNodeToText(address->XMLNode()) : QString();
    return text.isEmpty() ? fillIn : TextToRTF(text);
}

QString AddressRTFOrTab(const TSZM_TagoltCím *address)
{
    return AddressRTFOr(address, u"\\tab"_s);
}

QString Dots(int count)
{
    return QString(count, u'.');
}

// These characters lie above 127 and are returned unescaped, unlike the full stops of Dots, which
// are the same in RTF.
QString Ellipses(int count)
{
    return QString(count, QChar(0x2026));
}

QString NumberRTF(const TAlrovat *item)
{
    return item ? TextToRTF(item->XMLNode().attributeValue(u"sorszám"_s).trimmed()) : QString();
}

namespace {

// Searches depth first and stops at the first text or CDATA that is more than white space.
// Attributes do not count, so an item with nothing but its number attribute holds no data.
bool nodeHoldsData(const xml::Node &node)
{
    for (xml::Node child = node.firstChild(); child; child = child.nextSibling()) {
        if (child.isElement()) {
            if (nodeHoldsData(child))
                return true;
        } else if ((child.kind() == xml::NodeKind::Text || child.kind() == xml::NodeKind::CData) &&
                   !child.nodeValue().trimmed().isEmpty()) {
            return true;
        }
    }
    return false;
}

} // namespace

const TAlrovat *FirstItem(const IAlrovatList *list)
{
    return list && list->AlrovatCount() > 0 ? list->GetAlrovat(0) : nullptr;
}

bool HoldsData(const TkyNodeHandler *handler)
{
    return handler && handler->XMLNode() && nodeHoldsData(handler->XMLNode());
}

// ---- replacing ----------------------------------------------------------------------------------

void FillPlaceholder(QString &document, const QString &placeholder, const QString &value)
{
    // Only the placeholder is escaped here; the value must be RTF already. "<TársaságCégneve>" is
    // searched as "<T\'e1rsas\'e1gC\'e9gneve>", the way the template holds it.
    FillPlaceholderValue(document, RTFSourceEscape(placeholder), value);
}

// Both texts are RTF source: control words and braces in the replacement take effect. Stored
// values do not belong here, as their backslashes would act as RTF and a character outside code
// page 1250 would throw.
void RewriteSentence(QString &document, const QString &text, const QString &replacement)
{
    document = ReplaceAll(document, RTFSourceEscape(text), RTFSourceEscape(replacement));
}

// Underlines the alternative wherever it stands; when the text is not found, the document stays as
// it is. The mark is put around the text and not noted anywhere, so marking the same alternative
// twice would nest the underlining.
void MarkOption(QString &document, const QString &alternative)
{
    const QString escaped = RTFSourceEscape(alternative);
    document = ReplaceAll(document, escaped, UnderlineRTF(escaped));
}

namespace {} // namespace

void MarkChoice(QString &document, const TkyNodeHandler *handler,
                std::initializer_list<TSZMChoice> choices)
{
    // A known value underlines its alternative, an unknown one is written out below the
    // alternatives, and an empty or default one leaves the document alone. The value has to equal
    // a choice exactly, apart from white space at its ends.
    const QString value = NodeTextOf(handler);
    if (value.isEmpty() || choices.size() == 0)
        return;
    for (const TSZMChoice &choice : choices) {
        if (choice.Value == value) {
            // A choice with an empty alternative recognises its value but marks nothing. Without
            // such an entry the value would fall through and be written into the deed as the
            // company's own wording.
            if (!choice.Alternative.isEmpty())
                MarkOption(document, choice.Alternative);
            return;
        }
    }
    // A wording no alternative stands for (an older template's) is the company's own provision:
    // it stands where the chosen alternative would, after the last one. A value the element holds
    // by default chooses nothing.
    if (value == handler->DefaultValue())
        return;
    // Steps back over choices without a text to the last one that has a line in the template. The
    // list is not empty here, so end() - 1 exists. The loop can stop at a first choice that has no
    // text either, hence the test after it.
    const TSZMChoice *last = choices.end() - 1;
    while (last != choices.begin() && last->Alternative.isEmpty())
        --last;
    if (!last->Alternative.isEmpty())
        WriteKeptWording(document, last->Alternative, value);
}

void WriteLineAfter(QString &document, const QString &lastLine, const QString &line)
{
    // The line searched for is RTF source and gets escaped here, while the line to insert must
    // come as finished RTF.
    const QString search = RTFSourceEscape(lastLine);
    const QString written = u"\\tab "_s + line + u"\\par\r\n"_s;
    const QString lineEnd = u"\\par"_s;
    QString out;
    out.reserve(document.size() + written.size());
    qsizetype from = 0;
    // Each round copies the source up to the end of the line found and adds the new line. The
    // search goes on in the unchanged source behind that point, so an inserted line is never
    // searched, even if it repeats the text.
    for (qsizetype at = document.indexOf(search); at >= 0; at = document.indexOf(search, from)) {
        qsizetype end = document.indexOf(lineEnd, at + search.size());
        // A hit with no paragraph end after it ends the search; the rest is then copied unchanged
        // below.
        if (end < 0)
            break;
        end += lineEnd.size();
        // The line break after "\par" belongs to the line found. Taking it along keeps the source
        // lines apart: the new line starts on its own and ends with its own CR LF.
        if (document.mid(end, 2) == u"\r\n"_s)
            end += 2;
        out += QStringView(document).mid(from, end - from);
        out += written;
        from = end;
    }
    out += QStringView(document).mid(from);
    document = out;
}

void WriteKeptWording(QString &document, const QString &alternative, const QString &wording)
{
    // Every "<" of the wording is text, never a placeholder that a later fill would replace.
    WriteLineAfter(document, alternative, UnderlineRTF(GuardedTextRTF(wording)));
}

void WriteKeptClause(QString &document, const QString &lastLine, const TkyNodeHandler *handler)
{
    const QString value = NodeTextOf(handler);
    // The order of the tests matters: a null handler reads as empty text, so DefaultValue is not
    // called on it.
    if (!value.isEmpty() && value != handler->DefaultValue())
        WriteKeptWording(document, lastLine, value);
}

void FillList(QString &document, const QString &search, const IAlrovatList *list,
              const std::function<QString(const TAlrovat &item, int index)> &itemText)
{
    // The items are collected first and put in with one replacement. An empty or null list
    // therefore replaces the search text with nothing, which also removes a "\par" that is part of
    // it. The callback must return finished RTF, and its index is the position in the list,
    // counted from 0.
    QString items;
    const int count = list ? list->AlrovatCount() : 0;
    for (int i = 0; i < count; ++i)
        if (const TAlrovat *item = list->GetAlrovat(i))
            items += itemText(*item, i);
    ReplaceList(document, search, items);
}

void ReplaceList(QString &document, const QString &search, const QString &items)
{
    document = ReplaceAll(document, RTFSourceEscape(search), items);
}

// ---- persons, firms, members --------------------------------------------------------------------

void FillPersonOrFirm(QString &fragment, const TSzemélymutató *személymutató,
                      const TCégAzonosító *cégAzonosító, const TPersonOrFirmPlaceholders &names)
{
    // The placeholders of the person and of the firm are all filled, whichever the member is. The
    // side that is null gives tabs, so no placeholder of either block stays in the deed.
    FillPlaceholder(fragment, names.Név,
                    ValueRTFOrTab(személymutató ? személymutató->Név : nullptr));
    FillPlaceholder(fragment, names.Lakcím,
                    AddressRTFOrTab(személymutató && személymutató->Lakóhely
                                        ? személymutató->Lakóhely->TagoltCím
                                        : nullptr));
    FillPlaceholder(fragment, names.CégNév,
                    ValueRTFOrTab(cégAzonosító ? cégAzonosító->Név : nullptr));
    FillPlaceholder(
        fragment, names.Cégjegyzékszám,
        RegistrationNumberRTFOrTab(cégAzonosító ? cégAzonosító->Cégjegyzékszám : nullptr));
    FillPlaceholder(fragment, names.Székhely,
                    AddressRTFOrTab(cégAzonosító ? cégAzonosító->TagoltCím : nullptr));
    // The first representative; a list left empty by a damaged file gives tabs.
    const TKépviselőAdatai *képviselő =
        cégAzonosító ? FirstItemOf<TKépviselőAdatai>(cégAzonosító->KépviseletreJogosultak)
                     : nullptr;
    FillPlaceholder(fragment, names.KépviselőNeve,
                    ValueRTFOrTab(képviselő ? képviselő->Név : nullptr));
    FillPlaceholder(fragment, names.KépviselőLakcím,
                    AddressRTFOrTab(képviselő ? képviselő->TagoltCím : nullptr));
}

TMemberParts MemberParts(const TAlrovat *item)
{
    // Two item classes can hold a member, and the casts tell them apart. A null item or one of
    // another class matches neither and gives two null parts, which FillPersonOrFirm prints as
    // tabs.
    const TTermészetesSzemély *person = nullptr;
    const TCégmutató *firm = nullptr;
    if (const auto *voting = dynamic_cast<const TAlrovat_SzavazóTag *>(item)) {
        person = voting->TermészetesSzemély;
        firm = voting->Cégmutató;
    } else if (const auto *partner = dynamic_cast<const TAlrovat_Tag *>(item)) {
        person = partner->TermészetesSzemély;
        firm = partner->Cégmutató;
    }
    return {person ? person->Személymutató : nullptr, firm ? firm->CégAzonosító : nullptr};
}

QString MemberName(const TAlrovat *item)
{
    const TMemberParts parts = MemberParts(item);
    // The person's name goes first; the firm's is read only when that is empty. The result is
    // plain text, not RTF, so it has to be escaped before it goes into a deed.
    const QString name = NodeTextOf(parts.Személymutató ? parts.Személymutató->Név : nullptr);
    return name.isEmpty() ? NodeTextOf(parts.CégAzonosító ? parts.CégAzonosító->Név : nullptr)
                          : name;
}

void FillMemberItem(QString &fragment, const TAlrovat &item, const QString &number)
{
    // The number goes in as it comes, so the caller has to pass it as RTF.
    FillPlaceholder(fragment, u"<S>"_s, number);
    const TMemberParts parts = MemberParts(&item);
    FillPersonOrFirm(fragment, parts.Személymutató, parts.CégAzonosító);
}

// ---- common sections ----------------------------------------------------------------------------

bool PrintTEAORCodesOnContractTemplates(const xml::Document *settings)
{
    if (!settings)
        return false;
    const xml::Node options =
        FindChildElement(settings->documentElement(), u"ProgramBeállításai"_s);
    const xml::Node setting = FindChildElement(options, u"TEÁORNyomtatásaSzerződésmintára"_s);
    // The setting counts as on only when its text equals this word exactly, with no trimming.
    // Missing settings or a missing element mean that no codes are printed.
    return setting && NodeHoldsText(setting) && setting.peekText() == u"Bekapcsolva"_s;
}

namespace {

QString activityText(const TkyNodeHandler *code, const TkyNodeHandler *name, bool printCodes)
{
    // With codes on, the code 1234 and the name "Minta" give "1234'08 Minta". The apostrophe has
    // no backslash before it, so RTF reads it as plain text and not as a hex escape.
    return printCodes ? ValueRTF(code) + u"'08 "_s + ValueRTFOrTab(name) : ValueRTFOrTab(name);
}

// The names of a joint-signing group: the group's own list, or the two old fields when the list
// holds nothing (a template the format change left unconverted).
QList<const TkyNodeHandler *> jointSigners(const TAlrovat_Együttes &group)
{
    QList<const TkyNodeHandler *> names;
    bool listHoldsData = false;
    const int count = group.EgyüttJegyzők ? group.EgyüttJegyzők->AlrovatCount() : 0;
    for (int i = 0; i < count; ++i) {
        const TAlrovat_Név *item = group.EgyüttJegyzők->GetAlrovat(i);
        // A null item keeps its place as a null name. If another entry holds a name, the whole
        // list is returned, and the empty entries print as tabs to be filled in.
        names << (item ? item->Név : nullptr);
        listHoldsData = listHoldsData || !NodeTextOf(names.constLast()).isEmpty();
    }
    if (listHoldsData)
        return names;
    return {group.EgyikJegyző, group.MásikJegyző};
}

// The group's item: the sub-template's first line with the first name, its second and third
// lines again for each further name, then its last line.
QString jointSigningItem(const TAlrovat_Együttes &group, int index,
                         const TSZMExportContext &context)
{
    const QStringList lines = SplitLines(context.Template(u"cegjegyzes_egyuttes_szm_rtfexport"_s));
    const QList<const TkyNodeHandler *> names = jointSigners(group);
    const QString first = u"<EgyüttesCégjegyzésiJoggalRendelkező1>"_s;
    const QString further = u"<EgyüttesCégjegyzésiJoggalRendelkező2>"_s;
    QString item;
    if (lines.size() == 4) {
        item = lines.at(0) + u"\r\n"_s;
        for (qsizetype i = 1; i < names.size(); ++i) {
            QString next = lines.at(1) + u"\r\n"_s + lines.at(2) + u"\r\n"_s;
            // Each copy is filled before it is added to the item. Filled afterwards, every copy
            // would get the same name, since all of them hold the same placeholder.
            FillPlaceholder(next, further, ValueRTFOrTab(names.at(i)));
            item += next;
        }
        item += lines.at(3) + u"\r\n"_s;
    } else { // not the expected layout: filled as it stands
        item = lines.join(u"\r\n"_s) + u"\r\n"_s;
        // value(1) gives null when the list holds a single name, and so a tab; at(1) would be out
        // of range.
        FillPlaceholder(item, further, ValueRTFOrTab(names.value(1)));
    }
    FillPlaceholder(item, u"<S>"_s, TextToRTF(IntToLetters(index)));
    FillPlaceholder(item, first, ValueRTFOrTab(names.value(0)));
    return item;
}

void fillAuditor(QString &document, const TKönyvvizsgáló *auditor)
{
    if (!auditor)
        return;
    // The stored value lacks the letter and the "\i0" that stand before the words in the deed, so
    // each pair joins the stored wording to the exact source text to underline.
    MarkChoice(
        document, auditor->ÁllandóKönyvvizsgáló,
        {{u"működik."_s, u"a) \\i0 működik."_s}, {u"nem működik."_s, u"b) \\i0 nem működik."_s}});
    // Each of these may be null, since an auditor can be a person or a firm and need not have a
    // deputy. The two lambdas and the tests below turn the missing ones into tabs.
    const auto *person = auditor->Személymutató;
    const auto *firm = auditor->Cégmutató ? auditor->Cégmutató->CégAzonosító : nullptr;
    const auto *responsible =
        auditor->SzemélyiFelelős ? auditor->SzemélyiFelelős->Személymutató : nullptr;
    const auto *deputy = auditor->Helyettes ? auditor->Helyettes->Személymutató : nullptr;
    auto residence = [](const TSzemélymutató *p) {
        return AddressRTFOrTab(p && p->Lakóhely ? p->Lakóhely->TagoltCím : nullptr);
    };
    auto name = [](const TSzemélymutató *p) { return ValueRTFOrTab(p ? p->Név : nullptr); };
    FillPlaceholder(document, u"<KönyvvizsgálóNeve>"_s, name(person));
    FillPlaceholder(document, u"<KönyvvizsgálóLakcíme>"_s, residence(person));
    FillPlaceholder(document, u"<KönyvvizsgálóNyilvántartásiSzáma>"_s,
                    ValueRTFOrTab(auditor->KamaraiNyilvántartásiSzám));
    FillPlaceholder(document, u"<KönyvvizsgálóCégNeve>"_s,
                    ValueRTFOrTab(firm ? firm->Név : nullptr));
    FillPlaceholder(document, u"<KönyvvizsgálóCégjegyzékSzáma>"_s,
                    RegistrationNumberRTFOrTab(firm ? firm->Cégjegyzékszám : nullptr));
    FillPlaceholder(document, u"<KönyvvizsgálóSzékhelye>"_s,
                    AddressRTFOrTab(firm ? firm->TagoltCím : nullptr));
    FillPlaceholder(document, u"<KönyvvizsgálóFelelősSzemélyNeve>"_s, name(responsible));
    FillPlaceholder(document, u"<KönyvvizsgálóFelelősSzemélyNyilvántartásiSzáma>"_s,
                    ValueRTFOrTab(auditor->SzemélyiFelelős
                                      ? auditor->SzemélyiFelelős->KamaraiNyilvántartásiSzám
                                      : nullptr));
    FillPlaceholder(document, u"<KönyvvizsgálóFelelősSzemélyLakcíme>"_s, residence(responsible));
    FillPlaceholder(document, u"<HelyettesKönyvvizsgálóNeve>"_s, name(deputy));
    FillPlaceholder(document, u"<HelyettesKönyvvizsgálóLakcíme>"_s, residence(deputy));
    FillPlaceholder(document, u"<HelyettesKönyvvizsgálóMegbízásKezdete>"_s,
                    ValueRTFOrTab(auditor->MegbízásKezdete));
    FillPlaceholder(document, u"<HelyettesKönyvvizsgálóMegbízásLejárata>"_s,
                    ValueRTFOrTab(auditor->MegbízásVége));
}

} // namespace

void FillCommonSZMSections(QString &document, const TSzerződésminta &model,
                           const TSZMExportContext &context)
{
    const TÁltalánosAdatok *data = model.ÁltalánosAdatok;
    if (!data)
        return;

    // Names.
    const TCégNeveÉsRövidNeve *names = data->CégNeveÉsRövidNeve;
    FillPlaceholder(document, u"<TársaságCégneve>"_s,
                    ValueRTFOrTab(names ? names->CégNév : nullptr));
    FillPlaceholder(document, u"<TársaságRövidCégneve>"_s,
                    ValueRTFOrTab(names ? names->RövidNév : nullptr));
    // The search text takes in the "\tab" and "\par" around the marker, so the whole paragraph
    // gives way to the items. Each item therefore brings its own paragraph ends, and an empty list
    // leaves no blank line.
    FillListOf<TAlrovat_CégIdegenNeveÉsRövidNeve>(
        document, u"\\tab <<TársaságIdegenÉsRövidNevei>>\\par"_s, data->CégIdegenNeveÉsRövidNeve,
        [](const TAlrovat_CégIdegenNeveÉsRövidNeve &item, int) {
            QString fragment = RTFSourceEscape(
                u"\\tab A társaság idegen nyelvű cégneve:\\~ <TársaságIdegenNyelvűCégneve>\\par"
                "\\tab A társaság idegen nyelvű rövidített cégneve:  "
                "<TársaságIdegenNyelvűRövidítettCégneve>\\par"_s);
            // The value is put in after the source was escaped. Joined to the source before, a
            // character outside code page 1250 would make RTFSourceEscape throw, whereas TextToRTF
            // writes it as a Unicode escape.
            FillPlaceholder(fragment, u"<TársaságIdegenNyelvűCégneve>"_s,
                            ValueRTFOrTab(item.CégNév));
            FillPlaceholder(fragment, u"<TársaságIdegenNyelvűRövidítettCégneve>"_s,
                            ValueRTFOrTab(item.RövidNév));
            return fragment;
        });

    // Seat. The address goes through TextToRTF like every other value: a "{" or "\" typed into
    // it must not break the deed.
    const auto *seat = FirstItemOf<TAlrovat_Székhely>(data->CégSzékhelye);
    // The empty fill-in makes a missing seat print as nothing, while the other addresses below
    // leave a tab.
    FillPlaceholder(document, u"<TársaságSzékhelye>"_s,
                    AddressRTFOr(seat ? seat->Cím : nullptr, QString()));
    const TÜgyintézésHelye *administration = seat ? seat->ÜgyintézésHelye : nullptr;
    MarkChoice(document, administration ? administration->Érték : nullptr,
               {{u"a"_s, u"a) \\i0 egyben a központi ügyintézés helye is."_s},
                {u"b"_s, u"b) \\i0 nem azonos a központi ügyintézés helyével:"_s}});
    FillPlaceholder(document, u"<TársaságKözpontiÜgyintézésHelye>"_s,
                    AddressRTFOrTab(administration ? administration->Cím : nullptr));

    // Sites and branches.
    auto addressList = [&](const QString &search, const IAlrovatList *list,
                           const QString &placeholder) {
        FillListOf<TAlrovat_Cím>(document, search, list, [&](const TAlrovat_Cím &item, int) {
            // The placeholder is both written into the fragment and searched in it, so the same
            // string has to serve for both. It goes in unescaped here, because the whole fragment
            // is escaped at once.
            QString fragment = RTFSourceEscape(u"\\tab "_s + placeholder + u"\\par "_s);
            FillPlaceholder(fragment, placeholder, AddressRTFOrTab(item.Cím));
            return fragment;
        });
    };
    addressList(u"<<TársaságTelephelyei>>\\par"_s, data->CégTelephelye, u"<TársaságTelephelye>"_s);
    addressList(u"<<TársaságFiókTelepei>>\\par"_s, data->CégFióktelepe, u"<TársaságFiókTelepe>"_s);

    // Activities.
    if (const TCégTevékenységiKöre *activities = data->CégTevékenységiKöre) {
        // The setting is read once and used for the main activity and the others alike, so one
        // deed never mixes activities with and without codes.
        const bool printCodes = PrintTEAORCodesOnContractTemplates(context.Settings);
        const TFőtevékenység *main = activities->Főtevékenység;
        FillPlaceholder(document, u"<Főtevékenység>"_s,
                        activityText(main ? main->TEÁOR_08 : nullptr,
                                     main ? main->TevékenységiKörMegnevezés : nullptr, printCodes));
        FillListOf<TAlrovat_CégTevékenységiKöre>(
            document, u"<<EgyébTevékenységiKörök>>\\par"_s, activities->Felsorolás,
            [&](const TAlrovat_CégTevékenységiKöre &item, int) {
                QString fragment = RTFSourceEscape(u"\\tab <EgyébTevékenységiKör>\\par "_s);
                FillPlaceholder(
                    fragment, u"<EgyébTevékenységiKör>"_s,
                    activityText(item.TEÁOR_08, item.TevékenységiKörMegnevezés, printCodes));
                return fragment;
            });
    }

    // Duration: the alternative is marked while its placeholder stands.
    const auto *duration = FirstItemOf<TAlrovat_MűködésBefejezése>(data->MűködésBefejezése);
    MarkChoice(document, duration ? duration->Érték : nullptr,
               {{u"határozatlan"_s, u"a) \\i0 határozatlan"_s},
                {u"határozott"_s, u"b) \\i0 határozott, <MűködésIdőtartama>-ig"_s}});
    // The fill lands inside the alternative marked above, so a chosen deadline is underlined
    // together with its words. Filled first, the date would replace part of the text MarkChoice
    // looks for, and nothing would be marked.
    FillPlaceholder(document, u"<MűködésIdőtartama>"_s,
                    DeadlineRTFOr(duration ? duration->BefejezésIdeje : nullptr, Dots(76)));

    // Signing rights.
    if (const TCégjegyzés *signing = data->Cégjegyzés) {
        FillListOf<TAlrovat_Név>(document, u"\\tab <<ÖnállóCégjegyzésreJogosultak>>\\par"_s,
                                 signing->Önálló, [](const TAlrovat_Név &item, int) {
                                     QString fragment = RTFSourceEscape(
                                         u"\\tab Név: <ÖnállóCégjegyzésreJogosult>\\par "_s);
                                     FillPlaceholder(fragment, u"<ÖnállóCégjegyzésreJogosult>"_s,
                                                     ValueRTFOrTab(item.Név));
                                     return fragment;
                                 });
        FillListOf<TAlrovat_Együttes>(
            document, u"\\i\\tab\\i0 <<EgyüttesCégjegyzésiJoggalRendelkezők>>\\par"_s,
            signing->Együttes, [&](const TAlrovat_Együttes &group, int index) {
                // The group's index becomes its letter, so the groups are lettered in list order.
                // The sub-template is loaded again for each group through the context.
                return jointSigningItem(group, index, context);
            });
    }

    fillAuditor(document, data->Könyvvizsgáló);
}

void FillCompanyManagerSection(QString &document, const TSzerződésminta &model)
{
    // FillCommonSZMSections does not do this part; a form whose deed has a company manager section
    // must call it from its own filler. Without the manager element the section stays as the
    // template has it.
    const TCégvezető *manager = model.ÁltalánosAdatok ? model.ÁltalánosAdatok->Cégvezető : nullptr;
    if (!manager)
        return;
    MarkChoice(document, manager->Érték,
               {{u"sor kerülhet."_s, u"a) \\i0 sor kerülhet."_s},
                {u"nem kerülhet sor."_s, u"b) \\i0 nem kerülhet sor."_s}});
    FillListOf<TAlrovat_Cégvezető>(
        document, u"\\tab <<Cégvezetők>>\\par"_s, manager->KinevezettMunkavállaló,
        [](const TAlrovat_Cégvezető &item, int) {
            // The fragment ends with an empty paragraph, which sets one manager apart from the
            // next.
            QString fragment = RTFSourceEscape(
                u"\\tab Név: <CégvezetőNeve>\\par\r\n"
                "\\tab Lakcím: <CégvezetőLakcíme>\\par\r\n"
                "\\tab Kinevezés kezdő időpontja: <CégvezetőKinevezésIdőpontja>\\par\r\n"
                "\\par\r\n"_s);
            const TSzemélymutató *person = item.Személymutató;
            FillPlaceholder(fragment, u"<CégvezetőNeve>"_s,
                            ValueRTFOrTab(person ? person->Név : nullptr));
            FillPlaceholder(fragment, u"<CégvezetőLakcíme>"_s,
                            AddressRTFOrTab(person && person->Lakóhely ? person->Lakóhely->TagoltCím
                                                                       : nullptr));
            FillPlaceholder(fragment, u"<CégvezetőKinevezésIdőpontja>"_s,
                            ValueRTFOrTab(item.KinevezésIdőpontja));
            return fragment;
        });
    // The second choice of the section works like the first: the letter and "\i0" in the search
    // text tie the mark to the alternative's own line instead of any sentence with the same word.
    MarkChoice(document, manager->ÁltalánosKépviseletiJog,
               {{u"biztosíthat."_s, u"a) \\i0 biztosíthat."_s},
                {u"nem biztosíthat."_s, u"b) \\i0 nem biztosíthat."_s}});
}

// ---- the driver ---------------------------------------------------------------------------------

namespace {

// The deed writes the company form after the names, its long name after the full name and its
// abbreviation after the short name; a name that already ends with the form, in either spelling,
// stands alone.
void dropFormAfterFinishedNames(QString &document, const TSzerződésminta &model, TkySZMType type)
{
    // This has to run while the name placeholders still stand, so before FillCommonSZMSections.
    // Once a name is filled in, the search for the placeholder followed by the form finds nothing.
    const TCégNeveÉsRövidNeve *names =
        model.ÁltalánosAdatok ? model.ÁltalánosAdatok->CégNeveÉsRövidNeve : nullptr;
    const TCompanyFormNames form = CompanyFormNames(type);
    if (!names || form.Long.isEmpty())
        return;
    const struct
    {
        QString Placeholder;
        const TkyNodeHandler *Name;
        QString Form;
    } lines[] = {{u"<TársaságCégneve>"_s, names->CégNév, form.Long},
                 {u"<TársaságRövidCégneve>"_s, names->RövidNév, form.Short}};
    // If the short form is "Kft." and the stored short name "Minta Kft.", the text
    // "<TársaságRövidCégneve> Kft." shrinks to the placeholder alone. The deed then reads "Minta
    // Kft." and not "Minta Kft. Kft.". Each name is tested by itself, so one may lose the form
    // while the other keeps it.
    for (const auto &line : lines)
        if (EndsWithCompanyForm(NodeTextOf(line.Name), form))
            document = ReplaceAll(document, RTFSourceEscape(line.Placeholder + u" "_s + line.Form),
                                  RTFSourceEscape(line.Placeholder));
}

// The steps every deed takes: its base template with the program version, the common sections,
// then the form's own.
using TSectionFiller = void (*)(QString &, const TSzerződésminta &, const TSZMExportContext &);
QString buildDeed(TkySZMType type, TSectionFiller fillSections, const TSzerződésminta &model,
                  const TSZMExportContext &context)
{
    // The template comes through the context and not from the global loader, so a context with
    // another loader also governs the base template.
    QString document = context.Template(SZMTemplateName(type));
    SetGeneratorTag(document, GetProgramVersion());
    dropFormAfterFinishedNames(document, model, type);
    FillCommonSZMSections(document, model, context);
    fillSections(document, model, context);
    // Every amount in the template's own currency, that of its capital.
    const contract::TTársaságVagyona *capital =
        model.ÁltalánosAdatok ? model.ÁltalánosAdatok->TársaságVagyona : nullptr;
    // The currency is filled last, so that placeholders brought in by the section fillers are
    // reached too. Without a capital element or a stored currency the empty text gives "Ft" and
    // "forint".
    const TCurrencyNames currency =
        CurrencyNamesOf(NodeTextOf(capital ? capital->Pénznem : nullptr));
    FillPlaceholder(document, u"<Pénznem>"_s, TextToRTF(currency.Short));
    FillPlaceholder(document, u"<PénznemSzövegesen>"_s, TextToRTF(currency.Long));
    return document;
}

} // namespace

QString BuildKftSZMRTF(const TSzerződésminta &model, const TSZMExportContext &context)
{
    return buildDeed(kySZMKft, &FillKftSections, model, context);
}

QString Build1szKftSZMRTF(const TSzerződésminta &model, const TSZMExportContext &context)
{
    return buildDeed(kySZM1szKft, &Fill1szKftSections, model, context);
}

QString BuildBtSZMRTF(const TSzerződésminta &model, const TSZMExportContext &context)
{
    return buildDeed(kySZMBt, &FillBtSections, model, context);
}

QString BuildZrtSZMRTF(const TSzerződésminta &model, const TSZMExportContext &context)
{
    return buildDeed(kySZMZrt, &FillZrtSections, model, context);
}

QString BuildSZMRTF(const TSzerződésminta &model, TkySZMType type, const TSZMExportContext &context)
{
    // Gives the empty text for a type without a deed, the same types for which SZMTemplateName has
    // no name. The two switches have to stay in step: a type with a name but no case here would be
    // saved as an empty file.
    switch (type) {
    case kySZMKft:
        return BuildKftSZMRTF(model, context);
    case kySZM1szKft:
        return Build1szKftSZMRTF(model, context);
    case kySZMBt:
        return BuildBtSZMRTF(model, context);
    case kySZMZrt:
        return BuildZrtSZMRTF(model, context);
    default:
        return {};
    }
}

bool ExportSZMToRTF(const TSzerződésminta &model, TkySZMType type, IRTFDocumentSink &sink,
                    const xml::Document *settings)
{
    // Wraps the settings in a context with the standard template loader; the temporary lives until
    // the export returns.
    return ExportSZMToRTF(model, type, sink, TSZMExportContext(settings));
}

bool ExportSZMToRTF(const TSzerződésminta &model, TkySZMType type, IRTFDocumentSink &sink,
                    const TSZMExportContext &context)
{
    if (SZMTemplateName(type).isEmpty())
        return false; // no deed for this form: no dialog, no empty file
    // The deed is complete before the dialog shows; a failure leaves nothing written.
    const QString deed = BuildSZMRTF(model, type, context);
    // False thus means either that the form has no deed or that the user cancelled. A missing
    // template or a failed write comes as an exception instead.
    return SaveAndOpenRTF(sink, deed);
}
