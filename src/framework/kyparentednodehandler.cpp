/*
 * Puts document handlers on their XML nodes in two steps: a constructor only leaves its arguments
 * in a per-thread record, and Build takes them from there, finds or creates the element or
 * attribute and registers it with the document. No other handler of this family may be constructed
 * between the two steps, or Build throws. Once placed, a handler checks typed text when its state
 * is queried, and the input classes carry the control's changed mark to and from an attribute.
 */
#include "framework/kyparentednodehandler.h"

#include "framework/docutils.h"
#include "framework/exception.h"
#include "framework/kydocument.h"
#include "framework/runningposition.h"

using namespace Qt::Literals::StringLiterals;

TkyParentedNodeHandler::Placement &TkyParentedNodeHandler::PendingPlacement()
{
    // One record per thread, so handlers under construction on different threads do not overwrite
    // each other's arguments.
    thread_local Placement pending;
    return pending;
}

// A placement left behind by a handler whose construction failed before its Build is simply
// replaced: that handler is gone.
TkyParentedNodeHandler::TkyParentedNodeHandler(IkyXMLHandlerComponent *parentHandler,
                                               const QString &nodeName, int &position)
{
    Placement &pending = PendingPlacement();
    pending.Handler = this;
    pending.Parent = parentHandler;
    pending.NodeName = nodeName;
    // Only the address is kept: the caller's variable must live until Build has run, since Build
    // advances the position through it.
    pending.Position = &position;
}

TkyParentedNodeHandler::TkyParentedNodeHandler(AttributeTag, IkyXMLHandlerComponent *ownerHandler,
                                               const QString &nodeName)
{
    Placement &pending = PendingPlacement();
    pending.Handler = this;
    pending.Parent = ownerHandler;
    pending.NodeName = nodeName;
    // Set explicitly because the record is reused; a pointer left from an element would send Build
    // down the wrong branch.
    pending.Position = nullptr;
}

TkyParentedNodeHandler *TkyParentedNodeHandler::Create(IkyXMLHandlerComponent *parentHandler,
                                                       const QString &nodeName, int &position)
{
    return Construct<TkyParentedNodeHandler>(parentHandler, nodeName, position);
}

TkyParentedNodeHandler *
TkyParentedNodeHandler::CreateAttributed(IkyXMLHandlerComponent *ownerHandler,
                                         const QString &nodeName)
{
    return Construct<TkyParentedNodeHandler>(AttributeTag{}, ownerHandler, nodeName);
}

TkyParentedNodeHandler *
TkyParentedNodeHandler::CreateAsMandatory(IkyXMLHandlerComponent *parentHandler,
                                          const QString &nodeName, int &position,
                                          const QString &mandatoryMessage)
{
    return ConstructMandatory<TkyParentedNodeHandler>(mandatoryMessage, parentHandler, nodeName,
                                                      position);
}

QString TkyParentedNodeHandler::DefaultMandatoryMessage()
{
    return u"Az érték megadása kötelező."_s;
}

void TkyParentedNodeHandler::Build()
{
    TkyNodeHandler::Build();
    // Read in place, and taken before anything else is built: the children's constructors
    // leave their own. The name stays until the next constructor replaces it.
    Placement &placement = PendingPlacement();
    // Compared before the record is released on the next line. Releasing it makes the placement
    // single-use: a second Build without a new constructor run throws.
    const bool forThis = placement.Handler == this;
    placement.Handler = nullptr;
    if (!forThis || !placement.Parent)
        throw Exception(u"A kezelő elhelyezése hiányzik: a létrehozása és a felépítése között "
                        u"másik kezelő készült."_s);
    // The parent's own node must already be placed, because the new node is looked up or created
    // below it.
    const xml::Node parentNode = placement.Parent->XMLNode();
    TkyDocument *document = placement.Parent->OwnerDocument();
    if (!placement.Position) {
        if (!parentNode.isElement())
            RaiseInvalidXMLElement({});
        // An attribute already present is reused with its value; only a missing one is added, with
        // empty text. This branch must return before the end of Build, where Position is
        // dereferenced.
        xml::Node attribute = parentNode.attributeNode(placement.NodeName);
        if (attribute.isNull())
            attribute = xml::Node(parentNode).setAttribute(placement.NodeName, QString());
        document->RegisterNode(attribute, this);
        SetReportToNode(placement.Parent);
        return;
    }
    PlaceAtRunningPosition(this, placement.Parent, placement.NodeName, *placement.Position);
}

xml::Node PlaceAtRunningPosition(TkyNodeHandler *handler, TkyNodeHandler *parentHandler,
                                 const QString &nodeName, int &position)
{
    xml::Node parentNode = parentHandler->XMLNode();
    if (!parentNode.isElement())
        throw Exception(u"Hibás XML node típus hozzáadáskor!"_s);
    bool created = false;
    // The position goes in by reference and comes back just after the element, so siblings built
    // in turn with one variable follow each other. The created flag then separates new elements
    // from loaded ones.
    const xml::Node node = parentNode.placeChildElement(position, nodeName, created);
    handler->SetCreationMethod(created ? xcmCreated : xcmLoaded);
    parentHandler->OwnerDocument()->RegisterNode(node, handler);
    return node;
}

void TkyParentedNodeHandler::MakeMandatory(const QString &errorMessage)
{
    SetMandatoryMessage(errorMessage);
    SetMandatory(true);
}

