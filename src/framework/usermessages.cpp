/*
 * Turns situations the program has to report into modal boxes with fixed Hungarian words, icon,
 * buttons and default answer. A message routine builds its text and hands it to a box routine such
 * as ShowError or AskWarningYesNo, which goes through showBox to the service that UserMessages
 * returns. The service pointer is the only state that changes here, so SetUserMessages has to run
 * before the first box meant for a real user. Acting on an answer is left to the caller, except in
 * SaveChangesIfWanted, which runs the save itself.
 */
#include "framework/usermessages.h"

#include "framework/valuelimits.h"

#include <QDebug>

using namespace Qt::Literals::StringLiterals;

namespace {

// Without a display there is nobody to ask: take the default answer, but keep the text visible.
class DefaultAnswerMessages : public IUserMessages
{
public:
    // Answers with the caller's default, so without a service AskWarningYesNo gives idNo and the
    // Confirm routines built on it give false, while AskYesNo gives idYes.
    int ShowMessageBox(const QString &caption, const QString &text, TMessageKind kind,
                       TMessageButtons buttons, int defaultButton) override
    {
        // Icon and buttons have no place in a log line. The noquote below matters: QDebug would
        // otherwise put the strings in quotes and escape their line breaks.
        Q_UNUSED(kind)
        Q_UNUSED(buttons)
        qWarning().noquote() << caption << text;
        return defaultButton;
    }
};

// Static, so the reference that UserMessages gives to it stays good between calls.
DefaultAnswerMessages defaultAnswerMessages;
IUserMessages *currentService = nullptr; // not owned

// The one way from the box routines below to a service: it adds the caption and looks the service
// up anew for each box.
int showBox(const QString &text, TMessageKind kind, TMessageButtons buttons, int defaultButton)
{
    return UserMessages().ShowMessageBox(ApplicationTitle(), text, kind, buttons, defaultButton);
}

} // namespace

IUserMessages &UserMessages()
{
    return currentService ? *currentService : defaultAnswerMessages;
}

// A scoped user stores the result and passes it back at the end. Nested scopes have to be undone
// in reverse order, or an older service stays set.
IUserMessages *SetUserMessages(IUserMessages *service)
{
    IUserMessages *previous = currentService;
    currentService = service;
    return previous;
}

QString ApplicationTitle()
{
    return u"Quintaro"_s;
}

// Groups the digits without their sign and puts the sign back at the end. Counted in, the sign
// would make -100 four characters long and give "- 100".
QString GroupedNumber(qint64 value)
{
    QString digits = QString::number(value < 0 ? -value : value);
    // Goes from right to left, so that an insertion does not shift the places still to come. For
    // 1234567 at is 4, giving "1234 567", then 1, giving "1 234 567", then -2, which ends the
    // loop. For 100 it starts at 0, so no space is put in front.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u' ');
    return value < 0 ? u'-' + digits : digits;
}

void ShowError(const QString &text)
{
    showBox(text, TMessageKind::Error, TMessageButtons::OK, idOK);
}

// Differs from AskWarningYesNo in the icon alone. With idNo as the default, an unattended run does
// not go ahead.
int AskErrorYesNo(const QString &text)
{
    return showBox(text, TMessageKind::Error, TMessageButtons::YesNo, idNo);
}

int AskYesNo(const QString &text)
{
    return showBox(text, TMessageKind::Question, TMessageButtons::YesNo, idYes);
}

int AskYesNoDefaultNo(const QString &text)
{
    return showBox(text, TMessageKind::Question, TMessageButtons::YesNo, idNo);
}

void ShowInformation(const QString &text)
{
    showBox(text, TMessageKind::Information, TMessageButtons::OK, idOK);
}

void ShowWarning(const QString &text)
{
    showBox(text, TMessageKind::Warning, TMessageButtons::OK, idOK);
}

int AskWarningYesNo(const QString &text)
{
    return showBox(text, TMessageKind::Warning, TMessageButtons::YesNo, idNo);
}

int AskWarningOKCancel(const QString &text)
{
    return showBox(text, TMessageKind::Warning, TMessageButtons::OKCancel, idOK);
}

// Cancel is an outcome of its own beside No, so a caller has to tell the three answers apart, as
// SaveChangesIfWanted does.
int AskWarningYesNoCancel(const QString &text)
{
    return showBox(text, TMessageKind::Warning, TMessageButtons::YesNoCancel, idYes);
}

