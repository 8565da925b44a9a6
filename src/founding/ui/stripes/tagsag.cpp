#include "founding/ui/stripes/tagsag.h"

#include "founding/ui/loaddressinput.h"
#include "founding/ui/stripes/commonszemely.h"
#include "founding/ui/stripes/hozzajarulas.h"
#include "founding/ui/stripes/lodesign.h"

#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kynumedit.h"
#include "framework/controls/kystatusthumbnail.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace founding {

using lodesign::Caption, lodesign::GrowingMemo, lodesign::Hint, lodesign::Number, lodesign::kInfo;

namespace {

constexpr int kPercentColumn = 350; // right of the percentages' captions

const QString kMustFill = u"Kötelezően kitöltendő. "_s;
const QString kTagsagInKindNaming = u"A tag nem pénzbeli vagyoni hozzájárulásának"_s;
const QStringList kVoteHelp{kMustFill, u"A szavazatszámot számmal, a szavazati "_s,
                            u"arányt százalékos adattal kell megadni. "_s};
const QStringList kShareHelp{u"Ha az eredmény a tagok között nem a törzsbetétek "_s,
                             u"arányában oszlik meg, kötelezően kitöltendő. "_s};
const QStringList kOwnShareHelp{u"Önálló üzletrész esetén kötelezően kitöltendő. "_s};

// Who may manage: "beltag" in a Bt, "tag" in a Kkt (two blanks after it, as the deed prints).
QStringList ManagementHelp(const QString &member)
{
    return {u"Ha a társaság ügyvezetésére nem minden "_s + member + u"  "_s,
            u"jogosult és a tag jogosult a társaság ügyvezetésére, "_s,
            u"kötelezően kitöltendő. "_s};
}

// A percentage: at most five characters, two of them decimals.
TkyNumEdit *Percent(QWidget *parent, const char *name, int x, int y)
{
    TkyNumEdit *edit = Number(parent, name, x, y, 60, u"Százalékos adattal megadva"_s);
    edit->setMaxLength(5);
    edit->SetDecimalPointAllowed(true);
    edit->SetMaxFracDigits(2);
    return edit;
}

// One captioned percentage line at y: the caption, the edit, "% " and the help.
TkyNumEdit *PercentLine(QWidget *parent, const QString &caption, const char *name, int y,
                        TkyLabel **label = nullptr)
{
    TkyLabel *captionLabel = Caption(parent, caption, 8, y + 3);
    if (label)
        *label = captionLabel;
    TkyNumEdit *edit = Percent(parent, name, kPercentColumn, y);
    Caption(parent, u"% "_s, kPercentColumn + 64, y + 3);
    Hint(parent, {u"Százalékos adattal megadva. "_s}, y + 3);
    return edit;
}

// Lays a member's stripe out top-down: headings with their state icons, then the parts.
class TStack
{
public:
    explicit TStack(QWidget *stripe)
        : FStripe(stripe)
    {}

    TkyStatusThumbnail *Heading(const QString &caption, const QStringList &help,
                                const char *iconName)
    {
        auto *icon = new TkyStatusThumbnail(FStripe);
        icon->setObjectName(QString::fromLatin1(iconName));
        icon->setGeometry(4, Y + 1, 22, 22);
        Caption(FStripe, caption, 30, Y + 4);
        if (!help.isEmpty())
            Hint(FStripe, help, Y + 4);
        Y += 26;
        return icon;
    }
    template<class S>
    S *Part(S *part, const char *name)
    {
        part->setObjectName(QString::fromLatin1(name));
        part->move(0, Y);
        // A gap below: a sibling starting right at a growing part's edge would stay put.
        Y += part->height() + 2;
        return part;
    }
    void Finish() { FStripe->resize(kLOPaperWidth, Y + 6); }

    int Y = 2;

private:
    QWidget *FStripe;
};

// The container of a members' chapter with its design row; the chapter as high as the row.
TkyLORepeatStripeContainer *MemberRows(QWidget *chapter, TkyLORepeatStripe *row,
                                       const char *containerName, const char *rowName)
{
    auto *container = qobject_cast<TkyLORepeatStripeContainer *>(row->parentWidget());
    container->setObjectName(QString::fromLatin1(containerName));
    row->setObjectName(QString::fromLatin1(rowName));
    container->setGeometry(0, 0, kLOPaperWidth, row->height());
    chapter->resize(kLOPaperWidth, row->height());
    return container;
}

} // namespace

