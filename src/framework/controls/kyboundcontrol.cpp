/*
 * Keeps the list of node handlers bound to an input control and passes each change of its value on
 * to them. Binding and unbinding both go through the list first and then UpdateBoundEntry, which
 * keeps a table shared by the whole program in step: a component stands in it exactly while its
 * list is not empty. BoundControlOf and BoundCount read that table. FieldCaption works apart from
 * the binding and finds the control's name from the positions of the labels around it.
 */
#include "framework/controls/kyboundcontrol.h"

#include "framework/kynodehandler.h"

#include <QHash>
#include <QLabel>
#include <QWidget>

#include <limits>

namespace {

// The controls with a handler bound, by their component.
QHash<const QObject *, TkyBoundControl *> &boundControls()
{
    // Built on first use, so it exists however early a control binds.
    static QHash<const QObject *, TkyBoundControl *> controls;
    return controls;
}

} // namespace

TkyBoundControl::TkyBoundControl(QObject *component)
    : FComponent(component)
{}

TkyBoundControl::~TkyBoundControl()
{
    // An unbound control has no entry to remove. A bound one must take its entry out here, or
    // BoundControlOf would hand out a freed control.
    if (FComponent && !FTextChangeNotificationList.IsEmpty())
        boundControls().remove(FComponent);
}

TkyBoundControl *TkyBoundControl::BoundControlOf(const QObject *component)
{
    return boundControls().value(component);
}

qsizetype TkyBoundControl::BoundCount()
{
    return boundControls().size();
}

void TkyBoundControl::UpdateBoundEntry()
{
    if (!FComponent)
        return;
    // Runs after every change of the list. A second handler only overwrites the entry with the
    // same pointer, so a control counts once in BoundCount however many handlers it has.
    if (FTextChangeNotificationList.IsEmpty())
        boundControls().remove(FComponent);
    else
        boundControls().insert(FComponent, this);
}

void TkyBoundControl::TextChangeNotification(IkyXMLHandlerComponent *handler)
{
    FTextChangeNotificationList.Add(handler);
    UpdateBoundEntry();
}

void TkyBoundControl::RemoveTextChangeNotification(IkyXMLHandlerComponent *handler)
{
    FTextChangeNotificationList.Remove(handler);
    UpdateBoundEntry();
}

void TkyBoundControl::NotifyTextChanged()
{
    FTextChangeNotificationList.TextChanged();
}

QString TkyBoundControl::FieldCaption() const
{
    const auto *control = qobject_cast<const QWidget *>(FComponent);
    const QWidget *parent = control ? control->parentWidget() : nullptr;
    if (!parent)
        return {};
    // The label left of the control on its first row, the nearest; else the label just above
    // it, over its left part.
    constexpr int kAboveGap = 8;
    // Only direct children of the same parent are searched, so both geometries are in the parent's
    // coordinates and can be compared.
    const QRect field = control->geometry();
    const QLabel *beside = nullptr;
    const QLabel *above = nullptr;
    int besideGap = std::numeric_limits<int>::max();
    int aboveGap = std::numeric_limits<int>::max();
    for (const QLabel *label : parent->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        // A caption: shown, of text that starts as a caption does (a letter in capitals or a
        // number), and no control of the document itself (a label showing a value).
        const QString shown = label->text().trimmed();
        if (!label->isVisibleTo(parent) || shown.isEmpty() ||
            !(shown.front().isUpper() || shown.front().isDigit()) ||
            dynamic_cast<const IkyXMLInputControl *>(label))
            continue;
        const QRect at = label->geometry();
        if (at.right() < field.left() && at.top() <= field.top() + 10 &&
            at.bottom() >= field.top()) {
            // With the field's left at 100, a label whose right is 89 has a gap of 11 and beats
            // one ending at 60. On a tie the label found first stays.
            if (const int gap = field.left() - at.right(); gap < besideGap) {
                besideGap = gap;
                beside = label;
            }
        } else if (at.bottom() < field.top() && field.top() - at.bottom() <= kAboveGap &&
                   at.left() < field.left() + field.width() / 2 && at.right() >= field.left()) {
            // With the field's top at 50, a label whose bottom is 45 has a gap of 5 and qualifies;
            // one ending at 41 is 9 away and does not.
            if (const int gap = field.top() - at.bottom(); gap < aboveGap) {
                aboveGap = gap;
                above = label;
            }
        }
    }
    // A label beside the field wins even when one above it is nearer.
    const QLabel *caption = beside ? beside : above;
    if (!caption)
        return {};
    QString text = caption->text().simplified();
    while (text.endsWith(u':') || text.endsWith(u'*'))
        text.chop(1);
    // Removes the space left before a chopped colon: "Name :" becomes "Name " and then "Name".
    text = text.trimmed();
    return text;
}
