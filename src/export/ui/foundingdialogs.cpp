/*
 * Fills the choice lists of the founding minutes, founding warrant and property-use dialogs from
 * an open document, and passes what the user chose to the RTF generators. The document root has to
 * be set first; InitForm then collects pairs of text and node, and the generate step reads the
 * selection back. Collecting is lenient, so a damaged item ends it and the list keeps what came
 * before. Generating is strict and throws when no document is open. For the minutes, the questions
 * about disagreeing member lists come before any text is generated.
 */
#include "export/ui/foundingdialogs.h"

#include "export/foundingminutes.h"
#include "export/signaturesample.h"

#include "contract/model/complextypes.h"
#include "contract/model/szerzodesminta.h"
#include "contract/model/szmnodes.h"
#include "contract/model/tagok.h"

#include "request/model/altalanosadatok.h"
#include "request/model/cegbejegyzesikerelem.h"
#include "request/model/sections/alrovat_cimvaltozasidopontja.h"
#include "request/model/sections/general/alrovat_13.h"
#include "request/model/szemelymutato.h"
#include "request/model/tagoltcim.h"
#include "request/model/termeszetesszemely.h"
#include "request/model/valtozasbejegyzesikerelem.h"

#include "framework/docutils.h"
#include "framework/exception.h"
#include "framework/kydocument.h"
#include "framework/rovat.h"
#include "framework/usermessages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

using TEntries = QList<std::pair<QString, xml::Node>>;

// Collects entries until an item cannot be read; the entries made so far stay.
TEntries Collect(const std::function<void(TEntries &)> &fill)
{
    // Declared outside the try block so that the entries added before an exception survive it.
    // With three items of which the second is broken, the result holds one entry.
    TEntries entries;
    try {
        fill(entries);
    } catch (const std::exception &) {
    }
    return entries;
}

// The members of a section: each named natural person (with all, every item, a member without a
// natural-person name as an empty text), carrying its Személymutató element.
TEntries MemberEntries(const TRovat *section, bool all)
{
    // A null section gives an empty list, so callers can pass on the result of Section without
    // testing it.
    return Collect([&](TEntries &entries) {
        if (!section)
            return;
        for (int i = 0; i < section->AlrovatCount(); ++i) {
            const auto *item = dynamic_cast<const contract::TAlrovat_Tag *>(section->GetAlrovat(i));
            // The throw ends the whole collection instead of skipping one member, because Collect
            // catches it outside the loop. A null item or one of another type also lands here,
            // since the cast then gives null.
            if (!item || !item->TermészetesSzemély || !item->TermészetesSzemély->Személymutató ||
                !item->TermészetesSzemély->Személymutató->Név)
                throw Exception(u"Hibás tagadat."_s);
            const contract::TSzemélymutató *person = item->TermészetesSzemély->Személymutató;
            // Trimming only decides whether the name counts as empty. The entry keeps the text as
            // it was read, including outer spaces.
            const QString name = person->Név->XMLNode().peekText();
            if (all || !name.trimmed().isEmpty())
                entries.append({name, person->XMLNode()});
        }
    });
}

void Fill(QComboBox *list, const TEntries &entries,
          const std::function<void(QComboBox *, const QString &, const xml::Node &)> &add)
{
    // AddEntry belongs to the dialog, so each InitForm passes it in as a lambda that captures
    // this.
    for (const auto &[text, node] : entries)
        add(list, text, node);
}

bool IsDeletedItem(const TAlrovat *item)
{
    // Only the exact text "true" marks an item as deleted; "True" or "1" would leave it live. The
    // item is dereferenced, so callers test their cast for null first.
    return item->XMLNode().attributeValue(u"Törölve"_s) == u"true"_s;
}

} // namespace

// ---- founding minutes ---------------------------------------------------------------------------

TkyFoundingDecisionsBase::TkyFoundingDecisionsBase(QWidget *parent)
    : TkyExportChoiceDialog(parent, u"Tagok kiválasztása"_s)
{
    // The lists stay empty here, because the template is set only after construction; InitForm
    // fills them.
    ComboBox1 = AddList(u"Levezető elnök:"_s, u"ComboBox1"_s);
    ComboBox2 = AddList(u"Ügyvezető:"_s, u"ComboBox2"_s);
    Button1 = OKButton();
    Button2 = CancelButton();
}

xml::Node TkyFoundingDecisionsBase::GetChairmanNode() const
{
    return SelectedNode(ComboBox1);
}

xml::Node TkyFoundingDecisionsBase::GetManagerNode() const
{
    return SelectedNode(ComboBox2);
}

