/*
 * Fills short repeated lists up to the rows a chapter needs, binds lists to their row containers
 * and makes the letter captions of rows. TkySZMFrame applies the list rules first and binds
 * afterwards, so its containers meet lists already filled. ApplyRowRules hands each item to the
 * design row, whose own rules may lead back here for the lists further in.
 */
#include "contract/ui/szmframe.h"

#include "contract/model/aznumber.h"
#include "contract/model/felsorolas.h"

#include "framework/docutils.h"
#include "framework/kyparentednodehandler.h"
#include "framework/rovat.h"

using namespace Qt::Literals::StringLiterals;

namespace contract {

void EnsureSecondItem(IAlrovatList *list)
{
    // An empty list stays empty, and one that already holds two is not touched again.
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
        // Without this return a refused item would leave the count as it was and the loop would
        // not end.
        if (!item)
            return;
        item->SetMustKeep(true);
    }
}

bool RowHasRules(const TkyRepeatStripeContainer *container)
{
    const auto *rules =
        dynamic_cast<const ISZMItemRules *>(container ? container->FirstChild() : nullptr);
    return rules && rules->HasItemRules();
}

void ApplyRowRules(const TkyRepeatStripeContainer *container, IkyXMLHandlerComponent *list)
{
    auto *items = dynamic_cast<IAlrovatList *>(list);
    if (!items || !RowHasRules(container))
        return;
    // RowHasRules has made the same cast on the same child, so rules is not null here.
    auto *rules = dynamic_cast<ISZMItemRules *>(container->FirstChild());
    for (int i = 0; i < items->AlrovatCount(); ++i)
        rules->ApplyItemRules(items->GetAlrovat(i));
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
    // Text that is not a number reaches AZNumber as 0.
    return AZNumber(item->Sorszám()->XMLNode().text().trimmed().toInt()) + u")"_s;
}

} // namespace contract
