/*
 * Builds the controls that the contract template's frames are made of and places them by pixel.
 * Builders that stack rows take y by reference and move it below what they placed, so a frame is
 * laid out by calling them from top to bottom with one running y. The controls are created as Qt
 * children of the given parent, which owns them.
 */
#include "contract/ui/szmdesign.h"

#include "contract/ui/szmkeptwording.h"
#include "contract/ui/szmnev.h"
#include "contract/ui/szmnevcim.h"

#include "framework/controls/kychecktext.h"
#include "framework/controls/kycommon.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyinfo.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kynumedit.h"
#include "framework/controls/modalrun.h"
#include "framework/controls/printable.h"
#include "framework/controls/textmeasure.h"
#include "framework/paper/kyrepeatstripe.h"
#include "framework/paper/pagedesign.h"

#include <QPushButton>
#include <QToolButton>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace contract {

TkyLabel *DeedLabel(QWidget *parent, const QString &text, int x, int y, int width, const char *name)
{
    auto *label = new TkyLabel(text, parent);
    label->setWordWrap(true);
    label->move(x, y);
    // The height follows from the wrapped text; 19 pixels, one line, stands in when the label
    // reports no height for this width.
    label->resize(width, label->heightForWidth(width) > 0 ? label->heightForWidth(width) : 19);
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    return label;
}

TkyInfo *Hint(QWidget *parent, const QStringList &lines, int x, int y)
{
    return pagedesign::Info(parent, lines, x, y);
}

TkyLabel *InlineText(QWidget *parent, const QString &text, int x, int y, const char *name)
{
    // The zero width is only a start: with wrapping off, adjustSize then fits the label to its
    // text. The 2 pixels lower the text to the middle of a 22-pixel control placed at the same y.
    TkyLabel *label = DeedLabel(parent, text, x, y + 2, 0, name);
    label->setWordWrap(false);
    label->adjustSize();
    return label;
}

TkyMemo *NameMemo(QWidget *parent, int x, int y, int width, const char *name)
{
    TkyMemo *memo = pagedesign::Memo(parent, x, y, width, 22);
    memo->SetAutoHeight(true);
    memo->setObjectName(QString::fromLatin1(name));
    return memo;
}

// Looks at direct children only, so the setting cannot land on a nested frame's TPrintable. A
// widget without one is left unchanged.
void MightBreakBefore(QWidget *widget)
{
    if (auto *print = widget->findChild<TPrintable *>(QString(), Qt::FindDirectChildrenOnly))
        print->SetMightBreakBefore(true);
}

void Unwrap(QWidget *container)
{
    QWidget *parent = container->parentWidget();
    const QPoint offset = container->pos();
    // A copy of the list, because each setParent below takes an entry out of the container's own.
    const QObjectList children = container->children();
    for (QObject *object : children) {
        auto *control = qobject_cast<QWidget *>(object);
        if (!control) {
            object->setParent(parent); // an option group goes along with its options
            continue;
        }
        // Has to be read before setParent, which hides the widget. A child that was never shown
        // also counts as hidden, so the second test picks out those hidden on purpose; the others
        // are shown again.
        const bool hidden =
            control->isHidden() && control->testAttribute(Qt::WA_WState_ExplicitShowHide);
        control->setParent(parent);
        control->move(control->pos() + offset);
        if (!hidden)
            control->show();
    }
    // Whatever is still a child would be deleted here too, so this comes after the loop. The
    // caller's pointer is invalid afterwards.
    delete container;
}

// QRect's bottom() is the last pixel inside, hence the 2: an add button ending at pixel 39 gives a
// height of at least 41, with pixel 40 free.
void FitRow(TkyRepeatStripe *row, int width, int bottom)
{
    // The add button stands under the delete button; a pixel is kept free below it as above the
    // delete button.
    row->resize(width, std::max(bottom, row->AddButton()->geometry().bottom() + 2));
}

