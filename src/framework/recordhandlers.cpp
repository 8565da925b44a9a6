#include "framework/recordhandlers.h"

void WriteText(TkyNodeHandler *handler, const QString &value)
{
    (void)handler->NodeText(); // an empty element becomes a text element
    handler->SetXMLNodeText(value);
}
