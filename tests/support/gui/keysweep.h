#pragma once

// The keys that type nothing, pressed in every kind of input control a shown document binds: a
// move (Tab, Shift+Tab, the arrows, Home, End, Page Up and Down), Escape, an undo and a redo with
// nothing to undo and a copy leave the document as it was. The editors' sweeps share it.

#include "framework/controls/crbase.h"
#include "framework/controls/kyboundcontrol.h"
#include "framework/controls/kychecktext.h"
#include "framework/controls/kyteaor.h"
#include "framework/paper/kystripe.h"
#include "framework/xml/dom.h"
#include "framework/xmlreading.h"

#include "support/savedtexts.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <memory>
#include <vector>

namespace keysweep {

using namespace Qt::Literals::StringLiterals;

struct TKey
{
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    const char *Name;
};

// The keys that type nothing, as the keyboard gives them (Shift+Tab comes as Backtab with Shift;
// a key with a modifier comes after the modifier's own press).
inline const std::vector<TKey> &KeysThatTypeNothing()
{
    static const std::vector<TKey> keys{
        {Qt::Key_Tab, Qt::NoModifier, "Tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
        {Qt::Key_Left, Qt::NoModifier, "Left"},
        {Qt::Key_Right, Qt::NoModifier, "Right"},
        {Qt::Key_Up, Qt::NoModifier, "Up"},
        {Qt::Key_Down, Qt::NoModifier, "Down"},
        {Qt::Key_Home, Qt::NoModifier, "Home"},
        {Qt::Key_End, Qt::NoModifier, "End"},
        {Qt::Key_PageUp, Qt::NoModifier, "PageUp"},
        {Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
        {Qt::Key_Escape, Qt::NoModifier, "Escape"},
        {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
        {Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"},
        {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
    };
    return keys;
}

// The bound control a widget is the input of: the widget itself, or the option group of a radio
// button or a check text; null when none is bound.
inline TkyBoundControl *BoundControlOfWidget(const QWidget *widget)
{
    if (TkyBoundControl *bound = TkyBoundControl::BoundControlOf(widget))
        return bound;
    if (const auto *option = qobject_cast<const TCRBase *>(widget))
        if (option->RadioButtonGroup())
            return TkyBoundControl::BoundControlOf(
                reinterpret_cast<const QObject *>(option->RadioButtonGroup()));
    if (const auto *text = qobject_cast<const TkyCheckText *>(widget))
        if (text->CheckTextGroup())
            return TkyBoundControl::BoundControlOf(
                reinterpret_cast<const QObject *>(text->CheckTextGroup()));
    return nullptr;
}

// Where a control stands: the classes of the stripes that hold it, outermost first, and its own.
inline QString KindOf(const QWidget *widget)
{
    QStringList kind{QString::fromLatin1(widget->metaObject()->className())};
    for (const QWidget *w = widget->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<const TkyStripe *>(w))
            kind.prepend(QString::fromLatin1(w->metaObject()->className()));
    return kind.join(u'/');
}

// The controls to press keys in, one of each kind below root: every widget that is the input of
// a bound control, and every activity's code boxes (a founding document's are bound to nothing,
// and their filler writes the name). Of the controls of a kind, one that holds a value is taken
// where there is one. Only controls the lawyer reaches: shown within their window and enabled.
// With swept, the kinds a sweep before took (each with whether its control held a value) are
// left out, but for one that held none and holds one here; the kinds taken are added.
inline QList<QPointer<QWidget>> OneOfEachKind(const QList<QWidget *> &widgets,
                                              QMap<QString, bool> *swept = nullptr)
{
    QMap<QString, QWidget *> chosen;
    QMap<QString, bool> holdsValue;
    for (QWidget *widget : widgets) {
        if (!widget->isEnabled() || !widget->isVisibleTo(widget->window()) ||
            widget->focusPolicy() == Qt::NoFocus)
            continue;
        TkyBoundControl *bound = BoundControlOfWidget(widget);
        if (!bound && !qobject_cast<TkyTEAOR *>(widget))
            continue;
        const QString kind = KindOf(widget);
        const bool filled = bound && !bound->GetXMLValue().trimmed().isEmpty();
        if (swept && swept->contains(kind) && (swept->value(kind) || !filled))
            continue;
        if (!chosen.contains(kind) || (filled && !holdsValue.value(kind))) {
            chosen[kind] = widget;
            holdsValue[kind] = filled;
        }
    }
    QList<QPointer<QWidget>> controls;
    for (auto it = chosen.cbegin(); it != chosen.cend(); ++it) {
        controls.append(it.value());
        if (swept)
            (*swept)[it.key()] = holdsValue.value(it.key());
    }
    return controls;
}

inline void Settle()
{
    for (int i = 0; i < 2; ++i)
        QCoreApplication::processEvents();
}

// Presses key in the control, given the focus first in its window made active, as the lawyer's
// click gives it; closes a list the key dropped down.
inline void PressIn(QWidget *control, const TKey &key)
{
    if (QApplication::activeWindow() != control->window())
        QApplication::setActiveWindow(control->window());
    control->setFocus(Qt::MouseFocusReason);
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : control;
    QTest::keyClick(target, key.Key, key.Modifiers);
    Settle();
    // A list the key dropped down goes without a choice, as a click elsewhere closes it.
    for (int i = 0; i < 4 && QApplication::activePopupWidget(); ++i) {
        QApplication::activePopupWidget()->close();
        Settle();
    }
}

// The texts of a serialised document by path.
inline QMap<QString, QString> TextsOf(const QByteArray &serialised)
{
    const std::unique_ptr<xml::Document> document =
        xml::Document::parse(serialised, DocumentReadOptions());
    return document ? textsByPath(document->documentElement()) : QMap<QString, QString>();
}

// Presses every key that types nothing in every control (one of each kind, those in swept left
// out as OneOfEachKind says) among widgets; document is the document the controls show. Each key
// that changed it: "kind (object name) key: the texts it changed". counted: how many controls
// were tried.
inline QStringList KeysThatChangedTheDocument(const QList<QWidget *> &widgets,
                                              const xml::Document &document, int *counted = nullptr,
                                              QMap<QString, bool> *swept = nullptr)
{
    QStringList faults;
    const QList<QPointer<QWidget>> controls = OneOfEachKind(widgets, swept);
    if (counted)
        *counted += int(controls.size());
    for (const QPointer<QWidget> &control : controls) {
        if (!control)
            continue; // gone with a row an earlier key took away
        // Every key pressed in turn; only where they changed the document, each key again on
        // its own, to tell which.
        const QString name = KindOf(control) + u" ("_s + control->objectName() + u')';
        const QByteArray before = document.toBytes();
        for (const TKey &key : KeysThatTypeNothing())
            if (control)
                PressIn(control, key);
        const QByteArray after = document.toBytes();
        if (after == before)
            continue;
        const qsizetype found = faults.size();
        for (const TKey &key : KeysThatTypeNothing()) {
            if (!control)
                break;
            const QByteArray from = document.toBytes();
            PressIn(control, key);
            const QByteArray to = document.toBytes();
            if (to == from)
                continue;
            QStringList changed = changedTexts(TextsOf(from), TextsOf(to));
            if (changed.isEmpty())
                changed << u"the document's elements"_s;
            faults << name + u' ' + QString::fromLatin1(key.Name) + u": "_s + changed.join(u"; "_s);
        }
        if (faults.size() == found)
            faults << name + u" the keys together: "_s +
                          changedTexts(TextsOf(before), TextsOf(after)).join(u"; "_s);
    }
    return faults;
}

// The same over the controls below root.
inline QStringList KeysThatChangedTheDocument(QWidget *root, const xml::Document &document,
                                              int *counted = nullptr,
                                              QMap<QString, bool> *swept = nullptr)
{
    return KeysThatChangedTheDocument(root->findChildren<QWidget *>(), document, counted, swept);
}

} // namespace keysweep
