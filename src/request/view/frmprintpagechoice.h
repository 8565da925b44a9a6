#pragma once

#include "framework/kytypes.h"

#include <QDialog>
#include <QIcon>
#include <QList>

#include <exception>
#include <functional>
#include <memory>

class QListWidget;
class QListWidgetItem;
class QPrinter;
class QProgressBar;
class QPushButton;
class TkyDocument;
class TkyStripe;
class TStripePool;
class TStripeReference;
class TStripeReferenceList;
struct TkyStripeClass;

// The section choice of printing: a copy of the view's section list with check boxes. The user
// ticks the sections and presses "&Nyomtatás...": the chosen sections print, each with its
// continuation pages, under the header of their group, through DocumentPrinter(). Each page is
// drawn in a frame taken from the dialog's own pool and given back at once, because most pages of
// the view have no frame. With PrintingApeh the dialog, when shown, ticks only the NAV declaration
// and prints it at once.
//
// Which pages start a new sheet: a data-sheet item whose page class is TkyAdatlap6, TkyAdatlap8,
// TkyAdatlap9, TkyNevfogl1 or TkyAdatlap4N; every other item continues the page. A change
// request's "Eljárás adatai" (TkyAdatlap1V2) takes along the uncaptioned pages below it. A name
// reservation's header page prints once, as its own run.
class TfrmPrintPageChoice : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmPrintPageChoice(QWidget *parent = nullptr);
    ~TfrmPrintPageChoice() override;

    // The request; set by the view before showing. Not owned.
    TkyDocument *kyDocument = nullptr;
    // The company form, for the small-business-tax page.
    TFirmTypeID FirmTypeID = 0;
    bool PrintingApeh = false;
    // The view's references, from which the dialog prints. Not owned.
    void AssignSRList(TStripeReferenceList *list) { FStripeReferenceList = list; }

    // A copy of an item of the view's list; the view ticks those with a state image.
    void AddItem(const QString &caption, int imageIndex, int groupId, TStripeReference *reference,
                 bool checked);
    int ItemCount() const;
    // The list's row of an item; the list shows each group's header above its items.
    QListWidgetItem *ItemRow(int index) const;
    // The group of an item: 0 the data sheet, 1 the general data, 2 the company form's data.
    int GroupOf(int index) const;
    bool Checked(int index) const;
    void SetChecked(int index, bool value);
    // The pages that the ticked items print, as the progress bar counts them.
    int CheckedPageCount() const;
    void DoPrintPages();

    // Shows the printer dialog for the printer; true when the user confirms. Tests answer it.
    std::function<bool(QPrinter *printer)> ExecPrintDialog;
    // A click on an item: the view brings the page to the top.
    std::function<void(TStripeReference *reference)> OnItemClicked;
    // What went wrong while printing, for the view to pass on; null when nothing did.
    std::exception_ptr Failure() const { return FFailure; }

    QListWidget *ListView1;
    QProgressBar *ProgressBar1;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;
    QPushButton *BitBtn3;
    QPushButton *Button3;
    QPushButton *Button1;

    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void Button3Click();
    void Button1Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QListWidgetItem *> FItems; // the item rows, headers left out; owned by the list
    struct Run;
    TStripeReference *ReferenceOf(int index) const;
    TStripeReference *FirstOfClass(const QString &name) const;
    bool IsListed(const TStripeReference *reference) const;
    QList<TStripeReference *> RunOf(TStripeReference *start, bool withUncaptioned) const;
    void PrintRun(TStripeReference *start, bool newPage, bool withUncaptioned = false);
    void PrintItemRun(int index, bool dataSheet);
    void TakeHeader(const QString &className);
    void GiveBack(TkyStripe *frame);
    TkyStripe *TakeFrame(TStripeReference *reference);
    void ItemChecked();

    TStripeReferenceList *FStripeReferenceList = nullptr; // not owned
    std::unique_ptr<TStripePool> StripePool;
    TkyStripe *FHeader = nullptr; // from StripePool
    bool FHeaderPrinted = false;
    std::exception_ptr FFailure;
};
