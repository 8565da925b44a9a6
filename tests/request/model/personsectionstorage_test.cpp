#include "request/model/altalanosadatok.h"
#include "request/model/cegazonosito.h"
#include "request/model/cegbejegyzesikerelem.h"
#include "request/model/handlerrules.h"
#include "request/model/kezbesitesimegbizott.h"
#include "request/model/requestdocument.h"
#include "request/model/requestnodes.h"
#include "request/model/sections/general/alrovat_13.h"
#include "request/model/szemelymutato.h"
#include "request/model/termeszetesszemely.h"

#include "framework/kydocument.h"
#include "framework/rovat.h"
#include "framework/xmlreading.h"

#include "support/kftrequest.h"
#include "support/recordingmessages.h"

#include "modeltesting.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#if defined(QUINTARO_JEMALLOC)
extern "C" int mallctl(const char *name, void *oldp, size_t *oldlenp, void *newp, size_t newlen);
#endif

namespace {
namespace request_model_personsectionstorage_test {

using namespace Qt::Literals::StringLiterals;
using namespace request;

namespace {

// The bytes the heap holds in live allocations; -1 where the allocator does not tell (the
// sanitizers' builds).
qint64 heapBytes()
{
#if defined(QUINTARO_JEMALLOC)
    uint64_t epoch = 1;
    size_t size = sizeof(epoch);
    mallctl("epoch", &epoch, &size, &epoch, size);
    size_t value = 0;
    size = sizeof(value);
    if (mallctl("stats.allocated", &value, &size, nullptr, 0) == 0)
        return qint64(value);
#endif
    return -1;
}

TRovat *sectionOf(TRequestDocument &request, int number)
{
    TÁltalánosAdatokBejegyzés *general = request.CégbejegyzésiKérelem()->ÁltalánosAdatok;
    return number == 13 ? general->Rovat_13 : number == 14 ? general->Rovat_14 : general->Rovat_15;
}

// A Kft registration whose section holds `count` persons, each named, saved to the path.
void writeRequest(const QString &path, int section, int count)
{
    TRequestDocument request;
    request.OpenEmptyRegDocument(7);
    TRovat *items = sectionOf(request, section);
    while (items->Alrovatok().size() < count)
        items->ContinueLastAlrovat();
    int i = 0;
    for (TAlrovat *item : items->Alrovatok()) {
        const QString person = u"TermészetesSzemély/Személymutató/"_s;
        kftrequest::Fill(item, person + u"Név"_s, u"Példa Személy %1"_s.arg(++i));
        kftrequest::Fill(item, person + u"Lakóhely/TagoltCím/Hely"_s, u"Budapest"_s);
    }
    ASSERT_TRUE(request.SaveFileAs(path));
}

struct OpenCost
{
    int Handlers = 0;
    qint64 Bytes = -1;
};

OpenCost openCost(const QString &path)
{
    const qint64 before = heapBytes();
    TRequestDocument request;
    EXPECT_TRUE(request.OpenFile(path));
    (void)request.HasErrors();
    const qint64 after = heapBytes();
    return {request.kyDocument()->RegisteredCount(), before < 0 ? -1 : after - before};
}

// The local names of the element's child elements, in order.
QStringList childNames(const xml::Node &element)
{
    QStringList names;
    for (xml::Node child = element.firstChild(); child; child = child.nextSibling())
        if (child.isElement())
            names.append(child.localName());
    return names;
}

} // namespace

// A section of persons (representatives, auditors, board members) holds each item's person and
// firm, not the hundreds of handlers and elements of agents and minors' representatives that
// nobody gave: the model's open of a long list costs a few kilobytes an item. Counted between a
// list of 20 and one of 220 persons, so that the request's fixed part drops out.
TEST(PersonSectionStorage, ALongListOfPersonsCostsAFewKilobytesAnItem)
{
    RecordingMessages messages;
    QTemporaryDir dir;
    constexpr int kFew = 20;
    constexpr int kMany = 220;
    for (int section : {13, 14, 15}) {
        SCOPED_TRACE(section);
        const QString few = dir.filePath(u"few-%1.xml"_s.arg(section));
        const QString many = dir.filePath(u"many-%1.xml"_s.arg(section));
        writeRequest(few, section, kFew);
        writeRequest(many, section, kMany);
        const OpenCost small = openCost(few);
        const OpenCost large = openCost(many);
        const double handlers = double(large.Handlers - small.Handlers) / (kMany - kFew);
        // An item's person, firm and relation: about 90 handlers (400 with every agent made).
        EXPECT_LT(handlers, 120) << "handlers an item";
        if (small.Bytes >= 0) {
            const double bytes = double(large.Bytes - small.Bytes) / (kMany - kFew);
            EXPECT_LT(bytes, 30 * 1024) << "bytes an item";
        }
    }
}

// An agent or a minor's representatives asked for after the open are made where the file would
// hold them, follow the person's tax requirement as the ones made at the open do, and change
// neither the saved file nor whether the document counts as changed. A file that holds them has
// them made at the open, required to be filled.
TEST(PersonSectionStorage, AgentsMadeWhenAskedForStandWhereTheFileHoldsThem)
{
    RecordingMessages messages;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"kérelem.xml"_s);
    writeRequest(path, 13, 2);
    const QByteArray saved = readFile(path);

