#pragma once

#include "framework/kytypes.h"

#include <QImage>
#include <QSize>
#include <QString>

// The pictures of states and of information, carried as vector resources and drawn at the size
// a control asks for.

// The resource name of the picture of a state; empty for kysIrrelevant, which shows nothing.
QString StateIconName(TkyState state);
// The resource name of the information picture.
QString InfoIconName();
// The picture scaled to size on a transparent background; a transparent image for an empty name.
// Throws Exception when the resource is missing or is no picture.
QImage RenderIcon(const QString &resourceName, const QSize &size);
