#pragma once

#include <functional>

class QWidget;
class TkyMemo;
class TkyNodeHandler;

namespace xml {
class Document;
}

namespace contract {

class TkySZMFirmPicker;

// Where a complex pick takes its names from.
enum class TNameSource {
    // The members of a Bt or Kkt; the client base and the whole template otherwise (the signing
    // rights and most chapters).
    ByCompanyForm,
    // Always the template's members (the business shares).
    Members,
};

// The template's DOM of a bound element, or null.
xml::Document *TemplateDOM(const TkyNodeHandler *element);

// Runs the complex name picker over the template of element, with the frame's window as parent;
// on OK writes the choice into the memo (which writes it into its element). False on "Mégse".
bool LaunchComplexNamePicker(QWidget *frame, const TkyNodeHandler *element, TkyMemo *memo,
                             TNameSource source = TNameSource::ByCompanyForm);
// Runs the simple name picker over the template's members (persons and firms); on OK writes the
// name into the memo.
bool LaunchSimpleMemberPicker(QWidget *frame, const TkyNodeHandler *element, TkyMemo *memo);
// Runs the firm picker over the template of element; on OK hands the closed picker to apply.
bool LaunchFirmPicker(QWidget *frame, const TkyNodeHandler *element,
                      const std::function<void(TkySZMFirmPicker &)> &apply);

} // namespace contract
