// The client base of 20,000 clients with every field filled in (three persons to a firm), written
// as the program writes it: its read at the start (deciphered, checked against the stores' bounds
// and parsed without a tree, its text kept for the first use and the next save's fold-in) against
// a bare libxml2 parse of its deciphered text; the start with the first use that builds the tree;
// and loading it whole into an empty base (Ügyfelek › Adatbázis betöltése: each client found or
// not among those before it, appended, the base saved), each against the same bare parse. After
// the ratios come the resident memory a read adds and the same read of a base indented by another
// tool. Last, the worst shapes a store's read takes, one for each of its bounds (the hostile-shape
// table's), each read as the start reads it, and with its first use, against a bare libxml2 parse
// of its text.
//
// `bench_clientbase --write_stores=<folder>` writes these files into the folder instead and ends,
// to measure the real program's start with them (copied as Cb.dat into its configuration folder):
// clients.dat (the 20,000 clients), clients-indented.dat and shape-<n>.dat (n as the shapes below).
#include "shell/services/clientbase.h"

#include "framework/cipher.h"
#include "framework/codepage.h"
#include "framework/usermessages.h"
#include "framework/valuelimits.h"
#include "framework/xmlreading.h"

#include "heapmemory.h"
#include "ratioreporter.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kClients = 20000;

class SilentMessages : public IUserMessages
{
public:
    int ShowMessageBox(const QString &, const QString &, TMessageKind, TMessageButtons,
                       int defaultButton) override
    {
        return defaultButton;
    }
};

QString person(int serial)
{
    return u"<Személymutató><Név>Dr. Szentgyörgyi-Kovácsné Balogh Erzsébet Mária %1</Név>"
           u"<SzületésiIdő>1968-04-23</SzületésiIdő><AnyjaNeve>Hajdúszoboszlai Terézia Margit"
           u"</AnyjaNeve><AdóazonosítóJel>8412345678</AdóazonosítóJel><KülföldiAdóazonosítóJel>"
           u"DE 12 345 678 901</KülföldiAdóazonosítóJel><Ország>Németország</Ország><Lakóhely>"
           u"<TagoltCím><Ország>Magyarország</Ország><Irsz>1138</Irsz><Hely>Budapest</Hely><Ker>"
           u"XIII.</Ker><Terület>Szent István</Terület><Jelleg>körút</Jelleg><Hsz>178/B</Hsz>"
           u"<Épület>C</Épület><Lépcsőház>II.</Lépcsőház><Szint>4.</Szint><Ajtó>17</Ajtó>"
           u"</TagoltCím></Lakóhely><KülföldiLakóhely><TagoltCím><Ország>Németország</Ország>"
           u"<Irsz>80331</Irsz><Hely>München</Hely><Ker>Altstadt-Lehel</Ker><Terület>Maximilian"
           u"</Terület><Jelleg>straße</Jelleg><Hsz>1024</Hsz><Épület>Hinterhaus</Épület>"
           u"<Lépcsőház>A</Lépcsőház><Szint>3.</Szint><Ajtó>12</Ajtó></TagoltCím>"
           u"</KülföldiLakóhely></Személymutató>"_s.arg(serial);
}

QString firm(int serial)
{
    return u"<Cégmutató><CégAzonosító><Cégjegyzékszám>01-09-%1</Cégjegyzékszám>"
           u"<NyilvántartásiSzám>12345678</NyilvántartásiSzám><KülföldiNyilvántartásiSzám>HRB "
           u"%1</KülföldiNyilvántartásiSzám><KülföldiNyilvántartóHatóságNeve>Amtsgericht München"
           u"</KülföldiNyilvántartóHatóságNeve><EUID>HUOCCSZ.01-09-%1</EUID><NincsEUID>false"
           u"</NincsEUID><Név>Szentgyörgyi és Társa Ingatlanforgalmazó Kft. %1</Név><TagoltCím>"
           u"<Ország>Magyarország</Ország><Irsz>9021</Irsz><Hely>Győr</Hely><Ker>Belváros</Ker>"
           u"<Terület>Szent István</Terület><Jelleg>út</Jelleg><Hsz>10/A</Hsz><Épület>B</Épület>"
           u"<Lépcsőház>I.</Lépcsőház><Szint>2.</Szint><Ajtó>205</Ajtó></TagoltCím><Adószám>"
           u"12345678-2-08</Adószám><KülföldiAdószám>DE123456789</KülföldiAdószám><Ország>"
           u"Németország</Ország></CégAzonosító></Cégmutató>"_s.arg(serial, 6, 10, QChar(u'0'));
}

