/*
 * Checks two name-picking dialogs through their widgets. The complex picker is filled through the
 * dictionaries of its two selectors; the tests then search for a name and read the panel, the OK
 * button and the result text, which follow from the choice in the first selector. The template
 * picker takes its persons from parsed XML instead, and choosing a line has to carry that person's
 * data into the form's fields. Each test builds its own picker, so no choice carries over.
 */
#include "contract/ui/namepickers.h"

#include "contract/ui/nameselector.h"
#include "contract/ui/szmpickers.h"

#include "framework/controls/kyedit.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/xml/dom.h"
#include "framework/xmlreading.h"
#include "request/blocks/kytermszemelyx.h"

#include "contract/ui/contractuitesting.h"
#include "support/gui/pickertesting.h"
#include "support/gui/shots.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace {
namespace contract_ui_namepickers_test {

using namespace Qt::Literals::StringLiterals;
using namespace contract;

namespace {

// A complex picker over a firm with its managing director, a second firm whose representative is
// not among the persons, and two persons.
struct ComplexFixture
{
    TkyComplexNamePicker picker;

    ComplexFixture()
    {
        TLegalPersonDictionary &mixed = picker.fmeMixedNameSelector->AllItems();
        mixed.BeginUpdate();
        // The last argument is the representative preselected when the firm is chosen. Kiss Péter
        // is also in the person selector's dictionary filled below, so he can be found there;
        // Idegen Ida is not.
        mixed.AddPerson(u"Alfa Kft."_s, lpntFirm, {}, u"Kiss Péter"_s);
        mixed.AddPerson(u"Béta Bt."_s, lpntFirm, {}, u"Idegen Ida"_s);
        mixed.AddPerson(u"Kiss Péter"_s, lpntPrivate);
        mixed.AddPerson(u"Nagy Anna"_s, lpntPrivate);
        mixed.EndUpdate();
        TLegalPersonDictionary &persons = picker.fmePersonNameSelector->AllItems();
        persons.AddPerson(u"Kiss Péter"_s, lpntPrivate);
        persons.AddPerson(u"Nagy Anna"_s, lpntPrivate);
        picker.show();
    }
};

} // namespace

TEST(TkyComplexNamePicker, WhenOKMayBePressed)
{
    struct Case
    {
        const char *name;
        QString mixed;  // typed into the first selector
        int role;       // -1: as preselected
        QString person; // typed into the person selector; empty: as preselected
        bool panel, ok;
    };
    const Case cases[] = {
        {"a person", u"Nagy Anna"_s, -1, {}, false, true},
        {"a firm with its representative and role", u"Alfa Kft."_s, -1, {}, true, true},
        {"a firm with the empty role", u"Alfa Kft."_s, 0, {}, true, false},
        {"a firm whose representative is not listed", u"Béta Bt."_s, -1, {}, true, false},
        {"a firm and a new person typed", u"Béta Bt."_s, 3, u"Új Ember"_s, true, true},
        // A firm typed that is on no list is new data without a type: the panel stays off.
        {"an unknown firm typed", u"Gamma Zrt."_s, -1, {}, false, true},
        {"nothing chosen", u"Alfa"_s, -1, {}, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ComplexFixture f;
        Search(f.picker.fmeMixedNameSelector, c.mixed);
        // Role and person are set after the first selector, because choosing there presets both.
        // Index 0 is the empty role, which keeps OK disabled even with a listed representative.
        if (c.role >= 0)
            f.picker.cbxDelegatesRole->setCurrentIndex(c.role);
        if (!c.person.isEmpty())
            Search(f.picker.fmePersonNameSelector, c.person);
        EXPECT_EQ(f.picker.pnlPersonSelector->isEnabled(), c.panel);
        EXPECT_EQ(f.picker.btnOK->isEnabled(), c.ok);
    }
}

TEST(TkyComplexNamePicker, AFirmPreselectsItsRepresentativeAndAPersonResetsThem)
{
    ComplexFixture f;
    Search(f.picker.fmeMixedNameSelector, u"Alfa Kft."_s);
    EXPECT_EQ(f.picker.fmePersonNameSelector->SelectedName(), u"Kiss Péter"_s);
    EXPECT_EQ(f.picker.fmePersonNameSelector->SearchStatus(), TfmeNameSelector::ssFoundOnList);
    EXPECT_EQ(f.picker.cbxDelegatesRole->currentText(), u"ügyvezető"_s);
    // For a firm the text joins firm, role and person in this order; for a person, as checked at
    // the end, it is the bare name.
    EXPECT_EQ(f.picker.ResultText(), u"Alfa Kft. ügyvezető képviseletében Kiss Péter"_s);
    saveShot(&f.picker, u"complex-picker"_s);

    // Moves the role off index 1, so that finding index 1 below proves that choosing a person
    // resets it.
    f.picker.cbxDelegatesRole->setCurrentIndex(4);
    Search(f.picker.fmeMixedNameSelector, u"Nagy Anna"_s);
    EXPECT_FALSE(f.picker.pnlPersonSelector->isEnabled());
    EXPECT_EQ(f.picker.fmePersonNameSelector->SelectedName(), QString());
    EXPECT_EQ(f.picker.fmePersonNameSelector->SearchString(), QString());
    EXPECT_EQ(f.picker.cbxDelegatesRole->currentIndex(), 1);
    EXPECT_EQ(f.picker.ResultText(), u"Nagy Anna"_s);
    EXPECT_TRUE(f.picker.btnOK->isEnabled());
}

TEST(TkySZMPersonPicker, OffersTheTemplatesPersonsWithTheirBirthPlace)
{
    // The Austrian address stands in Lakóhely, while KülföldiLakóhely gets AddressXml's defaults;
    // the address type must still come out foreign. ÁltalánosAdatok is empty, so the member has to
    // be found without a company type.
    auto dom = xml::Document::parse(
        (u"<SzerződésMinta><ÁltalánosAdatok/><CégformátólFüggőAdatok><KftTagokAdatai><Alrovat>"
         u"<TermészetesSzemély><Személymutató><Név>Kiss Péter</Név><SzületésiHely>Pécs"
         u"</SzületésiHely><SzületésiIdő/><AnyjaNeve>Anya Anna</AnyjaNeve><Lakóhely>"_s +
         AddressXml(u"AT"_s, u"1010"_s, u"Wien"_s, u"Ring"_s, u"1"_s) +
         u"</Lakóhely><KülföldiLakóhely>"_s + AddressXml() +
         u"</KülföldiLakóhely></Személymutató></TermészetesSzemély></Alrovat></KftTagokAdatai>"
         u"</CégformátólFüggőAdatok></SzerződésMinta>"_s)
            .toUtf8(),
        DocumentReadOptions());
    // Given no persons, so the single line expected below comes from the template.
    MemoryClientBase clients;
    TkySZMPersonPicker picker;
    picker.SetXML(dom.get());
    // Needed for the isVisible() check: Qt reports a child as visible only once its window is
    // shown.
    picker.show();
    EXPECT_EQ(picker.lblEL1Description->text(), u"Szerződésminta személyek:"_s);
    TkyEdit *birthPlace = picker.kyTermSzemelyXSzuletesiIdoAdo1->kyEdit5;
    EXPECT_TRUE(birthPlace->isVisible());
    // Ends the test on an empty list, since first() on the next line needs an element.
    ASSERT_EQ(picker.kyEditWithList1->Lines().size(), 1);
    picker.kyEditWithList1->SetText(picker.kyEditWithList1->Lines().first());
    EXPECT_TRUE(picker.Button1->isEnabled());
    EXPECT_EQ(birthPlace->text(), u"Pécs"_s);
    EXPECT_EQ(picker.OneAddressType(), request::atForeign);
}

} // namespace contract_ui_namepickers_test
} // namespace
