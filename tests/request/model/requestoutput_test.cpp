// What the program writes and holds for a set of requests stays byte for byte what it was: new
// requests of several kinds saved, each saved file opened again (the working DOM, its canonical
// text, the states) and saved once more. The expected outputs are digests kept in
// tests/fixtures/requestoutput.golden; QUINTARO_WRITE_GOLDEN=1 writes that file anew from the
// code as it stands, and a mismatch leaves the output in a folder named in the failure, so that it
// can be compared with what an older build writes.
#include "request/model/requestdocument.h"

#include "request/model/altalanosadatok.h"
#include "request/model/cegbejegyzesikerelem.h"
#include "request/model/cegformatolfuggoadatok.h"
#include "request/model/handlerrules.h"
#include "request/model/requestnodes.h"
#include "request/model/sections/rovat_09.h"

#include "framework/clock.h"
#include "framework/kydocument.h"
#include "framework/kynodehandler.h"
#include "framework/rovat.h"
#include "framework/verstring.h"
#include "framework/visualdoccommon.h"

#include "support/kftrequest.h"
#include "support/recordingmessages.h"
#include "support/testfiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {
namespace request_model_requestoutput_test {

using namespace Qt::Literals::StringLiterals;
using namespace request;

namespace {

// Every member lives in a street whose name needs escaping in the saved file.
const QString kStreet = QStringLiteral("Fő <&> \"út\"");

QString goldenPath()
{
    return QStringLiteral(QUINTARO_FIXTURES_DIR) + u"/requestoutput.golden"_s;
}

// The program's version is written into every file (the generator stamp and the history): it is
// replaced by a fixed word, and the file information is unpacked into plain lines, so that the
// outputs do not depend on the release while everything else, the stored hash included, counts.
QByteArray normalised(QByteArray bytes)
{
    const QByteArray marker = FileInfoMarker().toUtf8();
    const qsizetype begin = bytes.indexOf("<!--" + marker);
    if (begin >= 0) {
        const qsizetype payload = begin + 4 + marker.size();
        const qsizetype end = bytes.indexOf(marker + "-->", payload);
        if (end > payload) {
            const QString lines =
                DecompressFromBase64(QString::fromUtf8(bytes.mid(payload, end - payload)));
            QByteArray plain;
            for (const QString &line : lines.split(u"\r\n"_s, Qt::SkipEmptyParts)) {
                if (line.startsWith(u"History="_s))
                    plain += "History=" + DecompressFromBase64(line.mid(8)).toUtf8() + '\n';
                else
                    plain += line.toUtf8() + '\n';
            }
            bytes.replace(payload, end - payload, plain);
        }
    }
    return bytes.replace(GetProgramVersion().toUtf8(), "<version>");
}

struct Case
{
    const char *name;
    std::function<void(TRequestDocument &)> create;
};

// Everything the case shows, by name: the new file, and after opening it the working DOM, its
// canonical text, the states and the file saved again; then the same for a copy of the file laid
// out by hand (indented, its elements written with a prefix of their own).
QMap<QString, QByteArray> outputsOf(const Case &c, const QTemporaryDir &dir)
{
    QMap<QString, QByteArray> out;
    const QString name = QString::fromUtf8(c.name);
    const QString path = dir.filePath(name + u".xml"_s);
    {
        TRequestDocument request;
        c.create(request);
        EXPECT_TRUE(request.SaveFileAs(path)) << c.name;
        out[name + u" new"_s] = normalised(readFile(path));
    }
    QByteArray original = readFile(path);
    // The same request as another program may write it: line breaks and indentation between the
    // elements, and the request element in the form's own namespace (which needs no
    // normalisation) instead of its prefixed one.
    QByteArray handMade = original;
    handMade.replace("><", ">\n  <").replace("<ck:", "<").replace("</ck:", "</");
    const QString handMadePath = dir.filePath(name + u"-kézi.xml"_s);
    {
        QFile file(handMadePath);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(handMade);
    }
    for (const auto &[suffix, file] :
         {std::pair{u""_s, path}, std::pair{u" hand"_s, handMadePath}}) {
        TRequestDocument request;
        RecordingMessages told;
        EXPECT_TRUE(request.OpenFile(file))
            << c.name << suffix.toStdString()
            << (told.shown.isEmpty() ? std::string() : told.last().text.toStdString());
        if (!request.kyDocument())
            continue;
        TkyDocument &document = *request.kyDocument();
        const QString key = name + suffix;
        out[key + u" working DOM"_s] = document.XMLDocument()->toBytes();
        out[key + u" canonical"_s] = document.GetCanonicalXML();
        TkyNodeHandler *root = document.DocumentElementHandler();
        out[key + u" state"_s] = (QString::number(int(root->State())) + u' ' + root->StateString() +
                                  u" handlers "_s + QString::number(document.RegisteredCount()) +
                                  u" modified "_s + QString::number(request.IsDocumentModified()))
                                     .toUtf8();
        const QString again = dir.filePath(name + u"-again.xml"_s);
        EXPECT_TRUE(request.SaveFileAs(again)) << c.name;
        out[key + u" saved again"_s] = normalised(readFile(again));
        out[key + u" modified after save"_s] = QByteArray::number(request.IsDocumentModified());
    }
    return out;
}

QMap<QString, QByteArray> readGolden()
{
    QMap<QString, QByteArray> golden;
    const QByteArray text = readFile(goldenPath());
    for (const QByteArray &line : text.split('\n')) {
        const qsizetype tab = line.lastIndexOf('\t');
        if (tab > 0)
            golden[QString::fromUtf8(line.left(tab))] = line.mid(tab + 1);
    }
    return golden;
}

TEST(RequestOutput, SameAsTheGoldenOutputs)
{
    SetClock([] { return QDateTime(QDate(2025, 3, 5), QTime(13, 7, 9)); });
    RecordingMessages messages; // saving a request with errors asks; the default answer saves
    const QList<Case> cases = {
        {"kft-500",
         [](TRequestDocument &r) {
             r.OpenEmptyRegDocument(7);
             kftrequest::FillKft(r, 500, 500, kStreet);
         }},
        {"kft-2",
         [](TRequestDocument &r) {
             r.OpenEmptyRegDocument(7);
             kftrequest::FillKft(r, 2, 3, kStreet);
         }},
        {"reg-3", [](TRequestDocument &r) { r.OpenEmptyRegDocument(3); }},
        {"reg-4", [](TRequestDocument &r) { r.OpenEmptyRegDocument(4); }},
        {"reg-8", [](TRequestDocument &r) { r.OpenEmptyRegDocument(8); }},
        {"change-1", [](TRequestDocument &r) { r.OpenEmptyChangeDocument(1); }},
        {"change-7", [](TRequestDocument &r) { r.OpenEmptyChangeDocument(7); }},
        {"reservation", [](TRequestDocument &r) { r.OpenEmptyNameResDocument(); }},
    };
    QTemporaryDir dir;
    QMap<QString, QByteArray> digests;
    QMap<QString, QByteArray> outputs;
    for (const Case &c : cases) {
        const QMap<QString, QByteArray> out = outputsOf(c, dir);
        for (auto it = out.begin(); it != out.end(); ++it) {
            outputs[it.key()] = it.value();
            digests[it.key()] =
                QCryptographicHash::hash(it.value(), QCryptographicHash::Sha256).toHex();
        }
    }
    ResetClock();

    if (qEnvironmentVariableIsSet("QUINTARO_WRITE_GOLDEN")) {
        QFile file(goldenPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (auto it = digests.begin(); it != digests.end(); ++it)
            file.write(it.key().toUtf8() + '\t' + it.value() + '\n');
        GTEST_SKIP() << "golden outputs written to " << goldenPath().toStdString();
    }
    const QMap<QString, QByteArray> golden = readGolden();
    ASSERT_FALSE(golden.isEmpty()) << "no golden outputs in " << goldenPath().toStdString();
    EXPECT_EQ(digests.keys(), golden.keys());
    QTemporaryDir kept;
    kept.setAutoRemove(false);
    for (auto it = digests.begin(); it != digests.end(); ++it) {
        if (golden.value(it.key()) == it.value())
            continue;
        const QString file = kept.filePath(QString(it.key()).replace(u' ', u'_'));
        QFile dump(file);
        if (dump.open(QIODevice::WriteOnly))
            dump.write(outputs.value(it.key()));
        ADD_FAILURE() << it.key().toStdString() << " differs; the output is in "
                      << file.toStdString();
    }
}

} // namespace

} // namespace request_model_requestoutput_test
} // namespace