    TRequestDocument request;
    ASSERT_TRUE(request.OpenFile(path));
    auto *item = static_cast<TAlrovat_13 *>(sectionOf(request, 13)->Alrovatok().first());
    TTermészetesSzemély *person = item->TermészetesSzemély;
    EXPECT_FALSE(person->MadeKézbesítésiMegbízott());
    EXPECT_FALSE(person->MadeKiskorúKépviselője());
    EXPECT_FALSE(item->Cégmutató->MadeKézbesítésiMegbízott());
    const TkyState before = item->State();
    const QString beforeMessage = item->StateString();

    // The person's tax requirement turned before the agents are made.
    person->Személymutató->SetTaxIDNeeded(true);
    person->Személymutató->SetTaxIDNeeded(false);
    TKiskorúKépviselője *representatives = person->KiskorúKépviselője();
    TKézbesítésiMegbízott *agent = person->KézbesítésiMegbízott();
    TKézbesítésiMegbízott *firmAgent = item->Cégmutató->KézbesítésiMegbízott();
    EXPECT_EQ(childNames(person->XMLNode()),
              (QStringList{u"Személymutató"_s, u"AláíróTanúsítvány"_s, u"KézbesítésiMegbízott"_s,
                           u"KiskorúKépviselője"_s}));
    EXPECT_EQ(childNames(item->Cégmutató->XMLNode()),
              (QStringList{u"CégAzonosító"_s, u"KézbesítésiMegbízott"_s}));
    EXPECT_EQ(person->KézbesítésiMegbízott(), agent); // made once
    EXPECT_FALSE(agent->Mandatory());
    EXPECT_FALSE(agent->Személymutató->TaxIDNeeded());
    for (TKépviselőAdatai *one :
         {representatives->KépviselőAdatai1, representatives->KépviselőAdatai2})
        EXPECT_FALSE(one->KézbesítésiMegbízott->Személymutató->TaxIDNeeded());
    person->Személymutató->SetTaxIDNeeded(true);
    EXPECT_TRUE(agent->Személymutató->TaxIDNeeded());
    EXPECT_TRUE(
        representatives->KépviselőAdatai2->KézbesítésiMegbízott->Személymutató->TaxIDNeeded());

    // Empty, they change nothing the lawyer sees or saves.
    EXPECT_EQ(item->State(), before);
    EXPECT_EQ(item->StateString(), beforeMessage);
    EXPECT_FALSE(firmAgent->Changed());
    EXPECT_FALSE(request.IsDocumentModified());
    const QString again = dir.filePath(u"újra.xml"_s);
    ASSERT_TRUE(request.SaveFileAs(again));
    auto first = xml::Document::parse(saved, DocumentReadOptions());
    auto second = xml::Document::parse(readFile(again), DocumentReadOptions());
    EXPECT_EQ(second->documentElement().xml(), first->documentElement().xml());

    // Filled and saved, the agent is in the file and made at its open, to be filled.
    Enter(agent->Személymutató->Név, u"Megbízott Márta"_s);
    EXPECT_TRUE(request.IsDocumentModified());
    ASSERT_TRUE(request.SaveFileAs(again));
    TRequestDocument reopened;
    ASSERT_TRUE(reopened.OpenFile(again));
    auto *reopenedItem = static_cast<TAlrovat_13 *>(sectionOf(reopened, 13)->Alrovatok().first());
    TKézbesítésiMegbízott *loaded = reopenedItem->TermészetesSzemély->MadeKézbesítésiMegbízott();
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->Mandatory());
    EXPECT_EQ(CurrentText(loaded->Személymutató->Név), u"Megbízott Márta"_s);
    EXPECT_FALSE(reopenedItem->TermészetesSzemély->MadeKiskorúKépviselője());
    EXPECT_FALSE(reopened.IsDocumentModified());
}

} // namespace request_model_personsectionstorage_test
} // namespace
