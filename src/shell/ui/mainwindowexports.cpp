// The main window's export commands: the "E&xportálás" menu, the lawyer record the exports write
// and the rules that enable the commands. Every command reaches its document through the document
// seam (IDocumentView) of the open view of its kind, and a kind's model through that kind's
// capability interface (IRequestView, IContractTemplateView, IFoundingDocumentView), never through
// a view's own class.

#include "shell/ui/mainwindow.h"

#include "contract/model/szerzodesminta.h"
#include "contract/ui/contracttemplateview.h"
#include "export/foundingdeclarations.h"
#include "export/placeholders.h"
#include "export/requestreaders.h"
#include "export/szmrtfexport.h"
#include "export/ui/contractdeedexport.h"
#include "export/ui/exportcommands.h"
#include "export/ui/foundingdeclarationdialogs.h"
#include "export/ui/foundingdeedexport.h"
#include "export/ui/kypersonchecklist.h"
#include "founding/model/letesitookirat.h"
#include "founding/ui/foundingdocumentview.h"
#include "framework/exception.h"
#include "framework/usermessages.h"
#include "request/model/requestdocument.h"
#include "request/view/requestview.h"
#include "shell/services/storedsettings.h"
#include "shell/ui/frmlawyerhandling.h"
#include "shell/ui/visualdocument.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace shell {

namespace {

// One row of the export menu. Name is also the key by which UpdateExportActionStates finds the
// action again, so a name changed in a table must be changed in the lookups there too.
struct TExportItem
{
    const char16_t *Name;
    const char16_t *Caption;
    TExportCommand Command;
};

// UpdateExportActionStates loops over this table and gives every row the same rule, a registration
// or change request, then sets the property usage row by its own. A new row therefore gets its
// menu entry and that common rule for free, but still needs a case in ActExportExecute.
constexpr TExportItem requestExports[] = {
    {u"ActExportGenerateSignatureTemplate", u"&Aláírás-minta generálása",
     TExportCommand::SignatureTemplate},
    {u"ActExportGenerateGt23", u"&Nyilatkozat eltiltásról", TExportCommand::Gt23},
    {u"ActExportAcceptance", u"&Megválasztást elfogadó nyilatkozatok", TExportCommand::Acceptance},
    {u"ActExportSupervisor", u"&Felügyelőbizottsági tag nyilatkozata", TExportCommand::Supervisor},
    {u"ActExportPropertyUsage", u"&Ingatlanhasználati nyilatkozat", TExportCommand::PropertyUsage},
};

// No loop enables these rows: each needs its own setEnabled call in UpdateExportActionStates as
// well as a case in ActExportExecute.
constexpr TExportItem contractExports[] = {
    {u"ActExportFoundingDecision", u"A&lapításkori határozatok", TExportCommand::FoundingDecision},
    {u"ActExportDepositPayment", u"&Befizetési nyilatkozat", TExportCommand::DepositPayment},
    {u"ActExportMembersList", u"&Tagjegyzék", TExportCommand::MembersList},
    {u"ActExportAuthorization", u"M&eghatalmazás", TExportCommand::Authorization},
    {u"ActExportApportPayment", u"A&pport nyilatkozat", TExportCommand::ApportPayment},
};

bool IsKftFoundingType(TLOType type)
{
    return type == tlotKftTársaságiSzerződés || type == tlotEgyszemélyesKftAlapítóOkirat;
}

// The company forms whose contract template has an editable deed.
bool HasContractDeed(TkySZMType type)
{
    // A Kkt template is not listed, so it offers the founding decisions and the authorization but
    // no editable deed.
    return type == kySZMKft || type == kySZM1szKft || type == kySZMBt || type == kySZMZrt;
}

// Called only for the three person declarations. Gt23 has no case of its own and comes out of the
// default, so a further command sent here without a case would produce that declaration.
TDeclarationKind DeclarationKind(TExportCommand command)
{
    switch (command) {
    case TExportCommand::Acceptance:
        return TDeclarationKind::Elected;
    case TExportCommand::Supervisor:
        return TDeclarationKind::Supervisor;
    default:
        return TDeclarationKind::Gt23;
    }
}

// The founding decisions come out of the default, so a command routed here without its own case
// would silently produce them.
TFoundingDeclarationKind FoundingKind(TExportCommand command)
{
    switch (command) {
    case TExportCommand::DepositPayment:
        return TFoundingDeclarationKind::Deposit;
    case TExportCommand::MembersList:
        return TFoundingDeclarationKind::MembersList;
    case TExportCommand::ApportPayment:
        return TFoundingDeclarationKind::Apport;
    case TExportCommand::Authorization:
        return TFoundingDeclarationKind::Warrant;
    default:
        return TFoundingDeclarationKind::FoundingDecisions;
    }
}

} // namespace