// ---- small stripes ------------------------------------------------------------------------------

TkyLOUzletreszOnallo::TkyLOUzletreszOnallo(QWidget *parent)
    : TkyLOFrame(parent)
{
    resize(kLOPaperWidth, 28);
    kyneOnalloUzletresz = PercentLine(this, u"Önálló üzletrész esetén az üzletrész mértéke: "_s,
                                      "kyneOnalloUzletresz", 3);
    Bind(kyneOnalloUzletresz, [](TÖnálló *e) { return e->ÜzletrészMértéke; });
}

TkyLOFelosztasReszesedes::TkyLOFelosztasReszesedes(QWidget *parent)
    : TkyLOFrame(parent)
{
    resize(kLOPaperWidth, 28);
    kyneReszesedes = PercentLine(this, u"A tag részesedésének mértéke: "_s, "kyneReszesedes", 3,
                                 &kylblReszesedes);
    kylblReszesedes->setObjectName(u"kylblReszesedes"_s);
    Bind(kyneReszesedes, [](TRészesedés *e) { return e->Arány; });
}

TkyLOGyulesSzavazat::TkyLOGyulesSzavazat(QWidget *parent)
    : TkyLOFrame(parent)
{
    resize(kLOPaperWidth, 56);
    Caption(this, u"Taggyűlés során a tag szavazatszáma: "_s, 8, 6);
    kyneSzavazatszam =
        Number(this, "kyneSzavazatszam", kPercentColumn, 3, 60, u"Számmal megadva"_s);
    kyneSzavazatiArany = PercentLine(this, u"szavazati aránya: "_s, "kyneSzavazatiArany", 29);
    Bind(kyneSzavazatszam, [](TSzavazat *e) { return e->SzavazatSzám; });
    Bind(kyneSzavazatiArany, [](TSzavazat *e) { return e->SzavazatiArány; });
}

TkyLOFelosztasNyeresegVeszteseg::TkyLOFelosztasNyeresegVeszteseg(QWidget *parent)
    : TkyLOFrame(parent)
{
    resize(kLOPaperWidth, 56);
    kyneNyeresegArany =
        PercentLine(this, u"A nyereség megosztásának aránya: "_s, "kyneNyeresegArany", 3);
    kyneVesztesegArany =
        PercentLine(this, u"A veszteség viselésének aránya: "_s, "kyneVesztesegArany", 29);
    Bind(kyneNyeresegArany, [](TNyereségVeszteség *e) { return e->NyereségArány; });
    Bind(kyneVesztesegArany, [](TNyereségVeszteség *e) { return e->VeszteségArány; });
}

TkyLOVezetesKKTUgyvezetes::TkyLOVezetesKKTUgyvezetes(QWidget *parent)
    : TkyLOVezetesBTUgyvezetes(parent)
{}

void TkyLOVezetesKKTUgyvezetes::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    TkyLOVezetesBTUgyvezetes::SetNodeHandler(dynamic_cast<TKKTÜgyvezetés *>(value) ? value
                                                                                   : nullptr);
}

// ---- Bt and Kkt partners ------------------------------------------------------------------------

