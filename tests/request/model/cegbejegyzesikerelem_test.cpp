/*
 * Drives whole registration requests through their model objects and checks links between nodes
 * that lie far apart in the tree. The applicant's name and address are mirrored in the first
 * company name and seat, the model contract choice reaches the contact items, and the activities
 * keep their numbering. Text goes in through one handler and the effect is read from another, from
 * its state, or from the document after saving and reopening it. The last test looks up general
 * sections by number in both kinds of request.
 */
#include "request/model/cegbejegyzesikerelem.h"

#include "request/model/adatlap.h"
#include "request/model/altalanosadatok.h"
#include "request/model/eljarasadatai.h"
#include "request/model/emailcim.h"
#include "request/model/kerelmezoadatai.h"
#include "request/model/orszag.h"
#include "request/model/requestdocument.h"
#include "request/model/requestnodes.h"
#include "request/model/sections/alrovat_cimvaltozasidopontja.h"
#include "request/model/sections/general/alrovat_02.h"
#include "request/model/sections/general/alrovat_45.h"
#include "request/model/sections/rovat_01.h"
#include "request/model/sections/rovat_09.h"
#include "request/model/sections/rovat_45.h"
#include "request/model/tagoltcim.h"
#include "request/model/valtozasbejegyzesikerelem.h"

#include "framework/kydocument.h"
#include "framework/records.h"

#include "modeltesting.h"
#include "support/recordingmessages.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
namespace request_model_cegbejegyzesikerelem_test {

using namespace Qt::Literals::StringLiterals;
using namespace request;

namespace {

// A new registration request with shortcuts to the nodes used below. The pointers lead into the
// document that request holds, so they are usable only as long as this object lives.
struct Registration
{
    TRequestDocument request;
    TCégbejegyzésiKérelem *kérelem = nullptr;
    int changes = 0; // text-changed events of the document

