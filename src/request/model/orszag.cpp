/*
 * Judges a country code in two steps: DoQueryState makes a malformed code an error, and
 * DoCheckWarning only questions a well-formed code that is unknown or out of place. Both leave an
 * untouched field alone and then run the base's own checks.
 */
#include "request/model/orszag.h"

#include "framework/countrycodes.h"
#include "request/model/handlerrules.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace {

bool isUpperAsciiLetter(QChar ch)
{
    return ch >= u'A' && ch <= u'Z';
}

} // namespace

void TOrszág::SetHUAllowed(bool value)
{
    if (FHUAllowed == value)
        return;
    FHUAllowed = value;
    // The warning depends on the setting.
    InvalidateState();
}

bool TOrszág::IsHungary() const
{
    return !Changed() || NodeText() == u"HU"_s;
}

bool TOrszág::IsKnownCountryCode() const
{
    // With HU allowed, an empty text is looked up as "HU"; without it, "HU" is looked up as an
    // empty text. Other codes go to the table as they stand.
    QString code = NodeText();
    if (!FHUAllowed && code == u"HU"_s)
        code.clear();
    else if (FHUAllowed && code.isEmpty())
        code = u"HU"_s;
    return IsCountryCode(code);
}

void TOrszág::DoQueryState()
{
    if (Changed()) {
        const QString text = NodeText();
        // The length is tested first, since at(0) and at(1) need two characters. "gb" fails, as
        // only A to Z count.
        if (text.size() < 2 || !isUpperAsciiLetter(text.at(0)) || !isUpperAsciiLetter(text.at(1)))
            SetError(this, u"Az országkód nem megfelelő. Kérem használjon egy érvényes kétbetűs "
                           u"országkódot, mint pl \"GB\"."_s);
    }
    TkyParentedNodeHandler::DoQueryState();
}

void TOrszág::DoCheckWarning()
{
    if (Changed() && !IsKnownCountryCode()) {
        if (!FHUAllowed && NodeText() == u"HU"_s)
            SetWarning(this, u"Ezen a helyen nem indokolt a \"HU\" országkód használata."_s);
        else
            SetWarning(this, u"A megadott országkód ismeretlen, kérjük, ellenőrizze!"_s);
    }
    TkyParentedNodeHandler::DoCheckWarning();
}

} // namespace request
