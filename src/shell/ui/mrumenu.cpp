/*
 * Keeps a block of menu actions in step with the recent-files list. A change of the list, the
 * anchor or a caption setting leads to Rebuild, which deletes the old actions and creates new ones
 * from the current list. A chosen item is reported through Clicked with its file name; opening the
 * file is left to the receiver.
 */
#include "shell/ui/mrumenu.h"

#include "shell/services/mrufiles.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

using namespace Qt::Literals::StringLiterals;

namespace shell {

TMRUMenu::TMRUMenu(TMRUFiles *files, QObject *parent)
    : QObject(parent)
    , FFiles(files)
{
    connect(FFiles, &TMRUFiles::FilesChanged, this, &TMRUMenu::Rebuild);
}

TMRUMenu::~TMRUMenu()
{
    RemoveItems();
}

void TMRUMenu::SetMenuItem(QMenu *menu, QAction *anchor)
{
    if (menu == FMenu && anchor == FAnchor)
        return;
    RemoveItems();
    FMenu = menu;
    FAnchor = anchor;
    Rebuild();
}

void TMRUMenu::SetNumbered(bool value)
{
    if (value != FNumbered) {
        FNumbered = value;
        Rebuild();
    }
}

void TMRUMenu::SetFullPath(bool value)
{
    if (value != FFullPath) {
        FFullPath = value;
        Rebuild();
    }
}

void TMRUMenu::SetHint(const QString &value)
{
    if (value != FHint) {
        FHint = value;
        Rebuild();
    }
}

void TMRUMenu::RemoveItems()
{
    // The guarded pointers turn null for actions deleted elsewhere, so none is deleted twice.
    for (const QPointer<QAction> &item : std::as_const(FItems))
        delete item.data(); // also takes it out of the menu
    FItems.clear();
}

void TMRUMenu::Rebuild()
{
    RemoveItems();
    if (!FMenu || !FAnchor || !FMenu->actions().contains(FAnchor.data()))
        return;
    // Each new item goes right after the anchor, so the oldest is inserted first.
    auto insertAfterAnchor = [this](QAction *item) {
        const QList<QAction *> actions = FMenu->actions();
        const qsizetype at = actions.indexOf(FAnchor.data()) + 1;
        // A null position appends, which covers an anchor that is the menu's last action. With
        // files A (newest) and B, the menu grows from anchor, B to anchor, A, B and ends as
        // anchor, separator, A, B.
        FMenu->insertAction(at < actions.size() ? actions[at] : nullptr, item);
        FItems.append(item);
    };
    const QStringList &files = FFiles->Files();
    for (qsizetype index = files.size() - 1; index >= 0; --index) {
        const QString &fileName = files[index];
        QString text = FFullPath ? fileName : QFileInfo(fileName).fileName();
        // A single ampersand would mark a shortcut letter; doubled, it is shown as part of the
        // name.
        text.replace(u"&"_s, u"&&"_s);
        QString caption = text;
        if (FNumbered)
            caption =
                index < 10 ? u"&"_s + QString::number(index + 1) + u' ' + text : u"  "_s + text;
        auto *item = new QAction(caption, this);
        item->setStatusTip(QString(FHint).replace(u"%s"_s, fileName));
        item->setData(int(index));
        // Emitted once text, tip and data are set but before the action enters the menu, so a
        // receiver can still adjust it.
        emit MenuItemCreated(int(index), item);
        connect(item, &QAction::triggered, this, [this, index] {
            // The name is looked up at the time of the click, and the bound check covers a list
            // that has become shorter since.
            if (index < FFiles->Files().size())
                emit Clicked(FFiles->Files().at(index));
        });
        insertAfterAnchor(item);
    }
    if (!files.isEmpty()) {
        auto *separator = new QAction(this);
        separator->setSeparator(true);
        insertAfterAnchor(separator);
    }
}

} // namespace shell

#include "moc_mrumenu.cpp"
