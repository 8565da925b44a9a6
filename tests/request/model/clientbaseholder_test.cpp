/*
 * Checks how the ClientBaseHolder singleton keeps and drops its references: a client base, and one
 * companion document that its three dual-picker getters hand back. The holder is given plain
 * pointers to objects the test owns, so these must outlive their time in it. Two in-memory bases
 * are needed to show that removal goes by identity, and the closing Reset leaves nothing pointing
 * at the test's locals.
 */
#include "request/model/clientbaseholder.h"

#include "framework/xmlreading.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
namespace request_model_clientbaseholder_test {

using namespace Qt::Literals::StringLiterals;
using request::ClientBaseHolder;

namespace {

// An in-memory client base over a fixture document; SaveParty records its element.
class MemoryClientBase : public request::IClientBase
{
public:
    // Each instance parses and owns its own document, so the element handed out by
    // ClientBaseDocumentElement belongs to that instance.
    std::unique_ptr<xml::Document> document =
        xml::Document::parse(u"<Ügyféladatbázis><Személymutató><Név>Kiss Anna</Név></Személymutató>"
                             u"</Ügyféladatbázis>"_s,
                             DocumentReadOptions());
    QList<QString> saved;

    xml::Node ClientBaseDocumentElement() const override { return document->documentElement(); }
    bool CanSavePerson(const QString &name, const QString &motherName, const QString &place,
                       const QString &foreignPlace) const override
    {
        return request::ClientBaseCanSavePerson(name, motherName, place, foreignPlace);
    }
    bool CanSaveFirm(const QString &name, const QString &place, const QString &identifier,
                     const QString &country, const QString &foreignIdentifier) const override
    {
        return request::ClientBaseCanSaveFirm(name, place, identifier, country, foreignIdentifier);
    }
    // The element is kept as serialised text, so later changes to the node do not alter what was
    // recorded.
    void SaveParty(const xml::Node &party) override { saved.append(party.xml()); }
};

} // namespace

TEST(ClientBaseHolder, KeepsTheReferencesUntilReset)
{
    MemoryClientBase first;
    MemoryClientBase second;
    xml::Document companion;
    ClientBaseHolder &holder = ClientBaseHolder::Instance();
    holder.SetClientBase(&first);
    holder.SetDualPickerXML(&companion);
    EXPECT_EQ(holder.PersonDualPickerXML(), &companion);
    EXPECT_EQ(holder.FirmDualPickerXML(), &companion);
    EXPECT_EQ(holder.AddressDualPickerXML(), &companion);
    EXPECT_EQ(holder.ClientBase()->ClientBaseDocumentElement().localName(), u"Ügyféladatbázis"_s);

    holder.RemoveClientBase(&second); // not the installed one: stays
    EXPECT_EQ(holder.ClientBase(), &first);
    holder.RemoveClientBase(&first);
    EXPECT_EQ(holder.ClientBase(), nullptr);

    holder.SetClientBase(&second);
    ClientBaseHolder::Reset();
    // Instance is called again after Reset instead of going on with holder, so the checks hold
    // whether or not Reset replaces the object.
    EXPECT_EQ(ClientBaseHolder::Instance().ClientBase(), nullptr);
    EXPECT_EQ(ClientBaseHolder::Instance().PersonDualPickerXML(), nullptr);
    EXPECT_EQ(ClientBaseHolder::Instance().FirmDualPickerXML(), nullptr);
    EXPECT_EQ(ClientBaseHolder::Instance().AddressDualPickerXML(), nullptr);
}

} // namespace request_model_clientbaseholder_test
} // namespace
