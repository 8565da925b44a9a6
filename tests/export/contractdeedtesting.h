/*
 * Builds filled company contracts in memory and turns them into RTF for export tests. DeedFixture
 * opens an empty document of one company form, Next and the Add methods hand out items to fill,
 * and Build passes the model to BuildSZMRTF. FillKft, FillBt and FillZrt each put a full set of
 * sample data for one form into a fixture through the same helpers. Values reach the nodes through
 * Set, and the fixture's used set keeps an item from being handed out twice. Fill first and build
 * afterwards, as Build works on the model as it stands at the call.
 */
#pragma once

#include "export/rtftext.h"
#include "export/rtfutils.h"
#include "export/szmrtfexport.h"

#include "contract/model/contractdocument.h"
#include "contract/model/szerzodesminta.h"

#include "framework/docutils.h"
#include "framework/kydocument.h"
#include "framework/kynodehandler.h"
#include "support/textprinting.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <ostream>

// Contract templates built through the contract model's document service, as the editor fills
// them (the service switches the countersignature's base64 mode on for the Kft forms).

// Enters a value the way a bound control does.
inline void Set(TkyNodeHandler *handler, const QString &value)
{
    (void)handler->NodeText();
    // The read comes before the write and its result is dropped on purpose, so it is not a
    // leftover to remove.
    handler->SetXMLNodeText(value);
}

// Fills five parts of the address and leaves its other parts alone. The arguments are all plain
// strings, so a swapped pair still compiles: the order is postcode, town, street name, street
// type, house number.
inline void SetAddress(contract::TSZM_TagoltCím *address, const QString &irsz, const QString &hely,
                       const QString &terület, const QString &jelleg, const QString &hsz)
{
    Set(address->Irsz, irsz);
    Set(address->Hely, hely);
    Set(address->Terület, terület);
    Set(address->Jelleg, jelleg);
    Set(address->Hsz, hsz);
}

// A new item at the end of a list or a rubric.
template<class T, class U>
T *Append(contract::TFelsorolás<U> *list)
{
    // The index equals the present count, so the item lands behind the last one, or at 0 in an
    // empty list. The cast is unchecked: T must be the type this list creates.
    return static_cast<T *>(list->AddAlrovat(list->AlrovatCount()));
}

// Serves rubrics, which create their items through InsertNewAlrovat. T cannot be deduced, so the
// caller names it and the argument's type picks the overload.
template<class T>
T *Append(TRovat *rubric)
{
    return static_cast<T *>(rubric->InsertNewAlrovat(rubric->AlrovatCount()));
}

// Takes every item out of a list or rubric (what a damaged file may leave).
inline void Empty(IAlrovatList *list)
{
    // The count is asked again on each pass and the last item goes first, so no remaining index
    // shifts.
    while (list->AlrovatCount() > 0)
        list->RemoveAlrovat(list->GetAlrovat(list->AlrovatCount() - 1));
}

// Every person gets the same home address, so only the name tells two of them apart.
inline void SetPerson(contract::TSzemélymutató *person, const QString &name)
{
    Set(person->Név, name);
    SetAddress(person->Lakóhely->TagoltCím, QStringLiteral("1011"), QStringLiteral("Budapest"),
               QStringLiteral("Fő"), QStringLiteral("utca"), QStringLiteral("1."));
}

// All firms share one seat, and their representatives share one address; name, number and
// representative come from the caller.
inline void SetFirm(contract::TCégAzonosító *firm, const QString &name, const QString &number,
                    const QString &representative)
{
    Set(firm->Név, name);
    Set(firm->Cégjegyzékszám, number);
    SetAddress(firm->TagoltCím, QStringLiteral("9021"), QStringLiteral("Győr"),
               QStringLiteral("Baross Gábor"), QStringLiteral("út"), QStringLiteral("5."));
    // Writes into the first representative without adding one, so the firm's list must already
    // hold an item at index 0.
    contract::TKépviselőAdatai *first = firm->KépviseletreJogosultak->GetAlrovat(0);
    Set(first->Név, representative);
    SetAddress(first->TagoltCím, QStringLiteral("9022"), QStringLiteral("Győr"),
               QStringLiteral("Király"), QStringLiteral("utca"), QStringLiteral("2."));
}

