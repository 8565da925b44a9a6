/*
 * Binds each of the three agent blocks to a handler built over a small XML request and checks both
 * directions: what the XML holds shows in the controls, and what is typed, picked or unticked
 * reaches the XML. A test builds the document first, then the handler of the element, then a block
 * on a page, and joins them with SetNodeHandler before it touches a control. Stored values are
 * read back with TextAt from the node, so a control that merely shows the right text does not
 * pass. Message boxes and pickers are answered by helper objects, which have to be set up before
 * the click or trigger that opens them.
 */
#include "request/blocks/kykulfoldivallalkozasmegbizott.h"
#include "request/blocks/kynemtermszemelymegbizott.h"
#include "request/blocks/kytermszemelymegbizott.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kyfirmregno.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kyzipnohandler.h"
#include "request/blocks/kyaddress.h"
#include "request/blocks/kynemtermszemely.h"
#include "request/blocks/kypotlapkezbesitesi.h"
#include "request/blocks/kypotlapkiskoru.h"
#include "request/blocks/kytermszemely.h"
#include "request/model/cegazonosito.h"
#include "request/model/kezbesitesimegbizott.h"
#include "request/model/szemelymutato.h"
#include "request/model/termeszetesszemely.h"

#include "blockstesting.h"
#include "support/gui/typing.h"
#include "support/recordingmessages.h"

#include <QAction>

#include <gtest/gtest.h>

