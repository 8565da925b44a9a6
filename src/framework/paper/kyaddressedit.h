#pragma once

#include "framework/kyinterfaces.h"
#include "framework/xml/dom.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class QPushButton;
class QTimer;
class TkyEdit;
class TkyEditWithList;
class TkyStatusThumbnail;
class TkyZipNoFiller;
class kyShape;

// The handlers of one structured address ("TagoltCím") and of its eleven parts, in element order:
// Ország, Irsz, Hely, Ker, Terület, Jelleg, Hsz, Épület, Lépcsőház, Szint, Ajtó. Not owned: the
// document owns every handler.
struct TAddressParts
{
    enum { Ország, Irsz, Hely, Kerület, Terület, Jelleg, Hsz, Épület, Lépcsőház, Szint, Ajtó };
    IkyXMLHandlerComponent *Address = nullptr;
    std::array<IkyXMLHandlerComponent *, 11> Parts{};

    bool IsEmpty() const { return Address == nullptr; }
    bool operator==(const TAddressParts &other) const = default;
};

// The element names of the eleven parts, in element order.
const QStringList &AddressPartNames();

// What tells the address editors of the document kinds apart.
struct TkyAddressEditSettings
{
    // Where the pick list finds the document's addresses.
    enum TPickSource {
        // The registered handlers from the root down, depth first: a handler that answers to
        // ICím is an address; a handler bound to an input control is not entered.
        psHandlers,
        // The elements from the root down, depth first: an element named "TagoltCím" is an
        // address.
        psElements,
    };
    TPickSource PickSource = psHandlers;
    // The pick list's button shows even without addresses to offer.
    bool ListButtonAlways = false;
    // A public-space type off the tax authority's list makes the frame around it blink and the
    // icon beside it show why.
    bool CheckJelleg = false;
};

// The floating editor of one structured address: a small tool window whose eleven inputs are bound
// to the eleven parts of the address, so every keystroke writes into the document at once. It
// offers the addresses already in the document for copying, fills settlement and district from a
// Hungarian postal code, and can clear the address or restore what it showed when it opened.
//
// The address line that owns it (TkyAddressField) creates it on entry, places it above itself,
// binds it and releases it on exit. Closing it only hides it.
class TkyAddressEdit : public QDialog
{
    Q_OBJECT
public:
    // parent: the window it floats above (it stays a window of its own); may be null.
    explicit TkyAddressEdit(const TkyAddressEditSettings &settings = {}, QWidget *parent = nullptr);
    ~TkyAddressEdit() override; // unbinds

    const TkyAddressEditSettings &Settings() const { return FSettings; }

    // Binds the eleven inputs to the parts of the address and the postal-code filler to its
    // country and postal code; an empty value unbinds. The previous address is let go first.
    void SetAddress(const TAddressParts &value);
    const TAddressParts &Address() const { return FAddress; }
    // Takes the postal-code filler off the bound postal code.
    void UnsibscribeZipNoFiller();

    // Called after every change of any of the eleven inputs (the line below follows it).
    void DistributeOnChange(std::function<void()> event);
    // "Törlés": clears the address. Without it the address handler's Clear runs.
    void SetOnClear(std::function<void()> event) { FOnClear = std::move(event); }
    // Called after the editor was closed (hidden) by any of its ways.
    void SetOnClose(std::function<void()> event) { FOnClose = std::move(event); }

    // Lists the document's addresses, each text once, sorted ignoring case.
    void FillEditList();
    // Writes the eleven parts of another "TagoltCím" element into the inputs (missing parts as
    // empty); the inputs pass them on to the bound address.
    void FillFieldsFromXMLNode(const xml::Node &tagoltCím);
    // The element of a pick-list line; null when text is none of them.
    xml::Node PickedAddress(const QString &text) const;

    // Its bottom edge 3 pixels above the anchor's top, its left at the anchor's left.
    void PlaceAbove(const QWidget *anchor);
    // Fills the pick list, shows the editor and brings it to the front.
    void ShowEditor();
    // Hides the editor and tells OnClose.
    void CloseEditor();

    // The texts the eleven inputs showed when the editor was shown last ("Mégse" puts them back).
    const QStringList &SavedTexts() const { return FSaved; }
    // Whether the public-space type warning is showing (CheckJelleg only).
    bool JellegWarningShown() const;

    // The controls; owned by the editor (Qt children).
    TkyEditWithList *kyedtwlCimek;     // the document's addresses
    TkyEditWithList *kyedtwlOrszagkod; // Ország
    TkyEdit *kyedtIrsz;                // Irsz
    TkyEditWithList *kyedtwlHelysegnev;
    TkyEdit *kyedtKerulet; // "Ker"
    TkyEdit *kyedtKozterulet;
    TkyEdit *kyedtJelleg;
    TkyEdit *kyedtHsz;
    TkyEdit *kyedtEp;
    TkyEdit *kyedtLph;
    TkyEdit *kyedtEm;
    TkyEdit *kyedtAj;
    TkyZipNoFiller *kyZipNoFiller1;
    TkyStatusThumbnail *kyStatusThumbnail1; // the type warning's icon
    kyShape *shpFormatError;                // the blinking frame around the type
    QPushButton *btnClear;
    QPushButton *btnOK;
    QPushButton *btnCancel;

    // The eleven inputs in element order.
    QList<TkyEdit *> Inputs() const;

    // Esc: closes like "OK" (the inputs already wrote into the document).
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void PickListChanged(const QString &text);
    void CheckJelleg();
    void ClearClicked();
    void CancelClicked();

    TkyAddressEditSettings FSettings;
    TAddressParts FAddress;
    QList<xml::Node> FPickNodes; // the element of each pick-list line
    QStringList FSaved;
    std::function<void()> FOnChange;
    std::function<void()> FOnClear;
    std::function<void()> FOnClose;
    QTimer *FBlinkTimer; // owned (a Qt child)
    QPointer<const QWidget> FAnchor;
    bool FBoundFiller = false;
};
