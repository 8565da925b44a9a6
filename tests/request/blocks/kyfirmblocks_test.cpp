/*
 * Covers the blocks that edit a firm, the plain ones and the X family, and the picker and the
 * client base they exchange firms with. FirmFixture builds the block from a factory function,
 * creates the matching model element and binds the two, so the same case tables can run over
 * several block classes. Tests then type, pick or save and compare the XML under the firm's
 * "CégAzonosító". Settings that the binding depends on have to be made before it, which is what
 * the fixture's hook is for. The last test measures captions instead of data.
 */
#include "request/blocks/kyaddress.h"
#include "request/blocks/kyfirmpickerbase.h"
#include "request/blocks/kynemtermszemely.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kyfirmregno.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/docutils.h"
#include "framework/paper/pagedesign.h"
#include "framework/xmlreading.h"
#include "request/model/cegazonosito.h"
#include "request/model/kezbesitesimegbizott.h"
#include "request/model/termeszetesszemely.h"

#include "blockstesting.h"
#include "support/gui/typing.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {
namespace request_blocks_kyfirmblocks_test {

using namespace Qt::Literals::StringLiterals;
using namespace request;

namespace {

// A request whose root holds the bound firm: a "Cégmutató" for the X family, for the plain blocks
// a "CégAzonosító" under the root, which stands for the element the section gives.
struct FirmFixture : BlockFixture
{
    // The handler the block is bound to. Kept so that a test can unbind the block, change the
    // model and bind it again.
    TkyNodeHandler *bound = nullptr;
    // In both families this is the node that holds the firm's own data, so Text() can use the same
    // paths whatever element the block is bound to.
    xml::Node cégAzonosító;
    QWidget window;
    TkyStripe *block;

