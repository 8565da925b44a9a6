/*
 * Builds request documents with RequestFixture and checks what the reader functions get from their
 * DOM: signing place and date, company names and registration number, office holders, residences
 * and property kinds. In the table tests a case fills a fresh fixture, through its Add functions
 * or its typed request object, and the readers then see the result through Dom(). Several tests
 * serialise the document before and after reading, which shows that the readers leave it
 * unchanged. The last test also gives them a document that is no request at all.
 */
#include "export/requestreaders.h"

#include "framework/xmlreading.h"

#include "exporttesting.h"
#include "support/fixedclock.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
namespace export_requestreaders_test {

using namespace Qt::Literals::StringLiterals;
using namespace request;

namespace {

// The order is country, postal code, city, a part left empty here, street name, street kind, house
// number. A Hungarian address has no country.
const AddressParts kBudapest{{}, u"1011"_s, u"Budapest"_s, {}, u"Fő"_s, u"utca"_s, u"1."_s};
// It has no street kind, yet the residence tests below count it as complete.
const AddressParts kWien{u"Ausztria"_s, u"1010"_s, u"Wien"_s, {}, u"Ring"_s, {}, u"5"_s};

} // namespace

TEST(RequestReaders, SigningPlaceDateAndCompanyData)
{
    // Cases whose founding date is absent or not used expect this day as the signing date, so the
    // clock has to be set before the readers run.
    const FixedClock clock(QDateTime(QDate(2026, 3, 4), QTime(10, 0))); // today, while it runs
    struct Case
    {
        const char *name;
        bool change;
        // Run after the fixture exists, because the request kind chosen by "change" decides which
        // elements there are to fill.
        std::function<void(RequestFixture &)> build;
        QString kelt, dátum, fullName, shortName;
    };
    const Case cases[] = {
        {"the last live seat wins",
         false,
         [](RequestFixture &r) {
             r.AddSeat(u"Budapest"_s);
             r.AddSeat(u"Szeged"_s);
         },
         u"Szeged"_s,
         u"2026.03.04"_s,
         {},
         {}},
        {"a deleted seat is skipped",
         false,
         [](RequestFixture &r) {
             r.AddSeat(u"Budapest"_s);
             r.AddSeat(u"Szeged"_s, true);
         },
         u"Budapest"_s,
         u"2026.03.04"_s,
         {},
         {}},
        {"registration: an empty seat place has no fallback",
         false,
         [](RequestFixture &r) {
             // The empty place gives an empty result here, whereas the change request further down
             // takes the city from its data sheet.
             r.AddSeat(u""_s);
             // The stored form uses hyphens, the printed one dots: 2025-11-30 becomes 2025.11.30
             // and takes precedence over today's date.
             r.AddFoundingDate(u"2025-11-30"_s);
             r.AddCompanyName(u"Régi Kft."_s);
             // The last name wins and its outer blanks are trimmed. No short name is added, and
             // the full name does not stand in for it in a registration.
             r.AddCompanyName(u" Példa Kft. "_s);
         },
         {},
         u"2025.11.30"_s,
         u"Példa Kft."_s,
         {}},
        {"change: the data sheet stands in for the seat and the names", true,
         [](RequestFixture &r) {
             r.AddSeat(u""_s);
             // This date does not reach the result: the expected signing date is the fixed clock's
             // day, 2026.03.04.
             r.AddFoundingDate(u"2025-11-30"_s, true);
             // With neither name present in the change request, this one value answers both the
             // full and the short name.
             RequestFixture::Set(r.request.VáltozásbejegyzésiKérelem()->Adatlap->Név,
                                 u"Adatlap Kft."_s);
             RequestFixture::SetAddress(r.request.VáltozásbejegyzésiKérelem()->Adatlap->TagoltCím,
                                        kBudapest);
         },
         u"Budapest"_s, u"2026.03.04"_s, u"Adatlap Kft."_s, u"Adatlap Kft."_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RequestFixture r(7, c.change);
        c.build(r);
        const QString before = r.Serialised();
        EXPECT_EQ(GetSigningPlace(r.Dom()), c.kelt);
        EXPECT_EQ(GetSigningDate(r.Dom()), c.dátum);
        EXPECT_EQ(GetCompanyFullName(r.Dom()), c.fullName);
        EXPECT_EQ(GetCompanyShortName(r.Dom()), c.shortName);
        // The two kinds exclude each other, so each case checks both answers.
        EXPECT_EQ(IsRegistrationRequest(r.Dom()), !c.change);
        EXPECT_EQ(IsChangeRequest(r.Dom()), c.change);
        EXPECT_EQ(r.Serialised(), before);
    }
}

TEST(RequestReaders, RegistrationNumberGetsItsHyphens)
{
    struct Case
    {
        QString stored, printed;
        bool change;
    };
    // Hyphens go after the second and the fourth digit, but only when more digits follow: "01"
    // gets none, "0109" gets one and "0109123456" gets two. Outer blanks are dropped first,
    // otherwise they would shift the positions.
    const Case cases[] = {
        {u"01"_s, u"01"_s, false},
        {u"0109"_s, u"01-09"_s, false},
        {u"0109123456"_s, u"01-09-123456"_s, false},
        {u" 0109123456 "_s, u"01-09-123456"_s, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        RequestFixture r(7, c.change);
        // The number is stored in different places: as an attribute of the request element in a
        // change request, as an element among the data sheet's procedure data in a registration. A
        // reader has to handle both.
        if (c.change)
            xml::Node(r.request.VáltozásbejegyzésiKérelem()->XMLNode())
                .setAttribute(u"cégjegyzékszám"_s, c.stored);
        else
            RequestFixture::Set(
                r.request.CégbejegyzésiKérelem()->Adatlap->EljárásAdatai->Cégjegyzékszám, c.stored);
        EXPECT_EQ(GetCompanyRegistrationNumber(r.Dom()), c.printed);
    }
}

TEST(RequestReaders, OfficeHolderAndResidences)
{
    struct Case
    {
        const char *name;
        AddressParts hungarian, foreign;
        bool domestic, foreignComplete;
        QString zip, city, country;
    };
    // Postal code and city without a street do not make a Hungarian residence complete, but the
    // same parts with a country are enough for a foreign one.
    const AddressParts zipOnly{{}, u"1011"_s, u"Budapest"_s};
    const AddressParts foreignZipOnly{u"Ausztria"_s, u"1010"_s, u"Wien"_s};
    // The foreign address is used only when it is complete and the Hungarian one is not; otherwise
    // the Hungarian one is. With zipOnly and foreignZipOnly the holder gets 1010 Wien, Ausztria;
    // with zipOnly alone 1011 Budapest, although that is incomplete.
    const Case cases[] = {
        {"both complete: Hungarian", kBudapest, kWien, true, true, u"1011"_s, u"Budapest"_s, {}},
        {"only foreign: with the country",
         {},
         kWien,
         false,
         true,
         u"1010"_s,
         u"Wien"_s,
         u"Ausztria"_s},
        {"place and postal code only", zipOnly, foreignZipOnly, false, true, u"1010"_s, u"Wien"_s,
         u"Ausztria"_s},
        {"neither complete: Hungarian", zipOnly, {}, false, false, u"1011"_s, u"Budapest"_s, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RequestFixture r(7);
        auto *item = r.AddRepresentative({u"Kiss Péter"_s,
                                          u"Nagy Éva"_s,
                                          c.hungarian,
                                          c.foreign,
                                          {},
                                          u"ügyvezető"_s,
                                          u"2026-01-15"_s,
                                          u"2030-12-31"_s});
        const QString before = r.Serialised();
        const xml::Node person =
            ChildAtPath(item->XMLNode(), u"TermészetesSzemély/Személymutató"_s);
        // The residence tests take the inner person node, while IsCompleteNaturalPerson and
        // FillOfficeHolder take the whole representative item.
        EXPECT_EQ(HasCompleteDomesticResidence(person), c.domestic);
        EXPECT_EQ(HasCompleteForeignResidence(person), c.foreignComplete);
        EXPECT_EQ(HasCompleteResidence(person), c.domestic || c.foreignComplete);
        // The name and the mother's name are filled in each case, so here the result depends on
        // the residences alone.
        EXPECT_EQ(IsCompleteNaturalPerson(item->XMLNode()), c.domestic || c.foreignComplete);
        TOfficeHolder holder;
        FillOfficeHolder(holder, item->XMLNode());
        EXPECT_EQ(holder.Procurator.Name, u"Kiss Péter"_s);
        EXPECT_EQ(holder.Procurator.MothersName, u"Nagy Éva"_s);
        EXPECT_EQ(holder.Procurator.Address.ZipNo, c.zip);
        EXPECT_EQ(holder.Procurator.Address.City, c.city);
        EXPECT_EQ(holder.Procurator.Address.Country, c.country);
        // Both dates change from hyphens to dots, as the signing date does.
        EXPECT_EQ(holder.StartDate, u"2026.01.15"_s);
        EXPECT_EQ(holder.EndDate, u"2030.12.31"_s);
        EXPECT_EQ(r.Serialised(), before);
    }
}

TEST(RequestReaders, RepresentativeAndPropertyUseTests)
{
    struct Case
    {
        const char *name;
        bool change;
        std::function<void(RequestFixture &)> build;
        bool complete, named, seatOrSite;
    };
    // The expected value of the combined property-use test is "change && seatOrSite". That fits
    // because no registration case here adds a seat; a registration with a seat and a named
    // representative would meet the condition too and need its own expectation.
    const Case cases[] = {
        {"no live representative", false,
         [](RequestFixture &r) {
             // The person's data would be complete, but the final true takes the entry out of the
             // live ones, so it counts neither as complete nor as named.
             r.AddRepresentative(
                 {u"Kiss Péter"_s, u"Nagy Éva"_s, kBudapest, {}, {}, {}, {}, {}, true});
         },
         false, false, false},
        {"change request with a seat and no representative", true,
         [](RequestFixture &r) { r.AddSeat(u"Győr"_s); }, false, false, true},
        {"a named representative without a residence", false,
         [](RequestFixture &r) { r.AddRepresentative({u"Kiss Péter"_s}); }, false, true, false},
        {"a complete representative", false,
         [](RequestFixture &r) {
             // Name, mother's name and one complete residence suffice; the office and the dates
             // may stay empty.
             r.AddRepresentative({u"Kiss Péter"_s, u"X"_s, kBudapest});
         },
         true, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RequestFixture r(7, c.change);
        c.build(r);
        const QString before = r.Serialised();
        EXPECT_EQ(HasCompleteRepresentative(r.Dom()), c.complete);
        // The weaker of the two tests: a name alone satisfies it, while completeness also needs a
        // residence.
        EXPECT_EQ(HasNamedRepresentative(r.Dom()), c.named);
        EXPECT_EQ(HasSeatOrSiteAddress(r.Dom()), c.seatOrSite);
        // The property-use command's test.
        EXPECT_EQ(HasSeatOrSiteAddress(r.Dom()) &&
                      (HasNamedRepresentative(r.Dom()) || IsChangeRequest(r.Dom())),
                  c.change && c.seatOrSite);
        EXPECT_EQ(r.Serialised(), before);
    }
}

TEST(RequestReaders, PropertyKindContractTemplateAndBrokenDocuments)
{
    RequestFixture r(7);
    r.AddSeat(u"Győr"_s);
    const xml::Node seat = ChildAtPath(RequestElement(r.Dom()), u"ÁltalánosAdatok/CégSzékhelye"_s);
    // The kind comes from where the address node stands: under CégSzékhelye it is "székhely",
    // while the data sheet node checked next has none.
    EXPECT_EQ(GetPropertyKind(ChildAtPath(LiveItems(seat).value(0), u"TagoltCím"_s)),
              u"székhely"_s);
    EXPECT_EQ(GetPropertyKind(ChildAtPath(RequestElement(r.Dom()), u"Adatlap"_s)), QString());
    // Checked before the field is set as well, so the true answer below is known to come from
    // "igen".
    EXPECT_FALSE(UsesContractTemplate(r.Dom()));
    RequestFixture::Set(r.request.CégbejegyzésiKérelem()->Adatlap->EljárásAdatai->Szerződésminta,
                        u"igen"_s);
    EXPECT_TRUE(UsesContractTemplate(r.Dom()));

    // Any DOM: the readers give empty texts and false, never throw.
    auto other = xml::Document::parse(u"<Más><Név>x</Név></Más>"_s, DocumentReadOptions());
    // The document does contain a Név element, so this also shows that the company name is not
    // taken from just any element of that name. QString() equals an empty string, so null and
    // empty results both pass.
    EXPECT_EQ(GetCompanyFullName(*other), QString());
    EXPECT_EQ(GetCompanyRegistrationNumber(*other), QString());
    EXPECT_EQ(GetCompanyAddressText(*other), QString());
    EXPECT_FALSE(HasNamedRepresentative(*other));
    EXPECT_FALSE(IsRegistrationRequest(*other));
}

} // namespace export_requestreaders_test
} // namespace
