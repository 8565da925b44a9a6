/*
 * Binds the chapters of a contract template to the DOM: each Build runs a child position through
 * its element's children, adds one handler per element, and the sections and chapters then refuse
 * leftovers. The root handler does this from the document element down, so constructing it yields
 * the whole model, whether for a new or an opened template. Counter-signer data enters at the root
 * and is passed down to the closing provisions, which write it into empty fields as plain text or
 * as one Base64 block. Saving builds a separate output document from the bound model and reports
 * failure by its result alone.
 */
#include "contract/model/szerzodesminta.h"

#include "framework/docutils.h"
#include "framework/exception.h"
#include "framework/kydocument.h"
#include "framework/verstring.h"
#include "framework/xmlcleaner.h"
#include "framework/xmlcommonbuildingblocks.h"

using namespace Qt::Literals::StringLiterals;

namespace contract {

namespace {

// The text of an element that holds only text; nothing for any other content, which a writer then
// leaves alone.
std::optional<QString> plainText(const xml::Node &node)
{
    // The empty optional is kept apart from an empty string: the first means "do not touch this
    // element", the second means a text element that may be filled.
    if (!node || !NodeHoldsText(node))
        return std::nullopt;
    return node.peekText();
}

} // namespace

// ---- TEllenjegyezte -----------------------------------------------------------------------------

QString TEllenjegyezte::DisplayText() const
{
    // Content that is not plain text shows as empty here, just like an empty element, so a caller
    // about to write must test plainText itself, as FillCounterSigner does.
    const QString text = plainText(XMLNode()).value_or(QString());
    return FBase64EncodeText ? Base64DecodeString(text, false) : text;
}

void TEllenjegyezte::SetControlValueFromXML()
{
    if (!FBase64EncodeText) {
        TkyParentedNodeHandler::SetControlValueFromXML();
        return;
    }
    // Setting the control can make it report a change, which would come back through
    // SetXMLValueFromControl. The flag makes that call return at once, so loading never writes.
    // The earlier value is put back rather than false, so a nested call does not end the guard of
    // the outer one.
    const bool wasSetting = FSettingControl;
    FSettingControl = true;
    const std::optional<QString> text = plainText(XMLNode());
    // With an empty or non-text element the control is left as it stands.
    if (text && !text->isEmpty() && XMLInputControl())
        XMLInputControl()->SetXMLValue(Base64DecodeString(*text, false));
    FSettingControl = wasSetting;
}

void TEllenjegyezte::SetXMLValueFromControl()
{
    if (!FBase64EncodeText) {
        TkyParentedNodeHandler::SetXMLValueFromControl();
        return;
    }
    // A call that arrives while SetControlValueFromXML is filling the control is an echo of the
    // stored value, not an edit.
    if (FSettingControl || !XMLInputControl())
        return;
    const std::optional<QString> text = plainText(XMLNode());
    if (!text)
        return;
    // A control that shows what the stored text decodes to leaves it as it is: showing never
    // writes, also a text encoded otherwise or one that does not decode.
    const QString shown = XMLInputControl()->GetXMLValue();
    if (shown == Base64DecodeString(*text, false))
        return;
    const QString encoded = Base64EncodeString(shown, false);
    // The change is reported only when the stored text really differs, so ChildNodeChanged always
    // follows a write.
    if (encoded != *text) {
        // The temporary xml::Node is a second handle on the same element, so setText changes the
        // DOM itself.
        xml::Node(XMLNode()).setText(encoded);
        ChildNodeChanged();
    }
}

// Composes the signer's lines only when the field decodes to nothing and a lawyer name is given;
// without the name the other values are not used. With the name "A", the ID "12" and the rest
// empty, the text becomes "Ellenjegyezte: A", a line break, then "KASZ: 12".
void TEllenjegyezte::FillCounterSigner(const TCounterSigner &counterSigner)
{
    if (!plainText(XMLNode()))
        return;
    QString text = DisplayText();
    if (text.isEmpty() && !counterSigner.LawyerName.isEmpty()) {
        text = u"Ellenjegyezte: "_s + counterSigner.LawyerName;
        const std::pair<QString, QString> lines[] = {
            {u"Székhelye: "_s, counterSigner.LawyerLocation},
            {u"Ellenjegyzés helye: "_s, counterSigner.CountersignLocation},
            {u"Ellenjegyzés dátuma: "_s, counterSigner.CountersignDate},
            {u"KASZ: "_s, counterSigner.LawyerID},
        };
        // The line break goes in front of each further line, so a skipped empty value leaves
        // neither a blank line nor a trailing break.
        for (const auto &[label, value] : lines)
            if (!value.isEmpty())
                text += u"\r\n"_s + label + value;
    }
    xml::Node(XMLNode()).setText(text.isEmpty() ? QString() : Base64EncodeString(text, false));
    SetControlValueFromXML();
}

// ---- TZáróRendelkezések -------------------------------------------------------------------------

void TZáróRendelkezések::Build()
{
    // The position p is passed by reference and moves on with each handler, so the order of the
    // calls is the order in which the elements are expected. Swapping two of them changes which
    // files can be read.
    TkyParentedNodeHandler::Build();
    int p = 0;
    KözzétételMódja =
        AddMandatory<TKözzétételMódja>(this, u"KözzétételMódja"_s, p, DefaultMessage());
    Kelt = AddPlain(this, u"Kelt"_s, p);
    Ellenjegyezte = AddChild<TEllenjegyezte>(this, u"Ellenjegyezte"_s, p);
    KASZ = AddPlain(this, u"KASZ"_s, p);
    // Whatever the handlers above did not take refuses the file, so no content is dropped silently
    // within this section.
    CheckNoUnreadChildNode(XMLNode(), p);
}

void TZáróRendelkezések::FillCounterSigner(const TCounterSigner &counterSigner)
{
    // In the encoded form the lawyer's ID is a line of the block, so the KASZ element stays as it
    // is. In the plain form the name and the ID go to their own elements, and the places and the
    // date are not used.
    if (Ellenjegyezte->Base64EncodeText()) {
        Ellenjegyezte->FillCounterSigner(counterSigner);
        return;
    }
    const auto fillEmpty = [](TkyNodeHandler *handler, const QString &value) {
        const std::optional<QString> text = plainText(handler->XMLNode());
        // A value already there wins over the signer's data, and an element with other content is
        // left alone.
        if (!text || !text->isEmpty())
            return;
        // This writes to the DOM behind the control's back, so the control has to read its value
        // again afterwards.
        xml::Node(handler->XMLNode()).setText(value);
        handler->SetControlValueFromXML();
    };
    fillEmpty(Ellenjegyezte, counterSigner.LawyerName);
    fillEmpty(KASZ, counterSigner.LawyerID);
}

// ---- the chapters -------------------------------------------------------------------------------

void TÁltalánosAdatok::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    CégTípus = AddText(this, u"CégTípus"_s, p, DefaultMessage());
    CégNeveÉsRövidNeve = AddMandatory<TCégNeveÉsRövidNeve>(this, u"CégNeveÉsRövidNeve"_s, p,
                                                           u"A rovat kitöltése kötelező."_s);
    CégIdegenNeveÉsRövidNeve =
        AddSection<TAlrovat_CégIdegenNeveÉsRövidNeve>(this, u"CégIdegenNeveÉsRövidNeve"_s, p);
    CégSzékhelye = AddSection<TAlrovat_Székhely>(this, u"CégSzékhelye"_s, p, true);
    CégTelephelye = AddSection<TAlrovat_Cím>(this, u"CégTelephelye"_s, p);
    CégFióktelepe = AddSection<TAlrovat_Cím>(this, u"CégFióktelepe"_s, p);
    CégTevékenységiKöre =
        AddMandatory<TCégTevékenységiKöre>(this, u"CégTevékenységiKöre"_s, p, DefaultMessage());
    NomenklatúraMódosítás = AddChild<TNomenklatúraMódosítás>(this, u"NomenklatúraMódosítás"_s, p);
    MűködésBefejezése =
        AddSection<TAlrovat_MűködésBefejezése>(this, u"MűködésBefejezése"_s, p, true);
    TagokFelelőssége = AddMandatory<TTagokFelelőssége>(this, u"TagokFelelőssége"_s, p,
                                                       u"A rovat kitöltése kötelező."_s);
    Könyvvizsgáló = AddChild<TKönyvvizsgáló>(this, u"Könyvvizsgáló"_s, p);
    // AddChild returns the handler with its own children already built, so the two dates can be
    // reached here. The section itself is not added as mandatory, but its dates are, each with its
    // own message.
    Könyvvizsgáló->MegbízásKezdete->MakeMandatory(u"A megbízás kezdetének megadása kötelező."_s);
    Könyvvizsgáló->MegbízásVége->MakeMandatory(u"A megbízás végének megadása kötelező."_s);
    TársaságVagyona =
        AddMandatory<TTársaságVagyona>(this, u"TársaságVagyona"_s, p, DefaultMessage());
    TagokTörzsbetétje =
        AddSection<TAlrovat_TagokTörzsbetétje>(this, u"TagokTörzsbetétje"_s, p, true);
    NyereségFelosztása = AddChild<TNyereségFelosztása>(this, u"NyereségFelosztása"_s, p);
    Cégvezető = AddMandatory<TCégvezető>(this, u"Cégvezető"_s, p, DefaultMessage());
    Cégjegyzés = AddChild<TCégjegyzés>(this, u"Cégjegyzés"_s, p);
    ZáróRendelkezések =
        AddMandatory<TZáróRendelkezések>(this, u"ZáróRendelkezések"_s, p, DefaultMessage());
    CheckNoUnreadChildNode(XMLNode(), p);
}

