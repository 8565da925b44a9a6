#pragma once

#include "framework/xml/dom.h"

#include <QString>

#include <memory>

class IExtractConversion;
class TSaveTimer;

namespace request {
class TRequestDocument;
class TRovat_09;
} // namespace request

// What the request's view alone offers beyond the document seam (IDocumentView): the import of a
// registry extract, the save reminder and its timer, the registration's activity section, and the
// model the export commands read. (The tax-authority print, the web preview's copy and the lawyer
// command are the window's view-bound commands, on the seam.) The shell finds it on the view of
// the request's sheet with dynamic_cast, so it never includes the view's class. Header-only: the
// shell needs no link to the request editor for it.
class IRequestView
{
public:
    virtual ~IRequestView() = default;

    // ---- the open request -----------------------------------------------------------------------
    // The open request's document service; null while none is open. The exports only read it.
    virtual const request::TRequestDocument *Kérelem() const = 0;
    // A registration request is open: only it has a tax-authority declaration.
    virtual bool IsRegRequest() const = 0;
    // A registration request's activity section; null for the other kinds and while none is open.
    virtual const request::TRovat_09 *RegistrationActivities() const = 0;

    // ---- import ---------------------------------------------------------------------------------
    // The converter and change picker of registry extracts (not owned); without one an import
    // fails.
    virtual void SetExtractConversion(IExtractConversion *conversion) = 0;
    // Imports the extract as a new change request into this view. The workspace imports into a new
    // view of its own, and lets the open request go (its save question) only once the import has
    // succeeded. With a parsed extract the file is not read again.
    virtual bool ImportExtract(const QString &fileName,
                               std::shared_ptr<xml::Document> extract = {}) = 0;

    // ---- the save reminder ----------------------------------------------------------------------
    // The reminder's timer; the main window sets its tick handler.
    virtual TSaveTimer &SaveTimer() = 0;
    // A tick: the reminder shows, or it goes and the interval starts again.
    virtual void StepSaveWarningState() = 0;
    // The reminder is due and the request differs from its saved state.
    virtual bool ShouldShowSaveWarning() const = 0;
    virtual void SaveWarningClicked() = 0;
};
