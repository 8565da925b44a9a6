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
class TkySZM_Address_field;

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
// The same three with the chosen text handed to put (a name edit's SetText, say).
using TPutName = std::function<void(const QString &name)>;
bool LaunchComplexNamePicker(QWidget *frame, const TkyNodeHandler *element, const TPutName &put,
                             TNameSource source);
bool LaunchSimpleMemberPicker(QWidget *frame, const TkyNodeHandler *element, const TPutName &put);
// Runs the simple name picker over every natural and legal person of the client base and of the
// template.
bool LaunchSimpleAnyNamePicker(QWidget *frame, const TkyNodeHandler *element, const TPutName &put);
// Runs the firm picker over the template of element; on OK hands the closed picker to apply.
bool LaunchFirmPicker(QWidget *frame, const TkyNodeHandler *element,
                      const std::function<void(TkySZMFirmPicker &)> &apply);

// The firm copy of a row: the chosen firm's name and its registration or record number go into
// their controls (an edit or a memo; either may be null), its seat into the address line's
// element, and the line and its open editor follow.
void ApplyFirmChoice(TkySZMFirmPicker &picker, QWidget *name, QWidget *cjszOrNysz,
                     TkySZM_Address_field *seat);

} // namespace contract