void ShowFileDamaged()
{
    ShowError(u"A megnyitni kívánt fájl sérült, vagy nem \r\n"
              u"a Quintaro alkalmazáshoz készült!\r\n"
              u"\r\n"
              u"Előfordulhat, hogy egy másik alkalmazás zárolta a fájlt.\r\n"
              u"Ekkor lépjen ki az adott alkalmazásból és próbálja újra!"_s);
}

// The text of why opens the message and a blank line follows it, so it has to be a whole sentence
// that stands by itself.
void ShowFileTooLarge(const QString &why)
{
    ShowError(why + u"\r\n\r\nEnnyi adatot egyetlen kérelem, szerződésminta, létesítő okirat vagy "
                    u"cégkivonat sem tartalmaz, ezért a program nem nyitja meg a fájlt."_s);
}

void ShowExtractTooLarge(const QString &why)
{
    ShowError(why + u"\r\n\r\nEnnyi adatot egyetlen cégkivonat sem tartalmaz, ezért a program nem "
                    u"importálja a fájlt."_s);
}

// For a file that opens with the named version and does not fit this one. Where the named version
// or a later one will do, ShowNewerVersionRequired is the message.
void ShowIncompatibleVersion(const QString &version)
{
    ShowError(u"A megnyitni kívánt fájl a Quintaro "_s + version +
              u" verziójával nyitható meg\r\n"_s + u"és nem kompatibilis a jelen verzióval."_s);
}

void ShowNewerVersionRequired(const QString &version)
{
    ShowError(u"A megnyitni kívánt fájl csak a Quintaro\r\n"_s + version +
              u" verziójával vagy újabbal nyitható meg!\r\n\r\n"_s +
              u"Kérjük, frissítse a programot!"_s);
}

void ShowCompanyFormNotRegistrable()
{
    ShowError(u"A megnyitni kívánt fájl olyan cégformát tartalmaz,\r\n"
              u"amellyel új bejegyzés nem nyújtható be.\r\n"
              u"A fájl nem nyitható meg."_s);
}

// A warning and not an error, because such a document still opens for viewing. The text says that
// a successful filing needs a new document exported to PDF.
void ShowOldOwnFormatNotice()
{
    ShowWarning(u"Figyelem!\r\n"
                u"\r\n"
                u"A megnyitott dokumentum a Quintaro régebbi, saját formátumában "
                u"készült.\r\n"
                u"A formátum támogatása megszűnik, de a létező dokumentumok megnyithatóak "
                u"megtekintésre referenciaként. Sikeres beadáshoz új dokumentum készítése "
                u"szükséges, annak exportálásával PDF formátumba, amely a Céginformációs "
                u"Szolgálat hitelesítő záradékát kell, hogy tartalmazza."_s);
}

// The text speaks of the import as still to come, so show it before the import starts.
void ShowExtractOpenedAsImport()
{
    ShowInformation(u"A megnyitni kívánt fájl egy cégkiadmány,\r\n"
                    u"ezért importálásra lesz megnyitva."_s);
}

// Names neither place nor cause. Where the failing item is known, ShowImportFailedAt names it and
// uses the error icon.
void ShowImportFailed()
{
    ShowInformation(u"Nem sikerült az importálás.\r\n"
                    u"Kérjük, küldje el a dokumentumot Ügyfélszolgálatunknak\r\n"
                    u"a mielőbbi javítás érdekében!"_s);
}

// Puts each entry on its own line after a sentence that ends in a colon. An empty list would leave
// nothing after the colon, so call it with at least one line.
void ShowImportLeftOut(const QStringList &lines)
{
    ShowInformation(u"Az importálás elkészült. A kivonat alábbi adatainak a változásbejegyzési "
                    u"kérelemben nincs helye, ezért kimaradtak belőle:\r\n\r\n"_s +
                    lines.join(u"\r\n"_s));
}

void ShowImportFailedAt(const QString &section, const QString &item, const QString &reason)
{
    // The pieces are joined with + and not filled in by arg, so a percent sign in a caption stays
    // plain text. The parentheses come with the reason: "x" adds " (x)", and an empty reason adds
    // nothing rather than an empty pair.
    ShowError(u"Nem sikerült az importálás: a(z) \""_s + section + u"\" rovat \""_s + item +
              u"\" alrovata nem vehető át a változásbejegyzési kérelembe."_s +
              (reason.isEmpty() ? QString() : u" ("_s + reason + u")"_s) +
              u"\r\nKérjük, küldje el a dokumentumot Ügyfélszolgálatunknak a mielőbbi javítás "
              u"érdekében!"_s);
}

