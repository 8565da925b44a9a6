/*
 * Produces the declarations that company officers sign, as RTF text filled in from the person's
 * item in the request XML. For each kind of declaration a chooser maps the firm type code and the
 * person's office to a template name, where an empty name means that no declaration applies. The
 * CanGenerate functions use the same choosers to tell whether at least one named person qualifies,
 * and the Generate functions load the chosen template and replace its placeholders.
 * JoinDeclarations then merges finished documents into one.
 */
#include "export/officerdeclarations.h"

#include "export/requestreaders.h"
#include "export/rtfutils.h"

#include "framework/exception.h"
#include "framework/verstring.h"

#include <QStringList>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Office names as they are compared with the request's text. The match is exact, including case
// and accents, so a changed spelling here makes the choosers return no template.
const QString kCégvezető = u"cégvezető"_s;
const QString kIgazgatóságiTag = u"igazgatósági tag"_s;
const QString kIgazgatóElnök = u"igazgató elnök"_s;
const QString kÜgyvezető = u"ügyvezető"_s;
const QString kVezérigazgató = u"vezérigazgató"_s;
const QString kIgazgatótanácsiTag = u"igazgatótanácsi tag"_s;
const QString kVégelszámoló = u"végelszámoló"_s;

// ReadOffices fills this by position, so the order of the fields must match its return statement.
struct Offices
{
    QString O; // Tisztségviselő
    QString E; // VezetőTisztségviselő
    QString V; // the end of the mandate
};

Offices ReadOffices(const xml::Node &item)
{
    // The exception does not leave the choosers: Guarded turns it into an empty template name.
    if (!item)
        throw Exception(u"Hiányzó személy"_s);
    return {TextAtPath(item, u"Tisztség/Tisztségviselő"_s),
            TextAtPath(item, u"Tisztség/VezetőTisztségviselő"_s),
            TextAtPath(item, u"Jogviszony/Vége"_s)};
}

// Any exception counts as "no template", so the choosers can be used as plain tests without error
// handling around them.
QString Guarded(const std::function<QString()> &choose)
{
    try {
        return choose();
    } catch (...) {
        return {};
    }
}

using TChoice = QString (*)(const xml::Node &, TFirmTypeID);

bool CanGenerate(const xml::Document &document, TFirmTypeID code, const QString &section,
                 TChoice choice)
{
    // Stops at the first person who has both a non-blank name and a template. The name is tested
    // first, so the chooser is not run for unnamed entries. A failure anywhere in the search, such
    // as in finding the section, ends in false.
    try {
        const xml::Node s = ChildAtPath(RequestElement(document), u"ÁltalánosAdatok/"_s + section);
        for (const xml::Node &item : LiveItems(s))
            if (!TrimControl(TextAtPath(item, u"TermészetesSzemély/Személymutató/Név"_s))
                     .isEmpty() &&
                !choice(item, code).isEmpty())
                return true;
    } catch (...) {
    }
    return false;
}

// The common part of the three generators; the person's name placeholders differ.
QString Generate(const QString &templateName, const xml::Node &item, const TLawyer &lawyer,
                 const QString &namePlaceholder, const QString &mothersNamePlaceholder,
                 bool withTerm)
{
    QString rtf = LoadTemplate(templateName);
    TOfficeHolder holder;
    FillOfficeHolder(holder, item);
    // The item must belong to a document, since the company name, the signing place and the
    // signing date are read from there and not from the item.
    const xml::Document &document = *item.ownerDocument();
    const QString signingDate = GetSigningDate(document);
    SetGeneratorTag(rtf, GetProgramVersion());
    const TProcurator &h = holder.Procurator;
    ReplacePlaceholderValue(rtf, namePlaceholder, h.Name);
    // A missing mother's name leaves a dotted line to be filled in by hand; a name of blanks only
    // counts as missing.
    ReplacePlaceholderValue(rtf, mothersNamePlaceholder,
                            TrimControl(h.MothersName).isEmpty() ? MothersNameDots()
                                                                 : h.MothersName);
    FillResidencePlaceholders(h.Address, rtf);
    ReplacePlaceholderAfterArticle(rtf, u"<CégTeljesNeve>"_s, GetCompanyFullName(document));
    // Set for the two kinds of acceptance only; the Gt23 declaration leaves the term placeholders
    // alone.
    if (withTerm) {
        // Without a start date the mandate is taken to begin on the day of signing. The end date
        // has no such substitute and goes in as it is, even when empty.
        ReplacePlaceholderValue(rtf, u"<JogviszonyKezdeteDátum>"_s,
                                holder.StartDate.isEmpty() ? signingDate : holder.StartDate);
        ReplacePlaceholderValue(rtf, u"<JogviszonyVégeDátum>"_s, holder.EndDate);
    }
    FillLawyerPlaceholders(lawyer, rtf);
    ReplacePlaceholderValue(rtf, u"<Kelt>"_s, GetSigningPlace(document));
    ReplacePlaceholderValue(rtf, u"<Dátum>"_s, signingDate);
    return rtf;
}

} // namespace

