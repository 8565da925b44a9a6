#include "framework/controls/kychecktext.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyradiobuttongroup.h"
#include "framework/kynodehandler.h"

#include "support/documents.h"
#include "support/gui/widgettesting.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {
namespace framework_controls_kyoptiongroup_test {

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kOld = u"a tagok törzsbetéteinek arányában"_s; // a wording of an older template

void Join(TkyRadioButton *option, TkyRadioButtonGroup *group)
{
    option->SetRadioButtonGroup(group);
}

void Join(TkyCheckText *option, TkyCheckTextGroup *group)
{
    option->SetCheckTextGroup(group);
}

// A question of two options ("1" and "2", nothing chosen gives "") bound to the element B of a
// document that holds text.
template<class Group, class Option>
struct Question
{
    explicit Question(const QString &text)
        : doc(loadDocument(u"<A><B>%1</B></A>"_s.arg(text)))
    {
        int position = 0;
        b = doc->DocumentElementHandler()->AutoChild(u"B"_s, position, false, {}, {}, false);
        group = new Group(&page);
        for (int i = 0; i < 2; ++i) {
            options[i] = new Option(&page);
            options[i]->setObjectName(u"option%1"_s.arg(i + 1));
            options[i]->SetTxtChecked(QString::number(i + 1));
            options[i]->setGeometry(0, i * 30, 300, 26);
            Join(options[i], group);
        }
        page.resize(320, 70);
    }
    bool NoneChosen() const { return !options[0]->GetChecked() && !options[1]->GetChecked(); }

    std::unique_ptr<TkyDocument> doc; // first, so it outlives the widgets
    QWidget page;
    TkyNodeHandler *b = nullptr;
    Group *group = nullptr;
    Option *options[2] = {};
};

// What every option group does with a value none of its options stands for.
template<class Group, class Option>
void KeepsAValueItCannotShow()
{
    Question<Group, Option> q(kOld);
    const QString stored = toXml(*q.doc);
    q.b->SetXMLInputControl(q.group);
    // Binding writes nothing over it, and nothing is chosen.
    EXPECT_EQ(toXml(*q.doc), stored);
    EXPECT_TRUE(q.NoneChosen());
    EXPECT_EQ(q.group->XMLValue(), kOld);
    EXPECT_EQ(q.group->HeldValue(), kOld);
    // The handler and everything above it warn with the wording.
    EXPECT_EQ(q.b->State(), kysWarning);
    EXPECT_TRUE(q.b->StateString().contains(u"„"_s + kOld + u"”"_s));
    EXPECT_EQ(q.doc->DocumentElementHandler()->State(), kysWarning);
    EXPECT_TRUE(q.doc->DocumentElementHandler()->StateString().contains(kOld));

    // Printing parks the group and binds it again: still nothing written.
    q.b->SetInPrintingMode(true);
    EXPECT_EQ(q.b->State(), kysWarning);
    q.b->SetInPrintingMode(false);
    EXPECT_EQ(toXml(*q.doc), stored);
    // Unchoosing what is not chosen changes nothing either.
    q.options[0]->SetChecked(false);
    EXPECT_EQ(toXml(*q.doc), stored);

    // Choosing an option replaces it; unchoosing that brings the wording back, also after the
    // group was parked for printing and bound again meanwhile.
    ASSERT_NO_FATAL_FAILURE(showActive(q.page));
    QTest::mouseClick(q.options[1], Qt::LeftButton, {}, QPoint(40, 13));
    EXPECT_EQ(toXml(*q.doc), u"<A><B>2</B></A>"_s);
    EXPECT_EQ(q.group->HeldValue(), QString());
    EXPECT_EQ(q.b->State(), kysOK);
    EXPECT_EQ(q.doc->DocumentElementHandler()->State(), kysOK);
    QTest::mouseClick(q.options[1], Qt::LeftButton, {}, QPoint(40, 13));
    EXPECT_EQ(toXml(*q.doc), stored);
    EXPECT_TRUE(q.NoneChosen());
    EXPECT_EQ(q.group->HeldValue(), kOld);
    EXPECT_EQ(q.b->State(), kysWarning);
    EXPECT_TRUE(q.b->StateString().contains(u"„"_s + kOld + u"”"_s));
    QTest::mouseClick(q.options[0], Qt::LeftButton, {}, QPoint(40, 13));
    EXPECT_EQ(toXml(*q.doc), u"<A><B>1</B></A>"_s);
    q.b->SetInPrintingMode(true);
    q.b->SetInPrintingMode(false);
    EXPECT_TRUE(q.options[0]->GetChecked());
    QTest::mouseClick(q.options[0], Qt::LeftButton, {}, QPoint(40, 13));
    EXPECT_EQ(toXml(*q.doc), stored);
    EXPECT_EQ(q.b->State(), kysWarning);
    // A value given from outside is the group's from then on: unchoosing gives the unchecked
    // value.
    q.b->SetXMLNodeText(u"2"_s);
    EXPECT_TRUE(q.options[1]->GetChecked());
    QTest::mouseClick(q.options[1], Qt::LeftButton, {}, QPoint(40, 13));
    EXPECT_EQ(toXml(*q.doc), u"<A><B></B></A>"_s);
    EXPECT_TRUE(q.NoneChosen());

    // A wording written into the document later is kept the same way; an empty text still reads
    // as nothing chosen.
    q.b->SetXMLNodeText(kOld);
    EXPECT_TRUE(q.NoneChosen());
    EXPECT_EQ(q.group->XMLValue(), kOld);
    q.b->SetXMLNodeText(u"1"_s);
    EXPECT_TRUE(q.options[0]->GetChecked());
    EXPECT_EQ(q.group->HeldValue(), QString());
    q.b->SetXMLNodeText(QString());
    EXPECT_TRUE(q.NoneChosen());
    EXPECT_EQ(q.group->XMLValue(), QString());
    q.b->SetXMLInputControl(nullptr);
}

} // namespace