// Creates the actions that UpdateExportActionStates looks up by name, so it has to run before the
// first update of the states.
void TForm1::BuildExportMenu()
{
    FExportMenu = menuBar()->addMenu(u"E&xportálás"_s);
    FRequestExportMenu = FExportMenu->addMenu(u"&Kérelemből"_s);
    // The request's content decides some of its commands: they are tested as the menu drops down.
    connect(FRequestExportMenu, &QMenu::aboutToShow, this, [this] { UpdateActionStates(); });
    QMenu *contractMenu = FExportMenu->addMenu(u"&Szerződésmintából"_s);
    // So does the founding document's: whether it names a non-cash contribution.
    connect(contractMenu, &QMenu::aboutToShow, this, [this] { UpdateActionStates(); });
    auto add = [this](QMenu *menu, const TExportItem &item) {
        QAction *action =
            NewAction(QString::fromUtf16(item.Name), QString::fromUtf16(item.Caption));
        // The command is copied because the handler outlives the row: item is a reference, and for
        // the editable deed it refers to a temporary that is gone once add returns.
        const TExportCommand command = item.Command;
        connect(action, &QAction::triggered, this, [this, command] { ActExportExecute(command); });
        menu->addAction(action);
    };
    for (const TExportItem &item : requestExports)
        add(FRequestExportMenu, item);
    for (const TExportItem &item : contractExports)
        add(contractMenu, item);
    FExportMenu->addSeparator();
    // This command serves a contract template as well as a founding document, and ActExportExecute
    // picks the export by which of the two is open.
    add(FExportMenu,
        {u"ActExportSZMRtf", u"Sz&erkeszthető szerződésminta", TExportCommand::SZMRtf});
    FExportMenu->addSeparator();
    auto *actPdf = NewAction(u"ActExportGeneratePDF"_s, u"&PDF dokumentum generálása"_s);
    connect(actPdf, &QAction::triggered, this, [this] { ActExportGeneratePDFExecute(); });
    FExportMenu->addAction(actPdf);
    Action(u"ActExportMembersList"_s)->setEnabled(false);
}

// Read afresh for every command, so an export carries what the dialog holds at that moment. The
// texts go over as typed, without trimming or checking. The dialog must already exist, as it is
// dereferenced without a test.
TLawyer TForm1::ExportLawyer() const
{
    // The dialog's fields show the current lawyer at rest and are empty without one.
    const TFrmLawyerHandling &dialog = *FLawyerDialog;
    TLawyer lawyer;
    lawyer.Name = dialog.EdtName->text();
    lawyer.KASZ = dialog.EdtKASZ->text();
    lawyer.Address.ZipNo = dialog.EdtIrsz->text();
    lawyer.Address.City = dialog.EdtWLVaros->text();
    lawyer.Address.PublicPlaceName = dialog.EdtUtca->text(); // name and type as typed
    lawyer.Address.HouseNo = dialog.EdtHsz->text();
    lawyer.Address.Building = dialog.EdtÉpület->text();
    lawyer.Address.Level = dialog.EdtEmelet->text();
    lawyer.Address.Door = dialog.EdtAjtó->text();
    return lawyer;
}

