// Files with many rows in the program's main window, one case for every list a document may
// repeat, found in the models: every section of every company form's registration and change
// request that takes items (the pledge pages among them), every list of every kind of founding
// document and of contract template (the names of a joint-signing group too). Each case is a new
// document of its kind with that one list filled to the most its open takes (read from the model:
// a section's MaxItems, ContractListBound, FoundingListBound), each item its own (its name or
// first text field numbered, else its address or its date; a case whose items repeat is not made),
// opened through File > Megnyitás against the parse of the same bytes by the DOM layer (the ratio
// of the two, wall and CPU time), typed into and closed through File > Bezárás with the event loop
// run until it is free for the user's input again.
//
// A case fails, naming its document and its list, past 3 s of the process's processor time for
// the open, 300 MiB added to the resident memory or to what the heap holds, a close of 100 ms, or a
// keystroke in the first text field of the window costing more than 1.3 times what it costs in the
// new document of the same kind. The new document is open meanwhile in a second main window, and
// the two take their keys by turns (CompareKeystrokes): a key takes about a millisecond, and its
// processor time moves with the machine's load by half and more from one second to the next, so
// keys measured one after the other, even a minute apart, told the load's moments apart more than
// the documents. QUINTARO_ROWHEAVY_KEYS sets the keys counted in each (800 at least).
//
// Lists of one item class in one kind of document (a company form's section that another form
// repeats, say) are tried once. A Kft founding document and a Kft template are also tried with
// every list at its bound at once, as many as a file may hold (the lists within an item keep the
// items a new one has: a joint-signing group its two names).
//
// The founding documents and the templates go on in BM_PrintScroll: a template printed through
// File > Nyomtatás to a PDF file (the processor time up to the print dialog, at most 1 s), the
// paper scrolled from its top to its end a screen at a time with the event loop run after each
// step, then closed. The print and the scroll together add at most 300 MiB; the close takes at most
// 100 ms (QUINTARO_ROWHEAVY_DIALOG_ONLY set: the print stops at its dialog, and no scroll).
// --benchmark_filter=/N/ runs case N alone; --list_cases prints the
// table, --write_case N file writes case N's file. Each case runs once per process and from a heap
// that has given its free memory back.
#include "app/editorviews.h"

#include "contract/ui/visualszmdoc.h"

#include "contract/model/complextypes.h"
#include "contract/model/contractdocument.h"
#include "contract/model/felsorolas.h"
#include "founding/model/foundingdocument.h"
#include "founding/model/loparentednodehandler.h"
#include "founding/model/namedsequence.h"
#include "framework/alrovatlist.h"
#include "framework/controls/kyboundcontrol.h"
#include "framework/docutils.h"
#include "framework/kydocument.h"
#include "framework/kydocumentservice.h"
#include "framework/kynodehandler.h"
#include "framework/paper/kyprinter.h"
#include "framework/paper/kyrepeatstripe.h"
#include "framework/paper/oiletpaper.h"
#include "framework/paper/retiringstripes.h"
#include "framework/recordhandlers.h"
#include "framework/records.h"
#include "framework/rovat.h"
#include "framework/usermessages.h"
#include "framework/xml/dom.h"
#include "framework/xmlreading.h"
#include "request/model/requestdocument.h"
#include "request/pages/pageassembly.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/quintaroapplication.h"
#include "shell/ui/visualdocument.h"

#include "benchwindow.h"
#include "guibench.h"
#include "heapmemory.h"
#include "idleloop.h"
#include "keystrokes.h"
#include "ratioreporter.h"
#include "silentmessages.h"
#include "viewbench.h"
#include "windowopencases.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextCursor>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr double kMaxOpenCpuMs = 3000;
constexpr double kMaxOpenMiB = 300;
constexpr double kMaxCloseMs = 100;
constexpr double kMaxKeystrokeRatio = 1.3;
// The letter-and-Backspace samples counted in each of the two fields whose keys are compared.
constexpr int kKeystrokeSamples = 400;

enum class TKind { Registration, Change, Founding, Template };

// One list of one kind of document: the document is made new (Subtype: the company form, the
// founding document's or the template's type), and its List-th list in document order grown to
// Items items.
// List -1: every list of the document, each at its own bound.
struct TCase
{
    std::string Name;
    TKind Kind;
    int Subtype;
    int List;
    int Items;
};

constexpr int kEveryList = -1;
constexpr double kMaxPrintDialogCpuMs = 1000;

std::vector<TCase> &Cases()
{
    static std::vector<TCase> cases;
    return cases;
}

DiscardingMessages &Messages()
{
    static DiscardingMessages messages;
    return messages;
}

QTemporaryDir &Folder()
{
    static QTemporaryDir dir;
    return dir;
}

// ---- the lists of a document, as its model has them ---------------------------------------------

// The handlers of the node and everything below it, in document order.
void collectHandlers(TkyDocument *document, const xml::Node &node,
                     std::vector<TkyNodeHandler *> &out)
{
    if (TkyNodeHandler *handler = document->GetHandler(node))
        out.push_back(handler);
    for (xml::Node child = node.firstChild(); child; child = child.nextSibling())
        if (child.isElement())
            collectHandlers(document, child, out);
}

std::vector<TkyNodeHandler *> handlersOf(TkyDocument *document)
{
    std::vector<TkyNodeHandler *> handlers;
    if (document)
        collectHandlers(document, document->XMLDocument()->documentElement(), handlers);
    return handlers;
}

