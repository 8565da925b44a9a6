/*
 * Builds the handlers for capital, issued shares, transfer rules, profit distribution, additional
 * payments and jointly owned business shares. As in tagok.cpp, CreateChildNodes calls its base and
 * then fills the fields, and DoQueryState later compares those fields through Changed(). Three
 * kinds of rule occur: at least one part given for capital, exactly one for advance dividends, and
 * at most one for share transfers. TKözös stands apart, since its Changed() may also switch on the
 * status display.
 */
#include "founding/model/toke.h"

using namespace Qt::Literals::StringLiterals;

namespace founding {

namespace {

// The same wording as TLOContribution::ItemsMessage in tagok.cpp. That function is protected
// there, so the text is held twice and both copies need the same edit.
QString ItemsMessage()
{
    return u"A nem pénzbeli vagyoni hozzájárulás adatainak megadása kötelező."_s;
}

} // namespace

// ---- capital ------------------------------------------------------------------------------------

void TTőkeNemPénzbeliVagyoniHozzájárulás::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    Összege = MandatoryChild<TMoneyType>(
        u"Összege"_s, u"A nem pénzbeli vagyoni hozzájárulás összegének megadása kötelező."_s);
    Aránya = MandatoryChild<TPercent>(
        u"Aránya"_s, u"A nem pénzbeli vagyoni hozzájárulás arányának megadása kötelező."_s);
}

void TZrtNemPénzbeliVagyoniHozzájárulás::CreateChildNodes()
{
    // Amount and proportion come first, then the optional valuation; an omitted valuation is not
    // reported by this class.
    TTőkeNemPénzbeliVagyoniHozzájárulás::CreateChildNodes();
    Értékelése = Child<TNemPénzbeliVagyoniHozzájárulásÉrtékelése>(u"Értékelése"_s);
}

QString TLOCapital::AtLeastOneMessage() const
{
    return u"A pénzbeli vagyoni betét vagy a nem pénzbeli vagyoni hozzájárulás megadása "
           u"kötelező."_s;
}

// One check for TTörzsTőke, TVagyon, TAlapTőke and TECTőke. The non-cash field has a different
// type in each, so it is asked through NonCashChanged(). The cash amount is used directly without
// a null test, so CreateChildNodes of the derived class must have assigned it.
void TLOCapital::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    // Fails when both parts are untouched. Cash alone passes, and NonCashChanged() is then not
    // called, because && stops at the first false operand.
    if (OpenForChecks() && !PénzbeliVagyoniBetétÖsszege->Changed() && !NonCashChanged())
        Fail(AtLeastOneMessage());
}

void TTörzsTőke::CreateChildNodes()
{
    TLOCapital::CreateChildNodes();
    Összeg =
        MandatoryChild<TMoneyType>(u"Összeg"_s, u"A törzstőke összegének megadása kötelező."_s);
    // Optional by itself, since the capital may consist of non-cash contributions alone;
    // TLOCapital::DoQueryState rejects the case where both are absent.
    PénzbeliVagyoniBetétÖsszege = Child<TMoneyType>(u"PénzbeliVagyoniBetétÖsszege"_s);
    NemPénzbeliVagyoniHozzájárulás =
        Child<TTőkeNemPénzbeliVagyoniHozzájárulás>(u"NemPénzbeliVagyoniHozzájárulás"_s);
}

void TVagyon::CreateChildNodes()
{
    TLOCapital::CreateChildNodes();
    Összeg = MandatoryChild<TMoneyType>(u"Összeg"_s,
                                        u"A társasági vagyon összegének megadása kötelező."_s);
    PénzbeliVagyoniBetétÖsszege = Child<TMoneyType>(u"PénzbeliVagyoniBetétÖsszege"_s);
    // A bare amount here, while TTörzsTőke uses a node of the same name with an amount and a
    // proportion inside.
    NemPénzbeliVagyoniHozzájárulás = Child<TMoneyType>(u"NemPénzbeliVagyoniHozzájárulás"_s);
}

