#pragma once

#include "export/placeholders.h"

#include "framework/kytypes.h"
#include "framework/xml/dom.h"

#include <QString>
#include <QStringList>

// The one-page declarations of the officers named in a request: the GT23 declaration that no
// disqualification bars the officer, the acceptance of the office, and the acceptance of a
// supervisory-board member. The template depends on the company-form code and the person's office.

// The template names; "" when none applies or when the item cannot be read.
QString GetGt23TemplateName(const xml::Node &item, TFirmTypeID code);
QString GetAcceptanceTemplateName(const xml::Node &item, TFirmTypeID code);
QString GetSupervisorAcceptanceTemplateName(const xml::Node &item, TFirmTypeID code);

// Whether a live, named representative (supervisory-board member) has a template.
bool CanGenerateGt23(const xml::Document &document, TFirmTypeID code);
bool CanGenerateAcceptance(const xml::Document &document, TFirmTypeID code);
bool CanGenerateSupervisorAcceptance(const xml::Document &document, TFirmTypeID code);

// The finished document of one person; the item's own document is the request read. A person
// without a template throws Exception from LoadTemplate.
QString GenerateGt23RTF(const xml::Node &item, TFirmTypeID code, const TLawyer &lawyer);
QString GenerateAcceptanceRTF(const xml::Node &item, TFirmTypeID code, const TLawyer &lawyer);
QString GenerateSupervisorAcceptanceRTF(const xml::Node &item, TFirmTypeID code,
                                        const TLawyer &lawyer);

// The declarations of several persons as one document, each on a page of its own. A document
// that cannot be joined (one without a body) would silently drop the ones before it, so it throws
// Exception instead.
QString JoinDeclarations(const QStringList &documents);
