#pragma once

#include "framework/kyinterfaces.h"
#include "framework/teaor.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

class TkyTEAOR;

// Writes the name of the activity code typed into its boxes into a text field, as the user types:
// the field is empty while the code is incomplete or unknown. Codes set by loading a document or
// from code never reach the field, because only boxes with the focus are followed. The lookups of
// the activity table are its class methods.
class TTEAORFiller : public QObject, public TEAORDictionaries
{
    Q_OBJECT
public:
    explicit TTEAORFiller(QObject *owner = nullptr);
    ~TTEAORFiller() override;

    // The boxes followed; not owned, forgotten when destroyed.
    TkyTEAOR *TEAOR() const { return FTEAOR; }
    void SetTEAOR(TkyTEAOR *value);
    // The field the name goes to; not owned, forgotten when its component is destroyed.
    IkyXMLInputControl *TextControl() const { return FTextControl; }
    void SetTextControl(IkyXMLInputControl *value);

    void TEAORChanged();

private:
    QPointer<TkyTEAOR> FTEAOR;
    QMetaObject::Connection FTEAORConnection;
    IkyXMLInputControl *FTextControl = nullptr; // not owned
    QMetaObject::Connection FTextControlConnection;
};