// A list of the document: a request's section or a template's list (items of IAlrovatList), or a
// founding document's repeated element (a named sequence).
struct TList
{
    IAlrovatList *Items = nullptr;
    TRovat *Section = nullptr;
    founding::TNamedSequence *Sequence = nullptr;
    std::string Name;      // the list's element, and the section's number for a request
    std::string ItemClass; // what tells lists of one kind apart
};

std::vector<TList> listsOf(TkyDocument *document)
{
    std::vector<TList> lists;
    std::set<const void *> seen;
    for (TkyNodeHandler *handler : handlersOf(document)) {
        if (auto *items = dynamic_cast<IAlrovatList *>(handler)) {
            auto *section = dynamic_cast<TRovat *>(handler);
            if (section && !section->AlrovatClass())
                continue; // a section of no items
            TList list{items, section, nullptr, handler->XMLNode().localName().toStdString(), {}};
            if (section) {
                if (!section->RovatszámText().isEmpty())
                    list.Name += " (section " + section->RovatszámText().toStdString() + ")";
                list.ItemClass = section->AlrovatClass().Name;
            } else {
                // A template's lists of one element name hold items of one class per form.
                list.ItemClass = list.Name;
                if (items->AlrovatCount() > 0)
                    list.ItemClass += typeid(*items->GetAlrovat(0)).name();
            }
            lists.push_back(list);
        } else if (auto *item = dynamic_cast<founding::TLOParentedNodeHandler *>(handler)) {
            founding::TNamedSequence *sequence = item->OwnerSequence();
            if (!sequence || !seen.insert(sequence).second)
                continue;
            // The rows of a list differ by the class of its items (a Bt's member, a Kft's).
            const std::string name = sequence->NodeName().toStdString();
            lists.push_back({nullptr, nullptr, sequence, name, name + typeid(*item).name()});
        }
    }
    return lists;
}

int countOf(const TList &list)
{
    return list.Items ? list.Items->AlrovatCount() : list.Sequence->Count();
}

TkyNodeHandler *itemOf(const TList &list, int index)
{
    if (list.Items)
        return list.Items->GetAlrovat(index);
    return list.Sequence->Item(index);
}

bool isLeaf(const xml::Node &node)
{
    for (xml::Node child = node.firstChild(); child; child = child.nextSibling())
        if (child.isElement())
            return false;
    return true;
}

// Where an item is told apart: its name where it has one; else, with byName false, its first text
// field (no date, number or mark), or the item itself when it is a text element.
TkyNodeHandler *namingLeafOf(TkyDocument *document, TkyNodeHandler *item, bool byName)
{
    std::vector<TkyNodeHandler *> handlers;
    collectHandlers(document, item->XMLNode(), handlers);
    TkyNodeHandler *fallback = nullptr;
    for (TkyNodeHandler *handler : handlers) {
        const xml::Node node = handler->XMLNode();
        if (!isLeaf(node))
            continue;
        const QString name = node.localName();
        if (name == u"Név"_s || name == u"Cégnév"_s || name.contains(u"Elnevezés"_s))
            return handler;
        if (!fallback && !name.contains(u"Időpont"_s) && !name.contains(u"Dátum"_s) &&
            !name.contains(u"Idő"_s) && name != u"Kezdete"_s && name != u"Vége"_s &&
            name != u"Törölve"_s && name != u"Sorszám"_s)
            fallback = handler;
    }
    return byName ? nullptr : fallback;
}

// The structured address the item is or holds first given a street and the number n, through its
// handlers; false, with the address as it was, where the item holds none or the model finds the
// address in error.
bool numberAddress(TkyDocument *document, TkyNodeHandler *item, const QString &street, int n)
{
    std::vector<TkyNodeHandler *> handlers;
    collectHandlers(document, item->XMLNode(), handlers);
    const TCím numbered{.Ország = u"HU"_s,
                        .Irsz = u"1051"_s,
                        .Hely = u"Budapest"_s,
                        .Terület = street,
                        .Jelleg = u"utca"_s,
                        .Hsz = QString::number(n)};
    for (TkyNodeHandler *handler : handlers) {
        if (auto *address = dynamic_cast<ICím *>(handler)) {
            TCím was;
            address->GetCím(was);
            address->SetCím(numbered);
            if (handler->State() != kysError)
                return true;
            address->SetCím(was);
            return false;
        }
        if (auto *address = dynamic_cast<contract::TSZM_TagoltCím *>(handler)) {
            QStringList was;
            for (TkyParentedInputNH *part : address->Parts())
                was.append(part->NodeText());
            address->SetTexts({numbered.Ország,
                               numbered.Irsz,
                               numbered.Hely,
                               {},
                               numbered.Terület,
                               numbered.Jelleg,
                               numbered.Hsz});
            if (handler->State() != kysError)
                return true;
            address->SetTexts(was);
            return false;
        }
    }
    return false;
}

// The first date of an item, if it has one.
TkyNodeHandler *dateLeafOf(TkyDocument *document, TkyNodeHandler *item)
{
    std::vector<TkyNodeHandler *> handlers;
    collectHandlers(document, item->XMLNode(), handlers);
    for (TkyNodeHandler *handler : handlers) {
        const QString name = handler->XMLNode().localName();
        if (!isLeaf(handler->XMLNode()))
            continue;
        for (const char16_t *dated :
             {u"Dátum", u"Időpont", u"Kelte", u"Ideje", u"Kezdete", u"Vége"})
            if (name.contains(QStringView(dated)))
                return handler;
    }
    return nullptr;
}

