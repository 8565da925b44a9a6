/*
 * Builds the handler tree for the founding members of a company and checks choices that a
 * mandatory or optional mark on one child cannot express. Control enters through CreateChildNodes:
 * it calls the base version, then binds handlers to element names and keeps them in the fields. A
 * list makes a sequence of members, a member makes its person and contribution nodes, and those
 * make their own parts. DoQueryState reads the same fields, so the children have to exist before
 * it runs. It looks at Changed() of the alternatives and calls Fail with a message when their
 * combination is not allowed.
 */
#include "founding/model/tagok.h"

using namespace Qt::Literals::StringLiterals;

namespace founding {

namespace {

// Shared by the nine member classes: their SzemélyAdatok child has one message although its type
// is TSzemély, TVHISzemélyAdatok or TSzemélyAdatok. The returned reference stays valid until
// static objects are destroyed at program exit.
const QString &PersonMessage()
{
    // Built on the first call, under the language's thread-safe initialisation of local statics;
    // later calls return the same object.
    static const QString message = u"A személy adatainak megadása kötelező."_s;
    return message;
}

} // namespace

// ---- parts of a contribution --------------------------------------------------------------------

void TPénzbeliVagyoniBetét::CreateChildNodes()
{
    // The base version runs first in each CreateChildNodes here, so inherited children come before
    // those the class adds.
    TLOParentedNodeHandler::CreateChildNodes();
    Összeg = MandatoryChild<TMoneyType>(
        u"Összeg"_s, u"A pénzbeli vagyoni betét összegének megadása kötelező."_s);
    BejegyzésigSzolgáltatandóÖsszeg =
        MandatoryChild<TMoneyType>(u"BejegyzésigSzolgáltatandóÖsszeg"_s,
                                   u"A cégbejegyzésig szolgáltatandó összeg megadása kötelező."_s);
    // Optional, unlike the two amounts: Child takes no mandatory message, so this class does not
    // report a missing deadline.
    FennmaradóÖsszegBefizetésiHatáridő = Child<TLOXMLDate>(u"FennmaradóÖsszegBefizetésiHatáridő"_s);
}

void TPénzbeliVagyoniBetétBefizetésHelyével::CreateChildNodes()
{
    // Creates the three inherited children first, which makes BefizetésHelye the fourth, after the
    // deadline.
    TPénzbeliVagyoniBetét::CreateChildNodes();
    BefizetésHelye = MandatoryChild<TBefizetésHelye>(
        u"BefizetésHelye"_s, u"A befizetés helyének megjelölése kötelező."_s);
}

void TPénzbeliVagyoniBetétRendelkezésreBocsátással::CreateChildNodes()
{
    // The class does not derive from TPénzbeliVagyoniBetét, so Összeg and BefizetésHelye are
    // created afresh here. There is no amount due by registration and no deadline for a remainder.
    TLOParentedNodeHandler::CreateChildNodes();
    Összeg = MandatoryChild<TMoneyType>(
        u"Összeg"_s, u"A pénzbeli vagyoni betét összegének megadása kötelező."_s);
    BefizetésHelye = MandatoryChild<TBefizetésHelye>(
        u"BefizetésHelye"_s, u"A befizetés helyének megjelölése kötelező."_s);
    RendelkezésreBocsátás = MandatoryChild<TLOXMLDate>(
        u"RendelkezésreBocsátás"_s, u"A rendelkezésre bocsátás időpontjának megadása kötelező."_s);
}

void TRendelkezésreBocsátás::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    // Both children are optional because a valid node uses just one of them; a mandatory mark on
    // either would contradict the other case. DoQueryState enforces the choice.
    Alapításkor = Child<TTrueBoolean>(u"Alapításkor"_s);
    Dátumig = Child<TLOXMLDate>(u"Dátumig"_s);
}

void TRendelkezésreBocsátás::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    // Zero and two changed children both fail, with the same message. Alapításkor given and
    // Dátumig untouched passes; both given, or neither, fails. OpenForChecks comes first, so the
    // children are not compared when it returns false.
    if (OpenForChecks() && !ExactlyOneChanged(Alapításkor, Dátumig))
        Fail(u"A rendelkezésre bocsátás vagy alapításkor, vagy a megadott dátumig történhet. A "
             u"két eset kizárja egymást."_s);
}

