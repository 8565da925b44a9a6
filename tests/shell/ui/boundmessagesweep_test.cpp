// Every message that an open or a save gives at a bound, in every kind of document, read as the
// lawyer reads it in the real main window: a value longer than any field holds, put in each field
// of a filled request, founding document and template, stops the save naming the field by the
// caption beside it or by the list or chapter and item that hold it; a list past its bound is
// refused at the open naming it as the editor captions it. Each name a message
// gives in quotes is a caption the window shows (a label, a chapter or a section of the list of
// sections, a page's heading), never an element of the file, and every number of four digits or
// more stands with its thousands apart.
#include "app/editorviews.h"
#include "shell/ui/mainwindow.h"

#include "editorwindow.h"
#include "onlinetesting.h"
#include "support/gui/widgettesting.h"
#include "support/recordingmessages.h"
#include "support/shellscripts.h"
#include "support/testfiles.h"

#include "contract/model/contractdocument.h"
#include "founding/model/foundingdocument.h"
#include "founding/model/loparentednodehandler.h"
#include "founding/model/namedsequence.h"
#include "framework/alrovatlist.h"
#include "framework/controls/kyboundcontrol.h"
#include "framework/kydocument.h"
#include "framework/kynodehandler.h"
#include "framework/kytypes.h"
#include "framework/paper/kystripe.h"
#include "framework/paper/oiletpaper.h"
#include "framework/paper/oiletpaperdocumentview.h"
#include "framework/paper/paperdocumentview.h"
#include "framework/paper/sectionlist.h"
#include "framework/rovat.h"
#include "framework/usermessages.h"
#include "framework/valuelimits.h"
#include "framework/xml/dom.h"
#include "framework/xmlreading.h"
#include "request/pages/pageassembly.h"
#include "request/pages/pageclassregistry.h"
#include "shell/ui/visualdocument.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <typeinfo>
#include <vector>