// Binds the sections of every company form, without looking at which form the template has, so the
// pointers are set for all of them. None is added through AddMandatory here. As in the other
// chapter, the calls follow the element order and leftovers refuse the file.
void TCégformátólFüggőAdatok::Build()
{
    TkyParentedNodeHandler::Build();
    int p = 0;
    KözkeresetiTársaságTagjai =
        AddSection<TAlrovat_KözkeresetiTársaságTagjai>(this, u"KözkeresetiTársaságTagjai"_s, p);
    BetétiTársaságBeltagja =
        AddSection<TAlrovat_BetétiTársaságBeltagja>(this, u"BetétiTársaságBeltagja"_s, p);
    BetétiTársaságKültagja =
        AddSection<TAlrovat_BetétiTársaságKültagja>(this, u"BetétiTársaságKültagja"_s, p);
    KftTagokAdatai = AddSection<TAlrovat_KftTagokAdatai>(this, u"KftTagokAdatai"_s, p);
    EcTagAdatai = AddChild<TEcTagAdatai>(this, u"EcTagAdatai"_s, p);
    RészvényesekAdatai = AddSection<TAlrovat_RészvényesekAdatai>(this, u"RészvényesekAdatai"_s, p);
    RészvényÁtruházás = AddChild<TRészvényÁtruházás>(this, u"RészvényÁtruházás"_s, p);
    TagokGyűlése = AddChild<TTagokGyűlése>(this, u"TagokGyűlése"_s, p);
    Közgyűlés = AddChild<TKözgyűlés>(this, u"Közgyűlés"_s, p);
    IgazgatóságVezérigazgató =
        AddChild<TIgazgatóságVezérigazgató>(this, u"IgazgatóságVezérigazgató"_s, p);
    BetétiTársaságÜzletvezetésKépviselet = AddChild<TBetétiTársaságÜzletvezetésKépviselet>(
        this, u"BetétiTársaságÜzletvezetésKépviselet"_s, p);
    KözkeresetiTársaságÜzletvezetésKépviselet =
        AddChild<TKözkeresetiTársaságÜzletvezetésKépviselet>(
            this, u"KözkeresetiTársaságÜzletvezetésKépviselet"_s, p);
    TársaságÜgyvezetője =
        AddSection<TAlrovat_TársaságÜgyvezetője>(this, u"TársaságÜgyvezetője"_s, p);
    TársaságTaggyűlése = AddChild<TTársaságTaggyűlése>(this, u"TársaságTaggyűlése"_s, p);
    TörzsbetétekHatárideje =
        AddChild<TTörzsbetétekHatárideje>(this, u"TörzsbetétekHatárideje"_s, p);
    Pótbefizetés = AddChild<TPótbefizetés>(this, u"Pótbefizetés"_s, p);
    Üzletrész = AddChild<TÜzletrész>(this, u"Üzletrész"_s, p);
    KftÜzletrész = AddChild<TKftÜzletrész>(this, u"KftÜzletrész"_s, p);
    ÜzletrészÁtruházás = AddChild<TÜzletrészÁtruházás>(this, u"ÜzletrészÁtruházás"_s, p);
    FelügyelőBizottság = AddChild<TFelügyelőBizottság>(this, u"FelügyelőBizottság"_s, p);
    CheckNoUnreadChildNode(XMLNode(), p);
}