TEST(TkyRadioButtonGroup, KeepsAValueNoOptionStandsForWhileNoneIsChosen)
{
    KeepsAValueItCannotShow<TkyRadioButtonGroup, TkyRadioButton>();

    // An option that refuses to be chosen cannot show its value either: the value is kept.
    Question<TkyRadioButtonGroup, TkyRadioButton> q(u"2"_s);
    q.options[1]->SetOnCheckedTrue([](QObject *, bool &allowChange) { allowChange = false; });
    q.b->SetXMLInputControl(q.group);
    EXPECT_TRUE(q.NoneChosen());
    EXPECT_EQ(toXml(*q.doc), u"<A><B>2</B></A>"_s);
    EXPECT_EQ(q.b->State(), kysWarning);
    q.b->SetXMLInputControl(nullptr);
}

TEST(TkyCheckTextGroup, KeepsAValueNoOptionStandsForWhileNoneIsChosen)
{
    KeepsAValueItCannotShow<TkyCheckTextGroup, TkyCheckText>();

    // The group's highlight mark tells the handler again: the wording stays.
    Question<TkyCheckTextGroup, TkyCheckText> q(kOld);
    q.b->SetXMLInputControl(q.group);
    q.group->SetVáltozott(true);
    EXPECT_EQ(toXml(*q.doc), u"<A><B>%1</B></A>"_s.arg(kOld));
    q.b->SetXMLInputControl(nullptr);
}

// A group of no options keeps whatever wording its element holds, read only: binding writes
// nothing, and the state tells that there is nothing to choose in its place. An empty element is
// nothing kept.
TEST(TkyCheckTextGroup, OfNoOptionsKeepsTheWordingWithNothingToChoose)
{
    for (const QString &text : {kOld, QString()}) {
        SCOPED_TRACE(text.toStdString());
        const std::unique_ptr<TkyDocument> doc = loadDocument(u"<A><B>%1</B></A>"_s.arg(text));
        int position = 0;
        TkyNodeHandler *b =
            doc->DocumentElementHandler()->AutoChild(u"B"_s, position, false, {}, {}, false);
        TkyCheckTextGroup group;
        b->SetXMLInputControl(&group);
        EXPECT_EQ(b->XMLNode().text(), text);
        EXPECT_EQ(group.HeldValue(), text);
        EXPECT_EQ(b->State() == kysWarning, !text.isEmpty());
        EXPECT_EQ(b->StateString().contains(
                      u"A tárolt szöveg helyett a fejezetben nincs választható lehetőség: „"_s +
                      kOld + u"”"_s),
                  !text.isEmpty())
            << b->StateString().toStdString();
        EXPECT_FALSE(b->StateString().contains(u"amíg nem választ"_s));
        b->SetXMLInputControl(nullptr);
    }
}

} // namespace framework_controls_kyoptiongroup_test
} // namespace