// The arg call with two arguments fills both places in one pass, so a list name that itself
// contains "%2" is not changed by the number.
void ShowListTooLong(const QString &listName, int limit)
{
    ShowError(u"A megnyitni kívánt fájl „%1” listája több mint %2 elemet tartalmaz, "
              u"ennyit a program nem tud megjeleníteni."_s.arg(listName, GroupedNumber(limit)));
}

// Caption is the list's own name or, with InChapter set, the name of its chapter. The second case
// needs other words: one of the lists of that chapter.
void ShowListTooLong(const TListName &list, int limit)
{
    if (!list.InChapter) {
        ShowListTooLong(list.Caption, limit);
        return;
    }
    ShowError(u"A megnyitni kívánt fájl „%1” fejezetének egyik listája több mint %2 elemet "
              u"tartalmaz, ennyit a program nem tud megjeleníteni."_s.arg(list.Caption,
                                                                          GroupedNumber(limit)));
}

void ShowImportListTooLong(const QString &section, qsizetype count, int limit)
{
    ShowError(u"Nem sikerült az importálás: a(z) „%1” rovatba %2 elem kerülne, "
              u"de egy rovat legfeljebb %3 elemet tartalmazhat. Jelöljön ki kevesebb "
              u"elemet, majd importálja újra a kivonatot!"_s.arg(section, GroupedNumber(count),
                                                                 GroupedNumber(limit)));
}

// Here limit is the largest count allowed and the list has reached it, while in ShowListTooLong
// the list already exceeds it. Nothing has failed, hence the information icon.
void ShowListFull(const QString &listName, int limit)
{
    ShowInformation(
        u"A(z) „%1” listába nem vehető fel több elem: "
        u"egy lista legfeljebb %2 elemet tartalmazhat."_s.arg(listName, GroupedNumber(limit)));
}

void ShowFileNotImportable()
{
    ShowInformation(u"A megnyitni kívánt fájl nem importálható."_s);
}

void ShowFileNotSaved()
{
    ShowError(u"A fájl nem menthető. Ha a dokumentumot más alkalmazásból\r\n"
              u"nyitotta meg, ellenőrizze, hogy engedélyezett-e a mentés!\r\n"
              u"\r\n"
              u"Ha csak olvasható médiumot használ (pl CD-ROM), mentse a fájlt\r\n"
              u"más, nem írásvédett helyre!\r\n"
              u"Amennyiben a fájl írásvédett, szüntesse meg az írásvédettséget!"_s);
}

void ShowDiskFull()
{
    ShowError(u"A fájl nem menthető, mert a lemezen nincs elég szabad hely.\r\n"
              u"\r\n"
              u"Szabadítson fel helyet a lemezen, vagy mentse a fájlt másik meghajtóra!"_s);
}

void ShowFileOpenFailed(const QString &fileName)
{
    ShowError(fileName + u" fájl megnyitása sikertelen."_s);
}

void ShowFileEmpty(const QString &fileName)
{
    ShowError(fileName + u" fájl üres, a dokumentum nem olvasható ki belőle.\r\n"
                         u"Mentse újra a dokumentumot, majd próbálja újra!"_s);
}

int AskSaveChanges(const QString &title)
{
    return AskWarningYesNoCancel(u"Kívánja menteni '"_s + title + u"' módosításait?"_s);
}

bool SaveChangesIfWanted(const QString &title, const std::function<bool()> &save)
{
    switch (AskSaveChanges(title)) {
    case idYes:
        return save();
    case idNo:
        return true;
    // Takes idCancel and any unforeseen answer, so that changes are not dropped without a clear
    // No.
    default:
        return false;
    }
}

bool ConfirmSaveWithErrors()
{
    return AskWarningOKCancel(u"A dokumentum hibásan van kitöltve, ebben a formában\r\n"
                              u"nem javasolt a Cégbíróságra történő beadása.\r\n"
                              u"Folytatja?"_s) == idOK;
}

bool AskTreatShareCompanyAsPrivate()
{
    return AskYesNo(u"A Quintaro nem tudta egyértelműen meghatározni a dokumentumban      \r\n"
                    u"található részvénytársaság típusát. Kívánja, hogy zártkörűen        \r\n"
                    u"működőként kezeljük a részvénytársaságot?\r\n"
                    u"\r\n"
                    u"Ha válasza 'Igen', akkor a továbbiakban a program zártkörűen        \r\n"
                    u"működőnek tekinti a részvénytársaságot, ha pedig 'Nem', akkor       \r\n"
                    u"nyilvánosan működőnek."_s) == idYes;
}

