#pragma once

#include "framework/kyparentednodehandler.h"

namespace request {

// The declaration for the tax authority on the company's VAT status, on the data sheet of a
// registration request: one yes/no element per statement of the official form. Its state checks
// the combinations of statements that the tax authority refuses, in the authority's own words.
class TÁFANyilatkozat : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

    // The request's company form, which decides some of the rules; the registration request sets it
    // right after creating the data sheet.
    TFirmTypeID Cégforma() const { return FCégforma; }
    void SetCégforma(TFirmTypeID value);

    // "a-pont" holds the code of the chosen exemption ("1", "2" or "3"); every other element is a
    // check box. Each is named after its element, "-" written "_".
    TkyParentedNodeHandler *a_pont = nullptr;
    TkyParentedNodeHandler *b_pont_1 = nullptr;
    TkyParentedNodeHandler *b_pont_G = nullptr;
    TkyParentedNodeHandler *b_pont_H = nullptr;
    TkyParentedNodeHandler *b_pont_I = nullptr;
    TkyParentedNodeHandler *b_pont_J = nullptr;
    TkyParentedNodeHandler *b_pont_K = nullptr;
    TkyParentedNodeHandler *b_pont_L = nullptr;
    TkyParentedNodeHandler *b_pont_M = nullptr;
    TkyParentedNodeHandler *b_pont_R = nullptr;
    TkyParentedNodeHandler *b_pont_N = nullptr;
    TkyParentedNodeHandler *b_pont_S = nullptr;
    TkyParentedNodeHandler *b_pont_T = nullptr;
    TkyParentedNodeHandler *b_pont_V = nullptr;
    TkyParentedNodeHandler *b_pont_P = nullptr;
    TkyParentedNodeHandler *c_pont_6 = nullptr;
    TkyParentedNodeHandler *c_pont_2 = nullptr;
    TkyParentedNodeHandler *c_pont_7 = nullptr;
    TkyParentedNodeHandler *c_pont_8 = nullptr;
    TkyParentedNodeHandler *c_pont_5 = nullptr;
    TkyParentedNodeHandler *e_pont_1 = nullptr;
    TkyParentedNodeHandler *e_pont_8 = nullptr;
    TkyParentedNodeHandler *e_pont_9 = nullptr;
    TkyParentedNodeHandler *e_pont_7 = nullptr;
    TkyParentedNodeHandler *f_pont_penzforgalom = nullptr;
    TkyParentedNodeHandler *g_pont_1 = nullptr;
    TkyParentedNodeHandler *g_pont_2 = nullptr;
    TkyParentedNodeHandler *i_pont = nullptr;
    TkyParentedNodeHandler *j_pont = nullptr;
    TkyParentedNodeHandler *j_pont_2 = nullptr;
    TkyParentedNodeHandler *k_pont_1 = nullptr;
    TkyParentedNodeHandler *k_pont_2 = nullptr;
    TkyParentedNodeHandler *m_pont_1 = nullptr;
    TkyParentedNodeHandler *m_pont_2 = nullptr;

    // Filled in when a box is ticked; an untouched declaration is not judged by the rules.
    bool Changed() const override;

protected:
    void Build() override;
    void DoQueryState() override;

private:
    QString RuleViolations() const;

    TFirmTypeID FCégforma = 0;
};

} // namespace request
