// The display cascade passes by subtrees that hold what it gave them: what every handler shows
// comes out as a walk of every touched subtree gives it, on every request the tests hold.

#include "request/model/requestdocument.h"

#include "framework/kydocument.h"
#include "framework/kynodehandler.h"

#include "modeltesting.h"
#include "support/recordingmessages.h"
#include "support/testfiles.h"

#include <QDir>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {
namespace request_model_displaycascade_test {

using namespace Qt::Literals::StringLiterals;
using namespace request;

// Every handler of the document in the document's order, attributes after their element.
std::vector<TkyNodeHandler *> handlersOf(const TkyDocument &document)
{
    std::vector<TkyNodeHandler *> handlers;
    std::function<void(const xml::Node &)> visit = [&](const xml::Node &node) {
        if (TkyNodeHandler *handler = document.GetHandler(node))
            handlers.push_back(handler);
        if (!node.isElement())
            return;
        for (xml::Node a = node.attribute(0); a; a = a.nextAttribute())
            if (TkyNodeHandler *handler = document.GetHandler(a))
                handlers.push_back(handler);
        for (xml::Node child = node.firstChild(); child; child = child.nextSibling())
            visit(child);
    };
    visit(document.XMLDocument()->documentElement());
    return handlers;
}

// What each handler displays and what its error display is made of.
QStringList snapshot(const TkyDocument &document)
{
    QStringList lines;
    for (TkyNodeHandler *handler : handlersOf(document))
        lines << u"%1 %2%3%4 %5"_s.arg(handler->XMLNode().localName())
                     .arg(handler->DisplaysStatus() ? u'D' : u'-')
                     .arg(int(handler->CurrentState()))
                     .arg(handler->ErrorSource() ? u'E' : u'-')
                     .arg(handler->StateString());
    return lines;
}

// Opens the file and works on it as a user would: errors shown, values entered and taken back,
// a handler deep inside evaluated before the root. Returns what every handler displayed after
// each step, and adds the walks of the display cascade to walks (those of the open to
// openWalks).
QList<QStringList> replay(const QString &path, bool passesSettled, quint64 &walks,
                          quint64 &openWalks)
{
    TkyNodeHandler::SetDisplayCascadePassesSettled(passesSettled);
    const quint64 before = TkyNodeHandler::DisplayWalkCount();
    QList<QStringList> steps;
    {
        TRequestDocument request;
        if (!request.OpenFile(path))
            return steps; // a version the program no longer opens
        TkyDocument &document = *request.kyDocument();
        TkyNodeHandler *root = request.kyDocument()->DocumentElementHandler();
        openWalks += TkyNodeHandler::DisplayWalkCount() - before;
        steps << snapshot(document);

        document.SetXMLInputErrorsDisplayed(true);
        root->InvalidateState();
        root->State();
        steps << snapshot(document);

        // Values entered in every seventh text, each followed by the evaluation the document
        // asks for, then taken back.
        std::vector<TkyNodeHandler *> texts;
        const std::vector<TkyNodeHandler *> all = handlersOf(document);
        for (std::size_t i = 0; i < all.size(); ++i)
            if (i % 7 == 3 && NodeHoldsText(all[i]->XMLNode()))
                texts.push_back(all[i]);
        QList<QString> old;
        for (TkyNodeHandler *text : texts) {
            old << text->NodeText();
            text->SetXMLNodeText(u"1"_s);
        }
        root->State();
        steps << snapshot(document);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            texts[i]->SetXMLNodeText(old.at(qsizetype(i)));
            if (i % 5 == 0) {
                root->State();
                steps << snapshot(document);
            }
        }
        root->State();
        steps << snapshot(document);

        // Handlers deep inside evaluated first, from the leaves up, then the root.
        const std::vector<TkyNodeHandler *> now = handlersOf(document);
        for (TkyNodeHandler *handler : now)
            handler->InvalidateState();
        for (std::size_t i = now.size(); i-- > 0;)
            if (i % 11 == 5)
                now[i]->State();
        root->State();
        steps << snapshot(document);

        document.SetXMLInputErrorsDisplayed(false);
        root->InvalidateState();
        root->State();
        steps << snapshot(document);
    }
    walks += TkyNodeHandler::DisplayWalkCount() - before;
    TkyNodeHandler::SetDisplayCascadePassesSettled(true);
    return steps;
}

TEST(DisplayCascade, EveryRequestDisplaysAsAWalkOfEveryTouchedSubtree)
{
    RecordingMessages messages;
    QStringList files{QStringLiteral(QUINTARO_FIXTURES_DIR "/smoke/kft-registration.xml")};
    const QDir upgrades(QStringLiteral(QUINTARO_FIXTURES_DIR) + u"/upgrade/request"_s);
    for (const QString &name : upgrades.entryList({u"*.xml"_s}, QDir::Files))
        files << upgrades.filePath(name);
    ASSERT_GT(files.size(), 40);
    quint64 walkedAll = 0, passed = 0, openWalkedAll = 0, openPassed = 0;
    int opened = 0;
    for (const QString &file : std::as_const(files)) {
        SCOPED_TRACE(file.toStdString());
        const QList<QStringList> expected = replay(file, false, walkedAll, openWalkedAll);
        const QList<QStringList> got = replay(file, true, passed, openPassed);
        ASSERT_EQ(got.size(), expected.size());
        for (qsizetype step = 0; step < got.size(); ++step) {
            SCOPED_TRACE(step);
            ASSERT_EQ(got.at(step).size(), expected.at(step).size());
            for (qsizetype i = 0; i < got.at(step).size(); ++i)
                ASSERT_EQ(got.at(step).at(i), expected.at(step).at(i)) << "handler " << i;
        }
        opened += expected.isEmpty() ? 0 : 1;
    }
    EXPECT_GT(opened, 10);
    // And the cascade walks less, the open markedly less.
    EXPECT_LT(passed * 10, walkedAll * 9) << passed << " walks against " << walkedAll;
    EXPECT_LT(openPassed * 10, openWalkedAll * 7)
        << openPassed << " walks against " << openWalkedAll;
}

} // namespace request_model_displaycascade_test
} // namespace
