#pragma once

#include "framework/xml/dom.h"

#include <QString>

#include <memory>

class IExtractConversion;
class TSaveTimer;

namespace request {
class TJogiKépviselőAdatai;
class TRequestDocument;
class TRovat_09;
} // namespace request

// What the request's view alone offers beyond the document seam (IDocumentView): the import of a
// registry extract, the print of the tax-authority declaration, the web preview's copy, the save
// reminder and its timer, the lawyer the lawyer command writes, the registration's activity
// section, and the model the export commands read. The shell finds it on the view of the request's
// sheet with dynamic_cast, so it never includes the view's class. Header-only: the shell needs no
// link to the request editor for it.
class IRequestView
{
public:
    virtual ~IRequestView() = default;

    // ---- the open request -----------------------------------------------------------------------
    // The open request's document service; null while none is open. The exports only read it.
    virtual const request::TRequestDocument *Kérelem() const = 0;
    // A registration request is open: only it has a tax-authority declaration.
    virtual bool IsRegRequest() const = 0;
    // The request's legal representative, where the lawyer command writes the chosen lawyer; null
    // when none is open.
    virtual request::TJogiKépviselőAdatai *JogiKépviselőAdatai() const = 0;
    // A registration request's activity section; null for the other kinds and while none is open.
    virtual const request::TRovat_09 *RegistrationActivities() const = 0;

    // ---- import ---------------------------------------------------------------------------------
    // The converter and change picker of registry extracts (not owned); without one an import
    // fails.
    virtual void SetExtractConversion(IExtractConversion *conversion) = 0;
    // Imports the extract as a new change request in place of the open one (closed first; the
    // user may keep it). With a parsed extract the file is not read again.
    virtual bool ImportExtract(const QString &fileName,
                               std::shared_ptr<xml::Document> extract = {}) = 0;

    // ---- printing and preview -------------------------------------------------------------------
    // Prints only the tax-authority declaration.
    virtual void PrintApeh() = 0;
    // A clean copy of the open request for the web preview, which shows it with the stylesheet;
    // null when none is open or no copy can be made.
    virtual std::unique_ptr<xml::Document> PreviewDocument() const = 0;

    // ---- the save reminder ----------------------------------------------------------------------
    // The reminder's timer; the main window sets its tick handler.
    virtual TSaveTimer &SaveTimer() = 0;
    // A tick: the reminder shows, or it goes and the interval starts again.
    virtual void StepSaveWarningState() = 0;
    // The reminder is due and the request differs from its saved state.
    virtual bool ShouldShowSaveWarning() const = 0;
    virtual void SaveWarningClicked() = 0;
};