void TNemPénzbeliVagyoniHozzájárulás::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    Megnevezés = MandatoryChild<TCJSzovegCJSzöveg>(
        u"Megnevezés"_s,
        u"A nem pénzbeli vagyoni hozzájárulás megnevezésének megadása kötelező."_s);
    Érték = MandatoryChild<TMoneyType>(
        u"Érték"_s, u"A nem pénzbeli vagyoni hozzájárulás összegének megadása kötelező."_s);
}

void TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással::CreateChildNodes()
{
    TNemPénzbeliVagyoniHozzájárulás::CreateChildNodes();
    // A node with a choice between the foundation and a date. TTagNemPénzbeliVagyoniHozzájárulás
    // binds the same element name to a plain date instead.
    RendelkezésreBocsátás = MandatoryChild<TRendelkezésreBocsátás>(
        u"RendelkezésreBocsátás"_s, u"A rendelkezésre bocsátás időpontjának megadása kötelező."_s);
}

void TTagNemPénzbeliVagyoniHozzájárulás::CreateChildNodes()
{
    TNemPénzbeliVagyoniHozzájárulás::CreateChildNodes();
    // A single date without an alternative, so no check across children is added. The element name
    // and message equal those of the sibling class above, but the handler type differs; exchanging
    // the two item classes would change what the node accepts.
    RendelkezésreBocsátás = MandatoryChild<TLOXMLDate>(
        u"RendelkezésreBocsátás"_s, u"A rendelkezésre bocsátás időpontjának megadása kötelező."_s);
}

void TRészvények::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    // The two counts and the total are separate mandatory children, so a shareholder who
    // contributes cash alone still needs an entry for the shares given for contributions in kind.
    PénzbeliVagyoniHozzájárulásUtán = MandatoryChild<TNumber>(
        u"PénzbeliVagyoniHozzájárulásUtán"_s,
        u"A pénzbeli vagyoni hozzájárulás utáni részvények darabszámának megadása kötelező."_s);
    NemPénzbeliVagyoniHozzájárulásUtán = MandatoryChild<TNumber>(
        u"NemPénzbeliVagyoniHozzájárulásUtán"_s,
        u"A nem pénzbeli vagyoni hozzájárulás utáni részvények darabszámának megadása "
        u"kötelező."_s);
    Összesen = MandatoryChild<TNumber>(
        u"Összesen"_s, u"A részvények összesített darabszámának megadása kötelező."_s);
}

// ---- contributions ------------------------------------------------------------------------------

TLOContribution::~TLOContribution() = default;

// The four contribution classes pass this text to their sequences. toke.cpp has its own function
// with the same wording, so a change of text concerns both.
QString TLOContribution::ItemsMessage()
{
    return u"A nem pénzbeli vagyoni hozzájárulás adatainak megadása kötelező."_s;
}

// Default wording, used by TTörzsBetét, TETörzsBetét and TZrtVagyoniHozzájárulás;
// TVagyoniHozzájárulás overrides it.
QString TLOContribution::AtLeastOneMessage() const
{
    return u"A pénzbeli vagyoni betét vagy legalább egy nem pénzbeli vagyoni hozzájárulás "
           u"megadása kötelező."_s;
}

// Holds the at-least-one rule once for the four contribution classes. The derived class supplies
// its cash child through CashPart and may replace the wording. The cash child and the sequence are
// both used without a null test, so the derived CreateChildNodes must have assigned them before
// the state is queried.
void TLOContribution::DoQueryState()
{
    TLOSequenceHolder::DoQueryState();
    // An empty lone contribution in kind is neither written nor changed, so it does not count.
    if (OpenForChecks() && !CashPart()->Changed() && !NemPénzbeliVagyoniHozzájárulás->Changed())
        Fail(AtLeastOneMessage());
}

void TTörzsBetét::CreateChildNodes()
{
    TLOContribution::CreateChildNodes();
    Összeg =
        MandatoryChild<TMoneyType>(u"Összeg"_s, u"A törzsbetét összegének megadása kötelező."_s);
    // Neither part is mandatory by itself: the cash child is optional and the sequence has a
    // minimum of 0. The inherited DoQueryState asks for at least one, so cash alone, contributions
    // in kind alone, or both together pass.
    PénzbeliVagyoniBetét = Child<TPénzbeliVagyoniBetétBefizetésHelyével>(u"PénzbeliVagyoniBetét"_s);
    // Sequence hands over an owned object, kept in the inherited unique_ptr, while Child and
    // MandatoryChild give raw pointers. The item class decides the type of the entries, here those
    // with the choice between foundation and date.
    NemPénzbeliVagyoniHozzájárulás =
        Sequence(u"NemPénzbeliVagyoniHozzájárulás"_s,
                 LOItemClass<TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással>, 0,
                 TNamedSequence::Unbounded, ItemsMessage());
}

