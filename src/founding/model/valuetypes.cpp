/*
 * Implements the leaf values of the document: texts, dates, numbers, booleans, codes, closed lists
 * and addresses. Most checks follow one path in DoQueryState: the base class settles the state,
 * OpenForChecks tells whether the content should be examined, and Fail records the message.
 * Doubtful but acceptable values are handled apart, in DoCheckWarning. Booleans are brought to
 * "true" or "false" while they are built, and the later getters and setters rely on that spelling.
 */
#include "founding/model/valuetypes.h"

#include "framework/docutils.h"
#include "framework/fieldvaluechecks.h"
#include "framework/kyparentednodehandler.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace founding {

namespace {

// Looks for the space character only; a tab or line break is left to the parser or pattern that
// follows.
bool HasBlank(const QString &text)
{
    return text.contains(u' ');
}

// The blank test comes first, so a date with a space in it is refused whatever the parser would
// make of it.
bool IsDateText(const QString &text)
{
    return !HasBlank(text) && ParseDateText(text).has_value();
}

// A floating-point number with "." as the decimal separator.
bool IsDecimalText(const QString &text)
{
    // Digits may be missing on one side of the point but not on both: "5.", ".5" and "-1e3" match,
    // "." and "1,5" do not. The \A and \z anchors tie the pattern to the whole text, and \z does
    // not let a final line break through as $ would.
    static const QRegularExpression pattern(uR"(\A[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\z)"_s);
    return !HasBlank(text) && pattern.match(text).hasMatch();
}

// The integer of a text that reads as one and is written in plain decimal form ("+" allowed).
bool ReadPlainInteger(const QString &text, qint64 &value)
{
    if (HasBlank(text))
        return false;
    bool ok = false;
    // An overflowing number clears ok and is refused just like text that is no number.
    value = text.toLongLong(&ok, 10);
    if (!ok)
        return false;
    QString plain = text;
    while (plain.startsWith(u'+'))
        plain.remove(0, 1);
    // Comparing with the number printed back refuses other spellings of the same value. "+7" is
    // stripped to "7" and passes; "007" prints as "7" and fails, and "-0" prints as "0" and fails.
    return plain == QString::number(value);
}

// Turns "--05-31" into "2000-05-31" so that the ordinary date parser can judge it. The year 2000
// is a leap year, which lets "--02-29" through. Text without "--" is returned as it is.
QString MonthDayAsDate(const QString &text)
{
    QString date = text;
    const qsizetype dashes = date.indexOf(u"--"_s);
    if (dashes >= 0)
        date.replace(dashes, 2, u"2000-"_s);
    return date;
}

} // namespace

// ---- texts --------------------------------------------------------------------------------------

void TCJSzovegCJSzöveg::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    if (!OpenForChecks())
        return;
    const QString text = Text();
    if (!IsValidInputText(text)) {
        Fail(u"Érvénytelen karakter a beviteli mezőben."_s + u" ("_s + NodeName() + u")"_s);
    } else {
        // Clears the error mark once the characters are known to be valid. It must come before the
        // length test, whose Fail would otherwise be followed by the clearing.
        SetErrorSource(false);
        // A limit of 0 means no limit. The size is counted in UTF-16 units, so a character outside
        // the basic plane counts as two.
        if (FMaxLength > 0 && text.size() > FMaxLength)
            Fail(u"A bevitt adat túl hosszú."_s + u" ("_s + NodeName() + u")"_s);
    }
    // Reached after valid and invalid text alike, but not when the early return above was taken.
    SetDisplaysStatus(true);
}

TNYSZNyilvántartásiSzám::TNYSZNyilvántartásiSzám(IkyXMLHandlerComponent *parentHandler,
                                                 const QString &nodeName, int &position)
    : TCJSzovegCJSzöveg(parentHandler, nodeName, position)
{
    SetMaxLength(50);
}

// ---- dates and numbers --------------------------------------------------------------------------

void TLOXMLDate::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    if (OpenForChecks() && !IsDateText(Text()))
        Fail(u"A dátum kitöltése nem megfelelő."_s);
}