namespace {
namespace shell_ui_boundmessagesweep_test {

using namespace Qt::StringLiterals;

// A filled document of one kind, as the fixtures hold it.
struct KindCase
{
    TDocumentKind Kind;
    QString Fixture;
};

const KindCase kCases[] = {
    {dkKérelem, u"smoke/kft-registration.xml"_s},
    {dkLétesítőOkirat, u"smoke/kft-founding.xml"_s},
    {dkSzerződésminta, u"contract/filled-kft.xml"_s},
    {dkSzerződésminta, u"contract/filled-bt.xml"_s},
    {dkSzerződésminta, u"contract/filled-zrt.xml"_s},
};

// A caption as the window shows it, as a message would quote it: one line, without the colon
// or the mark of a mandatory field after it.
QString asQuoted(const QString &shown)
{
    QString text = shown.simplified();
    while (text.endsWith(u':') || text.endsWith(u'*'))
        text.chop(1);
    return text.trimmed();
}

// A caption and, where it is numbered ("VI. A társaság tagjai", "13 - Képviseletre jogosultak",
// "2. Tagok"), the caption after its number, as a message may quote it.
void addCaption(const QString &shown, QSet<QString> &captions)
{
    const QString text = asQuoted(shown);
    if (text.isEmpty())
        return;
    captions.insert(text);
    static const QRegularExpression numbered(u"^(?:[IVXLC]+\\.|\\d+\\.?|\\d+ -)\\s+(.+)$"_s);
    if (const QRegularExpressionMatch match = numbered.match(text); match.hasMatch())
        captions.insert(match.captured(1));
}

// Every caption the view shows now: its labels (those of the rows and pages made so far among
// them), its list of sections or chapters and that list's groups.
void addCaptionsShown(QWidget *view, QSet<QString> &captions)
{
    for (const QLabel *label : view->findChildren<QLabel *>())
        addCaption(label->text(), captions);
    for (const TSectionList *list : view->findChildren<TSectionList *>()) {
        for (int i = 0; i < list->Count(); ++i)
            addCaption(list->At(i)->Caption, captions);
        for (const QString &group : list->Groups())
            addCaption(group, captions);
    }
}

// Every caption the lawyer sees going through the view: each section or chapter of its list
// brought up in turn, as the lawyer's clicks bring them (a page is made when it comes into view).
QSet<QString> captionsSeenThrough(QWidget *view)
{
    QSet<QString> captions;
    addCaptionsShown(view, captions);
    for (TSectionList *list : view->findChildren<TSectionList *>())
        for (int i = 0; i < list->Count(); ++i) {
            list->setCurrentItem(list->RowOf(i));
            for (int round = 0; round < 2; ++round)
                QCoreApplication::processEvents();
            addCaptionsShown(view, captions);
        }
    return captions;
}

// Every text a message quotes between „ and ”.
QStringList quotedNames(const QString &message)
{
    QStringList names;
    for (qsizetype open = message.indexOf(u'„'); open >= 0;
         open = message.indexOf(u'„', open + 1)) {
        const qsizetype close = message.indexOf(u'”', open + 1);
        if (close < 0)
            break;
        names << message.mid(open + 1, close - open - 1);
    }
    return names;
}

// The message names what it is about by captions the window shows, and by nothing else in
// quotes; it tells bound with its thousands apart, and no number of four digits or more in it
// stands ungrouped.
void expectReadAsShown(const QString &message, const QSet<QString> &captions, qint64 bound)
{
    SCOPED_TRACE(message.toStdString());
    const QStringList names = quotedNames(message);
    EXPECT_FALSE(names.isEmpty()) << "names nothing the lawyer could look for";
    for (const QString &name : names)
        EXPECT_TRUE(captions.contains(name)) << "not shown in the window: " << name.toStdString();
    EXPECT_TRUE(message.contains(GroupedNumber(bound)));
    static const QRegularExpression ungrouped(u"\\d{4}"_s);
    EXPECT_FALSE(message.contains(ungrouped)) << "a number without its thousands apart";
}

// Every element below root, root among them, parents before their children.
std::vector<xml::Node> elementsBelow(const xml::Node &root)
{
    std::vector<xml::Node> elements{root};
    for (std::size_t i = 0; i < elements.size(); ++i)
        for (xml::Node child = elements[i].firstChild(); child; child = child.nextSibling())
            if (child.isElement())
                elements.push_back(child);
    return elements;
}

bool holdsElements(const xml::Node &element)
{
    for (xml::Node child = element.firstChild(); child; child = child.nextSibling())
        if (child.isElement())
            return true;
    return false;
}

// The path of child indexes from the root down to node.
std::vector<int> indexPath(const xml::Node &node)
{
    std::vector<int> path;
    for (xml::Node at = node; at.parent().isElement(); at = at.parent())
        path.insert(path.begin(), at.parent().indexOf(at));
    return path;
}

xml::Node atPath(const xml::Document &document, const std::vector<int> &path)
{
    xml::Node node = document.documentElement();
    for (const int index : path)
        node = node.child(index);
    return node;
}

// A list of the open document as its model has it: the element holding the items, their name
// and the most the list holds.
struct ListOfModel
{
    xml::Node List;
    QString ItemName;
    int Bound = 0;
};

// Every list of the document, one of each kind of list: a request's sections with items, a
// template's lists (templateLists: each with a template list's bound), a founding document's
// repeated elements.
std::vector<ListOfModel> listsOf(const TkyDocument &document, bool templateLists)
{
    std::vector<ListOfModel> lists;
    std::set<QString> seen;
    for (const xml::Node &element : elementsBelow(document.XMLDocument()->documentElement())) {
        TkyNodeHandler *handler = document.GetHandler(element);
        ListOfModel list;
        if (auto *section = dynamic_cast<TRovat *>(handler); section && !templateLists) {
            if (!section->AlrovatClass())
                continue;
            list = {element, u"Alrovat"_s, section->MaxItems()};
        } else if (dynamic_cast<IAlrovatList *>(handler)) {
            xml::Node item = element.firstChild();
            while (item && !item.isElement())
                item = item.nextSibling();
            if (!item)
                continue;
            list = {element, item.localName(), contract::ContractListBound(element.localName())};
        } else if (auto *item = dynamic_cast<founding::TLOParentedNodeHandler *>(handler)) {
            if (!item->OwnerSequence() || !element.parent().isElement())
                continue;
            list = {element.parent(), element.localName(),
                    founding::FoundingListBound(element.localName())};
        } else {
            continue;
        }
        if (seen.insert(list.List.localName() + u'/' + list.ItemName).second)
            lists.push_back(list);
    }
    return lists;
}

// The list grown to one item more than its bound by empty items of its name: the open counts
// the list's items before it reads them.
void growPastBound(xml::Document &document, xml::Node list, const ListOfModel &of)
{
    int count = 0;
    for (xml::Node child = list.firstChild(); child; child = child.nextSibling())
        if (child.isElement() && child.localName() == of.ItemName)
            ++count;
    for (; count <= of.Bound; ++count)
        list.appendChild(document.createElement(of.ItemName, list.namespaceUri()));
}

// ---- the chapter that shows a list --------------------------------------------------------------

// The chapters of a template's or founding document's editor as the paper lays them out: each
// item of its chapter list, its caption and the stripes of the paper from its own to the next
// item's (the chapter's page).
struct ChapterPage
{
    QString Caption;
    qsizetype First = 0;
    qsizetype End = 0;
};

std::vector<ChapterPage> chapterPages(TOiletPaperDocumentView &view)
{
    std::vector<ChapterPage> pages;
    const auto *paper = view.findChild<TOiletPaper *>();
    const auto *list = view.findChild<TSectionList *>();
    if (!paper || !list)
        return pages;
    for (int i = 0; i < list->Count(); ++i)
        pages.push_back({asQuoted(list->At(i)->Caption),
                         paper->StripeIndexHolding(view.ItemStripe(i)), paper->Stripes().size()});
    for (std::size_t i = 0; i + 1 < pages.size(); ++i)
        pages[i].End = pages[i + 1].First;
    return pages;
}

// The chapter whose page holds the widget; -1 where none does.
int chapterHolding(TOiletPaperDocumentView &view, const std::vector<ChapterPage> &pages,
                   const QWidget *widget)
{
    const auto *paper = view.findChild<TOiletPaper *>();
    const qsizetype stripe = paper ? paper->StripeIndexHolding(widget) : -1;
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i].First >= 0 && stripe >= pages[i].First && stripe < pages[i].End)
            return int(i);
    return -1;
}

