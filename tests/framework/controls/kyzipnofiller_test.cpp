/*
 * Tests how an address's settlement and district are filled in from its postal code and country.
 * Address builds a small document, binds a control to each of its elements and subscribes the
 * filler to the code and the country, so a change of either reaches it through the document. The
 * first test runs a table of codes, typed or written into the document, and checks the list, the
 * stored texts and the focus. The second changes the country under a fixed code, then deletes
 * fields the filler points to.
 */
#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kyzipnofiller.h"
#include "framework/controls/kyzipnohandler.h"
#include "framework/kynodehandler.h"
#include "framework/referencetables.h"

#include "support/documents.h"
#include "support/gui/shots.h"
#include "support/gui/typing.h"
#include "support/gui/widgettesting.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {
namespace framework_controls_kyzipnofiller_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// An address block: country, postal code, settlement, district and the street after them.
struct Address
{
    std::unique_ptr<TkyDocument> doc = loadDocument(
        u"<Cím><Ország/><Irsz/><Hely/><Kerület/><Utca/></Cím>"_s); // outlives the widgets
    TkyNodeHandler *ország, *irsz, *hely, *kerület, *utca;
    // Members are built in the order declared, so the window has to come before the controls and
    // the filler, which take its address. As the controls' parent it deletes those still alive,
    // and the destructor below needs no delete.
    QWidget window;
    TkyEdit *country = new TkyEdit(&window);
    TkyZipNoHandler *zip = new TkyZipNoHandler(&window);
    TkyEditWithList *city = new TkyEditWithList(&window);
    TkyEdit *district = new TkyEdit(&window);
    TkyEdit *street = new TkyEdit(&window);
    TkyZipNoFiller filler{&window};

