#pragma once

#include "framework/kydocument.h"
#include "framework/kynodehandler.h"

#include "request/model/clientbaseholder.h"
#include "request/model/requestruleflags.h"

#include "support/documentfixture.h"
#include "support/testresets.h"

#include <QString>

#include <memory>
#include <ostream>

// Every request-model test starts and ends with the rule flags and the client-base holder as at
// start.
inline const TestReset requestRuleFlagsReset([] { request::RequestRuleFlags::Reset(); });
inline const TestReset clientBaseHolderReset([] { request::ClientBaseHolder::Reset(); });

// A small request document (a registration unless told) whose root element stands in for the
// element that owns the handler under test.
struct ModelFixture : DocumentFixture
{
    explicit ModelFixture(const QString &xml, TDocumentType type = dtRegistration)
        : DocumentFixture(xml, type)
    {}
};
