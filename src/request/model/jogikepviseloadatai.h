/*
 * Declares the legal representative's element, whose child pointers are null until Build fills
 * them.
 */
#pragma once

#include "framework/kyparentednodehandler.h"

namespace request {

// Forward declarations are enough for pointer members; code that uses these children must include
// their own headers.
class TEmailCím;
class TTagoltCím;

// The legal representative who files the request.
class TJogiKépviselőAdatai : public TkyParentedNodeHandler
{
public:
    using TkyParentedNodeHandler::TkyParentedNodeHandler;

    TkyParentedNodeHandler *Név = nullptr;
    TkyParentedNodeHandler *MunkáltatóNeve = nullptr;
    TTagoltCím *TagoltCím = nullptr;
    TEmailCím *E_mail = nullptr; // element "E-mail"
    TkyParentedNodeHandler *Telefon = nullptr;
    TkyParentedNodeHandler *KamaraiAzonosítóSzám = nullptr;

protected:
    void Build() override;
};

} // namespace request