void ShowCompanyFormMismatch()
{
    ShowWarning(u"Figyelem!\r\n"
                u"\r\n"
                u"A kérelem és a szerződésminta cégformája eltér.\r\n"
                u"Kérjük győződjön meg a cégformák helyességéről!"_s);
}

// As in the other confirmations of lost data below, any answer but idYes keeps the data. Nothing
// is deleted here: the caller does that after true.
bool ConfirmDropContinuation()
{
    return AskWarningYesNo(u"A rovat folytatásának alrovataiban lévő adatok elvesznek. Biztosan "
                           u"folytatja?"_s) == idYes;
}

bool ConfirmDropAgentData()
{
    return AskWarningYesNo(u"A megbízott adatai elvesznek. Biztosan folytatja?"_s) == idYes;
}

void ShowItemNotAllowedForCompanyForm()
{
    ShowInformation(u"Ez az elem ennél a cégformánál nem kitölthető."_s);
}

bool ConfirmDropNaturalPersonData()
{
    return AskWarningYesNo(u"Figyelem!\r\n"
                           u"\r\n"
                           u"A természetes személy adatai törlésre kerülnek.\r\n"
                           u"Biztosan tovább szeretne lépni?"_s) == idYes;
}

bool ConfirmDropLegalPersonData()
{
    return AskWarningYesNo(u"Figyelem!\r\n"
                           u"\r\n"
                           u"A nem természetes személy adatai törlésre kerülnek.\r\n"
                           u"Biztosan tovább szeretne lépni?"_s) == idYes;
}

// The name begins its sentence, so outer blanks would show as gaps: " Kft. " gives "Kft. adatai
// törlésre kerülnek." An empty name would leave the sentence without a subject, so pass one with
// text.
bool ConfirmDropNamedData(const QString &what)
{
    return AskWarningYesNo(u"Figyelem!\r\n\r\n"_s + what.trimmed() +
                           u" adatai törlésre kerülnek.\r\n"_s +
                           u"Biztosan tovább szeretne lépni?"_s) == idYes;
}

bool ConfirmDropCEOData()
{
    return AskWarningYesNo(u"Figyelem!\r\n"
                           u"\r\n"
                           u"A vezérigazgató adatai törlésre kerülnek.\r\n"
                           u"Biztosan tovább szeretne lépni?"_s) == idYes;
}

bool ConfirmDropAllManagersData()
{
    return AskWarningYesNo(u"Figyelem!\r\n"
                           u"\r\n"
                           u"Az összes ügyvezető adatai törlésre kerülnek.\r\n"
                           u"Biztosan tovább szeretne lépni?"_s) == idYes;
}

bool ConfirmDropMandateData()
{
    return AskWarningYesNo(u"Figyelem!\r\n"
                           u"\r\n"
                           u"A tag megbízatásának adatai törlésre kerülnek.\r\n"
                           u"Biztosan tovább szeretne lépni?"_s) == idYes;
}

bool ConfirmDeleteLawyer()
{
    return AskYesNoDefaultNo(u"Biztos benne, hogy törli a jogi képviselőt az adatbázisból?"_s) ==
           idYes;
}

void ShowPersonAlreadyInClientBase()
{
    ShowError(u"Ez a személy már szerepel az adatbázisban."_s);
}

void ShowFirmAlreadyInClientBase()
{
    ShowError(u"Ez a nem természetes személy már szerepel az adatbázisban."_s);
}

// Names the three fields a person needs: name, mother's name and address. If the caller's check
// changes, this text has to follow.
void ShowPersonDataRequired()
{
    ShowError(u"A személy nevének, anyja nevének és címének kitöltése kötelező."_s);
}

void ShowFirmDataRequired()
{
    ShowError(u"A nem természetes személy nevének, címének és adószámának\r\n"
              u"(vagy külföldi adószámának és országának) kitöltése kötelező."_s);
}

void ShowClientBaseNotSaved()
{
    ShowError(u"A fájl nem menthető.\r\n"
              u"\r\n"
              u"Ha csak olvasható médiumot használ (pl CD-ROM), mentse a fájlt\r\n"
              u"más, nem írásvédett helyre!\r\n"
              u"Amennyiben a fájl írásvédett, szüntesse meg az írásvédettséget!"_s);
}

void ShowLoadCompleted()
{
    ShowInformation(u"A betöltés sikeresen befejeződött."_s);
}

