/*
 * Offers the people named in a Kft founding document for choice and has the matching declaration
 * generated, saved and opened. RunFoundingDeclaration checks the document's type, creates the
 * dialog for the command, hands it the document, lawyer and sink, and passes it to
 * RunExportChoiceDialog. InitForm then fills the lists with model handlers, kept in the same order
 * as the visible entries. Generate looks up the selected handler, casts it back to the type that
 * InitForm stored and calls the generator for the deed. The model is borrowed, so it must outlive
 * the dialog.
 */
#include "export/ui/foundingdeclarationdialogs.h"

#include "export/foundingdeclarations.h"
#include "export/foundingdeedwriter.h"
#include "export/foundingresolutions.h"
#include "export/foundingtext.h"

#include "founding/model/letesitookirat.h"

#include <QComboBox>
#include <QPushButton>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using founding::TKFTTag, founding::TKFTÜgyvezető, founding::TKftTársaságiSzerződés,
    founding::TLOParentedNodeHandler, founding::TLétesítőOkirat, founding::TNamedSequence,
    founding::TSzemély, founding::TTermészetesSzemély;

namespace {

const QString membersCaption = u"Tagok kiválasztása"_s;

// The handler's name as stored, when its natural person's name is filled.
bool namedPerson(const TTermészetesSzemély *person, QString &name)
{
    // On false, name keeps its old value, so callers read it only after a true result.
    if (!person || !deed::Filled(person->Név))
        return false;
    name = PeekText(person->Név);
    return true;
}

// With singleMemberOnly the single-member deed is used whatever LOType says; otherwise the type
// and the deed it names must both be present. Null means there are no directors to list.
TNamedSequence *managers(const TLétesítőOkirat *document, bool singleMemberOnly)
{
    if (!document)
        return nullptr;
    if (!singleMemberOnly && document->LOType() == tlotKftTársaságiSzerződés &&
        document->KftTársaságiSzerződés)
        return document->KftTársaságiSzerződés->ÜgyvezetésKépviselet->Ügyvezető.get();
    if ((singleMemberOnly || document->LOType() == tlotEgyszemélyesKftAlapítóOkirat) &&
        document->ESzKftAlapítóOkirat)
        return document->ESzKftAlapítóOkirat->ÜgyvezetésKépviselet->Ügyvezető.get();
    return nullptr;
}

} // namespace

// ---- the common frame ---------------------------------------------------------------------------

TkyLOChoiceDialog::TkyLOChoiceDialog(QWidget *parent, const QString &caption)
    : TkyExportChoiceDialog(parent, caption)
{
    OKButton()->setObjectName(u"btnOK"_s);
    CancelButton()->setObjectName(u"btnCancel"_s);
}

std::function<void()> &TkyLOChoiceDialog::FillSeam()
{
    // One function for the whole process, empty at first. It is returned by reference, so what is
    // assigned stays in force for later dialogs until it is cleared.
    static std::function<void()> seam;
    return seam;
}

const TkyNodeHandler *TkyLOChoiceDialog::SelectedHandler(const QComboBox *list) const
{
    return FHandlers.value(list).value(list->currentIndex(), nullptr);
}

// Entries and handlers must be cleared together, as SelectedHandler uses the combo box index as
// the position in FHandlers.
void TkyLOChoiceDialog::ClearHandlers(QComboBox *list)
{
    ClearEntries(list);
    FHandlers[list].clear();
}

void TkyLOChoiceDialog::AddHandler(QComboBox *list, const QString &text,
                                   const TkyNodeHandler *handler)
{
    // Tested first because calling an empty std::function throws std::bad_function_call, which the
    // guarded fills would take for a reading fault and so drop their entries.
    if (FillSeam())
        FillSeam()();
    AddEntry(list, text, handler->XMLNode());
    FHandlers[list] << handler;
}

