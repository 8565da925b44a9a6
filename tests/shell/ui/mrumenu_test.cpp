/*
 * Checks that a TMRUMenu keeps the stretch of a QMenu behind an anchor separator in step with a
 * TMRUFiles list. Each test builds a ReopenMenu, changes the list or the settings, and reads the
 * menu back through captions(). The fixture puts an item of its own on either side of that
 * stretch, so a mirror that cleared or overran its neighbours would show up. The second test also
 * clicks an item in the shown menu and empties the list again.
 */
#include "shell/ui/mrumenu.h"

#include "shell/services/mrufiles.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {
namespace shell_ui_mrumenu_test {

using namespace Qt::Literals::StringLiterals;
using shell::TMRUFiles;
using shell::TMRUMenu;

namespace {

// The "Újranyitás..." submenu: a fixed separator as the anchor, and an item of someone else after.
struct ReopenMenu
{
    // Declaration order matters: the three actions are made by calls on menu, and mirror takes the
    // address of files. Destruction runs backwards, so mirror goes while the list and the menu
    // still exist.
    QMenu menu;
    QAction *before = menu.addAction(u"Előtte"_s);
    QAction *anchor = menu.addSeparator();
    QAction *after = menu.addAction(u"Utána"_s);
    TMRUFiles files;
    TMRUMenu mirror{&files};

    ReopenMenu() { mirror.SetMenuItem(&menu, anchor); }

    // Captions of the items after the anchor, "-" for a separator, up to the foreign item.
    QStringList captions() const
    {
        QStringList result;
        const QList<QAction *> actions = menu.actions();
        for (qsizetype i = actions.indexOf(anchor) + 1; i < actions.size() && actions[i] != after;
             ++i)
            result.append(actions[i]->isSeparator() ? u"-"_s : actions[i]->text());
        return result;
    }
};

} // namespace

TEST(TMRUMenu, MirrorsTheListNewestFirstAfterTheAnchor)
{
    struct Case
    {
        const char *name;
        QStringList added; // oldest first
        int maxEntries;
        bool numbered, fullPath;
        QStringList captions;
    };
    QStringList twelve;
    // Added as f1 to f12, the list reads f12 first. Index 0 gives "&1 /d/f12.xml", index 9 gives
    // "&10 /d/f3.xml", and from index 10 on two blanks stand in for the number.
    for (int i = 1; i <= 12; ++i)
        twelve.append(u"/d/f%1.xml"_s.arg(i));
    QStringList twelveCaptions{u"-"_s};
    for (int index = 0; index < 12; ++index)
        twelveCaptions.append((index < 10 ? u"&%1 "_s.arg(index + 1) : u"  "_s) +
                              u"/d/f%1.xml"_s.arg(12 - index));
    const Case cases[] = {
        {"three files",
         {u"/d/a.xml"_s, u"/d/b.xml"_s, u"/d/c.xml"_s},
         9,
         true,
         true,
         {u"-"_s, u"&1 /d/c.xml"_s, u"&2 /d/b.xml"_s, u"&3 /d/a.xml"_s}},
        {"an ampersand shows once",
         {u"/d/Kiss & Nagy.xml"_s},
         9,
         true,
         true,
         {u"-"_s, u"&1 /d/Kiss && Nagy.xml"_s}},
        {"ten numbers, then two blanks", twelve, 12, true, true, twelveCaptions},
        {"not numbered, file names only",
         {u"/d/a.xml"_s, u"/e/b.xml"_s},
         9,
         false,
         false,
         {u"-"_s, u"b.xml"_s, u"a.xml"_s}},
        {"empty list", {}, 9, true, true, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ReopenMenu reopen;
        reopen.files.SetMaxEntries(c.maxEntries);
        reopen.mirror.SetNumbered(c.numbered);
        reopen.mirror.SetFullPath(c.fullPath);
        for (const QString &name : c.added)
            reopen.files.Add(name);
        EXPECT_EQ(reopen.captions(), c.captions);
        // The count includes the mirror's own leading separator: three files give 4, an empty list
        // gives 0.
        EXPECT_EQ(reopen.mirror.MenuItemCount(), c.captions.size());
        EXPECT_EQ(reopen.menu.actions().first(), reopen.before);
        EXPECT_EQ(reopen.menu.actions().last(), reopen.after);
    }
}

TEST(TMRUMenu, ItemsCarryTheHintAndOpenTheirFile)
{
    ReopenMenu reopen;
    reopen.files.Add(u"/d/a.xml"_s);
    reopen.files.Add(u"/d/b.xml"_s);
    QSignalSpy clicked(&reopen.mirror, &TMRUMenu::Clicked);

    const QList<QAction *> actions = reopen.menu.actions();
    // Behind the anchor come the mirror's separator (+1), b.xml as the newest (+2) and a.xml (+3).
    QAction *oldest = actions[actions.indexOf(reopen.anchor) + 3];
    EXPECT_EQ(oldest->statusTip(), u"/d/a.xml megnyitása"_s);

    // popup() returns at once, unlike exec(), so the test can go on to click. The menu has to be
    // on screen for the click at the item's geometry to land.
    reopen.menu.popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&reopen.menu));
    QTest::mouseClick(&reopen.menu, Qt::LeftButton, {},
                      reopen.menu.actionGeometry(oldest).center());
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked[0][0].toString(), u"/d/a.xml"_s);

    // Emptied again: nothing is left after the anchor.
    reopen.files.Remove(u"/d/a.xml"_s);
    reopen.files.Remove(u"/d/b.xml"_s);
    EXPECT_TRUE(reopen.captions().isEmpty());
    // The three left are before, anchor and after.
    EXPECT_EQ(reopen.menu.actions().size(), 3);
}

} // namespace shell_ui_mrumenu_test
} // namespace