// Every caption the chapter's page shows: the chapter's own and its labels.
QSet<QString> captionsOfChapter(TOiletPaperDocumentView &view, const ChapterPage &page)
{
    QSet<QString> captions;
    addCaption(page.Caption, captions);
    const auto *paper = view.findChild<TOiletPaper *>();
    for (qsizetype i = page.First; paper && i >= 0 && i < page.End; ++i)
        for (const QLabel *label : paper->Stripes().at(i)->findChildren<QLabel *>())
            addCaption(label->text(), captions);
    return captions;
}

// A new founding document or template of the type, as its model makes it (each list with the
// item it starts with), saved at path; false when it could not be made or saved.
bool saveNewDocument(TDocumentKind kind, int type, const QString &path)
{
    if (kind == dkLétesítőOkirat) {
        founding::TFoundingDocument made;
        return made.NewEmptyDocument(TLOType(type)) && made.SaveFileAs(path);
    }
    contract::TContractDocument made;
    made.NewEmptyDocument(TkySZMType(type));
    return made.SaveFileAs(path);
}

// Whether node stands in an item of the list (an item itself, or inside one); with anyPart, in
// the list at all (the list itself among them).
bool inItemOf(xml::Node node, const xml::Node &list, const QString &itemName, bool anyPart)
{
    if (anyPart && node == list)
        return true;
    for (; node && node.parent(); node = node.parent())
        if (node.parent() == list)
            return anyPart || (node.isElement() && node.localName() == itemName);
    return false;
}

