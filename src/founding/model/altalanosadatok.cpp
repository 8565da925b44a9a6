/*
 * Binds the general data of a founding document to typed handlers and checks the rules that tie
 * fields together. Each CreateChildNodes calls its base first and then binds elements by name as
 * optional, mandatory with a message, or repeated. DoQueryState adds the rules for fields that
 * exclude each other after the base's own check. Changed does more than answer: it also brings
 * status displays into step, and the holders of repeated elements share one version that reaches
 * their list through HeldSequence.
 */
#include "founding/model/altalanosadatok.h"

#include "framework/teaor.h"

using namespace Qt::Literals::StringLiterals;

namespace founding {

void TKözpontiÜgyintézésHelye::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    MegegyezikASzekhellyel = Child<TTrueBoolean>(u"MegegyezikASzekhellyel"_s);
    Cím = Child<TTagoltCím>(u"Cím"_s);
}

bool TKözpontiÜgyintézésHelye::Changed() const
{
    ChangedHasOwnRule();
    const bool result = TLOParentedNodeHandler::Changed();
    // The address is null until CreateChildNodes has bound it. Its display is switched only when
    // it differs from the wanted state, so an address left empty does not show errors for its
    // missing parts.
    if (Cím) {
        const bool címChanged = Cím->Changed();
        if (Cím->StatusDisplayEnabled() != címChanged)
            Cím->SetStatusDisplayEnabled(címChanged);
    }
    return result;
}

void TKözpontiÜgyintézésHelye::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    // Both given and neither given fail alike; the flag alone or the address alone passes.
    if (OpenForChecks() && !ExactlyOneChanged(MegegyezikASzekhellyel, Cím))
        Fail(u"A központi ügyintézés helye vagy megegyezhet a székhellyel, vagy a cím megadandó. "
             u"A két adat kizárja egymást."_s);
}

bool TLOSequenceHolder::Changed() const
{
    ChangedHasOwnRule();
    TNamedSequence *sequence = HeldSequence();
    if (!sequence)
        return TLOParentedNodeHandler::Changed();
    // When the base already reports a change, the sequence is not asked, so the displays are
    // updated by a call of their own in either case.
    const bool result = TLOParentedNodeHandler::Changed() || sequence->Changed();
    sequence->UpdateStatusDisplays();
    return result;
}

TCégTelephelyek::~TCégTelephelyek() = default;

void TCégTelephelyek::CreateChildNodes()
{
    TLOSequenceHolder::CreateChildNodes();
    // No item is required, as the lower bound is 0; the message asks the user to fill in an added
    // item or delete it.
    Telephely = Sequence(u"Telephely"_s, LOItemClass<TTagoltCím>, 0, TNamedSequence::Unbounded,
                         u"A további telephely megadása kötelező, vagy az elem törlendő."_s);
}

void TFióktelep::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    Név = Child<TCJSzovegCJSzöveg>(u"Név"_s);
    // The branch as a whole is optional, but one that exists needs an address; its name may stay
    // empty.
    Cím = MandatoryChild<TTagoltCím>(u"Cím"_s, u"A fióktelep címe nem hagyható üresen."_s);
}

TCégFióktelepek::~TCégFióktelepek() = default;

void TCégFióktelepek::CreateChildNodes()
{
    TLOSequenceHolder::CreateChildNodes();
    Fióktelep = Sequence(u"Fióktelep"_s, LOItemClass<TFióktelep>, 0, TNamedSequence::Unbounded,
                         u"A további fióktelep megadása kötelező, vagy az elem törlendő."_s);
}

void TVHIÁltalánosAdatok::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    Cégnév = MandatoryChild<TCJSzovegCJSzöveg>(u"Cégnév"_s,
                                               u"A társaság cégnevének megadása kötelező."_s);
    CégIdegenNeve = Child<TCJSzovegCJSzöveg>(u"CégIdegenNeve"_s);
    Székhely =
        MandatoryChild<TTagoltCím>(u"Székhely"_s, u"A társaság székhelyének megadása kötelező."_s);
    KözpontiÜgyintézésHelye = MandatoryChild<TKözpontiÜgyintézésHelye>(
        u"KözpontiÜgyintézésHelye"_s, u"A központi ügyintézés helyének megadása kötelező."_s);
    CégTelephelyek = Child<TCégTelephelyek>(u"CégTelephelyek"_s);
    CégFióktelepek = Child<TCégFióktelepek>(u"CégFióktelepek"_s);
}

void TÁltalánosAdatok::CreateChildNodes()
{
    TVHIÁltalánosAdatok::CreateChildNodes();
    CégRövidNeve = Child<TCJSzovegCJSzöveg>(u"CégRövidNeve"_s);
    CégIdegenRövidNeve = Child<TCJSzovegCJSzöveg>(u"CégIdegenRövidNeve"_s);
}

void TÁltalánosAdatok::DoQueryState()
{
    TVHIÁltalánosAdatok::DoQueryState();
    // Here neither name is required, so only both together fail, unlike the either-or rule of the
    // central administration. Both handlers are used without a null test, so the child nodes must
    // exist first.
    if (OpenForChecks() && CégRövidNeve->Changed() && CégIdegenRövidNeve->Changed())
        Fail(u"A cég rövid neve és a cég idegen rövid neve együtt nem adható meg. A két adat "
             u"kizárja egymást."_s);
}

void TTevékenység::DoCheckWarning()
{
    // An empty name is not looked up, and an unknown one gives a warning, not an error.
    if (Changed() && !TEAORDictionaries::TextExists(Text()))
        Warn(u"A tevékenység a megadott megnevezéssel nem ismert."_s);
    TCJSzovegCJSzöveg::DoCheckWarning();
}

TTevékenységiKörök::~TTevékenységiKörök() = default;

void TTevékenységiKörök::CreateChildNodes()
{
    TLOSequenceHolder::CreateChildNodes();
    Főtevékenység =
        MandatoryChild<TTevékenység>(u"Főtevékenység"_s, u"A főtevékenység megadása kötelező."_s);
    TovábbiTevékenység =
        Sequence(u"TovábbiTevékenység"_s, LOItemClass<TTevékenység>, 0, TNamedSequence::Unbounded,
                 u"A további tevékenység megadása kötelező, vagy az elem törlendő."_s);
}

void TTevékenységiKörök::RemoveFromTevékenységiKörList(
    TTevékenységiKörList &tevékenységiKörList) const
{
    auto remove = [&tevékenységiKörList](TkyNodeHandler *activity) {
        TRTevékenységiKör item;
        // The name is trimmed so that white space around it in the document does not enter the
        // comparison. Only the caller's list changes, not the document.
        item.Megnevezés = activity->XMLNode().peekText().trimmed();
        tevékenységiKörList.Remove(item);
    };
    remove(Főtevékenység);
    for (TLOParentedNodeHandler *activity : TovábbiTevékenység->Items())
        remove(activity);
}

void TMűködésIdőtartama::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    Határozatlan = Child<TTrueBoolean>(u"Határozatlan"_s);
    VégDátum = Child<TLOXMLDate>(u"VégDátum"_s);
}

void TMűködésIdőtartama::DoQueryState()
{
    // The base check runs first, and an error it found is kept in place of the message below.
    // Otherwise an indefinite term alone or an end date alone passes.
    TLOParentedNodeHandler::DoQueryState();
    // Also when nothing is entered: the duration is one of the two.
    if (CurrentState() != kysError && !ExactlyOneChanged(Határozatlan, VégDátum))
        Fail(u"A működés időtartama vagy határozatlan lehet, vagy végdátummal rendelkezhet."_s);
}

} // namespace founding