// Whether no two items of the list are the same, as their file holds them.
bool itemsDistinct(const TList &list)
{
    std::set<QString> seen;
    for (int i = 0; i < countOf(list); ++i)
        if (!seen.insert(itemOf(list, i)->XMLNode().xml()).second)
            return false;
    return true;
}

// The list grown to count items, each named by its number; false when it stops short.
bool fill(TkyDocument *document, const TList &list, int count, const QString &stem)
{
    while (countOf(list) < count) {
        const int before = countOf(list);
        if (list.Section) {
            if (!list.Section->CanContinue())
                break;
            list.Section->ContinueLastAlrovat();
        } else if (list.Items) {
            list.Items->ContinueAlrovat(before ? list.Items->GetAlrovat(before - 1) : nullptr);
        } else {
            if (!list.Sequence->CanAdd() || before == 0)
                break;
            list.Sequence->AddNewItemAfter(list.Sequence->Item(before - 1));
        }
        if (countOf(list) <= before)
            break;
    }
    // A name where the field takes one: a field of choices (a way of management, say) that
    // would be in error with it is left as the model made it. An item without a name is told
    // apart by its address where it is or holds one, else by its first text, else by its date.
    for (int i = 0; i < countOf(list); ++i) {
        TkyNodeHandler *item = itemOf(list, i);
        const auto kept = [](TkyNodeHandler *handler, const QString &value) {
            const QString was = handler->NodeText();
            WriteText(handler, value);
            if (handler->State() != kysError)
                return true;
            WriteText(handler, was);
            return false;
        };
        const QString numbered = u"%1 %2"_s.arg(stem).arg(i + 1);
        if (TkyNodeHandler *leaf = namingLeafOf(document, item, true); leaf && kept(leaf, numbered))
            continue;
        if (numberAddress(document, item, stem, i + 1))
            continue;
        if (TkyNodeHandler *leaf = namingLeafOf(document, item, false);
            leaf && kept(leaf, numbered))
            continue;
        if (TkyNodeHandler *date = dateLeafOf(document, item))
            kept(date, QDate(2000, 1, 1).addDays(i).toString(Qt::ISODate));
    }
    // A section that holds fixed items ahead of its list (the main activity) stops at its bound
    // with one item fewer in the list.
    if (list.Section && !list.Section->CanContinue())
        return true;
    return countOf(list) >= count;
}

// ---- the documents
// -------------------------------------------------------------------------------

// A new document of the kind, made by its model and kept while the maker works on it.
struct TNewDocument
{
    std::unique_ptr<request::TRequestDocument> Request;
    std::unique_ptr<founding::TFoundingDocument> Founding;
    std::unique_ptr<contract::TContractDocument> Template;

    TkyDocumentService *Service() const
    {
        if (Request)
            return Request.get();
        if (Founding)
            return Founding.get();
        return Template.get();
    }
    TkyDocument *Document() const { return Service() ? Service()->kyDocument() : nullptr; }
};

TNewDocument newDocument(TKind kind, int subtype)
{
    TNewDocument made;
    try {
        switch (kind) {
        case TKind::Registration:
        case TKind::Change:
            made.Request = std::make_unique<request::TRequestDocument>();
            if (kind == TKind::Registration)
                made.Request->OpenEmptyRegDocument(subtype);
            else
                made.Request->OpenEmptyChangeDocument(subtype);
            break;
        case TKind::Founding:
            made.Founding = std::make_unique<founding::TFoundingDocument>();
            if (!made.Founding->NewEmptyDocument(TLOType(subtype)))
                made.Founding.reset();
            break;
        case TKind::Template:
            made.Template = std::make_unique<contract::TContractDocument>();
            made.Template->NewEmptyDocument(TkySZMType(subtype));
            break;
        }
    } catch (const std::exception &) {
        return {};
    }
    return made;
}

const char *kindName(TKind kind)
{
    switch (kind) {
    case TKind::Registration:
        return "registration";
    case TKind::Change:
        return "change request";
    case TKind::Founding:
        return "founding document";
    case TKind::Template:
        return "template";
    }
    return "";
}

std::string subtypeName(TKind kind, int subtype)
{
    if (kind == TKind::Registration || kind == TKind::Change)
        return GetCompanyFormShortCode(subtype).toStdString();
    return std::to_string(subtype);
}

// The most items the list takes in a document of the kind.
int boundOf(TKind kind, const TList &list)
{
    const QString element = QString::fromStdString(list.Name).section(u' ', 0, 0);
    if (kind == TKind::Template)
        return contract::ContractListBound(element);
    if (list.Section)
        return list.Section->MaxItems();
    return founding::FoundingListBound(element);
}

// Whether the list stands within an item of another list (a member's contributions in kind).
bool nestedInAnItem(TkyDocument *document, const TList &list)
{
    xml::Node start;
    if (list.Items)
        start = dynamic_cast<TkyNodeHandler *>(list.Items)->XMLNode().parent();
    else if (list.Sequence->Count() > 0)
        start = list.Sequence->Item(0)->XMLNode().parent();
    for (xml::Node n = start; n && n.isElement(); n = n.parent()) {
        TkyNodeHandler *handler = document->GetHandler(n);
        if (dynamic_cast<TAlrovat *>(handler))
            return true;
        if (auto *item = dynamic_cast<founding::TLOParentedNodeHandler *>(handler);
            item && item->OwnerSequence())
            return true;
    }
    return false;
}

