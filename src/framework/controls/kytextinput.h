#pragma once

#include "framework/controls/dmhighlighter.h"
#include "framework/controls/kyappearance.h"
#include "framework/controls/kyboundcontrol.h"
#include "framework/controls/kycommon.h"
#include "framework/kyinterfaces.h"

#include <QList>

#include <memory>

class QContextMenuEvent;
class QPainter;
class QWidget;

// What the text controls of the pages (TkyEdit, TkyMemo) share beside their Qt widget: the binding
// to node handlers, which hear of every change of the text, the look, and the changed mark shown
// in bold, which the own "Kiemelés" menu sets. A control derives from its Qt widget class first
// and from this second, and passes itself as the widget.
class TkyTextInput : public IPopupExtendable,
                     public IChangeTracker,
                     public TkyBoundControl,
                     public TkyAppearance
{
public:
    TkyTextInput(QWidget *control, const TkyColors &colors);
    ~TkyTextInput() override;

    // Trims blanks off the XML value; on by default.
    bool TrimXMLText() const { return FTrimXMLText; }
    void SetTrimXMLText(bool value) { FTrimXMLText = value; }

    // ---- IkyXMLInputControl ----
    void ShowXMLError(bool value, const QString &errorString) override;

    // ---- IChangeTracker: the changed mark, shown in bold ----
    bool GetVáltozott() const override { return FVáltozott; }

    // ---- IPopupExtendable: the own menu with "Kiemelés" ----
    bool GetExtendedPopup() const override { return FExtendedPopup; }
    void SetExtendedPopup(bool value) override;
    // The own menu while ExtendedPopup is on, else null. It is made when first asked for (most
    // controls of a page never open it): it then shows the changed mark and the short or full
    // menu as they stand.
    TdmHighlighter *Highlighter();

protected:
    static constexpr int kBorderWidth = 2;

    // The XML value of text: trimmed unless TrimXMLText is off.
    QString XMLText(const QString &text) const;
    // The positions of the UTF-16 units of text that XML cannot hold (control characters, lone
    // surrogates), last first: what typing or pasting put in that a document cannot take, to be
    // dropped from the control at once.
    static QList<qsizetype> NonXmlPositions(const QString &text);
    // Stores the changed mark, tells the handlers, sets the bold font and the menu's check.
    // False when the mark stays as it was; then nothing happens. The control repaints itself.
    bool StoreVáltozott(bool value);
    // Opens the own menu when there is one; false leaves the event to the control.
    bool PopupHighlighter(QContextMenuEvent *event);
    // Leaves only the two highlight items in the own menu; forgotten when ExtendedPopup goes off.
    void SetShortHighlighterMenu(bool value);
    // The border, two rings in CurrentColorBorder.
    void DrawBorder(QPainter &painter) const;

private:
    QWidget *FControl; // not owned: the control itself
    bool FVáltozott = false;
    // While ExtendedPopup is on, from the first time it is asked for.
    std::unique_ptr<TdmHighlighter> FHighlighter;
    bool FExtendedPopup = false;
    bool FShortHighlighterMenu = false;
    bool FTrimXMLText = true;
};
