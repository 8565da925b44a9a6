// A document of about 1.7 MB (88,573 elements, eleven levels): bare libxml2 parse against parse,
// binding a handler to every element at a running position and reading the root state; then the
// cost of one edit.
#include "framework/kydocument.h"
#include "framework/kynodehandler.h"
#include "framework/xmlreading.h"

#include "ratioreporter.h"

#include <libxml/parser.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kFanOut = 3;
// Levels run from 0 to 10, so the last one holds 3^10 = 59,049 leaves, and the whole tree (3^11 -
// 1) / 2 = 88,573 elements.
constexpr int kDepth = 11;

void writeTree(QString &out, int level)
{
    if (level == kDepth - 1) {
        out += u"<Adat>érték</Adat>"_s;
        return;
    }
    out += u"<Csoport>"_s;
    for (int i = 0; i < kFanOut; ++i)
        writeTree(out, level + 1);
    out += u"</Csoport>"_s;
}

// Built on the first call and kept for the life of the process, so both parse benchmarks read the
// same bytes.
const QByteArray &documentText()
{
    static const QByteArray text = [] {
        QString out = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"_s;
        writeTree(out, 0);
        return out.toUtf8();
    }();
    return text;
}

// Binds depth first. Only the outermost call passes a path on; the recursive ones get nullptr, so
// the path is collected once, after the whole tree is bound.
void bindChildren(TkyNodeHandler *handler, QList<TkyNodeHandler *> *path)
{
    int position = 0;
    const xml::Node node = handler->XMLNode();
    // A leaf's first child is its text, not an element, which ends the recursion.
    if (!node.firstChild().isElement())
        return;
    TkyNodeHandler *first = nullptr;
    // The loop ends only because AutoChild moves position past the child it binds.
    while (xml::Node child = node.child(position)) {
        TkyNodeHandler *h = handler->AutoChild(child.localName(), position, false, {}, {}, false);
        if (!first)
            first = h;
        bindChildren(h, nullptr);
    }
    CheckNoUnreadChildNode(node, position);
    if (path && first) {
        path->append(first);
        // Follow the first child down to a leaf.
        for (TkyNodeHandler *h = first; h->XMLNode().firstChild().isElement();) {
            // Each level is searched from its start, since the path follows first children only.
            int p = 0;
            h = h->GetChild(h->XMLNode().firstChild().localName(), p);
            path->append(h);
        }
    }
}

std::unique_ptr<TkyDocument> openAndBind(QList<TkyNodeHandler *> *path = nullptr)
{
    auto document =
        std::make_unique<TkyDocument>(xml::Document::parse(documentText(), DocumentReadOptions()));
    TkyNodeHandler *root = document->DocumentElementHandler();
    bindChildren(root, path);
    // Keeps the compiler from dropping the read of the root state, which is part of the measured
    // work.
    benchmark::DoNotOptimize(root->State());
    return document;
}

void BM_BareParse(benchmark::State &state)
{
    const QByteArray &text = documentText();
    for (auto _ : state) {
        xmlDocPtr doc =
            xmlReadMemory(text.constData(), int(text.size()), nullptr, nullptr, XML_PARSE_NONET);
        benchmark::DoNotOptimize(doc);
        xmlFreeDoc(doc);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond);

void BM_ParseBindValidate(benchmark::State &state)
{
    // The returned document is dropped at once, so its destructor runs inside the timed loop, as
    // xmlFreeDoc does in BM_BareParse.
    for (auto _ : state)
        openAndBind();
    state.SetBytesProcessed(state.iterations() * documentText().size());
}
BENCHMARK(BM_ParseBindValidate)->Unit(benchmark::kMillisecond);

void BM_EditOneLeaf(benchmark::State &state)
{
    QList<TkyNodeHandler *> path;
    auto document = openAndBind(&path);
    TkyNodeHandler *root = document->DocumentElementHandler();
    TkyNodeHandler *leaf = path.last();
    int flip = 0;
    quint64 updates = 0;
    for (auto _ : state) {
        // The count is taken around both the edit and the root read, and overwritten each time, so
        // the counter shows the last edit alone.
        const quint64 before = TkyNodeHandler::UpdateStateCount();
        // The text goes from érték to kettő, then egy, then kettő again, so no iteration writes
        // the value already there.
        leaf->SetXMLNodeText(flip++ % 2 ? u"egy"_s : u"kettő"_s);
        benchmark::DoNotOptimize(root->State());
        updates = TkyNodeHandler::UpdateStateCount() - before;
    }
    state.counters["UpdateState_calls"] = double(updates);
    // The path leaves out the root: 10 handlers from level 1 to the leaf, plus 1, gives 11.
    state.counters["path_length"] = double(path.size() + 1);
}
BENCHMARK(BM_EditOneLeaf)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Asking for the size here also builds the text before any benchmark runs, so no timing
    // includes it.
    std::printf("document: %lld bytes\n", static_cast<long long>(documentText().size()));
    return RunWithRatios(argc, argv, {{"BM_ParseBindValidate", "BM_BareParse"}});
}
