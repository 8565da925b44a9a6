// Every list of every template form past its bound: the open's refusal names the list as the
// template editor shows it, and writes its numbers with the thousands apart.
#include "contract/model/contractdocument.h"

#include "framework/alrovatlist.h"
#include "framework/kydocument.h"
#include "framework/kynodehandler.h"
#include "framework/usermessages.h"

#include "support/boundmessages.h"
#include "support/recordingmessages.h"
#include "support/testfiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace {
namespace contract_model_listboundmessages_test {

using namespace Qt::Literals::StringLiterals;
using namespace contract;

namespace {

// The path of child indexes from the root down to element.
std::vector<int> indexPath(const xml::Node &element)
{
    std::vector<int> path;
    for (xml::Node node = element; node.parent().isElement(); node = node.parent())
        path.insert(path.begin(), node.parent().indexOf(node));
    return path;
}

xml::Node atPath(const xml::Document &document, const std::vector<int> &path)
{
    xml::Node node = document.documentElement();
    for (const int index : path)
        node = node.child(index);
    return node;
}

} // namespace

TEST(TemplateListBoundMessages, EveryListIsToldByItsCaptionAndItsBoundGrouped)
{
    QTemporaryDir dir;
    RecordingMessages messages;
    int lists = 0;
    for (const TkySZMType form :
         {kySZMKft, kySZM1szKft, kySZMBt, kySZMKkt, kySZMEc, kySZMZrt, kySZM1szZrt}) {
        SCOPED_TRACE(int(form));
        TContractDocument document;
        document.NewEmptyDocument(form);
        const xml::Document &working = *document.kyDocument()->XMLDocument();
        const QSet<QString> names = boundmessages::ElementNames(working.documentElement());
        std::vector<xml::Node> pending{working.documentElement()};
        while (!pending.empty()) {
            const xml::Node element = pending.back();
            pending.pop_back();
            for (xml::Node child = element.firstChild(); child; child = child.nextSibling())
                if (child.isElement())
                    pending.push_back(child);
            if (!dynamic_cast<IAlrovatList *>(document.kyDocument()->GetHandler(element)))
                continue;
            SCOPED_TRACE(element.localName().toStdString());
            ++lists;
            // The same template with the list one item past the bound.
            const std::unique_ptr<xml::Document> file = xml::Document::parse(working.toBytes());
            xml::Node list = atPath(*file, indexPath(element));
            ASSERT_EQ(list.localName(), element.localName());
            xml::Node item;
            for (xml::Node child = list.firstChild(); child && !item; child = child.nextSibling())
                if (child.isElement())
                    item = child;
            const QString itemName = item ? item.localName() : u"Alrovat"_s;
            const int bound = ContractListBound(list.localName());
            while (list.childCount() <= bound)
                list.appendChild(file->createElement(itemName, list.namespaceUri()));
            const QString path = writeFile(dir, u"long.xml"_s, file->toBytes());

            messages.shown.clear();
            TContractDocument opened;
            EXPECT_FALSE(opened.OpenFile(path));
            ASSERT_EQ(messages.shown.size(), 1);
            boundmessages::ExpectCaptionedAndGrouped(messages.last().text, names, bound);
            // Every list of the model has a caption of its own: the words for a list of no
            // chapter are for files the model does not know.
            EXPECT_NE(boundmessages::QuotedName(messages.last().text),
                      u"a szerződésminta egyik felsorolása"_s);
            if (qEnvironmentVariableIsSet("QUINTARO_PRINT_CAPTIONS"))
                std::printf("%s\n", qPrintable(element.localName() + u" -> "_s +
                                               boundmessages::QuotedName(messages.last().text)));
        }
    }
    EXPECT_GT(lists, 40);
}

} // namespace contract_model_listboundmessages_test
} // namespace
