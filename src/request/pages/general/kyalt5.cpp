/*
 * Sets up the shared address page for section 5 and makes a change of its deleted mark invalidate
 * the address states.
 */
#include "request/pages/general/kyalt5.h"

#include "framework/controls/kycheckbox.h"
#include "framework/kynodehandler.h"
#include "request/blocks/kyaddress.h"
#include "request/model/tagoltcim.h"
#include "request/pages/datasheet/datasheetpage.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyAlt5::TkyAlt5(QWidget *parent)
    : TkyAltAddressPage(parent, u"5/"_s, u"A cég székhelye:"_s, false)
{
    SetRegistrationRule(TShortenRule::B, kyAddress1, 6, true);
    // The seat's address checks depend on the deleted mark: they run again at once.
    kyCheckBox1->SetOnCheckChanged([this](QObject *) {
        // The handler is fetched at each change, not captured, because the page may by then show
        // another section or none.
        IkyXMLHandlerComponent *item = NodeHandler();
        if (!item)
            return;
        auto *cím = dynamic_cast<request::TTagoltCím *>(datasheet::Child(item, u"TagoltCím"_s));
        if (!cím)
            return;
        // Invalidates from the inside out: the address's Jelleg, the address, then the section
        // holding it.
        cím->Jelleg->InvalidateState();
        cím->InvalidateState();
        item->InvalidateState();
    });
}

} // namespace request

#include "moc_kyalt5.cpp"
