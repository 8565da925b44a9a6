/*
 * Holds an office given in one of three text elements and judges the choice whenever the state is
 * evaluated. Errors are set on the group itself, not on the element at fault.
 */
#include "request/model/tisztseg.h"

#include "framework/docutils.h"
#include "request/model/handlerrules.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TTisztség::Build()
{
    TkyParentedNodeHandler::Build();
    int position = 0;
    VezetőTisztségviselő = Create(this, u"VezetőTisztségviselő"_s, position);
    Tisztségviselő = Create(this, u"Tisztségviselő"_s, position);
    Tisztség = Create(this, u"Tisztség"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

bool TTisztség::TisztségOtherError(const QString &value)
{
    // The prefix alone has 5 characters, and at least 8 are needed: "egyéb: " with 7 fails,
    // "egyéb: x" with 8 passes. Empty text is no error here.
    return value.startsWith(u"egyéb"_s) && value.size() < 8;
}

bool TTisztség::TisztségOtherError() const
{
    return TisztségOtherError(Tisztségviselő->NodeText());
}

bool TTisztség::VezetőTisztségOtherError() const
{
    return TisztségOtherError(VezetőTisztségviselő->NodeText());
}

void TTisztség::DoQueryState()
{
    // Skipped once an earlier error stands; the chain then reports only the first rule broken.
    if (ValidSoFar(this)) {
        if (!IsValidChoice(true, {VezetőTisztségviselő->Changed(), Tisztségviselő->Changed(),
                                  Tisztség->Changed()}))
            SetError(this, u"A tisztség megjelölése kötelező."_s);
        else if (TisztségOtherError())
            SetError(this, u"Az egyéb tisztség megnevezése kötelező."_s);
        else if (VezetőTisztségOtherError())
            SetError(this, u"Az egyéb vezető tisztség megnevezése kötelező."_s);
    }
    TkyParentedNodeHandler::DoQueryState();
}

} // namespace request
