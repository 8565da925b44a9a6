#include "framework/paper/kyaddressfield.h"

#include "framework/controls/kymemo.h"
#include "framework/docutils.h"
#include "framework/exception.h"
#include "framework/kynodehandler.h"

#include <QApplication>
#include <QKeyEvent>
#include <QResizeEvent>

TkyAddressField::TkyAddressField(const TkyAddressEditSettings &settings, QWidget *parent)
    : TkyStripe(parent)
    , kymemAddress(new TkyMemo(this))
    , FSettings(settings)
{
    resize(320, 27);
    kymemAddress->setReadOnly(true);
    kymemAddress->SetExtendedPopup(true);
    kymemAddress->SetShortHighlighterMenu(true);
    kymemAddress->setGeometry(0, 0, width(), height());
    kymemAddress->SetAutoHeight(true);
    kymemAddress->installEventFilter(this);
    kymemAddress->viewport()->installEventFilter(this);
}

TkyAddressField::~TkyAddressField()
{
    CloseEditor();
}

void TkyAddressField::SetAddressParts(const TAddressParts &value)
{
    FAddressParts = value;
    if (FEditor)
        FEditor->SetAddress(value);
}

void TkyAddressField::UpdateMemo()
{
    if (FAddressParts.IsEmpty())
        return;
    QString line;
    try {
        line = AddressNodeToText(FAddressParts.Address->XMLNode());
    } catch (const Exception &) {
        line.clear(); // an address without all its parts shows nothing
    }
    // A field not shown yet hears of its width only when it shows: the line takes it now, so
    // that the text is fitted to the width it is shown in, on as many lines as it needs.
    if (kymemAddress->width() != width())
        kymemAddress->resize(width(), kymemAddress->height());
    if (kymemAddress->toPlainText() != line)
        kymemAddress->SetText(line);
}

void TkyAddressField::OpenEditor()
{
    if (FEditor)
        return;
    auto *editor = new TkyAddressEdit(FSettings, window());
    FEditor = editor;
    editor->PlaceAbove(kymemAddress);
    editor->SetAddress(FAddressParts);
    editor->DistributeOnChange([this] { UpdateMemo(); });
    editor->SetOnClose([this] {
        UpdateMemo();
        // The editor held the activation: the line's window takes it back, so that its shortcuts
        // (Ctrl+S) reach it again while the focus stays in the line.
        QWidget *own = window();
        if (own->isVisible() && own->focusWidget() == kymemAddress)
            own->activateWindow();
    });
    EditorOpened(editor);
    editor->ShowEditor();
    UpdateMemo();
}

void TkyAddressField::ShowEditor()
{
    if (!FEditor)
        OpenEditor();
    else
        FEditor->ShowEditor();
}

void TkyAddressField::CloseEditor()
{
    if (!FEditor)
        return;
    TkyAddressEdit *editor = FEditor.data();
    FEditor.clear();
    editor->SetOnClose({});
    editor->DistributeOnChange({});
    editor->SetOnClear({});
    editor->SetAddress({});
    editor->hide();
    // Not at once: the editor may be the one running the event that brought us here.
    editor->deleteLater();
}

void TkyAddressField::DoEnter()
{
    TkyStripe::DoEnter();
    // Once the focus change is through; only while the focus is still on the line, so a line
    // passed over quickly leaves no editor behind.
    QMetaObject::invokeMethod(
        this,
        [this] {
            QWidget *focused = window()->focusWidget();
            if (focused && (focused == this || isAncestorOf(focused)))
                OpenEditor();
        },
        Qt::QueuedConnection);
}

void TkyAddressField::DoExit()
{
    CloseEditor();
    TkyStripe::DoExit();
}

bool TkyAddressField::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        ShowEditor();
        return false;
    }
    if (watched == kymemAddress && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Escape:
            if (FEditor)
                FEditor->CloseEditor();
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
            return false;
        default:
            // A key with Ctrl, Alt or Meta held is a command (one the window's shortcuts did not
            // take, Copy, Select All), not the start of typing.
            if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
                return false;
            ShowEditor();
            return false;
        }
    }
    return TkyStripe::eventFilter(watched, event);
}

void TkyAddressField::resizeEvent(QResizeEvent *event)
{
    TkyStripe::resizeEvent(event);
    if (kymemAddress->width() != width())
        kymemAddress->resize(width(), kymemAddress->height());
}

#include "moc_kyaddressfield.cpp"
