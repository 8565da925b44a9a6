#pragma once

#include "framework/xml/dom.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// What the change picker shows of a converted change request, and what it keeps on OK: the two
// groups, their sections ("rovat. fejléc") and the sections' items ("/sorszám. summary"), each
// item bound to its element. Headless, so the dialog only draws and ticks.

struct TPickerItem
{
    QString caption;
    xml::Node item;
};

struct TPickerSection
{
    QString caption;
    QList<TPickerItem> items;
};

struct TPickerGroup
{
    QString caption;
    QList<TPickerSection> sections;
};

// The tree of a converted request element. The attributes "rovat", "fejléc" and "sorszám" are
// fetched: a missing one is set empty on its element.
QList<TPickerGroup> BuildPickerTree(const xml::Node &requestElement);
// The item's data elements as one line: the entries joined by two blanks, trimmed.
QString BuildItemCaption(const xml::Node &item);
// Appends the entries of node (and, for a compound element, of its children) to entries.
void AppendNodeCaption(const xml::Node &node, QStringList &entries);
// The caption the picker gives an element of that name, without its colon ("Cég adatai",
// "Irányítószám"); empty for a name the picker does not show.
QString ElementCaption(const QString &name);
// Whether the picker shows an element of that name as a compound, with its children's entries.
bool IsCompoundElement(const QString &name);
// Every text below node, in document order: what a leaf shows even when it holds elements.
QString DescendantText(const xml::Node &node);
// Removes from both groups every item not in keep and every section left without children; the
// data sheet and the groups themselves stay.
void RemoveUnkeptNodes(const xml::Node &requestElement, const QSet<xml::Node> &keep);