void ShowStoreDamaged(const QString &fileName, const QString &keptAs)
{
    ShowWarning(
        u"A(z) „%1” fájl sérült vagy nem olvasható, ezért a program üres adatokkal "
        u"folytatja.\r\n\r\nA sérült fájl megmaradt ezen a néven:\r\n%2"_s.arg(fileName, keptAs));
}

// The text promises that the file is not overwritten and that this run saves no changes. The store
// has to keep that promise, as nothing here enforces it.
void ShowStoreDamagedNotMoved(const QString &fileName)
{
    ShowError(
        u"A(z) „%1” fájl sérült vagy nem olvasható, és nem lehetett félretenni.\r\n\r\n"
        u"A program nem írja felül, ezért ebben a futásban a módosítások nem menthetők."_s.arg(
            fileName));
}

void ShowStoreTooLarge(const QString &fileName, const QString &why)
{
    ShowError(
        u"A(z) „%1” fájlt a program nem tudja beolvasni, mert túl sok adatot tartalmaz.\r\n%2"
        u"\r\n\r\nA fájl változatlanul a helyén marad; a program üres adatokkal folytatja, és "
        u"ebben a futásban a módosításokat nem menti, hogy a fájlt ne írja felül."_s.arg(fileName,
                                                                                         why));
}

void ShowPersonSaved()
{
    ShowInformation(u"Személy mentve az adatbázisba."_s);
}

bool ConfirmDeleteClient()
{
    return AskWarningYesNo(u"A kiválasztott ügyfél véglegesen törlődik!\r\nBiztos benne?"_s) ==
           idYes;
}

// Shows the old id above the new one for comparison. True means that the new data replaces the
// old.
bool ConfirmOverwriteTaxId(const QString &oldId, const QString &newId)
{
    return AskWarningYesNo(u"A személy már létezik az adatbázisban, eltérő adóazonosító jellel.\r\n"
                           u"\r\n"
                           u"Régi adóazonosító: "_s +
                           oldId + u"\r\n"_s + u"Új adóazonosító: "_s + newId + u"\r\n\r\n"_s +
                           u"Kívánja felülírni az új adatokkal?"_s) == idYes;
}

void ShowNationalityRequired()
{
    ShowError(u"Az állampolgárságot ki kell tölteni!"_s);
}

void ShowIDCardNumberRequired()
{
    ShowError(u"A személyi igazolvány számát ki kell tölteni!"_s);
}

void ShowAddressCardNumberRequired()
{
    ShowError(u"A lakcímkártya számát ki kell tölteni!"_s);
}

void ShowNotASigningCertificate()
{
    ShowError(u"A file nem használható elektronikus aláíró tanúsítványként."_s);
}

// Equal names do not block the generation: true lets it go on, although the text warns of wrong
// results in the document.
bool ConfirmDuplicateMemberNames()
{
    return AskWarningYesNo(u"Figyelem!\r\n"
                           u"\r\n"
                           u"A tagok listáján többször szerepel azonos név.\r\n"
                           u"Ez a generált dokumentumban hibás eredményeket okozhat.\r\n"
                           u"Biztosan tovább szeretne lépni?"_s) == idYes;
}

bool ConfirmDepositMemberMismatch()
{
    return AskWarningYesNo(u"Figyelem!\r\n"
                           u"\r\n"
                           u"A felsorolt személyek nem egyeznek meg a törzsbetétek és a tagok "
                           u"esetén.\r\n"
                           u"Ez a generált dokumentumban hibás eredményeket okozhat.\r\n"
                           u"Biztosan tovább szeretne lépni?"_s) == idYes;
}

bool ConfirmVoteShareMemberMismatch()
{
    return AskWarningYesNo(u"Figyelem!\r\n"
                           u"\r\n"
                           u"A felsorolt személyek nem egyeznek meg a szavazatmegosztás és a tagok "
                           u"esetén.\r\n"
                           u"Ez a generált dokumentumban hibás eredményeket okozhat.\r\n"
                           u"Biztosan tovább szeretne lépni?"_s) == idYes;
}

void ShowNoRepresentativeForExport()
{
    ShowError(u"A képviseletre jogosultak között nincs megfelelő\r\n"
              u"személy az exportáláshoz!\r\n"
              u"Kérjük, ellenőrizze a képviseletre jogosultak adatait!"_s);
}

