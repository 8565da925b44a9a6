#pragma once

#include "framework/paper/kyaddressedit.h"
#include "framework/paper/kystripe.h"

#include <QPointer>

class TkyMemo;

// The one read-only line that shows a structured address on a page, and the floating editor that
// opens above it while it has the focus. Entering the line opens the editor (once the focus change
// is through); a double click or a key shows it again after it was closed, Esc closes it; leaving
// the line releases it. Another window taking the activation (the editor itself, a picker) is no
// leaving.
//
// A subclass binds an address (SetAddressParts) in its SetNodeHandler, lets it go in
// UnassignControls, and may add to the editor once it is made (EditorOpened).
class TkyAddressField : public TkyStripe
{
    Q_OBJECT
public:
    explicit TkyAddressField(const TkyAddressEditSettings &settings, QWidget *parent = nullptr);
    ~TkyAddressField() override; // releases an open editor

    // The address the editor binds; empty while unbound.
    const TAddressParts &AddressParts() const { return FAddressParts; }
    const TkyAddressEditSettings &EditSettings() const { return FSettings; }
    void SetEditSettings(const TkyAddressEditSettings &value) { FSettings = value; }

    // The line := the address in one line ("" while unbound: the line keeps its text).
    virtual void UpdateMemo();

    // Makes the editor above the line, binds it and shows it (a second call does nothing while
    // one is open).
    void OpenEditor();
    // Shows the open editor again (opening one when there is none).
    void ShowEditor();
    // Releases the editor.
    void CloseEditor();
    // The open editor; null when there is none.
    TkyAddressEdit *Editor() const { return FEditor.data(); }

    TkyMemo *kymemAddress; // owned (a Qt child)

protected:
    void SetAddressParts(const TAddressParts &value);
    // The editor was made and bound: the place to set its OnClear.
    virtual void EditorOpened(TkyAddressEdit * /*editor*/) {}

    void DoEnter() override;
    void DoExit() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    TkyAddressEditSettings FSettings;
    TAddressParts FAddressParts;
    QPointer<TkyAddressEdit> FEditor; // owned while open
};