// The model's service of the kind, with no document.
std::unique_ptr<TkyDocumentService> serviceOf(TKind kind)
{
    if (kind == TKind::Registration || kind == TKind::Change)
        return std::make_unique<request::TRequestDocument>();
    if (kind == TKind::Founding)
        return std::make_unique<founding::TFoundingDocument>();
    return std::make_unique<contract::TContractDocument>();
}

// Whether the model opens the file: a company form that takes no registration, say, does not.
bool opens(TKind kind, const QString &path)
{
    return serviceOf(kind)->OpenFile(path);
}

// The new document of the kind saved, the case's list grown when a case is given, no two of its
// items the same; empty when it could not be made.
QString makeFile(TKind kind, int subtype, const TCase *c, const QString &path)
{
    TNewDocument made = newDocument(kind, subtype);
    TkyDocument *document = made.Document();
    if (!document)
        return {};
    if (c && c->List == kEveryList) {
        // The lists of the new document that stand in no item of another list, each grown to
        // its bound as long as the file saved still opens (within the elements and the text a
        // file may hold, which leaves out the empty ones): a list that would pass them is taken
        // back to what it was. The lists a lawyer fills longest first (a template's members,
        // activities, shares, sites and joint-signing groups), then the members' lists (their
        // bound is the lower), then the others in document order; a list within an item keeps
        // the items a new one has (a joint-signing group its two names).
        std::vector<TList> lists = listsOf(document);
        int longest = 0;
        for (const TList &list : lists)
            longest = std::max(longest, boundOf(c->Kind, list));
        const auto rank = [&](const TList &list) {
            const QString element = QString::fromStdString(list.Name);
            const xml::Node node =
                list.Items ? dynamic_cast<TkyNodeHandler *>(list.Items)->XMLNode() : xml::Node();
            const bool activities = element == u"Felsorolás"_s && node &&
                                    node.parent().localName() == u"CégTevékenységiKöre"_s;
            if (c->Kind == TKind::Template &&
                (activities || element == u"KftTagokAdatai"_s || element == u"Üzletrészek"_s ||
                 element == u"CégTelephelye"_s || element == u"Együttes"_s))
                return 0;
            return boundOf(c->Kind, list) < longest ? 1 : 2;
        };
        std::stable_sort(lists.begin(), lists.end(),
                         [&](const TList &a, const TList &b) { return rank(a) < rank(b); });
        for (const TList &list : lists) {
            if (nestedInAnItem(document, list) || countOf(list) == 0)
                continue;
            const int before = countOf(list);
            fill(document, list, boundOf(c->Kind, list), u"Elem"_s);
            if (made.Service()->SaveFileAs(path) && opens(kind, path))
                continue;
            while (countOf(list) > before) {
                if (list.Items)
                    list.Items->RemoveAlrovat(list.Items->GetAlrovat(countOf(list) - 1));
                else if (!list.Sequence->Remove(list.Sequence->Item(countOf(list) - 1)))
                    break;
            }
        }
    } else if (c) {
        const std::vector<TList> lists = listsOf(document);
        if (c->List >= int(lists.size()) ||
            !fill(document, lists.at(c->List), c->Items, QString::fromStdString("Elem")) ||
            !itemsDistinct(lists.at(c->List)))
            return {};
    }
    return made.Service()->SaveFileAs(path) ? path : QString();
}

// What the heap holds more than before, in MiB: the larger of the allocator's counts of live
// bytes and of the pages they occupy (0 when the allocator does not tell).
double heapAdded(const HeapInUse &before, const HeapInUse &after)
{
    return std::max(
        {0.0, after.AllocatedMiB - before.AllocatedMiB, after.ActiveMiB - before.ActiveMiB});
}

// The resident memory the model's own open of the file adds, in MiB (what the window adds beyond
// it is its views' and pages').
double modelMiB(TKind kind, const QString &path)
{
    GiveFreeMemoryBack();
    const double before = ResidentMiB();
    const HeapInUse heapBefore = HeapInUseNow();
    std::unique_ptr<TkyDocumentService> service = serviceOf(kind);
    if (!service->OpenFile(path))
        return -1;
    const double held = std::max(ResidentMiB() - before, heapAdded(heapBefore, HeapInUseNow()));
    service.reset();
    RunUntilEventLoopFree();
    GiveFreeMemoryBack();
    return held;
}

