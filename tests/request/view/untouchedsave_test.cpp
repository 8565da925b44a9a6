// A request the program opens is never refused by its own save with nothing typed: near the
// bound on a whole document's text, what the save fills in (the "nem" of every unticked box of a
// thousand representatives) is told at the open, and a file that opens saves and opens again.
#include "request/pages/pageassembly.h"
#include "request/pages/pageclassregistry.h"

#include "framework/rovat.h"
#include "framework/usermessages.h"
#include "framework/valuelimits.h"
#include "framework/xml/domvalues.h"
#include "framework/xmlreading.h"

#include "support/recordingmessages.h"
#include "support/requestworkspace.h"
#include "support/testfiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
namespace request_view_untouchedsave_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// The smoke run's request with representatives items (none of them with its box "címpéldány
// csatolva", which the save fills in with "nem") whose names bring the file's text to text
// UTF-16 units in all.
QByteArray requestOfText(int items, qsizetype text)
{
    const QByteArray fixture = fixtureBytes(u"smoke/kft-registration.xml"_s);
    const QByteArray open = "<KépviseletreJogosultak rovat=\"13\" fejléc=\"A képviseletre "
                            "jogosult(ak) adatai\">";
    const qsizetype begin = fixture.indexOf(open);
    const qsizetype end = fixture.indexOf("</KépviseletreJogosultak>", begin);
    EXPECT_GT(begin, 0);
    EXPECT_GT(end, begin);
    const auto build = [&](const QList<qsizetype> &names) {
        QByteArray section;
        for (int i = 0; i < items; ++i)
            section += "<Alrovat sorszám=\"" + QByteArray::number(i + 1) +
                       "\"><Tisztség><VezetőTisztségviselő>ügyvezető</VezetőTisztségviselő>"
                       "</Tisztség><TermészetesSzemély><Személymutató><Név>" +
                       QByteArray(names.value(i, 1), 'k') +
                       "</Név></Személymutató></TermészetesSzemély></Alrovat>";
        return fixture.left(begin + open.size()) + section + fixture.mid(end);
    };
    const qsizetype base =
        xml::TotalTextLength(*xml::Document::parse(build({}), DocumentReadOptions()));
    QList<qsizetype> names;
    for (qsizetype missing = text - base; missing > 0;) {
        const qsizetype name = std::min<qsizetype>(missing + 1, 90000);
        names << name;
        missing -= name - 1;
    }
    const QByteArray bytes = build(names);
    EXPECT_EQ(xml::TotalTextLength(*xml::Document::parse(bytes, DocumentReadOptions())), text);
    return bytes;
}

} // namespace

TEST(TkyVisualFirmDoc, AFileItOpensIsNeverRefusedByItsUntouchedSave)
{
    request::ClearPageClassRegistry();
    request::RegisterRequestPages();
    QTemporaryDir dir;
    RecordingMessages messages;
    int opened = 0;
    int refused = 0;
    // A thousand representatives fill in some 3 600 characters on a save.
    for (const qsizetype text :
         {MaxDocumentTextLength - 20000, MaxDocumentTextLength - 1000, MaxDocumentTextLength}) {
        SCOPED_TRACE(text);
        const QString path = writeFile(dir, u"near.xml"_s, requestOfText(1000, text));
        messages.shown.clear();
        RequestWorkspace workspace;
        if (!workspace.Open(path)) {
            // Refused only as a file too large, its save's fill-in named.
            ++refused;
            ASSERT_EQ(messages.shown.size(), 1);
            EXPECT_TRUE(messages.last().text.startsWith(
                u"A fájl túl nagy: a program mentéskor kitölti a hiányzó kötelező adatait, és "
                u"így szövegei együtt több mint "_s +
                GroupedNumber(MaxDocumentTextLength)))
                << messages.last().text.toStdString();
            continue;
        }
        ++opened;
        messages.queueAnswer(idOK); // saved with its errors
        EXPECT_TRUE(workspace.View->SaveFile()) << messages.texts().join(u'|').toStdString();
        workspace.FreeView();
        messages.shown.clear();
        RequestWorkspace again;
        EXPECT_TRUE(again.Open(path)) << messages.texts().join(u'|').toStdString();
    }
    request::ClearPageClassRegistry();
    // Files on both sides: one that opens and saves, and one whose save would fill in past the
    // allowance (the case of the kind).
    EXPECT_GT(opened, 0);
    EXPECT_GT(refused, 0);
}

} // namespace request_view_untouchedsave_test
} // namespace