xml::Document &TkyFoundingDecisionsBase::ContractDOM() const
{
    // The result is a reference and cannot express "no document", so a missing template or owner
    // document has to be an exception.
    if (!FSzerződésminta || !FSzerződésminta->OwnerDocument())
        throw Exception(u"Nincs megnyitott szerződésminta."_s);
    return *FSzerződésminta->OwnerDocument()->XMLDocument();
}

namespace {

const TRovat *Section(const contract::TSzerződésminta *model,
                      contract::TSZMRovat *contract::TCégformátólFüggőAdatok::*field)
{
    // The pointer to member lets one function fetch whichever member section a company form uses.
    // A missing model or missing form-dependent data gives null, which MemberEntries turns into an
    // empty list.
    return model && model->CégformátólFüggőAdatok ? model->CégformátólFüggőAdatok->*field : nullptr;
}

} // namespace

void TkyFoundingDecisions_KKT::InitForm()
{
    const auto add = [this](QComboBox *l, const QString &t, const xml::Node &n) {
        AddEntry(l, t, n);
    };
    const TRovat *members =
        Section(FSzerződésminta, &contract::TCégformátólFüggőAdatok::KözkeresetiTársaságTagjai);
    // Each list is emptied before it is filled, so a repeated InitForm does not add the same
    // members twice.
    ClearEntries(ComboBox1);
    Fill(ComboBox1, MemberEntries(members, false), add);
    SelectFirst(ComboBox1);
    ClearEntries(ComboBox2);
    // Unlike the chairman list, this one also keeps members without a name. With three members of
    // whom the second is nameless, the chairman list has two rows and this one three, so a row
    // number in one list does not identify the same member in the other.
    Fill(ComboBox2, MemberEntries(members, true), add);
    SelectFirst(ComboBox2);
    UpdateOKButton();
}

void TkyFoundingDecisions_Bt::InitForm()
{
    const auto add = [this](QComboBox *l, const QString &t, const xml::Node &n) {
        AddEntry(l, t, n);
    };
    // Read once and used for both lists, so, unlike in the Kkt dialog, a partner without a name is
    // missing from the manager list too.
    const TEntries partners = MemberEntries(
        Section(FSzerződésminta, &contract::TCégformátólFüggőAdatok::BetétiTársaságBeltagja),
        false);
    ClearEntries(ComboBox1);
    Fill(ComboBox1, partners, add);
    SelectFirst(ComboBox1);
    ClearEntries(ComboBox2); // the same general partners, the same nodes
    Fill(ComboBox2, partners, add);
    SelectFirst(ComboBox2);
    UpdateOKButton();
}

namespace {

template<class T>
bool CheckTags(const xml::Document &dom, TTagLista<T> &tags,
               void (*build)(const xml::Document &, TTagLista<T> &, bool &),
               void (*contributions)(const xml::Document &, TTagLista<T> &, bool &),
               void (*votes)(const xml::Document &, TTagLista<T> &, bool &))
{
    // Runs the three routines in a fixed order: the first builds the tags, and the other two work
    // on that same list. A question is asked only when its routine reports a problem, and the
    // first No ends the run, leaving the later routines uncalled.
    bool problem = false;
    build(dom, tags, problem);
    if (problem && !ConfirmDuplicateMemberNames())
        return false;
    // The flag is cleared before each routine so that it speaks for that routine alone. Otherwise
    // duplicate names the user has already accepted could also raise the deposit question.
    problem = false;
    contributions(dom, tags, problem);
    if (problem && !ConfirmDepositMemberMismatch())
        return false;
    problem = false;
    votes(dom, tags, problem);
    // Without a problem the result is true and nothing is asked; otherwise the user's answer is
    // the result.
    return !problem || ConfirmVoteShareMemberMismatch();
}

} // namespace

bool CheckMemberTags(const xml::Document &dom, TTagLista<TKktTag> &tags)
{
    // The type of the tag list selects the overload, so both dialogs call the check by the same
    // name while each gets the routines of its own company form.
    return CheckTags<TKktTag>(dom, tags, &BuildKktMemberTags, &AssignKktContributions,
                              &AssignKktVotes);
}

bool CheckMemberTags(const xml::Document &dom, TTagLista<TBtTag> &tags)
{
    return CheckTags<TBtTag>(dom, tags, &BuildBtMemberTags, &AssignBtContributions, &AssignBtVotes);
}

bool TkyFoundingDecisions_KKT::GenerateFoundingDecision()
{
    // Fetched first, so a missing template throws before the user is asked anything.
    const xml::Document &dom = ContractDOM();
    TTagLista<TKktTag> tags;
    // This call also fills tags, which the generator needs below, so it is more than a check and
    // cannot be left out.
    if (!CheckMemberTags(dom, tags))
        return false;
    // The generator takes the manager before the chairman. Both are plain nodes, so swapping them
    // would still compile and would exchange the two roles in the minutes.
    return SaveAndOpen(
        GenerateKktFoundingMinutesRTF(dom, GetManagerNode(), GetChairmanNode(), tags));
}

