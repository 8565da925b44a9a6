/*
 * Builds the balance-sheet month and day and checks them first singly, then as a pair.
 * DoQueryState tests each range and then joins the two numbers into a date of a fixed year.
 */
#include "request/model/sections/general/alrovat_53.h"

#include "request/model/datum.h"
#include "request/model/handlerrules.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace {

// A whole number from 0 to maximum, written without blanks.
bool IsNumberUpTo(const QString &text, int maximum)
{
    // toInt ignores blanks around the digits, so " 5" would pass without this test.
    if (text.contains(u' '))
        return false;
    bool ok = false;
    const int value = text.toInt(&ok);
    // Zero passes here, so a month or day of 0 is left to the date test in DoQueryState.
    return ok && value >= 0 && value <= maximum;
}

} // namespace

void TAlrovat_53::Build()
{
    TAlrovat::Build();
    int position = 0;
    MérlegfordulónapHónap = Create(this, u"MérlegfordulónapHónap"_s, position);
    MérlegfordulónapHónap->MakeMandatory(u"A mérlegforduló hónapjának megadása kötelező."_s);
    MérlegfordulónapNap = Create(this, u"MérlegfordulónapNap"_s, position);
    MérlegfordulónapNap->MakeMandatory(u"A mérlegforduló napjának megadása kötelező."_s);
    VáltozásIdőpontja = Construct<TVáltozásIdőpontja>(this, u"VáltozásIdőpontja"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

void TAlrovat_53::DoQueryState()
{
    // Month "2" and day "30" both pass the range tests, but together they give "1999-2-30", which
    // is no calendar day.
    if (ValidSoFar(this)) {
        const QString hónap = MérlegfordulónapHónap->NodeText();
        const QString nap = MérlegfordulónapNap->NodeText();
        if (!IsNumberUpTo(hónap, 12)) {
            SetError(this, u"A hónap kitöltése hibás."_s);
            return;
        }
        if (!IsNumberUpTo(nap, 31)) {
            SetError(this, u"A hónap napjának kitöltése hibás."_s);
            return;
        }
        // A year without 29 February, so that this day is refused.
        if (!ParseDateText(u"1999-%1-%2"_s.arg(hónap, nap)))
            SetError(this, u"A megadott hónap-nap páros nem megfelelő."_s);
    }
    TAlrovat::DoQueryState();
}

} // namespace request
