#include "contract/ui/szmframe.h"

#include "contract/model/aznumber.h"
#include "contract/model/felsorolas.h"

#include "framework/controls/kychecktext.h"
#include "framework/controls/kycommon.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyinfo.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/printable.h"
#include "framework/kyparentednodehandler.h"
#include "framework/paper/pagedesign.h"
#include "framework/rovat.h"

using namespace Qt::Literals::StringLiterals;

namespace contract {

void EnsureSecondItem(IAlrovatList *list)
{
    if (!list || list->AlrovatCount() != 1)
        return;
    // Kept when saved, empty as it is: the file then holds the two rows the screen shows.
    if (TAlrovat *second = list->ContinueAlrovat(list->GetAlrovat(0)))
        second->SetMustKeep(true);
}

void EnsureItems(IAlrovatList *list, int count)
{
    while (list && list->AlrovatCount() < count) {
        const int n = list->AlrovatCount();
        TAlrovat *item = list->ContinueAlrovat(n > 0 ? list->GetAlrovat(n - 1) : nullptr);
        if (!item)
            return;
        item->SetMustKeep(true);
    }
}

void BindContainer(TkyRepeatStripeContainer *container, IkyXMLHandlerComponent *list)
{
    if (!container)
        return;
    if (dynamic_cast<TFelsorolásBase *>(list))
        container->SetFelsorolás(list);
    else
        container->SetNodeHandler(list);
}

QString PositionCaption(const TkyNodeHandler *item)
{
    const auto *parented = dynamic_cast<const TkyParentedNodeHandler *>(item);
    return parented ? IntToLetters(parented->IndexOfXMLNode()) + u")"_s : QString();
}

QString NumberCaption(const TAlrovat *item)
{
    if (!item || !item->Sorszám())
        return {};
    return AZNumber(item->Sorszám()->XMLNode().text().trimmed().toInt()) + u")"_s;
}

TkyLabel *DeedLabel(QWidget *parent, const QString &text, int x, int y, int width, const char *name)
{
    auto *label = new TkyLabel(text, parent);
    label->setWordWrap(true);
    label->move(x, y);
    label->resize(width, label->heightForWidth(width) > 0 ? label->heightForWidth(width) : 19);
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    return label;
}

TkyInfo *Hint(QWidget *parent, const QStringList &lines, int x, int y)
{
    return pagedesign::Info(parent, lines, x, y);
}

TkyMemo *NameMemo(QWidget *parent, int x, int y, int width, const char *name)
{
    TkyMemo *memo = pagedesign::Memo(parent, x, y, width, 22);
    memo->SetAutoHeight(true);
    memo->setObjectName(QString::fromLatin1(name));
    return memo;
}

void MightBreakBefore(QWidget *widget)
{
    if (auto *print = widget->findChild<TPrintable *>(QString(), Qt::FindDirectChildrenOnly))
        print->SetMightBreakBefore(true);
}

void Unwrap(QWidget *container)
{
    QWidget *parent = container->parentWidget();
    const QPoint offset = container->pos();
    const QObjectList children = container->children();
    for (QObject *object : children) {
        auto *control = qobject_cast<QWidget *>(object);
        if (!control) {
            object->setParent(parent); // an option group goes along with its options
            continue;
        }
        const bool hidden =
            control->isHidden() && control->testAttribute(Qt::WA_WState_ExplicitShowHide);
        control->setParent(parent);
        control->move(control->pos() + offset);
        if (!hidden)
            control->show();
    }
    delete container;
}

void PlaceBeside(QWidget *parent, const QString &caption, QWidget *control, int &y, int width,
                 int height)
{
    TkyLabel *label = pagedesign::Label(parent, caption, 0, y + 2, kCaptionColumn - 4);
    label->setWordWrap(true);
    label->resize(kCaptionColumn - 4, std::max(19, label->heightForWidth(kCaptionColumn - 4)));
    control->setGeometry(kCaptionColumn, y, width, height);
    y = std::max(label->geometry().bottom(), control->geometry().bottom()) + 6;
}

TkyEdit *CaptionedEdit(QWidget *parent, const QString &caption, int &y, const char *name, int width)
{
    auto *edit = new TkyEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return Beside(parent, caption, edit, y, width);
}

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
    return group;
}

} // namespace contract
