#pragma once

#include <QString>
#include <QStringList>

class TkyDocument;
class TkyNodeHandler;

namespace xml {
class Node;
}

// What a control that keeps a value it cannot show (a group of options) offers for an element:
// the values it shows (a value beside them is kept unshown), and whether it offers any choice.
struct TValueChoices
{
    QStringList Shown;
    bool OffersChoices = true;
};

// The choices the controls bound to the elements of a document offer, by where the element
// stands (the names of the elements from the root down to it): every item of a list shows its
// element through the same control of its row. An element that no control shows now (its item's
// row not made yet, or given back) is checked against the choices noted for its place, so that its
// state tells a kept wording whether its row is made or not. The document forgets them as it goes.
//
// Notes the choices of the element's place; true when the place had none noted.
bool NoteValueChoices(TkyDocument *document, const xml::Node &element,
                      const TValueChoices &choices);
// The choices noted for the element's place; null when none were.
const TValueChoices *ValueChoicesOf(const TkyDocument *document, const xml::Node &element);
void ForgetValueChoices(const TkyDocument *document);
