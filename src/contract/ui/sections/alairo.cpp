/*
 * Keeps the members' signature lines in step with the member sections of the XML. A change arrives
 * at UpdateChildren, which first tries to update the one line that belongs to the edited member
 * row; failing that, CollectNames reads the names anew and the rows are added, removed and
 * refilled to match. FLineOfItem ties the two ways together: the full rebuild records which item
 * has which line, and the single-line update relies on that record. A subclass supplies the row
 * type and the sections to read.
 */
#include "contract/ui/sections/alairo.h"

#include "contract/ui/sections/tagok.h"

#include "framework/controls/kylabel.h"
#include "framework/docutils.h"
#include "framework/xml/dom.h"

#include <QToolButton>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace contract {

namespace {

constexpr int kAlairoLineWidth = 320;

// Follows path down from start by element name and returns the trimmed text found there. A missing
// element and a text whose reading throws both come out as an empty string, so callers need to
// test for emptiness alone.
QString TrimmedText(const xml::Node &start, const QStringList &path)
{
    xml::Node node = start;
    for (const QString &name : path)
        node = FindChildElement(node, name);
    if (!node)
        return {};
    try {
        return node.peekText().trimmed();
    } catch (const std::exception &) {
        return {};
    }
}

// The rebuilds of every signature line from the members' names (tests count them).
quint64 gLinesRebuilt = 0;

} // namespace

QString MemberName(const xml::Node &item)
{
    const QString person =
        TrimmedText(item, {u"TermészetesSzemély"_s, u"Személymutató"_s, u"Név"_s});
    if (!person.isEmpty())
        return person;
    const QString firm = TrimmedText(item, {u"Cégmutató"_s, u"CégAzonosító"_s, u"Név"_s});
    if (firm.isEmpty())
        return {};
    // A firm whose representative has no name still gets a line, ending in " képviseletében ": the
    // result is not empty, so the firm counts as named.
    return firm + u" képviseletében "_s +
           TrimmedText(item, {u"Cégmutató"_s, u"CégAzonosító"_s, u"KépviseletreJogosultak"_s,
                              u"KépviselőAdatai"_s, u"Név"_s});
}

QStringList MemberNames(const xml::Node &section, int *count, QList<xml::Node> *items)
{
    QStringList names;
    int found = 0;
    for (xml::Node item = section.firstChild(); item; item = item.nextSibling()) {
        if (!item.isElement() || item.localName() != u"Alrovat"_s)
            continue;
        // Counted before the name is looked at: of three items with the second unnamed, count
        // becomes 3 while names and items get two entries each, in the same order.
        ++found;
        QString name = MemberName(item);
        if (name.isEmpty())
            continue;
        names << std::move(name);
        if (items)
            *items << item;
    }
    if (count)
        *count = found;
    return names;
}

// ---- rows ---------------------------------------------------------------------------------------

TkySZMRS_egyeb_rendelkezesek_alairo::TkySZMRS_egyeb_rendelkezesek_alairo(QWidget *parent)
    : TkySZMRS_egyeb_rendelkezesek_alairo(parent, u"Név:"_s)
{}

TkySZMRS_egyeb_rendelkezesek_alairo::TkySZMRS_egyeb_rendelkezesek_alairo(QWidget *parent,
                                                                         const QString &caption)
    : TkyRepeatStripe(parent)
{
    DeedLabel(this, QString(60, u'.'), 0, 20, kAlairoLineWidth, "kyLabel1");
    DeedLabel(this, caption, 0, 42, 50, "kyLabel3")->setWordWrap(false);
    kyLabel2 = DeedLabel(this, {}, 50, 42, kAlairoLineWidth, "kyLabel2");
    resize(kAlairoLineWidth + 60, 66);
    DeleteButton()->hide();
    AddButton()->hide();
}

void TkySZMRS_egyeb_rendelkezesek_alairo::SetName(const QString &name)
{
    // Every line is set again whenever one member's name changes: a line whose name stands is
    // not laid out again.
    if (kyLabel2->text() == name)
        return;
    kyLabel2->setText(name);
    const int height = kyLabel2->heightForWidth(kyLabel2->width());
    // The row changes by as much as the label does: from 20 to 60 high gives 40, and going back to
    // a short name gives -40, which takes the room away again.
    const int grow = height - kyLabel2->height();
    if (height <= 0 || grow == 0)
        return;
    kyLabel2->resize(kyLabel2->width(), height);
    IncreaseHeightBy(grow);
}

TkySZMRS_alairo_kft::TkySZMRS_alairo_kft(QWidget *parent)
    : TkySZMRS_egyeb_rendelkezesek_alairo(parent, u"Név "_s)
{}

// ---- the stripes --------------------------------------------------------------------------------

TkySZMSignatureLines::TkySZMSignatureLines(QWidget *parent,
                                           TkyRepeatStripe *(*designRow)(QWidget *))
    : TkySZMFrame<TCégformátólFüggőAdatok>(parent)
    , kyRepeatStripeContainer1(new TkyRepeatStripeContainer(this))
{
    kyRepeatStripeContainer1->setObjectName(u"kyRepeatStripeContainer1"_s);
    // The row type comes in as a plain function, because a virtual function of the subclass cannot
    // be reached while this base constructor runs.
    TkyRepeatStripe *design = designRow(kyRepeatStripeContainer1);
    design->setObjectName(u"kySZMRS_alairo1"_s);
    kyRepeatStripeContainer1->SetFirstChild(design);
    kyRepeatStripeContainer1->setGeometry(0, 0, design->width(), design->height());
    kyRepeatStripeContainer1->SetButtonsVisible(false);
    resize(design->width(), design->height());
}

