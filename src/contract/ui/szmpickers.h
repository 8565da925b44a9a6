#pragma once

#include "request/blocks/kyfirmpickerbase.h"
#include "request/blocks/kypersonpickerbase.h"

namespace contract {

// The request's person picker over a contract template: its first list offers the template's
// persons ("Szerződésminta személyek:"), the birth place shows, and a person's foreign residence
// goes into the lower address.
class TkySZMPersonPicker : public request::TkyPersonPickerBase
{
    Q_OBJECT
public:
    explicit TkySZMPersonPicker(QWidget *parent = nullptr);

protected:
    void FormShow() override;
    void kyEditWithList1Change() override;
};

// The request's firm picker over a contract template.
class TkySZMFirmPicker : public request::TkyFirmPickerBase
{
    Q_OBJECT
public:
    explicit TkySZMFirmPicker(QWidget *parent = nullptr);
};

} // namespace contract
