#pragma once

namespace request {

// Registers the header, VAT declaration and attachment pages under their class names
// ("TkyFejlec", "TkyAdatlap8C", "TkyAdatlap6", …).
void RegisterBasePages();

// The page groups of the numbered sections, each registered under its class names.
void RegisterActivityPages();           // section 9: "TkyAlt9Fixed", "TkyAlt9"
void RegisterGeneralDataPages();        // general data "TkyAlt1" to "TkyAlt13"
void RegisterFurtherGeneralDataPages(); // general data "TkyAlt14" to "TkyAlt64"
void RegisterMemberPages();             // the member and officer pages of the company forms
void RegisterDistinctMemberPages();     // pledges, sole traders, bailiffs, notaries, agents
void RegisterSharePages();              // shares and bonds
void RegisterCompanyFormPages();        // the other company-form pages

} // namespace request