// The single handler behind every export action except the PDF one. It first collects whatever
// documents are open, leaving null for the rest, and each case tests the pointer it needs. A
// command that arrives without its document therefore does nothing but refresh the actions.
void TForm1::ActExportExecute(TExportCommand command)
{
    auto view = [this](TDocumentKind kind) {
        return FkyVisualDocument ? FkyVisualDocument->View(kind) : nullptr;
    };
    IDocumentView *requestView = view(dkKérelem);
    IDocumentView *contractView = view(dkSzerződésminta);
    xml::Document *requestXML = requestView ? requestView->XMLDocument() : nullptr;
    // The models are read through each kind's own capability interface.
    const auto *request = dynamic_cast<const IRequestView *>(requestView);
    // A dynamic_cast of a null pointer gives null, so a kind that is not open needs no test before
    // the cast, only before the model is asked for.
    const auto *contractModel = dynamic_cast<const contract::IContractTemplateView *>(contractView);
    const auto *foundingModel =
        dynamic_cast<const founding::IFoundingDocumentView *>(view(dkLétesítőOkirat));
    const contract::TSzerződésminta *contract =
        contractModel ? contractModel->Szerződésminta() : nullptr;
    const founding::TLétesítőOkirat *founding =
        foundingModel ? foundingModel->LétesítőOkirat() : nullptr;
    IRTFDocumentSink *sink = FServices.ExportSink;
    try {
        const TLawyer lawyer = ExportLawyer();
        switch (command) {
        case TExportCommand::SignatureTemplate:
            if (requestXML)
                RunSignatureSample(*requestXML, lawyer, this, sink);
            break;
        case TExportCommand::Gt23:
        case TExportCommand::Acceptance:
        case TExportCommand::Supervisor:
            if (requestXML)
                RunPersonCheckList(DeclarationKind(command), *requestXML, lawyer, this, sink);
            break;
        // Unlike the other request exports, this one reads the request's model and not its XML, so
        // it needs both the capability interface and a model behind it.
        case TExportCommand::PropertyUsage:
            if (const request::TRequestDocument *document = request ? request->Kérelem() : nullptr)
                RunPropertyUsage(*document, lawyer, this, sink);
            break;
        // Both commands exist for templates and founding documents, each with its own export
        // functions. The template is tested first; only without one does FoundingKind translate
        // the command for the founding document.
        case TExportCommand::FoundingDecision:
        case TExportCommand::Authorization:
            // A template and a founding document are never open together.
            if (contract && command == TExportCommand::FoundingDecision)
                RunContractFoundingDecision(*contract, lawyer, this, sink);
            else if (contract)
                RunContractFoundingWarrant(*contract, lawyer, this, sink);
            else if (founding)
                RunFoundingDeclaration(FoundingKind(command), *founding, lawyer, this, sink);
            break;
        // These three are made from a founding document alone; an open template does not lead to
        // them.
        case TExportCommand::DepositPayment:
        case TExportCommand::MembersList:
        case TExportCommand::ApportPayment:
            if (founding)
                RunFoundingDeclaration(FoundingKind(command), *founding, lawyer, this, sink);
            break;
        case TExportCommand::SZMRtf:
            if (contract) {
                TSZMExportContext context(GlobalSettings().SettingsDocument());
                // The context keeps its own template loader unless the services supply a
                // replacement.
                if (FServices.DeedTemplates)
                    context.LoadTemplate = FServices.DeedTemplates;
                // contractView can be used untested here, because a non-null contract was obtained
                // through it.
                RunContractDeedExport(*contract,
                                      contractView->DocumentInformation().SZMDocumentType, context,
                                      this, sink);
            } else if (founding) {
                RunFoundingDeedExport(*founding, this, sink);
            }
            break;
        }
    } catch (const Exception &error) {
        // The program's own exceptions carry a text fit to show as it is; other standard
        // exceptions get the general message below. They are caught here because Qt does not
        // support exceptions leaving a slot.
        ShowError(error.Message());
    } catch (const std::exception &) {
        ShowError(u"A dokumentum nem készíthető el."_s);
    }
    // Stands after the try block, so the actions are refreshed after a reported failure too.
    EnableActions();
}

