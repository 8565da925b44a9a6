/*
 * Connects the one-line address field to the contract's structured address. SetNodeHandler takes
 * the model object, hands its parts to the base field and refreshes the memo; UnassignControls
 * undoes this. Clearing and taking over an address both change the model first and then reload the
 * part controls from the XML.
 */
#include "contract/ui/szmaddress.h"

#include "contract/model/complextypes.h"

#include "framework/controls/kymemo.h"
#include "framework/docutils.h"
#include "framework/xml/dom.h"
#include "framework/xmlreading.h"

using namespace Qt::Literals::StringLiterals;

namespace contract {

namespace {

TkyAddressEditSettings ContractSettings()
{
    TkyAddressEditSettings settings;
    settings.PickSource = TkyAddressEditSettings::psElements;
    settings.ListButtonAlways = true;
    return settings;
}

} // namespace

TkySZM_Address_field::TkySZM_Address_field(QWidget *parent)
    : TkyAddressField(ContractSettings(), parent)
    , kyMemo1(kymemAddress)
{
    resize(600, 27);
    kyMemo1->setObjectName(u"kyMemo1"_s);
    kyMemo1->SetAfterVáltozott([this](QObject *) {
        // The changed mark is stored as "1" or as empty text. Without an address or a mark node
        // nothing is written.
        if (FTagoltCím && FTagoltCím->Hely->Változott)
            xml::Node(FTagoltCím->Hely->Változott->XMLNode())
                .setText(kyMemo1->GetVáltozott() ? u"1"_s : QString());
    });
}

TSZM_TagoltCím *TkySZM_Address_field::TagoltCím() const
{
    // Answers null once the base holds no handler, even if the stored pointer is still set.
    return NodeHandler() ? FTagoltCím : nullptr;
}

void TkySZM_Address_field::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    TkyAddressField::SetNodeHandler(value);
    // The cast gives null both for a null value and for a handler of another type; the branch
    // below tells them apart.
    FTagoltCím = dynamic_cast<TSZM_TagoltCím *>(value);
    if (!FTagoltCím) {
        SetAddressParts({});
        // Another element shows nothing; letting go (null) leaves the line as it is, so no
        // change report runs while the frames around it are being taken apart.
        if (value)
            kyMemo1->SetText({});
        return;
    }
    TAddressParts parts;
    parts.Address = FTagoltCím;
    const auto handlers = FTagoltCím->Parts();
    // Copied by position, so Parts() must keep the order the base field expects.
    for (int i = 0; i < int(handlers.size()); ++i)
        parts.Parts[i] = handlers[i];
    SetAddressParts(parts);
    const TkyParentedNodeHandler *mark = FTagoltCím->Hely->Változott;
    // Any non-empty text counts as changed, not just "1".
    kyMemo1->SetVáltozott(mark && !mark->XMLNode().peekText().isEmpty());
    UpdateMemo();
}

void TkySZM_Address_field::UnassignControls()
{
    // The editor is closed while the parts it works on are still assigned.
    CloseEditor();
    SetAddressParts({});
    FTagoltCím = nullptr;
    TkyAddressField::UnassignControls();
}

void TkySZM_Address_field::SetCheckJelleg(bool value)
{
    TkyAddressEditSettings settings = EditSettings();
    settings.CheckJelleg = value;
    SetEditSettings(settings);
}

void TkySZM_Address_field::Clear()
{
    kyMemo1->SetText({});
    if (TSZM_TagoltCím *address = TagoltCím())
        address->Clear();
}

void TkySZM_Address_field::UpdateSZM_Address()
{
    if (TSZM_TagoltCím *address = TagoltCím())
        for (TkyParentedInputNH *part : address->Parts())
            part->SetControlValueFromXML();
}

void TkySZM_Address_field::TakeAddress(const std::function<void(const xml::Node &)> &fill)
{
    TSZM_TagoltCím *address = TagoltCím();
    if (!address || !fill)
        return;
    // The caller fills a scratch element, so the real address changes only through SetTexts.
    auto scratch = xml::Document::parse(QByteArrayLiteral("<TagoltCím/>"), DocumentReadOptions());
    const xml::Node root = scratch->documentElement();
    fill(root);
    QStringList texts;
    for (const QString &name : AddressPartNames()) {
        const xml::Node part = FindChildElement(root, name);
        // A missing part becomes an empty text, which keeps the later texts at their positions and
        // clears that part of the address.
        texts << (part ? part.peekText() : QString());
    }
    address->SetTexts(texts);
    UpdateMemo();
    UpdateSZM_Address();
}

void TkySZM_Address_field::EditorOpened(TkyAddressEdit *editor)
{
    editor->SetOnClear([this] {
        Clear();
        UpdateSZM_Address();
    });
}

} // namespace contract

#include "moc_szmaddress.cpp"
