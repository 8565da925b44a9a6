#pragma once

#include "framework/kytypes.h"
#include "framework/rovat.h"

#include <QString>

#include <functional>
#include <initializer_list>

class IRTFDocumentSink;
namespace xml {
class Document;
}
namespace contract {
class TSzerződésminta;
class TSZM_TagoltCím;
class TSzemélymutató;
class TCégAzonosító;
} // namespace contract

// The editable deed of a contract template: the statutory wording of the company form comes from
// an RTF template, the template's values are filled into its placeholders, and of every statutory
// choice the alternative the template holds is underlined while the others stay plain.
//
// The document is one string of RTF source, edited by whole-text replacement (ReplaceAll) in a
// fixed order: an alternative is marked while a placeholder in it still stands, and filled after.
// Every search string, alternative, rewritten sentence and fragment is written in the code with
// its letters out and turned into template source by RTFSourceEscape, the function the template
// generator writes the templates with. Values are inserted as the model stores them. Nothing
// here changes the model: texts are read without creating nodes and without asking for states.

// What an export needs besides the model: the settings document (may be null: activity codes
// off) and where the templates come from (LoadTemplate; tests put another source in).
struct TSZMExportContext
{
    const xml::Document *Settings = nullptr;
    std::function<QString(const QString &name)> LoadTemplate;

    explicit TSZMExportContext(const xml::Document *settings = nullptr);
    QString Template(const QString &name) const; // throws Exception when a template is missing
};

// The base template of a company form; "" for the forms without a deed (Kkt, Ec, one-member Zrt,
// undefined).
QString SZMTemplateName(TkySZMType type);

// Builds the deed of the form, asks the sink for a file name, writes the file and opens it. True
// when a file was written. A form without a deed shows nothing and writes nothing; Cancel writes
// and opens nothing. A failure to build or to write throws Exception before anything is opened.
bool ExportSZMToRTF(const contract::TSzerződésminta &model, TkySZMType type, IRTFDocumentSink &sink,
                    const xml::Document *settings);
// The same with the templates and settings of the context.
bool ExportSZMToRTF(const contract::TSzerződésminta &model, TkySZMType type, IRTFDocumentSink &sink,
                    const TSZMExportContext &context);
// The finished deed of a form; "" for a form without one.
QString BuildSZMRTF(const contract::TSzerződésminta &model, TkySZMType type,
                    const TSZMExportContext &context);
QString BuildKftSZMRTF(const contract::TSzerződésminta &model, const TSZMExportContext &context);
QString Build1szKftSZMRTF(const contract::TSzerződésminta &model, const TSZMExportContext &context);

// ---- values ----------------------------------------------------------------------------------

// The trimmed text of a handler's element or attribute; "" for a missing handler or node and for
// an element that holds more than text.
QString NodeTextOf(const TkyNodeHandler *handler);
QString ValueRTF(const TkyNodeHandler *handler); // TextToRTF of the text
// The text as RTF, or the fill-in (already RTF) when the text is empty.
QString ValueRTFOr(const TkyNodeHandler *handler, const QString &fillIn);
QString ValueRTFOrTab(const TkyNodeHandler *handler); // a tab for an empty text
// An amount as the founding exports write it, its digits in groups of three ("1 234 567"), or the
// fill-in when it is empty; a text that is not a number is written as it stands.
QString AmountRTFOr(const TkyNodeHandler *handler, const QString &fillIn);
// A date that the deed's text follows with "-ig": "2030.12.31" however it was typed ("2030.12.31.",
// "2030-12-31"), or the fill-in when it is empty; a text that is not a date is written as it
// stands.
QString DeadlineRTFOr(const TkyNodeHandler *handler, const QString &fillIn);
// A company registration number in the registry's form (01-10-045678), however it was typed; a
// tab for an empty one.
QString RegistrationNumberRTFOrTab(const TkyNodeHandler *handler);
// The one-line address as RTF, or the fill-in when it is empty (also for a missing address).
QString AddressRTFOr(const contract::TSZM_TagoltCím *address, const QString &fillIn);
QString AddressRTFOrTab(const contract::TSZM_TagoltCím *address);
// n copies of a fill-in character ("." or the ellipsis U+2026, which the file gets as 0x85).
QString Dots(int count);
QString Ellipses(int count);
// The "sorszám" attribute of a list item as RTF.
QString NumberRTF(const TAlrovat *item);
// The first item of a list or rubric; null for an empty one (a file may be damaged) or an item of
// another class.
const TAlrovat *FirstItem(const IAlrovatList *list);
template<class T>
const T *FirstItemOf(const IAlrovatList *list)
{
    return dynamic_cast<const T *>(FirstItem(list));
}
// Whether any element under node holds a text other than blanks (attributes do not count).
bool HoldsData(const TkyNodeHandler *handler);

// ---- replacing -------------------------------------------------------------------------------