namespace {
namespace request_blocks_kymegbizott_test {

using namespace Qt::Literals::StringLiterals;
using namespace request;

namespace {

// An agent that is itself a firm: it is identified by CégAzonosító, where the agent in the first
// test is a person under Személymutató.
const QString kAgentOfFirm =
    u"<KézbesítésiMegbízott><CégAzonosító><Név>Posta Kft.</Név></CégAzonosító>"
    u"</KézbesítésiMegbízott>"_s;

// Both texts are pasted in as raw markup, so a name must not hold characters that XML reserves. An
// empty agent leaves nothing after CégAzonosító, which gives a firm without an agent element.
QString FirmWithAgent(const QString &name, const QString &agent)
{
    return u"<R><Cégmutató><CégAzonosító><Név>%1</Név></CégAzonosító>%2</Cégmutató></R>"_s.arg(
        name, agent);
}

} // namespace

// Nothing ticks the box here: the agent's data in the XML are enough for the binding to tick it,
// open the sheet and make the agent mandatory.
TEST(AgentBlocks, AForeignEnterpriseWhoseAgentWasFilledInOpensWithTheSheet)
{
    BlockFixture f(FirmWithAgent(u"Wiener AG"_s,
                                 u"<KézbesítésiMegbízott><Személymutató><Név>Kézbesítő Kálmán</Név>"
                                 u"</Személymutató></KézbesítésiMegbízott>"_s));
    auto *firm = f.Build<TCégmutató>(u"Cégmutató"_s);
    HostOnPage<TkyKulfoldiVallalkozasMegbizott> p;
    // Taken before the binding, since the opened sheet pushes the widget below down by its own
    // height and the unbinding has to bring it back to exactly this place.
    const int belowBefore = p.below->y();

    p.host->SetNodeHandler(firm);

    EXPECT_EQ(p.host->kyMemo1->toPlainText(), u"Wiener AG"_s);
    EXPECT_TRUE(p.host->kyCheckBox1->Checked());
    TkyPotlapKezbesitesi *sheet = p.host->Kézbesítési();
    // An assertion that stops the test, because the lines below dereference the sheet.
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    // Compares pointers: the sheet has to edit the firm's own agent handler, so that what is
    // changed in the sheet is changed in the firm.
    EXPECT_EQ(sheet->KézbesítésiMegbízott(), firm->KézbesítésiMegbízott());
    EXPECT_EQ(sheet->kyTermSzemelyAdoNincsAdoazonosito1->kyEdit1->text(), u"Kézbesítő Kálmán"_s);
    EXPECT_TRUE(firm->KézbesítésiMegbízott()->Mandatory());
    EXPECT_EQ(p.host->Kiskorú1(), nullptr); // a firm has no representatives
    EXPECT_EQ(p.below->y(), belowBefore + sheet->height());
    EXPECT_FALSE(p.host->Button1->isVisibleTo(p.host)); // no tools menu

    // An empty value unbinds: the sheet goes, its data stay.
    p.host->SetNodeHandler(nullptr);
    EXPECT_EQ(p.host->Cégmutató(), nullptr);
    EXPECT_FALSE(p.host->kyCheckBox1->Checked());
    EXPECT_EQ(p.host->Kézbesítési(), nullptr);
    EXPECT_EQ(p.below->y(), belowBefore);
    // Read through the firm's handler, which outlives the binding: closing the sheet this way must
    // not clear the agent, unlike unticking the box and confirming.
    EXPECT_EQ(TextAt(firm->KézbesítésiMegbízott()->XMLNode(), {u"Személymutató"_s, u"Név"_s}),
              u"Kézbesítő Kálmán"_s);
}

// The counterpart of the test above: with no agent in the XML the box starts unticked, and it is
// the user's click that makes the agent mandatory.
TEST(AgentBlocks, TickingTheBoxOfAFirmRequiresTheAgent)
{
    BlockFixture f(FirmWithAgent(u"Wiener AG"_s, {}));
    auto *firm = f.Build<TCégmutató>(u"Cégmutató"_s);
    HostOnPage<TkyKulfoldiVallalkozasMegbizott> p;
    p.host->SetNodeHandler(firm);
    // The starting state is asserted because the click only toggles: on a box already ticked it
    // would untick it, and the checks below would be about the wrong step.
    ASSERT_FALSE(p.host->kyCheckBox1->Checked());
    ASSERT_EQ(p.host->Kézbesítési(), nullptr);

    QTest::mouseClick(p.host->kyCheckBox1, Qt::LeftButton);

    ASSERT_NE(p.host->Kézbesítési(), nullptr);
    TKézbesítésiMegbízott *agent = firm->KézbesítésiMegbízott();
    EXPECT_TRUE(agent->Mandatory());
    // A mandatory agent with no data is an error at once, before anything is typed, and the firm
    // that holds the agent takes on the error state too.
    EXPECT_EQ(agent->GetState(), kysError);
    EXPECT_EQ(agent->StateString(), u"A megbízott adatai nincsenek kitöltve."_s);
    EXPECT_EQ(firm->GetState(), kysError);
}

// The same ticked box is clicked twice, with the question refused first and accepted second, so
// that the second half also proves that the refusal left everything in working order.
TEST(AgentBlocks, UntickingTheOrganisationsBoxAndConfirmingEmptiesTheAgent)
{
    RecordingMessages messages;
    BlockFixture f(FirmWithAgent(u"Alfa Zrt."_s, kAgentOfFirm));
    auto *firm = f.Build<TCégmutató>(u"Cégmutató"_s);
    HostOnPage<TkyNemTermSzemelyMegbizott> p;
    const int belowBefore = p.below->y();
    p.host->SetNodeHandler(firm);
    ASSERT_TRUE(p.host->kyCheckBox1->Checked());
    // The path starts at the firm's node and leads to the agent's name. The firm's own name lies
    // under CégAzonosító directly, so the two cannot be mixed up in the checks.
    const QStringList agentName{u"KézbesítésiMegbízott"_s, u"CégAzonosító"_s, u"Név"_s};

    // The answer is queued before the click because the question is put while the click is being
    // handled. After idNo the box has to be ticked again, with the sheet open and the name kept.
    messages.queueAnswer(idNo);
    QTest::mouseClick(p.host->kyCheckBox1, Qt::LeftButton);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.last().text, u"A megbízott adatai elvesznek. Biztosan folytatja?"_s);
    EXPECT_TRUE(p.host->kyCheckBox1->Checked());
    EXPECT_NE(p.host->Kézbesítési(), nullptr);
    EXPECT_EQ(TextAt(firm->XMLNode(), agentName), u"Posta Kft."_s);