void TAlapTőke::CreateChildNodes()
{
    TLOCapital::CreateChildNodes();
    Összeg =
        MandatoryChild<TMoneyType>(u"Összeg"_s, u"A törzstőke összegének megadása kötelező."_s);
    PénzbeliVagyoniBetétÖsszege = Child<TMoneyType>(u"PénzbeliVagyoniBetétÖsszege"_s);
    // The variant that can also hold a valuation.
    NemPénzbeliVagyoniHozzájárulás =
        Child<TZrtNemPénzbeliVagyoniHozzájárulás>(u"NemPénzbeliVagyoniHozzájárulás"_s);
}

TECTőke::~TECTőke() = default;

void TECTőke::CreateChildNodes()
{
    TLOCapital::CreateChildNodes();
    Összeg = MandatoryChild<TMoneyType>(u"Összeg"_s, u"A tőke összegének megadása kötelező."_s);
    PénzbeliVagyoniBetétÖsszege = Child<TMoneyType>(u"PénzbeliVagyoniBetétÖsszege"_s);
    // Lists the contributions one by one instead of giving a summary. The minimum of 0 permits an
    // empty list, and the capital check then requires the cash amount.
    NemPénzbeliVagyoniHozzájárulás =
        Sequence(u"NemPénzbeliVagyoniHozzájárulás"_s, LOItemClass<TNemPénzbeliVagyoniHozzájárulás>,
                 0, TNamedSequence::Unbounded, ItemsMessage());
}

TEZRTAlapTőke::~TEZRTAlapTőke() = default;

void TEZRTAlapTőke::CreateChildNodes()
{
    // Bypasses TLOCapital: the cash part is a whole TPénzbeliVagyoniBetét node rather than an
    // amount, so the class brings its own check below.
    TLOParentedNodeHandler::CreateChildNodes();
    Összeg =
        MandatoryChild<TMoneyType>(u"Összeg"_s, u"Az alaptőke összegének megadása kötelező."_s);
    PénzbeliVagyoniHozzájárulás = Child<TPénzbeliVagyoniBetét>(u"PénzbeliVagyoniHozzájárulás"_s);
    NemPénzbeliVagyoniHozzájárulás =
        Sequence(u"NemPénzbeliVagyoniHozzájárulás"_s, LOItemClass<TNemPénzbeliVagyoniHozzájárulás>,
                 0, TNamedSequence::Unbounded, ItemsMessage());
    // One optional valuation beside the list, not one for each entry. It plays no part in the
    // at-least-one check.
    Értékelés = Child<TNemPénzbeliVagyoniHozzájárulásÉrtékelése>(u"Értékelés"_s);
}

void TEZRTAlapTőke::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    // Both fields are used without a null test and so depend on CreateChildNodes. A valuation with
    // neither contribution still fails; one changed contribution in kind is enough to pass.
    if (OpenForChecks() && !PénzbeliVagyoniHozzájárulás->Changed() &&
        !NemPénzbeliVagyoniHozzájárulás->Changed())
        Fail(u"A pénzbeli vagyoni hozzájárulás vagy legalább egy nem pénzbeli vagyoni "
             u"hozzájárulás megadása kötelező."_s);
}

// ---- shares -------------------------------------------------------------------------------------

void TRészvény::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    Darabszám = MandatoryChild<TNumber>(
        u"Darabszám"_s, u"A kibocsátott részvények darabszámának megadása kötelező."_s);
    Névérték = MandatoryChild<TMoneyType>(
        u"Névérték"_s, u"A kibocsátott részvények névértékének megadása kötelező."_s);
    KibocsátásiÉrték = MandatoryChild<TMoneyType>(
        u"KibocsátásiÉrték"_s,
        u"A kibocsátott részvények kibocsátási értékének megadása kötelező."_s);
    Előállítása = MandatoryChild<TRészvényElőállítása>(
        u"Előállítása"_s, u"A kibocsátott részvények előállítási módjának megadása kötelező."_s);
}

void TEZRTRészvény::CreateChildNodes()
{
    // The four children of TRészvény come first; the two counts, split by kind of contribution,
    // follow them. Darabszám is inherited and stays a separate entry.
    TRészvény::CreateChildNodes();
    PénzbeliVagyoniHozzájárulásUtán = MandatoryChild<TNumber>(
        u"PénzbeliVagyoniHozzájárulásUtán"_s,
        u"A pénzbeli vagyoni hozzájárulás utáni részvények darabszámának megadása kötelező."_s);
    NemPénzbeliVagyoniHozzájárulásUtán = MandatoryChild<TNumber>(
        u"NemPénzbeliVagyoniHozzájárulásUtán"_s,
        u"A nem pénzbeli vagyoni hozzájárulás utáni részvények darabszámának megadása "
        u"kötelező."_s);
}

