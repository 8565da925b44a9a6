// Every founding fixture and a new document of each type, each with its lists grown long (see
// rowstates.h), opened in the editor: every chapter's state, and every element's, is the same at
// the open, when the long lists have made only the rows near the screen, as once every row is made.
#include "founding/model/foundingdocument.h"
#include "founding/model/loparentednodehandler.h"
#include "founding/model/namedsequence.h"
#include "founding/ui/visuallodoc.h"

#include "framework/verstring.h"

#include "support/gui/rowstates.h"
#include "support/gui/showndocumentview.h"
#include "support/recordingmessages.h"
#include "support/testfiles.h"

#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace {
namespace founding_ui_rowstates_test {

using namespace Qt::Literals::StringLiterals;
using namespace founding;

// The named sequences of the document in document order, each with its items' elements, the most
// items it may hold and its depth among the lists.
std::vector<rowstates::TListOfFile> sequencesOf(TkyDocument *document)
{
    std::vector<TNamedSequence *> sequences;
    std::set<const TNamedSequence *> seen;
    QSet<xml::Node> items;
    const std::function<void(const xml::Node &)> walk = [&](const xml::Node &node) {
        if (auto *item = dynamic_cast<TLOParentedNodeHandler *>(document->GetHandler(node)))
            if (TNamedSequence *sequence = item->OwnerSequence()) {
                items.insert(node);
                if (seen.insert(sequence).second)
                    sequences.push_back(sequence);
            }
        for (xml::Node child = node.firstChild(); child; child = child.nextSibling())
            if (child.isElement())
                walk(child);
    };
    walk(document->XMLDocument()->documentElement());
    std::vector<rowstates::TListOfFile> lists;
    for (TNamedSequence *sequence : sequences) {
        std::vector<xml::Node> listItems;
        for (TLOParentedNodeHandler *item : sequence->Items())
            listItems.push_back(item->XMLNode());
        lists.push_back(rowstates::ListOf(
            std::move(listItems),
            std::min(sequence->MaxOccurrences(), FoundingListBound(sequence->NodeName())), items));
    }
    return lists;
}

// The file as this version saves it, with its lists grown: its path.
QString withGrownLists(const QTemporaryDir &dir, const QString &file)
{
    RecordingMessages messages;
    return rowstates::WithGrownLists<TFoundingDocument>(dir, file, sequencesOf);
}

TEST(FoundingRowStates, EveryStateIsTheSameWithEveryRowMade)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList files;
    for (const QString &name :
         {u"founding/kft-filled.xml"_s, u"founding/eszkft-company.xml"_s,
          u"founding/eszkft-nameless.xml"_s, u"founding/newkft.xml"_s, u"smoke/kft-founding.xml"_s})
        files << withGrownLists(dir, stampedFixture(dir, name,
                                                    {{u"VERSION"_s, GetProgramVersion()},
                                                     {u"TIME"_s, u"2025-03-05T10:00:00Z"_s}}));
    for (int type = tlotBtTársaságiSzerződés; type <= tlotEszVégrehajtóiIrodaAlapítóOkirat;
         ++type) {
        RecordingMessages messages;
        TFoundingDocument document;
        ASSERT_TRUE(document.NewEmptyDocument(TLOType(type)));
        const QString path = dir.filePath(u"new-%1.xml"_s.arg(type));
        ASSERT_TRUE(document.SaveFileAs(path));
        files << withGrownLists(dir, path);
    }
    rowstates::ExpectEveryStateTheSameWithEveryRowMade(
        files, [] { return ShownDocumentView<TkyVisualLODoc>(); },
        [](TkyVisualLODoc *view) { return view->OiletPaperLO(); },
        [](TkyVisualLODoc *view) { return view->ListViewLO(); });
}

} // namespace founding_ui_rowstates_test
} // namespace
