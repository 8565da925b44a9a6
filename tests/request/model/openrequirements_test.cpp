// The requirements and the kept copies of a request hold for the document as it is opened,
// whether or not a page ever shows an item: a registration the program saved, with the tax
// identifier of its representatives or of its supervisory-board members taken out, misses it on
// every item at once.
#include "request/model/adatlap.h"
#include "request/model/altalanosadatok.h"
#include "request/model/cegbejegyzesikerelem.h"
#include "request/model/requestdocument.h"
#include "request/model/requestnodes.h"

#include "framework/kydocument.h"
#include "framework/rovat.h"

#include "modeltesting.h"
#include "support/recordingmessages.h"
#include "support/testfiles.h"

#include <QDate>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
namespace request_model_openrequirements_test {

using namespace Qt::Literals::StringLiterals;
using request::ChildHandler;

namespace {

constexpr TFirmTypeID kKft = 7;
const QDate kBorn(1980, 2, 3);

// A tax identifier that encodes the birth date and checks out; serial tells people apart.
QString taxIdFor(int serial)
{
    for (;; ++serial) {
        const QString body = u"8%1%2"_s.arg(QDate(1867, 1, 1).daysTo(kBorn), 5, 10, QChar(u'0'))
                                 .arg(serial % 1000, 3, 10, QChar(u'0'));
        int sum = 0;
        for (int i = 0; i < 9; ++i)
            sum += (i + 1) * body.at(i).digitValue();
        if (sum % 11 < 10)
            return body + QString::number(sum % 11);
    }
}

void fill(TkyNodeHandler *handler, const QString &path, const QString &value)
{
    for (const QString &name : path.split(u'/')) {
        handler = ChildHandler(handler, name);
        ASSERT_TRUE(handler) << path.toStdString();
    }
    Enter(handler, value);
}

// Fills an item of section 13, 14 or 15 with a whole natural person.
void fillPerson(TAlrovat *item, int szám, int serial)
{
    if (szám == 13) {
        fill(item, u"KépviseletMódja"_s, u"önálló"_s);
        fill(item, u"Tisztség/VezetőTisztségviselő"_s, u"ügyvezető"_s);
    }
    const QString person = u"TermészetesSzemély/Személymutató/"_s;
    fill(item, person + u"Név"_s, u"Példa Ember %1"_s.arg(serial));
    fill(item, person + u"SzületésiIdő"_s, kBorn.toString(Qt::ISODate));
    fill(item, person + u"AnyjaNeve"_s, u"Minta Anna"_s);
    fill(item, person + u"AdóazonosítóJel"_s, taxIdFor(serial));
    const QString address = person + u"Lakóhely/TagoltCím/"_s;
    fill(item, address + u"Irsz"_s, u"1011"_s);
    fill(item, address + u"Hely"_s, u"Budapest"_s);
    fill(item, address + u"Terület"_s, u"Fő"_s);
    fill(item, address + u"Jelleg"_s, u"utca"_s);
    fill(item, address + u"Hsz"_s, QString::number(serial));
    fill(item, u"Jogviszony/Kezdete"_s, u"2020-01-01"_s);
}

TRovat *sectionOf(const request::TRequestDocument &request, int szám)
{
    request::TÁltalánosAdatokBase *általános = request.CégbejegyzésiKérelem()->ÁltalánosAdatok;
    return szám == 13   ? általános->Rovat_13
           : szám == 14 ? általános->Rovat_14
                        : általános->Rovat_15;
}

// A Kft registration saved with count whole persons in section szám.
QByteArray savedWithPersons(const QTemporaryDir &dir, int szám, int count)
{
    RecordingMessages messages;
    request::TRequestDocument request;
    request.OpenEmptyRegDocument(kKft);
    TRovat *rovat = sectionOf(request, szám);
    while (rovat->Alrovatok().size() < count)
        rovat->ContinueLastAlrovat();
    for (int i = 0; i < count; ++i)
        fillPerson(rovat->Alrovatok().at(i), szám, i + 1);
    const QString path = dir.filePath(u"saved.xml"_s);
    EXPECT_TRUE(request.SaveFileAs(path));
    return readFile(path);
}

// The tax identifier taken out of every person of the file.
QByteArray withoutTaxIds(const QByteArray &file, int count)
{
    QString text = QString::fromUtf8(file);
    static const QRegularExpression taxId(u"<AdóazonosítóJel>\\d+</AdóazonosítóJel>"_s);
    EXPECT_EQ(text.count(taxId), count);
    return text.remove(taxId).toUtf8();
}

} // namespace

TEST(OpenRequirements, ATaxIdentifierTakenOutIsMissedAtTheOpenOnEveryItem)
{
    struct Case
    {
        int szám;
        int count;
    };
    const Case cases[] = {{13, 1}, {14, 1}, {15, 1}, {13, 300}, {15, 300}};
    for (const Case &c : cases) {
        SCOPED_TRACE(u"section %1, %2 items"_s.arg(c.szám).arg(c.count).toStdString());
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QByteArray saved = savedWithPersons(dir, c.szám, c.count);
        RecordingMessages messages;
        {
            // The whole file: the section holds no error.
            request::TRequestDocument request;
            ASSERT_TRUE(request.OpenFile(writeFile(dir, u"whole.xml"_s, saved)));
            TRovat *rovat = sectionOf(request, c.szám);
            ASSERT_EQ(rovat->Alrovatok().size(), c.count);
            EXPECT_NE(rovat->State(), kysError) << rovat->StateString().toStdString();
            EXPECT_EQ(rovat->ErrorItemCount(), 0);
        }
        request::TRequestDocument request;
        ASSERT_TRUE(
            request.OpenFile(writeFile(dir, u"taken.xml"_s, withoutTaxIds(saved, c.count))));
        TRovat *rovat = sectionOf(request, c.szám);
        EXPECT_EQ(rovat->State(), kysError);
        EXPECT_EQ(rovat->ErrorItemCount(), c.count);
        for (TAlrovat *item : {rovat->Alrovatok().constFirst(), rovat->Alrovatok().constLast()}) {
            TkyNodeHandler *person =
                ChildHandler(ChildHandler(item, u"TermészetesSzemély"_s), u"Személymutató"_s);
            EXPECT_EQ(person->State(), kysError);
            EXPECT_EQ(person->StateString(), u"Az adóazonosító jel kitöltése kötelező."_s);
        }
        EXPECT_EQ(request.kyDocument()->DocumentElementHandler()->State(), kysError);
    }
}

// A file of an old version names the applicant and no company: the company's name is the
// applicant's from the open on, so that its page, bound, copies no empty name over the
// applicant's.
TEST(OpenRequirements, AFileWithOnlyTheApplicantsNameGivesItToTheCompany)
{
    RecordingMessages messages;
    request::TRequestDocument request;
    ASSERT_TRUE(request.OpenFile(
        QStringLiteral(QUINTARO_FIXTURES_DIR "/upgrade/chain/registration-3.0.0.after.xml")));
    TRovat *cégnév = request.CégbejegyzésiKérelem()->ÁltalánosAdatok->Rovat_02;
    ASSERT_FALSE(cégnév->Alrovatok().isEmpty());
    EXPECT_EQ(ChildHandler(cégnév->Alrovatok().constFirst(), u"Név"_s)->NodeText(),
              u"Példa Kft."_s);
    EXPECT_EQ(
        ChildHandler(ChildHandler(request.CégbejegyzésiKérelem()->Adatlap, u"KérelmezőAdatai"_s),
                     u"Név"_s)
            ->NodeText(),
        u"Példa Kft."_s);
    EXPECT_NE(cégnév->State(), kysError) << cégnév->StateString().toStdString();
}

} // namespace request_model_openrequirements_test
} // namespace