void ShowNoSupervisoryBoardMemberForExport()
{
    ShowError(u"A felügyelőbizottsági tagok között nincs megfelelő\r\n"
              u"személy az exportáláshoz!\r\n"
              u"Kérjük, ellenőrizze a felügyelőbizottsági tagok adatait!"_s);
}

void ShowPropertyUsageDataMissing()
{
    ShowError(u"Az ingatlanhasználati nyilatkozathoz legalább egy képviseletre\r\n"
              u"jogosult és egy székhely/telephely/fióktelep szükséges.\r\n"
              u"Kérjük, ellenőrizze az adatokat!"_s);
}

// The PDF is made from the saved document, so the caller has to stop here until the changes are
// saved.
void ShowSaveBeforePDF()
{
    ShowError(u"A dokumentumot PDF generálás céljából történő\r\n"
              u"feltöltés előtt menteni szükséges. A generált PDF\r\n"
              u"e mentett dokumentum adataival kerül létrehozásra.\r\n"
              u"A dokumentum bármely adatának változását követően\r\n"
              u"új PDF generálása szükséges."_s);
}

// Has the error icon where ConfirmGenerateWithWarnings has the warning one, yet the user may go on
// in both.
bool ConfirmGenerateWithErrors()
{
    return AskErrorYesNo(u"Figyelem!\r\n"
                         u"\r\n"
                         u"A dokumentum hibát tartalmaz.\r\n"
                         u"A generálás emiatt valószínűleg nem sikerül.\r\n"
                         u"Biztosan tovább szeretne lépni?"_s) == idYes;
}

bool ConfirmGenerateWithWarnings()
{
    return AskWarningYesNo(u"Figyelem!\r\n"
                           u"\r\n"
                           u"A dokumentum figyelmeztetést tartalmaz.\r\n"
                           u"A generálás emiatt esetleg nem sikerülhet.\r\n"
                           u"Biztosan tovább szeretne lépni?"_s) == idYes;
}

void ShowUploadFailed(const QString &reason)
{
    ShowError(u"Nem sikerült a feltöltés.\r\n"_s + reason);
}

void ShowDatabaseConnectionFailed()
{
    ShowError(u"Nem sikerült kapcsolódni az adatbázishoz."_s);
}

bool ConfirmPriceOffer(const QString &offer)
{
    return AskWarningYesNo(offer + u"\r\n"_s +
                           u"Amennyiben az ajánlatot elfogadja, az összeget levonjuk   \r\n"_s +
                           u"az egyenlegéből!\r\n\r\n"_s + u"Elfogadja az ajánlatot?"_s) == idYes;
}

void ShowUpdateReadyToInstall(const QString &version)
{
    ShowInformation(u"Figyelem!\r\n\r\nA Quintaro új verziója ("_s + version +
                    u") letöltődött a számítógépre "_s +
                    u"és készen áll a telepítésre. A telepítés automatikus elindulásához "_s +
                    u"lépjen ki a Quintaro összes futó példányából és indítsa újra a "
                    u"programot!\r\n"_s +
                    u"Amennyiben most nem kíván kilépni, a következő programindításkor fog "_s +
                    u"automatikusan frissülni a program."_s);
}

void ShowUpdateNotInstallable(const QString &version)
{
    // The closing space belongs to the version: "1.2" gives "verziója (1.2) elérhető", and an
    // empty version gives "verziója elérhető" with a single space.
    const QString v = version.isEmpty() ? QString() : u"("_s + version + u") "_s;
    ShowInformation(u"Figyelem!\r\n\r\nA Quintaro új verziója "_s + v +
                    u"elérhető, de automatikusan nem telepíthető.\r\n"_s +
                    u"Ennek oka a következők valamelyike lehet:\r\n\r\n"_s +
                    u"- Az \"Egyéb - Automatikus programfrissítés\" menüpont ki\r\n"_s +
                    u"  van kapcsolva. Automatikus telepítéshez kapcsolja be és indítsa\r\n"_s +
                    u"  újra a programot! Ha nem kívánja automatikusan frissíteni a\r\n"_s +
                    u"  programot, telepítse kézzel az új verziót!\r\n"_s +
                    u"- Hiba történt az automatikus frissítés letöltése közben.\r\n"_s +
                    u"  Újrapróbálkozáshoz indítsa újra a programot!\r\n"_s +
                    u"- A felhasználó nem rendelkezik rendszergazdai jogokkal\r\n"_s +
                    u"  A telepítéshez rendszergazdai jogok szükségesek, lépjen "
                    u"kapcsolatba\r\n"_s +
                    u"  a rendszergazdával!"_s);
}
