#pragma once

#include "request/pages/requestpage.h"

#include "framework/paper/kysection.h"

#include <QPoint>

class TkyLabel;
class TkyNumEdit;
class TkyStatusThumbnail;
class TkyXMLLabel;
class kyShape;

namespace request {

// The base of every page of a numbered section and of most data-sheet pages: the frame at the
// left with the section number ("13/"), the item's sequence number (a label in registrations, an
// edit in changes) and the item's state icon, which stays in sight while a tall page is scrolled.
class TkyBSection : public TkySection
{
    Q_OBJECT
public:
    explicit TkyBSection(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyBSection>(); }

    // Once per frame, right after it is built: pages hand over their continue box here.
    virtual void AfterConstruction();
    void AssignControls() override;
    void UnassignControls() override;

    // The icon's place at the top of the page; pages that move the icon move this too, as it is
    // placed again after every move and resize.
    QPoint ThumbnailPosition() const { return FThumbnailPosition; }
    void MoveStatusThumbnail(QPoint position);
    bool DocumentTypeAdjusted() const { return FDocumentTypeAdjusted; }

    kyShape *kyShape1;
    TkyLabel *kyLabel1;
    TkyXMLLabel *kyXMLLabel1;
    TkyStatusThumbnail *kyStatusThumbnail1;
    TkyNumEdit *kyNumEdit1;

protected:
    // The page's own part of the once-per-frame adjustment to the request kind (freeing the
    // change-only controls and shortening in a registration); runs after the base freed its
    // sequence-number control.
    virtual void AdjustDocumentType(TDocumentType documentType) { Q_UNUSED(documentType); }
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void PlaceStatusThumbnail();

    bool FDocumentTypeAdjusted = false;

private:
    QPoint FThumbnailPosition;
    TNodeHandlerLink FIconSubject; // the item the icon follows
};

} // namespace request
