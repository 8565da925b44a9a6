#pragma once

#include "framework/kyparentednodehandler.h"

namespace request {

class TDátum;

// A Hungarian personal tax identifier: ten digits beginning with 8, the last a check digit; the
// second to sixth digits count the days from 1 January 1867 to the birth date.
class TAdóazonosítóJel : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

    bool CheckEnabled() const { return FCheckEnabled; }
    void SetCheckEnabled(bool value) { FCheckEnabled = value; }
    bool ChecksumCheck() const { return FChecksumCheck; }
    void SetChecksumCheck(bool value) { FChecksumCheck = value; }

    // Whether the identifier encodes the date dátum holds; false without a valid date.
    bool CheckAgainstDátum(const TDátum *dátum) const;
    // The identifier test on any text.
    static bool IsValidTaxId(const QString &text, bool checksumCheck = true);

protected:
    void Build() override;
    void DoQueryState() override;

private:
    bool FCheckEnabled = true;
    bool FChecksumCheck = true;
};

// A foreign tax identifier: not checked.
class TKülföldiAdóazonosítóJel : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

protected:
    void Build() override;
};

// A Hungarian tax number of a firm: eleven characters, the eighth a check digit over the first
// seven.
class TAdószám : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

    static bool IsValidTaxNumber(const QString &text);

protected:
    void Build() override;
    void DoQueryState() override;
};

// A foreign tax number: not checked.
class TKülföldiAdószám : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

protected:
    void Build() override;
};

} // namespace request