    explicit Registration(TFirmTypeID code = 7)
    {
        request.OpenEmptyRegDocument(code);
        kérelem = request.CégbejegyzésiKérelem();
        // Set after the document is opened, so that building it is not counted. The lambda keeps
        // this, so a copy of the object would still count into the original.
        request.OnDocumentChanged = [this] { ++changes; };
    }
    TKérelmezőAdatai *applicant() const { return kérelem->Adatlap->KérelmezőAdatai; }
    TAlrovat_02 *name() const
    {
        // The cast gives null when the first item has another class, so callers assert the result
        // before using it.
        return dynamic_cast<TAlrovat_02 *>(kérelem->ÁltalánosAdatok->Rovat_02->Alrovatok().at(0));
    }
    TTagoltCím *seat() const
    {
        return dynamic_cast<TAlrovat_05 *>(kérelem->ÁltalánosAdatok->Rovat_05->Alrovatok().at(0))
            ->Cím;
    }
};

// The texts come as UTF-8 literals; the fields not named here keep what a new TCím holds.
TCím address(const char *ország, const char *irsz, const char *hely, const char *terület)
{
    TCím cím;
    cím.Ország = QString::fromUtf8(ország);
    cím.Irsz = QString::fromUtf8(irsz);
    cím.Hely = QString::fromUtf8(hely);
    cím.Terület = QString::fromUtf8(terület);
    return cím;
}

} // namespace

TEST(TCégbejegyzésiKérelem, ApplicantAndCompanyMirrorEachOther)
{
    Registration r;
    ASSERT_TRUE(r.name());
    ASSERT_TRUE(r.seat());
    struct Case
    {
        const char *name;
        bool fromApplicant;
        const char *text;
    };
    // The direction changes with each case, so every edit meets a target that already holds a
    // different text or none, and the third shows that a copy from the company side leaves the
    // applicant's side still linked.
    const Case cases[] = {
        {"applicant's name", true, "Alfa Kereskedelmi Kft."},
        {"company name", false, "Béta Szolgáltató Kft."},
        {"applicant's name again", true, "Gamma Kft."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TkyNodeHandler *source = c.fromApplicant ? r.applicant()->Név : r.name()->Név;
        TkyNodeHandler *target = c.fromApplicant ? r.name()->Név : r.applicant()->Név;
        r.changes = 0;
        Enter(source, QString::fromUtf8(c.text));
        EXPECT_EQ(CurrentText(target), QString::fromUtf8(c.text));
        EXPECT_EQ(target->State(), kysOK);
        // One change by the user and one by the copy; the copy does not copy back.
        EXPECT_EQ(r.changes, 2);
    }

    // The two addresses differ in every field, the country included, so a field left out of the
    // copy in the second direction would show as a difference.
    const TCím first = address("", "9021", "Győr", "Baross Gábor");
    const TCím second = address("AT", "1010", "Wien", "Graben");
    r.applicant()->Tagoltcím->SetCím(first);
    TCím seen;
    r.seat()->GetCím(seen);
    EXPECT_EQ(seen, first);
    r.seat()->SetCím(second);
    r.applicant()->Tagoltcím->GetCím(seen);
    EXPECT_EQ(seen, second);
    EXPECT_EQ(CurrentText(r.applicant()->Tagoltcím->Ország), u"AT"_s);
}

TEST(TCégbejegyzésiKérelem, CopiesReachOnlyTheFirstItem)
{
    Registration r;
    r.kérelem->ÁltalánosAdatok->Rovat_02->ContinueLastAlrovat();
    auto *second =
        dynamic_cast<TAlrovat_02 *>(r.kérelem->ÁltalánosAdatok->Rovat_02->Alrovatok().at(1));
    ASSERT_TRUE(second);
    Enter(second->Név, u"Második Név Kft."_s);
    // The applicant mirrors item 0 alone. Had the second item been copied too, this would read
    // "Második Név Kft.".
    EXPECT_EQ(CurrentText(r.applicant()->Név), QString()); // the first item's empty name
    Enter(r.applicant()->Név, u"Első Név Kft."_s);
    EXPECT_EQ(CurrentText(r.name()->Név), u"Első Név Kft."_s);
    EXPECT_EQ(CurrentText(second->Név), u"Második Név Kft."_s);
}

TEST(TCégbejegyzésiKérelem, ModelContractForbidsAnEMailInSection45)
{
    RecordingMessages messages;
    QTemporaryDir dir;
    // The first document ends with the inner block, so the second half knows only what the file
    // holds.
    const QString path = dir.filePath(u"egyszerűsített.xml"_s);
    {
        Registration r;
        auto *contact =
            dynamic_cast<TAlrovat_45 *>(r.kérelem->ÁltalánosAdatok->Rovat_45->Alrovatok().at(0));
        ASSERT_TRUE(contact);
        Enter(contact->EMail, u"info@alfa.hu"_s);
        Enter(contact->ElektronikusKézbesítésiCím, u"kezbesites@alfa.hu"_s);
        // Both addresses are entered before the choice is made. The message must be absent at this
        // point, which proves that the choice alone brings it about and not the e-mail address by
        // itself.
        EXPECT_NE(contact->StateString(),
                  u"E-mail cím egyszerűsített cégeljárás esetén nem adható meg."_s);
        Enter(r.kérelem->Adatlap->EljárásAdatai->Szerződésminta, u"igen"_s);
        EXPECT_TRUE(contact->SimplifiedChange());
        EXPECT_EQ(contact->State(), kysError);
        EXPECT_EQ(contact->StateString(),
                  u"E-mail cím egyszerűsített cégeljárás esetén nem adható meg."_s);
        // An item added later knows it too.
        r.kérelem->ÁltalánosAdatok->Rovat_45->ContinueLastAlrovat();
        auto *added =
            dynamic_cast<TAlrovat_45 *>(r.kérelem->ÁltalánosAdatok->Rovat_45->Alrovatok().at(1));
        EXPECT_TRUE(added->SimplifiedChange());
        ASSERT_TRUE(r.request.SaveFileAs(path));
    }
    TRequestDocument loaded;
    ASSERT_TRUE(loaded.OpenFile(path));
    auto *contact = dynamic_cast<TAlrovat_45 *>(
        loaded.CégbejegyzésiKérelem()->ÁltalánosAdatok->Rovat_45->Alrovatok().at(0));
    // The flag has to be set again from the loaded choice, without a new entry by the user, and
    // setting it must not mark the freshly opened document as modified.
    EXPECT_TRUE(contact->SimplifiedChange());
    EXPECT_EQ(contact->State(), kysError);
    EXPECT_FALSE(loaded.IsDocumentModified());
}

TEST(TRovat_09, TheMainActivityStaysFirstAndIsNotCountedAgain)
{
    RecordingMessages messages;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"tevékenység.xml"_s);
    {
        Registration r;
        TRovat_09 *rovat = r.kérelem->ÁltalánosAdatok->Rovat_09;
        // The main activity is held in Alrovat1, apart from Alrovatok(). One continuation
        // therefore gives two items in that list and three activities in all.
        ASSERT_TRUE(rovat->Alrovat1);
        EXPECT_EQ(CurrentText(rovat->Alrovat1->Sorszám()), u"1"_s);
        EXPECT_EQ(CurrentText(ChildHandler(rovat->Alrovat1, u"Főtevékenység"_s)), u"igen"_s);
        rovat->ContinueLastAlrovat();
        const QString codes[] = {u"6201"_s, u"6202"_s, u"6201"_s};
        const QString names[] = {u"Számítógépes programozás"_s,
                                 u"Információ-technológiai szaktanácsadás"_s,
                                 u" Számítógépes programozás "_s};
        QList<TAlrovat *> items{rovat->Alrovat1};
        items += rovat->Alrovatok();
        ASSERT_EQ(items.size(), 3);
        for (int i = 0; i < 3; ++i) {
            Enter(ChildHandler(items[i], u"TEÁOR25"_s), codes[i]);
            Enter(ChildHandler(items[i], u"TevékenységiKörMegnevezés"_s), names[i]);
            EXPECT_EQ(CurrentText(items[i]->Sorszám()), QString::number(i + 1));
        }
        TTevékenységiKörList list;
        // The list already holds 6202, so the section's second activity is a repeat and only 6201
        // is added, at index 1. The third activity has the same code and, once its outer spaces
        // are trimmed, the same name, so the count stays at 2.
        list.Add({u"6202"_s, u"Információ-technológiai szaktanácsadás"_s});
        rovat->AddToTevékenységiKörList(list);
        ASSERT_EQ(list.Count(), 2); // the trimmed third equals the first
        EXPECT_EQ(list[1].TEÁOR, u"6201"_s);
        EXPECT_EQ(list[1].Megnevezés, u"Számítógépes programozás"_s);
        ASSERT_TRUE(r.request.SaveFileAs(path));
    }
    // The second round opens the file that the first one wrote. A main activity saved twice or
    // moved into the list would change the size or the last number there.
    for (int round = 0; round < 2; ++round) {
        TRequestDocument loaded;
        ASSERT_TRUE(loaded.OpenFile(path));
        TRovat_09 *rovat = loaded.CégbejegyzésiKérelem()->ÁltalánosAdatok->Rovat_09;
        EXPECT_EQ(rovat->Alrovatok().size(), 2);
        EXPECT_EQ(CurrentText(ChildHandler(rovat->Alrovat1, u"TEÁOR25"_s)), u"6201"_s);
        EXPECT_EQ(CurrentText(rovat->Alrovatok().last()->Sorszám()), u"3"_s);
        ASSERT_TRUE(loaded.SaveFileAs(path));
    }
}

// A general section is found by its number in both kinds of request; a number that the kind has
// no section of gives null.
TEST(TÁltalánosAdatokBase, RovatByNumberFindsTheSectionOfEachKind)
{
    Registration r;
    TÁltalánosAdatokBejegyzés *bejegyzés = r.kérelem->ÁltalánosAdatok;
    EXPECT_EQ(bejegyzés->RovatByNumber(1), static_cast<TRovat *>(bejegyzés->Rovat_01));
    EXPECT_EQ(bejegyzés->RovatByNumber(2), bejegyzés->Rovat_02);
    EXPECT_EQ(bejegyzés->RovatByNumber(9), static_cast<TRovat *>(bejegyzés->Rovat_09));
    EXPECT_EQ(bejegyzés->RovatByNumber(45), static_cast<TRovat *>(bejegyzés->Rovat_45));
    EXPECT_EQ(bejegyzés->RovatByNumber(63), bejegyzés->Rovat_63);
    EXPECT_EQ(bejegyzés->RovatByNumber(22), nullptr); // change requests only
    EXPECT_EQ(bejegyzés->RovatByNumber(12), nullptr); // no such section

    // The change request has its own class for the general data: it has 22 and 64, lacks 1 and 9,
    // and shares 16 with the registration.
    TRequestDocument change;
    change.OpenEmptyChangeDocument(7);
    TÁltalánosAdatokVáltozás *változás = change.VáltozásbejegyzésiKérelem()->ÁltalánosAdatok;
    EXPECT_EQ(változás->RovatByNumber(22), változás->Rovat_22);
    EXPECT_EQ(változás->RovatByNumber(64), változás->Rovat_64);
    EXPECT_EQ(változás->RovatByNumber(16), változás->Rovat_16);
    EXPECT_EQ(változás->RovatByNumber(1), nullptr);
    EXPECT_EQ(változás->RovatByNumber(9), nullptr);
}

} // namespace request_model_cegbejegyzesikerelem_test
} // namespace