void TkyParentedNodeHandler::MakeConstant(const QString &value)
{
    SetMandatory(true);
    // Lists number their items again on every state read: a number already in place is not
    // written, so that the document counts no change.
    if (!NodeHoldsText(XMLNode()) || !XMLNode().peekTextEquals(value))
        xml::Node(XMLNode()).setText(value);
    // The default equals the text just ensured in the node, and the callback reports OK for it.
    // InvalidateState comes last, when value, default and callback are all in place.
    SetDefaultValue(value);
    SetOnQueryState(&TkyParentedNodeHandler::ReturnOK);
    InvalidateState();
}

void TkyParentedNodeHandler::ReturnOK(IkyXMLHandlerComponent *sender)
{
    sender->SetState(kysOK);
    sender->SetStateString(QString());
}

void TkyParentedNodeHandler::DoQueryState()
{
    // Runs first, so that an invalid character found below overrides the state and message set
    // there.
    TkyNodeHandler::DoQueryState();
    // Only request fields that the user types into are checked.
    IkyXMLInputControl *control = XMLInputControl();
    if (DocumentType() == dtNone || !control)
        return;
    const xml::Node &node = XMLNode();
    if (!(node.isElement() || node.isAttribute()) || !NodeHoldsText(node)) {
        // Only the control is told here; the handler's own state stays as the base call left it.
        control->ShowXMLError(true, u"XML node típus hiba."_s);
        return;
    }
    if (IsValidInputText(node.peekText())) {
        control->ShowXMLError(false, QString());
        return;
    }
    // State and message are set before the control is told, because the message is read back
    // through StateString().
    SetState(kysError);
    SetErrorSource(true);
    SetStateString(u"Érvénytelen karakter a beviteli mezőben."_s + u" ("_s + node.localName() +
                   u")"_s);
    control->ShowXMLError(true, StateString());
    SetDisplaysStatus(true);
}

// ---- TkyParentedInputNH -------------------------------------------------------------------------

void TkyParentedInputNH::Build()
{
    TkyParentedNodeHandler::Build();
    // Must follow the base Build: that call uses up this handler's own placement, which the
    // attribute's constructor would overwrite, and provides the element that carries the
    // attribute.
    Változott = CreateAttributed(this, u"Változott"_s);
}

namespace {

// A non-zero number or "true" in any letter case.
bool BooleanText(const QString &text)
{
    bool isNumber = false;
    const qlonglong number = text.trimmed().toLongLong(&isNumber);
    // "1" and "-3" give true, "0" gives false. Text that is no 64-bit integer falls through to the
    // word comparison, so empty text gives false.
    if (isNumber)
        return number != 0;
    return text.compare(u"true"_s, Qt::CaseInsensitive) == 0;
}

} // namespace

void TkyParentedInputNH::SetControlValueFromXML()
{
    TkyParentedNodeHandler::SetControlValueFromXML();
    auto *tracker = dynamic_cast<IChangeTracker *>(XMLInputControl());
    if (!tracker)
        return;
    if (auto *extendable = dynamic_cast<IPopupExtendable *>(XMLInputControl()))
        extendable->SetExtendedPopup(true);
    tracker->SetVáltozott(Változott && BooleanText(Változott->XMLNode().peekText()));
}

void TkyParentedInputNH::SetXMLValueFromControl()
{
    TkyParentedNodeHandler::SetXMLValueFromControl();
    auto *tracker = dynamic_cast<IChangeTracker *>(XMLInputControl());
    // While SettingControlValue() is true, the stored mark is left alone. Otherwise a changed
    // control stores "1", which BooleanText reads back as true, and an unchanged one stores empty
    // text, read back as false.
    if (!tracker || SettingControlValue() || !Változott)
        return;
    // The mark is stored as it is, without telling anybody: it is not a value of the form.
    xml::Node(Változott->XMLNode()).setText(tracker->GetVáltozott() ? u"1"_s : QString());
}

// ---- TDátum -------------------------------------------------------------------------------------

void TDátum::Build()
{
    TkyParentedInputNH::Build();
    SetXMLInput(true);
}

void TDátum::DoQueryState()
{
    const QString text = NodeText();
    // Text equal to the default is accepted without being parsed. The inherited check runs
    // afterwards, so its invalid-character message replaces this one.
    if (text != DefaultValue() && !ParseDateText(text)) {
        SetState(kysError);
        SetStateString(u"A dátum kitöltése nem megfelelő."_s);
    }
    TkyParentedInputNH::DoQueryState();
}

std::optional<QDate> ParseDateText(const QString &text)
{
    // "2024-2-3" splits into parts of 4, 1 and 1 characters and passes; "2024-02-" leaves an empty
    // third part and is refused.
    const QStringList parts = text.split(u'-');
    if (parts.size() != 3 || parts.at(0).size() != 4 || parts.at(1).isEmpty() ||
        parts.at(1).size() > 2 || parts.at(2).isEmpty() || parts.at(2).size() > 2)
        return std::nullopt;
    int values[3];
    for (int i = 0; i < 3; ++i) {
        // Admits ASCII digits only, so signs and blanks fail, and toInt on at most four digits
        // cannot overflow.
        for (QChar ch : parts.at(i))
            if (ch < u'0' || ch > u'9')
                return std::nullopt;
        values[i] = parts.at(i).toInt();
    }
    const QDate date(values[0], values[1], values[2]);
    // Catches what the digit checks let through: "2024-02-30" has the right form but names no real
    // day.
    if (!date.isValid())
        return std::nullopt;
    return date;
}

void PrepareXMLDocument(xml::Document &xmlDocument)
{
    xmlDocument.setDeclaration(u"1.0"_s, u"UTF-8"_s);
}

int CountSpaces(const QString &text)
{
    return int(text.count(u' '));
}