// The chapters whose pages show an item of the list: a row bound to an item, or a control bound
// to a value inside one; where none does (a new document whose choice that brings up the rows is
// not made yet), those showing the list itself.
std::set<int> chaptersShowing(TOiletPaperDocumentView &view, const std::vector<ChapterPage> &pages,
                              const xml::Node &list, const QString &itemName, bool anyPart = false)
{
    std::set<int> chapters;
    const auto showsItem = [&](const TkyNodeHandler *handler) {
        return handler && inItemOf(handler->XMLNode(), list, itemName, anyPart);
    };
    for (QWidget *widget : view.findChildren<QWidget *>()) {
        bool shows = false;
        if (const auto *stripe = qobject_cast<const TkyStripe *>(widget))
            shows = showsItem(dynamic_cast<const TkyNodeHandler *>(stripe->NodeHandler()));
        if (const auto *control = dynamic_cast<const TkyBoundControl *>(widget); control && !shows)
            for (const TkyNodeHandler *field : control->TextChangeNotificationList().Handlers())
                shows = shows || showsItem(field);
        if (shows)
            if (const int chapter = chapterHolding(view, pages, widget); chapter >= 0)
                chapters.insert(chapter);
    }
    return chapters.empty() && !anyPart ? chaptersShowing(view, pages, list, itemName, true)
                                        : chapters;
}

class BoundMessageSweep : public ::testing::Test
{
protected:
    // Saves the view's document, going on past the question a document in error asks first; the
    // texts of the boxes the save showed that ask nothing.
    QStringList save(TPaperDocumentView *view, bool &saved)
    {
        messages.shown.clear();
        messages.answers = {idOK};
        saved = view->SaveFile();
        messages.answers.clear();
        QStringList told;
        for (const RecordingMessages::Box &box : std::as_const(messages.shown))
            if (box.buttons == TMessageButtons::OK)
                told << box.text;
        return told;
    }

    void SetUp() override
    {
        // The request's pages come from the page library, as the program's start registers them.
        request::ClearPageClassRegistry();
        request::RegisterRequestPages();
    }

    // The main window, shown, with the fixture open in its view; the view's document.
    TPaperDocumentView *open(shell::TForm1 &form, const KindCase &c)
    {
        form.resize(1400, 1000);
        showActive(form);
        QCoreApplication::processEvents();
        const QString path = stampedFixture(dir, c.Fixture);
        form.ActFileOpenAccept(path);
        IDocumentView *view = form.Workspace() ? form.Workspace()->View(c.Kind) : nullptr;
        EXPECT_TRUE(view) << messages.texts().join(u'|').toStdString();
        return view ? dynamic_cast<TPaperDocumentView *>(view) : nullptr;
    }