// An open template of one company form and the deed built from it.
struct DeedFixture
{
    // m and the pointers from A and C lead into this document's model, so they must not be used
    // after the fixture is gone.
    contract::TContractDocument document;
    contract::TSzerződésminta *m = nullptr;
    // Items already handed out by Next, kept as addresses for comparison only. No method here
    // takes one out again.
    QSet<const TAlrovat *> used;

    explicit DeedFixture(TkySZMType form)
    {
        // The document must be opened in the given form before its root is asked for. m is fetched
        // once, so code that reopens the document has to fetch it again.
        document.NewEmptyDocument(form);
        m = document.Szerződésminta();
    }
    // The next item to fill: an empty one the template already holds, else a new one.
    template<class T, class L>
    T *Next(L *list)
    {
        for (int i = 0; i < list->AlrovatCount(); ++i) {
            T *item = static_cast<T *>(list->GetAlrovat(i));
            // Both conditions are needed. HoldsData passes over items that carry a value; used
            // passes over those handed out but still blank, as after AddMember with an empty name,
            // which would otherwise be given out twice.
            if (!used.contains(item) && !HoldsData(item)) {
                used.insert(item);
                return item;
            }
        }
        // Reached when the list is empty or no item in it is free. The new item is recorded too,
        // or a later call could find it blank and return it again.
        T *item = Append<T>(list);
        used.insert(item);
        return item;
    }

    contract::TÁltalánosAdatok *A() const { return m->ÁltalánosAdatok; }
    contract::TCégformátólFüggőAdatok *C() const { return m->CégformátólFüggőAdatok; }
    QString Serialised() const { return document.kyDocument()->XMLDocument()->toString(); }

    // A member: a natural person, or a firm when firmNumber is given; a Kft member unless another
    // member rubric is given.
    template<class T = contract::TAlrovat_KftTagokAdatai>
    T *AddMember(const QString &name, const QString &firmNumber = {}, TRovat *rubric = nullptr)
    {
        // T has to be the item type of the rubric passed, since Next casts without a check. An
        // empty name leaves the member blank even if a firm number is given.
        auto *item = Next<T>(rubric ? rubric : C()->KftTagokAdatai);
        if (firmNumber.isEmpty() && !name.isEmpty())
            SetPerson(item->TermészetesSzemély->Személymutató, name);
        else if (!name.isEmpty())
            SetFirm(item->Cégmutató->CégAzonosító, name, firmNumber,
                    QStringLiteral("Képviselő Kata"));
        return item;
    }
    contract::TAlrovat_TagokTörzsbetétje *AddContribution(const QString &name)
    {
        // Only the name is entered; amounts and non-cash items are left to the caller through the
        // returned item.
        auto *item = Next<contract::TAlrovat_TagokTörzsbetétje>(A()->TagokTörzsbetétje);
        Set(item->Név, name);
        return item;
    }
    contract::TAlrovat_Együttes *AddJointGroup(const QStringList &names)
    {
        auto *group = Next<contract::TAlrovat_Együttes>(A()->Cégjegyzés->Együttes);
        // Names go through Next as well, so blank entries the group already holds are filled
        // before new ones are added.
        for (const QString &name : names)
            Set(Next<contract::TAlrovat_Név>(group->EgyüttJegyzők)->Név, name);
        return group;
    }
    contract::TAlrovat_TársaságÜgyvezetője *AddDirector(const QString &name, const QString &term,
                                                        const QString &relation)
    {
        auto *item = Next<contract::TAlrovat_TársaságÜgyvezetője>(C()->TársaságÜgyvezetője);
        SetPerson(item->SzemélyMutató, name);
        Set(item->MegbízásIdeje->Érték, term);
        Set(item->MegbízásMódja, relation);
        return item;
    }

