/*
 * Builds the numbered frame of a section page and ties it to the item being shown. AssignControls
 * binds the sequence number and the state icon, then adapts the frame once to the request kind;
 * UnassignControls undoes the binding but not that adaptation. The icon is placed again after
 * binding, moving and resizing, starting from a remembered home position, so it can follow the
 * visible part of a tall page.
 */
#include "request/pages/kybsection.h"

#include "framework/controls/kylabel.h"
#include "framework/controls/kynumedit.h"
#include "framework/controls/kyshape.h"
#include "framework/controls/kystatusthumbnail.h"
#include "framework/kynodehandler.h"
#include "framework/rovat.h"
#include "framework/statedisplay.h"

#include <QAbstractScrollArea>
#include <QFont>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace {
// Distance in pixels that the icon keeps from the frame's top and bottom edges when it is shifted.
constexpr int kShapePenWidth = 1;
}

TkyBSection::TkyBSection(QWidget *parent)
    : TkySection(parent)
    , kyShape1(new kyShape(this))
    , kyLabel1(new TkyLabel(this))
    , kyXMLLabel1(new TkyXMLLabel(this))
    , kyStatusThumbnail1(new TkyStatusThumbnail(this))
    , kyNumEdit1(new TkyNumEdit(this))
{
    setMinimumHeight(75);
    resize(680, 75);
    kyShape1->setObjectName(u"kyShape1"_s);
    kyShape1->setGeometry(0, 0, 75, height());
    kyLabel1->setObjectName(u"kyLabel1"_s);
    // The section's number ("13/") and the item's fill the frame's width: an item number of four
    // digits (a section holds up to 3,000 items) shows and prints whole in the bold font.
    kyLabel1->setGeometry(4, 8, 28, 19);
    kyLabel1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold(u"Arial"_s);
    bold.setPixelSize(16);
    bold.setBold(true);
    kyLabel1->setFont(bold);
    kyLabel1->setText(u"/"_s);
    kyXMLLabel1->setObjectName(u"kyXMLLabel1"_s);
    // The label and kyNumEdit1 occupy nearly the same spot, x 32 to 72 and 33 to 73, and a
    // registration or a change keeps just one of them.
    kyXMLLabel1->setGeometry(32, 8, 40, 19);
    kyXMLLabel1->setFont(bold);
    kyXMLLabel1->setText(u"1"_s);
    kyStatusThumbnail1->setObjectName(u"kyStatusThumbnail1"_s);
    kyStatusThumbnail1->setGeometry(22, 31, 16, 16);
    kyNumEdit1->setObjectName(u"kyNumEdit1"_s);
    kyNumEdit1->setGeometry(33, 5, 40, 21);
    FThumbnailPosition = kyStatusThumbnail1->pos();
}

// Clearing the flag lets the next AssignControls with a node handler adapt the frame. Overrides
// must call this base version.
void TkyBSection::AfterConstruction()
{
    FDocumentTypeAdjusted = false;
}

void TkyBSection::AssignControls()
{
    TkySection::AssignControls();
    if (TAlrovat *item = Alrovat()) {
        SetSorszám(item->Sorszám());
        SetTörölve(item->Törölve());
        if (item->Sorszám()) {
            if (item->DocumentType() == dtRegistration && kyXMLLabel1)
                item->Sorszám()->SetXMLInputControl(kyXMLLabel1);
            else if (item->DocumentType() == dtChange && kyNumEdit1)
                item->Sorszám()->SetXMLInputControl(kyNumEdit1);
        }
        if (kyStatusThumbnail1) {
            ShowStateOn(item, kyStatusThumbnail1);
            // Remembered so that UnassignControls can remove the notification from the same item
            // that received the icon.
            FIconSubject.Set(item);
        }
        SetSectionNodeHandler(item->Rovat());
    } else {
        SetSorszám(nullptr);
        SetTörölve(nullptr);
    }
    // Without a node handler the kind is unknown, so the step waits for a later binding. A
    // registration loses the number edit and a change loses the label; other kinds keep both.
    if (!FDocumentTypeAdjusted && NodeHandler()) {
        FDocumentTypeAdjusted = true;
        const TDocumentType documentType = NodeHandler()->DocumentType();
        switch (documentType) {
        case dtRegistration:
            FreeControl(kyNumEdit1);
            break;
        case dtChange:
            FreeControl(kyXMLLabel1);
            break;
        default:
            break;
        }
        AdjustDocumentType(documentType);
    }
    // Comes last because the adjustment may change the page's height and a hidden or irrelevant
    // icon is not moved.
    PlaceStatusThumbnail();
}

void TkyBSection::UnassignControls()
{
    if (Alrovat()) {
        SetSectionNodeHandler(nullptr);
        if (IkyXMLHandlerComponent *subject = FIconSubject.Get(); subject && kyStatusThumbnail1)
            subject->RemoveStateChangeNotification(kyStatusThumbnail1);
    }
    FIconSubject.Set(nullptr);
    // The handler has to let go of its control before SetSorszám clears the only reference used
    // here to reach it.
    if (IkyXMLHandlerComponent *sorszám = Sorszám())
        sorszám->SetXMLInputControl(nullptr);
    SetSorszám(nullptr);
    SetTörölve(nullptr);
    TkySection::UnassignControls();
}

void TkyBSection::MoveStatusThumbnail(QPoint position)
{
    FThumbnailPosition = position;
    if (kyStatusThumbnail1)
        kyStatusThumbnail1->move(position);
}

void TkyBSection::resizeEvent(QResizeEvent *event)
{
    TkySection::resizeEvent(event);
    if (kyShape1)
        kyShape1->resize(kyShape1->width(), height());
    PlaceStatusThumbnail();
}

void TkyBSection::moveEvent(QMoveEvent *event)
{
    TkySection::moveEvent(event);
    PlaceStatusThumbnail();
}

// Works from the home position, not the icon's current one, so shifts do not add up. With the page
// at y -100, height 300 and home y 31, -69 is out of view and the icon goes to 1 + 100 = 101. At y
// -290 the wanted 291 is capped at 300 - 1 - 16 = 283, which keeps it inside the frame.
void TkyBSection::PlaceStatusThumbnail()
{
    TkyStatusThumbnail *icon = kyStatusThumbnail1;
    if (!icon || icon->isHidden() || icon->KYState() == kysIrrelevant)
        return;
    int top = FThumbnailPosition.y();
    // The page's upper part is scrolled out of the paper's view: the icon stays at its edge. A
    // frame bound off the paper (for printing, say) keeps its icon in place.
    const QWidget *parent = parentWidget();
    // In a scroll area the page's parent is the viewport and the viewport's parent is the area
    // itself, hence the two steps up.
    const auto *paper =
        parent ? qobject_cast<const QAbstractScrollArea *>(parent->parentWidget()) : nullptr;
    if (paper && paper->viewport() == parent && y() + top < 0)
        top = kShapePenWidth - y();
    const int bottom = height() - kShapePenWidth - icon->height();
    icon->move(icon->x(), std::min(top, bottom));
}

} // namespace request

#include "moc_kybsection.cpp"