// A cégvezető is decided first and gets the same template for every firm type. For the others the
// code selects the rule, and an office the rule does not list gives an empty name. The number in a
// template name is not the firm type code: code 4 uses "06_", and codes 8 and 9 share
// "10_Gt23nyil".
QString GetGt23TemplateName(const xml::Node &item, TFirmTypeID code)
{
    return Guarded([&]() -> QString {
        const Offices o = ReadOffices(item);
        if (o.O == kCégvezető)
            return u"Gt23nyilC"_s;
        switch (code) {
        case 2:
            if (o.E == kIgazgatóságiTag)
                return u"02_Gt23nyil"_s;
            if (o.E == kIgazgatóElnök)
                return u"02_Gt23nyilE"_s;
            break;
        case 3:
            // Codes 3 and 4 accept any filled executive office, whereas codes 7 and 10 insist on
            // ügyvezető.
            return o.E.isEmpty() ? QString() : u"03_Gt23nyil"_s;
        case 4:
            return o.E.isEmpty() ? QString() : u"06_Gt23nyil"_s;
        case 7:
            return o.E == kÜgyvezető ? u"09_Gt23nyil"_s : QString();
        case 8:
            if (o.E == kVezérigazgató)
                return u"10b_Gt23nyil"_s;
            if (o.E == kIgazgatóságiTag)
                return u"10_Gt23nyil"_s;
            break;
        case 9:
            return o.E == kIgazgatóságiTag ? u"10_Gt23nyil"_s : QString();
        case 10:
            return o.E == kÜgyvezető ? u"11_Gt23nyil"_s : QString();
        default:
            break;
        }
        return {};
    });
}

// Tries the liquidator first, then the table of executive offices, then appends the suffix for a
// fixed term, and only if nothing was found falls back to the cégvezető. With code 3, an ügyvezető
// whose mandate has an end gets "03_ElfogadnyilH"; a liquidator with an end gets "ElfogadnyilVH".
QString GetAcceptanceTemplateName(const xml::Node &item, TFirmTypeID code)
{
    return Guarded([&]() -> QString {
        const Offices o = ReadOffices(item);
        QString name;
        // Code 10 is not in this list, so there a liquidator goes on to the table, which looks at
        // the executive office only.
        static const QList<TFirmTypeID> liquidatorCodes = {2, 3, 4, 7, 8, 9, 11};
        if (o.O == kVégelszámoló && liquidatorCodes.contains(code)) {
            name = u"ElfogadnyilV"_s;
        } else {
            // The office is held by reference, which works because the constants above live as
            // long as the program.
            struct Row
            {
                TFirmTypeID code;
                const QString &office;
                const char16_t *name;
            };
            const Row rows[] = {
                {2, kIgazgatóságiTag, u"02_Elfogadnyil"},
                {2, kIgazgatóElnök, u"02_ElfogadnyilE"},
                {3, kÜgyvezető, u"03_Elfogadnyil"},
                {4, kÜgyvezető, u"06_Elfogadnyil"},
                {7, kÜgyvezető, u"09_Elfogadnyil"},
                {8, kIgazgatóságiTag, u"10_Elfogadnyil"},
                {8, kVezérigazgató, u"10b_Elfogadnyil"},
                {9, kIgazgatóságiTag, u"10_Elfogadnyil"},
                {9, kIgazgatótanácsiTag, u"10c_Elfogadnyil"},
                {10, kÜgyvezető, u"11_Elfogadnyil"},
            };
            // The loop does not stop at a match, so code and office must stay unique as a pair;
            // with a duplicate the later row would win.
            for (const Row &row : rows)
                if (row.code == code && row.office == o.E)
                    name = QString::fromUtf16(row.name);
        }
        // Must come before the cégvezető fallback, whose template has no variant with the suffix:
        // that name stays "ElfogadnyilC" even if the mandate has an end.
        if (!name.isEmpty() && !o.V.isEmpty())
            name += u'H';
        static const QList<TFirmTypeID> managerCodes = {3, 4, 7, 8, 9, 10};
        // Applies only while the name is still empty, so an executive office found in the table
        // takes precedence over cégvezető, the reverse of the order in GetGt23TemplateName.
        if (name.isEmpty() && managerCodes.contains(code) && o.O == kCégvezető)
            name = u"ElfogadnyilC"_s;
        return name;
    });
}