    // The file of the view's document with the list past its bound, opened in the window: one
    // message, naming the list by captions the window shows (captions), and in a template's or
    // founding document's editor by those of the chapter whose page shows the list's items; the
    // open document stays. False where the file was opened in its place.
    bool openPastBound(shell::TForm1 &form, TPaperDocumentView *view, TDocumentKind kind,
                       const ListOfModel &list, const QSet<QString> &captions)
    {
        SCOPED_TRACE((list.List.localName() + u'/' + list.ItemName).toStdString());
        QSet<QString> chapterCaptions;
        QStringList chapterNames;
        if (auto *oilet = dynamic_cast<TOiletPaperDocumentView *>(view)) {
            const std::vector<ChapterPage> pages = chapterPages(*oilet);
            for (const int chapter : chaptersShowing(*oilet, pages, list.List, list.ItemName)) {
                chapterCaptions.unite(captionsOfChapter(*oilet, pages.at(chapter)));
                chapterNames << pages.at(chapter).Caption;
            }
            EXPECT_FALSE(chapterNames.isEmpty()) << "no chapter of the editor shows the list";
        }
        const xml::Document &working = *view->kyDocument()->XMLDocument();
        const std::unique_ptr<xml::Document> file =
            xml::Document::parse(working.toBytes(), DocumentReadOptions());
        growPastBound(*file, atPath(*file, indexPath(list.List)), list);
        const QString path = writeFile(dir, u"hosszu.xml"_s, file->toBytes());
        messages.shown.clear();
        messages.answers = {idNo}; // the open document is not saved first
        form.ActFileOpenAccept(path);
        messages.answers.clear();
        QStringList told;
        for (const RecordingMessages::Box &box : std::as_const(messages.shown))
            if (box.buttons == TMessageButtons::OK)
                told << box.text;
        EXPECT_EQ(told.size(), 1) << told.join(u'|').toStdString();
        if (!told.isEmpty()) {
            expectReadAsShown(told.first(), captions, list.Bound);
            // The chapter the lawyer looks for the list in is the one that shows it.
            if (!chapterNames.isEmpty()) {
                for (const QString &name : quotedNames(told.first()))
                    EXPECT_TRUE(chapterCaptions.contains(name))
                        << "„" << name.toStdString() << "” is not in the chapter showing the list: "
                        << chapterNames.join(u" / "_s).toStdString();
            }
        }
        if (!told.isEmpty() && qEnvironmentVariableIsSet("QUINTARO_PRINT_CAPTIONS"))
            std::printf("list %s/%s in %s: %s\n", qPrintable(list.List.localName()),
                        qPrintable(list.ItemName), qPrintable(chapterNames.join(u" / "_s)),
                        qPrintable(told.first().section(u'\r', 0, 0)));
        // The open document stays in its view (a view the open replaced is gone: not read then).
        IDocumentView *now = form.Workspace() ? form.Workspace()->View(kind) : nullptr;
        const bool stays = now && dynamic_cast<TPaperDocumentView *>(now) == view;
        EXPECT_TRUE(stays) << "the file was opened in place of the document";
        if (!stays)
            return false;
        EXPECT_EQ(now->Filename(), view->Filename());
        return !told.isEmpty();
    }

    QTemporaryDir dir;
    RecordingMessages messages;
    RecordingShellOpen shellOpen;
    ScriptedChooser chooser;
};

