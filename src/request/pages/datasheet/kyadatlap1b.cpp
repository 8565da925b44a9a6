/*
 * Lays out a data-sheet page at fixed coordinates and binds its fields to the children of one
 * element, "EljárásAdatai". The constructor only builds the controls. AssignControls later removes
 * the section number inherited from the base, moves the status icon and connects each input to its
 * element. The labels and info signs are not bound to anything.
 */
#include "request/pages/datasheet/kyadatlap1b.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kyfirmregno.h"
#include "framework/controls/kyinfo.h"
#include "framework/controls/kylabel.h"
#include "framework/kynodehandler.h"
#include "request/pages/datasheet/datasheetpage.h"

#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace request {

using datasheet::Child, datasheet::FreeSectionNumber, datasheet::LiftStatusIcon, pagedesign::Info,
    pagedesign::Label;

// Nothing here is measured: the y values and heights are set by hand, so a longer text or a new
// row means shifting what follows. Each info sign shares the y of the control or label it
// explains, at 60, 106 and 176, and stands at x 640, right of the content that ends at 90 + 540 =
// 630.
TkyAdatlap1B::TkyAdatlap1B(QWidget *parent)
    : TkyBSection(parent)
    , kyLabel2(Label(
          this, u"Ha a cég névfoglalással élt, akkor adja meg a cégbíróság határozatának számát:"_s,
          90, 8, 0))
    , kyFirmRegNo1(new TkyFirmRegNo(this))
    , kyCheckBox1(datasheet::CheckBox(
          this,
          u"A cég létesítő okirata szerződésminta alapján készült, egyszerűsített eljárás lefolytatását kéri:"_s,
          90, 60, 540, 40))
    , kyLabel3(Label(
          this,
          u"Amennyiben a cég ismételten bejegyzési kérelmet nyújt be, tüntesse fel a cég cégjegyzékszámát:"_s,
          90, 106, 540, 38))
    , kyFirmRegNo2(new TkyFirmRegNo(this))
    , kyCheckBox2(datasheet::CheckBox(
          this,
          u"Átalakulás, egyesülés, szétválás bejegyzésének kérelme esetén az új adatok, illetőleg a módosuló adatok változásának időpontját az átalakulás, egyesülés, szétválás napjával kéri bejegyezni:"_s,
          90, 176, 540, 64))
    , kyCheckBox4(datasheet::CheckBox(
          this, u"Az online alapított cég cégbejegyzési eljárásának feltételei fennállnak:"_s, 90,
          246, 540, 40))
    , kyInfo1(Info(this,
                   {u"Jelölje x-szel, ha a közkereseti társaság, a betéti társaság, a korlátolt"_s,
                    u"felelősségű társaság vagy a zártkörűen működő részvénytársaság létesítő"_s,
                    u"okirata szerződésminta alapján készült és a 2006. évi V. törvény 48. §-a"_s,
                    u"alapján egyszerűsített cégeljárás lefolytatását kéri."_s},
                   640, 60))
    , kyInfo2(Info(this,
                   {u"Tüntesse fel az eredeti kérelem folytán kapott cégjegyzékszámot,"_s,
                    u"ha a kérelmet elutasító végzés közlését követően ismételten bejegyzési"_s,
                    u"kérelmet terjeszt elő."_s},
                   640, 106))
    , kyInfo3(Info(this,
                   {u"Átalakulás, egyesülés, szétválás esetén az egyes rovatoknál a kezdő"_s,
                    u"időpontot, valamint a változások időpontját nem kell kitölteni,"_s,
                    u"a 16. rovat egyértelmű kitöltése azonban szükséges."_s},
                   640, 176))
{
    // The last box ends at 246 + 40 = 286, which leaves 8 below it.
    resize(680, 294);
    kyFirmRegNo1->move(90, 30);
    // The label above ends at 106 + 38 = 144, so the field follows 4 below it.
    kyFirmRegNo2->move(90, 148);
}

void TkyAdatlap1B::AssignControls()
{
    TkyBSection::AssignControls();
    // The icon takes its height from the section label, so it has to be lifted before the next
    // call frees that label.
    LiftStatusIcon(this);
    FreeSectionNumber(this);
    // The section number is already gone at this point, so a page without data looks the same but
    // has its inputs unbound.
    if (!NodeHandler())
        return;
    IkyXMLHandlerComponent *eljárás = Child(NodeHandler(), u"EljárásAdatai"_s);
    // The status icon is handed over from the page's own node to the element that the fields below
    // belong to.
    MoveStatusIcon(this, kyStatusThumbnail1, NodeHandler(), eljárás);
    // Each lookup begins at the first child again, so these five bindings do not depend on their
    // order. The check boxes write "igen" or "nem", as set by their builder.
    Child(eljárás, u"NévfoglalásiHatározat"_s)->SetXMLInputControl(kyFirmRegNo1);
    Child(eljárás, u"Szerződésminta"_s)->SetXMLInputControl(kyCheckBox1);
    Child(eljárás, u"Cégjegyzékszám"_s)->SetXMLInputControl(kyFirmRegNo2);
    Child(eljárás, u"ÁtalakulásNapja"_s)->SetXMLInputControl(kyCheckBox2);
    Child(eljárás, u"OnlineEljárás"_s)->SetXMLInputControl(kyCheckBox4);
}

} // namespace request

#include "moc_kyadatlap1b.cpp"