// Every occurrence of the placeholder (letters written out) replaced by value (RTF), guarded as
// every placeholder's value is (FillPlaceholderValue).
void FillPlaceholder(QString &document, const QString &placeholder, const QString &value);
// Every occurrence of the text (letters written out) replaced by the replacement (likewise).
void RewriteSentence(QString &document, const QString &text, const QString &replacement);
// Underlines every occurrence of the alternative (letters written out).
void MarkOption(QString &document, const QString &alternative);

// The line (RTF) on a line of its own after the line of each occurrence of lastLine (letters
// written out).
void WriteLineAfter(QString &document, const QString &lastLine, const QString &line);
// The wording on its own line, underlined as a chosen alternative, after the line of each
// occurrence of the alternative.
void WriteKeptWording(QString &document, const QString &alternative, const QString &wording);

// One alternative of a statutory choice: the stored value that selects it and its text. An empty
// text: the value the editor writes while no alternative is chosen.
struct TSZMChoice
{
    QString Value;
    QString Alternative;
};
// Marks the alternative of the first value equal to the handler's text (exactly). A text that no
// value equals and that is not the element's default (the wording of an older template) is
// written underlined on a line of its own after the last alternative's line, where the chosen
// alternative's text would stand.
void MarkChoice(QString &document, const TkyNodeHandler *handler,
                std::initializer_list<TSZMChoice> choices);
// A wording of an older template that the handler holds for a clause the deed offers no
// alternatives for (nor the editor options): written underlined on a line of its own after each
// line that holds lastLine (letters written out), the chapter's last fixed text. Nothing for an
// empty text or the element's default.
void WriteKeptClause(QString &document, const QString &lastLine, const TkyNodeHandler *handler);

// The list's search string (letters written out) replaced by the items' texts, joined.
void ReplaceList(QString &document, const QString &search, const QString &items);
// The list helper: the search string (letters written out, with the RTF around the list
// placeholder) replaced by the items' texts in document order, nothing between them; an empty
// list removes the search string. itemText gets each item and its index from 0.
void FillList(QString &document, const QString &search, const IAlrovatList *list,
              const std::function<QString(const TAlrovat &item, int index)> &itemText);
// The same for the items of one class (items of another class give nothing).
template<class T, class F>
void FillListOf(QString &document, const QString &search, const IAlrovatList *list, F itemText)
{
    FillList(document, search, list, [&](const TAlrovat &item, int index) {
        const T *typed = dynamic_cast<const T *>(&item);
        return typed ? QString(itemText(*typed, index)) : QString();
    });
}

// ---- sections every form fills ---------------------------------------------------------------

// Whether the settings switch the activity codes on ("Bekapcsolva"); a missing settings document
// or element gives false, and nothing is created.
bool PrintTEAORCodesOnContractTemplates(const xml::Document *settings);
// Names, seat, sites, branches, activities, duration, signing rights and auditor.
void FillCommonSZMSections(QString &document, const contract::TSzerződésminta &model,
                           const TSZMExportContext &context);
// The company manager section.
void FillCompanyManagerSection(QString &document, const contract::TSzerződésminta &model);
// A member item of the Kft, the Bt or the Zrt member lists: a person or a firm, numbered.
void FillMemberItem(QString &fragment, const TAlrovat &item, const QString &number);
// The person, firm and first-representative lines of a member, officer or founder: "<Név>",
// "<Lakcím>", "<CégNév>", "<Cégjegyzékszám>", "<Székhely>", "<KépviseletreJogosultNeve>",
// "<KépviseletreJogosultLakcím>" (or the names given for the founder's block; an empty name is
// left alone).
struct TPersonOrFirmPlaceholders
{
    QString Név = QStringLiteral("<Név>");
    QString Lakcím = QStringLiteral("<Lakcím>");
    QString CégNév = QStringLiteral("<CégNév>");
    QString Cégjegyzékszám = QStringLiteral("<Cégjegyzékszám>");
    QString Székhely = QStringLiteral("<Székhely>");
    QString KépviselőNeve = QStringLiteral("<KépviseletreJogosultNeve>");
    QString KépviselőLakcím = QStringLiteral("<KépviseletreJogosultLakcím>");
};
// Fills those lines from a natural person's "Személymutató" and a firm's "CégAzonosító" (either
// may be missing).
void FillPersonOrFirm(QString &fragment, const contract::TSzemélymutató *személymutató,
                      const contract::TCégAzonosító *cégAzonosító,
                      const TPersonOrFirmPlaceholders &names = {});
// The person and the firm of a member item (Kft, Zrt, Bt and Kkt members); null for what the
// item lacks.
struct TMemberParts
{
    const contract::TSzemélymutató *Személymutató = nullptr;
    const contract::TCégAzonosító *CégAzonosító = nullptr;
};
TMemberParts MemberParts(const TAlrovat *item);
// A signer's name: the natural person's, else the firm's; "" when both are empty.
QString MemberName(const TAlrovat *item);
