/*
 * Remembers, for each document, which values the controls at a place in its tree can show. Noting
 * and looking up both go by the element's own name first and then compare its ancestors, so the
 * items of a list share one entry. The book is static and keyed by the document's address, so
 * ForgetValueChoices has to run before that address can be used again.
 */
#include "framework/valuechoices.h"

#include "framework/xml/dom.h"

#include <QHash>
#include <QList>

namespace {

// One place: the names of the elements above the element, nearest first.
struct TChoicesOfPlace
{
    // Compared as pointers, so equal names have to give the same nameIdentity.
    QList<const void *> Above;
    TValueChoices Choices;
};

// By the element's own name, which most elements a lookup asks about have none noted for.
using TChoicesBook = QHash<const void *, QList<TChoicesOfPlace>>;

QHash<const TkyDocument *, TChoicesBook> &Books()
{
    static QHash<const TkyDocument *, TChoicesBook> books;
    return books;
}

QList<const void *> NamesAbove(const xml::Node &element)
{
    QList<const void *> names;
    for (xml::Node up = element.parent(); up && up.isElement(); up = up.parent())
        names.append(up.nameIdentity());
    return names;
}

// The whole path has to match: the loop refuses an element that stands deeper than above, the
// final comparison one that stands higher.
bool StandsAt(const xml::Node &element, const QList<const void *> &above)
{
    qsizetype i = 0;
    for (xml::Node up = element.parent(); up && up.isElement(); up = up.parent(), ++i)
        if (i >= above.size() || up.nameIdentity() != above.at(i))
            return false;
    return i == above.size();
}

} // namespace

bool NoteValueChoices(TkyDocument *document, const xml::Node &element, const TValueChoices &choices)
{
    if (!document || element.isNull() || !element.isElement())
        return false;
    QList<TChoicesOfPlace> &places = Books()[document][element.nameIdentity()];
    for (TChoicesOfPlace &place : places)
        if (StandsAt(element, place.Above)) {
            // Two controls of one place: a value either shows is shown.
            for (const QString &value : choices.Shown)
                if (!place.Choices.Shown.contains(value))
                    place.Choices.Shown.append(value);
            place.Choices.OffersChoices = place.Choices.OffersChoices || choices.OffersChoices;
            return false;
        }
    places.append({NamesAbove(element), choices});
    return true;
}

// The result points into the book, so use it before the next NoteValueChoices or
// ForgetValueChoices, which may move or remove the entry.
const TValueChoices *ValueChoicesOf(const TkyDocument *document, const xml::Node &element)
{
    const auto book = Books().constFind(document);
    if (book == Books().cend() || element.isNull() || !element.isElement())
        return nullptr;
    const auto places = book->constFind(element.nameIdentity());
    if (places == book->cend())
        return nullptr;
    for (const TChoicesOfPlace &place : *places)
        if (StandsAt(element, place.Above))
            return &place.Choices;
    return nullptr;
}

void ForgetValueChoices(const TkyDocument *document)
{
    Books().remove(document);
}