struct Folders
{
    QTemporaryDir root;
    QString base;     // Cb.dat of the configuration folder
    QString other;    // the same clients, to be loaded into an empty base
    QString indented; // the same, every element on a line of its own
    QByteArray utf8;  // the base's text, for the bare parse
};

Folders &folders()
{
    static Folders f = [] {
        Folders made;
        qputenv("QUINTARO_CONFIG_DIR", QFile::encodeName(made.root.path()));
        shell::ClientBase base;
        base.Load();
        for (int i = 0; i < kClients; ++i)
            base.AppendParty(
                xml::Document::parse(i % 4 == 3 ? firm(i) : person(i), DocumentReadOptions())
                    ->documentElement());
        base.Save();
        made.base = base.FileName();
        made.other = made.root.filePath(u"Ugyfelek.dat"_s);
        QFile::copy(made.base, made.other);
        QString text = FromCP1250(DecryptFileToBytes(made.base));
        made.utf8 = text.toUtf8();
        text.replace(u"><"_s, u">\r\n    <"_s);
        made.indented = made.root.filePath(u"Indented.dat"_s);
        EncryptStringToFile(text, made.indented);
        return made;
    }();
    return f;
}

void BM_BareParse(benchmark::State &state)
{
    const QByteArray &text = folders().utf8;
    for (auto _ : state) {
        xmlDocPtr doc = xmlReadMemory(text.constData(), int(text.size()), nullptr, nullptr,
                                      XML_PARSE_NONET | XML_PARSE_HUGE);
        benchmark::DoNotOptimize(doc);
        xmlFreeDoc(doc);
    }
}
BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The start's read of the client base in the folders, timed, with the most resident memory one
// read adds (MiB); a read whose count of entries opened fails the check skips with the error.
// firstUse: the tree the start puts off is built in the timed run too, as the first dialog of
// the base builds it.
template<typename Check>
void TimeLoads(benchmark::State &state, Check opened, const char *error, bool firstUse = false)
{
    double grown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GiveFreeMemoryBack();
        const double before = ResidentMiB();
        state.ResumeTiming();
        shell::ClientBase base;
        base.Load();
        if (firstUse)
            benchmark::DoNotOptimize(base.DocumentElement());
        state.PauseTiming();
        grown = std::max(grown, ResidentMiB() - before);
        if (!opened(base.DocumentElement().childCount()))
            state.SkipWithError(error);
        state.ResumeTiming();
    }
    state.counters["MiB"] = grown;
}

