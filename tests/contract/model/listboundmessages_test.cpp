// Every list of every template form past its bound: the open's refusal names the list as the
// template editor shows it, and writes its numbers with the thousands apart.
#include "contract/model/contractdocument.h"

#include "framework/alrovatlist.h"
#include "framework/kydocument.h"
#include "framework/kynodehandler.h"
#include "framework/usermessages.h"
#include "framework/xmlreading.h"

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
        for (const xml::Node &element : boundmessages::ElementsBelow(working.documentElement())) {
            if (!dynamic_cast<IAlrovatList *>(document.kyDocument()->GetHandler(element)))
                continue;
            SCOPED_TRACE(element.localName().toStdString());
            ++lists;
            // The same template with the list one item past the bound.
            const std::unique_ptr<xml::Document> file =
                xml::Document::parse(working.toBytes(), DocumentReadOptions());
            xml::Node list = boundmessages::AtPath(*file, boundmessages::IndexPath(element));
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
