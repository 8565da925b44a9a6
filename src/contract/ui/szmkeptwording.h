#pragma once

#include "framework/controls/kychecktext.h"
#include "framework/controls/kylabel.h"
#include "framework/kyinterfaces.h"

#include <QPointer>
#include <QString>

class TPageBindings;

namespace contract {

// Under a clause's options, the wording its element holds when none of them stands for it (an
// older template's own provision): shown as the clause's current text on a warning's cream,
// marked as not one of the options, with the handler's state (which quotes it) as its tooltip and
// that of every option. It takes room only while a wording is held; the frame grows by it and what
// stands below moves down. It follows the state of the handler bound to its group, so it goes as
// soon as the lawyer chooses an option, and comes back when the option is unticked.
//
// A clause that today's chapter offers no options for has a group of none: its wording shows in
// the place given, read only, as what the chapter holds beside its fixed text.
class TkySZMKeptWording : public TkyLabel, public IStateHandler
{
    Q_OBJECT
public:
    // Stands under the group's last option, hidden while nothing is held.
    TkySZMKeptWording(TkyCheckTextGroup *group, QWidget *parent);
    // For a group with no options: the wording stands from (left, top) in width.
    TkySZMKeptWording(TkyCheckTextGroup *group, QWidget *parent, int left, int top, int width);

    TkyCheckTextGroup *Group() const { return FGroup; }
    // The wording shown; "" while hidden.
    const QString &Wording() const { return FWording; }
    // Follows the handler now bound to the group; the bindings undo it.
    void Follow(TPageBindings &bindings);

    QObject *GetComponent() override { return this; }
    void SetKYStateAndHint(TkyState value, const QString &hint) override;

private:
    void Show(const QString &wording, const QString &hint);
    // The tooltips go; the wording keeps its room until the next Show, so that undoing the
    // bindings (also while the frame and its paper are being freed) lays nothing out.
    void ClearTips();

    QPointer<TkyCheckTextGroup> FGroup; // a Qt child of the frame
    QString FWording;
};

// Every kept-wording display of the frame's own clauses (not of the frames nested in it) follows
// the handler bound to its group.
void FollowKeptWordings(QWidget *frame, TPageBindings &bindings);

} // namespace contract
