// Every template fixture, old ones included, and a new template of each company form, each with
// its lists grown long (see rowstates.h), opened in the editor: every chapter's state, and every
// element's, is the same at the open, when the long lists have made only the rows near the screen,
// as once every row is made.
#include "contract/model/contractdocument.h"
#include "contract/ui/visualszmdoc.h"

#include "framework/alrovatlist.h"
#include "framework/rovat.h"

#include "contract/ui/contractuitesting.h"

#include "support/gui/rowstates.h"
#include "support/gui/showndocumentview.h"
#include "support/recordingmessages.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
namespace contract_ui_rowstates_test {

using namespace Qt::Literals::StringLiterals;
using namespace contract;

// The lists of the template in document order, each with its items' elements, the most items it
// may hold and its depth among the lists.
std::vector<rowstates::TListOfFile> listsOf(TkyDocument *document)
{
    std::vector<std::pair<IAlrovatList *, TkyNodeHandler *>> found;
    QSet<xml::Node> items;
    const std::function<void(const xml::Node &)> walk = [&](const xml::Node &node) {
        TkyNodeHandler *handler = document->GetHandler(node);
        if (auto *list = dynamic_cast<IAlrovatList *>(handler)) {
            auto *section = dynamic_cast<TRovat *>(handler);
            if (!section || section->AlrovatClass()) {
                found.emplace_back(list, handler);
                for (int i = 0; i < list->AlrovatCount(); ++i)
                    items.insert(list->GetAlrovat(i)->XMLNode());
            }
        }
        for (xml::Node child = node.firstChild(); child; child = child.nextSibling())
            if (child.isElement())
                walk(child);
    };
    walk(document->XMLDocument()->documentElement());
    std::vector<rowstates::TListOfFile> lists;
    for (const auto &[list, handler] : found) {
        if (list->AlrovatCount() == 0)
            continue;
        std::vector<xml::Node> listItems;
        for (int i = 0; i < list->AlrovatCount(); ++i)
            listItems.push_back(list->GetAlrovat(i)->XMLNode());
        int most = ContractListBound(handler->XMLNode().localName());
        if (const auto *section = dynamic_cast<TRovat *>(handler))
            most = std::min(most, section->MaxItems());
        lists.push_back(rowstates::ListOf(std::move(listItems), most, items));
    }
    return lists;
}

// The file as this version saves it, with its lists grown: its path.
QString withGrownLists(const QTemporaryDir &dir, const QString &file)
{
    RecordingMessages messages;
    return rowstates::WithGrownLists<TContractDocument>(dir, file, listsOf);
}

TEST(ContractRowStates, EveryStateIsTheSameWithEveryRowMade)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList names = TemplateFixtures();
#if defined(__SANITIZE_ADDRESS__)
    // A file takes some ten seconds here under the address sanitizer: it tries the filled template
    // of each form, which holds every list of its form, and the new ones below; the other builds
    // try every fixture, old versions' among them.
    names = names.filter(u"/filled-"_s);
#endif
    QStringList files;
    for (const QString &name : std::as_const(names))
        files << withGrownLists(dir, stampedFixture(dir, name));
    for (int form = kySZMKft; form <= kySZM1szZrt; ++form) {
        RecordingMessages messages;
        TContractDocument document;
        document.NewEmptyDocument(TkySZMType(form));
        const QString path = dir.filePath(u"new-%1.xml"_s.arg(form));
        ASSERT_TRUE(document.SaveFileAs(path));
        files << withGrownLists(dir, path);
    }
    rowstates::ExpectEveryStateTheSameWithEveryRowMade(
        files,
        [] {
            return ShownDocumentView<TkyVisualSZMDoc>({1600, 1200});
        },
        [](TkyVisualSZMDoc *view) { return view->Paper(); },
        [](TkyVisualSZMDoc *view) { return view->ListView1(); });
}

} // namespace contract_ui_rowstates_test
} // namespace
