#pragma once

#include "framework/paper/kystripe.h"
#include "request/model/pickerentries.h"

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>

#include <utility>

class QPainter;
class QPushButton;
class TkyEdit;
class TkyEditWithList;
class TkyLabel;
class TkyZipNoFiller;
class TkyZipNoHandler;

namespace xml {
class Node;
}

namespace request {

class TTagoltCím;

// The visual block of one structured address ("TagoltCím"). It is never placed on the paper by
// itself: pages, person and firm blocks and pickers embed it. It works Hungarian (four postal-code
// boxes that fill settlement and district), foreign (country code and a free postal code) or
// mixed (the foreign layout, still filling from a Hungarian postal code while the country is
// empty or "HU"). Its owner types it with one of the three layout calls before every binding.
// The caption is a button that opens the address picker.
class TkyAddress : public TkyStripe
{
    Q_OBJECT
public:
    explicit TkyAddress(QWidget *parent = nullptr);
    ~TkyAddress() override;
    const TkyStripeClass *ClassType() const override { return StripeClass<TkyAddress>(); }

    void SetCaption(const QString &caption);
    QString Caption() const;
    // Lays the block out across width pixels: the settlement's box and the last box of the
    // second row end at its right edge, the street name's box taking up the difference.
    void SetBlockWidth(int width);

    // ---- type and layout ----
    void SetHungarian();
    void SetForeign();
    void SetMixedForeignHungarian();
    TAddressTypeSet AddressType() const { return FAddressType; }
    // The empty set is ignored; another value is stored and applied to the bound handler.
    void SetAddressType(TAddressTypeSet value);
    bool TypeIsSet() const { return FTypeIsSet; }
    // Which postal-code field the layout shows: the free edit (with the country) or the boxes.
    bool CountryShown() const;
    bool BoxesShown() const;

    // ---- binding ----
    // Binds the controls to the children of the TTagoltCím value; the block must be typed.
    void SetNodeHandler(IkyXMLHandlerComponent *value) override;
    void UnassignControls() override;
    TTagoltCím *TagoltCím() const { return FTagoltCím; }

    // ---- texts ----
    // Shows the eleven parts of a "TagoltCím" element (missing parts as empty): the postal code
    // goes into both the free edit and the boxes. Writes controls only, so a bound block passes
    // the texts on to its handlers.
    void FillFromXMLNode(const xml::Node &tagoltCím);
    // Writes the shown texts into the parts of node: "Ország" only while the country list shows,
    // "Irsz" from the visible postal-code field, the other nine always. Missing parts are created.
    void SaveTo(const xml::Node &tagoltCím) const;
    // Takes another block's texts: the country when both show it, the postal code into the free
    // edit (from the other's visible field) and into the boxes from the other's boxes when both
    // show them, the other nine always.
    void CopyFrom(const TkyAddress &other);
    void Clear();
    // The settlement and whether any part holds non-blank text.
    QString Settlement() const;
    bool HasAnyText() const;

    // Runs the address picker (the caption button) and copies the choice into the block.
    void LaunchAddressPicker();

    // The controls, in the order the block shows them; owned by the block (Qt children).
    TkyLabel *kyLabel1;
    TkyEditWithList *kyEditWithList1; // country code
    TkyLabel *kyLabel2;               // the dash
    TkyEdit *kyEdit1;                 // free postal code
    TkyZipNoHandler *kyZipNoHandler1; // postal-code boxes
    TkyEditWithList *kyEditWithList2; // settlement
    TkyEdit *kyEdit2;                 // district ("Ker")
    TkyEdit *kyEdit3;
    TkyEdit *kyEdit4;
    TkyEdit *kyEdit5;
    TkyEdit *kyEdit6;
    TkyEdit *kyEdit7;
    TkyEdit *kyEdit8;
    TkyEdit *kyEdit9;
    QPushButton *Button1;
    TkyZipNoFiller *kyZipNoFiller1;

    // The names of the second row's fields, which the block paints (and prints) whole above their
    // boxes, each wrapped within the width of its box; the name shows as the tooltip too.
    struct TFieldName
    {
        QWidget *Control; // not owned (a Qt child)
        QString Name;
    };
    const QList<TFieldName> &FieldNames() const { return FFieldNames; }
    QRect FieldNameRect(const TFieldName &name) const;
    static QFont FieldNameFont();
    QList<QRect> OwnPrintedAreas() const override;
    void PrintOwnAreas(QPainter &painter) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    void DrawFieldNames(QPainter &painter, bool enabled) const;
    void ApplyLayout(bool hungarian);
    void AlignAddressControls();
    void ApplyAddressTypeToHandler();
    QList<TkyEdit *> NineFields() const;
    QList<TkyNodeHandler *> NineParts() const;
    void ButtonClicked();

    bool FTypeIsSet = false;
    TAddressTypeSet FAddressType = atHungarian | atForeign;
    TTagoltCím *FTagoltCím = nullptr; // Not owned: the document owns its handlers.
    // How the controls were bound, so that unbinding undoes exactly that.
    bool FBoundHungarianLayout = false;
    bool FBoundFiller = false;
    QList<TFieldName> FFieldNames;
    int FNameBand = 0; // the height of the names' row
};

} // namespace request