template<class E, class Management>
TkyLOPartnerRow<E, Management>::TkyLOPartnerRow(QWidget *parent, const char *managementName,
                                                const QString &member)
    : TkyLOFrame<E, TkyLORepeatStripe>(parent)
{
    TStack stack(this);
    kystTag = stack.Heading(u"A tag adatai "_s, {}, "kystTag");
    kyLOCommonSzemely = stack.Part(new TkyLOCommonSzemely(this), "kyLOCommonSzemely");
    kystTorzsbetet = stack.Heading(u"A tag törzsbetétje "_s, {kMustFill}, "kystTorzsbetet");
    kyLOHozzajarulasVagyoniHozzajarulas = stack.Part(new TkyLOHozzajarulasVagyoniHozzajarulas(this),
                                                     "kyLOHozzajarulasVagyoniHozzajarulas");
    kystTagokGyuleseSzavazat =
        stack.Heading(u"A tag szavazata "_s, kVoteHelp, "kystTagokGyuleseSzavazat");
    Caption(this, u"Tagok gyűlésén a tag szavazatszáma: "_s, 8, stack.Y + 3);
    kyneSzavazatszam =
        Number(this, "kyneSzavazatszam", kPercentColumn, stack.Y, 60, u"Számmal megadva"_s);
    stack.Y += 28;
    kystFelosztasReszesedes = stack.Heading(u"A tag törzsbetét arányától eltérő részesedése "_s,
                                            kShareHelp, "kystFelosztasReszesedes");
    kyLOFelosztasNyeresegVeszteseg =
        stack.Part(new TkyLOFelosztasNyeresegVeszteseg(this), "kyLOFelosztasNyeresegVeszteseg");
    kystUgyvezetesEsKepviselet = stack.Heading(
        u"Az ügyvezetés és képviselet "_s, ManagementHelp(member), "kystUgyvezetesEsKepviselet");
    FManagement = stack.Part(new Management(this), managementName);
    stack.Finish();

    this->State(kystTag, [](E *e) { return e->SzemélyAdatok; });
    this->Nest(kyLOCommonSzemely, [](E *e) { return e->SzemélyAdatok; });
    this->State(kystTorzsbetet, [](E *e) { return e->TörzsBetét; });
    this->Nest(kyLOHozzajarulasVagyoniHozzajarulas, [](E *e) { return e->TörzsBetét; });
    this->State(kystTagokGyuleseSzavazat, [](E *e) { return e->SzavazatSzám; });
    this->Bind(kyneSzavazatszam, [](E *e) { return e->SzavazatSzám; });
    this->State(kystFelosztasReszesedes, [](E *e) { return e->Részesedés; });
    this->Nest(kyLOFelosztasNyeresegVeszteseg, [](E *e) { return e->Részesedés; });
    this->State(kystUgyvezetesEsKepviselet, [](E *e) { return e->Ügyvezetés; });
    this->Nest(FManagement, [](E *e) { return e->Ügyvezetés; });
}

template<class E, class Management>
void TkyLOPartnerRow<E, Management>::Loaded()
{
    TkyLOFrame<E, TkyLORepeatStripe>::Loaded();
    kyLOHozzajarulasVagyoniHozzajarulas->kyLORSCNemPenzbeli()->SetRSWarningNaming(
        kTagsagInKindNaming);
}

template class TkyLOPartnerRow<TBTTag, TkyLOVezetesBTUgyvezetes>;
template class TkyLOPartnerRow<TKKTTag, TkyLOVezetesKKTUgyvezetes>;

TkyLORSTagsagBTTag::TkyLORSTagsagBTTag(QWidget *parent)
    : TkyLOPartnerRow(parent, "kyLOVezetesBTUgyvezetes", u"beltag"_s)
    , kyLOVezetesBTUgyvezetes(PartnerManagement())
{}

TkyLORSTagsagKKTTag::TkyLORSTagsagKKTTag(QWidget *parent)
    : TkyLOPartnerRow(parent, "kyLOVezetesKKTUgyvezetes", u"tag"_s)
    , kyLOVezetesKKTUgyvezetes(PartnerManagement())
{}

TkyLOTagsagBTTagok::TkyLOTagsagBTTagok(QWidget *parent)
    : TkyLOFrame(parent)
    , kyLORSCTag(new TkyLORepeatStripeContainer(this))
{
    auto *row = new TkyLORSTagsagBTTag(kyLORSCTag);
    MemberRows(this, row, "kyLORSCTag", "kyLORSTagsagBTTag");
    Container(
        kyLORSCTag, row, [](TBTTagok *e) { return e->Tag(); }, u"A tag"_s);
}

TkyLOTagsagKKTTagok::TkyLOTagsagKKTTagok(QWidget *parent)
    : TkyLOFrame(parent)
    , kyLORSCTag(new TkyLORepeatStripeContainer(this))
{
    auto *row = new TkyLORSTagsagKKTTag(kyLORSCTag);
    MemberRows(this, row, "kyLORSCTag", "kyLORSTagsagKKTTag");
    Container(
        kyLORSCTag, row, [](TKKTTagok *e) { return e->Tag(); }, u"A tag"_s);
}

