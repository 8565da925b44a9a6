/*
 * Stacks captioned fields around an embedded count stripe and binds them all to one element. The
 * constructor works downwards with a running top: three rows, the stripe, the name row, and then
 * its own height from where the last row ends. SetNodeHandler binds in the same order and hands
 * the stripe the same element, not a child of it.
 */
#include "request/pages/members/kyreszvenyx.h"

#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "request/pages/members/kyreszveny.h"
#include "request/pages/requestpage.h"

#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace {

constexpr int kShareCaptionWidth = 150;
constexpr int kShareRowHeight = 26;

} // namespace

TkyReszvenyX::TkyReszvenyX(QWidget *parent)
    : TkyStripe(parent)
    , kyLabel1(new TkyLabel(u"Részvényfajta:"_s, this))
    , kyEdit1(new TkyEdit(this))
    , kyLabel2(new TkyLabel(u"Részvényosztály:"_s, this))
    , kyEdit2(new TkyEdit(this))
    , kyLabel3(new TkyLabel(u"Sorozatszám:"_s, this))
    , kyEdit3(new TkyEdit(this))
    , kyReszveny1(new TkyReszveny(this))
    , kyLabel4(new TkyLabel(u"Megnevezés:"_s, this))
    , kyEdit4(new TkyEdit(this))
{
    int top = 0;
    // The rows start at 0, 26 and 52, which leaves top at 78 for the stripe.
    for (auto [label, edit, name] :
         {std::tuple{kyLabel1, kyEdit1, "kyEdit1"}, std::tuple{kyLabel2, kyEdit2, "kyEdit2"},
          std::tuple{kyLabel3, kyEdit3, "kyEdit3"}}) {
        label->setGeometry(0, top + 2, kShareCaptionWidth, 19);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setGeometry(kShareCaptionWidth + 5, top, 430, 22);
        top += kShareRowHeight;
    }
    kyReszveny1->setObjectName(u"kyReszveny1"_s);
    kyReszveny1->move(0, top + 4);
    // QRect's bottom() is the last pixel row inside, hence the + 1 before the gap of 6. The stripe
    // sizes itself to a height of 96 in its constructor; placed at 82 it ends at 177, so the name
    // row starts at 184 and the whole is 210 high.
    top = kyReszveny1->geometry().bottom() + 1 + 6;
    kyLabel4->setGeometry(0, top + 2, kShareCaptionWidth, 19);
    kyEdit4->setObjectName(u"kyEdit4"_s);
    kyEdit4->setGeometry(kShareCaptionWidth + 5, top, 430, 22);
    resize(585, top + kShareRowHeight);
}

void TkyReszvenyX::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    TkyStripe::SetNodeHandler(value);
    if (!value)
        return;
    int position = 0;
    BindChild(value, u"Részvényfajta"_s, position, kyEdit1);
    BindChild(value, u"Részvényosztály"_s, position, kyEdit2);
    BindChild(value, u"Sorozatszám"_s, position, kyEdit3);
    // The count stripe looks its children up from the start of the same element.
    kyReszveny1->SetNodeHandler(value);
    // This search goes on from the position the series number left, because the count stripe uses
    // a counter of its own.
    BindChild(value, u"Név"_s, position, kyEdit4);
}

} // namespace request

#include "moc_kyreszvenyx.cpp"