    Address()
    {
        TkyNodeHandler *root = doc->DocumentElementHandler();
        int position = 0;
        ország = root->AutoChild(u"Ország"_s, position, false, {}, {}, false);
        irsz = root->AutoChild(u"Irsz"_s, position, false, {}, {}, false);
        hely = root->AutoChild(u"Hely"_s, position, false, {}, {}, false);
        kerület = root->AutoChild(u"Kerület"_s, position, false, {}, {}, false);
        utca = root->AutoChild(u"Utca"_s, position, false, {}, {}, false);
        int y = 0;
        // The casts give the list one element type; from pointers to different classes none could
        // be deduced.
        for (QWidget *control : {static_cast<QWidget *>(country), static_cast<QWidget *>(zip),
                                 static_cast<QWidget *>(city), static_cast<QWidget *>(district),
                                 static_cast<QWidget *>(street)}) {
            control->move(0, y);
            y += 32;
        }
        ország->SetXMLInputControl(country);
        irsz->SetXMLInputControl(zip);
        hely->SetXMLInputControl(city);
        kerület->SetXMLInputControl(district);
        utca->SetXMLInputControl(street);
        filler.SetCity(city);
        filler.SetDistrict(district);
        filler.SetZipNoControl(zip);
        filler.SetControlAfterAutofill(street);
        filler.SetCountryNode(ország);
        filler.SetZipNoNode(irsz);
        // One handler serves both elements, so a new country looks up the code already there just
        // as a new code does.
        const TNotifyEvent changed(&filler, &TkyZipNoFiller::ZipOrCountryChanged);
        irsz->SubscribeToOnChange(changed);
        ország->SubscribeToOnChange(changed);
    }
    ~Address()
    {
        // The filler is asked, not the member city, which dangles after a test has deleted the
        // field.
        TkyEditWithList *listed = filler.City(); // null once a test deleted the field
        if (QComboBox *list = listed ? listed->DropList() : nullptr)
            list->hidePopup();
        // Pending events run here, while the window, the filler and the document still exist.
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST(TkyZipNoFiller, FillsTheSettlementAndDistrictAndMovesOn)
{
    struct Case
    {
        const char *name;
        QString country;
        // True types the code into the focused boxes; false writes it into the element while the
        // street has the focus.
        bool typedInTheBoxes;
        QString code;
        QStringList lines;
        QString hely, kerület;
        // A key of the controls map in the loop below.
        const char *focus; // "zip", "city", "district", "street"
        bool listOpen;
    };
    const QStringList vajszló = {u"Vajszló"_s,   u"Besence"_s, u"Hirics"_s, u"Lúzsok"_s,
                                 u"Nagycsány"_s, u"Páprád"_s,  u"Piskó"_s,  u"Vejti"_s};
    // One settlement is written at once, and the focus goes to the street if the district is known
    // too (1011 gives "I."), otherwise to the emptied district (1007). Several settlements (7838)
    // leave the choice to the opened list. With no match nothing is written and the focus stays. A
    // code set elsewhere renews the list but writes no field.
    const Case cases[] = {
        {"capital with district",
         u""_s,
         true,
         u"1011"_s,
         {u"Budapest"_s},
         u"Budapest"_s,
         u"I."_s,
         "street",
         false},
        {"eight settlements", u"HU"_s, true, u"7838"_s, vajszló, u""_s, u""_s, "city", true},
        {"capital without district line",
         u"hu"_s,
         true,
         u"1007"_s,
         {u"Budapest"_s},
         u"Budapest"_s,
         u""_s,
         "district",
         false},
        {"last line of the table",
         u""_s,
         true,
         u"9985"_s,
         {u"Felsőszölnök"_s},
         u"Felsőszölnök"_s,
         u""_s,
         "district",
         false},
        {"unknown code", u""_s, true, u"1000"_s, {}, u""_s, u"XI."_s, "zip", false},
        {"foreign country", u"AT"_s, true, u"1011"_s, {}, u""_s, u"XI."_s, "zip", false},
        {"set elsewhere",
         u""_s,
         false,
         u"1011"_s,
         {u"Budapest"_s},
         u""_s,
         u"XI."_s,
         "street",
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Address address;
        address.ország->SetXMLNodeText(c.country);
        // A district that no row's code yields: "XI." still there afterwards shows that the filler
        // left the field alone, an empty text that it cleared it.
        address.kerület->SetXMLNodeText(u"XI."_s);
        ASSERT_NO_FATAL_FAILURE(showActive(address.window));
        if (c.typedInTheBoxes) {
            address.zip->setFocus();
            typeText(address.zip, c.code);
        } else {
            address.street->setFocus();
            address.irsz->SetXMLNodeText(c.code);
        }
        EXPECT_EQ(address.city->Lines(), c.lines);
        EXPECT_EQ(address.hely->NodeText(), c.hely);
        EXPECT_EQ(address.kerület->NodeText(), c.kerület);
        // Built anew for each row, as the controls are. A name missing from the map makes at()
        // throw, so a mistyped row fails.
        const std::map<std::string, QWidget *> controls = {{"zip", address.zip},
                                                           {"city", address.city},
                                                           {"district", address.district},
                                                           {"street", address.street}};
        // An open list holds the keyboard; the window's own focus is where the filler put it.
        EXPECT_EQ(address.window.focusWidget(), controls.at(c.focus));
        EXPECT_EQ(address.city->DropList() != nullptr, c.listOpen);
        if (c.listOpen)
            saveShot(&address.window, u"kyzipnofiller_several"_s);
    }
}

TEST(TkyZipNoFiller, CountryChangeAndForgottenFields)
{
    Address address;
    // Written without typing, so just the list is expected to follow.
    address.irsz->SetXMLNodeText(u"1011"_s);
    EXPECT_EQ(address.city->Lines(), QStringList{u"Budapest"_s});
    address.country->SetText(u"DE"_s); // the list follows the country as well
    EXPECT_TRUE(address.city->Lines().isEmpty());
    address.country->SetText(u"HU"_s);
    EXPECT_EQ(address.city->Lines(), QStringList{u"Budapest"_s});

    // Deleting a child takes it off its parent's list, so the window does not delete it a second
    // time.
    delete address.district;
    delete address.street;
    EXPECT_EQ(address.filler.District(), nullptr);
    EXPECT_EQ(address.filler.ControlAfterAutofill(), nullptr);
    // Emptied so that typing 1011 is a change again and starts from blank boxes.
    address.irsz->SetXMLNodeText(QString());
    ASSERT_NO_FATAL_FAILURE(showActive(address.window));
    address.zip->setFocus();
    typeText(address.zip, u"1011"_s);
    EXPECT_EQ(address.hely->NodeText(), u"Budapest"_s);
    delete address.city;
    EXPECT_EQ(address.filler.City(), nullptr);
    // No expectation follows: the step passes if the call returns without touching the deleted
    // field.
    address.irsz->SetXMLNodeText(u"7838"_s); // without a settlement field nothing happens
}

} // namespace framework_controls_kyzipnofiller_test
} // namespace
