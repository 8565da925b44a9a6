// The clean copy of a large request-sized document (about 90,000 elements ten levels deep, about
// 1 MB of XML) with its SHA-1, against libxml2 writing the same DOM as it is.
#include "framework/kydocument.h"
#include "framework/kynodehandler.h"
#include "framework/xmlcleaner.h"

#include "ratioreporter.h"

#include <QCryptographicHash>

#include <benchmark/benchmark.h>
#include <libxml/tree.h>

#include <cstdio>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kFanOut = 3;
// The element count is 3 + 9 + ... + 3^10 = 88,572, of which 3^10 = 59,049 are leaves, so one more
// level roughly triples the work.
constexpr int kDepth = 10;

struct Fixture
{
    std::unique_ptr<TkyDocument> document;
    std::unique_ptr<TXMLCleaner> cleaner;
    int elements = 0;
    qsizetype bytes = 0;
};

// Inner elements are optional and kept through their changed leaves; every fourth leaf is an
// optional empty one that the copy drops, every seventh inner element is mandatory.
void grow(Fixture &fixture, TkyNodeHandler *parent, int level, int &counter)
{
    int position = 0;
    for (int i = 0; i < kFanOut; ++i) {
        // The counter is shared by the whole recursion and numbers elements parent first. The
        // first path down takes 0 to 9, so the first leaf is n = 9 with the text "9", and the
        // first empty leaf is n = 24.
        const int n = counter++;
        const bool leaf = level == kDepth;
        TkyNodeHandler *child = parent->AutoChild(
            (leaf ? u"M%1"_s : u"Cs%1"_s).arg(i), position, !leaf && n % 7 == 0, {},
            leaf && n % 4 != 0 ? QString::number(n % 1000) : QString(), false);
        ++fixture.elements;
        if (!leaf)
            grow(fixture, child, level + 1, counter);
    }
}

Fixture &fixture()
{
    // Built on the first call and then shared by both benchmarks, so they work on the same DOM.
    // Each calls this before its timing loop, which keeps the building out of the measured time.
    static Fixture f = [] {
        Fixture f;
        auto dom = std::make_shared<xml::Document>();
        dom->documentNode().appendChild(dom->createElement(u"Nyomtatvány"_s, u"urn:doc"_s));
        f.document = std::make_unique<TkyDocument>(dom);
        TkyNodeHandler *root = f.document->DocumentElementHandler();
        root->SetMandatory(true);
        int counter = 0;
        grow(f, root, 1, counter);
        // Measured on the full source DOM, empty optional leaves included, so it is not the size
        // of the clean copy.
        f.bytes = dom->toBytes().size();

        TXMLCleanerConfig config;
        config.DocumentNamespace = u"urn:doc"_s;
        config.XSDLocation = u"doc.xsd"_s;
        TXSDNamespacesList namespaces;
        namespaces.LoadFromJson(R"({"a": "urn:a", "b": "urn:b", "c": "urn:c"})");
        QString map = u"{"_s;
        for (int i = 0; i < kFanOut; ++i) {
            // One hash for each of the root's child names that grow() makes at level 1. The cast
            // to quint32 below prints a negative hash as its 32-bit pattern, so -1 becomes
            // ffffffff and not a signed number.
            const qint32 hash = XSDPathHash(u"/Nyomtatvány/Cs%1"_s.arg(i));
            map += u"%1\"%2\": \"%3\""_s.arg(i ? u","_s : QString())
                       .arg(quint32(hash), 0, 16)
                       .arg(QChar(u'a' + i));
        }
        map += u'}';
        TXSDPathPrefixes prefixes;
        prefixes.LoadFromJson(map.toUpper().toUtf8());
        f.cleaner = std::make_unique<TXMLCleaner>(config, namespaces, prefixes);
        return f;
    }();
    return f;
}

void BM_CleanCopyAndDigest(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        std::unique_ptr<xml::Document> clean;
        if (!f.cleaner->CloneToCleanXMLDocument(*f.document, clean)) {
            state.SkipWithError("clean copy failed");
            return;
        }
        // Turning the copy into text is part of the measured time, as is the digest. SHA-1 runs
        // over the UTF-16 code units, two bytes each, hence size() * 2.
        const QString text = clean->toString();
        const QByteArray digest = QCryptographicHash::hash(
            QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2),
            QCryptographicHash::Sha1);
        benchmark::DoNotOptimize(digest.constData());
    }
    state.counters["elements"] = f.elements;
    state.counters["MB"] = double(f.bytes) / 1e6;
}

void BM_Libxml2Dump(benchmark::State &state)
{
    Fixture &f = fixture();
    // The pointer is borrowed from the fixture's document, which still owns the tree, so it must
    // not be freed here.
    auto *doc = static_cast<xmlDocPtr>(f.document->XMLDocument()->raw());
    for (auto _ : state) {
        xmlChar *buffer = nullptr;
        int size = 0;
        xmlDocDumpMemory(doc, &buffer, &size);
        benchmark::DoNotOptimize(buffer);
        // xmlDocDumpMemory allocates a new buffer on each pass; without this the benchmark would
        // leak a whole document per iteration.
        xmlFree(buffer);
    }
}

BENCHMARK(BM_CleanCopyAndDigest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Libxml2Dump)->Unit(benchmark::kMillisecond);

// Keeps the per-iteration times so that the ratio can be printed after the run.

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    // Initialize has already taken the library's own flags out of argv, so whatever is left is a
    // mistyped option and ends the run.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double clean = reporter.Seconds("BM_CleanCopyAndDigest");
    const double dump = reporter.Seconds("BM_Libxml2Dump");
    // The ratio is printed only when both times are positive, which also rules out a division by
    // zero.
    if (clean > 0 && dump > 0)
        std::printf("clean copy + SHA-1 / libxml2 dump: %.2f\n", clean / dump);
    benchmark::Shutdown();
    return BenchmarkResult(reporter);
}
