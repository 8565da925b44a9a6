/*
 * Times the reference tables in two ways: loading them after a reset, and looking up postal codes
 * over and over. The load resets inside its timed loop, the lookups once before theirs. The main
 * function runs both through a RatioReporter, and what BenchmarkResult makes of that reporter
 * becomes the exit code.
 */
#include "framework/countrycodes.h"
#include "framework/irszdb.h"
#include "framework/referencetables.h"
#include "framework/teaor.h"
#include "request/model/attachmentnames.h"

#include "ratioreporter.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

// Everything the program reads from its tables at start-up and on first use: postal codes,
// districts, activity codes, country codes and every attachment-name list.
static void LoadAllTables(benchmark::State &state)
{
    for (auto _ : state) {
        // Inside the loop, so that no iteration starts from what the previous one loaded; the cost
        // of the reset is timed too.
        ReferenceTables::Reset();
        LoadZipNoList(u"IRSZ"_s);
        LoadDistList(u"KER"_s);
        TEAORDictionaries::LoadTEAORZList(u"TEAOR"_s);
        NameValueList countries;
        LoadAllCountryCodes(countries);
        QStringList names;
        for (int firmTypeID = 1; firmTypeID <= 22; ++firmTypeID)
            names = request::AttachmentNames(firmTypeID);
        benchmark::DoNotOptimize(names);
        benchmark::DoNotOptimize(IsZipNoInDB(u"1011"_s, u"Budapest"_s));
    }
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

static void ZipNoLookups(benchmark::State &state)
{
    // Outside the loop: whatever the first lookup has to load falls into the first iteration
    // alone.
    ReferenceTables::Reset();
    for (auto _ : state) {
        benchmark::DoNotOptimize(IsZipNoInDB(u"9985"_s, u"felsőszölnök"_s));
        benchmark::DoNotOptimize(SettlementsOfZipNo(u"7838"_s));
    }
}
BENCHMARK(ZipNoLookups);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return BenchmarkResult(reporter);
}