// Each field of each filled document, given a value one character longer than a field holds, is
// named by the save that refuses it as the lawyer finds it in the editor.
TEST_F(BoundMessageSweep, ASavePastAFieldsBoundNamesTheFieldByWhatTheWindowShows)
{
    const QString overlong(MaxDocumentValueLength + 1, u'x');
    for (const KindCase &c : kCases) {
        SCOPED_TRACE(c.Fixture.toStdString());
        shell::TForm1 form(EditorWindowServices(shellOpen, chooser));
        TPaperDocumentView *view = open(form, c);
        ASSERT_TRUE(view);
        // The values the editor shows in a field, one of each field class in each place of the
        // document: those bound to a control on the way through every section or chapter.
        std::vector<xml::Node> values;
        std::vector<QPointer<QWidget>> controls; // the control of each value
        std::set<std::string> classes;
        const auto collect = [&] {
            for (QWidget *widget : view->findChildren<QWidget *>()) {
                const auto *control = dynamic_cast<const TkyBoundControl *>(widget);
                if (!control)
                    continue;
                for (const TkyNodeHandler *field :
                     control->TextChangeNotificationList().Handlers()) {
                    const xml::Node value = field->XMLNode();
                    if (!value || (value.isElement() && holdsElements(value)))
                        continue;
                    const std::string kind = std::string(typeid(*field).name()) + '/' +
                                             value.parent().localName().toStdString() + '/' +
                                             value.localName().toStdString();
                    if (classes.insert(kind).second) {
                        values.push_back(value);
                        controls.emplace_back(widget);
                    }
                }
            }
        };
        collect();
        for (TSectionList *list : view->findChildren<TSectionList *>())
            for (int i = 0; i < list->Count(); ++i) {
                list->setCurrentItem(list->RowOf(i));
                for (int round = 0; round < 2; ++round)
                    QCoreApplication::processEvents();
                collect();
            }
        EXPECT_GT(values.size(), 20u);
        const QSet<QString> seen = captionsSeenThrough(view);
        int refused = 0;
        auto *oilet = dynamic_cast<TOiletPaperDocumentView *>(view);
        for (std::size_t v = 0; v < values.size(); ++v) {
            xml::Node value = values[v];
            SCOPED_TRACE(value.localName().toStdString() + " in " +
                         value.parent().localName().toStdString());
            const QString old = value.isElement() ? value.text() : value.nodeValue();
            value.setText(overlong);
            bool saved = false;
            const QStringList told = save(view, saved);
            value.setText(old);
            if (saved)
                continue; // a value the save does not write (a field of a choice not taken)
            ++refused;
            ASSERT_EQ(told.size(), 1) << told.join(u'|').toStdString();
            if (qEnvironmentVariableIsSet("QUINTARO_PRINT_CAPTIONS"))
                std::printf("value %s %s/%s: %s\n", qPrintable(c.Fixture),
                            qPrintable(value.parent().localName()), qPrintable(value.localName()),
                            qPrintable(told.first().section(u'\r', 0, 0)));
            QSet<QString> captions = seen;
            addCaptionsShown(view, captions); // with the row made for the field
            expectReadAsShown(told.first(), captions, MaxDocumentValueLength);
            EXPECT_TRUE(told.first().contains(GroupedNumber(overlong.size())));
            // In a template's or founding document's editor, the field and the list or chapter
            // it stands in are named by captions of the chapter whose page holds its control.
            if (oilet && controls[v]) {
                const std::vector<ChapterPage> pages = chapterPages(*oilet);
                const int chapter = chapterHolding(*oilet, pages, controls[v]);
                ASSERT_GE(chapter, 0) << "the field's control is on no chapter's page";
                const QSet<QString> ofChapter = captionsOfChapter(*oilet, pages.at(chapter));
                for (const QString &name : quotedNames(told.first()))
                    EXPECT_TRUE(ofChapter.contains(name))
                        << "„" << name.toStdString()
                        << "” is not in the chapter showing the field: "
                        << pages.at(chapter).Caption.toStdString();
            }
        }
        EXPECT_GT(refused, 20);
        RecordProperty(c.Fixture.toStdString() + "_fields", refused);
        messages.queueAnswer(idNo);
        form.close();
    }
}

// Each list of each filled document, one item past its bound, is refused at the open of its file
// naming the list as the editor captions it. (No editor grows a list past its bound, and a save
// writes the items its model holds: the save's message at a list's bound takes its caption from
// the same place as the open's.)
TEST_F(BoundMessageSweep, AListPastItsBoundIsNamedByItsCaptionAtTheOpen)
{
    for (const KindCase &c : kCases) {
        SCOPED_TRACE(c.Fixture.toStdString());
        shell::TForm1 form(EditorWindowServices(shellOpen, chooser));
        TPaperDocumentView *view = open(form, c);
        ASSERT_TRUE(view);
        const QSet<QString> captions = captionsSeenThrough(view);
        if (qEnvironmentVariableIsSet("QUINTARO_PRINT_CAPTIONS"))
            for (const QString &caption : std::as_const(captions))
                std::printf("caption %s: %s\n", qPrintable(c.Fixture), qPrintable(caption));
        // The lists the editor shows: every list of a request or a founding document; a
        // template holds the lists of every company form, and its editor shows those of its own
        // (those a stripe of the view shows, or the first item of).
        std::set<const void *> shownElements;
        for (const TkyStripe *stripe : view->findChildren<TkyStripe *>())
            if (const auto *shown = dynamic_cast<const TkyNodeHandler *>(stripe->NodeHandler()))
                shownElements.insert(shown->XMLNode().raw());
        std::vector<ListOfModel> lists;
        for (const ListOfModel &list : listsOf(*view->kyDocument(), c.Kind == dkSzerződésminta)) {
            xml::Node first = list.List.firstChild();
            while (first && !first.isElement())
                first = first.nextSibling();
            if (c.Kind != dkSzerződésminta || shownElements.contains(list.List.raw()) ||
                (first && shownElements.contains(first.raw())))
                lists.push_back(list);
        }
        EXPECT_GE(lists.size(), 3u);
        RecordProperty(c.Fixture.toStdString() + "_lists", int(lists.size()));
        for (const ListOfModel &list : lists)
            if (!openPastBound(form, view, c.Kind, list, captions))
                break; // the lists were the replaced document's

        messages.queueAnswer(idNo);
        form.close();
    }
}