    QString Build(const TSZMExportContext &context = TSZMExportContext()) const
    {
        // The form is read from the document itself, not remembered from the constructor's
        // argument.
        return BuildSZMRTF(*m, document.DocumentInformation().SZMDocumentType, context);
    }
};

// The source form of a text written with its letters out, and its underlined form.
inline QString Src(const QString &text)
{
    return RTFSourceEscape(text);
}

inline QString Marked(const QString &alternative)
{
    // Escaping comes first, so that the RTF put around the text for the underline is not escaped
    // along with it.
    return UnderlineRTF(Src(alternative));
}

// A filled Kft: members (every third a firm), their contributions with three non-cash items
// each delivered after registration, an own and a joint business share per member pair, joint
// signing groups (the first of three names), a base64 countersignature with "Ő" and a line
// break, a seat whose street holds a "{".
inline void FillKft(DeedFixture &f, int members = 3)
{
    using namespace contract;
    const auto s = [](const char16_t *text) { return QString::fromUtf16(text); };
    TÁltalánosAdatok *a = f.A();
    TCégformátólFüggőAdatok *c = f.C();
    Set(a->CégNeveÉsRövidNeve->CégNév, s(u"Példa Építő"));
    Set(a->CégNeveÉsRövidNeve->RövidNév, s(u"Példa"));
    // Next instead of Append: a blank seat the template already holds is filled, not left standing
    // before a second one.
    auto *seat = f.Next<TAlrovat_Székhely>(a->CégSzékhelye);
    SetAddress(seat->Cím, s(u"1055"), s(u"Budapest"), s(u"Kossuth {Lajos}"), s(u"tér"), s(u"1."));
    Set(seat->ÜgyintézésHelye->Érték, s(u"a"));
    Set(a->CégTevékenységiKöre->Főtevékenység->TEÁOR_08, s(u"6201"));
    Set(a->CégTevékenységiKöre->Főtevékenység->TevékenységiKörMegnevezés,
        s(u"Számítógépes programozás"));
    Set(f.Next<TAlrovat_MűködésBefejezése>(a->MűködésBefejezése)->Érték, s(u"határozatlan"));
    // The capital is fixed whatever members is. It matches the contributions for the default only,
    // 3 x 1000000, and its cash and non-cash parts, 2000000 and 1000000, add up to it.
    Set(a->TársaságVagyona->Összeg, s(u"3000000"));
    Set(a->TársaságVagyona->Szövegesen, s(u"hárommillió"));
    Set(a->TársaságVagyona->Készpénz->Összeg, s(u"2000000"));
    Set(a->TársaságVagyona->NemPénzbeliHozzájárulás->Összeg, s(u"1000000"));
    for (int i = 0; i < members; ++i) {
        const QString n = QString::number(i + 1);
        // Remainder 1 makes the second, fifth and eighth members firms. With three members only i
        // = 1 is one, numbered 01-10-000002.
        const bool firm = i % 3 == 1;
        const QString name = firm ? s(u"Tag ") + n + s(u" Zrt.") : s(u"Tag Ödön ") + n;
        f.AddMember(name, firm ? s(u"01-10-00000") + n : QString());
        auto *contribution = f.AddContribution(name);
        Set(contribution->Összeg, s(u"1000000"));
        Set(contribution->Készpénz->Összeg, s(u"500000"));
        Set(contribution->Készpénz->SzolgáltatásMódja1, s(u"számla"));
        for (int k = 0; k < 3; ++k) {
            auto *nonCash = f.Next<TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás>(
                contribution->NemPénzbeliHozzájárulás);
            Set(nonCash->Megnevezés, s(u"Gép ") + QString::number(k + 1));
            Set(nonCash->Érték, s(u"100000"));
            // The first and third items get no manner or date of delivery, so code looking for
            // them has to go past the first item.
            if (k == 1) { // the first item that holds the delivery
                Set(nonCash->RendelkezésreBocsátásMódja, s(u"cégbejegyzést követően"));
                Set(nonCash->RendelkezésreBocsátásIdeje, s(u"2026-06-30"));
            }
        }
        // Even i gets an own share of 40 percent, odd i a joint one of 20. Three members give 40 +
        // 20 + 40 = 100; no other count comes to 100.
        if (i % 2 == 0) {
            auto *share = f.Next<TAlrovat_KftÜzletrészek>(c->KftÜzletrész->Üzletrészek);
            Set(share->Százalék, s(u"40"));
            Set(share->Név, name);
        } else {
            auto *share = f.Next<TAlrovat_KftÜzletrészek>(c->KftÜzletrész->Üzletrészek);
            Set(share->KözösÜzletrész->Százalék, s(u"20"));
            // The two calls on one list yield two different owners, because the first item is
            // already in used at the second call.
            Set(f.Next<TAlrovat_Név>(share->KözösÜzletrész->Tulajdonosok)->Név, name);
            Set(f.Next<TAlrovat_Név>(share->KözösÜzletrész->Tulajdonosok)->Név,
                s(u"Társtulajdonos ") + n);
            Set(share->KözösÜzletrész->KözösKépviselő->Név, name);
        }
        // Three members give groups of 3, 2 and 2 names. The number at the end of the later names
        // keeps those groups distinct.
        if (i == 0)
            f.AddJointGroup({s(u"Egy Elek"), s(u"Kettő Kata"), s(u"Három Hugó")});
        else
            f.AddJointGroup({s(u"Négy Nándor ") + n, s(u"Öt Ödön ") + n});
    }
    f.AddDirector(s(u"Vezető Vilma"), s(u"határozatlan időre"), s(u"munkaviszonyban"));
    Set(a->ZáróRendelkezések->Kelt, s(u"Budapest, 2026. január 15."));
    // The text is encoded before it is stored because this node is in base64 mode for the Kft
    // forms. FillBt and FillZrt enter no countersignature.
    Set(a->ZáróRendelkezések->Ellenjegyezte,
        Base64EncodeString(s(u"Ellenjegyezte: Dr. Őrsi Ödön\r\nügyvéd, Budapest"), false));
}

