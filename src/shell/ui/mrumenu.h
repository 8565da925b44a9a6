#pragma once

#include <QAction>
#include <QList>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>

namespace shell {

class TMRUFiles;

// Mirrors a recent-files list as numbered items of a menu, right after an anchor item: anchor,
// separator, newest file, ..., oldest file. Rebuilt on every change of the list and of the
// settings below; nothing follows the anchor while the list is empty.
class TMRUMenu : public QObject
{
    Q_OBJECT
public:
    // files: not owned; it outlives the mirror or the mirror goes first.
    explicit TMRUMenu(TMRUFiles *files, QObject *parent = nullptr);
    ~TMRUMenu() override;

    // The anchor: an action of menu. Replacing it removes the items after the old one.
    void SetMenuItem(QMenu *menu, QAction *anchor);
    QAction *MenuItem() const { return FAnchor; }

    bool Numbered() const { return FNumbered; } // captions "&1 " ... "&10 ", then two blanks
    void SetNumbered(bool value);
    bool FullPath() const { return FFullPath; } // else only the file name is shown
    void SetFullPath(bool value);
    QString Hint() const { return FHint; } // the item's status tip; %s is the full name
    void SetHint(const QString &value);
    int MenuItemCount() const { return int(FItems.size()); }

    void Rebuild();

signals:
    void Clicked(const QString &fileName); // an item was chosen
    void MenuItemCreated(int index, QAction *item);

private:
    void RemoveItems();

    TMRUFiles *FFiles;               // Not owned.
    QPointer<QMenu> FMenu;           // Not owned.
    QPointer<QAction> FAnchor;       // Not owned.
    QList<QPointer<QAction>> FItems; // Owned (children of this object), separator included
    bool FNumbered = true;
    bool FFullPath = true;
    QString FHint = QStringLiteral("%s megnyitása");
};

} // namespace shell
