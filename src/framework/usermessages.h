#pragma once

#include <QString>
#include <QStringList>

#include <functional>

struct TListName;

// Every modal message of the program goes through here: one routine per kind of box and one per
// fixed message, so that one situation always gives the same words, icon and buttons. Model code
// stays headless: the boxes are shown by the current IUserMessages service, which the application
// sets to its QMessageBox service and tests to a recording one.

// The answers, numbered as the platform numbers its buttons.
inline constexpr int idOK = 1;
inline constexpr int idCancel = 2;
inline constexpr int idYes = 6;
inline constexpr int idNo = 7;

enum class TMessageKind { Error, Question, Information, Warning }; // the icon
enum class TMessageButtons { OK, YesNo, OKCancel, YesNoCancel };

class IUserMessages
{
public:
    virtual ~IUserMessages() = default;
    // Shows one modal box and returns the button pressed (idOK, idCancel, idYes or idNo).
    virtual int ShowMessageBox(const QString &caption, const QString &text, TMessageKind kind,
                               TMessageButtons buttons, int defaultButton) = 0;
};

// The service that shows the boxes. Until one is set (and after SetUserMessages(nullptr)) a
// headless stand-in answers every box with its default button and logs the text as a warning.
IUserMessages &UserMessages();
// Not owned; the caller keeps it alive while it is set. Returns the service it replaces (nullptr
// for the stand-in), so a scoped user can put it back.
IUserMessages *SetUserMessages(IUserMessages *service);

// The caption of every box.
QString ApplicationTitle();

// A count as every message writes it, its thousands apart with a space ("3 000", "1 000 000"), as
// the messages of a file too large write theirs.
QString GroupedNumber(qint64 value);

// The kinds of box.
void ShowError(const QString &text);            // error, OK
int AskErrorYesNo(const QString &text);         // error, Yes/No, default No
int AskYesNo(const QString &text);              // question, Yes/No, default Yes
int AskYesNoDefaultNo(const QString &text);     // question, Yes/No, default No
void ShowInformation(const QString &text);      // information, OK
void ShowWarning(const QString &text);          // warning, OK
int AskWarningYesNo(const QString &text);       // warning, Yes/No, default No
int AskWarningOKCancel(const QString &text);    // warning, OK/Cancel, default OK
int AskWarningYesNoCancel(const QString &text); // warning, Yes/No/Cancel, default Yes

// The fixed messages. A Confirm routine (and AskTreatShareCompanyAsPrivate) is true exactly when
// the user pressed Yes (OK for ConfirmSaveWithErrors); the ones that drop data default to No.

// Documents and files.
void ShowFileDamaged();
// A file larger than any document of the program; why says what is too large in it.
void ShowFileTooLarge(const QString &why);
// The same of a file imported as a registry extract.
void ShowExtractTooLarge(const QString &why);
void ShowIncompatibleVersion(const QString &version);
void ShowNewerVersionRequired(const QString &version);
void ShowCompanyFormNotRegistrable();
void ShowOldOwnFormatNotice();
void ShowExtractOpenedAsImport();
void ShowImportFailed();
// An import that stands, with the lines of the data it left out ("section, item: what").
void ShowImportLeftOut(const QStringList &lines);
// An import that failed on one item: its section and item captions and why.
void ShowImportFailedAt(const QString &section, const QString &item, const QString &reason);
void ShowFileNotImportable();
// A file with a list of more items than the program can show: the list's name and the limit.
void ShowListTooLong(const QString &listName, int limit);
// The same, naming the list by its caption or by the chapter that shows it.
void ShowListTooLong(const TListName &list, int limit);
// An import whose picked items would fill a request's section past what an open takes.
void ShowImportListTooLong(const QString &section, qsizetype count, int limit);
// A list the lawyer would lengthen past what an open takes.
void ShowListFull(const QString &listName, int limit);
void ShowFileNotSaved();
// A save failed for lack of space on the disk.
void ShowDiskFull();
void ShowFileOpenFailed(const QString &fileName);
// A document's file that holds nothing (emptied on disk since it was opened).
void ShowFileEmpty(const QString &fileName);
int AskSaveChanges(const QString &title); // idYes saves, idNo discards, idCancel keeps it open
// Asks AskSaveChanges and acts on the answer: Yes runs save and gives its result, No gives true,
// Cancel gives false (the document stays open).
bool SaveChangesIfWanted(const QString &title, const std::function<bool()> &save);
bool ConfirmSaveWithErrors();
bool AskTreatShareCompanyAsPrivate(); // Yes: private, No: public
void ShowCompanyFormMismatch();

// Editing.
bool ConfirmDropContinuation();
bool ConfirmDropAgentData();
void ShowItemNotAllowedForCompanyForm();
bool ConfirmDropNaturalPersonData();
bool ConfirmDropLegalPersonData();
bool ConfirmDropNamedData(const QString &what); // what is trimmed
bool ConfirmDropCEOData();
bool ConfirmDropAllManagersData();
bool ConfirmDropMandateData();

// Client base, lawyers and signing.
bool ConfirmDeleteLawyer();
void ShowPersonAlreadyInClientBase();
void ShowFirmAlreadyInClientBase();
void ShowPersonDataRequired();
void ShowFirmDataRequired();
void ShowClientBaseNotSaved();
void ShowLoadCompleted();
void ShowPersonSaved();
bool ConfirmDeleteClient();
bool ConfirmOverwriteTaxId(const QString &oldId, const QString &newId);
void ShowNationalityRequired();
void ShowIDCardNumberRequired();
void ShowAddressCardNumberRequired();
void ShowNotASigningCertificate();

// The enciphered stores (settings, client base). A store file that cannot be read is kept under
// another name and the store starts empty; when it cannot even be moved, the store runs in memory
// and writes nothing, so that the damaged file is never lost.
void ShowStoreDamaged(const QString &fileName, const QString &keptAs);
void ShowStoreDamagedNotMoved(const QString &fileName);
// A store larger than its read takes (why: the reader's sentence, "A fájl túl nagy: …"): the file
// stays where it is, untouched, and this run writes none of its changes.
void ShowStoreTooLarge(const QString &fileName, const QString &why);

// Generation, export, upload and program update.
bool ConfirmDuplicateMemberNames();
bool ConfirmDepositMemberMismatch();
bool ConfirmVoteShareMemberMismatch();
void ShowNoRepresentativeForExport();
void ShowNoSupervisoryBoardMemberForExport();
void ShowPropertyUsageDataMissing();
void ShowSaveBeforePDF();
bool ConfirmGenerateWithErrors();
bool ConfirmGenerateWithWarnings();
void ShowUploadFailed(const QString &reason);
void ShowDatabaseConnectionFailed();
bool ConfirmPriceOffer(const QString &offer);
void ShowUpdateReadyToInstall(const QString &version);
void ShowUpdateNotInstallable(const QString &version); // an empty version is left out
