/*
 * Calls the program's message functions and examines the boxes they would show. A
 * RecordingMessages object takes over as the message service for as long as it lives, noting
 * caption, kind, buttons, default button, text and answer, so the calls return without a user.
 * Answers come from its queue first and from the default button once the queue is empty, which
 * lets the tests follow how a button becomes a function's result. Recorders nest, and the last
 * test ends by expecting that no service is left installed.
 */
#include "framework/usermessages.h"

#include "framework/boundmessages.h"
#include "framework/valuelimits.h"

#include "support/recordingmessages.h"

#include <gtest/gtest.h>

namespace {
namespace framework_usermessages_test {

using namespace Qt::Literals::StringLiterals;

// The texts are compared whole, line breaks and trailing blanks included, so a change of wording
// has to be made here too.
TEST(UserMessages, FixedMessagesShowTheirTextKindAndButtons)
{
    using K = TMessageKind;
    using B = TMessageButtons;
    struct Case
    {
        const char *name;
        void (*show)();
        TMessageKind kind;
        TMessageButtons buttons;
        // The button that Enter presses. The data-dropping questions in the table have idNo, while
        // ConfirmSaveWithErrors has idOK and AskSaveChanges idYes.
        int defaultButton;
        QString text;
    };
    // Some rows also fix how an argument is treated: ConfirmDropNamedData is given a name with
    // blanks and a tab around it and must show it trimmed, while the markup passed to
    // ShowUploadFailed must appear as it came.
    const Case cases[] = {
        {"ShowFileDamaged", [] { ShowFileDamaged(); }, K::Error, B::OK, idOK,
         u"A megnyitni kívánt fájl sérült, vagy nem \r\na Quintaro alkalmazáshoz készült!\r\n\r\nElőfordulhat, hogy egy másik alkalmazás zárolta a fájlt.\r\nEkkor lépjen ki az adott alkalmazásból és próbálja újra!"_s},
        {"ShowIncompatibleVersion", [] { ShowIncompatibleVersion(u"2.1.0"_s); }, K::Error, B::OK,
         idOK,
         u"A megnyitni kívánt fájl a Quintaro 2.1.0 verziójával nyitható meg\r\nés nem kompatibilis a jelen verzióval."_s},
        {"ShowNewerVersionRequired", [] { ShowNewerVersionRequired(u"3.0"_s); }, K::Error, B::OK,
         idOK,
         u"A megnyitni kívánt fájl csak a Quintaro\r\n3.0 verziójával vagy újabbal nyitható meg!\r\n\r\nKérjük, frissítse a programot!"_s},
        {"ShowOldOwnFormatNotice", [] { ShowOldOwnFormatNotice(); }, K::Warning, B::OK, idOK,
         u"Figyelem!\r\n\r\nA megnyitott dokumentum a Quintaro régebbi, saját formátumában készült.\r\nA formátum támogatása megszűnik, de a létező dokumentumok megnyithatóak megtekintésre referenciaként. Sikeres beadáshoz új dokumentum készítése szükséges, annak exportálásával PDF formátumba, amely a Céginformációs Szolgálat hitelesítő záradékát kell, hogy tartalmazza."_s},
        {"ShowExtractOpenedAsImport", [] { ShowExtractOpenedAsImport(); }, K::Information, B::OK,
         idOK, u"A megnyitni kívánt fájl egy cégkiadmány,\r\nezért importálásra lesz megnyitva."_s},
        {"ShowFileOpenFailed", [] { ShowFileOpenFailed(u"C:\\alapító.xml"_s); }, K::Error, B::OK,
         idOK, u"C:\\alapító.xml fájl megnyitása sikertelen."_s},
        {"AskSaveChanges", [] { AskSaveChanges(u"Kérelem1"_s); }, K::Warning, B::YesNoCancel, idYes,
         u"Kívánja menteni 'Kérelem1' módosításait?"_s},
        {"ConfirmSaveWithErrors", [] { ConfirmSaveWithErrors(); }, K::Warning, B::OKCancel, idOK,
         u"A dokumentum hibásan van kitöltve, ebben a formában\r\nnem javasolt a Cégbíróságra történő beadása.\r\nFolytatja?"_s},
        {"AskTreatShareCompanyAsPrivate", [] { AskTreatShareCompanyAsPrivate(); }, K::Question,
         B::YesNo, idYes,
         u"A Quintaro nem tudta egyértelműen meghatározni a dokumentumban      \r\ntalálható részvénytársaság típusát. Kívánja, hogy zártkörűen        \r\nműködőként kezeljük a részvénytársaságot?\r\n\r\nHa válasza 'Igen', akkor a továbbiakban a program zártkörűen        \r\nműködőnek tekinti a részvénytársaságot, ha pedig 'Nem', akkor       \r\nnyilvánosan működőnek."_s},
        {"ConfirmDropContinuation", [] { ConfirmDropContinuation(); }, K::Warning, B::YesNo, idNo,
         u"A rovat folytatásának alrovataiban lévő adatok elvesznek. Biztosan folytatja?"_s},
        {"ConfirmDropNamedData", [] { ConfirmDropNamedData(u"  Kovács Anna tag \t"_s); },
         K::Warning, B::YesNo, idNo,
         u"Figyelem!\r\n\r\nKovács Anna tag adatai törlésre kerülnek.\r\nBiztosan tovább szeretne lépni?"_s},
        {"ConfirmDeleteLawyer", [] { ConfirmDeleteLawyer(); }, K::Question, B::YesNo, idNo,
         u"Biztos benne, hogy törli a jogi képviselőt az adatbázisból?"_s},
        {"ShowFirmDataRequired", [] { ShowFirmDataRequired(); }, K::Error, B::OK, idOK,
         u"A nem természetes személy nevének, címének és adószámának\r\n(vagy külföldi adószámának és országának) kitöltése kötelező."_s},
        {"ConfirmOverwriteTaxId", [] { ConfirmOverwriteTaxId(u"8123456789"_s, u"8987654321"_s); },
         K::Warning, B::YesNo, idNo,
         u"A személy már létezik az adatbázisban, eltérő adóazonosító jellel.\r\n\r\nRégi adóazonosító: 8123456789\r\nÚj adóazonosító: 8987654321\r\n\r\nKívánja felülírni az új adatokkal?"_s},
        {"ConfirmGenerateWithErrors", [] { ConfirmGenerateWithErrors(); }, K::Error, B::YesNo, idNo,
         u"Figyelem!\r\n\r\nA dokumentum hibát tartalmaz.\r\nA generálás emiatt valószínűleg nem sikerül.\r\nBiztosan tovább szeretne lépni?"_s},
        {"ShowUploadFailed", [] { ShowUploadFailed(u"<b>Időtúllépés</b>"_s); }, K::Error, B::OK,
         idOK, u"Nem sikerült a feltöltés.\r\n<b>Időtúllépés</b>"_s},
        {"ConfirmPriceOffer", [] { ConfirmPriceOffer(u"Ár: 500 Ft"_s); }, K::Warning, B::YesNo,
         idNo,
         u"Ár: 500 Ft\r\nAmennyiben az ajánlatot elfogadja, az összeget levonjuk   \r\naz egyenlegéből!\r\n\r\nElfogadja az ajánlatot?"_s},
        {"ShowUpdateReadyToInstall", [] { ShowUpdateReadyToInstall(u"1.2.3.4"_s); }, K::Information,
         B::OK, idOK,
         u"Figyelem!\r\n\r\nA Quintaro új verziója (1.2.3.4) letöltődött a számítógépre és készen áll a telepítésre. A telepítés automatikus elindulásához lépjen ki a Quintaro összes futó példányából és indítsa újra a programot!\r\nAmennyiben most nem kíván kilépni, a következő programindításkor fog automatikusan frissülni a program."_s},
        {"ShowUpdateNotInstallable", [] { ShowUpdateNotInstallable(u"1.2.3.4"_s); }, K::Information, B::OK, idOK, u"Figyelem!\r\n\r\nA Quintaro új verziója (1.2.3.4) elérhető, de automatikusan nem telepíthető.\r\nEnnek oka a következők valamelyike lehet:\r\n\r\n- Az \"Egyéb - Automatikus programfrissítés\" menüpont ki\r\n  van kapcsolva. Automatikus telepítéshez kapcsolja be és indítsa\r\n  újra a programot! Ha nem kívánja automatikusan frissíteni a\r\n  programot, telepítse kézzel az új verziót!\r\n- Hiba történt az automatikus frissítés letöltése közben.\r\n  Újrapróbálkozáshoz indítsa újra a programot!\r\n- A felhasználó nem rendelkezik rendszergazdai jogokkal\r\n  A telepítéshez rendszergazdai jogok szükségesek, lépjen kapcsolatba\r\n  a rendszergazdával!"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each row, so a count of one proves that this call showed exactly one box.
        RecordingMessages messages;
        c.show();
        // Ends the whole test on a mismatch, since last() would have no box to give if nothing was
        // shown.
        ASSERT_EQ(messages.shown.size(), 1);
        const RecordingMessages::Box &box = messages.last();
        EXPECT_EQ(box.caption, u"Quintaro"_s);
        EXPECT_EQ(box.kind, c.kind);
        EXPECT_EQ(box.buttons, c.buttons);
        EXPECT_EQ(box.defaultButton, c.defaultButton);
        EXPECT_EQ(box.text, c.text);
    }
}

// A message that carries a name of any length is broken into lines by its box, where the name
// makes it wrap: its own line breaks stand only where a sentence, a heading or a paragraph ends,
// never within a sentence, which the box would break a second time. A failure shows the error's
// icon.
TEST(UserMessages, MessagesCarryingANameBreakOnlyBetweenSentences)
{
    // Long, and without closing punctuation. A line made of just this name passes below as a
    // heading; a sentence broken right after the name does not.
    const QString longName = u"24. Az üzletrészen alapított zálogjog jogosultjainak és "
                             u"kötelezettjeinek hosszú nevű rovata"_s;
    struct Case
    {
        const char *name;
        void (*show)(const QString &name);
        TMessageKind kind;
    };
    const Case cases[] = {
        {"ShowImportListTooLong",
         [](const QString &name) { ShowImportListTooLong(name, 3002, 3000); }, TMessageKind::Error},
        {"ShowImportFailedAt",
         [](const QString &name) { ShowImportFailedAt(name, u"/1. "_s + name, u"ok"_s); },
         TMessageKind::Error},
        {"ShowListTooLong", [](const QString &name) { ShowListTooLong(name, 3000); },
         TMessageKind::Error},
        {"ShowListTooLong in a chapter",
         [](const QString &name) {
             ShowListTooLong(TListName{name, true}, 3000);
         },
         TMessageKind::Error},
        {"ShowListFull", [](const QString &name) { ShowListFull(name, 3000); },
         TMessageKind::Information},
        {"ShowImportLeftOut",
         [](const QString &name) {
             ShowImportLeftOut({name, name});
         },
         TMessageKind::Information},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingMessages messages;
        c.show(longName);
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.last().kind, c.kind);
        const QStringList lines = messages.last().text.split(u"\r\n"_s);
        // The last line is left out, as no break follows it; a message without breaks gives one
        // line and the loop does not run. For "A.\r\n\r\nB" the lines are "A.", an empty one and
        // "B": the first two are checked and pass, and "B" is not looked at.
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            const QString &line = lines.at(i);
            // An empty line is a paragraph gap. A colon or a closing parenthesis counts as an end
            // beside the full stop and the exclamation mark; a question mark is not on the list,
            // so a break after a question would fail.
            const bool ends = line.isEmpty() || line == longName || line.endsWith(u'.') ||
                              line.endsWith(u'!') || line.endsWith(u':') || line.endsWith(u')');
            EXPECT_TRUE(ends) << "broken within a sentence: " << line.toStdString();
        }
    }
    // The messages of a save stopped at a bound, which the save's box shows.
    const QString stopped[] = {
        ValueTooLongToSaveMessage(TFieldPlace{longName, longName, 12}, 100001),
        ListTooLongToSaveMessage(longName, 3001, 3000),
        ListTooLongToSaveMessage(TListName{longName, true}, 3001, 3000),
        FileTooLargeToSaveMessage(longName, qint64(70) << 20, qint64(64) << 20),
    };
    // Stricter than above: no break is accepted, not even between sentences. The list entries pass
    // their bound by one (3001 against 3000), and the file sizes are 70 << 20 = 73400320 against
    // 64 << 20 = 67108864 bytes.
    for (const QString &text : stopped)
        EXPECT_FALSE(text.contains(u"\r\n"_s)) << text.toStdString();
}

TEST(UserMessages, UpdateNoticeWithoutVersionLeavesOutTheParentheses)
{
    RecordingMessages messages;
    ShowUpdateNotInstallable(u"1.2.3.4"_s);
    ShowUpdateNotInstallable(QString());
    ASSERT_EQ(messages.shown.size(), 2);
    // The blank after the parenthesis is removed with it, so a leftover double space would fail
    // the comparison.
    EXPECT_EQ(messages.shown[1].text, QString(messages.shown[0].text).remove(u"(1.2.3.4) "_s));
    // Holds the two words together with one blank, which rules out other filler in the version's
    // place, such as empty parentheses.
    EXPECT_TRUE(messages.shown[1].text.contains(u"verziója elérhető"_s));
}

TEST(UserMessages, AnswersComeFromTheScriptThenFromTheDefaultButton)
{
    RecordingMessages messages;
    // Five answers for the five calls that follow, taken in order. The four Confirm calls turn the
    // button into a bool: idYes and idOK come back as true, idNo and idCancel as false.
    messages.queueAnswer(idYes);
    messages.queueAnswer(idNo);
    messages.queueAnswer(idOK);
    messages.queueAnswer(idCancel);
    messages.queueAnswer(idCancel);
    EXPECT_TRUE(ConfirmDropAgentData());
    EXPECT_FALSE(ConfirmDropCEOData());
    EXPECT_TRUE(ConfirmSaveWithErrors()); // OK confirms this one
    EXPECT_FALSE(ConfirmSaveWithErrors());
    // Three outcomes do not fit a bool, so this one hands back the button itself.
    EXPECT_EQ(AskSaveChanges(u"a"_s), idCancel);
    // Nothing queued: Enter on a data-dropping question keeps the data.
    EXPECT_FALSE(ConfirmDropMandateData());
    EXPECT_FALSE(ConfirmGenerateWithErrors());
    EXPECT_TRUE(AskTreatShareCompanyAsPrivate());
    EXPECT_EQ(AskSaveChanges(u"a"_s), idYes);
    // Five scripted calls and four unscripted ones: a box answered by its default button is
    // recorded too.
    EXPECT_EQ(messages.shown.size(), 9);
    // Counting from zero, this is the fifth box, the first AskSaveChanges, which used up the last
    // queued answer.
    EXPECT_EQ(messages.shown[4].answer, idCancel);
}

TEST(UserMessages, ServicesNestAndTheStandInTakesTheDefault)
{
    {
        RecordingMessages outer;
        {
            RecordingMessages inner;
            ShowPersonSaved();
            EXPECT_EQ(inner.texts(), QStringList{u"Személy mentve az adatbázisba."_s});
        }
        ShowLoadCompleted();
        // One text only: the message shown while inner lived did not reach outer, and this one
        // did.
        EXPECT_EQ(outer.texts(), QStringList{u"A betöltés sikeresen befejeződött."_s});
    }
    // Both recorders are gone here, and null coming back means that neither stayed installed.
    EXPECT_EQ(SetUserMessages(nullptr), nullptr);
    // With no recorder the calls still return an answer, No for the two-button question and Yes
    // for the one with Cancel.
    EXPECT_EQ(AskWarningYesNo(u"x"_s), idNo);
    EXPECT_EQ(AskWarningYesNoCancel(u"x"_s), idYes);
}

} // namespace framework_usermessages_test
} // namespace