// ---- Kft members --------------------------------------------------------------------------------

TkyLORSTagsagKFTTag::TkyLORSTagsagKFTTag(QWidget *parent)
    : TkyLOFrame(parent)
{
    TStack stack(this);
    kystTag = stack.Heading(u"A tag adatai "_s, {}, "kystTag");
    kyLOCommonSzemely = stack.Part(new TkyLOCommonSzemely(this), "kyLOCommonSzemely");
    kystTorzsbetet = stack.Heading(u"A tag törzsbetétje "_s, {kMustFill}, "kystTorzsbetet");
    kyLOHozzajarulasTorzsBetet =
        stack.Part(new TkyLOHozzajarulasTorzsBetet(this), "kyLOHozzajarulasTorzsBetet");
    kystUzletreszOnallo =
        stack.Heading(u"A tag önálló üzletrésze "_s, kOwnShareHelp, "kystUzletreszOnallo");
    kyLOUzletreszOnallo = stack.Part(new TkyLOUzletreszOnallo(this), "kyLOUzletreszOnallo");
    kystFelosztasReszesedes = stack.Heading(u"A tag törzsbetét arányától eltérő részesedése "_s,
                                            kShareHelp, "kystFelosztasReszesedes");
    kyLOFelosztasReszesedes =
        stack.Part(new TkyLOFelosztasReszesedes(this), "kyLOFelosztasReszesedes");
    kystGyulesSzavazat = stack.Heading(u"A tag szavazata "_s, kVoteHelp, "kystGyulesSzavazat");
    kyLOGyulesSzavazat = stack.Part(new TkyLOGyulesSzavazat(this), "kyLOGyulesSzavazat");
    stack.Finish();

    State(kystTag, [](TKFTTag *e) { return e; });
    Nest(kyLOCommonSzemely, [](TKFTTag *e) { return e->SzemélyAdatok; });
    State(kystTorzsbetet, [](TKFTTag *e) { return e->TörzsBetét; });
    Nest(kyLOHozzajarulasTorzsBetet, [](TKFTTag *e) { return e->TörzsBetét; });
    State(kystUzletreszOnallo, [](TKFTTag *e) { return e->Üzletrész; });
    Nest(kyLOUzletreszOnallo, [](TKFTTag *e) { return e->Üzletrész; });
    State(kystFelosztasReszesedes, [](TKFTTag *e) { return e->Részesedés; });
    Nest(kyLOFelosztasReszesedes, [](TKFTTag *e) { return e->Részesedés; });
    State(kystGyulesSzavazat, [](TKFTTag *e) { return e->Szavazat; });
    Nest(kyLOGyulesSzavazat, [](TKFTTag *e) { return e->Szavazat; });
}

void TkyLORSTagsagKFTTag::Loaded()
{
    TkyLOFrame::Loaded();
    kyLOHozzajarulasTorzsBetet->kyLORSCTorzsbetetNemPenzbeli()->SetRSWarningNaming(
        kTagsagInKindNaming);
}

TkyLOTagsagKFTTagok::TkyLOTagsagKFTTagok(QWidget *parent)
    : TkyLOFrame(parent)
    , kyLORSCTag(new TkyLORepeatStripeContainer(this))
{
    auto *row = new TkyLORSTagsagKFTTag(kyLORSCTag);
    MemberRows(this, row, "kyLORSCTag", "kyLORSTagsagKFTTag");
    Container(
        kyLORSCTag, row, [](TKFTTagok *e) { return e->Tag(); }, u"A tag"_s);
}

TkyLOTagsagEKFTTag::TkyLOTagsagEKFTTag(QWidget *parent)
    : TkyLOFrame(parent)
{
    TStack stack(this);
    kystTag = stack.Heading(u"A tag adatai "_s, {}, "kystTag");
    kyLOCommonSzemely = stack.Part(new TkyLOCommonSzemely(this), "kyLOCommonSzemely");
    kystTorzsbetet = stack.Heading(u"A tag törzsbetétje "_s, {kMustFill}, "kystTorzsbetet");
    kyLOHozzajarulasETorzsBetet =
        stack.Part(new TkyLOHozzajarulasETorzsBetet(this), "kyLOHozzajarulasETorzsBetet");
    stack.Finish();

    State(kystTag, [](TEKFTTag *e) { return e; });
    Nest(kyLOCommonSzemely, [](TEKFTTag *e) { return e->SzemélyAdatok; });
    State(kystTorzsbetet, [](TEKFTTag *e) { return e->TörzsBetét; });
    Nest(kyLOHozzajarulasETorzsBetet, [](TEKFTTag *e) { return e->TörzsBetét; });
}