// Reads the node directly and does not depend on the checked state. On a missing node, a blank or
// an impossible date it returns false and leaves month and day untouched.
bool TLOXMLGMonthDay::GetMonthDay(int &month, int &day) const
{
    if (!XMLNode())
        return false;
    const QString text = XMLNode().peekText();
    if (HasBlank(text))
        return false;
    const std::optional<QDate> date = ParseDateText(MonthDayAsDate(text));
    if (!date)
        return false;
    month = date->month();
    day = date->day();
    return true;
}

void TLOXMLGMonthDay::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    if (OpenForChecks() && !IsDateText(MonthDayAsDate(Text())))
        Fail(u"A hónap vagy annak napja nem megfelelő."_s);
}

void TLOXMLGMonthDay::DoCheckWarning()
{
    // The date check accepts this day because it tests against a leap year, so the user is only
    // warned that it is missing in other years.
    if (Changed() && Text() == u"--02-29"_s)
        Warn(u"A hónap és a nap csak szökőévekben elfogadható."_s);
    TLOParentedNodeHandler::DoCheckWarning();
}

void TLOXMLDecimal::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    if (OpenForChecks() && !IsDecimalText(Text()))
        Fail(u"A megadott szám formátuma hibás."_s);
}

// Narrows the decimal check to 0 through 100 with at most four digits, two of them after the
// point. "12.34" has four digits and two decimals and passes; "12.345" breaks both limits.
void TPercent::DoQueryState()
{
    TLOXMLDecimal::DoQueryState();
    if (!OpenForChecks())
        return;
    const QString text = Text();
    bool ok = IsDecimalText(text);
    // Text that is not a decimal is never converted; ok stays false and leads to the failure
    // below.
    const double value = ok ? text.toDouble(&ok) : 0.0;
    int digits = 0;
    // Counts the digits of the whole text, including leading zeros and those of an exponent.
    for (QChar c : text)
        if (c.isDigit())
            ++digits;
    const qsizetype point = text.indexOf(u'.');
    int fraction = 0;
    // Stops at the first character that is not a digit, so "1.5e1" has one decimal and the
    // exponent is not counted among them.
    if (point >= 0)
        for (qsizetype i = point + 1; i < text.size() && text.at(i).isDigit(); ++i)
            ++fraction;
    if (!ok || digits > 4 || fraction > 2 || value < 0 || value > 100)
        Fail(u"A megadott százalék érték hibás."_s);
}

void TLOXMLPositiveInteger::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    qint64 value = 0;
    // The value is compared only after a successful read, so the initial 0 never decides the
    // result.
    if (OpenForChecks() && !(ReadPlainInteger(Text(), value) && value > 0))
        Fail(u"A megadott szám nem megfelelő."_s);
}

void TLOXMLNonNegativeInteger::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    qint64 value = 0;
    // "0" and "+0" pass; "-0" does not, because ReadPlainInteger refuses that spelling.
    if (OpenForChecks() && !(ReadPlainInteger(Text(), value) && value >= 0))
        Fail(u"A megadott szám nem megfelelő."_s);
}

// ---- booleans -----------------------------------------------------------------------------------

void TLOXMLBoolean::Build()
{
    TLOParentedNodeHandler::Build();
    xml::Node node = XMLNode();
    QString text = Text();
    // Empty text is a legal state, the unanswered question, and is left alone.
    if (text.isEmpty())
        return;
    // Both the digit and the word form are accepted on input, but only the words are kept, so "1"
    // becomes "true". SetTrue, IsTrue and their counterparts compare with the words alone.
    if (text == u"0"_s)
        text = u"false"_s;
    else if (text == u"1"_s)
        text = u"true"_s;
    // The comparison is case-sensitive, so "TRUE" raises an error instead of being taken as
    // unanswered.
    if (text != u"false"_s && text != u"true"_s)
        RaiseInvalidXMLElement(NodeName());
    // Writes only when the spelling differs, so a node that is already in word form is not
    // touched.
    if (node.text() != text)
        node.setText(text);
}

