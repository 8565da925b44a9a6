#pragma once

#include "framework/kytypes.h"
#include "framework/paper/kysection.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QListWidget;
class QTextDocument;
class QToolButton;
class QWheelEvent;
class TkyEditWithList;
class TkyLabel;
class TkyMemoWithList;
class TkyStatusThumbnail;
class TkyInfo;
class TkyXMLLabel;

namespace request {

class TkyMellekletBase;
class TMellékletek;

// The names of list that contain text, letter case ignored, those in which it stands earlier
// first; the whole list in its order for an empty text.
QStringList FilterNameList(const QStringList &list, const QString &text);

// Where an attachment row's delete button sends its request: the page that holds the row.
class IAttachmentRowHost
{
public:
    virtual ~IAttachmentRowHost() = default;
    virtual void WMDeleteAttachmentRow(TkyMellekletBase *row) = 0;
};

// An attachment row: the name, with proposals from the attachment-name lists shown under (or
// above) it while the user types, and a delete button.
class TkyMellekletBase : public TkyStripe
{
    Q_OBJECT
public:
    explicit TkyMellekletBase(QWidget *parent = nullptr);
    ~TkyMellekletBase() override;

    const TkyStripeClass *ClassType() const override { return StripeClass<TkyMellekletBase>(); }

    // The row's name or language changed.
    std::function<void(QObject *sender)> OnDataChange;
    // The name grew or shrank by the change.
    std::function<void(QObject *sender, int heightChange)> OnHeightChange;

    const QString &BaseListResourceName() const { return FBaseListResourceName; }
    void SetBaseListResourceName(const QString &value) { FBaseListResourceName = value; }

    virtual void ShowNameList();
    virtual void HideNameList();
    virtual void LoadFormAttachmentList(QStringList &list, TFirmTypeID firmTypeID);
    virtual void LoadBaseList(QStringList &list);

    // The proposal of a line of the list as drawn: its text with the matches marked.
    const QTextDocument *ListEntry(int index) const;
    int ListEntryHeight(int index) const;

    QToolButton *SpeedButton1; // delete
    QToolButton *SpeedButton2; // open the name list
    TkyMemoWithList *kyMemoWithList1;
    QListWidget *ListBox1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    // Narrows the name, its list and its arrow to width.
    void SetNameWidth(int width);

private:
    struct TListBoxEntry
    {
        std::unique_ptr<QTextDocument> Document;
        int Height = 0;
    };
    class TEntryDelegate;
    class TNameList;

    // True while the name changes by the user's typing in the shown, focused name.
    bool UserTypesName() const;
    // The name changed; listAsked: the arrow asks for the list whatever the name holds.
    void NameChange(bool listAsked = false);
    void BuildListEntries(const QStringList &lines);
    void AcceptListChoice();
    // The name shows, and some of it lies within the paper's view.
    bool NameInSight() const;
    // Hands a turn of the wheel to the proposals.
    void ScrollNameList(const QWheelEvent *wheel);
    void PlaceNameList();
    // The list's teardown has begun: nothing may reach it any more.
    void ListGone();

    std::vector<TListBoxEntry> FListBoxEntries;
    QString FBaseListResourceName;
    // ListBox1 while it lives: it may sit on the grandparent, which can free it first.
    TNameList *FListBox;
};

// An attachment row with its language, bound to one "Melléklet".
class TkyMellekletNyelv : public TkyMellekletBase
{
    Q_OBJECT
public:
    explicit TkyMellekletNyelv(QWidget *parent = nullptr);
    ~TkyMellekletNyelv() override;

    const TkyStripeClass *ClassType() const override { return StripeClass<TkyMellekletNyelv>(); }

    // The 24 languages, then "magyar, " with each of the 23 others.
    static QStringList Languages();

    void SetNodeHandler(IkyXMLHandlerComponent *value) override;
    void LoadFormAttachmentList(QStringList &list, TFirmTypeID firmTypeID) override;

    TkyEditWithList *kyEditWithList1;

private:
    void Unbind();
    IkyXMLHandlerComponent *FMegnevezés = nullptr; // not owned
    IkyXMLHandlerComponent *FNyelv = nullptr;      // not owned
};

// The attachment list of the data sheet: one row per attachment, always ending in an empty one,
// and their count.
class TkyAdatlap6 : public TkySection, public IAttachmentRowHost
{
    Q_OBJECT
public:
    explicit TkyAdatlap6(QWidget *parent = nullptr);
    ~TkyAdatlap6() override;

    const TkyStripeClass *ClassType() const override { return StripeClass<TkyAdatlap6>(); }

    void AssignControls() override;
    void UnassignControls() override;
    void WMDeleteAttachmentRow(TkyMellekletBase *row) override;

    const QList<TkyMellekletNyelv *> &Rows() const { return FMellékletLista; }
    // The attachments with a name, or with a language other than the default.
    int CountAttachments() const;

    QWidget *kyPanel1;
    TkyXMLLabel *kyXMLLabel1;
    TkyStatusThumbnail *kyStatusThumbnail1;
    TkyInfo *kyInfo1;
    TkyMellekletNyelv *kyMellekletNyelv1;
    QWidget *kyPanel2;
    IkyXMLHandlerComponent *MellékletekSzáma = nullptr; // not owned

private:
    TMellékletek *Mellékletek() const;
    void HookRow(TkyMellekletNyelv *row);
    void AddRow(IkyXMLHandlerComponent *handler);
    void RemoveRow(TkyMellekletNyelv *row);
    void MellekletChange(QObject *sender);
    void UpdateHeight();

    QList<TkyMellekletNyelv *> FMellékletLista; // the rows, children of the page
    TMellékletek *FStateSource = nullptr;       // not owned; the state icon listens to it
};

} // namespace request
