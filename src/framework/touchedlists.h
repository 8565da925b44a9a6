#pragma once

#include "framework/kytypes.h"

#include <set>
#include <vector>

// The bookkeeping a list of like children keeps of its items' states: the items touched since
// they were last looked at, each remembering where it stands in such a list (its slot, -1 while
// not there), and the items counted in error and in warning. Shared by the request's sections
// and the other documents' lists, whose items keep these fields under their own names.

// Puts the item at the end of the list unless it is there already.
template<class Item>
void EnlistTouched(std::vector<Item *> &list, Item *item, int Item::*slot)
{
    if (item->*slot >= 0)
        return;
    item->*slot = int(list.size());
    list.push_back(item);
}

// Takes the item out of the list (the last one takes its place); an item not there is passed
// over.
template<class Item>
void DelistTouched(std::vector<Item *> &list, Item *item, int Item::*slot)
{
    const int at = item->*slot;
    if (at < 0)
        return;
    Item *last = list.back();
    list[size_t(at)] = last;
    last->*slot = at;
    list.pop_back();
    item->*slot = -1;
}

// Counts the item among the errors, the warnings or neither, by its state; counted is the field
// that remembers where it was counted. The sets are ordered by the items' places in their list,
// so an item is counted again before its place changes.
template<class Item, class Order>
void RecountState(std::set<Item *, Order> &errors, std::set<Item *, Order> &warnings, Item *item,
                  TkyState Item::*counted, TkyState state)
{
    if (state != kysError && state != kysWarning)
        state = kysIrrelevant;
    if (item->*counted == state)
        return;
    if (item->*counted == kysError)
        errors.erase(item);
    else if (item->*counted == kysWarning)
        warnings.erase(item);
    item->*counted = state;
    if (state == kysError)
        errors.insert(item);
    else if (state == kysWarning)
        warnings.insert(item);
}
