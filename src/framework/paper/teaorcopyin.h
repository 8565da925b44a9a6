#pragma once

#include "framework/kytypes.h"
#include "framework/paper/teaortoolbar.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <initializer_list>

class QWidget;
class TTevékenységiKörList;

// The copy-in of an activity line from the request open beside the document: while the line
// holds the focus and the workspace has a request of an accepted type open, a toolbar floats just
// above the line; its button opens the activity picker with the request's activities that the
// document does not list yet, and OK hands the chosen code and name to the line.
//
// The line owns it (a Qt child) and calls Enter and Exit as the focus comes and goes; the toolbar
// goes with the line.
class TTEAORCopyIn : public QObject
{
    Q_OBJECT
public:
    // Takes out of the request's activities those the document already lists.
    using TRemoveListed = std::function<void(TTevékenységiKörList &list)>;
    // Puts the chosen code (empty for none) and name into the line.
    using TApply = std::function<void(const QString &teáor, const QString &megnevezés)>;

    TTEAORCopyIn(QWidget *line, std::initializer_list<TDocumentType> accepted,
                 TRemoveListed removeListed, TApply apply);
    ~TTEAORCopyIn() override;

    // The focus came into the line: shows the toolbar when a request of an accepted type is open.
    void Enter();
    // The focus left the line: the toolbar is released.
    void Exit();
    // The toolbar's button: the picker over the request's activities that are not listed yet.
    void Pick();

    // The toolbar while the line holds the focus; null otherwise.
    TkyTEAORToolbar *Toolbar() const { return FToolbar; }

private:
    QWidget *FLine; // the owner
    QList<TDocumentType> FAccepted;
    TRemoveListed FRemoveListed;
    TApply FApply;
    QPointer<TkyTEAORToolbar> FToolbar; // a Qt child of the workspace
};