void TLOXMLBoolean::SetTrue()
{
    xml::Node node = XMLNode();
    // Without a node, or with the value already set, nothing is written and the state is not
    // invalidated.
    if (!node || Text() == u"true"_s)
        return;
    node.setText(u"true"_s);
    // Follows the write, so that a new evaluation of the state reads the new text.
    InvalidateState();
}

void TLOXMLBoolean::SetFalse()
{
    xml::Node node = XMLNode();
    if (!node || Text() == u"false"_s)
        return;
    node.setText(u"false"_s);
    InvalidateState();
}

bool TLOXMLBoolean::IsTrue() const
{
    return XMLNode() && Text() == u"true"_s;
}

// Not the negation of IsTrue: for an unanswered or missing node both return false.
bool TLOXMLBoolean::IsFalse() const
{
    return XMLNode() && Text() == u"false"_s;
}

// Accepts only empty text, "true" and "1", and rewrites "1" to "true". Unlike TLOXMLBoolean,
// "false" and "0" raise an error here.
void TTrueBoolean::Build()
{
    TLOParentedNodeHandler::Build();
    const QString text = Text();
    if (text.isEmpty())
        return;
    if (text != u"true"_s && text != u"1"_s)
        RaiseInvalidXMLElement(NodeName());
    if (text != u"true"_s)
        xml::Node(XMLNode()).setText(u"true"_s);
}

void TTrueBoolean::SetTrue()
{
    xml::Node node = XMLNode();
    if (!node || Text() == u"true"_s)
        return;
    node.setText(u"true"_s);
    InvalidateState();
}

bool TTrueBoolean::IsTrue() const
{
    return XMLNode() && Text() == u"true"_s;
}

// ---- codes --------------------------------------------------------------------------------------

void TOrszagOrszág::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    // Only the form of the code is examined, not whether such a country exists.
    if (OpenForChecks() && !IsCountryCodeFormat(Text()))
        Fail(u"Az ország kitöltése nem megfelelő."_s);
}

void TCGJSZCégjegyzékszám::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    // A number that no longer matters must not keep an error mark.
    if (CurrentState() == kysIrrelevant)
        SetErrorSource(false);
    // A number kept as the registry prints it (01-09-123456) is as good as its ten digits.
    if (OpenForChecks() &&
        !IsValidCompanyRegistrationNumber(CompanyRegistrationNumberDigits(Text())))
        Fail(u"A cégjegyzékszám kitöltése nem megfelelő."_s);
}

// Only a malformed code is an error. A well-formed code missing from the known currencies passes
// here and gets a warning from DoCheckWarning.
void TPNPénznem::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    if (OpenForChecks() && !IsCurrencyCodeFormat(Text()))
        Fail(
            u"A megadott pénznem formátuma nem megfelelő."_s + u"\r\n"_s +
            u"Kérjük használja az ISO 4217 szabványnak megfelelő hárombetűs rövidítést, pl. HUF"_s);
}

void TPNPénznem::DoCheckWarning()
{
    if (Changed() && !IsKnownCurrencyCode(Text()))
        Warn(u"A megadott pénznem nem szerepel az ISO 4217 szabványban."_s);
    TLOParentedNodeHandler::DoCheckWarning();
}

// ---- closed lists -------------------------------------------------------------------------------

void TLOClosedList::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    if (!OpenForChecks())
        return;
    const QString text = Text();
    const QStringList values = Values();
    if (!XMLNode().isTextElement() || !values.contains(text))
        Fail(u"Hibás XML érték. Node: "_s + NodeName());
}

QStringList TKözleményHelye::Values() const
{
    return {u"Cégközlöny"_s, u"SajátHonlap"_s};
}

QStringList TMegbízatásTípusa::Values() const
{
    return {u"MegbízásiJogviszony"_s, u"Munkaviszony"_s};
}

bool TMegbízatásTípusa::IsMegbízásiJogviszony() const
{
    // Repeats the spelling used in Values; the two have to be changed together, or a valid value
    // would no longer be recognised. The same holds for the other lists with such queries.
    return TextIsOneOf({u"MegbízásiJogviszony"});
}