// A new document of every type of founding document and of every company form's template, each
// list of it one item past its bound, is refused at the open naming the list by the chapter whose
// page shows it in the editor (or a caption on that page), whatever element holds the list.
TEST_F(BoundMessageSweep, AListPastItsBoundIsNamedInTheChapterShowingItInEveryDeedAndTemplate)
{
    struct NewCase
    {
        TDocumentKind Kind;
        int Type;
    };
    std::vector<NewCase> cases;
    for (int type = tlotBtTársaságiSzerződés; type <= tlotEszVégrehajtóiIrodaAlapítóOkirat; ++type)
        cases.push_back({dkLétesítőOkirat, type});
    for (int type = kySZMKft; type <= kySZM1szZrt; ++type)
        cases.push_back({dkSzerződésminta, type});
    for (const NewCase &c : cases) {
        SCOPED_TRACE(std::to_string(int(c.Kind)) + "/" + std::to_string(c.Type));
        // The new document as its model makes it: each list with the item it starts with.
        const QString path = dir.filePath(u"uj-%1-%2.xml"_s.arg(int(c.Kind)).arg(c.Type));
        ASSERT_TRUE(saveNewDocument(c.Kind, c.Type, path));
        shell::TForm1 form(EditorWindowServices(shellOpen, chooser));
        form.resize(1400, 1000);
        showActive(form);
        QCoreApplication::processEvents();
        form.ActFileOpenAccept(path);
        IDocumentView *opened = form.Workspace() ? form.Workspace()->View(c.Kind) : nullptr;
        auto *view = opened ? dynamic_cast<TOiletPaperDocumentView *>(opened) : nullptr;
        ASSERT_TRUE(view) << messages.texts().join(u'|').toStdString();
        const QSet<QString> captions = captionsSeenThrough(view);
        const std::vector<ChapterPage> pages = chapterPages(*view);
        int checked = 0;
        for (const ListOfModel &list : listsOf(*view->kyDocument(), c.Kind == dkSzerződésminta)) {
            // A template holds the lists of every company form: its editor shows its own.
            if (c.Kind == dkSzerződésminta &&
                chaptersShowing(*view, pages, list.List, list.ItemName).empty())
                continue;
            if (!openPastBound(form, view, c.Kind, list, captions))
                break; // the lists were the replaced document's
            ++checked;
        }
        EXPECT_GE(checked, 3);
        RecordProperty(std::to_string(int(c.Kind)) + "_" + std::to_string(c.Type) + "_lists",
                       checked);
        messages.queueAnswer(idNo);
        form.close();
    }
}