    // The root's name is a parameter because the plain blocks behave differently under different
    // parents when a firm is saved.
    FirmFixture(TkyStripe *(*make)(QWidget *), const QString &root, const QString &others = {},
                const std::function<void(TkyStripe *)> &before = {})
        : BlockFixture(u"<%1>%2</%1>"_s.arg(root, others))
        , block(make(&window))
    {
        int position = 0;
        // The class of the block decides the model: the X family gets a whole "Cégmutató" and
        // reads its inner "CégAzonosító", while a plain block is bound to the "CégAzonosító"
        // itself.
        if (dynamic_cast<TkyNemTermSzemelyX *>(block)) {
            auto *firm = TkyNodeHandler::Construct<TCégmutató>(doc->DocumentElementHandler(),
                                                               u"Cégmutató"_s, position);
            bound = firm;
            cégAzonosító = firm->CégAzonosító->XMLNode();
        } else {
            auto *firm = TkyNodeHandler::Construct<TCégazonosító>(doc->DocumentElementHandler(),
                                                                  u"CégAzonosító"_s, position);
            bound = firm;
            cégAzonosító = firm->XMLNode();
        }
        // Runs on the finished but still unbound block, the last moment for a setting that binding
        // reads.
        if (before)
            before(block);
        block->SetNodeHandler(bound);
    }
    QString Text(const QStringList &path) const { return TextAt(cégAzonosító, path); }
};

// Gives every block class a factory of the same function type, so that a case table can store the
// class as a plain pointer.
template<class T>
TkyStripe *Make(QWidget *parent)
{
    return new T(parent);
}

// The base class TkyStripe is all the fixture knows, so the family is found by a cast. The static
// cast in the other branch relies on the tables holding only blocks derived from one of the two.
void Launch(TkyStripe *block)
{
    if (auto *x = dynamic_cast<TkyNemTermSzemelyX *>(block))
        x->LaunchFirmPicker();
    else
        static_cast<TkyNemTermSzemely *>(block)->LaunchFirmPicker();
}

} // namespace

// Runs the same typing over all variants. The controls differ in name between the families, so the
// common ones are first collected into local pointers and the extra ones are typed in the branch
// that has them.
TEST(FirmBlocks, TypingReachesTheFirm)
{
    struct Case
    {
        const char *name;
        TkyStripe *(*make)(QWidget *);
        bool x, tax;
    };
    const Case cases[] = {
        {"TkyNemTermSzemely", Make<TkyNemTermSzemely>, false, false},
        {"TkyNemTermSzemelyKezbesitesiMegbizott", Make<TkyNemTermSzemelyKezbesitesiMegbizott>,
         false, false},
        {"TkyNemTermSzemelyX", Make<TkyNemTermSzemelyX>, true, false},
        {"TkyNemTermSzemelyXAdo", Make<TkyNemTermSzemelyXAdo>, true, true},
        {"TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito",
         Make<TkyNemTermSzemelyXAdoNincsKulfoldiAzonosito>, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FirmFixture f(c.make, u"Cégmutató"_s);
        TkyFirmRegNo *regNo;
        TkyMemo *name;
        TkyAddress *seat;
        TkyEdit *euid;
        if (auto *x = dynamic_cast<TkyNemTermSzemelyX *>(f.block)) {
            std::tie(regNo, name, seat, euid) =
                std::tuple(x->kyFirmRegNo1, x->kyMemo2, x->kyAddress1, x->kyEdit5);
            typeText(x->kyEdit1, u"NY-1"_s);
            typeText(x->kyEdit2, u"HRB 1"_s);
            typeText(x->kyMemo1, u"Amtsgericht"_s);
            EXPECT_EQ(f.Text({u"NyilvántartásiSzám"_s}), u"NY-1"_s);
            EXPECT_EQ(f.Text({u"KülföldiNyilvántartásiSzám"_s}), u"HRB 1"_s);
            EXPECT_EQ(f.Text({u"KülföldiNyilvántartóHatóságNeve"_s}), u"Amtsgericht"_s);
        } else {
            auto *plain = static_cast<TkyNemTermSzemely *>(f.block);
            std::tie(regNo, name, seat, euid) =
                std::tuple(plain->kyFirmRegNo1, plain->kyMemo1, plain->kyAddress1, plain->kyEdit5);
            if (auto *agent = dynamic_cast<TkyNemTermSzemelyKezbesitesiMegbizott *>(f.block)) {
                typeText(agent->kyEdit1, u"NY-2"_s);
                EXPECT_EQ(f.Text({u"NyilvántartásiSzám"_s}), u"NY-2"_s);
            }
        }
        typeText(regNo, u"0109123456"_s);
        typeText(name, u"Alfa Kft."_s);
        typeText(seat->kyEditWithList2, u"Győr"_s);
        // Typed in lower case on purpose: the expected element content is "HU1".
        typeText(euid, u"hu1"_s);
        EXPECT_EQ(f.Text({u"Cégjegyzékszám"_s}), u"0109123456"_s);
        EXPECT_EQ(f.Text({u"Név"_s}), u"Alfa Kft."_s);
        EXPECT_EQ(f.Text({u"TagoltCím"_s, u"Hely"_s}), u"Győr"_s);
        EXPECT_EQ(f.Text({u"EUID"_s}), u"HU1"_s);
        // No address type was set on these blocks, so their seat must have fallen back to the
        // mixed layout.
        EXPECT_EQ(seat->AddressType(), atHungarian | atForeign);
        if (c.tax) {
            auto *ado = static_cast<TkyNemTermSzemelyXAdo *>(f.block);
            // The hyphens are for reading only. The element gets the 8 + 1 + 2 digits in a row,
            // 12345678242.
            typeText(ado->kyEdit3, u"12345678-2-42"_s);
            EXPECT_EQ(f.Text({u"Adószám"_s}), u"12345678242"_s);
            // Emptied first so that the next number is typed into an empty field and not after the
            // eleven digits already there.
            ado->kyEdit3->SetText({});
            typeText(ado->kyEdit3, u"123456789012"_s); // a twelfth digit is cut
            EXPECT_EQ(f.Text({u"Adószám"_s}), u"12345678901"_s);
            typeText(ado->kyEdit4, u"DE-9"_s);
            typeText(ado->kyEditWithList1, u"de"_s);
            EXPECT_EQ(f.Text({u"KülföldiAdószám"_s}), u"DE-9"_s);
            EXPECT_EQ(f.Text({u"Ország"_s}), u"DE"_s);
        }
        // After unbinding, the control can still be typed into, but the element must keep the name
        // it had.
        f.block->UnassignControls();
        typeText(name, u"x"_s);
        EXPECT_EQ(f.Text({u"Név"_s}), u"Alfa Kft."_s);
    }
}

TEST(FirmBlocks, AddressTypeDecidesThePlainBlocksSeat)
{
    // The type goes in through the hook because it has to be there when the block is bound; the
    // second fixture leaves it out and gets the mixed seat.
    FirmFixture foreign(Make<TkyNemTermSzemely>, u"Cégmutató"_s, {}, [](TkyStripe *block) {
        static_cast<TkyNemTermSzemely *>(block)->SetAddressType(atForeign);
    });
    auto *seat = static_cast<TkyNemTermSzemely *>(foreign.block)->kyAddress1;
    EXPECT_EQ(seat->AddressType(), TAddressTypeSet(atForeign));
    EXPECT_TRUE(seat->CountryShown());
    FirmFixture left(Make<TkyNemTermSzemely>, u"Cégmutató"_s);
    EXPECT_EQ(static_cast<TkyNemTermSzemely *>(left.block)->kyAddress1->AddressType(),
              atHungarian | atForeign);
}

TEST(FirmBlocks, PickerCopiesTheColumnsOfTheVariant)
{
    const QString extra = u"<NyilvántartásiSzám>77</NyilvántartásiSzám>"
                          u"<KülföldiNyilvántartásiSzám>HRB 5</KülföldiNyilvántartásiSzám>"
                          u"<EUID>HUOCCSZ.01-09-123456</EUID>"_s;
    // These are inserted after the first firm's address, as its siblings. The second firm gets
    // none of them, so its expected numbers are empty even in a block that could take them.
    const QString taxes = u"<Adószám>12345678242</Adószám><KülföldiAdószám>DE-1</KülföldiAdószám>"
                          u"<Ország>DE</Ország>"_s;
    const QString others = u"<O>%1%2</O>"_s.arg(
        FirmXml(u"Alfa Kft."_s, AddressXml({}, u"9021"_s, u"Győr"_s), extra)
            .replace(u"</Név>"_s, u"</Név>"_s)
            .replace(u"</TagoltCím>"_s, u"</TagoltCím>"_s + taxes),
        FirmXml(u"Berliner GmbH"_s, AddressXml(u"DE"_s, u"10115"_s, u"Berlin"_s)));
    struct Case
    {
        const char *name;
        TkyStripe *(*make)(QWidget *);
        const char *firm;
        QString ownCountry; // the seat's country code before the pick ("" leaves it)
        QString nysz, adószám, ország, irsz, seatCountry;
    };
    const QString none;
    // The first four rows pick the same firm, so a difference in the expected columns comes from
    // the block class alone. The last two keep the class and vary the seat's country.
    const Case cases[] = {
        {"TkyNemTermSzemely takes no record or tax numbers", Make<TkyNemTermSzemely>, "Alfa", none,
         none, none, none, u"9021"_s, none},
        {"delivery-agent firm takes the record number", Make<TkyNemTermSzemelyKezbesitesiMegbizott>,
         "Alfa", none, u"77"_s, none, none, u"9021"_s, none},
        {"X takes the record numbers", Make<TkyNemTermSzemelyX>, "Alfa", none, u"77"_s, none, none,
         u"9021"_s, none},
        {"XAdo takes the tax data", Make<TkyNemTermSzemelyXAdo>, "Alfa", none, u"77"_s,
         u"12345678242"_s, u"DE"_s, u"9021"_s, none},
        {"a Hungarian seat leaves the block's country code", Make<TkyNemTermSzemelyX>, "Alfa",
         u"AT"_s, u"77"_s, none, none, u"9021"_s, u"AT"_s},
        {"a foreign seat keeps its country and full postal code", Make<TkyNemTermSzemelyX>,
         "Berliner", none, none, none, none, u"10115"_s, u"DE"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FirmFixture f(c.make, u"R"_s, others);
        TkyAddress *seat = dynamic_cast<TkyNemTermSzemelyX *>(f.block)
                               ? static_cast<TkyNemTermSzemelyX *>(f.block)->kyAddress1
                               : static_cast<TkyNemTermSzemely *>(f.block)->kyAddress1;
        // Set on the control after binding, so it stands for a country the user had entered before
        // picking.
        if (!c.ownCountry.isEmpty())
            seat->kyEditWithList1->SetText(c.ownCountry);
        // Installed before the launch; the callback chooses the firm by the beginning of its name,
        // and the result it returns closes the picker.
        ScriptedModal modal(
            [&](QDialog &dialog) { return PickFirm(dialog, 0, QString::fromUtf8(c.firm)); });
        Launch(f.block);
        ASSERT_EQ(modal.runs, 1);
        // The table holds only the first word of each firm's name.
        EXPECT_TRUE(f.Text({u"Név"_s}).startsWith(QString::fromUtf8(c.firm)));
        EXPECT_EQ(f.Text({u"NyilvántartásiSzám"_s}), c.nysz);
        EXPECT_EQ(f.Text({u"Adószám"_s}), c.adószám);
        // Two elements are called "Ország": this one, next to the tax numbers, belongs to the
        // foreign tax number, and the one under "TagoltCím" is the seat's country. Mixing them up
        // would let DE appear in the wrong place.
        EXPECT_EQ(f.Text({u"Ország"_s}), c.ország);
        EXPECT_EQ(f.Text({u"TagoltCím"_s, u"Irsz"_s}), c.irsz);
        EXPECT_EQ(f.Text({u"TagoltCím"_s, u"Ország"_s}), c.seatCountry);
    }
}

// Three sources feed the picker, each with one firm of its own: the client base, the request and
// the companion document. The name shown in the preview therefore tells which list was used last.
TEST(FirmPicker, ListsAndCompanionFoundingDocument)
{
    MemoryClientBase base(FirmXml(u"Bázis Bt."_s, AddressXml({}, u"1011"_s, u"Budapest"_s)));
    // The companion uses other element names, "Elnevezés" for the name and "Székhely" for the
    // seat, and pads the name with spaces. The picker has to map them onto the firm's own elements
    // and trim the name.
    auto companion = xml::Document::parse(
        u"<LétesítőOkirat><Cégmutató><Elnevezés> Alapító Zrt. </Elnevezés>"
        u"<Cégjegyzékszám>0110000001</Cégjegyzékszám><Székhely>%1</Székhely></Cégmutató>"
        u"</LétesítőOkirat>"_s.arg(AddressXml({}, u"6720"_s, u"Szeged"_s)),
        DocumentReadOptions());
    FirmFixture f(
        Make<TkyNemTermSzemelyXAdo>, u"R"_s,
        u"<O>%1</O>"_s.arg(FirmXml(u"Kérelem Kft."_s, AddressXml({}, u"9021"_s, u"Győr"_s))));
    ScriptedModal modal([&](QDialog &dialog) {
        auto &picker = dynamic_cast<TkyFirmDualPicker &>(dialog);
        const TkyNemTermSzemelyXAdo *shown = picker.kyNemTermSzemelyXAdo1;
        EXPECT_FALSE(picker.Button1->isEnabled());
        // value(0) yields an empty string for an empty list where an index would be out of range,
        // so a missing entry shows up as a wrong name in the next expectation.
        picker.kyEDBPersons->SetText(picker.kyEDBPersons->Lines().value(0));
        EXPECT_EQ(shown->kyMemo2->toPlainText(), u"Bázis Bt."_s);
        picker.kyEditWithList2->SetText(picker.kyEditWithList2->Lines().value(0));
        // A choice in one list empties the others, so at most one list holds a selection and it is
        // clear which firm will be copied.
        EXPECT_TRUE(picker.kyEDBPersons->text().isEmpty());
        EXPECT_EQ(shown->kyMemo2->toPlainText(), u"Alapító Zrt."_s);
        EXPECT_EQ(picker.GetCjszOrNysz(), u"0110000001"_s);
        picker.kyEditWithList1->SetText(picker.kyEditWithList1->Lines().value(0));
        EXPECT_TRUE(picker.kyEditWithList2->text().isEmpty());
        EXPECT_EQ(shown->kyMemo2->toPlainText(), u"Kérelem Kft."_s);
        // The choice before this one emptied the list, so the entry has to be selected again
        // before the OK click; this last choice is the one that must reach the request.
        picker.kyEditWithList2->SetText(picker.kyEditWithList2->Lines().value(0));
        QTest::mouseClick(picker.Button1, Qt::LeftButton);
        return dialog.result();
    });
    // Has to be set before the launch. The companion is still owned by this test and stays alive
    // until the picker has closed.
    ClientBaseHolder::Instance().SetDualPickerXML(companion.get());
    static_cast<TkyNemTermSzemelyX *>(f.block)->LaunchFirmPicker();
    ASSERT_EQ(modal.runs, 1);
    EXPECT_EQ(f.Text({u"Név"_s}), u"Alapító Zrt."_s);
    EXPECT_EQ(f.Text({u"Cégjegyzékszám"_s}), u"0110000001"_s);
    EXPECT_EQ(f.Text({u"TagoltCím"_s, u"Hely"_s}), u"Szeged"_s);
}

TEST(FirmBlocks, SavingToTheClientBase)
{
    struct Case
    {
        const char *name;
        TkyStripe *(*make)(QWidget *);
        QString root, regNo, tax;
        bool enabled;
        const char *savedRoot; // the element the client base gets
        // Tells whether the saved node is the request's own element or a new one made around a
        // copy of the firm's data.
        bool savedIsInRequest;
    };
    // The rows vary the block and the root it sits under. Saving needs a registration number: a
    // tax number alone leaves the command disabled.
    const Case cases[] = {
        {"X: the Cégmutató",
         Make<TkyNemTermSzemelyXAdo>,
         u"R"_s,
         u"0109123456"_s,
         {},
         true,
         "Cégmutató",
         true},
        {"no registration number even with a tax number",
         Make<TkyNemTermSzemelyXAdo>,
         u"R"_s,
         {},
         u"12345678242"_s,
         false,
         "",
         false},
        {"plain block inside a Cégmutató: its parent",
         Make<TkyNemTermSzemely>,
         u"Cégmutató"_s,
         u"0109123456"_s,
         {},
         true,
         "Cégmutató",
         true},
        {"delivery agent's firm: a Cégmutató holding a copy",
         Make<TkyNemTermSzemelyKezbesitesiMegbizott>,
         u"KézbesítésiMegbízott"_s,
         u"0109123456"_s,
         {},
         true,
         "Cégmutató",
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the firm fixture, so it exists before the block is made and is destroyed
        // after it.
        MemoryClientBase base;
        FirmFixture f(c.make, c.root);
        TkyMemo *name;
        TkyAddress *seat;
        TkyFirmRegNo *regNo;
        if (auto *x = dynamic_cast<TkyNemTermSzemelyX *>(f.block)) {
            std::tie(name, seat, regNo) = std::tuple(x->kyMemo2, x->kyAddress1, x->kyFirmRegNo1);
            if (!c.tax.isEmpty())
                static_cast<TkyNemTermSzemelyXAdo *>(f.block)->kyEdit3->SetText(c.tax);
        } else {
            auto *plain = static_cast<TkyNemTermSzemely *>(f.block);
            std::tie(name, seat, regNo) =
                std::tuple(plain->kyMemo1, plain->kyAddress1, plain->kyFirmRegNo1);
        }
        name->SetText(u"Alfa Kft."_s);
        seat->kyEditWithList2->SetText(u"Győr"_s);
        regNo->SetXMLValue(c.regNo);
        auto *block = static_cast<TkyPartyBlock *>(f.block);
        // The state of the save command is worked out here and not while the fields change, so it
        // must be called after the fields are filled and before the command is looked at.
        block->UpdateToolsMenu();
        EXPECT_EQ(block->miSave->isEnabled(), c.enabled);
        // Triggered in the disabled row too, where nothing may reach the client base.
        block->miSave->trigger();
        // Has to stop the test on a mismatch, since the code below takes the first element of the
        // list.
        ASSERT_EQ(base.saved.size(), c.enabled ? 1 : 0);
        if (!c.enabled)
            continue;
        // The client base copies what it gets during the call: read its record of it.
        auto saved = xml::Document::parse(base.saved.first(), DocumentReadOptions());
        EXPECT_EQ(saved->documentElement().localName(), QString::fromUtf8(c.savedRoot));
        EXPECT_EQ(TextAt(saved->documentElement(), {u"CégAzonosító"_s, u"Név"_s}), u"Alfa Kft."_s);
        // The saved element must also be readable as a line of text, whichever of the roots it
        // came from.
        EXPECT_FALSE(FirmNodeToText(saved->documentElement()).isEmpty());
        if (c.savedIsInRequest) {
            // In both rows marked this way the parent of "CégAzonosító" is a "Cégmutató", the
            // bound element in one and the document's root in the other, and that very node must
            // have been handed over.
            EXPECT_EQ(base.savedNodes.first(), f.cégAzonosító.parent());
        }
    }
}

TEST(FirmBlocks, AFirmWhoseAgentIsRequiredShowsTheBoxTicked)
{
    FirmFixture f(Make<TkyNemTermSzemelyX>, u"R"_s);
    auto *block = static_cast<TkyNemTermSzemelyX *>(f.block);
    EXPECT_FALSE(block->kyCheckBox1->Checked());
    // The box takes its state while the block is being bound, so the model is changed between
    // unbinding and binding again.
    block->UnassignControls();
    static_cast<TCégmutató *>(f.bound)->KézbesítésiMegbízott()->SetMandatory(true);
    block->SetNodeHandler(f.bound);
    EXPECT_TRUE(block->kyCheckBox1->Checked());
    block->SetNodeHandler(nullptr); // an empty value leaves the block unbound
    EXPECT_FALSE(block->kyCheckBox1->Checked());
    EXPECT_EQ(block->Cégmutató(), nullptr);
}

namespace {

// Every caption of the block reads whole: one that is wider than its column wraps into a label
// tall enough for its lines, and no caption runs under another row's control or caption.
void ExpectCaptionsReadWhole(const TkyStripe *block)
{
    // Only direct children are compared, because their geometries share the block's coordinates; a
    // child of the address block, for example, would be measured from another origin.
    const QList<QWidget *> rows = block->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (const TkyLabel *label : block->findChildren<TkyLabel *>(Qt::FindDirectChildrenOnly)) {
        // The window is never shown, so plain isVisible() would skip everything. isVisibleTo()
        // asks whether the label would show if the block did.
        if (!label->isVisibleTo(block) || label->text().isEmpty())
            continue;
        SCOPED_TRACE(label->text().toStdString());
        const int width = label->contentsRect().width();
        // Measures the caption as a single line. A caption of 300 pixels in a label 200 wide has
        // to wrap and be tall enough for the lines; one that fits has no more to prove.
        if (label->fontMetrics().horizontalAdvance(label->text()) > width) {
            EXPECT_TRUE(label->wordWrap());
            EXPECT_LE(label->heightForWidth(label->width()), label->height());
        }
        for (const QWidget *other : rows) {
            if (other != label && other->isVisibleTo(block)) {
                // Hidden neighbours are left out above, since an alternative control may share a
                // place with the visible one. The class name and the row's position are printed to
                // identify the control that is in the way.
                EXPECT_FALSE(other->geometry().intersects(label->geometry()))
                    << other->metaObject()->className() << " at " << other->y();
            }
        }
    }
}

} // namespace

// The foreign firm's two "Külföldi cég, szervezet esetén a nyilv..." captions used to be cut to
// the same words; a page that rewords a caption to a longer one gets the same treatment, and the
// rows below make room for it.
TEST(FirmBlocks, LongCaptionsWrapInsteadOfBeingCut)
{
    FirmFixture f(Make<TkyNemTermSzemelyXAdo>, u"Cégmutató"_s);
    ExpectCaptionsReadWhole(f.block);
    auto *x = static_cast<TkyNemTermSzemelyX *>(f.block);
    // The distance between two rows before the caption is changed. It must grow afterwards, which
    // shows that the lower row was pushed down and the longer caption did not just spread over it.
    const int below = x->kyMemo2->y() - x->kyFirmRegNo1->y();
    pagedesign::SetRowCaption(x->kyFirmRegNo1,
                              u"A könyvvizsgáló gazdálkodó szervezet cégjegyzékszáma vagy "
                              "nyilvántartási száma, ha a szervezet a cégjegyzékben szerepel:"_s);
    ExpectCaptionsReadWhole(f.block);
    EXPECT_GT(x->kyMemo2->y() - x->kyFirmRegNo1->y(), below);
}

} // namespace request_blocks_kyfirmblocks_test
} // namespace