void TkyLOChoiceDialog::FillManagerList(QComboBox *list, bool singleMemberOnly)
{
    ClearHandlers(list);
    // If the third of three directors raises a fault, the two already added go as well. The count
    // is then 0, so ChoicesAvailable is true and the dialog opens with OK disabled.
    try {
        const TNamedSequence *directors = managers(FLétesítőOkirat, singleMemberOnly);
        for (TLOParentedNodeHandler *handler : deed::Listed(directors)) {
            const auto *director = static_cast<const TKFTÜgyvezető *>(handler);
            if (QString name; namedPerson(director->TermészetesSzemély, name))
                AddHandler(list, name, director);
        }
    } catch (const std::exception &) {
        ClearHandlers(list); // a list read halfway offers nothing
    }
}

bool TkyLOChoiceDialog::SaveAndOpenDocument(const QString &rtf)
{
    // byType returns an empty text when the document has no deed of a matching type; that becomes
    // false here without the sink being touched.
    if (rtf.isEmpty())
        return false;
    return SaveAndOpen(rtf);
}

// ---- the managing director's dialogs ------------------------------------------------------------

TkyManagerChoiceDialog::TkyManagerChoiceDialog(QWidget *parent)
    : TkyLOChoiceDialog(parent, membersCaption)
{
    cbxUgyvezeto = AddList(u"Ügyvezető:"_s, u"cbxUgyvezeto"_s);
}

// The order matters: filling leaves the list without a selection, so SelectFirst comes after it.
// An empty list stays at -1 and sends no signal, hence the explicit UpdateOKButton.
void TkyManagerChoiceDialog::InitForm()
{
    FillManagerList(cbxUgyvezeto);
    SelectFirst(cbxUgyvezeto);
    UpdateOKButton();
}

namespace {

// Picks one of two generators by the document's type. Each callable is invoked with one deed type
// only, so the generic lambdas passed in need to compile just for that one. The manager is null
// when nothing is selected.
template<class TKft, class TSingle>
QString byType(const TLétesítőOkirat *document, const TkyNodeHandler *selected, TKft kft,
               TSingle single)
{
    const auto *manager = static_cast<const TKFTÜgyvezető *>(selected);
    if (!document)
        return {};
    if (document->LOType() == tlotKftTársaságiSzerződés && document->KftTársaságiSzerződés)
        return kft(document->KftTársaságiSzerződés, manager);
    if (document->LOType() == tlotEgyszemélyesKftAlapítóOkirat && document->ESzKftAlapítóOkirat)
        return single(document->ESzKftAlapítóOkirat, manager);
    return {};
}

} // namespace

bool TkyMembersList_Kft::Generate()
{
    return SaveAndOpenDocument(byType(
        FLétesítőOkirat, SelectedHandler(cbxUgyvezeto),
        [this](auto *d, auto *m) { return GenerateMembersListRTF(d, m, Lawyer); },
        [this](auto *d, auto *m) { return GenerateMembersListEgyszRTF(d, m, Lawyer); }));
}

bool TkyDeposit_Kft::Generate()
{
    return SaveAndOpenDocument(byType(
        FLétesítőOkirat, SelectedHandler(cbxUgyvezeto),
        [this](auto *d, auto *m) { return GenerateDepositRTF(d, m, Lawyer); },
        [this](auto *d, auto *m) { return GenerateDepositEgyszRTF(d, m, Lawyer); }));
}

TkyApport_Kft::TkyApport_Kft(QWidget *parent)
    : TkyManagerChoiceDialog(parent)
{
    // Replaces the names btnOK and btnCancel that the base constructor has just set. Object names
    // are case-sensitive, so a lookup in this dialog must use the capital B.
    OKButton()->setObjectName(u"BtnOK"_s);
    CancelButton()->setObjectName(u"BtnCancel"_s);
}