// Every list of every kind of document, one case for each item class of each kind.
void findCases()
{
    std::set<std::string> tried;
    const auto add = [&](TKind kind, int subtype) {
        const QString empty = Folder().filePath(u"new-%1-%2.xml"_s.arg(int(kind)).arg(subtype));
        if (makeFile(kind, subtype, nullptr, empty).isEmpty() || !opens(kind, empty))
            return;
        TNewDocument made = newDocument(kind, subtype);
        const std::vector<TList> lists = listsOf(made.Document());
        for (int i = 0; i < int(lists.size()); ++i) {
            const TList &list = lists.at(i);
            if (!tried.insert(std::to_string(int(kind)) + "/" + list.ItemClass).second)
                continue;
            // The list's element (a request's section number follows it after a blank).
            const QString element = QString::fromStdString(list.Name).section(u' ', 0, 0);
            const int bound = boundOf(kind, list);
            Cases().push_back({std::string(kindName(kind)) + " " + subtypeName(kind, subtype) +
                                   ", " + list.Name + ", " + std::to_string(bound) + " items",
                               kind, subtype, i, bound});
        }
    };
    for (TKind kind : {TKind::Registration, TKind::Change})
        for (TFirmTypeID form = 1; form <= 22; ++form)
            add(kind, form);
    for (int type = tlotBtTársaságiSzerződés; type <= tlotEszVégrehajtóiIrodaAlapítóOkirat; ++type)
        add(TKind::Founding, type);
    for (int form = kySZMKft; form <= kySZM1szZrt; ++form)
        add(TKind::Template, form);
    Cases().push_back({"founding document Kft, every list at its bound", TKind::Founding,
                       tlotKftTársaságiSzerződés, kEveryList, 0});
    Cases().push_back(
        {"template Kft, every list at its bound", TKind::Template, kySZMKft, kEveryList, 0});
}

const QString &fileOf(int index)
{
    static std::map<int, QString> files;
    auto found = files.find(index);
    if (found == files.end()) {
        const TCase &c = Cases().at(index);
        found = files
                    .emplace(index, makeFile(c.Kind, c.Subtype, &c,
                                             Folder().filePath(u"case%1.xml"_s.arg(index))))
                    .first;
    }
    return found->second;
}

QString smallFileOf(const TCase &c)
{
    return Folder().filePath(u"new-%1-%2.xml"_s.arg(int(c.Kind)).arg(c.Subtype));
}

// ---- the window
// ----------------------------------------------------------------------------------

// The text fields of the open document that take typing: bound line edits and memos, shown.
QList<QWidget *> textFields(shell::TForm1 &form)
{
    QList<QWidget *> fields;
    for (QWidget *widget : form.findChildren<QWidget *>()) {
        auto *bound = dynamic_cast<TkyBoundControl *>(widget);
        if (!bound || bound->TextChangeNotificationList().IsEmpty() || !widget->isVisible() ||
            !widget->isEnabled())
            continue;
        if (auto *edit = qobject_cast<QLineEdit *>(widget); edit && !edit->isReadOnly())
            fields.append(widget);
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(widget); memo && !memo->isReadOnly())
            fields.append(widget);
    }
    return fields;
}

// The first of them, top left first.
QWidget *firstTextField(shell::TForm1 &form)
{
    QWidget *best = nullptr;
    QPoint bestAt;
    for (QWidget *field : textFields(form)) {
        const QPoint at = field->mapTo(&form, QPoint());
        if (!best || at.y() < bestAt.y() || (at.y() == bestAt.y() && at.x() < bestAt.x())) {
            best = field;
            bestAt = at;
        }
    }
    return best;
}

// Where an element stands in its document: the element names and their indexes among their
// siblings, from the root.
QStringList pathOf(const xml::Node &node)
{
    QStringList path;
    for (xml::Node n = node; n && n.isElement(); n = n.parent()) {
        int index = 0;
        for (xml::Node sibling = n.previousSibling(); sibling; sibling = sibling.previousSibling())
            index += sibling.isElement() ? 1 : 0;
        path.prepend(n.localName() + u'#' + QString::number(index));
    }
    return path;
}

// The element a field shows.
xml::Node elementOf(QWidget *field)
{
    auto *bound = dynamic_cast<TkyBoundControl *>(field);
    if (!bound || bound->TextChangeNotificationList().IsEmpty())
        return {};
    return bound->TextChangeNotificationList().Handlers().first()->XMLNode();
}

// The shown field of the element at the path, in the open document; null when none shows it.
QWidget *fieldAt(shell::TForm1 &form, const QStringList &path)
{
    for (QWidget *field : textFields(form))
        if (pathOf(elementOf(field)) == path)
            return field;
    return nullptr;
}

// The window the new document of each case's kind is typed into beside the case's own, made as
// the main window is (benchwindow.h), and before it: the keystrokes of the two are measured by
// turns, both documents open, in one heap and one moment of the machine's load.
shell::TForm1 &ReferenceWindow()
{
    static shell::TForm1 *form = NewBenchMainWindow();
    return *form;
}

// How often a window did not become the active one when asked.
int &activationsMissed()
{
    static int missed = 0;
    return missed;
}

// The window made the active one, as the user's click makes it: a key acts on the paper of the
// active window alone, so keys sent to a window that is not would do less than the user's.
void activate(QWidget *window)
{
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        QElapsedTimer waited;
        waited.start();
        while (QApplication::activeWindow() != window && waited.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (QApplication::activeWindow() != window)
            ++activationsMissed();
    }
    RunUntilEventLoopFree();
}

// The field to type into: its window active, the focus in it and the cursor at its end.
TKeystrokeField typedField(QWidget *field)
{
    if (!field)
        return {};
    activate(field->window());
    field->setFocus();
    if (auto *line = qobject_cast<QLineEdit *>(field))
        line->end(false);
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
        memo->moveCursor(QTextCursor::End);
    RunUntilEventLoopFree();
    return {field, [field] {
                activate(field->window());
                if (!field->hasFocus())
                    field->setFocus();
                RunUntilEventLoopFree();
            }};
}

