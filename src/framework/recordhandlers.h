#pragma once

#include "framework/kynodehandler.h"
#include "framework/records.h"

#include <QList>
#include <QString>

#include <cstddef>

// Passing the records through the node handlers of a document, so that the states, the bound
// controls and the subscribers follow every value.

// Writes a value through the handler. An element that was never read holds no text node yet, and
// the handler's text setter would pass it by; it is made a text element first, so that the value
// lands.
void WriteText(TkyNodeHandler *handler, const QString &value);

// The address held by the eleven part handlers of a structured address, listed in the order of
// CímParts; the texts are taken as they stand (untrimmed).
template<class Handler>
void ReadCímParts(const QList<Handler *> &parts, TCím &cím)
{
    Q_ASSERT(parts.size() == qsizetype(CímParts.size()));
    for (std::size_t i = 0; i < CímParts.size(); ++i)
        cím.*CímParts[i].Field = parts.at(qsizetype(i))->NodeText();
}

// Writes the address through the eleven part handlers, listed in the order of CímParts, the
// country first.
template<class Handler>
void WriteCímParts(const QList<Handler *> &parts, const TCím &cím)
{
    Q_ASSERT(parts.size() == qsizetype(CímParts.size()));
    for (std::size_t i = 0; i < CímParts.size(); ++i)
        WriteText(parts.at(qsizetype(i)), cím.*CímParts[i].Field);
}