// ---- Zrt shareholders ---------------------------------------------------------------------------

TkyLORSTagsagZrtTag::TkyLORSTagsagZrtTag(QWidget *parent)
    : TkyLOFrame(parent)
{
    TStack stack(this);
    kystReszvenyes = stack.Heading(u"A részvényes adatai "_s, {}, "kystReszvenyes");
    kyLOCSZSzemelyAdatok = stack.Part(new TkyLOCommonSzemely(this), "kyLOCSZSzemelyAdatok");
    kystTorzsbetet =
        stack.Heading(u"A részvényes vagyoni hozzájárulása "_s, {kMustFill}, "kystTorzsbetet");
    kyLOHJZVHTorzsBetet =
        stack.Part(new TkyLOHozzajarulasZrtVagyoniHozzajarulas(this), "kyLOHJZVHTorzsBetet");
    kystReszesedes = stack.Heading(u"Részesedés"_s, kShareHelp, "kystReszesedes");
    kyLOFelosztasReszesedes =
        stack.Part(new TkyLOFelosztasReszesedes(this), "kyLOFelosztasReszesedes");
    kyLOFelosztasReszesedes->kylblReszesedes->setText(u"A részvényes részesedésének mértéke: "_s);
    kyLOFelosztasReszesedes->kylblReszesedes->adjustSize();
    stack.Finish();

    State(kystReszvenyes, [](TZRTTag *e) { return e; });
    Nest(kyLOCSZSzemelyAdatok, [](TZRTTag *e) { return e->SzemélyAdatok; });
    Nest(kyLOHJZVHTorzsBetet, [](TZRTTag *e) { return e->TörzsBetét; });
    State(kystTorzsbetet, [](TZRTTag *e) { return e->TörzsBetét; });
    Nest(kyLOFelosztasReszesedes, [](TZRTTag *e) { return e->Részesedés; });
    State(kystReszesedes, [](TZRTTag *e) { return e->Részesedés; });
}

TkyLOTagsagZRTTagok::TkyLOTagsagZRTTagok(QWidget *parent)
    : TkyLOFrame(parent)
    , kyLORSCZRTTagok(new TkyLORepeatStripeContainer(this))
{
    auto *row = new TkyLORSTagsagZrtTag(kyLORSCZRTTagok);
    MemberRows(this, row, "kyLORSCZRTTagok", "kyLORSTagsagZrtTag");
    Container(
        kyLORSCZRTTagok, row, [](TZRTTagok *e) { return e->Részvényes(); }, u"A részvényes"_s);
}

TkyLOTagsagEZRTTag::TkyLOTagsagEZRTTag(QWidget *parent)
    : TkyLOFrame(parent)
{
    TStack stack(this);
    kystReszvenyes = stack.Heading(u"A részvényes adatai "_s, {}, "kystReszvenyes");
    kyLOCommonSzemely = stack.Part(new TkyLOCommonSzemely(this), "kyLOCommonSzemely");
    stack.Finish();
    State(kystReszvenyes, [](TEZRTTag *e) { return e; });
    Nest(kyLOCommonSzemely, [](TEZRTTag *e) { return e->SzemélyAdatok; });
}

// ---- sole proprietor and bailiff offices --------------------------------------------------------

