#pragma once

#include "framework/controls/crbase.h"
#include "framework/controls/kyappearance.h"
#include "framework/controls/kyboundcontrol.h"
#include "framework/controls/kyoptiongroup.h"
#include "framework/kyinterfaces.h"

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>

class TdmHighlighter;
class TkyCheckTextGroup;
class TPrintable;

// One alternative wording of a clause, shown as running text: an optional list label ("a)") in
// italics and a word-wrapped caption. The chosen alternative is underlined; a highlighted one is
// bold. Alternatives join a TkyCheckTextGroup, which chooses at most one of them and turns the
// choice into one XML value; a lone alternative can be bound to a handler by itself.
//
// Checked changes three ways: SetChecked (font, popup and mark follow), SetCheckedNQ (they stay)
// and a click or the space key of the user (SetChecked(!Checked), then OnClick).
class TkyCheckText : public QWidget,
                     public TkyAppearance,
                     public TkyBoundControl,
                     public IChangeTracker,
                     public IPopupExtendable
{
    Q_OBJECT
public:
    explicit TkyCheckText(QWidget *parent = nullptr);
    ~TkyCheckText() override; // leaves its group

    // ---- choice ----
    bool GetChecked() const { return FChecked; }
    bool Checked() const { return FChecked; }
    void SetChecked(bool value);
    void SetCheckedNQ(bool value);
    const TControlEvent &OnCheckChanged() const { return FOnCheckChanged; }
    void SetOnCheckChanged(TControlEvent value) { FOnCheckChanged = std::move(value); }
    const TControlEvent &OnClick() const { return FOnClick; }
    void SetOnClick(TControlEvent value) { FOnClick = std::move(value); }
    bool ClicksDisabled() const { return FClicksDisabled; }

    // ---- values and group ----
    const QString &TxtChecked() const { return FTxtChecked; }
    // In a group, a value another member stands for throws Exception and keeps the old one.
    void SetTxtChecked(const QString &value);
    const QString &TxtUnchecked() const { return FTxtUnchecked; }
    void SetTxtUnchecked(const QString &value) { FTxtUnchecked = value; }
    bool ForcedEmpty() const { return FForcedEmpty; }
    void SetForcedEmpty(bool value) { FForcedEmpty = value; }
    TkyCheckTextGroup *CheckTextGroup() const { return FCheckTextGroup; }
    // Leaves the old group and joins the new one, which renumbers its members. Joining throws
    // Exception when the group already holds the option's value; the option then has no group.
    void SetCheckTextGroup(TkyCheckTextGroup *value);

    // ---- text and layout ----
    const QString &Caption() const { return FCaption; }
    void SetCaption(const QString &value);
    Qt::Alignment Alignment() const { return FAlignment; }
    void SetAlignment(Qt::Alignment value);
    bool AutoHeight() const { return FAutoHeight; }
    void SetAutoHeight(bool value);
    const QString &NumberingValue() const { return FNumberingValue; }
    void SetNumberingValue(const QString &value);
    const QFont &NumberingFont() const { return FNumberingFont; }
    void SetNumberingFont(const QFont &value);
    bool Numbered() const { return FNumbered; }
    void SetNumbered(bool value);
    int LeftBorder() const { return FLeftBorder; }
    void SetLeftBorder(int value);
    int NumberingBorder() const { return FNumberingBorder; }
    void SetNumberingBorder(int value);
    QRect NumberingRect() const { return FNumberingRect; }
    QRect CaptionRect() const { return FCaptionRect; }
    // The width of the option's own label in its numbering font.
    int NumberingWidth() const;
    QColor BackgroundColor() const { return FBackgroundColor; }

    // ---- IChangeTracker, IPopupExtendable ----
    bool GetVáltozott() const override { return FVáltozott; }
    void SetVáltozott(bool value) override;
    bool GetExtendedPopup() const override { return FExtendedPopup; }
    void SetExtendedPopup(bool value) override;
    TdmHighlighter *Highlighter() const { return FHighlighter.get(); }
    const TControlEvent &AfterVáltozott() const { return FAfterVáltozott; }
    void SetAfterVáltozott(TControlEvent value) { FAfterVáltozott = std::move(value); }

    // ---- IkyXMLInputControl of a lone option ----
    void ShowXMLError(bool, const QString &) override {} // shows no errors
    QString GetXMLValue() override;
    void SetXMLValue(const QString &value) override;

    // ---- printing ----
    TPrintable *PrintSettings() const { return FPrintSettings; }
    // Label and caption without the background.
    void DoPrintTo(QPainter *painter, int x, int y);

protected:
    virtual void PaintBackground(QPainter &painter);
    virtual void PaintNumbering(QPainter &painter);
    virtual void PaintCaption(QPainter &painter);
    void ApplyLook() override;
    void RedrawBorder() override {}

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    friend class TkyCheckTextGroup;
    void StoreChecked(bool value, bool followLook);
    void ToggleByUser();
    void RefreshLabelLayout();
    void CalculateRects();
    void AdjustHeight();
    void SetFontsBold(bool value);

    bool FChecked = false;
    QString FTxtChecked;
    QString FTxtUnchecked;
    TControlEvent FOnCheckChanged;
    TControlEvent FOnClick;
    TkyCheckTextGroup *FCheckTextGroup = nullptr; // not owned; the group clears it when freed
    bool FClicksDisabled = false;
    TPrintable *FPrintSettings; // owned (a Qt child)
    QRect FNumberingRect;
    QRect FCaptionRect;
    QString FCaption;
    QString FNumberingValue;
    Qt::Alignment FAlignment = Qt::AlignLeft;
    bool FAutoHeight = false;
    QFont FNumberingFont;
    bool FForcedEmpty = false;
    int FLeftBorder = 3;
    int FNumberingBorder = 3;
    bool FNumbered = true;
    bool FPrinting = false;
    bool FVáltozott = false;
    std::unique_ptr<TdmHighlighter> FHighlighter;
    bool FExtendedPopup = false;
    bool FSettingVáltozott = false; // set while the group spreads its mark
    TControlEvent FAfterVáltozott;
    QColor FBackgroundColor = Qt::white;
};

