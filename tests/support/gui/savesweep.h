#pragma once

// Open a document in its editor, change one value, save, compare: the check that showing a
// document changes nothing and a save changes only what the user typed, shared by the editors'
// sweeps over their fixtures.

#include "framework/controls/framedboxes.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kymemo.h"
#include "framework/kydocument.h"
#include "framework/kydocumentservice.h"
#include "framework/kynodehandler.h"
#include "framework/paper/oiletpaper.h"
#include "framework/paper/paperdocumentview.h"
#include "framework/paper/sectionlist.h"
#include "framework/xmlreading.h"

#include "support/recordingmessages.h"
#include "support/savedtexts.h"
#include "support/testfiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <typeinfo>

namespace savesweep {

using namespace Qt::Literals::StringLiterals;

// The texts of a file as its document service saves it when nothing was changed and no editor
// showed it: a documented upgrade of an old file and the program's own tidying are in them.
template<class TService>
QMap<QString, QString> SavedUntouched(const QString &file)
{
    RecordingMessages messages;
    TService service;
    EXPECT_TRUE(service.OpenFile(file)) << file.toStdString();
    const QString untouched = file + u".untouched.xml"_s;
    EXPECT_TRUE(service.SaveFileAs(untouched)) << messages.texts().join(u'|').toStdString();
    const auto saved = LoadXmlFile(untouched);
    return saved ? textsByPath(saved->documentElement()) : QMap<QString, QString>();
}

// Brings every chapter of the list up in turn, as the lawyer's clicks do.
inline void ShowEveryChapter(TSectionList *list)
{
    for (int item = 0; item < list->Count(); ++item) {
        list->setCurrentItem(list->RowOf(item));
        for (int i = 0; i < 2; ++i)
            QCoreApplication::processEvents();
    }
}

// Shows the first chapter whose caption holds the text: a list's rows are made near the screen and
// given back once far from it, so a test that holds a chapter's rows shows that chapter first.
inline void ShowChapter(TSectionList *list, const QString &caption)
{
    for (int item = 0; item < list->Count(); ++item)
        if (list->RowOf(item)->text().contains(caption)) {
            list->setCurrentItem(list->RowOf(item));
            for (int i = 0; i < 2; ++i)
                QCoreApplication::processEvents();
            return;
        }
}

// The element a control shows; null when it shows none.
inline TkyNodeHandler *BoundHandler(const TkyBoundControl *control)
{
    const auto &handlers = control->TextChangeNotificationList().Handlers();
    return handlers.isEmpty() ? nullptr : dynamic_cast<TkyNodeHandler *>(handlers.first());
}

// What a sweep of one file found: the texts that opening and showing it changed, the texts its
// save changed, the path of the value typed, what it held and what was typed, and the saved
// texts.
struct TResult
{
    QStringList Shown;
    QStringList Saved;
    QString TypedPath;
    QString Before;
    QString Typed;
    QMap<QString, QString> SavedTexts;
};

// What every save writes anew: the moment and the program's version of the file information, and
// the schema the file is written to.
inline bool IsSaveStamp(const QString &path)
{
    return path.contains(u"/XmlGenerálásIdőpontja["_s) ||
           path.contains(u"/AlkalmazásVerziója["_s) || path.endsWith(u"@schemaLocation"_s);
}

// The changes but those of the save stamps.
inline QStringList WithoutSaveStamps(const QStringList &changes)
{
    QStringList kept;
    for (const QString &change : changes)
        if (!IsSaveStamp(change.section(u':', 0, 0)))
            kept << change;
    return kept;
}

// Opens file in view, shows every chapter, types over the last character of one value (in an edit
// whose element's name no other field shown has, so no rule copies it elsewhere; a filled one
// when there is one) and saves the file; compares both with stored.
inline TResult ChangeOneValue(TPaperDocumentView *view, TSectionList *list, const QString &file,
                              const QMap<QString, QString> &stored)
{
    TResult result;
    RecordingMessages messages;
    if (!view->OpenFile(file)) {
        ADD_FAILURE() << "cannot open " << file.toStdString();
        return result;
    }
    ShowEveryChapter(list);
    const xml::Node root = view->kyDocument()->XMLDocument()->documentElement();
    result.Shown = WithoutSaveStamps(changedTexts(stored, textsByPath(root)));

    QHash<QString, int> named;
    const QList<QWidget *> controls = view->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        auto *bound = dynamic_cast<TkyBoundControl *>(control);
        if (!bound || !(qobject_cast<TkyEdit *>(control) || qobject_cast<TkyMemo *>(control) ||
                        qobject_cast<TFramedBoxes *>(control)))
            continue;
        if (TkyNodeHandler *handler = BoundHandler(bound))
            ++named[handler->XMLNode().localName()];
    }
    TkyEdit *typedInto = nullptr;
    for (QWidget *control : controls) {
        auto *edit = qobject_cast<TkyEdit *>(control);
        if (!edit || typeid(*edit) != typeid(TkyEdit) || !edit->isEnabled() || edit->isReadOnly())
            continue;
        TkyNodeHandler *handler = BoundHandler(edit);
        if (!handler || named.value(handler->XMLNode().localName()) != 1)
            continue;
        if (!typedInto || (BoundHandler(typedInto)->XMLNode().text().isEmpty() &&
                           !handler->XMLNode().text().isEmpty()))
            typedInto = edit;
    }
    if (!typedInto) {
        ADD_FAILURE() << "no field to type into in " << file.toStdString();
        return result;
    }
    const xml::Node node = BoundHandler(typedInto)->XMLNode();
    result.TypedPath = pathOf(node);
    result.Before = node.text();
    const QChar last = result.Before.endsWith(u'7') ? u'8' : u'7';
    result.Typed = result.Before.isEmpty() ? QString(last) : result.Before.chopped(1) + last;
    typedInto->setFocus();
    typedInto->end(false);
    if (!result.Before.isEmpty())
        QTest::keyClick(typedInto, Qt::Key_Backspace);
    QTest::sendKeyEvent(QTest::Click, typedInto, Qt::Key_unknown, QString(last), Qt::NoModifier);
    EXPECT_EQ(typedInto->text(), result.Typed);
    EXPECT_TRUE(view->SaveFile()) << messages.texts().join(u'|').toStdString();
    result.SavedTexts = textsByPath(LoadXmlFile(file)->documentElement());
    result.Saved = WithoutSaveStamps(changedTexts(stored, result.SavedTexts));
    return result;
}

