/*
 * Builds a name line, a caption with a button over it and an edit beside it, and writes the name
 * chosen in a picker into that edit. Each of the three launchers passes on the frame, its node
 * handler and a callback that calls SetText.
 */
#include "contract/ui/szmnev.h"

#include "contract/ui/launchers.h"
#include "contract/ui/szmframe.h"

#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/kynodehandler.h"

#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace contract {

namespace {

// The handler the embedding frame gave: only its document counts.
const TkyNodeHandler *HandlerOf(const TkyStripe *frame)
{
    return frame->NodeHandler();
}

} // namespace

TkySZM_nev::TkySZM_nev(QWidget *parent)
    : TkyStripe(parent)
{
    kyLabel1 = DeedLabel(this, u"Név:"_s, 0, 3, kCaptionColumn - 4, "kyLabel1");
    Button1 = new QPushButton(u"Név:"_s, this);
    Button1->setObjectName(u"Button1"_s);
    Button1->setGeometry(0, 0, 120, 22);
    Button1->setFocusPolicy(Qt::NoFocus);
    Button1->raise();
    kyEdit1 = new TkyEdit(this);
    kyEdit1->setObjectName(u"kyEdit1"_s);
    kyEdit1->setGeometry(kCaptionColumn, 0, 370, 22);
    resize(kCaptionColumn + 372, 24);
}

void TkySZM_nev::SetWidth(int width)
{
    // The edit ends 2 pixels before the frame's edge, as the constructor has it: a width of
    // kCaptionColumn + 372 gives the edit 370 again.
    kyEdit1->resize(width - 2 - kCaptionColumn, kyEdit1->height());
    resize(width, height());
}

void TkySZM_nev::LaunchSimpleNameMemberPicker()
{
    LaunchSimpleMemberPicker(this, HandlerOf(this),
                             [this](const QString &name) { kyEdit1->SetText(name); });
}

void TkySZM_nev::LaunchSimpleAnyNamePicker()
{
    // The namespace has to be written out: inside the class the bare name finds this method, which
    // takes no arguments, and hides the free function.
    contract::LaunchSimpleAnyNamePicker(this, HandlerOf(this),
                                        [this](const QString &name) { kyEdit1->SetText(name); });
}

void TkySZM_nev::LaunchComplexNamePicker()
{
    contract::LaunchComplexNamePicker(
        this, HandlerOf(this), [this](const QString &name) { kyEdit1->SetText(name); },
        TNameSource::Members);
}

} // namespace contract

#include "moc_szmnev.cpp"