bool TMegbízatásTípusa::IsMunkaviszony() const
{
    return TextIsOneOf({u"Munkaviszony"});
}

QStringList TKépviseletiJog::Values() const
{
    return {u"Önálló"_s, u"Együttes"_s};
}

bool TKépviseletiJog::IsÖnálló() const
{
    return TextIsOneOf({u"Önálló"});
}

bool TKépviseletiJog::IsEgyüttes() const
{
    return TextIsOneOf({u"Együttes"});
}

QStringList TBefizetésHelye::Values() const
{
    return {u"PénzforgalmiSzámla"_s, u"HáziPénztár"_s};
}

QStringList TRészvényElőállítása::Values() const
{
    return {u"Nyomdai"_s, u"Dematerializált"_s};
}

QStringList TMegismételtTaggyűlésNapja::Values() const
{
    return {u"Aznap"_s, u"Max15NappalKésőbb"_s, u"Min3Max15NappalKésőbb"_s};
}

QStringList TMegismételtKözgyűlésNapja::Values() const
{
    return {u"Aznap"_s, u"Max21NappalKésőbb"_s, u"Min3Max21NappalKésőbb"_s};
}

// ---- addresses ----------------------------------------------------------------------------------

void TTCTagoltCím::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    // Creates a text part with its longest permitted length; the numbers below are those limits.
    auto text = [this](const QString &name, int maxLength) {
        auto *part = Child<TCJSzovegCJSzöveg>(name);
        part->SetMaxLength(maxLength);
        return part;
    };
    // Has no length limit because TOrszagOrszág checks the format of the code itself.
    Ország = Child<TOrszagOrszág>(u"Ország"_s);
    Irsz = text(u"Irsz"_s, 20);
    Hely = text(u"Hely"_s, 64);
    // The place name is the one part made mandatory here; the others may stay empty.
    Hely->MakeMandatory(u"A helységnév megadása kötelező."_s);
    Kerület = text(u"Ker"_s, 64);
    Terület = text(u"Terület"_s, 64);
    Jelleg = text(u"Jelleg"_s, 32);
    Hsz = text(u"Hsz"_s, 50);
    Épület = text(u"Épület"_s, 16);
    Lépcsőház = text(u"Lépcsőház"_s, 16);
    Szint = text(u"Szint"_s, 16);
    Ajtó = text(u"Ajtó"_s, 16);
}

// Gives the parts in a fixed order. GetCím and SetCím both pass this list on, so reading and
// writing stay matched as long as they share it. The pointers are null before CreateChildNodes, so
// its callers must run later.
QList<TLOParentedNodeHandler *> TTCTagoltCím::Parts() const
{
    return {Ország, Irsz, Hely, Kerület, Terület, Jelleg, Hsz, Épület, Lépcsőház, Szint, Ajtó};
}

void TTCTagoltCím::GetCím(TCím &cím)
{
    ReadCímParts(Parts(), cím);
}

void TTCTagoltCím::SetCím(const TCím &cím)
{
    WriteCímParts(Parts(), cím);
}

bool TTCTagoltCím::Clear()
{
    bool changed = false;
    // Each part is cleared before the earlier result is looked at, so a first true does not stop
    // the loop from emptying the rest.
    for (TLOParentedNodeHandler *part : Parts())
        changed = part->Clear() || changed;
    return changed;
}

void TTagoltCím::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    // Created with an empty message; the real one arrives through SetMandatoryMessage, which
    // passes it down to this child.
    TagoltCím = MandatoryChild<TTCTagoltCím>(u"TagoltCím"_s, {});
}

// Reads the message from the inner address, where SetMandatoryMessage stores it. Before that child
// exists, the handler's own message is used.
QString TTagoltCím::GetMandatoryMessage() const
{
    return TagoltCím ? TagoltCím->MandatoryMessage()
                     : TLOParentedNodeHandler::GetMandatoryMessage();
}

void TTagoltCím::SetMandatoryMessage(const QString &value)
{
    if (TagoltCím)
        TagoltCím->SetMandatoryMessage(value);
    else
        TLOParentedNodeHandler::SetMandatoryMessage(value);
}

} // namespace founding