// A list that a chapter's frame shows among the chapter's other fields and lists is told as one
// of that chapter's lists, unless the frame shows its items in rows captioned by the item (a
// founding document's sites, "Telephely:", and branches, "Fióktelep neve:"): those are named by
// the rows' caption, and a chapter that is the list (its element holds the items) as the list:
// the lawyer counts the items of what the message names.
TEST_F(BoundMessageSweep, AListWithinAChapterIsToldAsOneOfItsLists)
{
    struct Case
    {
        TDocumentKind Kind;
        int Type;
        QString List;
        QString Item;
        QString Told;
    };
    const QString inChapter = u"A megnyitni kívánt fájl „%1” fejezetének egyik listája több mint "
                              u"%2 elemet tartalmaz, ennyit a program nem tud megjeleníteni."_s;
    const QString theList = u"A megnyitni kívánt fájl „%1” listája több mint %2 elemet "
                            u"tartalmaz, ennyit a program nem tud megjeleníteni."_s;
    const QString shares =
        u"6. Az alaptőke rendelkezésre bocsátása, a részvényeknek a részvényesek közötti megoszlása"_s;
    const Case cases[] = {
        {dkLétesítőOkirat, tlotKftTársaságiSzerződés, u"CégTelephelyek"_s, u"Telephely"_s,
         theList.arg(u"Telephely"_s, u"3 000"_s)},
        {dkLétesítőOkirat, tlotKftTársaságiSzerződés, u"CégFióktelepek"_s, u"Fióktelep"_s,
         theList.arg(u"Fióktelep neve"_s, u"3 000"_s)},
        {dkLétesítőOkirat, tlotKftTársaságiSzerződés, u"Tagok"_s, u"Tag"_s,
         theList.arg(u"Tagok"_s, u"1 000"_s)},
        {dkLétesítőOkirat, tlotKftTársaságiSzerződés, u"TörzsBetét"_s,
         u"NemPénzbeliVagyoniHozzájárulás"_s, inChapter.arg(u"Tagok"_s, u"3 000"_s)},
        {dkSzerződésminta, kySZMZrt, u"TagokTörzsbetétje"_s, u"Alrovat"_s,
         theList.arg(shares, u"3 000"_s)},
        {dkSzerződésminta, kySZMZrt, u"NemPénzbeliHozzájárulás"_s, u"Alrovat"_s,
         inChapter.arg(shares, u"3 000"_s)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.List + u'/' + c.Item).toStdString());
        const QString path = dir.filePath(u"uj.xml"_s);
        ASSERT_TRUE(saveNewDocument(c.Kind, c.Type, path));
        shell::TForm1 form(EditorWindowServices(shellOpen, chooser));
        form.ActFileOpenAccept(path);
        IDocumentView *opened = form.Workspace() ? form.Workspace()->View(c.Kind) : nullptr;
        auto *view = opened ? dynamic_cast<TPaperDocumentView *>(opened) : nullptr;
        ASSERT_TRUE(view);
        const xml::Document &working = *view->kyDocument()->XMLDocument();
        // The first list of the name with an item: a template's item in-kind list is the one
        // within a member's contribution.
        xml::Node list;
        for (const xml::Node &element : elementsBelow(working.documentElement()))
            if (!list && element.localName() == c.List)
                for (xml::Node child = element.firstChild(); child && !list;
                     child = child.nextSibling())
                    if (child.isElement() && child.localName() == c.Item)
                        list = element;
        ASSERT_TRUE(list) << "no such list in the new document";
        const std::unique_ptr<xml::Document> file =
            xml::Document::parse(working.toBytes(), DocumentReadOptions());
        const int bound = c.Kind == dkLétesítőOkirat ? founding::FoundingListBound(c.Item)
                                                     : contract::ContractListBound(c.List);
        growPastBound(*file, atPath(*file, indexPath(list)), {list, c.Item, bound});
        messages.shown.clear();
        messages.answers = {idNo};
        form.ActFileOpenAccept(writeFile(dir, u"hosszu.xml"_s, file->toBytes()));
        messages.answers.clear();
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown.first().text, c.Told);
        messages.queueAnswer(idNo);
        form.close();
    }
}

} // namespace shell_ui_boundmessagesweep_test
} // namespace
