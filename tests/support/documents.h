#pragma once

#include "framework/kydocument.h"

#include <QString>

#include <memory>

// A document over the XML text (white space between elements dropped, as files are read).
std::unique_ptr<TkyDocument> loadDocument(const QString &xml);
// The root element's XML text, without declaration.
QString toXml(const TkyDocument &document);