// ---- transfers ----------------------------------------------------------------------------------

void TÜzletrészÁtruházás::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    // Three yes-or-no rules, all mandatory: a "no" has to be stated, as leaving the element out is
    // not taken as an answer.
    ElővásárlásiJog = MandatoryChild<TLOXMLBoolean>(
        u"ElővásárlásiJog"_s, u"Az elővásárlási jog meghatározása kötelező."_s);
    KívülállóraÁtruházáshozBelegyezésSzükséges =
        MandatoryChild<TLOXMLBoolean>(u"KívülállóraÁtruházáshozBelegyezésSzükséges"_s,
                                      u"A taggyűlés beleegyezésének meghatározása kötelező."_s);
    EgyébJogcímenÁtruházható = MandatoryChild<TLOXMLBoolean>(
        u"EgyébJogcímenÁtruházható"_s,
        u"A pénzszolgáltatás nélküli átruházás meghatározása kötelező."_s);
}

TRészvényÁtruházás::~TRészvényÁtruházás() = default;

void TRészvényÁtruházás::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    // Optional, so that grounds for refusal can be given instead.
    KívülállóraÁtruházáshozBelegyezésNemSzükséges =
        Child<TTrueBoolean>(u"KívülállóraÁtruházáshozBelegyezésNemSzükséges"_s);
    // The list may be empty, but its message tells the user to fill an added entry or delete it.
    MegtagadásOka =
        Sequence(u"MegtagadásOka"_s, LOItemClass<TCJSzovegCJSzöveg>, 0, TNamedSequence::Unbounded,
                 u"A megtagadás további okának megadása kötelező, vagy az elem törlendő."_s);
}

void TRészvényÁtruházás::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    // Forbids the combination alone. No consent needed with no grounds passes, grounds without
    // that mark pass, and so does leaving both out; this is why ExactlyOneChanged, which rejects
    // the empty case, is not used.
    if (OpenForChecks() && KívülállóraÁtruházáshozBelegyezésNemSzükséges->Changed() &&
        MegtagadásOka->Changed())
        Fail(u"Vagy a beleegyezés nem szükséges, vagy a megtagadás oka megadható. A két eset "
             u"kizárja egymást."_s);
}

// ---- profit distribution ------------------------------------------------------------------------

void TOsztalékraJogosult::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    // Two optional children: membership at the time of the decision, or up to a day given as
    // TLOXMLGMonthDay, not as the TLOXMLDate used for deadlines in tagok.cpp.
    DöntéskorTagságiJog = Child<TTrueBoolean>(u"DöntéskorTagságiJog"_s);
    DátumigTagságiJog = Child<TLOXMLGMonthDay>(u"DátumigTagságiJog"_s);
}

void TEgyszemélyesNyereségFelosztás::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    OsztalékelőlegrőlÜgyvezetésHatározhat =
        MandatoryChild<TLOXMLBoolean>(u"OsztalékelőlegrőlÜgyvezetésHatározhat"_s,
                                      u"Az osztalékelőleg fizetésének meghatározása kötelező."_s);
}

void TNyereségFelosztás::CreateChildNodes()
{
    // Inherits the mandatory decision on advance dividends and adds who is entitled to the
    // dividend, so a child added to the base appears here too.
    TEgyszemélyesNyereségFelosztás::CreateChildNodes();
    OsztalékraJogosult = MandatoryChild<TOsztalékraJogosult>(
        u"OsztalékraJogosult"_s, u"Az osztalékra jogosult meghatározása kötelező."_s);
}

void TECNyereségFelosztás::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    // The class does not derive from TEgyszemélyesNyereségFelosztás, where
    // OsztalékelőlegrőlÜgyvezetésHatározhat is mandatory. Here it is one of two alternatives, so
    // both are optional and DoQueryState makes the choice compulsory.
    OsztalékelőlegNemAdható = Child<TTrueBoolean>(u"OsztalékelőlegNemAdható"_s);
    OsztalékelőlegrőlÜgyvezetésHatározhat =
        Child<TLOXMLBoolean>(u"OsztalékelőlegrőlÜgyvezetésHatározhat"_s);
}