// ---- the root -----------------------------------------------------------------------------------

TSzerződésminta::TSzerződésminta(TkyDocument *document)
    : FDocument(document)
{}

void TSzerződésminta::Build()
{
    TkyNodeHandler::Build();
    // The root has no parent handler to take the document from, so it is set by hand before the
    // chapters are built beneath it.
    SetOwnerDocument(FDocument);
    xml::Document &dom = *FDocument->XMLDocument();
    xml::Node root = dom.documentElement();
    // An empty DOM gets its root element here, which is how a new template starts; a loaded one
    // keeps the root it came with.
    if (!root) {
        root = dom.createElement(u"SzerződésMinta"_s, GetSZMNamespace());
        dom.setDocumentElement(root);
    }
    // Registering ties this handler to its element and gives it to the document, which frees it;
    // callers hold a plain pointer that must not outlive the document.
    FDocument->RegisterNode(root, this);
    SetMandatory(true);
    int p = 0;
    ÁltalánosAdatok = AddMandatory<TÁltalánosAdatok>(this, u"ÁltalánosAdatok"_s, p, NoMessage());
    CégformátólFüggőAdatok =
        AddMandatory<TCégformátólFüggőAdatok>(this, u"CégformátólFüggőAdatok"_s, p, NoMessage());
    // Nothing after the chapters is checked: such an element has no handler and is not saved.
}