// A value with what a stored value may hold around and inside its words: blanks around and
// doubled, a tab, a line break of CR LF and characters outside Latin-2; numbered, and every
// seventh some 4 000 characters long, its last a blank.
inline QString OddValue(qsizetype index)
{
    const QString value = u"  %1  kettős  szóköz\tés\r\nsor € Ω 😀 "_s.arg(
        QString::number(index).rightJustified(6, u'0'));
    return index % 7 == 3 ? value + QString(u"hosszú érték "_s).repeated(300) : value;
}

// The texts a save wrote into file that differ from what it held when opened (read), save stamps
// aside. An element or attribute the file held empty counts too, unless the save filled it in
// (the "nem" of a yes-or-no left empty, a value a rule copies from another of the file); the
// saved file is read with its blanks, so that a value of blanks alone is no empty one.
inline QStringList ChangedBySave(const QMap<QString, QString> &read, const QString &file)
{
    const QMap<QString, QString> saved = textsByPath(
        xml::Document::parse(readFile(file), DocumentReadOptions(true))->documentElement());
    QStringList changed = changedTexts(read, saved);
    QSet<QString> values;
    for (const QString &value : read)
        values.insert(value);
    for (auto it = read.cbegin(); it != read.cend(); ++it) {
        const QString now = saved.value(it.key());
        const bool filled = now == u"nem"_s || (!now.trimmed().isEmpty() && values.contains(now));
        if (it.value().isEmpty() && !now.isEmpty() && !filled)
            changed << it.key() + u": -> ["_s + now + u"]"_s;
    }
    return WithoutSaveStamps(changed);
}

// Every element below root by its path, as textsByPath names it.
inline QSet<QString> elementPaths(const xml::Node &root)
{
    QSet<QString> paths;
    std::function<void(const xml::Node &, const QString &)> walk = [&](const xml::Node &element,
                                                                       const QString &path) {
        paths.insert(path);
        QHash<QString, int> seen;
        for (xml::Node child = element.firstChild(); child; child = child.nextSibling())
            if (child.isElement())
                walk(child, path + u"/"_s + child.localName() + u"["_s +
                                QString::number(seen[child.localName()]++) + u"]"_s);
    };
    walk(root, root.localName());
    return paths;
}

// The elements a save added to what the file held, or dropped of it (an empty one too), save
// stamps aside: "path: added" or "path: dropped", in order.
inline QStringList ElementsChangedBySave(const QSet<QString> &read, const QString &file)
{
    const QSet<QString> saved = elementPaths(
        xml::Document::parse(readFile(file), DocumentReadOptions(true))->documentElement());
    QStringList changed;
    for (const QString &path : read)
        if (!saved.contains(path) && !IsSaveStamp(path))
            changed << path + u": dropped"_s;
    for (const QString &path : saved)
        if (!read.contains(path) && !IsSaveStamp(path))
            changed << path + u": added"_s;
    changed.sort();
    return changed;
}