// Whether a letter typed into the field reaches the element it shows (then taken back).
bool reachesElement(const TKeystrokeField &typed)
{
    const xml::Node element = elementOf(typed.Field);
    if (!element)
        return false;
    typed.Enter();
    const QString before = element.peekText();
    SendLetterOrBackspace(typed.Field, true);
    RunUntilEventLoopFree();
    const bool reached = element.peekText() == before + u'a';
    SendLetterOrBackspace(typed.Field, false);
    RunUntilEventLoopFree();
    return reached && element.peekText() == before;
}

// The keystrokes of the case's open document, in the field the new document of its kind takes
// them in first (else the first one shown), measured by turns against those of the new document
// opened in the reference window for the time; the new document closed after.
struct TCaseKeys
{
    TKeystrokeComparison Keys;
    bool SameField = false; // the case's field stands where the new document's does
    bool Reached = false;   // the keys of both reached their elements, each window active
};

TCaseKeys caseKeys(shell::TForm1 &form, const TCase &c)
{
    TCaseKeys keys;
    shell::TForm1 &reference = ReferenceWindow();
    activate(&reference);
    reference.ActFileOpenAccept(smallFileOf(c));
    RunUntilEventLoopFree();
    QWidget *newField = reference.Workspace() ? firstTextField(reference) : nullptr;
    QWidget *field = nullptr;
    if (newField) {
        field = fieldAt(form, pathOf(elementOf(newField)));
        keys.SameField = field != nullptr;
    }
    if (!field)
        field = firstTextField(form);
    const TKeystrokeField typed = typedField(field);
    const TKeystrokeField typedNew = typedField(newField);
    // What the opens left free goes back to the system now: the allocator's thread, whose time
    // is the process's, would give it back during the keys of either document.
    GiveFreeMemoryBack();
    const int samples = qEnvironmentVariableIntValue("QUINTARO_ROWHEAVY_KEYS") / 2;
    keys.Keys = CompareKeystrokes(typed, typedNew, std::max(samples, kKeystrokeSamples));
    keys.Reached =
        typed.Field && typedNew.Field && reachesElement(typed) && reachesElement(typedNew);
    activate(&reference);
    reference.ActFileCloseExecute();
    RunUntilEventLoopFree();
    FinishFreeingClosedViews();
    activate(&form);
    return keys;
}

// The DOM layer's parse of the file's bytes, read outside the time.
void BM_Parse(benchmark::State &state)
{
    const int index = int(state.range(0));
    const QString &path = fileOf(index);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        state.SkipWithError((Cases().at(index).Name + ": the file could not be made").c_str());
        return;
    }
    const QByteArray bytes = file.readAll();
    for (auto _ : state)
        benchmark::DoNotOptimize(xml::Document::parse(bytes, DocumentReadOptions()));
    state.counters["MB"] = double(bytes.size()) / 1e6;
    state.SetLabel(Cases().at(index).Name);
}

