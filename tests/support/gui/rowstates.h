#pragma once

// The states a document's lists give their chapters come from the document, whether their rows
// are made or not: the check the editors' sweeps share. A file is opened in its editor, where a
// long list makes only the rows near the screen, and every chapter's state (its image and its
// hint in the chapter list) and every element's state are read; then every row is made, as a
// print makes them, and the states are read again: they must be the same.
//
// The files the sweeps give are short: a list of a few items makes every row at the open. So each
// file is tried grown: every list of it that may take more is filled up with copies of its own
// items, round and round (a list inside another list's item to fewer, and first, so that the
// copies of the outer item carry it), every other round with wordings of their own in place of its
// words (a wording no option stands for, as an older template keeps), so that a copy of every item,
// and one with wordings kept, stands where the open makes no row.

#include "framework/kydocument.h"
#include "framework/kynodehandler.h"
#include "framework/paper/kyrepeatstripecontainer.h"
#include "framework/paper/oiletpaper.h"
#include "framework/paper/paperdocumentview.h"
#include "framework/paper/sectionlist.h"
#include "framework/xml/dom.h"

#include "support/recordingmessages.h"
#include "support/testfiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace rowstates {

using namespace Qt::Literals::StringLiterals;

// A list of a document: its items' elements in order, the most items it may hold, and how many
// lists' items hold it.
struct TListOfFile
{
    std::vector<xml::Node> Items;
    int Most = 0;
    int Depth = 0;
};

// The wordy values below the element (a letter and no digit: no number, date or mark) made a
// wording of their own, numbered from n, that no option of a row stands for.
inline void MakeWordingsOwn(const xml::Node &element, int &n)
{
    for (xml::Node child = element.firstChild(); child; child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        const QString text = child.isTextElement() ? child.text() : QString();
        const bool wordy =
            std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); }) &&
            std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
        if (wordy && text != u"true"_s && text != u"false"_s)
            child.setText(u"Saját szöveg %1"_s.arg(++n));
        else if (!child.isTextElement())
            MakeWordingsOwn(child, n);
    }
}

// The items of a list copied after its last one, round and round, until it holds count: every
// other round with wordings of their own in place of the copied ones.
inline void GrowList(const TListOfFile &list, int count, int &n)
{
    if (list.Items.empty())
        return;
    const std::vector<xml::Node> own = list.Items;
    xml::Node last = own.back();
    xml::Node parent = last.parent();
    for (int i = int(own.size()); i < count; ++i) {
        const xml::Node copy = own.at(i % own.size()).clone(true);
        if ((i / own.size()) % 2 == 1)
            MakeWordingsOwn(copy, n);
        parent.insertChild(parent.indexOf(last) + 1, copy);
        last = copy;
    }
}

// The lists a document's model finds (lists), grown in the model's own tree, inner lists first,
// and written to path: the outer lists to outer items, the lists inside a list's item to inner
// items, none past the most it may hold. The document is spoilt for its handlers: it goes after.
inline void WriteGrown(TkyDocument *document, std::vector<TListOfFile> lists, const QString &path,
                       int outer, int inner)
{
    std::stable_sort(lists.begin(), lists.end(),
                     [](const TListOfFile &a, const TListOfFile &b) { return a.Depth > b.Depth; });
    int n = 0;
    for (const TListOfFile &list : lists)
        GrowList(list, std::min(list.Most, list.Depth > 0 ? inner : outer), n);
    writeFile(path, document->XMLDocument()->toBytes());
}

// How many lists' items hold the node.
// The file as this version saves it (an old one as its upgrade makes it), with its lists grown,
// 12 items each and 9 in a list within a row: its path. TDocument is the editor's document class,
// listsOf gives the lists of an opened one.
template<class TDocument>
QString WithGrownLists(const QTemporaryDir &dir, const QString &file,
                       const std::function<std::vector<TListOfFile>(TkyDocument *)> &listsOf)
{
    const QString base = dir.filePath(QFileInfo(file).completeBaseName());
    {
        TDocument upgraded;
        EXPECT_TRUE(upgraded.OpenFile(file)) << file.toStdString();
        EXPECT_TRUE(upgraded.SaveFileAs(base + u"-saved.xml"_s));
    }
    TDocument document;
    EXPECT_TRUE(document.OpenFile(base + u"-saved.xml"_s)) << file.toStdString();
    const QString grown = base + u"-grown.xml"_s;
    WriteGrown(document.kyDocument(), listsOf(document.kyDocument()), grown, 12, 9);
    return grown;
}