void TSzerződésminta::FillCounterSigner(const TCounterSigner &counterSigner)
{
    // Works only on a built model, as both pointers on this path are set by Build.
    ÁltalánosAdatok->ZáróRendelkezések->FillCounterSigner(counterSigner);
}

// ---- entry points -------------------------------------------------------------------------------

TSzerződésminta *NewSzerződésmintaModel(TkyDocument &document, const QString &cégTípus)
{
    // The document must already hold a DOM, since Build dereferences it. The company form is
    // written after construction because its element is bound only then.
    TSzerződésminta *root = TkyNodeHandler::Construct<TSzerződésminta>(&document);
    xml::Node(root->ÁltalánosAdatok->CégTípus->XMLNode()).setText(cégTípus);
    return root;
}

// Checks the root before constructing anything: Build would otherwise create a missing root and an
// empty file would open as a new template. Failures are thrown, and no handler has been made by
// then.
TSzerződésminta *OpenSzerződésmintaModel(TkyDocument &document)
{
    const xml::Document *dom = document.XMLDocument();
    if (!dom || dom->documentElement().isNull())
        throw Exception(u"Hibás dokumentum, nincs gyökérelem!"_s);
    // Only the local name is compared, so a namespace prefix makes no difference at this point.
    if (dom->documentElement().localName() != u"SzerződésMinta"_s)
        throw Exception(u"A gyökérelem nem \"%1\""_s.arg(u"SzerződésMinta"_s));
    return TkyNodeHandler::Construct<TSzerződésminta>(&document);
}

// A refusal by BuildOutputDocument and a standard exception both end as false, without the reason.
// After false the output may be partly built and must not be written to disk.
bool PrepareSzerződésmintaForSave(TkyDocument &document, xml::Document &output)
{
    try {
        if (!BuildOutputDocument(document, output, GetSZMNamespace(), GetSZMStylesheetURL(),
                                 GetSZMSchemaLocation(), XMLSchemaInstanceNamespace()))
            return false;
        // The generator comment is stamped on the output, not on the open document, and only once
        // the output is complete.
        StampGeneratorComment(output);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace contract