// With y at 0, a one-line caption covers pixels 2 to 20 and a 22-pixel control 0 to 21, so y
// becomes 27. A caption wrapped to 38 pixels ends at 39 and moves y to 45.
void PlaceBeside(QWidget *parent, const QString &caption, QWidget *control, int &y, int width,
                 int height)
{
    TkyLabel *label = pagedesign::Label(parent, caption, 0, y + 2, kCaptionColumn - 4);
    label->setWordWrap(true);
    label->resize(kCaptionColumn - 4, std::max(19, label->heightForWidth(kCaptionColumn - 4)));
    control->setGeometry(kCaptionColumn, y, width, height);
    y = std::max(label->geometry().bottom(), control->geometry().bottom()) + 6;
}

QPushButton *PickerButtonOverCaption(QWidget *parent, const QString &caption, int top)
{
    QPushButton *button = NameButton(parent, caption.trimmed(), 0, top, 0);
    // The printed caption is a label in the controls' font, the button's text in the window's.
    const int covering = std::max(button->sizeHint().width() + 8,
                                  textmeasure::Width(DefaultControlFont(), caption.trimmed()) + 8);
    // The cap is 264 pixels, which keeps the button clear of the control at 270.
    button->resize(std::min(kCaptionColumn - 6, covering), button->height());
    return button;
}

TkyEdit *CaptionedEdit(QWidget *parent, const QString &caption, int &y, const char *name, int width)
{
    auto *edit = new TkyEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return Beside(parent, caption, edit, y, width);
}

// The next y is read back from each option's geometry and not from the 20 given, so a taller
// option pushes the following ones down.
TkyCheckTextGroup *OptionGroup(QWidget *parent, const QList<TOption> &options, int x, int &y,
                               int width, const char *groupName)
{
    auto *group = new TkyCheckTextGroup(parent);
    group->setObjectName(QString::fromLatin1(groupName));
    for (const TOption &option : options) {
        auto *check = new TkyCheckText(parent);
        check->setObjectName(QString::fromLatin1(option.Name));
        check->SetCaption(option.Caption);
        check->SetTxtChecked(option.Value);
        check->setGeometry(x, y, width, 20);
        check->SetAutoHeight(true);
        check->SetCheckTextGroup(group);
        y = check->geometry().bottom() + 3;
    }
    // Created after the loop, when the group already holds its options.
    new TkySZMKeptWording(group, parent);
    return group;
}

// With no options to stand under, the kept wording is given its place outright. y is passed by
// value, so the caller's running position does not move.
TkyCheckTextGroup *KeptWordingOnly(QWidget *parent, int x, int y, int width, const char *groupName)
{
    auto *group = new TkyCheckTextGroup(parent);
    group->setObjectName(QString::fromLatin1(groupName));
    new TkySZMKeptWording(group, parent, x, y, width);
    return group;
}

TkyNumEdit *Number(QWidget *parent, int x, int y, int width, const char *name)
{
    auto *edit = new TkyNumEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(x, y, width, 22);
    return edit;
}

TkyNumEdit *RightNumber(QWidget *parent, int x, int y, int width, const char *name)
{
    TkyNumEdit *edit = Number(parent, x, y, width, name);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

TkyEdit *TextEdit(QWidget *parent, int x, int y, int width, const char *name)
{
    TkyEdit *edit = pagedesign::Edit(parent, x, y, width);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QPushButton *NameButton(QWidget *parent, const QString &caption, int x, int y, int width)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(u"Button1"_s);
    button->setGeometry(x, y, width, 22);
    // Without focus, a click on the button leaves the focus in the field the user was editing.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

TkySZM_nev_cim *NameAndAddress(QWidget *parent, int &y, const char *name,
                               const QString &nameCaption, const QString &addressCaption, int x)
{
    auto *frame = new TkySZM_nev_cim(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->move(x, y);
    frame->SetCaptions(nameCaption, addressCaption);
    // Read after the captions are set, so that any change of height they cause is counted.
    y = frame->geometry().bottom() + 6;
    return frame;
}

void PickMembers(TkySZM_nev *name)
{
    // The frame is also the connection's context, so the captured pointer is not used after the
    // frame is gone. Call this once per frame: a second connection would run the picker twice for
    // a click.
    QObject::connect(name->Button1, &QPushButton::clicked, name,
                     [name] { RunGuarded([name] { name->LaunchSimpleNameMemberPicker(); }); });
}

} // namespace contract
