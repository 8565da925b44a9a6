/*
 * Builds a stripe that carries two small tool buttons and a hidden frame laid over its whole area.
 * The stripe filters the events of both buttons, so the pointer entering or leaving one shows or
 * hides the frame. Each resize fits the frame to the stripe again and moves the buttons back to
 * the right edge. Two file-wide counters follow construction and destruction.
 */
#include "framework/paper/kyrepeatstripe.h"

#include "framework/controls/kyshape.h"
#include "framework/rovat.h"

#include <QApplication>
#include <QEvent>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kButtonSize = 16;

QToolButton *MakeButton(QWidget *parent, const QString &glyph, const QString &hint)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setText(glyph);
    button->setToolTip(hint);
    button->setFocusPolicy(Qt::NoFocus);
    button->resize(kButtonSize, kButtonSize);
    return button;
}

// Only ever grows; the count of living rows below also falls in the destructor.
quint64 gRowsMade = 0;
qint64 gRowsAlive = 0;

} // namespace

quint64 TkyRepeatStripe::MadeInAll()
{
    return gRowsMade;
}

qint64 TkyRepeatStripe::Alive()
{
    return gRowsAlive;
}

TkyRepeatStripe::TkyRepeatStripe(QWidget *parent)
    : TkyStripe(parent)
    , FShpFrame(new kyShape(this))
    , FBtnDelete(MakeButton(this, u"×"_s, u"Törlés"_s))
    , FBtnAdd(MakeButton(this, u"+"_s, u"Hozzáadás"_s))
{
    resize(600, 34);
    FShpFrame->SetPen(QPen(QColor(0xC0, 0xC0, 0xC0)));
    // The frame covers the row and is raised above the buttons, so it must let the mouse through
    // or it would take their clicks.
    FShpFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    FShpFrame->setGeometry(rect());
    FShpFrame->hide();
    FBtnDelete->installEventFilter(this);
    FBtnAdd->installEventFilter(this);
    PlaceButtons();
    ++gRowsMade;
    ++gRowsAlive;
}

TkyRepeatStripe::~TkyRepeatStripe()
{
    --gRowsAlive;
}

void TkyRepeatStripe::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    TkyStripe::SetNodeHandler(value);
    // A null or any other kind of handler fails the cast and leaves the earlier node in place.
    if (auto *alrovat = dynamic_cast<TAlrovat *>(value))
        FAlrovatNode = alrovat;
}

void TkyRepeatStripe::ShowFrame()
{
    FShpFrame->raise();
    FShpFrame->show();
    update();
}

void TkyRepeatStripe::HideFrame()
{
    FShpFrame->hide();
    update();
}

void TkyRepeatStripe::DoEnter()
{
    TkyStripe::DoEnter();
    if (QApplication::focusWidget() != this)
        return;
    // The first control of the row in the tab order, the buttons left out.
    for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        // The focus chain is a ring through the whole window, so widgets outside this row are
        // skipped.
        if (isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

bool TkyRepeatStripe::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FBtnDelete || watched == FBtnAdd) {
        switch (event->type()) {
        case QEvent::Enter:
            ShowFrame();
            break;
        case QEvent::Leave:
            HideFrame();
            break;
        case QEvent::MouseMove:
            FShpFrame->raise();
            FShpFrame->show();
            break;
        default:
            break;
        }
    }
    // The event is passed on, so the buttons still handle it themselves.
    return TkyStripe::eventFilter(watched, event);
}

void TkyRepeatStripe::resizeEvent(QResizeEvent *event)
{
    TkyStripe::resizeEvent(event);
    FShpFrame->setGeometry(rect());
    PlaceButtons();
}

void TkyRepeatStripe::PlaceButtons()
{
    // Anchored to the top and the right edge: 17 pixels from the right, one under the other.
    const int left = width() - kButtonSize - 1;
    // At width 600 left is 583; the buttons start at y 1 and 17 and end at 33, inside the initial
    // height of 34.
    FBtnDelete->move(left, 1);
    FBtnAdd->move(left, 1 + kButtonSize);
    FBtnDelete->raise();
    FBtnAdd->raise();
}

#include "moc_kyrepeatstripe.cpp"
