#pragma once

#include "framework/kytypes.h"

#include <QList>
#include <QString>

struct TkyStripeClass;

namespace founding {

// One chapter of a founding document: the caption of its title, the element it edits (the local
// name of a child of the type element) and the class of its section stripe.
struct TLOChapter
{
    QString Title;
    QString Element;
    const TkyStripeClass *Stripe = nullptr;
};

// How a document of one type is laid out: its heading with the caption of its list item, then the
// chapters in order.
struct TLOLayout
{
    const TkyStripeClass *Heading = nullptr;
    QString HeadingCaption;
    QList<TLOChapter> Chapters;
};

// The layout of a document type; null for tlotUnknown or a value that names no type.
const TLOLayout *LOLayout(TLOType type);

} // namespace founding