TkyLOTagsagECTag::TkyLOTagsagECTag(QWidget *parent)
    : TkyLOFrame(parent)
{
    TStack stack(this);
    kystTag = stack.Heading(u"A tag adatai "_s, {}, "kystTag");
    kyLOCommonTermeszetesSzemely =
        stack.Part(new TkyLOCommonTermeszetesSzemely(this), "kyLOCommonTermeszetesSzemely");
    Caption(this, u"Anyja neve: "_s, 8, stack.Y + 4);
    kymemAnyjaNeve = GrowingMemo(this, "kymemAnyjaNeve", 160, stack.Y, 470);
    stack.Y += 30;
    Caption(this, u"Nyilvántartási szám: "_s, 8, stack.Y + 4);
    kyedtNyilvantartasiSzam = new TkyEdit(this);
    kyedtNyilvantartasiSzam->setObjectName(u"kyedtNyilvantartasiSzam"_s);
    kyedtNyilvantartasiSzam->setGeometry(160, stack.Y, 160, 22);
    stack.Y += 28;
    stack.Finish();
    kymemAnyjaNeve->SetAutoHeight(true);

    State(kystTag, [](TECTag *e) { return e; });
    Nest(kyLOCommonTermeszetesSzemely,
         [](TECTag *e) { return e->SzemélyAdatok->TermészetesSzemély; });
    Bind(kymemAnyjaNeve, [](TECTag *e) { return e->SzemélyAdatok->AnyjaNeve; });
    Bind(kyedtNyilvantartasiSzam, [](TECTag *e) { return e->SzemélyAdatok->NyilvántartásiSzám; });
}

TkyLOTagsagVHISzemelyAdatok::TkyLOTagsagVHISzemelyAdatok(QWidget *parent)
    : TkyLOFrame(parent)
{
    TStack stack(this);
    stack.Y = 0;
    kyLOCommonTermeszetesSzemely =
        stack.Part(new TkyLOCommonTermeszetesSzemely(this), "kyLOCommonTermeszetesSzemely");
    // Each input starts right of its caption and ends clear of the help icon.
    auto inputLeft = [](const TkyLabel *caption) {
        return std::max(160, caption->geometry().right() + 6);
    };
    TkyLabel *place = Caption(this, u"Szolgálati hely: "_s, 8, stack.Y + 4);
    Hint(this,
         {u"Kitöltése kötelező. Annak a járásbíróságnak a "_s,
          u"megnevezése, amelyre kinevezték."_s},
         stack.Y + 4);
    kymemSzolgalatiHely = GrowingMemo(this, "kymemSzolgalatiHely", inputLeft(place), stack.Y,
                                      kInfo - 8 - inputLeft(place));
    stack.Y += 30;
    TkyLabel *office = Caption(this, u"Hivatali helyiség címe "_s, 8, stack.Y + 5);
    Hint(this, {u"Kitöltése kötelező. "_s}, stack.Y + 5);
    kyloaiHivatalCime = new TkyLOAddressInput(this);
    kyloaiHivatalCime->setObjectName(u"kyloaiHivatalCime"_s);
    kyloaiHivatalCime->setGeometry(inputLeft(office), stack.Y, kInfo - 8 - inputLeft(office), 27);
    stack.Y += 32;
    Caption(this, u"Illetékességi terület kiterjesztése és terjedelme "_s, 8, stack.Y + 2);
    Hint(this, {u"Szükség esetén kitöltendő "_s}, stack.Y + 2);
    stack.Y += 22;
    kymemKiterjesztes = GrowingMemo(this, "kymemKiterjesztes", 160, stack.Y, 470);
    stack.Y += 28;
    stack.Finish();
    kymemSzolgalatiHely->SetAutoHeight(true);
    kymemKiterjesztes->SetAutoHeight(true);

    Nest(kyLOCommonTermeszetesSzemely, [](TVHISzemélyAdatok *e) { return e->TermészetesSzemély; });
    Bind(kymemSzolgalatiHely, [](TVHISzemélyAdatok *e) { return e->SzolgálatiHely; });
    Nest(kyloaiHivatalCime, [](TVHISzemélyAdatok *e) { return e->HivatalCíme->TagoltCím; });
    Bind(kymemKiterjesztes, [](TVHISzemélyAdatok *e) { return e->Kiterjesztés; });
}