void TkySZMSignatureLines::UpdateChildren(QObject *sender)
{
    // A keystroke in the last member's name costs its own line, not a walk of every member.
    if (UpdateLineOf(sender))
        return;
    ++gLinesRebuilt;
    QList<xml::Node> items;
    const QStringList names = CollectNames(items);
    FLineOfItem.clear();
    // The empty names that CollectNames appends at the end have no item and are not entered. A
    // member who gets a first name is therefore not found by UpdateLineOf, which brings on a
    // rebuild.
    for (int i = 0; i < items.size(); ++i)
        FLineOfItem.insert(items.at(i), i);
    TkyRepeatStripeContainer *lines = kyRepeatStripeContainer1;
    lines->AppendUnboundRows(int(names.size())); // a line has no item
    // One row stays even when there is no name at all; value() below then gives it an empty text.
    while (lines->RepeatStripes().size() > std::max<qsizetype>(1, names.size()))
        lines->RemoveSubStripe(lines->LastChild());
    for (int i = 0; i < lines->RepeatStripes().size(); ++i)
        static_cast<TkySZMRS_egyeb_rendelkezesek_alairo *>(lines->RepeatStripes().at(i))
            ->SetName(names.value(i));
}

bool TkySZMSignatureLines::UpdateLineOf(QObject *sender)
{
    auto *edit = qobject_cast<QWidget *>(sender);
    TkySZMRS_tag_base *row = nullptr;
    // The sender is a widget somewhere inside a member row, so its parents are climbed until the
    // row is met. A null sender, or one outside such a row, leaves row null and ends in a full
    // rebuild.
    for (QObject *parent = edit ? edit->parent() : nullptr; parent && !row;
         parent = parent->parent())
        row = qobject_cast<TkySZMRS_tag_base *>(parent);
    TTermészetesSzemély *person = row ? row->Person() : nullptr;
    const xml::Node personNode = person ? person->XMLNode() : xml::Node();
    const xml::Node item = personNode ? personNode.parent() : xml::Node();
    // The person's parent node is looked up as the member item, the key the last rebuild stored;
    // -1 means that this item had no line.
    const int line = item ? FLineOfItem.value(item, -1) : -1;
    if (line < 0 || line >= kyRepeatStripeContainer1->RepeatStripes().size())
        return false;
    // A member who loses the name gives up the line, and the lines after it move up.
    const QString name = MemberName(item);
    if (name.isEmpty())
        return false;
    static_cast<TkySZMRS_egyeb_rendelkezesek_alairo *>(
        kyRepeatStripeContainer1->RepeatStripes().at(line))
        ->SetName(name);
    return true;
}

quint64 TkySZMSignatureLines::RebuildsInAll()
{
    return gLinesRebuilt;
}

QStringList TkySZMSignatureLines::Names() const
{
    QStringList names;
    for (TkyRepeatStripe *row : kyRepeatStripeContainer1->RepeatStripes())
        names << static_cast<TkySZMRS_egyeb_rendelkezesek_alairo *>(row)->kyLabel2->text();
    return names;
}

TkySZM_Alairo::TkySZM_Alairo(QWidget *parent)
    : TkySZMSignatureLines(parent, [](QWidget *container) -> TkyRepeatStripe * {
        return new TkySZMRS_egyeb_rendelkezesek_alairo(container);
    })
{}

QStringList TkySZM_Alairo::CollectNames(QList<xml::Node> &items) const
{
    QStringList names;
    int largest = 0;
    if (TCégformátólFüggőAdatok *data = Element()) {
        for (const QString &section :
             {u"KftTagokAdatai"_s, u"BetétiTársaságBeltagja"_s, u"BetétiTársaságKültagja"_s,
              u"KözkeresetiTársaságTagjai"_s, u"RészvényesekAdatai"_s}) {
            int count = 0;
            names << MemberNames(FindChildElement(data->XMLNode(), section), &count, &items);
            largest = std::max(largest, count);
        }
    }
    // Sections with 3 and 2 named members give 5 names and no padding; a single section of 4 items
    // with 1 name gives that name and 3 empty lines. The padding goes behind the names, so the
    // positions in items still match.
    const int lines = std::max(largest, MinimumCount());
    while (names.size() < lines)
        names << QString();
    return names;
}

TkySZM_alairo_kft::TkySZM_alairo_kft(QWidget *parent)
    : TkySZMSignatureLines(parent, [](QWidget *container) -> TkyRepeatStripe * {
        return new TkySZMRS_alairo_kft(container);
    })
{}

QStringList TkySZM_alairo_kft::CollectNames(QList<xml::Node> &items) const
{
    int count = 0;
    QStringList names;
    if (TCégformátólFüggőAdatok *data = Element())
        names = MemberNames(FindChildElement(data->XMLNode(), u"KftTagokAdatai"_s), &count, &items);
    // Without an element count stays 0, and the result is MinimumCount empty names, 2 unless it
    // was set otherwise.
    const int lines = std::max(std::max(count, 0), MinimumCount());
    while (names.size() < lines)
        names << QString();
    return names;
}

} // namespace contract

#include "moc_alairo.cpp"