// Scrolls the view's paper from its top to its end a screen at a time, as the lawyer's wheel
// does, so that every row of every list is made; nothing for a view without such a paper.
inline void ScrollEveryListToItsEnd(TPaperDocumentView *view)
{
    auto *paper = view->findChild<TOiletPaper *>();
    if (!paper)
        return;
    const int step = std::max(100, paper->viewport()->height() / 2);
    paper->ScrollToPosition(0);
    QCoreApplication::processEvents();
    for (int position = step; position <= paper->VertScrollRange() + step; position += step) {
        paper->ScrollToPosition(position);
        QCoreApplication::processEvents();
    }
}

// Opens file in view, brings up every chapter of list and saves it with nothing typed; then
// scrolls every list to its end and saves it again, under another name: what either save
// changed of the file (ChangedBySave, and the elements it dropped), each told by "saved:" or
// "scrolled, saved as:", and the elements the second save holds otherwise than the first
// ("once scrolled:"). With elementsAsRead, an element either save added counts too; without it,
// an editor may add what it always adds (a template's two rows of a list of one).
inline QStringList SaveUntouchedInView(TPaperDocumentView *view, TSectionList *list,
                                       const QString &file, bool elementsAsRead = true)
{
    const std::unique_ptr<xml::Document> document =
        xml::Document::parse(readFile(file), DocumentReadOptions(true));
    const QMap<QString, QString> read = textsByPath(LoadXmlFile(file)->documentElement());
    const QSet<QString> elements = elementPaths(document->documentElement());
    RecordingMessages messages;
    if (!view->OpenFile(file)) {
        ADD_FAILURE() << "cannot open " << file.toStdString() << ": "
                      << messages.texts().join(u'|').toStdString();
        return {};
    }
    ShowEveryChapter(list);
    QStringList changed;
    const auto tell = [&changed, elementsAsRead](const QString &how, const QStringList &changes) {
        for (const QString &change : changes)
            if (elementsAsRead || !change.endsWith(u": added"_s))
                changed << how + change;
    };
    EXPECT_TRUE(view->SaveFile()) << messages.texts().join(u'|').toStdString();
    tell(u"saved: "_s, ChangedBySave(read, file) + ElementsChangedBySave(elements, file));
    const QSet<QString> savedFirst = elementPaths(
        xml::Document::parse(readFile(file), DocumentReadOptions(true))->documentElement());
    ScrollEveryListToItsEnd(view);
    const QString savedAs = file.chopped(4) + u"-scrolled.xml"_s;
    view->AskFileName = [savedAs](QWidget *) { return savedAs; };
    EXPECT_TRUE(view->SaveFileAs()) << messages.texts().join(u'|').toStdString();
    tell(u"scrolled, saved as: "_s,
         ChangedBySave(read, savedAs) + ElementsChangedBySave(elements, savedAs));
    for (const QString &change : ElementsChangedBySave(savedFirst, savedAs))
        changed << u"once scrolled: "_s + change;
    return changed;
}

// The file with every value made an OddValue, written beside it; its path. Kept as they are: the
// values of the elements named in kept (those that tell what the document is) and the typed
// yes-or-no values ("true", "false"), which are no text.
inline QString WithOddValues(const QString &file, const QStringList &kept)
{
    const std::unique_ptr<xml::Document> document = LoadXmlFile(file);
    qsizetype index = 0;
    std::function<void(const xml::Node &)> walk = [&](const xml::Node &element) {
        for (xml::Node child = element.firstChild(); child; child = child.nextSibling()) {
            if (!child.isElement())
                continue;
            const QString text = child.isTextElement() ? child.text() : QString();
            if (!text.isEmpty() && text != u"true"_s && text != u"false"_s &&
                !kept.contains(child.localName()))
                child.setText(OddValue(index++));
            else
                walk(child);
        }
    };
    walk(document->documentElement());
    const QString odd = file.chopped(4) + u"-odd.xml"_s;
    QFile out(odd);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(document->toBytes());
    return odd;
}

// The check of a sweep: nothing changed by showing; the save wrote the typed value and changed
// nothing else.
inline void ExpectOnlyTheTypedValueChanged(const TResult &result)
{
    EXPECT_EQ(result.Shown.join(u'\n').toStdString(), "") << "opened and shown";
    ASSERT_FALSE(result.TypedPath.isEmpty());
    EXPECT_EQ(result.SavedTexts.value(result.TypedPath), result.Typed)
        << result.TypedPath.toStdString();
    const QStringList expected =
        result.Before.isEmpty()
            ? QStringList()
            : QStringList{result.TypedPath + u": "_s + result.Before + u" -> "_s + result.Typed};
    EXPECT_EQ(result.Saved.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

} // namespace savesweep