void TETörzsBetét::CreateChildNodes()
{
    TLOContribution::CreateChildNodes();
    Összeg =
        MandatoryChild<TMoneyType>(u"Összeg"_s, u"A törzsbetét összegének megadása kötelező."_s);
    PénzbeliVagyoniBetét = Child<TPénzbeliVagyoniBetétBefizetésHelyével>(u"PénzbeliVagyoniBetét"_s);
    // Differs from TTörzsBetét in the item class: an entry is a name and a value, with no time of
    // availability.
    NemPénzbeliVagyoniHozzájárulás =
        Sequence(u"NemPénzbeliVagyoniHozzájárulás"_s, LOItemClass<TNemPénzbeliVagyoniHozzájárulás>,
                 0, TNamedSequence::Unbounded, ItemsMessage());
}

void TVagyoniHozzájárulás::CreateChildNodes()
{
    TLOContribution::CreateChildNodes();
    // The element is called Összege here, but Összeg in the three sibling contributions. The
    // string selects the element, so making the names uniform would bind a different node.
    Összege = MandatoryChild<TMoneyType>(u"Összege"_s,
                                         u"A vagyoni hozzájárulás összegének megadása kötelező."_s);
    // Cash and contributions in kind both carry a plain availability date in this class, hence the
    // two special part types.
    PénzbeliVagyoniBetét =
        Child<TPénzbeliVagyoniBetétRendelkezésreBocsátással>(u"PénzbeliVagyoniBetét"_s);
    NemPénzbeliVagyoniHozzájárulás = Sequence(u"NemPénzbeliVagyoniHozzájárulás"_s,
                                              LOItemClass<TTagNemPénzbeliVagyoniHozzájárulás>, 0,
                                              TNamedSequence::Unbounded, ItemsMessage());
}

// Changes the wording for the cash part alone; the rule stays in TLOContribution::DoQueryState.
QString TVagyoniHozzájárulás::AtLeastOneMessage() const
{
    return u"A pénzbeli vagyoni hozzájárulás vagy legalább egy nem pénzbeli vagyoni hozzájárulás "
           u"megadása kötelező."_s;
}

void TZrtVagyoniHozzájárulás::CreateChildNodes()
{
    TLOContribution::CreateChildNodes();
    Összeg = MandatoryChild<TMoneyType>(u"Összeg"_s,
                                        u"A vagyoni hozzájárulás összegének megadása kötelező."_s);
    // The base cash type, without the place of payment that TTörzsBetét and TETörzsBetét require.
    PénzbeliVagyoniBetét = Child<TPénzbeliVagyoniBetét>(u"PénzbeliVagyoniBetét"_s);
    NemPénzbeliVagyoniHozzájárulás =
        Sequence(u"NemPénzbeliVagyoniHozzájárulás"_s,
                 LOItemClass<TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással>, 0,
                 TNamedSequence::Unbounded, ItemsMessage());
    // Mandatory whichever of the two contribution parts is given, and created after both.
    Részvények = MandatoryChild<TRészvények>(u"Részvények"_s,
                                             u"A részvények darabszámainak megadása kötelező."_s);
}

// ---- parts of a member --------------------------------------------------------------------------

void TÖnálló::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    ÜzletrészMértéke = MandatoryChild<TPercent>(u"ÜzletrészMértéke"_s,
                                                u"Az üzletrész mértékének megadása kötelező."_s);
}

void TRészesedés::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    Arány = MandatoryChild<TPercent>(u"Arány"_s, u"A részesedés arányának megadása kötelező."_s);
}

void TNyereségVeszteség::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    // TBTTag and TKKTTag hold this node as optional, yet inside it both proportions are mandatory,
    // so profit and loss are given together or not at all.
    NyereségArány =
        MandatoryChild<TPercent>(u"NyereségArány"_s, u"A nyereségarány megadása kötelező."_s);
    VeszteségArány =
        MandatoryChild<TPercent>(u"VeszteségArány"_s, u"A veszteségarány megadása kötelező."_s);
}

void TSzavazat::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    SzavazatSzám = MandatoryChild<TLOXMLNonNegativeInteger>(u"SzavazatSzám"_s,
                                                            u"A szavazatszám megadása kötelező."_s);
    SzavazatiArány =
        MandatoryChild<TPercent>(u"SzavazatiArány"_s, u"A szavazati arány megadása kötelező."_s);
}

