#pragma once

#include "export/placeholders.h"

#include "framework/xml/dom.h"

#include <QString>

// The signature sample and the property-use declaration of an open company-registration
// request. Both read the request's DOM through the request readers and never change it.

// The sample template of the request: registration or change request, with or without a
// contract template ("aminta", "aminta-szminta_alapitas", "aminta_modositas",
// "aminta-szminta_modositas"). Any request that is not a registration takes a change template.
QString SignatureSampleTemplateName(const xml::Document &request);

// The finished sample of the signatory, countersigned by the lawyer.
QString GenerateSignatureSampleRTF(const xml::Document &request, const TProcurator &signatory,
                                   const TLawyer &lawyer);

// The finished declaration: the representative (trimmed) declares for the company that it uses
// the property (the TagoltCím element of a seat, site or branch item) lawfully.
QString GeneratePropertyUsageRTF(const xml::Document &request, const QString &representativeName,
                                 const xml::Node &property, const TLawyer &lawyer);
