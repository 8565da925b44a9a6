#pragma once

#include <QString>

// Writes the contract-template deed templates listed in the manifest (contractdeeds.json) from
// their sources beside it into the output folder, one upper-case .rtf per template. Throws
// Exception on any fault (a missing source, a character code page 1250 lacks, ...).
void WriteContractDeedTemplates(const QString &manifest, const QString &outputFolder);
