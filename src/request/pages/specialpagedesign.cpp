/*
 * Builds labels and check boxes that have the page as parent and an object name to find them by,
 * sets captions in place, and ties a box's change to a page's adjustment.
 */
#include "request/pages/specialpagedesign.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kylabel.h"
#include "request/pages/requestpage.h"

#include <QFont>
#include <QPointer>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace specialpage {

TkyLabel *Label(QWidget *page, const QString &text, const char *name)
{
    auto *label = new TkyLabel(text, page);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

int PlaceCaption(TkyLabel *caption, int top, bool bold)
{
    // The font is set before heightForWidth measures, since bold text can wrap into more lines.
    if (bold) {
        QFont font = caption->font();
        font.setBold(true);
        caption->setFont(font);
    }
    caption->setWordWrap(true);
    caption->setGeometry(Left, top, Width, caption->heightForWidth(Width));
    // bottom() is top + height - 1: top 10 and height 30 give 39, so the next row starts at 44.
    return caption->geometry().bottom() + 1 + 4;
}

TkyCheckBox *CaptionedBox(QWidget *page, const QString &caption, const char *name)
{
    auto *box = new TkyCheckBox(page);
    box->setObjectName(QString::fromLatin1(name));
    box->SetCaption(caption);
    box->SetAlignment(taLeftJustify);
    return box;
}

TkyCheckBox *DeletedBox(QWidget *page, const char *name)
{
    TkyCheckBox *box = CaptionedBox(page, u"Törölve:"_s, name);
    box->SetTxtChecked(u"true"_s);
    box->SetTxtUnchecked(u"false"_s);
    return box;
}

void WatchDeletedBox(QObject *page, TkyCheckBox *box, std::function<void()> adjust)
{
    if (!box)
        return;
    // The callback may run after the page is destroyed; the guard is null by then, where a plain
    // pointer would dangle.
    QPointer<QObject> guard(page);
    box->SetOnCheckChanged([guard, adjust = std::move(adjust)](QObject *) {
        if (guard)
            PostDeletedChanged(guard, adjust);
    });
}

} // namespace specialpage