bool TkyFoundingDecisions_Bt::GenerateFoundingDecision()
{
    const xml::Document &dom = ContractDOM();
    TTagLista<TBtTag> tags;
    if (!CheckMemberTags(dom, tags))
        return false;
    // As in the Kkt version, the manager goes before the chairman.
    return SaveAndOpen(
        GenerateBtFoundingMinutesRTF(dom, GetManagerNode(), GetChairmanNode(), tags));
}

// ---- warrant ------------------------------------------------------------------------------------

TkyFoundingWarrant::TkyFoundingWarrant(QWidget *parent)
    : TkyExportChoiceDialog(parent, u"Cégjegyzésre jogosult kiválasztása"_s)
{
    cbxCegjegyzesreJogosult = AddList(u"Cégjegyzésre jogosult:"_s, u"cbxCegjegyzesreJogosult"_s);
    btnOK = OKButton();
    btnCancel = CancelButton();
}

void TkyFoundingWarrant::InitForm()
{
    // Cleared before the test for a document, so without a template the list ends up empty instead
    // of showing earlier entries.
    ClearEntries(cbxCegjegyzesreJogosult);
    if (FSzerződésminta && FSzerződésminta->OwnerDocument()) {
        // One dialog serves both company forms, so the type read from the document decides which
        // section supplies the names. A type other than Bt or Kkt gives a null section and
        // therefore an empty list.
        const TkySZMType type =
            GetDocumentInformationFromXML(*FSzerződésminta->OwnerDocument()->XMLDocument())
                .SZMDocumentType;
        const TRovat *members =
            type == kySZMBt ? Section(FSzerződésminta,
                                      &contract::TCégformátólFüggőAdatok::BetétiTársaságBeltagja)
            : type == kySZMKkt
                ? Section(FSzerződésminta,
                          &contract::TCégformátólFüggőAdatok::KözkeresetiTársaságTagjai)
                : nullptr;
        Fill(cbxCegjegyzesreJogosult, MemberEntries(members, false),
             [this](QComboBox *l, const QString &t, const xml::Node &n) { AddEntry(l, t, n); });
    }
    SelectFirst(cbxCegjegyzesreJogosult);
    UpdateOKButton();
}

xml::Node TkyFoundingWarrant::GetSignatoryNode() const
{
    return SelectedNode(cbxCegjegyzesreJogosult);
}

bool TkyFoundingWarrant::GenerateFoundingWarrant()
{
    // Tested here again because this dialog derives directly from the choice dialog and does not
    // inherit ContractDOM.
    if (!FSzerződésminta || !FSzerződésminta->OwnerDocument())
        throw Exception(u"Nincs megnyitott szerződésminta."_s);
    return SaveAndOpen(GenerateSZMFoundingWarrantRTF(
        *FSzerződésminta->OwnerDocument()->XMLDocument(), GetSignatoryNode(), Lawyer));
}

// ---- property use -------------------------------------------------------------------------------

TkyPropertyUsage::TkyPropertyUsage(QWidget *parent)
    : TkyExportChoiceDialog(parent, u"Ingatlanhasználati nyilatkozat"_s)
{
    ComboBox1 = AddList(u"Képviseletre jogosult:"_s, u"ComboBox1"_s);
    ComboBox2 = AddList(u"Az ingatlan:"_s, u"ComboBox2"_s);
    Button1 = OKButton();
    Button2 = CancelButton();
}

xml::Document *TkyPropertyUsage::RequestDOM() const
{
    // The two request classes are unrelated pointer types to the conditional operator, so one
    // branch is cast to the common base. If both were set, the registration request would win. A
    // missing document gives null, which GeneratePropertyUsage turns into an exception.
    const TkyNodeHandler *root = FCégbejegyzésiKérelem
                                     ? static_cast<const TkyNodeHandler *>(FCégbejegyzésiKérelem)
                                     : FVáltozásbejegyzésiKérelem;
    return root && root->OwnerDocument() ? root->OwnerDocument()->XMLDocument() : nullptr;
}

