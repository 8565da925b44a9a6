#include "framework/controls/maskedcaret.h"

#include <QEvent>
#include <QLineEdit>

namespace {

class TMaskedCaretKeeper : public QObject
{
public:
    explicit TMaskedCaretKeeper(QLineEdit *edit)
        : QObject(edit)
        , FEdit(edit)
    {
        edit->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // After the field has placed the caret where the click was.
        if (watched == FEdit &&
            (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::FocusIn)) {
            // text() of a masked field holds what was typed, the mask's blanks left out.
            const int typed = int(FEdit->text().size());
            if (!FEdit->hasSelectedText() && FEdit->cursorPosition() > typed)
                FEdit->setCursorPosition(typed);
        }
        return false;
    }

private:
    QLineEdit *FEdit;
};

} // namespace

void KeepCaretWithinTyped(QLineEdit *edit)
{
    new TMaskedCaretKeeper(edit);
}
