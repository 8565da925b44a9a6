/*
 * Binds the XML children of meetings, joint signing and the supervisory board to typed model
 * nodes. Each CreateChildNodes runs its base first and then fills its own pointers, which are null
 * until then. The meeting kinds build on TTagokGyűlése, which makes the three children they share.
 * The list classes instead own one sequence each and hand it to their base through HeldSequence.
 */
#include "founding/model/gyules.h"

using namespace Qt::Literals::StringLiterals;

namespace founding {

void TÖsszehívás::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    // Neither child is mandatory by itself, though the parent meeting makes this whole node
    // mandatory.
    ÉventeEgyszer = Child<TTrueBoolean>(u"ÉventeEgyszer"_s);
    GyakoriságÉvente = Child<TLOXMLPositiveInteger>(u"GyakoriságÉvente"_s);
}

void THelyszín::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    Székhely = Child<TTrueBoolean>(u"Székhely"_s);
    Cím = Child<TTagoltCím>(u"Cím"_s);
}

// The returned value is the base's alone; the address display is adjusted as a side effect of
// asking.
bool THelyszín::Changed() const
{
    ChangedHasOwnRule();
    const bool result = TLOParentedNodeHandler::Changed();
    // Null until CreateChildNodes has made the address.
    if (Cím) {
        const bool címChanged = Cím->Changed();
        // Set only on a difference: with the display off and the address filled, false != true
        // switches it on, and the next call finds both true and does nothing.
        if (Cím->StatusDisplayEnabled() != címChanged)
            Cím->SetStatusDisplayEnabled(címChanged);
    }
    return result;
}

void TTagokGyűlése::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    DöntéshozatalGyűlésenKivülIs = MandatoryChild<TLOXMLBoolean>(
        u"DöntéshozatalGyűlésenKivülIs"_s, u"A döntéshozatal módjának meghatározása kötelező."_s);
    Összehívás = MandatoryChild<TÖsszehívás>(
        u"Összehívás"_s, u"Az összehívás gyakorisgának meghatározása kötelező."_s);
    Helyszín = MandatoryChild<THelyszín>(u"Helyszín"_s,
                                         u"A taggyűlés helyszínének meghatározása kötelező."_s);
}

void TTaggyűlés::CreateChildNodes()
{
    TTagokGyűlése::CreateChildNodes();
    MegismételtTaggyűlésNapja = MandatoryChild<TMegismételtTaggyűlésNapja>(
        u"MegismételtTaggyűlésNapja"_s,
        u"A megismételt taggyűlés napjának meghatározása kötelező."_s);
}

void TVHITaggyűlés::CreateChildNodes()
{
    TTagokGyűlése::CreateChildNodes();
    MegismételtTaggyűlésNapja = MandatoryChild<TMegismételtTaggyűlésNapja>(
        u"MegismételtTaggyűlésNapja"_s,
        u"A megismételt taggyűlés napjának meghatározása kötelező."_s);
    Értékhatár = MandatoryChild<TMoneyType>(u"Értékhatár"_s, u"Az értékhatár megadása kötelező."_s);
}

void TKözgyűlés::CreateChildNodes()
{
    TTagokGyűlése::CreateChildNodes();
    MegismételtKözgyűlésNapja = MandatoryChild<TMegismételtKözgyűlésNapja>(
        u"MegismételtKözgyűlésNapja"_s,
        u"A megismételt közgyűlés napjának meghatározása kötelező."_s);
    ElektronikusMeghívó = MandatoryChild<TLOXMLBoolean>(
        u"ElektronikusMeghívó"_s, u"Az elektronikus meghívó meghatározása kötelező."_s);
}

namespace {

// Shared by the names of a group and by the groups themselves, so both levels report the same
// text; built once, on first use.
const QString &JointNamesMessage()
{
    static const QString message = u"A további cégjegyzésre jogosultak neveinek megadása "
                                   u"kötelező, vagy az elem törlendő."_s;
    return message;
}

} // namespace

TEgyüttes::~TEgyüttes() = default;

void TEgyüttes::CreateChildNodes()
{
    TLOSequenceHolder::CreateChildNodes();
    // Bounds of 2 and unbounded: a single name is no joint signature.
    Név = Sequence(u"Név"_s, LOItemClass<TCJSzovegCJSzöveg>, 2, TNamedSequence::Unbounded,
                   JointNamesMessage());
}

TKépviselet::~TKépviselet() = default;

void TKépviselet::CreateChildNodes()
{
    TLOSequenceHolder::CreateChildNodes();
    // The lower bound is 0, so no group at all is within bounds, while a group that does exist
    // still needs its two names.
    Együttes = Sequence(u"Együttes"_s, LOItemClass<TEgyüttes>, 0, TNamedSequence::Unbounded,
                        JointNamesMessage());
}

TFelügyelőBizottság::~TFelügyelőBizottság() = default;

void TFelügyelőBizottság::CreateChildNodes()
{
    TLOSequenceHolder::CreateChildNodes();
    // As with the groups, an empty list is within bounds here.
    FelügyelőBizottságiTag = Sequence(
        u"FelügyelőBizottságiTag"_s, LOItemClass<TMegbízott>, 0, TNamedSequence::Unbounded,
        u"A további felügyelőbizottsági tag adatainak megadása kötelező, vagy az elem törlendő."_s);
}

} // namespace founding
