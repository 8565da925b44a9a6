#include "founding/ui/stripes/lodesign.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kyinfo.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kynumedit.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyradiobuttongroup.h"
#include "framework/paper/pagedesign.h"

#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace founding::lodesign {

const QStringList &AmountHelp()
{
    static const QStringList help{u"Az összeget számmal és betűvel, a "_s,
                                  u"pénznemet rövidítéssel kiírva kell megadni. "_s};
    return help;
}

TkyLabel *Caption(QWidget *parent, const QString &text, int x, int y, const char *name)
{
    TkyLabel *label = pagedesign::Label(parent, text, x, y, 0);
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    return label;
}

TkyInfo *Hint(QWidget *parent, const QStringList &lines, int y)
{
    return pagedesign::Info(parent, lines, kInfo, y);
}

TkyRadioButtonGroup *RadioGroup(QObject *owner, const char *name)
{
    auto *group = new TkyRadioButtonGroup(owner);
    group->setObjectName(QString::fromLatin1(name));
    return group;
}

TkyRadioButton *Radio(QWidget *parent, TkyRadioButtonGroup *group, const char *name,
                      const QString &caption, const QString &value, int x, int y, int width)
{
    auto *radio = new TkyRadioButton(parent);
    radio->setObjectName(QString::fromLatin1(name));
    radio->SetCaption(caption);
    radio->SetTxtChecked(value);
    if (group)
        radio->SetRadioButtonGroup(group);
    int height = 19;
    if (width <= 0) {
        width = radio->fontMetrics().horizontalAdvance(caption) + 40;
        if (const int room = kInfo - 8 - x; width > room) {
            width = room;
            height = 2 * radio->fontMetrics().lineSpacing() + 4;
        }
    }
    radio->setGeometry(x, y, width, height);
    return radio;
}

TkyCheckBox *TrueBox(QWidget *parent, const char *name, const QString &caption, int x, int y)
{
    TkyCheckBox *box =
        pagedesign::CheckBox(parent, caption, QStringLiteral("true"), QString(), x, y, 0);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

TkyNumEdit *Number(QWidget *parent, const char *name, int x, int y, int width, const QString &hint)
{
    auto *number = new TkyNumEdit(parent);
    number->setObjectName(QString::fromLatin1(name));
    number->setGeometry(x, y, width, 21);
    number->setToolTip(hint);
    return number;
}

TkyMemo *GrowingMemo(QWidget *parent, const char *name, int x, int y, int width)
{
    TkyMemo *memo = pagedesign::Memo(parent, x, y, width, 24);
    memo->setObjectName(QString::fromLatin1(name));
    return memo;
}

QPushButton *Button(QWidget *parent, const char *name, const QString &caption, int x, int y,
                    int width)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(x, y, width, 24);
    return button;
}

} // namespace founding::lodesign