bool TkyApport_Kft::Generate()
{
    return SaveAndOpenDocument(byType(
        FLétesítőOkirat, SelectedHandler(cbxUgyvezeto),
        [this](auto *d, auto *m) { return GenerateApportRTF(d, m, Lawyer); },
        [this](auto *d, auto *m) { return GenerateApportEgyszRTF(d, m, Lawyer); }));
}

// ---- the founding decisions ---------------------------------------------------------------------

TkyFoundingDecisions_Kft::TkyFoundingDecisions_Kft(QWidget *parent)
    : TkyLOChoiceDialog(parent, membersCaption)
{
    cbxElnok = AddList(u"Levezető elnök:"_s, u"cbxElnok"_s);
    cbxUgyvezeto = AddList(u"Ügyvezető:"_s, u"cbxUgyvezeto"_s);
}

void TkyFoundingDecisions_Kft::InitForm()
{
    ClearHandlers(cbxElnok);
    // The two lists fail separately: a fault among the members empties the chairman list only, and
    // FillManagerList has its own guard. With one named member and one named director no dialog is
    // shown; with two named members it is.
    try {
        const TKftTársaságiSzerződés *kft =
            FLétesítőOkirat ? FLétesítőOkirat->KftTársaságiSzerződés : nullptr;
        for (TLOParentedNodeHandler *handler : deed::Listed(kft ? kft->Tagok->Tag() : nullptr)) {
            const auto *tag = static_cast<const TKFTTag *>(handler);
            if (QString name;
                tag->SzemélyAdatok && namedPerson(tag->SzemélyAdatok->TermészetesSzemély, name))
                AddHandler(cbxElnok, name, tag);
        }
    } catch (const std::exception &) {
        ClearHandlers(cbxElnok);
    }
    FillManagerList(cbxUgyvezeto);
    SelectFirst(cbxElnok);
    SelectFirst(cbxUgyvezeto);
    UpdateOKButton();
}

bool TkyFoundingDecisions_Kft::Generate()
{
    if (!FLétesítőOkirat || !FLétesítőOkirat->KftTársaságiSzerződés)
        return false;
    // The casts must match what InitForm stored: directors in cbxUgyvezeto, members in cbxElnok.
    // The director is passed first although the chairman's list stands first on the form.
    return SaveAndOpenDocument(GenerateKftFoundingMinutesRTF(
        FLétesítőOkirat->KftTársaságiSzerződés,
        static_cast<const TKFTÜgyvezető *>(SelectedHandler(cbxUgyvezeto)),
        static_cast<const TKFTTag *>(SelectedHandler(cbxElnok))));
}

TkyFoundingDecisions_eKft::TkyFoundingDecisions_eKft(QWidget *parent)
    : TkyLOChoiceDialog(parent, membersCaption)
{
    cbxUgyvezeto = AddList(u"Ügyvezető:"_s, u"cbxUgyvezeto"_s);
}

void TkyFoundingDecisions_eKft::InitForm()
{
    // True makes the list come from the same ESzKftAlapítóOkirat that Generate writes from,
    // without asking LOType.
    FillManagerList(cbxUgyvezeto, true);
    SelectFirst(cbxUgyvezeto);
    UpdateOKButton();
}

bool TkyFoundingDecisions_eKft::Generate()
{
    if (!FLétesítőOkirat || !FLétesítőOkirat->ESzKftAlapítóOkirat)
        return false;
    return SaveAndOpenDocument(GenerateEgyszKftFoundingDecisionRTF(
        FLétesítőOkirat->ESzKftAlapítóOkirat,
        static_cast<const TKFTÜgyvezető *>(SelectedHandler(cbxUgyvezeto))));
}

// ---- the warrant --------------------------------------------------------------------------------

TkyFoundingWarrant_LO::TkyFoundingWarrant_LO(QWidget *parent)
    : TkyLOChoiceDialog(parent, u"Cégjegyzésre jogosult kiválasztása"_s)
{
    cbxCegjegyzesreJogosult = AddList(u"Cégjegyzésre jogosult:"_s, u"cbxCegjegyzesreJogosult"_s);
}