// The alternatives of one clause: at most one is chosen; the group numbers them ("a)", "b)" ...),
// aligns their captions on the widest label and is the input control of the clause's value. Its
// changed mark and highlight popup are spread over the chosen member.
class TkyCheckTextGroup : public QObject,
                          public TkyOptionGroup<TkyCheckText>,
                          public IChangeTracker,
                          public IPopupExtendable
{
    Q_OBJECT
public:
    explicit TkyCheckTextGroup(QObject *owner = nullptr);
    ~TkyCheckTextGroup() override; // the members forget the group

    QString CheckTextNames() const { return MemberNames(); }
    // A member changed: the bound handlers read the group's value.
    void CheckTextChanged() { MemberChanged(); }
    // Member i gets NumberingPreFix + the letters of i + NumberingPostFix.
    void Renumber();
    void RecalculateMaxNumberingWidth();
    int GetMaxNumberingWidth() const { return FMaxNumberingWidth; }
    const QString &NumberingPreFix() const { return FNumberingPreFix; }
    void SetNumberingPreFix(const QString &value);
    const QString &NumberingPostFix() const { return FNumberingPostFix; }
    void SetNumberingPostFix(const QString &value);

    bool GetVáltozott() const override { return FVáltozott; }
    // Tells the bound handlers; every member's mark becomes value and (it is chosen).
    void SetVáltozott(bool value) override;
    bool GetExtendedPopup() const override { return FExtendedPopup; }
    void SetExtendedPopup(bool value) override;

private:
    friend class TkyCheckText;

    int FMaxNumberingWidth = 0;
    QString FNumberingPreFix;
    QString FNumberingPostFix = QStringLiteral(")");
    bool FExtendedPopup = false;
    bool FVáltozott = false;
    bool FSpreading = false; // while the group sets its members' marks
};