    messages.queueAnswer(idYes);
    QTest::mouseClick(p.host->kyCheckBox1, Qt::LeftButton);
    EXPECT_FALSE(p.host->kyCheckBox1->Checked());
    EXPECT_EQ(p.host->Kézbesítési(), nullptr);
    EXPECT_EQ(TextAt(firm->XMLNode(), agentName), QString());
    // Emptied text is not enough: the agent also has to count as unchanged and no longer be
    // mandatory, as an empty mandatory agent is the error seen in the test before.
    EXPECT_FALSE(firm->KézbesítésiMegbízott()->Changed());
    EXPECT_FALSE(firm->KézbesítésiMegbízott()->Mandatory());
    EXPECT_EQ(p.below->y(), belowBefore);
    // The firm's own data stay.
    EXPECT_EQ(TextAt(firm->XMLNode(), {u"CégAzonosító"_s, u"Név"_s}), u"Alfa Zrt."_s);
}

// Driven by tables: each row types into one control and names the element where the text must
// arrive, and each block type brings its own rows.
TEST(AgentBlocks, TypingReachesTheBoundElements)
{
    struct Row
    {
        const char *name;
        // A function rather than a pointer, because the tables are written before any block
        // exists; the block is made later, in the loop.
        std::function<QWidget *(TkyPartyBlock *)> control;
        QString typed;
        QStringList path; // from the bound element
        // Differs from the typed text where the control alters it: "huoccsz.1" is stored as
        // "HUOCCSZ.1".
        QString stored;
    };
    // These casts are unchecked, so a table of rows may only be paired with the block type its
    // rows cast to.
    auto firm = [](TkyPartyBlock *b) { return static_cast<TkyNemTermSzemelyMegbizott *>(b); };
    auto person = [](TkyPartyBlock *b) { return static_cast<TkyTermSzemelyMegbizott *>(b); };
    auto foreign = [](TkyPartyBlock *b) {
        return static_cast<TkyKulfoldiVallalkozasMegbizott *>(b);
    };
    const QString cégAzonosító = u"CégAzonosító"_s, személymutató = u"Személymutató"_s;
    const Row firmRows[] = {
        {"name",
         [&](auto *b) { return firm(b)->kyMemo2; },
         u"Béta Kft."_s,
         {cégAzonosító, u"Név"_s},
         u"Béta Kft."_s},
        {"EUID in upper case",
         [&](auto *b) { return firm(b)->kyEdit5; },
         u"huoccsz.1"_s,
         {cégAzonosító, u"EUID"_s},
         u"HUOCCSZ.1"_s},
        {"seat",
         [&](auto *b) { return firm(b)->kyAddress1->kyEditWithList2; },
         u"Győr"_s,
         {cégAzonosító, u"TagoltCím"_s, u"Hely"_s},
         u"Győr"_s},
    };
    // Eleven digits are typed for the tax identifier and the last is dropped: "81234567890" gives
    // "8123456789". The residence lies one level deeper than a firm's seat, as Lakóhely stands
    // between the person and TagoltCím.
    const Row personRows[] = {
        {"name",
         [&](auto *b) { return person(b)->kyEdit1; },
         u"Kiss Éva"_s,
         {személymutató, u"Név"_s},
         u"Kiss Éva"_s},
        {"mother's name",
         [&](auto *b) { return person(b)->kyEdit2; },
         u"Nagy Ilona"_s,
         {személymutató, u"AnyjaNeve"_s},
         u"Nagy Ilona"_s},
        {"tax identifier, 10 characters",
         [&](auto *b) { return person(b)->kyEdit3; },
         u"81234567890"_s,
         {személymutató, u"AdóazonosítóJel"_s},
         u"8123456789"_s},
        {"foreign identifier",
         [&](auto *b) { return person(b)->kyEdit4; },
         u"X-1"_s,
         {személymutató, u"KülföldiAdóazonosítóJel"_s},
         u"X-1"_s},
        {"country in upper case",
         [&](auto *b) { return person(b)->kyEditWithList1; },
         u"at"_s,
         {személymutató, u"Ország"_s},
         u"AT"_s},
        {"residence",
         [&](auto *b) { return person(b)->kyAddress1->kyEditWithList2; },
         u"Pécs"_s,
         {személymutató, u"Lakóhely"_s, u"TagoltCím"_s, u"Hely"_s},
         u"Pécs"_s},
    };
    const Row foreignRows[] = {
        {"name",
         [&](auto *b) { return foreign(b)->kyMemo1; },
         u"Wiener AG"_s,
         {cégAzonosító, u"Név"_s},
         u"Wiener AG"_s},
        {"seat",
         [&](auto *b) { return foreign(b)->kyAddress1->kyEditWithList2; },
         u"Wien"_s,
         {cégAzonosító, u"TagoltCím"_s, u"Hely"_s},
         u"Wien"_s},
    };
    // Rows are held as a pointer and a count because the three tables differ in length. The
    // function pointers accept only lambdas that capture nothing.
    struct Block
    {
        const char *name;
        TkyPartyBlock *(*make)(QWidget *);
        const char *element;
        TkyNodeHandler *(*build)(BlockFixture &);
        const Row *rows;
        size_t count;
    };
    // The return type is spelled out so that the lambda converts to the function pointer in Block;
    // without it the lambda would return the derived handler type. Both firm blocks share this
    // builder.
    auto buildFirm = [](BlockFixture &f) -> TkyNodeHandler * {
        return f.Build<TCégmutató>(u"Cégmutató"_s);
    };
    auto buildPerson = [](BlockFixture &f) -> TkyNodeHandler * {
        return f.Build<TTermészetesSzemély>(u"TermészetesSzemély"_s);
    };
    const Block blocks[] = {
        {"TkyNemTermSzemelyMegbizott",
         [](QWidget *p) -> TkyPartyBlock * { return new TkyNemTermSzemelyMegbizott(p); },
         "Cégmutató", buildFirm, firmRows, std::size(firmRows)},
        {"TkyTermSzemelyMegbizott",
         [](QWidget *p) -> TkyPartyBlock * { return new TkyTermSzemelyMegbizott(p); },
         "TermészetesSzemély", buildPerson, personRows, std::size(personRows)},
        {"TkyKulfoldiVallalkozasMegbizott",
         [](QWidget *p) -> TkyPartyBlock * { return new TkyKulfoldiVallalkozasMegbizott(p); },
         "Cégmutató", buildFirm, foreignRows, std::size(foreignRows)},
    };
    for (const Block &block : blocks) {
        SCOPED_TRACE(block.name);
        // The element starts empty, so text found at a row's path can only come from the typing.
        // The page is declared after the fixture and is therefore destroyed before it, taking the
        // block along while the document still exists.
        BlockFixture f(u"<R><%1/></R>"_s.arg(QString::fromUtf8(block.element)));
        TkyNodeHandler *bound = block.build(f);
        TkySection page;
        TkyPartyBlock *host = block.make(&page);
        host->SetNodeHandler(bound);
        // The rows run one after another on the same bound block, and each is checked before the
        // next one types.
        for (const Row *row = block.rows; row != block.rows + block.count; ++row) {
            SCOPED_TRACE(row->name);
            typeText(row->control(host), row->typed);
            EXPECT_EQ(TextAt(bound->XMLNode(), row->path), row->stored);
        }
        host->UnassignControls();
        typeText(block.rows[0].control(host), u"x"_s); // unbound: the element stays
        EXPECT_EQ(TextAt(bound->XMLNode(), block.rows[0].path), block.rows[0].stored);
    }
}

// Every value of the bound person differs from that of the picked one, so each check tells a
// copied value from a kept one.
TEST(AgentBlocks, PickingAPersonLeavesTheTaxIdentifiersAndTheCountry)
{
    const QString bound =
        PersonXml(u"Régi Rudolf"_s, u"Régi Anya"_s, EmptyAddressXml(), EmptyAddressXml(),
                  u"<AdóazonosítóJel>8000000000</AdóazonosítóJel>"
                  u"<KülföldiAdóazonosítóJel>K-9</KülföldiAdóazonosítóJel>"
                  u"<Ország>AT</Ország>"_s);
    const QString picked = PersonXml(u"Kiss Anna"_s, u"Nagy Ilona"_s,
                                     AddressXml({}, u"9021"_s, u"Győr"_s, u"Baross"_s),
                                     AddressXml(u"DE"_s, u"10115"_s, u"Berlin"_s),
                                     u"<AdóazonosítóJel>8123456789</AdóazonosítóJel>"
                                     u"<KülföldiAdóazonosítóJel>F-1</KülföldiAdóazonosítóJel>"
                                     u"<Ország>DE</Ország>"_s);
    BlockFixture f(
        u"<R><TermészetesSzemély>%1</TermészetesSzemély><O>%2</O></R>"_s.arg(bound, picked));
    auto *person = f.Build<TTermészetesSzemély>(u"TermészetesSzemély"_s);
    HostOnPage<TkyTermSzemelyMegbizott> p;
    p.host->SetNodeHandler(person);
    // Has to be replaced by the picked 9021; without it the check could not show that an older
    // postal code gives way.
    p.host->kyAddress1->kyZipNoHandler1->SetXMLValue(u"6720"_s); // an old postal code
    // Set up before the trigger, since the picker is modal and the script has to act while it is
    // open.
    ScriptedModal modal([](QDialog &dialog) { return PickPerson(dialog, 0, u"Kiss Anna"_s); });

    p.host->miChoose->trigger();

    // Shows that the picker really opened, which the checks of kept values could not tell by
    // themselves.
    ASSERT_EQ(modal.runs, 1);
    const xml::Node s = person->Személymutató->XMLNode();
    EXPECT_EQ(TextAt(s, {u"Név"_s}), u"Kiss Anna"_s);
    EXPECT_EQ(TextAt(s, {u"AnyjaNeve"_s}), u"Nagy Ilona"_s);
    EXPECT_EQ(TextAt(s, {u"Lakóhely"_s, u"TagoltCím"_s, u"Hely"_s}), u"Győr"_s);
    EXPECT_EQ(TextAt(s, {u"Lakóhely"_s, u"TagoltCím"_s, u"Irsz"_s}), u"9021"_s);
    EXPECT_EQ(TextAt(s, {u"AdóazonosítóJel"_s}), u"8000000000"_s);
    EXPECT_EQ(TextAt(s, {u"KülföldiAdóazonosítóJel"_s}), u"K-9"_s);
    EXPECT_EQ(TextAt(s, {u"Ország"_s}), u"AT"_s);
    // The block has no foreign residence: the picked one is not taken.
    EXPECT_EQ(TextAt(s, {u"KülföldiLakóhely"_s, u"TagoltCím"_s, u"Hely"_s}), QString());
}

TEST(AgentBlocks, PickingAFirmCopiesItsIdentification)
{
    // The EUID has to be copied with its dot and dashes, while the registration number is expected
    // as bare digits: 01-09-123456 becomes 0109123456.
    const QString picked = FirmXml(u"Alfa Kft."_s, AddressXml({}, u"9021"_s, u"Győr"_s),
                                   u"<EUID>HUOCCSZ.01-09-123456</EUID>"_s);
    BlockFixture f(u"<R><Cégmutató/><O>%1</O></R>"_s.arg(picked));
    auto *firm = f.Build<TCégmutató>(u"Cégmutató"_s);
    HostOnPage<TkyNemTermSzemelyMegbizott> p;
    p.host->SetNodeHandler(firm);
    ScriptedModal modal([](QDialog &dialog) { return PickFirm(dialog, 0, u"Alfa"_s); });

    p.host->miChoose->trigger();

    ASSERT_EQ(modal.runs, 1);
    const xml::Node c = firm->CégAzonosító->XMLNode();
    EXPECT_EQ(TextAt(c, {u"Cégjegyzékszám"_s}), u"0109123456"_s);
    EXPECT_EQ(TextAt(c, {u"EUID"_s}), u"HUOCCSZ.01-09-123456"_s);
    EXPECT_EQ(TextAt(c, {u"Név"_s}), u"Alfa Kft."_s);
    EXPECT_EQ(TextAt(c, {u"TagoltCím"_s, u"Hely"_s}), u"Győr"_s);
    EXPECT_EQ(TextAt(c, {u"TagoltCím"_s, u"Irsz"_s}), u"9021"_s);
}

TEST(AgentBlocks, SavingToTheClientBase)
{
    struct Case
    {
        const char *name;
        const char16_t *mother, *hely;
        bool enabled;
    };
    // Saving needs a mother's name and a residence settlement besides the name. Two spaces count
    // as no mother's name.
    const Case cases[] = {
        {"complete", u"Anya", u"Győr", true},
        {"no residence settlement", u"Anya", u"", false},
        {"blank mother's name", u"  ", u"Győr", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new base for each case, so that the count of saved entries belongs to that case alone.
        MemoryClientBase base;
        BlockFixture f(u"<R><TermészetesSzemély/></R>"_s);
        auto *person = f.Build<TTermészetesSzemély>(u"TermészetesSzemély"_s);
        TkySection page;
        auto *block = new TkyTermSzemelyMegbizott(&page);
        block->SetNodeHandler(person);
        block->kyEdit1->SetText(u"Kiss Éva"_s);
        block->kyEdit2->SetText(QString::fromUtf16(c.mother));
        block->kyAddress1->kyEditWithList2->SetText(QString::fromUtf16(c.hely));
        block->UpdateToolsMenu();
        EXPECT_EQ(block->miSave->isEnabled(), c.enabled);
        // Triggered in the disabled cases as well, where nothing may reach the base.
        block->miSave->trigger();
        ASSERT_EQ(base.saved.size(), c.enabled ? 1 : 0);
        if (c.enabled) {
            // The node handed over is Személymutató, not the TermészetesSzemély around it; the
            // organisation below hands over its whole Cégmutató.
            EXPECT_EQ(base.savedNodes.first(), person->Személymutató->XMLNode());
        }
    }

    // The organisation saves its "Cégmutató" with a name, a seat settlement and a registration
    // number.
    MemoryClientBase base;
    BlockFixture f(u"<R><Cégmutató/></R>"_s);
    auto *firm = f.Build<TCégmutató>(u"Cégmutató"_s);
    TkySection page;
    auto *block = new TkyNemTermSzemelyMegbizott(&page);
    block->SetNodeHandler(firm);
    block->kyMemo2->SetText(u"Alfa Kft."_s);
    block->kyAddress1->kyEditWithList2->SetText(u"Győr"_s);
    block->UpdateToolsMenu();
    EXPECT_FALSE(block->miSave->isEnabled()); // no registration number yet
    // The one thing still missing. The menu has to be updated again afterwards, as the earlier
    // update left the item disabled.
    block->kyFirmRegNo1->SetXMLValue(u"0109123456"_s);
    block->UpdateToolsMenu();
    ASSERT_TRUE(block->miSave->isEnabled());
    block->miSave->trigger();
    ASSERT_EQ(base.savedNodes.size(), 1);
    EXPECT_EQ(base.savedNodes.first(), firm->XMLNode());
}

} // namespace request_blocks_kymegbizott_test
} // namespace