// File > Megnyitás of the file, the window painted: timed. Then the keystrokes, then File >
// Bezárás and the event loop until it is free again, measured apart (close_ms). The open's
// processor time (cpu_ms), the resident memory it added (held_MiB), the close and the keystroke
// against the new document's (key_ratio) are held to the goal.
void BM_WindowOpen(benchmark::State &state)
{
    const int index = int(state.range(0));
    const TCase &c = Cases().at(index);
    const QString &path = fileOf(index);
    if (path.isEmpty()) {
        state.SkipWithError((c.Name + ": the file could not be made").c_str());
        return;
    }
    shell::TForm1 &form = MainWindow();
    bool opened = false;
    double held = 0, resident = 0, heap = 0, cpu = 0, close = 0, model = -1;
    TCaseKeys keys;
    for (auto _ : state) {
        state.PauseTiming();
        FinishFreeingClosedViews();
        model = modelMiB(c.Kind, path);
        RunUntilEventLoopFree();
        FinishFreeingClosedViews();
        GiveFreeMemoryBack();
        activate(&form);
        Messages().Last.clear();
        const double before = ResidentMiB();
        const HeapInUse heapBefore = HeapInUseNow();
        const double cpuBefore = ProcessCpuMilliseconds();
        state.ResumeTiming();
        form.ActFileOpenAccept(path);
        QCoreApplication::processEvents();
        state.PauseTiming();
        cpu = ProcessCpuMilliseconds() - cpuBefore;
        // The resident growth depends on the freed pages earlier documents left mapped in the
        // allocator; what the heap counts does not. The goal holds for the larger of the two.
        resident = ResidentMiB() - before;
        heap = heapAdded(heapBefore, HeapInUseNow());
        held = std::max(resident, heap);
        opened = form.Workspace() != nullptr;
        const int missedBefore = activationsMissed();
        if (opened)
            keys = caseKeys(form, c);
        keys.Reached = keys.Reached && activationsMissed() == missedBefore;
        QElapsedTimer closing;
        closing.start();
        form.ActFileCloseExecute();
        RunUntilEventLoopFree();
        close = double(closing.nsecsElapsed()) / 1e6;
        // The closed view's stripes retire a slice per pass of the event loop: left running, they
        // would be timed in the next case's open and keys, the first keys of a document after a
        // large one costing a slice each.
        FinishFreeingClosedViews();
        state.ResumeTiming();
    }
    const double key = keys.Keys.Ms;
    const double smallKey = keys.Keys.ReferenceMs;
    const double keyRatio = keys.Keys.Ratio;
    state.counters["cpu_ms"] = cpu;
    state.counters["held_MiB"] = held;
    state.counters["resident_MiB"] = resident;
    state.counters["heap_MiB"] = heap;
    state.counters["close_ms"] = close;
    state.counters["key_ms"] = key;
    state.counters["key_ratio"] = keyRatio;
    state.counters["key_q1"] = keys.Keys.TurnRatioLow;
    state.counters["key_q3"] = keys.Keys.TurnRatioHigh;
    state.counters["key_KiB"] = keys.Keys.KiB;
    state.counters["key_KiB_new"] = keys.Keys.ReferenceKiB;
    state.counters["model_MiB"] = model;
    state.SetLabel(c.Name + (keys.SameField ? "" : " [keys in another field]"));
    // The figures go into the error too: a run stopped with an error reports no counters.
    char figures[400];
    std::snprintf(figures, sizeof figures,
                  " (open %.0f ms of CPU time, %.0f MiB resident, %.0f MiB in the heap, the "
                  "model alone %.0f MiB; close %.1f ms; a key %.2f ms, %.2f ms in a new one, "
                  "%.2f times by turns, %.2f to %.2f in the middle half of the turns)",
                  cpu, resident, heap, model, close, key, smallKey, keyRatio,
                  keys.Keys.TurnRatioLow, keys.Keys.TurnRatioHigh);
    std::string why;
    if (!opened)
        why = "the window refused the file: " + Messages().Last.left(160).toStdString();
    else if (cpu > kMaxOpenCpuMs)
        why = "the open took more than 3 s of processor time";
    else if (held > kMaxOpenMiB)
        why = "the open added more than 300 MiB (resident or in the heap)";
    else if (close > kMaxCloseMs)
        why = "the close took more than 100 ms";
    else if (key < 0 || smallKey < 0)
        why = "no text field took the keystrokes";
    else if (!keys.Reached)
        why = "the keystrokes did not reach the element, or their window was not the active one";
    else if (keyRatio > kMaxKeystrokeRatio)
        why = "a keystroke cost more than 1.3 times the new document's";
    if (!why.empty())
        state.SkipWithError((c.Name + ": " + why + figures).c_str());
}

// The processor time Qt takes to write a PDF file of the pages, each holding the lines of text a
// printed page of a long list holds: the bare library's part of a print.
double barePdfCpuMs(int pages, const QString &path)
{
    const double before = ProcessCpuMilliseconds();
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        QPainter painter(&printer);
        painter.scale(double(printer.width()) / 800, double(printer.width()) / 800);
        QFont font(u"Arial"_s);
        font.setPixelSize(13);
        painter.setFont(font);
        for (int page = 0; page < pages; ++page) {
            if (page > 0)
                printer.newPage();
            for (int line = 0; line < 45; ++line) {
                painter.drawText(
                    QPoint(60, 80 + 22 * line),
                    u"%1. Elem %2 – Budapest, Elem utca %2."_s.arg(line + 1).arg(page));
                painter.drawLine(60, 84 + 22 * line, 740, 84 + 22 * line);
            }
        }
    }
    QFile::remove(path);
    return ProcessCpuMilliseconds() - before;
}