void TBTÜgyvezetés::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    // TKKTÜgyvezetés inherits this method unchanged, so an edit here affects both TBTTag and
    // TKKTTag.
    Megbízatás = MandatoryChild<TMegbízatás>(u"Megbízatás"_s,
                                             u"A megbízatás részleteinek megadása kötelező."_s);
    Képviselet = MandatoryChild<TKépviseletiJog>(u"Képviselet"_s,
                                                 u"A képviseleti jog meghatározása kötelező."_s);
}

void TSzemélyAdatok::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    // The same wording as PersonMessage() in a separate literal, repeated in TVHISzemélyAdatok;
    // new wording has to be entered in all three places.
    TermészetesSzemély = MandatoryChild<TTermészetesSzemély>(
        u"TermészetesSzemély"_s, u"A személy adatainak megadása kötelező."_s);
    AnyjaNeve = MandatoryChild<TCJSzovegCJSzöveg>(u"AnyjaNeve"_s,
                                                  u"A személy anyja nevének megadása kötelező."_s);
    NyilvántartásiSzám = MandatoryChild<TNYSZNyilvántartásiSzám>(
        u"NyilvántartásiSzám"_s, u"A nyilvántartási szám megadása kötelező."_s);
}

void TVHISzemélyAdatok::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    TermészetesSzemély = MandatoryChild<TTermészetesSzemély>(
        u"TermészetesSzemély"_s, u"A személy adatainak megadása kötelező."_s);
    SzolgálatiHely = MandatoryChild<TCJSzovegCJSzöveg>(u"SzolgálatiHely"_s,
                                                       u"A szolgálati hely megadása kötelező."_s);
    HivatalCíme =
        MandatoryChild<TTagoltCím>(u"HivatalCíme"_s, u"A hivatal címének megadása kötelező."_s);
    // The one optional child of the bailiff data; the three before it are mandatory.
    Kiterjesztés = Child<TCJSzovegCJSzöveg>(u"Kiterjesztés"_s);
}

// ---- members ------------------------------------------------------------------------------------

void TBTTag::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    SzemélyAdatok = MandatoryChild<TSzemély>(u"SzemélyAdatok"_s, PersonMessage());
    // Member classes with a contribution use the element name TörzsBetét for it, but the handler
    // type varies: TVagyoniHozzájárulás here and in TKKTTag, and other contribution classes
    // further down.
    TörzsBetét =
        MandatoryChild<TVagyoniHozzájárulás>(u"TörzsBetét"_s, u"A törzsbetét megadása kötelező."_s);
    // Votes, profit share and management may be left out here, whereas TKFTTag and TVHITag demand
    // a Szavazat node.
    SzavazatSzám = Child<TLOXMLNonNegativeInteger>(u"SzavazatSzám"_s);
    Részesedés = Child<TNyereségVeszteség>(u"Részesedés"_s);
    Ügyvezetés = Child<TBTÜgyvezetés>(u"Ügyvezetés"_s);
}

void TKKTTag::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    SzemélyAdatok = MandatoryChild<TSzemély>(u"SzemélyAdatok"_s, PersonMessage());
    // This message and the type of Ügyvezetés are what sets the method apart from TBTTag.
    TörzsBetét = MandatoryChild<TVagyoniHozzájárulás>(
        u"TörzsBetét"_s, u"A társaság vagyonának megadása kötelező."_s);
    SzavazatSzám = Child<TLOXMLNonNegativeInteger>(u"SzavazatSzám"_s);
    Részesedés = Child<TNyereségVeszteség>(u"Részesedés"_s);
    Ügyvezetés = Child<TKKTÜgyvezetés>(u"Ügyvezetés"_s);
}

void TKFTTag::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    SzemélyAdatok = MandatoryChild<TSzemély>(u"SzemélyAdatok"_s, PersonMessage());
    TörzsBetét = MandatoryChild<TTörzsBetét>(u"TörzsBetét"_s, u"A törzsbetét megadása kötelező."_s);
    Üzletrész = Child<TÖnálló>(u"Üzletrész"_s);
    Részesedés = Child<TRészesedés>(u"Részesedés"_s);
    Szavazat = MandatoryChild<TSzavazat>(u"Szavazat"_s, u"A szavazat megadása kötelező."_s);
}

