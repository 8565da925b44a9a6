#pragma once

#include "framework/kytypes.h"

#include <QList>
#include <QString>
#include <QStringList>

class TkyStripe;
struct TkyStripeClass;

namespace contract {

// One chapter of a contract template: its heading's caption, the class of its frame and the
// element the frame edits, as a path of child elements below the root ("ÁltalánosAdatok/Cégvezető";
// "." the root itself; empty for a chapter of fixed text). Setup, when set, adjusts the frame
// before it is bound. Shows names the lists the frame shows that stand outside its element (a
// frame bound to the root) as paths of the same kind: a message about such a list names the
// chapter by them.
struct TSZMChapter
{
    QString Caption;
    const TkyStripeClass *Frame = nullptr;
    QString Element;
    void (*Setup)(TkyStripe *frame) = nullptr;
    QStringList Shows = {};
};

// How a template of one company form is laid out: its heading stripe with the caption of its list
// item, then its chapters in order. SignatureMinimum, when above 0, is the least number of
// signature lines of the closing chapter.
struct TSZMLayout
{
    const TkyStripeClass *Heading = nullptr;
    QString HeadingCaption;
    QList<TSZMChapter> Chapters;
    int SignatureMinimum = 0;
};

// The layout of a company form; null for a value that names none, which builds nothing.
const TSZMLayout *SZMLayout(TkySZMType form);

} // namespace contract
