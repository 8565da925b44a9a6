/*
 * Checks the tables that say which pages a request shows, in what order and under which list
 * captions. The tests ask pagetables for the rows of a document kind and company-form code and
 * examine the returned TPageRow lists; no page is created. One test sweeps the buildable pairs of
 * kind and code for general rules, the next pins counts and captions for chosen pairs, and the
 * last two compare the name reservation and the change data sheet row by row. The tests share no
 * state, so they can run in any order.
 */
#include "request/pages/pageassembly.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {
namespace request_pages_pageassembly_test {

using namespace request;

using namespace Qt::Literals::StringLiterals;

namespace {

// Keeps the table's order and drops rows without a caption, so the size of the result counts list
// items, not pages.
QStringList captions(const QList<TPageRow> &rows, const QString &group)
{
    QStringList result;
    for (const TPageRow &row : rows)
        if (row.Group == group && !row.Caption.isEmpty())
            result.append(row.Caption);
    return result;
}

// Goes by the row's Section number in whatever group the row stands, not by the number written in
// its caption.
bool showsSection(const QList<TPageRow> &rows, int number)
{
    return std::any_of(rows.begin(), rows.end(),
                       [number](const TPageRow &row) { return row.Section == number; });
}

} // namespace

TEST(PageTables, EveryKindAndCodeHasConsistentRows)
{
    for (TDocumentType kind : {dtRegistration, dtChange}) {
        for (TFirmTypeID code = 1; code <= 22; ++code) {
            // The expectations below do not stop the sweep, so this trace tells which pair a
            // failure belongs to.
            SCOPED_TRACE(u"kind %1 code %2"_s.arg(int(kind)).arg(code).toStdString());
            // Rows are asked for only where the pair is buildable; registrations of codes 1 and 9,
            // for example, are passed over.
            if (!pagetables::Buildable(kind, code))
                continue;
            const QList<TPageRow> rows = pagetables::AllRows(kind, code);
            QSet<QString> listed;
            QList<int> formIndexes;
            for (const TPageRow &row : rows) {
                EXPECT_FALSE(row.PageClass.isEmpty());
                EXPECT_TRUE(row.Group == pagetables::GroupAdatlap ||
                            row.Group == pagetables::GroupÁltalános ||
                            row.Group == pagetables::GroupCégforma);
                // Captions are unique within a group, so each list item finds its page.
                if (!row.Caption.isEmpty()) {
                    // The key joins group and caption, so two groups may use the same caption but
                    // one group may not repeat it.
                    EXPECT_FALSE(listed.contains(row.Group + row.Caption))
                        << row.Caption.toStdString();
                    listed.insert(row.Group + row.Caption);
                }
                // Header pages have no list item in registrations and changes.
                if (row.Addition == TPageAddition::Header ||
                    row.Addition == TPageAddition::FormHeader) {
                    EXPECT_TRUE(row.Caption.isEmpty());
                }
                // A negative index marks a row that takes no form section. The others are
                // collected in table order, which the loop after the rows compares with 0, 1, 2
                // and so on.
                if (row.RovatIndex >= 0)
                    formIndexes.append(row.RovatIndex);
                // A form page is named after its section: TkyCegf<form>_<number>, captioned so.
                if (row.PageClass.startsWith(u"TkyCegf"_s) &&
                    row.Addition == TPageAddition::Rovat) {
                    // Takes what follows the first underscore and strips trailing lower-case
                    // letters: a class ending in _5b gives 5b, then 5, and its caption must start
                    // with "5 - ". The dash in the prefix keeps page 1 from matching a caption
                    // that starts with 10.
                    QString number = row.PageClass.section(u'_', 1);
                    number.remove(QRegularExpression(u"[a-z]+$"_s));
                    EXPECT_TRUE(row.Caption.startsWith(number + u" - "_s))
                        << row.PageClass.toStdString() << " " << row.Caption.toStdString();
                }
            }
            // The form sections are taken in the model's order, each once.
            for (int i = 0; i < formIndexes.size(); ++i)
                EXPECT_EQ(formIndexes.at(i), i);
            // These codes show section 63 in both kinds of request; code 9 shows it in a change.
            const QList<int> capitalCodes{2, 7, 8, 19, 22};
            const bool shows63 = capitalCodes.contains(code) || (kind == dtChange && code == 9);
            EXPECT_EQ(showsSection(rows, 63), shows63);
            // Section 64 comes only together with 63, and only in changes: a change of code 8 has
            // both, a registration of code 7 has 63 alone.
            EXPECT_EQ(showsSection(rows, 64), kind == dtChange && showsSection(rows, 63));
            EXPECT_EQ(showsSection(rows, 1), kind == dtRegistration);
            EXPECT_EQ(showsSection(rows, 22), kind == dtChange);
        }
    }
}

TEST(PageTables, SectionListsOfNamedRequests)
{
    struct Case
    {
        const char *name;
        TDocumentType kind;
        TFirmTypeID code;
        // The expected numbers of captioned rows in the two groups. Sections 63 and 64 show in
        // them: 26 for registration 3 against 27 for registration 7, and 27 for change 3 against
        // 29 for change 9.
        int adatlap, általános;
        // The exact captions of the form group, in order. An empty list means they are not
        // compared, not that there are none: change 9 has seven, checked further down.
        QStringList form;
    };
    const QStringList zrt = {u"1 - A részvényes adatai"_s,
                             u"3 - A részvény átruházását az alapszabály korlátozza"_s,
                             u"5 - A névre szóló részvények száma és névértéke részvényfajták "
                             u"(részvényosztályok) szerint"_s,
                             u"6 - A kibocsátott átváltoztatható kötvények száma és névértéke"_s,
                             u"7 - A kibocsátott jegyzési jogot biztosító kötvények száma és "
                             u"névértéke"_s,
                             u"9 - Az ügyvezetés típusa"_s,
                             u"10 - A részvények száma és névértéke"_s};
    const Case cases[] = {
        {"registration 3", dtRegistration, 3, 7, 26, {u"1 - A tag(ok) adatai"_s}},
        {"registration 7", dtRegistration, 7, 7, 27, {}},
        {"change 3", dtChange, 3, 7, 27, {u"1 - A tag(ok) adatai"_s}},
        {"change 9", dtChange, 9, 7, 29, {}},
        {"change 8", dtChange, 8, 7, 29, zrt},
        {"registration 2", dtRegistration, 2, 7, 27, {}},
        {"change 12", dtChange, 12, 7, 27, {}},
        {"registration 13", dtRegistration, 13, 7, 26, {}},
        {"registration 14", dtRegistration, 14, 7, 26, {}},
        {"registration 6", dtRegistration, 6, 7, 26, {}},
        {"change 22", dtChange, 22, 7, 29, {u"2 - Az ügyvezetés típusa"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<TPageRow> rows = pagetables::AllRows(c.kind, c.code);
        EXPECT_EQ(captions(rows, pagetables::GroupAdatlap).size(), c.adatlap);
        const QStringList general = captions(rows, pagetables::GroupÁltalános);
        EXPECT_EQ(general.size(), c.általános);
        if (!c.form.isEmpty()) {
            EXPECT_EQ(captions(rows, pagetables::GroupCégforma), c.form);
        }
        // For these cases the empty list is meant literally, so the absence of form pages is
        // checked here.
        if (c.code == 2 || c.code == 12 || c.code == 13 || c.code == 14 ||
            (c.code == 6 && c.kind == dtRegistration)) {
            EXPECT_TRUE(captions(rows, pagetables::GroupCégforma).isEmpty());
        }
    }
    // Registration of code 3: sections 1 to 56 in order, no 63.
    const QStringList general =
        captions(pagetables::AllRows(dtRegistration, 3), pagetables::GroupÁltalános);
    EXPECT_EQ(general.first(), u"1 - Cégforma"_s);
    EXPECT_EQ(general.last(), u"56 - Cégiratok fordítása"_s);
    EXPECT_TRUE(general.contains(u"9 - Tevékenység"_s));
    // The share-company pages of a change of code 9.
    QStringList ny = captions(pagetables::AllRows(dtChange, 9), pagetables::GroupCégforma);
    EXPECT_EQ(ny.size(), 7);
    // Only the number and dash are compared, which leaves the rest of the first caption open.
    EXPECT_EQ(ny.first().left(4), u"4 - "_s);
    EXPECT_EQ(ny.last(), u"10 - A részvények száma és névértéke"_s);
    EXPECT_EQ(captions(pagetables::AllRows(dtChange, 9), pagetables::GroupÁltalános).last(),
              u"64 - Tőkeegyesítő jogutód"_s);
    // Codes 1 and 9 are built for change requests only.
    EXPECT_FALSE(pagetables::Buildable(dtRegistration, 1));
    EXPECT_FALSE(pagetables::Buildable(dtRegistration, 9));
    EXPECT_TRUE(pagetables::Buildable(dtChange, 9));
}

TEST(PageTables, NameReservationHasSevenItemsWithoutGroups)
{
    const QList<TPageRow> rows = pagetables::NameReservation();
    // Stops the test on a wrong count, since the loop below uses the row's index to read the seven
    // expected captions.
    ASSERT_EQ(rows.size(), 7);
    const QStringList expected = {u"Névfoglalási kérelem"_s,
                                  u"Cégjegyzékszám"_s,
                                  u"Elnevezés"_s,
                                  u"A cég (leendő) székhelye"_s,
                                  u"Illeték"_s,
                                  u"A (leendő) cég lefoglalni kívánt elnevezése"_s,
                                  u"Jogi képviselő adatai"_s};
    for (int i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows.at(i).Caption, expected.at(i));
        // With no group, these rows would be missed by captions() when called with one of the
        // three group names.
        EXPECT_TRUE(rows.at(i).Group.isEmpty());
        EXPECT_EQ(rows.at(i).Addition, TPageAddition::ListedPage);
    }
    // The handler is a slash-separated path of names, which ties the row to its place in the
    // request.
    EXPECT_EQ(rows.at(1).Handler, u"NévfoglalásiKérelem/Adatlap/Cégjegyzékszám"_s);
    EXPECT_EQ(rows.at(5).Handler, u"NévfoglalásiKérelem/Névfoglalások"_s);
}

TEST(PageTables, ChangeDataSheetBindsTheRegistrationNumberAttribute)
{
    const QList<TPageRow> rows = pagetables::ChangeDataSheet();
    // Guards the access to row 1; the exact length, 13 rows, follows from the full comparison at
    // the end.
    ASSERT_GE(rows.size(), 8);
    EXPECT_EQ(rows.at(1).PageClass, u"TkyAdatlap1V1"_s);
    EXPECT_EQ(rows.at(1).Handler, u"@cégjegyzékszám"_s);
    // The order is not that of the class names: 1V4 and 1V5 stand before 1V3. Comparing whole
    // lists also catches a row added, lost or repeated.
    const QStringList order = {u"TkyFejlec"_s,     u"TkyAdatlap1V1"_s, u"TkyAdatlap1V2"_s,
                               u"TkyAdatlap1V4"_s, u"TkyAdatlap1V5"_s, u"TkyAdatlap1V3"_s,
                               u"TkyAdatlap1V6"_s, u"TkyAdatlap1V7"_s, u"TkyAdatlap2"_s,
                               u"TkyAdatlap3"_s,   u"TkyAdatlap5V"_s,  u"TkyAdatlap6"_s,
                               u"TkyAdatlap9"_s};
    QStringList classes;
    for (const TPageRow &row : rows)
        classes.append(row.PageClass);
    EXPECT_EQ(classes, order);
}

} // namespace request_pages_pageassembly_test
} // namespace
