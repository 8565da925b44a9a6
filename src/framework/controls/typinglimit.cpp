#include "framework/controls/typinglimit.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QVariant>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Where the limit of typing is kept while maxLength is raised above it.
constexpr char TypingLimitProperty[] = "quintaroTypingLimit";
// Where a filter's own limit is kept.
constexpr char FilterLimitProperty[] = "quintaroFilterLimit";

// Whether the edit was given the property at run time. QObject::property and setProperty look
// through every property of QLineEdit and its bases by name first: asked for each edit of every
// row of a long list, that walk was a fifteenth of opening it. An edit given none is answered
// at once.
bool hasOwnProperty(const QLineEdit *edit, const char *name)
{
    return edit->dynamicPropertyNames().contains(name);
}

QVariant ownProperty(const QLineEdit *edit, const char *name)
{
    return hasOwnProperty(edit, name) ? edit->property(name) : QVariant();
}

// Sets maxLength to the limit of typing or, when the text is longer, to the text's length.
void fitMaxLength(QLineEdit *edit, int limit, qsizetype textLength)
{
    const int room = int(std::max<qsizetype>(limit, textLength));
    if (room > limit)
        edit->setProperty(TypingLimitProperty, limit);
    else if (hasOwnProperty(edit, TypingLimitProperty))
        edit->setProperty(TypingLimitProperty, QVariant());
    if (edit->maxLength() != room)
        edit->setMaxLength(room); // never below the text: nothing is cut
}

// Settles the line edits it watches when they are left.
class TypingLimitEditSettler : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut)
            if (auto *edit = qobject_cast<QLineEdit *>(watched))
                SettleLeftEdit(edit, static_cast<const QFocusEvent *>(event));
        return false;
    }
};

} // namespace

int TypingLimit(const QLineEdit *edit)
{
    const QVariant kept = ownProperty(edit, TypingLimitProperty);
    return kept.isValid() ? kept.toInt() : edit->maxLength();
}

void SetWholeText(QLineEdit *edit, const QString &text)
{
    const int limit = TypingLimit(edit);
    // Room for the whole text first, so that nobody hears of a cut one.
    fitMaxLength(edit, limit, std::max(text.size(), edit->text().size()));
    edit->setText(text);
    fitMaxLength(edit, limit, edit->text().size());
}

void SettleTypingLimit(QLineEdit *edit)
{
    fitMaxLength(edit, TypingLimit(edit), edit->text().size());
}

void SetFilterLimit(QLineEdit *edit, int limit)
{
    edit->setProperty(FilterLimitProperty, limit);
}

QString OverLengthMessage(const QLineEdit *edit)
{
    const QVariant filtered = ownProperty(edit, FilterLimitProperty);
    const int limit =
        filtered.isValid() ? std::min(filtered.toInt(), TypingLimit(edit)) : TypingLimit(edit);
    if (edit->text().size() <= limit)
        return {};
    return u"A szöveg %1 karakter hosszú, de ebben a mezőben legfeljebb %2 karakter fogadható el."_s
        .arg(edit->text().size())
        .arg(limit);
}

void SettleLeftEdit(QLineEdit *edit, const QFocusEvent *event)
{
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    SettleTypingLimit(edit);
    edit->setCursorPosition(0);
}

void SettleEditsWhenLeft(QWidget *root)
{
    QList<QLineEdit *> edits = root->findChildren<QLineEdit *>();
    if (auto *edit = qobject_cast<QLineEdit *>(root))
        edits.append(edit);
    auto *settler = new TypingLimitEditSettler(root);
    for (QLineEdit *edit : std::as_const(edits))
        edit->installEventFilter(settler);
}
