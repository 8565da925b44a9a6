/*
 * Holds the rules for what may be stored in the client base and the single holder of the
 * references that the request editor shares with the shell. The rules are plain functions of their
 * arguments and do not touch the holder. The holder only stores pointers, so setting, clearing or
 * resetting them never deletes an object.
 */
#include "request/model/clientbaseholder.h"

namespace request {

namespace {

bool isBlank(const QString &s)
{
    return s.trimmed().isEmpty();
}

} // namespace

bool ClientBaseCanSavePerson(const QString &name, const QString &motherName, const QString &place,
                             const QString &foreignPlace)
{
    // Either settlement name will do: place "" with foreignPlace "Wien" passes, while "" with "  "
    // fails.
    return !isBlank(name) && !isBlank(motherName) && (!isBlank(place) || !isBlank(foreignPlace));
}

bool ClientBaseCanSaveFirm(const QString &name, const QString &place, const QString &identifier,
                           const QString &country, const QString &foreignIdentifier)
{
    // A country without a foreign identifier does not replace a blank identifier.
    return !isBlank(name) && !isBlank(place) &&
           (!isBlank(identifier) || (!isBlank(country) && !isBlank(foreignIdentifier)));
}

ClientBaseHolder &ClientBaseHolder::Instance()
{
    static ClientBaseHolder holder;
    return holder;
}

void ClientBaseHolder::Reset()
{
    // Assigns a fresh holder over the same static object, so references obtained from Instance()
    // earlier stay valid and see the cleared pointers.
    Instance() = ClientBaseHolder();
}

void ClientBaseHolder::RemoveClientBase(const IClientBase *clientBase)
{
    if (FClientBase == clientBase)
        FClientBase = nullptr;
}

void ClientBaseHolder::SetDualPickerXML(xml::Document *document)
{
    FPersonDualPickerXML = document;
    FFirmDualPickerXML = document;
    FAddressDualPickerXML = document;
}

} // namespace request
