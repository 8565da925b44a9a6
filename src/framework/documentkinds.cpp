/*
 * Holds the fixed rules for each kind of document and answers questions from them. One table ties
 * company forms to the contract templates and founding documents they allow; the other has a row
 * per document kind, whose check function looks into the first. CompanyFormsMatch reads both
 * documents, finds the companion's row and calls its check with the request's form.
 */
#include "framework/documentkinds.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace {

// The company forms (by their code) that have a contract template or a founding document, and
// the forms of each.
struct TCompanyFormDocuments
{
    // The program's own form code, not the official number: 7 is the form listed as "09", and 17
    // the one listed as "18".
    TFirmTypeID Code;
    QList<TkySZMType> ContractTemplates;
    QList<TLOType> FoundingDocuments;
};

const QList<TCompanyFormDocuments> &companyFormDocuments()
{
    static const QList<TCompanyFormDocuments> forms = {
        {3, {kySZMKkt}, {tlotKKTTársaságiSzerződés}},
        {4, {kySZMBt}, {tlotBtTársaságiSzerződés}},
        {7, {kySZMKft, kySZM1szKft}, {tlotKftTársaságiSzerződés, tlotEgyszemélyesKftAlapítóOkirat}},
        {8, {kySZMZrt, kySZM1szZrt}, {tlotZrtAlapszabály, tlotEgyszemélyesZrtAlapszabály}},
        {10, {kySZMEc}, {tlotEgyéniCégAlapítóOkirat}},
        {17, {}, {tlotVégrehajtóiIrodaAlapítóOkirat, tlotEszVégrehajtóiIrodaAlapítóOkirat}},
    };
    return forms;
}

const TCompanyFormDocuments *companyFormDocumentsOf(TFirmTypeID code)
{
    for (const TCompanyFormDocuments &form : companyFormDocuments())
        if (form.Code == code)
            return &form;
    // Both checks treat a form without a row as fitting nothing. A name reservation has form code
    // 0, so no companion matches it.
    return nullptr;
}

bool contractTemplateFitsCompanyForm(TFirmTypeID requestForm, const TDocumentInformation &document)
{
    const TCompanyFormDocuments *form = companyFormDocumentsOf(requestForm);
    // An unrecognized template type reads as kySZMUndefined, which no row lists, so it never fits.
    return form && form->ContractTemplates.contains(document.SZMDocumentType);
}

bool foundingDocumentFitsCompanyForm(TFirmTypeID requestForm, const TDocumentInformation &document)
{
    const TCompanyFormDocuments *form = companyFormDocumentsOf(requestForm);
    return form && form->FoundingDocuments.contains(document.LODocumentType);
}

} // namespace

const std::vector<TDocumentKindRules> &DocumentKinds()
{
    // Built once and never changed, so the row pointers DocumentKindRules hands out stay valid.
    static const std::vector<TDocumentKindRules> kinds = {
        {.Kind = dkKérelem,
         .Caption = u"Kérelem"_s,
         .Companion = false,
         .PrintedHere = true,
         .MakingCommands = {u"ActFileNewCégbejegyzés"_s, u"ActFileNewVáltozásbejegyzés"_s,
                            u"ActFileNewCégnévfoglalás"_s, u"ActFileImport"_s, u"ActOnlineNew"_s},
         .SaveAsFolder = fdkKérelem,
         .FitsCompanyForm = nullptr,
         .LendsParties = TCompanionParties::None},
        {.Kind = dkSzerződésminta,
         .Caption = u"Szerződésminta"_s,
         .Companion = true,
         .PrintedHere = true,
         .MakingCommands = {u"ActFileNewSzerződésminta"_s},
         .SaveAsFolder = fdkSzerződésminta,
         .FitsCompanyForm = contractTemplateFitsCompanyForm,
         .LendsParties = TCompanionParties::AsInARequest},
        {.Kind = dkLétesítőOkirat,
         .Caption = u"Alapító okirat"_s,
         .Companion = true,
         .PrintedHere = false,
         .MakingCommands = {u"ActFileNewSzerződésminta"_s},
         .SaveAsFolder = fdkLétesítőOkirat,
         .FitsCompanyForm = foundingDocumentFitsCompanyForm,
         .LendsParties = TCompanionParties::OfAFoundingDocument},
    };
    return kinds;
}

const TDocumentKindRules *DocumentKindRules(TDocumentKind kind)
{
    for (const TDocumentKindRules &rules : DocumentKinds())
        if (rules.Kind == kind)
            return &rules;
    return nullptr;
}

bool CompanyFormsMatch(xml::Document &requestXML, xml::Document &otherXML)
{
    // Reading a change request can alter it: a form of "**" is rewritten to "14" in the document
    // itself.
    const TDocumentInformation request = GetDocumentInformationFromXML(requestXML);
    if (request.DocumentKind != dkKérelem)
        return true;
    const TDocumentInformation other = GetDocumentInformationFromXML(otherXML);
    const TDocumentKindRules *rules = DocumentKindRules(other.DocumentKind);
    // A second request has a row but no check, and an extract has no row, so both give false. For
    // a request of form 7, a kySZM1szKft template gives true and a kySZMBt one false.
    return rules && rules->FitsCompanyForm && rules->FitsCompanyForm(request.FirmTypeID, other);
}

TCompanionParties CompanionPartiesOf(const xml::Node &documentElement)
{
    const TDocumentKindRules *rules = DocumentKindRules(GetDocumentKindOfRoot(documentElement));
    return rules && rules->Companion ? rules->LendsParties : TCompanionParties::None;
}
