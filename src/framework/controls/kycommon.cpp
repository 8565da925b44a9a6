/*
 * Helpers the form controls share, from passing changes on to bound objects to start-up choices
 * and layout shifts. The notification lists call through raw pointers they do not own, so an entry
 * must be removed before its object is destroyed. The anchor flag is kept on the widget itself as
 * a dynamic property, which MoveControlsBelow reads back through IsAnchoredToTop.
 */
#include "framework/controls/kycommon.h"

#include "framework/kynodehandler.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr char kAnchoredToTop[] = "kyAnchoredToTop";

} // namespace

void TTextChangeNotificationList::TextChanged()
{
    // By index over the live list: a handler may unbind itself while it is told.
    for (qsizetype i = 0; i < FHandlers.size(); ++i)
        FHandlers.at(i)->XMLInputChanged();
}

void TStateChangeNotificationList::SetKYStateAndHint(TkyState value, const QString &hint)
{
    for (qsizetype i = 0; i < FHandlers.size(); ++i)
        FHandlers.at(i)->SetKYStateAndHint(value, hint);
}

QString TrimBlanks(const QString &value)
{
    qsizetype first = 0;
    qsizetype last = value.size();
    while (first < last && value.at(first).unicode() <= u' ')
        ++first;
    // Stopping at first covers a value of blanks alone: for two spaces first is already 2, so
    // nothing more is cut and the result is empty.
    while (last > first && value.at(last - 1).unicode() <= u' ')
        --last;
    return value.mid(first, last - first);
}

QFont DefaultControlFont()
{
    static const QFont font = [] {
        QFont arial(u"Arial"_s);
        arial.setPixelSize(16);
        return arial;
    }();
    return font;
}

void InstallFontSubstitutes()
{
    const std::pair<QString, QString> substitutes[] = {
        {u"Arial"_s, u"Liberation Sans"_s},
        {u"Tahoma"_s, u"Liberation Sans"_s},
        {u"Times New Roman"_s, u"Liberation Serif"_s},
        {u"Times New Roman CE"_s, u"Liberation Serif"_s},
    };
    const QStringList installed = QFontDatabase::families();
    for (const auto &[family, substitute] : substitutes) {
        if (!installed.contains(family, Qt::CaseInsensitive))
            QFont::insertSubstitution(family, substitute);
    }
}

void SelectEventLoop()
{
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
}

bool IsNonDefaultFont(const QFont &font)
{
    // Must match DefaultControlFont. A font sized in points reports a pixel size of -1 and so
    // counts as non-default.
    return font.family() != u"Arial"_s || font.pixelSize() != 16 || font.bold() || font.italic() ||
           font.underline() || font.strikeOut();
}

int FontTextHeight(const QFont &font)
{
    return QFontMetrics(font).height();
}

void MoveControlsBelow(QWidget *container, int position, int distance)
{
    if (!container)
        return;
    // Collected first: moving a child must not change which children are visited.
    QList<QWidget *> below;
    for (QObject *child : container->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        // With position 100 a child at y 100 moves and one at 99 stays; dialogs parented to
        // container are windows and keep their place.
        if (widget && !widget->isWindow() && widget->y() >= position && IsAnchoredToTop(widget))
            below.append(widget);
    }
    for (QWidget *widget : std::as_const(below))
        widget->move(widget->x(), widget->y() + distance);
}

void SetAnchoredToTop(QWidget *control, bool value)
{
    control->setProperty(kAnchoredToTop, value);
}

bool IsAnchoredToTop(const QWidget *control)
{
    const QVariant value = control->property(kAnchoredToTop);
    // A widget never given the property yields an invalid QVariant, which counts as anchored.
    return !value.isValid() || value.toBool();
}