void TVHITag::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    SzemélyAdatok = MandatoryChild<TVHISzemélyAdatok>(u"SzemélyAdatok"_s, PersonMessage());
    TörzsBetét = MandatoryChild<TTörzsBetét>(u"TörzsBetét"_s, u"A törzsbetét megadása kötelező."_s);
    // Created before Üzletrész and Részesedés, while TKFTTag creates it after them. Merging the
    // two methods would change the child order of one class.
    Szavazat = MandatoryChild<TSzavazat>(u"Szavazat"_s, u"A szavazat megadása kötelező."_s);
    Üzletrész = Child<TÖnálló>(u"Üzletrész"_s);
    Részesedés = Child<TRészesedés>(u"Részesedés"_s);
}

void TZRTTag::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    SzemélyAdatok = MandatoryChild<TSzemély>(u"SzemélyAdatok"_s, PersonMessage());
    TörzsBetét = MandatoryChild<TZrtVagyoniHozzájárulás>(
        u"TörzsBetét"_s, u"A társaság vagyonának megadása kötelező."_s);
    Részesedés = Child<TRészesedés>(u"Részesedés"_s);
}

void TEKFTTag::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    SzemélyAdatok = MandatoryChild<TSzemély>(u"SzemélyAdatok"_s, PersonMessage());
    TörzsBetét =
        MandatoryChild<TETörzsBetét>(u"TörzsBetét"_s, u"A törzsbetét megadása kötelező."_s);
}

void TEZRTTag::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    // The person is the sole child. No contribution is bound to the member; TEZRTAlapTőke in
    // toke.cpp holds the cash and non-cash parts with the capital.
    SzemélyAdatok = MandatoryChild<TSzemély>(u"SzemélyAdatok"_s, PersonMessage());
}

void TEVHITag::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    SzemélyAdatok = MandatoryChild<TVHISzemélyAdatok>(u"SzemélyAdatok"_s, PersonMessage());
    TörzsBetét =
        MandatoryChild<TETörzsBetét>(u"TörzsBetét"_s, u"A törzsbetét megadása kötelező."_s);
}

void TECTag::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    // Takes TSzemélyAdatok, which adds the mother's name and a registration number, instead of the
    // TSzemély used by most members.
    SzemélyAdatok = MandatoryChild<TSzemélyAdatok>(u"SzemélyAdatok"_s, PersonMessage());
}

// ---- member lists -------------------------------------------------------------------------------

TLOMemberList::~TLOMemberList() = default;

// Creates the sequence that HeldSequence and the typed accessors return. Assigning FMembers
// destroys a sequence made earlier, so pointers taken from Tag() or Részvényes() before a second
// call would dangle. The upper bound is fixed as unbounded; callers choose the minimum.
void TLOMemberList::MakeMembers(const QString &nodeName, const TLOItemClass &itemsType,
                                int minOccurrences, const QString &mandatoryMessage)
{
    FMembers =
        Sequence(nodeName, itemsType, minOccurrences, TNamedSequence::Unbounded, mandatoryMessage);
}

void TBTTagok::CreateChildNodes()
{
    TLOMemberList::CreateChildNodes();
    // The minimum is 1, against 2 in the other four lists: one TBTTag reaches it, one TKFTTag does
    // not.
    MakeMembers(u"Tag"_s, LOItemClass<TBTTag>, 1, u"A tag adatainak megadása kötelező."_s);
}

void TKFTTagok::CreateChildNodes()
{
    TLOMemberList::CreateChildNodes();
    MakeMembers(u"Tag"_s, LOItemClass<TKFTTag>, 2, u"A tag adatainak megadása kötelező."_s);
}

void TKKTTagok::CreateChildNodes()
{
    TLOMemberList::CreateChildNodes();
    MakeMembers(u"Tag"_s, LOItemClass<TKKTTag>, 2, u"A tag adatainak megadása kötelező."_s);
}

void TVHITagok::CreateChildNodes()
{
    TLOMemberList::CreateChildNodes();
    MakeMembers(u"Tag"_s, LOItemClass<TVHITag>, 2, u"A tag adatainak megadása kötelező."_s);
}

void TZRTTagok::CreateChildNodes()
{
    TLOMemberList::CreateChildNodes();
    // The element is Részvényes rather than Tag, matching the name of the accessor in TZRTTagok.
    MakeMembers(u"Részvényes"_s, LOItemClass<TZRTTag>, 2,
                u"A részvényes adatainak megadása kötelező."_s);
}

} // namespace founding