void TECNyereségFelosztás::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    // One answer is required: no advance at all, or a statement on whether the management may
    // decide. Both given fails, and so does neither, with the same message.
    if (OpenForChecks() &&
        !ExactlyOneChanged(OsztalékelőlegNemAdható, OsztalékelőlegrőlÜgyvezetésHatározhat))
        Fail(u"Vagy osztalékelőleg nem adható, vagy az osztalékelőlegről való ügyvezetés "
             u"határozat meghatározható. A két eset kizárja egymást."_s);
}

// ---- additional payments and joint business shares ----------------------------------------------

void TLOGyakoriság::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    // Two ways to state the frequency: a single occasion, or a positive number per business year.
    EgyAlkalommal = Child<TTrueBoolean>(u"EgyAlkalommal"_s);
    ÜzletiÉvenként = Child<TLOXMLPositiveInteger>(u"ÜzletiÉvenként"_s);
}

void TPótbefizetés::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    LegmagasabbÖsszeg = MandatoryChild<TMoneyType>(
        u"LegmagasabbÖsszeg"_s, u"A pótbefizetés legmagasabb összegének megadása kötelező."_s);
    Gyakoriság = MandatoryChild<TLOGyakoriság>(
        u"Gyakoriság"_s, u"A pótbefizetés gyakoriságának megadása kötelező."_s);
}

TJogosultak::~TJogosultak() = default;

void TJogosultak::CreateChildNodes()
{
    TLOSequenceHolder::CreateChildNodes();
    // At least one name is required, unlike the other sequences in this file, which start from 0.
    TagNév = Sequence(u"TagNév"_s, LOItemClass<TCJSzovegCJSzöveg>, 1, TNamedSequence::Unbounded,
                      u"A tag nevének megadása kötelező."_s);
}

void TKözösKépviselő::CreateChildNodes()
{
    // Has to run first: it creates Név and Lakcím, which the next two lines use.
    TTermészetesSzemély::CreateChildNodes();
    // Keeps the inherited children and replaces their messages, so that an error names the joint
    // representative instead of a person in general.
    Név->SetMandatoryMessage(u"A közös képviselő nevének megadása kötelező."_s);
    Lakcím->SetMandatoryMessage(u"A közös képviselő lakcímének megadása kötelező."_s);
}

void TKözös::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    ÜzletrészMértéke = MandatoryChild<TPercent>(u"ÜzletrészMértéke"_s,
                                                u"Az üzletrész mértékének megadása kötelező."_s);
    Jogosultak = MandatoryChild<TJogosultak>(u"Jogosultak"_s, u"A jogosultak megadása kötelező."_s);
    KözösKépviselő = MandatoryChild<TKözösKépviselő>(
        u"KözösKépviselő"_s, u"A közös képviselő adatainak megadása kötelező."_s);
}

// Returns the base result unchanged, but may enable the status display on the way. Although const,
// the call can therefore alter the object, and code that merely asks for the state can trigger
// this.
bool TKözös::Changed() const
{
    ChangedHasOwnRule();
    const bool result = TLOParentedNodeHandler::Changed();
    // A mandatory node is to show its status even while empty: with result false and Mandatory()
    // true the display is switched on and false is still returned.
    const bool display = result || Mandatory();
    // Acts just when the display is off, so repeated calls do not set it again. Nothing here
    // switches it off, even if the node later becomes unchanged. The const_cast requires that the
    // object itself was not defined const.
    if (display && !StatusDisplayEnabled())
        const_cast<TKözös *>(this)->SetStatusDisplayEnabled(true);
    return result;
}

TKözösÜzletrész::~TKözösÜzletrész() = default;

void TKözösÜzletrész::CreateChildNodes()
{
    TLOSequenceHolder::CreateChildNodes();
    // No joint share is required, but an added one must be completed or deleted, as the message
    // says. The entries are TKözös, so asking one for Changed() runs the override above with its
    // effect on the display.
    Üzletrész = Sequence(
        u"Üzletrész"_s, LOItemClass<TKözös>, 0, TNamedSequence::Unbounded,
        u"A további közös üzletrész adatainak megadása kötelező, vagy az elem törlendő."_s);
}

} // namespace founding