TkyLORSTagsagVHITag::TkyLORSTagsagVHITag(QWidget *parent)
    : TkyLOFrame(parent)
{
    TStack stack(this);
    kystTag = stack.Heading(u"A tag adatai "_s, {}, "kystTag");
    kyLOTagsagVHISzemelyAdatok =
        stack.Part(new TkyLOTagsagVHISzemelyAdatok(this), "kyLOTagsagVHISzemelyAdatok");
    kystTorzsbetet = stack.Heading(u"A tag törzsbetétje "_s, {kMustFill}, "kystTorzsbetet");
    kyLOHozzajarulasTorzsBetet =
        stack.Part(new TkyLOHozzajarulasTorzsBetet(this), "kyLOHozzajarulasTorzsBetet");
    kystGyulesSzavazat = stack.Heading(u"A tag szavazata "_s, kVoteHelp, "kystGyulesSzavazat");
    kyLOGyulesSzavazat = stack.Part(new TkyLOGyulesSzavazat(this), "kyLOGyulesSzavazat");
    kystUzletreszOnallo =
        stack.Heading(u"A tag önálló üzletrésze "_s, kOwnShareHelp, "kystUzletreszOnallo");
    kyLOUzletreszOnallo = stack.Part(new TkyLOUzletreszOnallo(this), "kyLOUzletreszOnallo");
    kystFelosztasReszesedes = stack.Heading(u"A tag törzsbetét arányától eltérő részesedése "_s,
                                            kShareHelp, "kystFelosztasReszesedes");
    kyLOFelosztasReszesedes =
        stack.Part(new TkyLOFelosztasReszesedes(this), "kyLOFelosztasReszesedes");
    stack.Finish();

    State(kystTag, [](TVHITag *e) { return e; });
    Nest(kyLOTagsagVHISzemelyAdatok, [](TVHITag *e) { return e->SzemélyAdatok; });
    Nest(kyLOHozzajarulasTorzsBetet, [](TVHITag *e) { return e->TörzsBetét; });
    State(kystTorzsbetet, [](TVHITag *e) { return e->TörzsBetét; });
    Nest(kyLOGyulesSzavazat, [](TVHITag *e) { return e->Szavazat; });
    State(kystGyulesSzavazat, [](TVHITag *e) { return e->Szavazat; });
    Nest(kyLOUzletreszOnallo, [](TVHITag *e) { return e->Üzletrész; });
    State(kystUzletreszOnallo, [](TVHITag *e) { return e->Üzletrész; });
    Nest(kyLOFelosztasReszesedes, [](TVHITag *e) { return e->Részesedés; });
    State(kystFelosztasReszesedes, [](TVHITag *e) { return e->Részesedés; });
}

void TkyLORSTagsagVHITag::Loaded()
{
    TkyLOFrame::Loaded();
    kyLOHozzajarulasTorzsBetet->kyLORSCTorzsbetetNemPenzbeli()->SetRSWarningNaming(
        kTagsagInKindNaming);
}

TkyLOTagsagVHITagok::TkyLOTagsagVHITagok(QWidget *parent)
    : TkyLOFrame(parent)
    , kyLORSCVHITag(new TkyLORepeatStripeContainer(this))
{
    auto *row = new TkyLORSTagsagVHITag(kyLORSCVHITag);
    MemberRows(this, row, "kyLORSCVHITag", "kyLORSVHITag");
    Container(
        kyLORSCVHITag, row, [](TVHITagok *e) { return e->Tag(); }, u"A tag"_s);
}

TkyloTagsagEVHITag::TkyloTagsagEVHITag(QWidget *parent)
    : TkyLOFrame(parent)
{
    TStack stack(this);
    kystTag = stack.Heading(u"A tag adatai "_s, {}, "kystTag");
    kyLOTagsagVHISzemelyAdatok =
        stack.Part(new TkyLOTagsagVHISzemelyAdatok(this), "kyLOTagsagVHISzemelyAdatok");
    kystTorzsbetet = stack.Heading(u"A tag törzsbetétje "_s, {kMustFill}, "kystTorzsbetet");
    kyLOETorzsBetet = stack.Part(new TkyLOHozzajarulasETorzsBetet(this), "kyLOETorzsBetet");
    stack.Finish();

    State(kystTag, [](TEVHITag *e) { return e; });
    Nest(kyLOTagsagVHISzemelyAdatok, [](TEVHITag *e) { return e->SzemélyAdatok; });
    Nest(kyLOETorzsBetet, [](TEVHITag *e) { return e->TörzsBetét; });
    State(kystTorzsbetet, [](TEVHITag *e) { return e->TörzsBetét; });
}

} // namespace founding

#include "moc_tagsag.cpp"
