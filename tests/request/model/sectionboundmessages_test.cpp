// Every section of a request past its bound: the open's refusal names the section by its heading
// and tells the section's own bound (the company form's own data hold fewer items than the other
// sections, however many items a file puts there), its numbers with the thousands apart.
#include "request/model/requestdocument.h"

#include "framework/kydocument.h"
#include "framework/rovat.h"
#include "framework/usermessages.h"
#include "framework/xmlreading.h"

#include "support/boundmessages.h"
#include "support/recordingmessages.h"
#include "support/testfiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

namespace {
namespace request_model_sectionboundmessages_test {

using namespace Qt::Literals::StringLiterals;
using namespace request;

TEST(RequestSectionBoundMessages, EverySectionIsToldByItsHeadingAndItsOwnBound)
{
    QTemporaryDir dir;
    RecordingMessages messages;
    const std::function<void(TRequestDocument &)> requests[] = {
        [](TRequestDocument &r) { r.OpenEmptyRegDocument(7); },
        [](TRequestDocument &r) { r.OpenEmptyChangeDocument(8); },
        [](TRequestDocument &r) { r.OpenEmptyRegDocument(3); },
    };
    std::set<int> limits;
    int sections = 0;
    for (const auto &create : requests) {
        TRequestDocument document;
        create(document);
        const xml::Document &working = *document.kyDocument()->XMLDocument();
        const QSet<QString> names = boundmessages::ElementNames(working.documentElement());
        for (const xml::Node &element : boundmessages::ElementsBelow(working.documentElement())) {
            const auto *section =
                dynamic_cast<TRovat *>(document.kyDocument()->GetHandler(element));
            if (!section)
                continue;
            SCOPED_TRACE(element.localName().toStdString());
            ++sections;
            const int limit = section->MaxItems();
            limits.insert(limit);
            // One item past the section's bound, and one past the largest bound of any section.
            for (const int count : std::set<int>{limit + 1, MaxRovatItems + 1}) {
                SCOPED_TRACE(count);
                const std::unique_ptr<xml::Document> file =
                    xml::Document::parse(working.toBytes(), DocumentReadOptions());
                xml::Node list = boundmessages::AtPath(*file, boundmessages::IndexPath(element));
                ASSERT_EQ(list.localName(), element.localName());
                int items = 0;
                for (xml::Node child = list.firstChild(); child; child = child.nextSibling())
                    items += child.isElement() && child.localName() == u"Alrovat"_s;
                for (; items < count; ++items)
                    list.appendChild(file->createElement(u"Alrovat"_s, list.namespaceUri()));
                const QString path = writeFile(dir, u"long.xml"_s, file->toBytes());

                messages.shown.clear();
                TRequestDocument opened;
                EXPECT_FALSE(opened.OpenFile(path));
                ASSERT_EQ(messages.shown.size(), 1);
                const QString told = messages.last().text;
                EXPECT_EQ(told, messageOf([&] { ShowListTooLong(section->Leírás(), limit); }));
                boundmessages::ExpectCaptionedAndGrouped(told, names, limit);
            }
        }
    }
    EXPECT_GT(sections, 40);
    // Both bounds were met: the sections of the form's own data and the others.
    EXPECT_EQ(limits, (std::set<int>{MaxMemberRovatItems, MaxRovatItems}));
}

} // namespace request_model_sectionboundmessages_test
} // namespace
