#pragma once

#include "contract/model/szerzodesminta.h"
#include "contract/ui/szmframe.h"

#include <QHash>
#include <QStringList>

class TkyLabel;

// The members' signature lines of the closing chapters: one dotted line with a name per member,
// rebuilt whenever a member row or name changes (the members' chapters call UpdateChildren).
namespace contract {

// One signature line; it has no item of its own and no buttons.
class TkySZMRS_egyeb_rendelkezesek_alairo : public TkyRepeatStripe
{
    Q_OBJECT
public:
    explicit TkySZMRS_egyeb_rendelkezesek_alairo(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkySZMRS_egyeb_rendelkezesek_alairo>();
    }

    // Shows the name under the line, wrapped to the line's width: a long name (a firm's with its
    // representative's) takes as many lines as it needs, and the row grows with them.
    void SetName(const QString &name);

    TkyLabel *kyLabel2; // the name

protected:
    TkySZMRS_egyeb_rendelkezesek_alairo(QWidget *parent, const QString &caption);
};

// The Kft's signature line.
class TkySZMRS_alairo_kft : public TkySZMRS_egyeb_rendelkezesek_alairo
{
    Q_OBJECT
public:
    explicit TkySZMRS_alairo_kft(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkySZMRS_alairo_kft>(); }
};

// What the two signature stripes share: the lines, their least number and their rebuilding.
class TkySZMSignatureLines : public TkySZMFrame<TCégformátólFüggőAdatok>
{
    Q_OBJECT
public:
    int MinimumCount() const { return FMinimumCount; }
    void SetMinimumCount(int value) { FMinimumCount = value; }
    // Follows the member sections in the DOM. A name typed in a member row that keeps its line
    // changes that line alone; anything else rebuilds every line.
    void UpdateChildren(QObject *sender = nullptr);
    // The names the lines show, in order.
    QStringList Names() const;
    // How many times the lines were rebuilt from every member's name, over all signature lines:
    // tests count the work.
    static quint64 RebuildsInAll();

    TkyRepeatStripeContainer *kyRepeatStripeContainer1;

protected:
    TkySZMSignatureLines(QWidget *parent, TkyRepeatStripe *(*designRow)(QWidget *));
    // The names and the number of lines; items takes the item of each name.
    virtual QStringList CollectNames(QList<xml::Node> &items) const = 0;

private:
    // Sets the line of the member row that sender belongs to, when that member had a line and
    // still has a name; false when every line must be rebuilt.
    bool UpdateLineOf(QObject *sender);

    int FMinimumCount = 2;
    // The line of each member item with a name, as the last rebuild found them.
    QHash<xml::Node, int> FLineOfItem;
};

// The signature lines of the Bt, Kkt and Zrt closing chapters: the names of all five member
// sections in order, padded to the largest section, at least MinimumCount.
class TkySZM_Alairo : public TkySZMSignatureLines
{
    Q_OBJECT
public:
    explicit TkySZM_Alairo(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkySZM_Alairo>(); }

protected:
    QStringList CollectNames(QList<xml::Node> &items) const override;
};

// The Kft's signature lines: one per member of the Kft list, at least MinimumCount.
class TkySZM_alairo_kft : public TkySZMSignatureLines
{
    Q_OBJECT
public:
    explicit TkySZM_alairo_kft(QWidget *parent = nullptr);
    const TkyStripeClass *ClassType() const override { return StripeClass<TkySZM_alairo_kft>(); }

protected:
    QStringList CollectNames(QList<xml::Node> &items) const override;
};

// A member item's name on its signature line: the person's name, else the firm's name +
// " képviseletében " + its first representative; empty when the item has neither.
QString MemberName(const xml::Node &item);

// The names of a member section's items ("Alrovat" children of the element); an item without a
// name gives none. count takes the number of items, items (when given) the item of each name.
QStringList MemberNames(const xml::Node &section, int *count = nullptr,
                        QList<xml::Node> *items = nullptr);

} // namespace contract
