#pragma once

#include "contract/model/complextypes.h"
#include "contract/model/contractdocument.h"
#include "contract/ui/szmaddress.h"
#include "contract/ui/szmdesign.h"
#include "contract/ui/szmkeptwording.h"
#include "contract/ui/szmnevcim.h"

#include "framework/alrovatlist.h"
#include "framework/boundmessages.h"
#include "framework/kynodehandler.h"
#include "framework/paper/boundframe.h"
#include "framework/paper/kyrepeatstripe.h"
#include "framework/paper/kyrepeatstripecontainer.h"
#include "framework/paper/kystripe.h"
#include "framework/valuelimits.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <algorithm>
#include <functional>

class QWidget;

namespace contract {

// A list holding exactly one item gets a second one after it, so that the model, the screen and
// the saved file agree on the two rows a chapter always shows.
void EnsureSecondItem(IAlrovatList *list);
// Items are added after the last until the list holds at least count (kept when saved).
void EnsureItems(IAlrovatList *list, int count);

// A row frame's rules for the lists inside its item (a list of one made two, a list filled to a
// count). A container applies its design row's rules to every item of the list it binds, made
// row or not: rows are made as they come into view, and the saved file must not hang on how far
// the lawyer scrolled.
class ISZMItemRules
{
public:
    virtual ~ISZMItemRules() = default;
    // Whether the item's lists (or theirs, further in) have a rule at all.
    virtual bool HasItemRules() const = 0;
    // Applies the rules to the item's lists and, further in, to their items; an item of another
    // class is left as it is.
    virtual void ApplyItemRules(IkyXMLHandlerComponent *item) = 0;
};

// Applies the rules of the container's design row to every item of list.
void ApplyRowRules(const TkyRepeatStripeContainer *container, IkyXMLHandlerComponent *list);
// Whether the container's design row has rules for its items.
bool RowHasRules(const TkyRepeatStripeContainer *container);

// Binds a container to a list of the template: a repeated-item list through SetFelsorolás, a
// section through SetNodeHandler; null unbinds.
void BindContainer(TkyRepeatStripeContainer *container, IkyXMLHandlerComponent *list);

// The letter caption of a row numbered by position among its parent element's children (comments
// count): "a)" for the first.
QString PositionCaption(const TkyNodeHandler *item);
// The letter caption of a row numbered by its item's number: "a)" for number 1; "" unbound.
QString NumberCaption(const TAlrovat *item);

// The contract template's frame: a bound frame (its element, its table of bindings, its rule for
// an element of another class) with the address lines and the inline containers with their
// limits and design rows. A frame describes itself as data in its constructor (Bind,
// BindAddress, BindPerson, Container) and keeps only the rules between its controls as code.
//
// E is the element class, Base the stripe class (TkyStripe for chapters, TkyRepeatStripe for
// rows). The frame does not own its element: the document's handler registry does.
template<class E, class Base = TkyStripe>
class TkySZMFrame : public TkyBoundFrame<E, Base>, public ISZMItemRules
{
    using TFrame = TkyBoundFrame<E, Base>;

public:
    using typename TFrame::TPath;

    explicit TkySZMFrame(QWidget *parent = nullptr)
        : TFrame(parent)
    {}

protected:
    // An address line takes the address path gives for the element.
    void BindAddress(TkySZM_Address_field *field, TPath path)
    {
        FAddresses.append({field, std::move(path)});
    }
    // A name-and-address frame takes a person index: its name edit the name, its address line
    // the residence.
    void BindPerson(TkySZM_nev_cim *frame, std::function<TSzemélymutató *(E *)> person)
    {
        this->Bind(frame->kyEdit1, [person](E *e) { return person(e)->Név; });
        BindAddress(frame->kySZM_Address_field1,
                    [person](E *e) { return person(e)->Lakóhely->TagoltCím; });
    }
    // An inline container: its design row becomes its first row and the class of new rows (a row
    // holding data is dropped only once the user agrees); a minimum above one only hides delete
    // buttons; secondItem makes a list of one item two;
    // fillTo adds items after the last until the list holds that many.
    TkyRepeatStripeContainer *Container(TkyRepeatStripeContainer *container,
                                        TkyRepeatStripe *designRow, TPath list, int minimum = 1,
                                        bool secondItem = false, int maximum = 0, int fillTo = 0)
    {
        container->SetFirstChild(designRow);
        container->SetMinimumStripeCount(minimum);
        // A row holding data goes only once the user agrees.
        container->SetDeleteWarningNaming(QStringLiteral("A sor"));
        // No list grows past what the template's open takes; at that bound the add button stays
        // and says why it adds no more.
        container->SetMaximumStripeCount(maximum > 0 ? std::min(maximum, MaxContractListItems)
                                                     : MaxContractListItems);
        if (maximum <= 0 || maximum >= MaxContractMemberListItems)
            container->SetBoundMessage(ListAtBoundMessage(container->MaximumStripeCount()));
        FContainers.append({container, std::move(list), secondItem, fillTo});
        return container;
    }
    bool HasItemRules() const final
    {
        return std::any_of(FContainers.cbegin(), FContainers.cend(), [](const TContainer &c) {
            return c.SecondItem || c.FillTo > 0 || RowHasRules(c.Container);
        });
    }
    void ApplyItemRules(IkyXMLHandlerComponent *item) final
    {
        if (E *element = dynamic_cast<E *>(item))
            ApplyListRules(element);
    }

    // After the typed cast and the containers' binding.
    virtual void AfterBinding(E *) {}
    // After the table's bindings, before the containers assign theirs.
    virtual void AssignMore(E *) {}

private:
    // The lists' rules, and those of their rows for every item, made row or not.
    void ApplyListRules(E *element)
    {
        for (const TContainer &c : std::as_const(FContainers)) {
            IkyXMLHandlerComponent *list = c.List(element);
            if (c.SecondItem)
                EnsureSecondItem(dynamic_cast<IAlrovatList *>(list));
            if (c.FillTo > 0)
                EnsureItems(dynamic_cast<IAlrovatList *>(list), c.FillTo);
            ApplyRowRules(c.Container, list);
        }
    }

    void ElementSet(E *element) final
    {
        ApplyListRules(element);
        for (const TContainer &c : std::as_const(FContainers))
            BindContainer(c.Container, c.List(element));
        AfterBinding(element);
    }

    void BindExtension(E *element) final
    {
        for (const TAddressBinding &b : std::as_const(FAddresses)) {
            if (!b.Field)
                continue;
            b.Field->SetNodeHandler(b.Path(element));
            this->Bindings().Record([field = b.Field] {
                if (field)
                    field->UnassignControls();
            });
        }
        AssignMore(element);
        FollowKeptWordings(this, this->Bindings());
        for (const TContainer &c : std::as_const(FContainers)) {
            if (!c.Container)
                continue;
            c.Container->AssignControls();
            c.Container->SorszámFrissítés();
        }
    }

    struct TAddressBinding
    {
        QPointer<TkySZM_Address_field> Field; // a Qt child of the frame
        TPath Path;
    };
    struct TContainer
    {
        QPointer<TkyRepeatStripeContainer> Container; // a Qt child of the frame
        TPath List;
        bool SecondItem;
        int FillTo;
    };

    QList<TAddressBinding> FAddresses;
    QList<TContainer> FContainers;
};

// A row frame: one item of a repeated list.
template<class E>
using TkySZMRowFrame = TkySZMFrame<E, TkyRepeatStripe>;

} // namespace contract