// A filled Bt: general and limited partners (the second general partner a firm), their
// contributions with two non-cash items each, the company property with two non-cash items.
inline void FillBt(DeedFixture &f, int partners = 2)
{
    using namespace contract;
    const auto s = [](const char16_t *text) { return QString::fromUtf16(text); };
    Set(f.A()->CégNeveÉsRövidNeve->CégNév, s(u"Példa Betéti"));
    Set(f.A()->CégNeveÉsRövidNeve->RövidNév, s(u"Példa"));
    Set(f.A()->TársaságVagyona->Összeg, s(u"500000"));
    // The company's non-cash items sit one level deeper, in Felsorolás, while those of a
    // contribution hang directly on its NemPénzbeliHozzájárulás.
    for (int k = 0; k < 2; ++k) {
        auto *item = f.Next<TAlrovat_Hozzájárulás>(
            f.A()->TársaságVagyona->NemPénzbeliHozzájárulás->Felsorolás);
        Set(item->Megnevezés, s(u"Vagyontárgy ") + QString::number(k + 1));
        Set(item->Érték, s(u"50000"));
    }
    for (int i = 0; i < partners; ++i) {
        const QString n = QString::number(i + 1);
        // Only i = 1 makes a firm, not every third partner: one partner gives none, and five still
        // give a single one, numbered 01-09-000002.
        const QString general = i == 1 ? s(u"Beltag ") + n + s(u" Kft.") : s(u"Beltag Béla ") + n;
        f.AddMember<TAlrovat_BetétiTársaságBeltagja>(
            general, i == 1 ? s(u"01-09-00000") + n : QString(), f.C()->BetétiTársaságBeltagja);
        const QString limited = s(u"Kültag Kornél ") + n;
        f.AddMember<TAlrovat_BetétiTársaságKültagja>(limited, {}, f.C()->BetétiTársaságKültagja);
        // Each pass adds the general partner's contribution, then the limited partner's, so two
        // passes make four. The parts add up to the whole: 50000 + 2 x 25000 = 100000.
        for (const QString &name : {general, limited}) {
            auto *contribution = f.AddContribution(name);
            Set(contribution->Összeg, s(u"100000"));
            Set(contribution->Készpénz->Összeg, s(u"50000"));
            for (int k = 0; k < 2; ++k) {
                auto *nonCash = f.Next<TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás>(
                    contribution->NemPénzbeliHozzájárulás);
                Set(nonCash->Megnevezés, name + s(u" gépe ") + QString::number(k + 1));
                Set(nonCash->Érték, s(u"25000"));
            }
        }
    }
    Set(f.A()->ZáróRendelkezések->Kelt, s(u"Győr, 2026. február 2."));
}

