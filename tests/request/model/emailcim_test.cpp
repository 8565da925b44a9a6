/*
 * Checks four single-value handlers, for e-mail address, voting share, EUID and register number,
 * both as optional and as mandatory fields. A shared builder turns a kind and a flag into a
 * handler on the element V, so one table can cover them through the common base pointer. A
 * separate test sends text through an attached control and follows it to the handler's state, the
 * error shown on the control and the document.
 */
#include "request/model/egyenivallalkozoinyilvantartasiszam.h"
#include "request/model/emailcim.h"
#include "request/model/euid.h"
#include "request/model/szavazatijogterjedelme.h"

#include "modeltesting.h"

#include "support/testcontrol.h"

#include <gtest/gtest.h>

namespace {
namespace request_model_emailcim_test {

using namespace Qt::Literals::StringLiterals;
using namespace request;

namespace {

enum Kind { Email, Voting, Euid, Register };

// The handler is returned as its base type, which is enough for State, StateString and XMLInput. A
// new Kind needs a case here, or the null at the end reaches callers that use the result
// unchecked.
TkyNodeHandler *build(ModelFixture &f, Kind kind, bool mandatory)
{
    const QString message = u"Kötelező."_s;
    int position = 0;
    TkyNodeHandler *root = f.doc->DocumentElementHandler();
    switch (kind) {
    case Email:
        // The mandatory message is handed over during construction, so the handler has it before
        // its state is first read.
        return mandatory ? TkyParentedNodeHandler::ConstructMandatory<TEmailCím>(message, root,
                                                                                 u"V"_s, position)
                         : TkyNodeHandler::Construct<TEmailCím>(root, u"V"_s, position);
    case Voting:
        return mandatory
                   ? TkyParentedNodeHandler::ConstructMandatory<TSzavazatiJogTerjedelme>(
                         message, root, u"V"_s, position)
                   : TkyNodeHandler::Construct<TSzavazatiJogTerjedelme>(root, u"V"_s, position);
    case Euid:
        return mandatory ? TkyParentedNodeHandler::ConstructMandatory<TEUID>(message, root, u"V"_s,
                                                                             position)
                         : TkyNodeHandler::Construct<TEUID>(root, u"V"_s, position);
    case Register:
        return mandatory
                   ? TkyParentedNodeHandler::ConstructMandatory<
                         TEgyéniVállalkozóiNyilvántartásiSzám>(message, root, u"V"_s, position)
                   : TkyNodeHandler::Construct<TEgyéniVállalkozóiNyilvántartásiSzám>(root, u"V"_s,
                                                                                     position);
    }
    return nullptr;
}

} // namespace

TEST(ValueHandlers, FormChecks)
{
    const char *euidMessage =
        "A megadott EUID formátuma nem megfelelő.\r\nHelyesen pl.: HUOCCSZ.01-23-456789";
    const char *votingMessage = "A szavazati jog terjedelmének formátuma hibás.";
    const char *registerMessage =
        "Az egyéni vállalkozói nyilvántartási szám kitöltése nem megfelelő.";
    struct Case
    {
        Kind kind;
        const char *text;
        bool mandatory;
        TkyState state;
        const char *message;
    };
    // Empty text is irrelevant for an optional field and gives the mandatory message otherwise.
    // The other rows mark limits: a voting share may be 100 but not 100.5 and takes a point, not a
    // comma; a register number may have 19 digits but not 20.
    const Case cases[] = {
        {Email, "iroda@ugyved.hu", false, kysOK, ""},
        {Email, "iroda@ugyved", false, kysError, "Hibás e-mail cím."},
        {Email, "", false, kysIrrelevant, ""},
        {Email, "", true, kysError, "Kötelező."}, // the mandatory rule speaks, not the form check
        {Voting, "100", false, kysOK, ""},
        {Voting, "33.5", false, kysOK, ""},
        {Voting, "100.5", false, kysError, votingMessage},
        {Voting, "1,5", false, kysError, votingMessage},
        {Voting, "", true, kysError, "Kötelező."},
        {Euid, "HUOCCSZ.01-23-456789", false, kysOK, ""},
        {Euid, "HUOCC SZ.01-23-456789", false, kysError,
         euidMessage}, // no blank in the register code
        {Euid, "01-23-456789", false, kysError, euidMessage},
        {Euid, "", true, kysError, "Kötelező."},
        {Register, "1234567890123456789", false, kysOK, ""},
        {Register, "12345678901234567890", false, kysError, registerMessage},
        {Register, "12a", false, kysError, registerMessage},
        {Register, "", true, kysError, "Kötelező."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // The text alone does not identify a row, because the empty one occurs under every kind.
        SCOPED_TRACE(int(c.kind));
        ModelFixture f(u"<R><V>%1</V></R>"_s.arg(QString::fromUtf8(c.text)));
        TkyNodeHandler *handler = build(f, c.kind, c.mandatory);
        EXPECT_EQ(handler->State(), c.state);
        EXPECT_EQ(handler->StateString(), QString::fromUtf8(c.message));
        // The EUID alone is not typed into a control of its own.
        EXPECT_EQ(handler->XMLInput(), c.kind != Euid);
    }
}

TEST(TSzavazatiJogTerjedelme, AValidValueClearsTheErrorOfItsControl)
{
    ModelFixture f(u"<R><V>50</V></R>"_s);
    // Display of input errors is switched on for the document before the control is attached and
    // typed into, since the test reads what the control shows.
    f.doc->SetXMLInputErrorsDisplayed(true);
    auto *terjedelem = build(f, Voting, true);
    TestControl control;
    terjedelem->SetXMLInputControl(&control);

    // The comma makes the value malformed although 50.5 lies within the range. The fault then has
    // to appear in three places: the state, ErrorSource and the control.
    control.Type(u"50,5"_s);
    EXPECT_EQ(terjedelem->State(), kysError);
    EXPECT_TRUE(terjedelem->ErrorSource());
    EXPECT_TRUE(control.ErrorShown);
    EXPECT_EQ(control.ErrorText, u"A szavazati jog terjedelmének formátuma hibás."_s);

    // Correcting the text must also take the error off the control, not just restore the state,
    // and the typed value must end up in the XML as it was entered.
    control.Type(u"50.5"_s);
    EXPECT_EQ(terjedelem->State(), kysOK);
    EXPECT_FALSE(control.ErrorShown);
    EXPECT_EQ(f.Xml(), u"<R><V>50.5</V></R>"_s);
}

} // namespace request_model_emailcim_test
} // namespace