void BM_ClientBaseLoad(benchmark::State &state)
{
    const bool indented = state.range(0) != 0;
    Folders &f = folders();
    if (indented)
        QFile::remove(f.base), QFile::copy(f.indented, f.base);
    TimeLoads(
        state, [](auto clients) { return clients == kClients; }, "the base did not open whole");
}
BENCHMARK(BM_ClientBaseLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The start's read and the first use of the flat base.
void BM_ClientBaseFirstUse(benchmark::State &state)
{
    Folders &f = folders();
    QFile::remove(f.base);
    QFile::copy(f.other, f.base);
    TimeLoads(
        state, [](auto clients) { return clients == kClients; }, "the base did not open whole",
        true);
}
BENCHMARK(BM_ClientBaseFirstUse)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ClientBaseImport(benchmark::State &state)
{
    Folders &f = folders();
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(f.base);
        shell::ClientBase base;
        base.Load();
        const qint64 texts = shell::ClientBase::DisplayTextsBuilt();
        state.ResumeTiming();
        base.Import(f.other);
        state.PauseTiming();
        if (base.DocumentElement().childCount() != kClients)
            state.SkipWithError("the base did not load whole");
        state.counters["texts"] = double(shell::ClientBase::DisplayTextsBuilt() - texts);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ClientBaseImport)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The worst shapes of the stores' bounds (valuelimits.h), as the hostile-shape table writes them.
enum StoreShape { EmptyIndented, TextsOfManyNames, LongNames, LongText, StoreShapes };

QString storeShapeText(StoreShape shape)
{
    QByteArray inside;
    switch (shape) {
    case EmptyIndented:
        inside = QByteArray("\r\n <e/>").repeated(MaxStoreNodes - 2);
        break;
    case TextsOfManyNames:
        for (qsizetype i = 0; i < MaxStoreTextRuns - 1; ++i) {
            const QByteArray name = "e" + QByteArray::number(i % (MaxDistinctNames - 1), 36);
            inside += "<" + name + ">a</" + name + ">";
        }
        break;
    case LongNames:
        for (qsizetype i = 0; i < MaxStoreFileBytes / 2 / 1000; ++i) {
            const QByteArray name = QByteArray::number(i).rightJustified(480, 'n');
            inside += "<" + name + ">a</" + name + ">";
        }
        break;
    case LongText:
        inside = "<e>" + QByteArray(MaxStoreFileBytes - 200, 'a') + "</e>";
        break;
    case StoreShapes:
        break;
    }
    return QString::fromUtf8("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Nyomtatvány>" +
                             inside + "</Nyomtatvány>");
}

// Each shape's enciphered file and its text in UTF-8, made once.
struct ShapeFiles
{
    QString enciphered[StoreShapes];
    QByteArray utf8[StoreShapes];
};

ShapeFiles &shapeFiles()
{
    static ShapeFiles files = [] {
        ShapeFiles made;
        for (int shape = 0; shape < StoreShapes; ++shape) {
            const QString text = storeShapeText(StoreShape(shape));
            made.enciphered[shape] = folders().root.filePath(u"alak-%1.dat"_s.arg(shape));
            EncryptStringToFile(text, made.enciphered[shape]);
            made.utf8[shape] = text.toUtf8();
        }
        return made;
    }();
    return files;
}

void BM_StoreShapeBareParse(benchmark::State &state)
{
    const QByteArray &text = shapeFiles().utf8[state.range(0)];
    for (auto _ : state) {
        xmlDocPtr doc = xmlReadMemory(text.constData(), int(text.size()), nullptr, nullptr,
                                      XML_PARSE_NONET | XML_PARSE_HUGE);
        benchmark::DoNotOptimize(doc);
        xmlFreeDoc(doc);
    }
}
BENCHMARK(BM_StoreShapeBareParse)->DenseRange(0, StoreShapes - 1)->Unit(benchmark::kMillisecond);

// The start's read of the shape as the client base, with the resident memory it adds.
void BM_StoreShapeLoad(benchmark::State &state)
{
    Folders &f = folders();
    QFile::remove(f.base);
    QFile::copy(shapeFiles().enciphered[state.range(0)], f.base);
    TimeLoads(
        state, [](auto clients) { return clients > 0; }, "the shape did not open");
}
BENCHMARK(BM_StoreShapeLoad)->DenseRange(0, StoreShapes - 1)->Unit(benchmark::kMillisecond);

// The same with the first use of the shape's tree.
void BM_StoreShapeFirstUse(benchmark::State &state)
{
    Folders &f = folders();
    QFile::remove(f.base);
    QFile::copy(shapeFiles().enciphered[state.range(0)], f.base);
    TimeLoads(
        state, [](auto clients) { return clients > 0; }, "the shape did not open", true);
}
BENCHMARK(BM_StoreShapeFirstUse)->DenseRange(0, StoreShapes - 1)->Unit(benchmark::kMillisecond);

// The bench's files written into folder (see the head of this file); false when one cannot be.
bool writeStores(const QString &folder)
{
    QDir().mkpath(folder);
    const QDir into(folder);
    const Folders &f = folders();
    bool written = QFile::copy(f.base, into.filePath(u"clients.dat"_s)) &&
                   QFile::copy(f.indented, into.filePath(u"clients-indented.dat"_s));
    for (int shape = 0; shape < StoreShapes; ++shape)
        written = written && QFile::copy(shapeFiles().enciphered[shape],
                                         into.filePath(u"shape-%1.dat"_s.arg(shape)));
    return written;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SilentMessages silent;
    SetUserMessages(&silent);
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument.startsWith("--write_stores=")) {
            const bool written = writeStores(QFile::decodeName(argument.mid(15)));
            std::fprintf(written ? stdout : stderr, written ? "written\n" : "not written\n");
            return written ? 0 : 1;
        }
    }
    return RunWithRatios(argc, argv,
                         {{"BM_ClientBaseLoad/0", "BM_BareParse"},
                          {"BM_ClientBaseLoad/1", "BM_BareParse"},
                          {"BM_ClientBaseFirstUse", "BM_BareParse"},
                          {"BM_ClientBaseImport", "BM_BareParse"},
                          {"BM_StoreShapeLoad/0", "BM_StoreShapeBareParse/0"},
                          {"BM_StoreShapeLoad/1", "BM_StoreShapeBareParse/1"},
                          {"BM_StoreShapeLoad/2", "BM_StoreShapeBareParse/2"},
                          {"BM_StoreShapeLoad/3", "BM_StoreShapeBareParse/3"},
                          {"BM_StoreShapeFirstUse/0", "BM_StoreShapeBareParse/0"},
                          {"BM_StoreShapeFirstUse/1", "BM_StoreShapeBareParse/1"},
                          {"BM_StoreShapeFirstUse/2", "BM_StoreShapeBareParse/2"},
                          {"BM_StoreShapeFirstUse/3", "BM_StoreShapeBareParse/3"}});
}