// A filled Zrt: shareholders (every third a firm) with their contributions and numbers of shares,
// a board of two and a chief executive.
inline void FillZrt(DeedFixture &f, int shareholders = 3)
{
    using namespace contract;
    const auto s = [](const char16_t *text) { return QString::fromUtf16(text); };
    Set(f.A()->CégNeveÉsRövidNeve->CégNév, s(u"Példa Részvény"));
    Set(f.A()->CégNeveÉsRövidNeve->RövidNév, s(u"Példa"));
    Set(f.A()->TársaságVagyona->Összeg, s(u"5000000"));
    Set(f.A()->TársaságVagyona->Szövegesen, s(u"ötmillió"));
    for (int i = 0; i < shareholders; ++i) {
        const QString n = QString::number(i + 1);
        const bool firm = i % 3 == 1;
        const QString name =
            firm ? s(u"Részvényes ") + n + s(u" Zrt.") : s(u"Részvényes Rózsa ") + n;
        // The rubric is passed because AddMember falls back to the Kft members. A firm's number is
        // composed here and again for its contribution below, and the two must stay alike:
        // 01-10-100002 for the second shareholder.
        f.AddMember<TAlrovat_RészvényesekAdatai>(name, firm ? s(u"01-10-10000") + n : QString(),
                                                 f.C()->RészvényesekAdatai);
        auto *contribution = f.AddContribution(name);
        if (firm)
            SetFirm(contribution->Cégmutató->CégAzonosító, name, s(u"01-10-10000") + n,
                    s(u"Képviselő Kata"));
        else
            SetPerson(contribution->TermészetesSzemély->Személymutató, name);
        Set(contribution->Összeg, s(u"1000000"));
        Set(contribution->RészvényekSzáma->Összesen, s(u"100"));
        // A single item with a name and no value entered, unlike the items in the other two forms.
        auto *nonCash = f.Next<TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás>(
            contribution->NemPénzbeliHozzájárulás);
        Set(nonCash->Megnevezés, s(u"Szabadalom ") + n);
    }
    TIgazgatóságVezérigazgató *board = f.C()->IgazgatóságVezérigazgató;
    // The value chooses the board, yet the chief executive is filled below as well, so the
    // document holds data for both.
    Set(board->Érték, s(u"igazgatóság"));
    for (const char16_t *name : {u"Igazgató Ilona", u"Igazgató Imre"}) {
        auto *member = f.Next<TAlrovat_IgazgatóságTagok>(board->Igazgatóság->Tagok);
        SetPerson(member->Személymutató, s(name));
        Set(member->MegbízásIdeje->Érték, s(u"határozott időre,"));
        Set(member->MegbízásMódja, s(u"megbízási jogviszonyban"));
    }
    SetPerson(board->Vezérigazgató->Személymutató, s(u"Vezér Vendel"));
    Set(f.A()->ZáróRendelkezések->Kelt, s(u"Pécs, 2026. március 3."));
}
