#pragma once

#include "request/view/extractconversion.h"

#include <functional>

class QDialog;

namespace shell {

// Shows a modal dialog and returns its result (the main window's seam, which tests answer).
using TExecModal = std::function<int(QDialog *dialog)>;

// The program's extract conversion: the converter into a change request, and the change picker
// run modally over the main window.
class TExtractConversion : public IExtractConversion
{
public:
    explicit TExtractConversion(TExecModal execModal);

    bool Convert(const xml::Document &extract, xml::Document &target) override;
    // QDialog::Accepted only when the picker was closed with OK (its ticked items kept).
    int Pick(QWidget *parent, xml::Node requestElement) override;

private:
    TExecModal FExecModal;
};

} // namespace shell
