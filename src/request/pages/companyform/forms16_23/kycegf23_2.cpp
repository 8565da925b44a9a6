#include "request/pages/companyform/forms16_23/kycegf23_2.h"

#include "framework/controls/kyradiobutton.h"
#include "framework/kynodehandler.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

TkyCegf23_2::TkyCegf23_2(QWidget *parent)
    : TkyCegfRadioPage(parent, u"2"_s, u"Az ügyvezetés típusa:"_s, u"Típus"_s,
                       {u"igazgatóság"_s, u"igazgatótanács"_s, u"ügyvezető elnök/igazgató elnök"_s})
    , kyRadioButton3(RadioButtons().at(2))
{}

void TkyCegf23_2::AssignControls()
{
    // Before the group is bound, so that a loaded value is matched against the request's term.
    if (NodeHandler()) {
        if (NodeHandler()->DocumentType() == dtRegistration) {
            kyRadioButton3->SetTxtChecked(u"igazgató elnök"_s);
            kyRadioButton3->SetCaption(u"igazgató elnök"_s);
        } else {
            kyRadioButton3->SetTxtChecked(u"ügyvezető elnök"_s);
        }
    }
    TkyCegfRadioPage::AssignControls();
}

} // namespace request

#include "moc_kycegf23_2.cpp"