void TkyFoundingWarrant_LO::InitForm()
{
    ClearHandlers(cbxCegjegyzesreJogosult);
    const TLétesítőOkirat *document = FLétesítőOkirat;
    QString name;
    if (document && document->LOType() == tlotKftTársaságiSzerződés &&
        document->KftTársaságiSzerződés) {
        for (TLOParentedNodeHandler *handler :
             deed::Listed(document->KftTársaságiSzerződés->Tagok->Tag())) {
            const TSzemély *person = static_cast<const TKFTTag *>(handler)->SzemélyAdatok;
            // The entry carries the natural person, not the member, because Generate casts the
            // handler to TTermészetesSzemély.
            if (person && namedPerson(person->TermészetesSzemély, name))
                AddHandler(cbxCegjegyzesreJogosult, name, person->TermészetesSzemély);
        }
    } else if (document && document->LOType() == tlotEgyszemélyesKftAlapítóOkirat &&
               document->ESzKftAlapítóOkirat) {
        // There is one founder, so the list has at most one entry. A named natural person goes
        // straight to Generate; a founder without such a name leaves an empty list and a dialog
        // with OK disabled.
        const TSzemély *founder = document->ESzKftAlapítóOkirat->Alapító->SzemélyAdatok;
        if (founder && namedPerson(founder->TermészetesSzemély, name))
            AddHandler(cbxCegjegyzesreJogosult, name, founder->TermészetesSzemély);
    }
    SelectFirst(cbxCegjegyzesreJogosult);
    UpdateOKButton();
}

bool TkyFoundingWarrant_LO::Generate()
{
    if (!FLétesítőOkirat)
        return false;
    return SaveAndOpenDocument(GenerateLOFoundingWarrantRTF(
        *FLétesítőOkirat,
        static_cast<const TTermészetesSzemély *>(SelectedHandler(cbxCegjegyzesreJogosult)),
        Lawyer));
}

// ---- the commands -------------------------------------------------------------------------------

bool RunFoundingDeclaration(TFoundingDeclarationKind kind, const TLétesítőOkirat &document,
                            const TLawyer &lawyer, QWidget *mainWindow, IRTFDocumentSink *sink)
{
    const TLOType type = document.LOType();
    // Tested before the switch, so that the else branch under FoundingDecisions can only mean the
    // single-member deed.
    if (type != tlotKftTársaságiSzerződés && type != tlotEgyszemélyesKftAlapítóOkirat)
        return false;
    std::unique_ptr<TkyLOChoiceDialog> dialog;
    // Every kind must set dialog, since it is dereferenced right after the switch; a new
    // enumerator needs a case here.
    switch (kind) {
    case TFoundingDeclarationKind::MembersList:
        dialog = std::make_unique<TkyMembersList_Kft>(mainWindow);
        break;
    case TFoundingDeclarationKind::Deposit:
        dialog = std::make_unique<TkyDeposit_Kft>(mainWindow);
        break;
    case TFoundingDeclarationKind::Apport:
        dialog = std::make_unique<TkyApport_Kft>(mainWindow);
        break;
    case TFoundingDeclarationKind::FoundingDecisions:
        if (type == tlotKftTársaságiSzerződés)
            dialog = std::make_unique<TkyFoundingDecisions_Kft>(mainWindow);
        else
            dialog = std::make_unique<TkyFoundingDecisions_eKft>(mainWindow);
        break;
    case TFoundingDeclarationKind::Warrant:
        dialog = std::make_unique<TkyFoundingWarrant_LO>(mainWindow);
        break;
    }
    dialog->SetLétesítőOkirat(&document);
    dialog->Lawyer = lawyer;
    dialog->SetSink(sink);
    return RunExportChoiceDialog(*dialog);
}

#include "moc_foundingdeclarationdialogs.cpp"
