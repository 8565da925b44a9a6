#pragma once

#include "framework/kyinterfaces.h"

#include <QLabel>

class TPrintable;

// The printable label of the document pages: Arial 16 pixels, black, top left, plain text (a "&"
// is shown as it stands). On screen it shows the text and window colours of its palette, on the
// paper too; it prints in black whatever its font colour, so that coloured hints on screen come
// out as ordinary text on paper.
class TkyLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TkyLabel(QWidget *parent = nullptr);
    explicit TkyLabel(const QString &text, QWidget *parent = nullptr);

    // The height the text takes wrapped within width, as QLabel lays it out. Every row of a list
    // has the same captions, so a height is measured once for each text, width, font and layout
    // and then shared by every label that asks for it.
    int heightForWidth(int width) const override;

    TPrintable *PrintSettings() const { return FPrintSettings; }
    // The text as the label paints it, in black; nothing for a label hidden with hide().
    void DoPrintTo(QPainter *painter, int x, int y);

private:
    TPrintable *FPrintSettings; // owned (a Qt child)
};

// The rows the accents over capitals rise above the font's ascent, which is where a label's text
// starts: a heading label keeps them as its top margin, or the screen cuts them off.
int AccentOverhang(const QFont &font);
// Gives the label that top margin for its font (set the font first).
void KeepRoomForAccents(QLabel *label);

// A label that shows the value of a node handler. It never reports edits and shows no errors.
class TkyXMLLabel : public TkyLabel, public IkyXMLInputControl
{
    Q_OBJECT
public:
    using TkyLabel::TkyLabel;

    QObject *GetComponent() override { return this; }
    void TextChangeNotification(IkyXMLHandlerComponent *) override {}
    void RemoveTextChangeNotification(IkyXMLHandlerComponent *) override {}
    void ShowXMLError(bool, const QString &) override {}
    QString GetXMLValue() override { return text(); }
    void SetXMLValue(const QString &value) override { setText(value); }
};
