#pragma once

namespace request {

// Registers the header, VAT declaration and attachment pages under their class names
// ("TkyFejlec", "TkyAdatlap8C", "TkyAdatlap6", …).
void RegisterBasePages();

} // namespace request