// The office itself plays no part here, only the firm type and whether the mandate has an end.
// Code 2 with an end gives "02_ElfogadnyilFBH", code 7 without one "Elfogadnyil-FB", and code 9
// nothing.
QString GetSupervisorAcceptanceTemplateName(const xml::Node &item, TFirmTypeID code)
{
    return Guarded([&]() -> QString {
        const Offices o = ReadOffices(item);
        const QString suffix = o.V.isEmpty() ? QString() : u"H"_s;
        if (code == 2)
            return u"02_ElfogadnyilFB"_s + suffix;
        if (code == 3 || code == 4 || code == 7 || code == 8)
            return u"Elfogadnyil-FB"_s + suffix;
        return {};
    });
}

bool CanGenerateGt23(const xml::Document &document, TFirmTypeID code)
{
    return CanGenerate(document, code, u"KépviseletreJogosultak"_s, &GetGt23TemplateName);
}

bool CanGenerateAcceptance(const xml::Document &document, TFirmTypeID code)
{
    return CanGenerate(document, code, u"KépviseletreJogosultak"_s, &GetAcceptanceTemplateName);
}

bool CanGenerateSupervisorAcceptance(const xml::Document &document, TFirmTypeID code)
{
    // Supervisory board members are listed in their own section, not among those entitled to
    // represent the company.
    return CanGenerate(document, code, u"FelügyelőbizottságiTagok"_s,
                       &GetSupervisorAcceptanceTemplateName);
}

QString GenerateGt23RTF(const xml::Node &item, TFirmTypeID code, const TLawyer &lawyer)
{
    // The name is chosen again from the item, by the same function that CanGenerateGt23 tests
    // with, so the two cannot disagree about the template.
    return Generate(GetGt23TemplateName(item, code), item, lawyer, u"<cjNeve>"_s,
                    u"<cjAnyjaNeve>"_s, false);
}

QString GenerateAcceptanceRTF(const xml::Node &item, TFirmTypeID code, const TLawyer &lawyer)
{
    return Generate(GetAcceptanceTemplateName(item, code), item, lawyer, u"<cjNeve>"_s,
                    u"<cjAnyjaNeve>"_s, true);
}

QString GenerateSupervisorAcceptanceRTF(const xml::Node &item, TFirmTypeID code,
                                        const TLawyer &lawyer)
{
    // The supervisory board templates use their own placeholders for the person's name and
    // mother's name; the rest is filled as in the other declarations.
    return Generate(GetSupervisorAcceptanceTemplateName(item, code), item, lawyer, u"<FBtagNeve>"_s,
                    u"<FBtagAnyjaNeve>"_s, true);
}

// Keeps the order of the list and returns an empty text for an empty list. Any failed join aborts
// the whole result with an exception, so a document lacking some declarations is not returned.
QString JoinDeclarations(const QStringList &documents)
{
    QString joined;
    for (const QString &document : documents) {
        // True for the first document only, because every pass ends by appending a line break and
        // so leaves the text non-empty.
        if (joined.isEmpty()) {
            joined = document;
        } else {
            joined = JoinDocuments(joined, document);
            if (joined.isEmpty())
                throw Exception(u"A nyilatkozatok nem fűzhetők egy dokumentumba, "
                                "a dokumentum nem készült el."_s);
        }
        // The document is kept as lines, as the save step writes it.
        joined = SplitLines(joined).join(u"\r\n"_s) + u"\r\n"_s;
    }
    return joined;
}
