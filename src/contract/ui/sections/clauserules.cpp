/*
 * Small layout and behaviour helpers that keep no state of their own. The layout functions take a
 * top coordinate and return the next free one, so calls can be chained down a chapter. The others
 * either change a control at once or leave a handler on it that lives on after the call.
 */
#include "contract/ui/sections/clauserules.h"

#include "contract/ui/szmframe.h"

#include "framework/controls/kychecktext.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kyshape.h"
#include "framework/controls/printable.h"

#include <QPen>
#include <QPointer>

namespace contract {

// With a label at y 100 and 20 high, the bottom is 119 and the result 122.
int Point(QWidget *parent, const QString &number, const QString &text, int y, bool mayBreak)
{
    TkyLabel *label = DeedLabel(parent, number, 0, y, kPointText - 4);
    if (mayBreak)
        MightBreakBefore(label);
    // The returned y is unchanged, so the caller can put its own control on the number's line.
    if (text.isEmpty())
        return y;
    return DeedLabel(parent, text, kPointText, y, kPointWidth)->geometry().bottom() + 3;
}

int Paragraph(QWidget *parent, const QString &text, int y, int gap)
{
    return DeedLabel(parent, text, kPointText, y, kPointWidth)->geometry().bottom() + gap;
}

void Unnumbered(const QList<TkyCheckText *> &options)
{
    for (TkyCheckText *option : options)
        option->SetNumbered(false);
}

// The label's geometry is read once, so call this after the label has its final place and size;
// the line does not follow later moves. It lets mouse clicks through to what lies beneath.
kyShape *UnderlineBelow(QWidget *parent, const QWidget *label, const char *name)
{
    auto *line = new kyShape(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->SetPen(QPen(Qt::black));
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    const QRect under = label->geometry();
    line->setGeometry(under.left(), under.bottom() + 1, under.width(), 1);
    line->hide();
    return line;
}

void SetBold(QWidget *control, bool value)
{
    QFont font = control->font();
    font.setBold(value);
    control->setFont(font);
}

void BoldWhileChanged(TkyCheckText *option, const QList<QWidget *> &companions)
{
    // QPointer turns null when its widget is destroyed, so a companion may go before the option
    // does.
    QList<QPointer<QWidget>> guarded;
    for (QWidget *companion : companions)
        guarded.append(companion);
    // Nothing is applied at the time of the call; the fonts first change when the handler runs.
    option->SetAfterVáltozott([option, guarded](QObject *) {
        for (const QPointer<QWidget> &companion : guarded)
            if (companion)
                SetBold(companion, option->GetVáltozott());
    });
}

bool Filled(const QString &text)
{
    return !text.trimmed().isEmpty();
}

// An edit that is already empty is left alone, so no needless change is sent on.
void Clear(TkyEdit *edit)
{
    if (!edit->text().isEmpty())
        edit->SetText(QString());
}

void PrintsWithValue(TkyEdit *edit, TkyLabel *label)
{
    // A value of blanks only counts as empty here, and the label is not printed.
    const auto follow = [edit, label] {
        label->PrintSettings()->SetPrintable(Filled(edit->text()));
    };
    follow();
    // The label is the connection's context, so the connection ends when either the edit or the
    // label is destroyed.
    QObject::connect(edit, &QLineEdit::textChanged, label, follow);
}

} // namespace contract
