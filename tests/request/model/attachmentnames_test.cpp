/*
 * Checks the lists of attachment names a request offers: a common list that LoadBaseList reads,
 * and a further list that some firm types add to it. The first test pins the order and joint of
 * the two parts for one firm type, the second goes through the firm types one by one. Both look
 * for an empty entry, which a stray line end would leave.
 */
#include "request/model/attachmentnames.h"

#include "framework/referencetables.h"

#include <gtest/gtest.h>

namespace {
namespace request_model_attachmentnames_test {

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList common()
{
    QStringList list;
    request::LoadBaseList(list, request::CommonAttachmentListName());
    return list;
}

} // namespace

TEST(AttachmentNames, CommonListFirstThenTheFormsOwn)
{
    const QStringList base = common();
    ASSERT_EQ(base.size(), 88);
    EXPECT_EQ(base.first(), u"Létesítő okirat"_s); // behind the byte-order mark
    EXPECT_EQ(
        base.last(),
        u"A tőkeleszállítás esetében a vezető tisztségviselő nyilatkozata a hitelezőknek "
        u"nyújtott biztosítékokról, illetve arról, hogy a társaság a hitelezőknek nem köteles "
        u"biztosítékot nyújtani"_s);
    EXPECT_FALSE(base.contains(QString())); // the final line end makes no entry

    const QStringList form7 = request::AttachmentNames(7);
    // The common 88 names fill positions 0 to 87, so the form's own 28 start at position 88 and
    // the total is 116.
    ASSERT_EQ(form7.size(), 88 + 28);
    EXPECT_EQ(form7.mid(0, 88), base);
    EXPECT_EQ(form7.at(88), u"Tagjegyzék"_s);
    EXPECT_EQ(form7.last(), u"A zálogjogosult teljes bizonyító erejű magánokiratba foglalt "
                            u"törlési engedélye"_s); // a last line without a line end
    EXPECT_EQ(request::AttachmentNames(6), base);

    // LoadBaseList replaces what the list held, so an empty list name leaves it empty and the old
    // entry is gone.
    QStringList emptied{u"régi"_s};
    request::LoadBaseList(emptied, QString());
    EXPECT_TRUE(emptied.isEmpty());
}

TEST(AttachmentNames, EveryFormList)
{
    struct Case
    {
        int firmTypeID;
        const char *name;
        qsizetype count;
    };
    // Types 6, 12, 13 and 21 add nothing, and neither do 0 and 23, which lie just outside the
    // range.
    const Case cases[] = {
        {1, "att_01", 6},  {2, "att_02", 5},  {3, "att_03", 1},   {4, "att_04", 1},
        {5, "att_05", 4},  {6, "", 0},        {7, "att_07", 28},  {8, "att_08", 12},
        {9, "att_09", 20}, {10, "att_10", 1}, {11, "att_11", 7},  {12, "", 0},
        {13, "", 0},       {14, "att_14", 5}, {15, "att_15", 6},  {16, "att_16", 6},
        {17, "att_17", 1}, {18, "att_18", 3}, {19, "att_19", 10}, {20, "att_20", 1},
        {21, "", 0},       {22, "att_22", 9}, {0, "", 0},         {23, "", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.firmTypeID);
        EXPECT_EQ(request::FormAttachmentListName(c.firmTypeID), QString::fromLatin1(c.name));
        QStringList list{u"elöl"_s};
        request::LoadFormAttachmentList(list, c.firmTypeID);
        ASSERT_EQ(list.size(), 1 + c.count);
        EXPECT_EQ(list.first(), u"elöl"_s); // appended, not replaced
        EXPECT_FALSE(list.contains(QString()));
    }
}

} // namespace request_model_attachmentnames_test
} // namespace
