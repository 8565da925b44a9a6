#include "framework/controls/typinglimit.h"

#include "framework/usermessages.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QVariant>

#include <algorithm>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Where the limit of typing is kept while maxLength is raised above it.
constexpr char TypingLimitProperty[] = "quintaroTypingLimit";
// Where a filter's own limit is kept.
constexpr char FilterLimitProperty[] = "quintaroFilterLimit";

// Sets maxLength to the limit of typing or, when the text is longer, to the text's length.
void fitMaxLength(QLineEdit *edit, int limit, qsizetype textLength)
{
    const int room = int(std::max<qsizetype>(limit, textLength));
    if (room > limit)
        edit->setProperty(TypingLimitProperty, limit);
    else if (edit->dynamicPropertyNames().contains(TypingLimitProperty))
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

// A limit kept on the edit, when it keeps one. Asked only of an edit that holds the property: a
// lookup by name first searches the edit's whole class chain for a declared property, and every
// line edit's error display asks (most edits keep none).
std::optional<int> keptLimit(const QLineEdit *edit, const char *name)
{
    if (!edit->dynamicPropertyNames().contains(name))
        return std::nullopt;
    const QVariant kept = edit->property(name);
    return kept.isValid() ? std::optional<int>(kept.toInt()) : std::nullopt;
}

} // namespace

int TypingLimit(const QLineEdit *edit)
{
    return keptLimit(edit, TypingLimitProperty).value_or(edit->maxLength());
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
    const qsizetype length = edit->text().size();
    if (length == 0)
        return {};
    const int typing = TypingLimit(edit);
    const int limit = std::min(keptLimit(edit, FilterLimitProperty).value_or(typing), typing);
    if (length <= limit)
        return {};
    return u"A szöveg %1 karakter hosszú, de ebben a mezőben legfeljebb %2 karakter fogadható el."_s
        .arg(GroupedNumber(edit->text().size()), GroupedNumber(limit));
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