void TkyPropertyUsage::InitForm()
{
    // Both kinds of request are reduced to the shared base of their general data, so the code
    // below reads the sections in one way. Without a request this is null and both lists stay
    // empty.
    const request::TÁltalánosAdatokBase *general =
        FCégbejegyzésiKérelem ? static_cast<const request::TÁltalánosAdatokBase *>(
                                    FCégbejegyzésiKérelem->ÁltalánosAdatok)
        : FVáltozásbejegyzésiKérelem ? static_cast<const request::TÁltalánosAdatokBase *>(
                                           FVáltozásbejegyzésiKérelem->ÁltalánosAdatok)
                                     : nullptr;
    const auto add = [this](QComboBox *l, const QString &t, const xml::Node &n) {
        AddEntry(l, t, n);
    };

    ClearEntries(ComboBox1);
    // Set before the edit text is touched below, since a Qt combo box has an edit text only while
    // it is editable.
    ComboBox1->setEditable(FVáltozásbejegyzésiKérelem != nullptr);
    Fill(ComboBox1, Collect([&](TEntries &entries) {
             const TRovat *section = general ? general->Rovat_13 : nullptr;
             for (int i = 0; section && i < section->AlrovatCount(); ++i) {
                 const auto *item =
                     dynamic_cast<const request::TAlrovat_13 *>(section->GetAlrovat(i));
                 if (!item)
                     throw Exception(u"Hibás képviselő."_s);
                 // A deleted representative is merely skipped, whereas an unreadable one ends the
                 // collection.
                 if (IsDeletedItem(item))
                     continue;
                 const TkyNodeHandler *name = item->TermészetesSzemély->Személymutató->Név;
                 const QString text = name->XMLNode().peekText();
                 if (!text.trimmed().isEmpty())
                     entries.append({text, name->XMLNode()});
             }
         }),
         add);
    // A change request offers the names without choosing one, and takes a typed name too.
    if (FVáltozásbejegyzésiKérelem) {
        // Qt makes the first entry added to an empty combo box current, so the selection and its
        // text have to be cleared explicitly.
        ComboBox1->setCurrentIndex(-1);
        ComboBox1->setEditText({});
    } else {
        SelectFirst(ComboBox1);
    }

    ClearEntries(ComboBox2);
    // The order here is the order in the list, so the first usable address under "Székhely: " is
    // selected by default when there is one. The caption also tells apart equal addresses from
    // different sections.
    const std::pair<TRovat *, QString> sections[] = {
        {general ? general->Rovat_05 : nullptr, u"Székhely: "_s},
        {general ? general->Rovat_06 : nullptr, u"Telephely: "_s},
        {general ? general->Rovat_07 : nullptr, u"Fióktelep: "_s}};
    Fill(ComboBox2, Collect([&](TEntries &entries) {
             for (const auto &[section, caption] : sections) {
                 for (int i = 0; section && i < section->AlrovatCount(); ++i) {
                     const auto *item =
                         dynamic_cast<const request::TAlrovat_CímVáltozásIdőpontja *>(
                             section->GetAlrovat(i));
                     // One Collect call covers all three sections, so a bad address in Rovat_05
                     // also keeps the entries of Rovat_06 and Rovat_07 out of the list.
                     if (!item || !item->Cím)
                         throw Exception(u"Hibás cím."_s);
                     if (IsDeletedItem(item))
                         continue;
                     const QString text = AddressNodeToText(item->Cím->XMLNode());
                     // The caption is only for display; the node carried is the address itself,
                     // without the item around it.
                     if (!text.isEmpty())
                         entries.append({caption + text, item->Cím->XMLNode()});
                 }
             }
         }),
         add);
    SelectFirst(ComboBox2);
    // Comes last because it reads the current text of both lists.
    UpdateOKButton();
}

bool TkyPropertyUsage::ChoicesAvailable() const
{
    // The name can be typed in a change request, so the dialog is usable even when the list of
    // representatives is empty.
    return FVáltozásbejegyzésiKérelem || TkyExportChoiceDialog::ChoicesAvailable();
}

void TkyPropertyUsage::UpdateOKButton()
{
    // Looks at the text shown and not at the selected row, so a typed name that matches no entry
    // enables OK as well.
    OKButton()->setEnabled(!ComboBox1->currentText().isEmpty() &&
                           !ComboBox2->currentText().isEmpty());
}

void TkyPropertyUsage::GetPropertyNode(xml::Node &node) const
{
    node = SelectedNode(ComboBox2);
}

bool TkyPropertyUsage::GeneratePropertyUsage()
{
    xml::Document *dom = RequestDOM();
    if (!dom)
        throw Exception(u"Nincs megnyitott kérelem."_s);
    xml::Node property;
    GetPropertyNode(property);
    // The representative is passed as text because a typed name has no node behind it; the
    // property can only be picked from the list and goes as its node.
    return SaveAndOpen(GeneratePropertyUsageRTF(*dom, ComboBox1->currentText(), property, Lawyer));
}

#include "moc_foundingdialogs.cpp"
