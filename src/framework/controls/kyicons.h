#pragma once

#include "framework/kytypes.h"

#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStyle>

class QWidget;

// The pictures of states and of information, carried as vector resources and drawn at the size
// a control asks for.

// The resource name of the picture of a state; empty for kysIrrelevant, which shows nothing.
QString StateIconName(TkyState state);
// The resource name of the information picture.
QString InfoIconName();
// The picture scaled to size on a transparent background; a transparent image for an empty name.
// Throws Exception when the resource is missing or is no picture. Each picture is drawn once per
// size: a form shows the same few pictures in every block.
QImage RenderIcon(const QString &resourceName, const QSize &size);
// The widget's style's standard icon, made once per style and shared, so that its picture is
// decoded once however many controls show it. Kept while the application lives.
QIcon CachedStandardIcon(const QWidget *widget, QStyle::StandardPixmap icon);
