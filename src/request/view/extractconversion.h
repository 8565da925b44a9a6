#pragma once

#include "framework/xml/dom.h"

class QWidget;

// The registry-extract converter and its change picker, as the request view reaches them. The
// conversion module sets an implementation on the view; without one an import fails.
class IExtractConversion
{
public:
    virtual ~IExtractConversion() = default;
    // Fills the empty change request target (its root made) from the loaded extract.
    virtual bool Convert(const xml::Document &extract, xml::Document &target) = 0;
    // Shows the converted sections modally under parent and drops the rows the user unticks;
    // returns the dialog's result (QDialog::Accepted keeps the import).
    virtual int Pick(QWidget *parent, xml::Node requestElement) = 0;
};
