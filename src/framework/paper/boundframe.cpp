/*
 * Writes a Qt warning that names the element's node and the frame's runtime class; neither object
 * is changed.
 */
#include "framework/paper/boundframe.h"

#include <QWidget>

void WarnElementOfAnotherClass(const QWidget *frame, const TkyNodeHandler *element)
{
    const QString frameName = QString::fromLatin1(frame->metaObject()->className());
    const QString elementName = element->XMLNode().nodeName();
    qWarning("Más osztályú elem: <%s> a(z) %s keretben; a keret kötetlen marad",
             qUtf8Printable(elementName), qUtf8Printable(frameName));
}