// Derives every export action's state from the open documents alone. Without a workspace all three
// views are null, the types fall back to dtNone and kySZMUndefined, and every command ends up
// disabled. The conditions have to agree with the cases of ActExportExecute, or an enabled command
// would do nothing.
void TForm1::UpdateExportActionStates()
{
    auto view = [this](TDocumentKind kind) {
        return FkyVisualDocument ? FkyVisualDocument->View(kind) : nullptr;
    };
    IDocumentView *request = view(dkKérelem);
    IDocumentView *contract = view(dkSzerződésminta);
    IDocumentView *founding = view(dkLétesítőOkirat);
    const TDocumentType requestType =
        request ? request->DocumentInformation().KYDocumentType : dtNone;
    // A name reservation (dtReservation) is a request too, but it leaves these commands disabled.
    const bool regOrChange = requestType == dtRegistration || requestType == dtChange;
    bool propertyUsage = false;
    if (const xml::Document *dom = request ? request->XMLDocument() : nullptr) {
        // An address is needed in every case; a named representative only where the request is not
        // a change. A registration with a seat but no named representative gives false, a change
        // request with the same content gives true, and either without an address gives false.
        propertyUsage =
            HasSeatOrSiteAddress(*dom) && (HasNamedRepresentative(*dom) || IsChangeRequest(*dom));
    }
    const TkySZMType contractType =
        contract ? contract->DocumentInformation().SZMDocumentType : kySZMUndefined;
    // Stays false without a founding document, and the test order keeps the null view from being
    // asked for its type.
    const bool F23 = founding && IsKftFoundingType(founding->DocumentInformation().LODocumentType);
    // The non-cash contribution declaration has something to declare only where the document
    // names such a contribution with its value.
    const auto *foundingView = dynamic_cast<const founding::IFoundingDocumentView *>(founding);
    const founding::TLétesítőOkirat *foundingModel =
        foundingView ? foundingView->LétesítőOkirat() : nullptr;
    const bool nonCash = F23 && foundingModel && HasNonCashContribution(*foundingModel);
    // Together with HasContractDeed this gives each template its commands: a Bt template gets the
    // authorization, the founding decisions and the deed, a Kkt template the first two, and a Kft
    // template only the deed.
    const bool partnership = contractType == kySZMBt || contractType == kySZMKkt;

    for (const TExportItem &item : requestExports)
        Action(QString::fromUtf16(item.Name))->setEnabled(regOrChange);
    // Must follow the loop, which has just set this action by the common rule. For a change
    // request without a seat or site address the loop enables it and this line disables it again.
    Action(u"ActExportPropertyUsage"_s)->setEnabled(propertyUsage);
    Action(u"ActExportAuthorization"_s)->setEnabled(partnership || F23);
    Action(u"ActExportFoundingDecision"_s)->setEnabled(partnership || F23);
    for (const char16_t *name : {u"ActExportDepositPayment", u"ActExportMembersList"})
        Action(QString::fromUtf16(name))->setEnabled(F23);
    Action(u"ActExportApportPayment"_s)->setEnabled(nonCash);
    // The editable deed: a Kft or single-member Kft founding document, or a template whose
    // company form has a deed (the template's export while one is open).
    Action(u"ActExportSZMRtf"_s)->setEnabled(F23 || HasContractDeed(contractType));
    // Wider than F23: a founding document of any type will do, while a request or a template alone
    // leaves the command disabled.
    Action(u"ActExportGeneratePDF"_s)->setEnabled(founding != nullptr);
}

} // namespace shell
