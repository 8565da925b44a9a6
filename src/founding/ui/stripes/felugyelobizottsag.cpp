/*
 * Builds the supervisory board as a repeating list: the outer stripe owns a container, and the row
 * handed to that container wraps one agent stripe that edits the whole member.
 */
#include "founding/ui/stripes/felugyelobizottsag.h"

#include "founding/model/namedsequence.h"
#include "founding/ui/stripes/vezetesugyvezeto.h"

using namespace Qt::Literals::StringLiterals;

namespace founding {

TkyLORSFelugyeloBizottsagFelugyeloBizottsagiTag::TkyLORSFelugyeloBizottsagFelugyeloBizottsagiTag(
    QWidget *parent)
    : TkyLOFrame(parent)
    , kyLOCommonMegbizott(new TkyLOCommonMegbizott(this))
{
    kyLOCommonMegbizott->setObjectName(u"kyLOCommonMegbizott"_s);
    kyLOCommonMegbizott->move(0, 0);
    resize(kLOPaperWidth, kyLOCommonMegbizott->height());
    // Row and nested stripe work on the same element, so the mapping hands its argument on
    // unchanged.
    Nest(kyLOCommonMegbizott, [](TMegbízott *e) { return e; });
}

TkyLOFelugyeloBizottsagFelugyeloBizottsag::TkyLOFelugyeloBizottsagFelugyeloBizottsag(
    QWidget *parent)
    : TkyLOFrame(parent)
    , kyLORSCFelugyelobizottsagiTag(new TkyLORepeatStripeContainer(this))
{
    kyLORSCFelugyelobizottsagiTag->setObjectName(u"kyLORSCFelugyelobizottsagiTag"_s);
    auto *row = new TkyLORSFelugyeloBizottsagFelugyeloBizottsagiTag(kyLORSCFelugyelobizottsagiTag);
    row->setObjectName(u"kyLORSFelugyelobizottsagiTag"_s);
    // The row's constructor has already sized it to its nested stripe, so its height is final here
    // and the container starts exactly one row high.
    kyLORSCFelugyelobizottsagiTag->setGeometry(0, 0, kLOPaperWidth, row->height());
    resize(kLOPaperWidth, row->height());
    Container(
        kyLORSCFelugyelobizottsagiTag, row,
        [](TFelügyelőBizottság *e) { return e->FelügyelőBizottságiTag.get(); },
        u"A felügyelőbizottsági tag"_s);
}

} // namespace founding

#include "moc_felugyelobizottsag.cpp"