// The case opened outside the measure; then File > Nyomtatás of a template to a PDF file, the
// processor time up to the print dialog (dialog_cpu_ms) and of the whole print (print_cpu_ms),
// the latter against Qt's own writing of as many pages of text (print_ratio);
// the paper scrolled from its top to its end a screen at a time (scroll_cpu_ms); the memory the
// print and the scroll added (held_MiB, the larger of the resident and the heap's growth, the
// model and the window's open not counted) and the rows alive at the end (rows_alive); then File >
// Bezárás with the event loop run until it is free (close_ms).
void BM_PrintScroll(benchmark::State &state)
{
    const int index = int(state.range(0));
    const TCase &c = Cases().at(index);
    const QString &path = fileOf(index);
    if (path.isEmpty()) {
        state.SkipWithError((c.Name + ": the file could not be made").c_str());
        return;
    }
    shell::TForm1 &form = MainWindow();
    double dialog = -1, print = 0, scroll = 0, held = 0, close = 0, bare = 0;
    int pages = 0;
    // Up to the dialog only: the print is called off there and the paper not scrolled.
    const bool dialogOnly = qEnvironmentVariableIsSet("QUINTARO_ROWHEAVY_DIALOG_ONLY");
    qint64 alive = 0;
    bool opened = false;
    for (auto _ : state) {
        state.PauseTiming();
        FinishFreeingClosedViews();
        activate(&form);
        form.ActFileOpenAccept(path);
        RunUntilEventLoopFree();
        opened = form.Workspace() != nullptr && form.Workspace()->ActiveView() != nullptr;
        if (!opened)
            break;
        GiveFreeMemoryBack();
        const double before = ResidentMiB();
        const HeapInUse heapBefore = HeapInUseNow();
        state.ResumeTiming();
        if (auto *view =
                dynamic_cast<contract::TkyVisualSZMDoc *>(form.Workspace()->ActiveView())) {
            const QString pdf = Folder().filePath(u"print%1.pdf"_s.arg(index));
            QPrinter *printer = DocumentPrinter().SystemPrinter();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            const double cpuBefore = ProcessCpuMilliseconds();
            view->ExecPrintDialog = [&](contract::TSZMPrintRange &range) {
                dialog = ProcessCpuMilliseconds() - cpuBefore;
                pages = range.MaxPage;
                return !dialogOnly;
            };
            view->Print();
            view->ExecPrintDialog = nullptr;
            print = ProcessCpuMilliseconds() - cpuBefore;
            RunUntilEventLoopFree();
            QFile::remove(pdf);
            state.PauseTiming();
            if (!dialogOnly)
                bare = barePdfCpuMs(pages, pdf);
            state.ResumeTiming();
        }
        const double scrollBefore = ProcessCpuMilliseconds();
        const QList<TOiletPaper *> papers = form.findChildren<TOiletPaper *>();
        for (TOiletPaper *paper : papers) {
            if (dialogOnly || !paper->isVisible())
                continue;
            const int step = std::max(100, paper->viewport()->height());
            for (int at = 0; at <= paper->VertScrollRange(); at += step) {
                paper->SetVScrollPos(at);
                RunUntilEventLoopFree();
            }
            paper->SetVScrollPos(paper->VertScrollRange());
            RunUntilEventLoopFree();
        }
        scroll = ProcessCpuMilliseconds() - scrollBefore;
        state.PauseTiming();
        held = std::max(ResidentMiB() - before, heapAdded(heapBefore, HeapInUseNow()));
        alive = TkyRepeatStripe::Alive();
        QElapsedTimer closing;
        closing.start();
        form.ActFileCloseExecute();
        RunUntilEventLoopFree();
        close = double(closing.nsecsElapsed()) / 1e6;
        FinishFreeingClosedViews();
        state.ResumeTiming();
    }
    state.counters["dialog_cpu_ms"] = dialog;
    state.counters["print_cpu_ms"] = print;
    state.counters["pages"] = pages;
    state.counters["print_ratio"] = bare > 0 ? print / bare : 0;
    state.counters["scroll_cpu_ms"] = scroll;
    state.counters["held_MiB"] = held;
    state.counters["rows_alive"] = double(alive);
    state.counters["close_ms"] = close;
    state.SetLabel(c.Name);
    char figures[400];
    std::snprintf(figures, sizeof figures,
                  " (print dialog after %.0f ms of CPU time, %d pages, the print %.0f ms (%.1f "
                  "times Qt's writing of as many pages), the scroll %.0f ms; %.0f MiB added, %lld "
                  "rows alive; close %.1f ms)",
                  dialog, pages, print, bare > 0 ? print / bare : 0, scroll, held, (long long)alive,
                  close);
    std::string why;
    if (!opened)
        why = "the window refused the file: " + Messages().Last.left(160).toStdString();
    else if (dialog > kMaxPrintDialogCpuMs)
        why = "the print dialog came after more than 1 s of processor time";
    else if (held > kMaxOpenMiB)
        why = "the print and the scroll added more than 300 MiB (resident or in the heap)";
    else if (close > kMaxCloseMs)
        why = "the close took more than 100 ms";
    if (!why.empty())
        state.SkipWithError((c.Name + ": " + why + figures).c_str());
}

} // namespace

int main(int argc, char **argv)
{
    PrepareGuiBenchmark();
    // The window reads and writes its settings, lawyers and recent files: never the user's.
    QTemporaryDir configDir;
    qputenv("QUINTARO_CONFIG_DIR", QDir::toNativeSeparators(configDir.path()).toLocal8Bit());
    shell::TQuintaroApplication app(argc, argv);
    request::RegisterRequestPages();
    SetUserMessages(&Messages());
    findCases();
    const int count = int(Cases().size());
    for (int i = 1; i < argc; ++i) {
        // --write_case N file: the file of case N, to try in the program itself.
        if (std::string(argv[i]) == "--write_case" && i + 2 < argc) {
            const int n = std::atoi(argv[i + 1]);
            const bool written = n >= 0 && n < count &&
                                 !makeFile(Cases().at(n).Kind, Cases().at(n).Subtype,
                                           &Cases().at(n), QString::fromLocal8Bit(argv[i + 2]))
                                      .isEmpty();
            SetUserMessages(nullptr);
            return written ? 0 : 1;
        }
        if (std::string(argv[i]) == "--list_cases") {
            for (int n = 0; n < count; ++n)
                std::printf("%3d  %s\n", n, Cases().at(n).Name.c_str());
            SetUserMessages(nullptr);
            return 0;
        }
    }
    for (int i = 0; i < count; ++i) {
        benchmark::RegisterBenchmark("BM_Parse", BM_Parse)
            ->Arg(i)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
        benchmark::RegisterBenchmark("BM_WindowOpen", BM_WindowOpen)
            ->Arg(i)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    for (int i = 0; i < count; ++i)
        if (Cases().at(i).Kind == TKind::Founding || Cases().at(i).Kind == TKind::Template)
            benchmark::RegisterBenchmark("BM_PrintScroll", BM_PrintScroll)
                ->Arg(i)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
    std::printf("%d lists\n", count);
    // The reference window first: the main window, made after it, goes before it.
    ReferenceWindow();
    MainWindow();
    const int result = RunWindowOpenRatios(argc, argv, count);
    delete &ReferenceWindow();
    return result;
}