inline int ListDepth(const xml::Node &node, const QSet<xml::Node> &items)
{
    int depth = 0;
    for (xml::Node up = node.parent(); up && up.isElement(); up = up.parent())
        depth += items.contains(up) ? 1 : 0;
    return depth;
}

// A list of the given items (at least one), holding at most `most`; items holds the items of
// every list of the document, so that its depth among the lists can be counted.
inline TListOfFile ListOf(std::vector<xml::Node> listItems, int most, const QSet<xml::Node> &items)
{
    TListOfFile list;
    list.Items = std::move(listItems);
    list.Most = most;
    list.Depth = ListDepth(list.Items.front(), items);
    return list;
}

// Where an element stands in its document: its elements' names and indexes from the root.
inline QString PathOf(const xml::Node &node)
{
    QStringList steps;
    for (xml::Node n = node; n && n.isElement(); n = n.parent())
        steps.prepend(u"%1[%2]"_s.arg(n.localName()).arg(n.parent().indexOf(n)));
    return steps.join(u'/');
}

// The state of every element of the document, by where it stands, and of every chapter of the
// list, by its caption.
inline QStringList States(TkyDocument *document, TSectionList *chapters)
{
    QStringList states;
    for (int i = 0; i < chapters->Count(); ++i)
        states << u"chapter %1: %2 %3"_s.arg(chapters->At(i)->Caption)
                      .arg(chapters->At(i)->ImageIndex())
                      .arg(chapters->At(i)->Hint());
    const std::function<void(const xml::Node &)> walk = [&](const xml::Node &node) {
        if (TkyNodeHandler *handler = document->GetHandler(node))
            states << u"%1: %2 %3"_s.arg(PathOf(node))
                          .arg(int(handler->State()))
                          .arg(handler->StateString());
        for (xml::Node child = node.firstChild(); child; child = child.nextSibling())
            if (child.isElement())
                walk(child);
    };
    walk(document->XMLDocument()->documentElement());
    return states;
}

// The places of the paper's lists that have no row made.
inline int RowsNotMade(TOiletPaper *paper)
{
    int missing = 0;
    for (TkyRepeatStripeContainer *list : paper->findChildren<TkyRepeatStripeContainer *>())
        missing += list->RowCount() - int(list->RepeatStripes().size());
    return missing;
}

// What a file showed: the states that differ once every row is made (as "before => after"), and
// how many rows the open left to be made.
struct TFound
{
    QStringList Differing;
    int RowsLeft = 0;
};

// Opens the file in the view, reads the states, makes every row and reads them again.
inline TFound StatesWithEveryRowMade(TPaperDocumentView *view, TOiletPaper *paper,
                                     TSectionList *chapters, const QString &file)
{
    TFound found;
    if (!view->OpenFile(file)) {
        ADD_FAILURE() << "cannot open " << file.toStdString();
        return found;
    }
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    found.RowsLeft = RowsNotMade(paper);
    const QStringList atOpen = States(view->kyDocument(), chapters);
    // Every row made, and read at once: once the event loop runs, the rows far from the screen are
    // given back again; the states then, after the loop, are the same too.
    paper->MakeAllRows();
    EXPECT_EQ(RowsNotMade(paper), 0);
    const QStringList made = States(view->kyDocument(), chapters);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    const QStringList after = States(view->kyDocument(), chapters);
    for (const QStringList *states : {&made, &after})
        for (qsizetype i = 0; i < std::max(atOpen.size(), states->size()); ++i) {
            const QString before = atOpen.value(i), now = states->value(i);
            if (before != now)
                found.Differing << before + u" => "_s + now;
        }
    return found;
}

// Each file opened in a view of its own made by makeView (a ShownDocumentView), states read as
// StatesWithEveryRowMade reads them: none may differ, and the files together must have left rows
// to be made at the open (else the sweep compared no row not made).
template<class TMakeView, class TPaperOf, class TChaptersOf>
void ExpectEveryStateTheSameWithEveryRowMade(const QStringList &files, TMakeView makeView,
                                             TPaperOf paperOf, TChaptersOf chaptersOf)
{
    int rowsLeft = 0;
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        RecordingMessages messages;
        auto shown = makeView();
        auto *view = shown.view;
        const TFound found = StatesWithEveryRowMade(view, paperOf(view), chaptersOf(view), file);
        EXPECT_EQ(found.Differing.join(u'\n').toStdString(), "");
        rowsLeft += found.RowsLeft;
    }
    EXPECT_GT(rowsLeft, 0);
}

} // namespace rowstates
