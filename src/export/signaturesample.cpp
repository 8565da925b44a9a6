/*
 * Fills the signature sample and the property-use declaration from the open request. Each
 * generator loads its template, stamps the program version into it and then replaces the
 * placeholders one by one in the same string. The company's data come from the request readers,
 * while the signatory, the representative, the property and the lawyer are handed in by the
 * caller. The sample has four templates to choose from, the declaration a single one.
 */
#include "export/signaturesample.h"

#include "export/requestreaders.h"
#include "export/rtfutils.h"

#include "framework/docutils.h"
#include "framework/verstring.h"

using namespace Qt::Literals::StringLiterals;

QString SignatureSampleTemplateName(const xml::Document &request)
{
    const bool contract = UsesContractTemplate(request);
    if (IsRegistrationRequest(request))
        return contract ? u"aminta-szminta_alapitas"_s : u"aminta"_s;
    return contract ? u"aminta-szminta_modositas"_s : u"aminta_modositas"_s;
}

QString GenerateSignatureSampleRTF(const xml::Document &request, const TProcurator &signatory,
                                   const TLawyer &lawyer)
{
    // A missing template throws here, before any value of the request is read into the document.
    QString rtf = LoadTemplate(SignatureSampleTemplateName(request));
    SetGeneratorTag(rtf, GetProgramVersion());
    FillProcuratorPlaceholders(signatory, rtf);
    ReplacePlaceholderAfterArticle(rtf, u"<CégTeljesNeve>"_s, GetCompanyFullName(request));
    FillLawyerPlaceholders(lawyer, rtf);
    ReplacePlaceholderValue(rtf, u"<Kelt>"_s, GetSigningPlace(request));
    ReplacePlaceholderValue(rtf, u"<Dátum>"_s, GetSigningDate(request));
    return rtf;
}

QString GeneratePropertyUsageRTF(const xml::Document &request, const QString &representativeName,
                                 const xml::Node &property, const TLawyer &lawyer)
{
    QString rtf = LoadTemplate(u"ingatlanhasznalati_nyilatkozat"_s);
    SetGeneratorTag(rtf, GetProgramVersion());
    ReplacePlaceholderAfterArticle(rtf, u"<CégTeljesNeve>"_s, GetCompanyFullName(request));
    ReplacePlaceholderValue(rtf, u"<Cégjegyzékszám>"_s, GetCompanyRegistrationNumber(request));
    ReplacePlaceholderValue(rtf, u"<KépviseletreJogosultNeve>"_s, TrimControl(representativeName));
    ReplacePlaceholderValue(rtf, u"<CégCíme>"_s, GetCompanyAddressText(request));
    QString address;
    try {
        // The property may be a null element: the test then gives an empty address without calling
        // AddressNodeToText. Only the reading of the address stands in the try block, so an
        // exception from the replacements still reaches the caller.
        address = property ? AddressNodeToText(property) : QString();
    } catch (const std::exception &) {
        address.clear(); // a damaged address prints as nothing, like every other missing value
    }
    ReplacePlaceholderAfterArticle(rtf, u"<IngatlanCíme>"_s, address);
    ReplacePlaceholderValue(rtf, u"<IngatlanTípusa>"_s, GetPropertyKind(property));
    ReplacePlaceholderValue(rtf, u"<CégRövidNeve>"_s, GetCompanyShortName(request));
    ReplacePlaceholderValue(rtf, u"<Kelt>"_s, GetSigningPlace(request));
    ReplacePlaceholderValue(rtf, u"<Dátum>"_s, GetSigningDate(request));
    FillLawyerPlaceholders(lawyer, rtf);
    return rtf;
}
