#pragma once

#include <QString>

// The lawyer's data that a contract template takes over for its counter-signature; a template
// fills only its empty fields. The main window builds it from the chosen lawyer.
struct TCounterSigner
{
    QString LawyerName;
    QString LawyerLocation;
    QString CountersignLocation;
    QString CountersignDate;
    QString LawyerID;
};
