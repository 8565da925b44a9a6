#include "framework/kyiconhandler.h"

TkyIconHandler::TkyIconHandler(QObject *parent)
    : QObject(parent)
{}

TkyIconHandler::~TkyIconHandler()
{
    // The handlers it follows forget it when QObject's destructor announces it; until then a
    // state they report changes nothing.
    FDestroying = true;
}

void TkyIconHandler::SetKYStateAndHint(TkyState value, const QString &hint)
{
    if (FDestroying || !FLVListItem)
        return;
    FLVListItem->SetImageIndex(int(value) - 1);
    FHint = hint;
    FLVListItem->SetHint(hint);
}

#include "moc_kyiconhandler.cpp"
