/*
 * Builds registration and change requests in memory for the export tests and supplies the lawyer
 * they sign with. The constructor opens an empty document, the adding methods append items to its
 * sections, and a test then reads the result through the DOM or as serialised text. Values reach
 * the document through one setter on the model's node handlers. The adding methods share a list of
 * the sections already used, which decides whether a call fills an existing item or inserts
 * another.
 */
#pragma once

#include "export/placeholders.h"

#include "request/model/adatlap.h"
#include "request/model/altalanosadatok.h"
#include "request/model/cegbejegyzesikerelem.h"
#include "request/model/cegjegyzekszam2.h"
#include "request/model/datum.h"
#include "request/model/eljarasadatai.h"
#include "request/model/jogviszony.h"
#include "request/model/orszag.h"
#include "request/model/requestdocument.h"
#include "request/model/sections/alrovat_cimvaltozasidopontja.h"
#include "request/model/sections/alrovat_nevvaltozasidopontja.h"
#include "request/model/sections/general/alrovat_02.h"
#include "request/model/sections/general/alrovat_08.h"
#include "request/model/sections/general/alrovat_13.h"
#include "request/model/sections/general/alrovat_15.h"
#include "request/model/szemelymutato.h"
#include "request/model/tagoltcim.h"
#include "request/model/termeszetesszemely.h"
#include "request/model/tisztseg.h"
#include "request/model/valtozasbejegyzesikerelem.h"

#include "framework/kydocument.h"
#include "framework/rovat.h"
#include "support/textprinting.h"

#include <QString>

#include <ostream>

#ifndef QUINTARO_EXPORT_PRINTTO // shared by the export tests' helpers
#define QUINTARO_EXPORT_PRINTTO
#endif

// An address in the order of the structured address's parts.
struct AddressParts
{
    // The order of the fields matters, because AddSeat fills this struct by position. A field
    // inserted in the middle would shift the town, street and house number into the wrong parts.
    QString Ország{};
    QString Irsz{};
    QString Hely{};
    QString Ker{};
    QString Terület{};
    QString Jelleg{};
    QString Hsz{};
    QString Épület{};
    QString Lépcsőház{};
    QString Szint{};
    QString Ajtó{};
};

// A person of a representative or supervisory-board item.
struct PersonData
{
    QString Név{};
    // AddPerson writes this default and the birth date below without testing for empty text, so a
    // test that sets just a name still gets a person with both filled in.
    QString AnyjaNeve = QStringLiteral("Nagy Éva");
    AddressParts Lakóhely{};
    AddressParts KülföldiLakóhely{};
    QString Tisztségviselő{};
    QString VezetőTisztségviselő{};
    QString Kezdete{};
    QString Vége{};
    bool Törölve = false;
    QString SzületésiIdő = QStringLiteral("1970-01-02");
};

// A request built through the request model, the way the editor fills one.
class RequestFixture
{
public:
    explicit RequestFixture(TFirmTypeID code, bool change = false)
    {
        // The conditional is used as a statement: exactly one of the two open calls runs, and that
        // choice decides which root Általános finds later.
        change ? request.OpenEmptyChangeDocument(code) : request.OpenEmptyRegDocument(code);
    }

    xml::Document &Dom() const { return *request.kyDocument()->XMLDocument(); }
    // The serialised request: an element read with text() instead of peekText() would show.
    QString Serialised() const { return Dom().toString(); }

    // Both kinds of request keep their general data under their own root. A null registration root
    // is taken to mean a change request, whose root is then used without a test, so one of the two
    // must be open.
    request::TÁltalánosAdatokBase *Általános() const
    {
        if (auto *r = request.CégbejegyzésiKérelem())
            return static_cast<request::TÁltalánosAdatokBase *>(r->ÁltalánosAdatok);
        return static_cast<request::TÁltalánosAdatokBase *>(
            request.VáltozásbejegyzésiKérelem()->ÁltalánosAdatok);
    }

    // The value read first is discarded, so that call counts just for its effect on the handler.
    // Keep it ahead of the write.
    static void Set(TkyNodeHandler *handler, const QString &value)
    {
        (void)handler->NodeText();
        handler->SetXMLNodeText(value);
    }

    static void SetAddress(request::TTagoltCím *t, const AddressParts &a)
    {
        const std::pair<TkyNodeHandler *, QString> parts[] = {
            {t->Irsz, a.Irsz},       {t->Hely, a.Hely},           {t->Kerület, a.Ker},
            {t->Terület, a.Terület}, {t->Jelleg, a.Jelleg},       {t->Hsz, a.Hsz},
            {t->Épület, a.Épület},   {t->Lépcsőház, a.Lépcsőház}, {t->Szint, a.Szint},
            {t->Ajtó, a.Ajtó}};
        // Empty parts are skipped instead of being written as empty text, so this method leaves
        // their elements as they were.
        if (!a.Ország.isEmpty())
            Set(t->Ország, a.Ország);
        for (const auto &[handler, value] : parts)
            if (!value.isEmpty())
                Set(handler, value);
    }

    // A new item at the end of a section; the first call takes the item a new request has.
    template<class T>
    T *NewItem(TRovat *rovat)
    {
        // For a section that starts with one item, the first call returns that item, the second
        // inserts at index 1 and the third at index 2. A section without items gets an insertion
        // at index 0 straight away.
        TAlrovat *item = nullptr;
        if (FUsed.contains(rovat) || rovat->Alrovatok().isEmpty())
            item = rovat->InsertNewAlrovat(int(rovat->Alrovatok().size()));
        else
            item = rovat->Alrovatok().constFirst();
        FUsed << rovat;
        // T has to be the item class of that section, since a mismatch gives null here and the
        // callers use the pointer at once.
        return dynamic_cast<T *>(item);
    }

    static void SetDeleted(TAlrovat *item, bool deleted)
    {
        // The flag is written in both cases, so an item that is not deleted carries an explicit
        // "false".
        Set(item->Törölve(), deleted ? QStringLiteral("true") : QStringLiteral("false"));
    }

    template<class T>
    T *AddPerson(TRovat *rovat, const PersonData &p)
    {
        T *item = NewItem<T>(rovat);
        SetDeleted(item, p.Törölve);
        request::TSzemélymutató *sz = item->TermészetesSzemély->Személymutató;
        Set(sz->Név, p.Név);
        Set(sz->SzületésiIdő, p.SzületésiIdő);
        Set(sz->AnyjaNeve, p.AnyjaNeve);
        SetAddress(sz->Lakóhely->TagoltCím, p.Lakóhely);
        SetAddress(sz->KülföldiLakóhely->TagoltCím, p.KülföldiLakóhely);
        if (!p.Kezdete.isEmpty())
            Set(item->Jogviszony->Kezdete, p.Kezdete);
        if (!p.Vége.isEmpty())
            Set(item->Jogviszony->Vége, p.Vége);
        return item;
    }

    request::TAlrovat_13 *AddRepresentative(const PersonData &p)
    {
        auto *item = AddPerson<request::TAlrovat_13>(Általános()->Rovat_13, p);
        // These two titles are written for representatives alone; AddSupervisor ignores them when
        // they are set in the person data.
        if (!p.Tisztségviselő.isEmpty())
            Set(item->Tisztség->Tisztségviselő, p.Tisztségviselő);
        if (!p.VezetőTisztségviselő.isEmpty())
            Set(item->Tisztség->VezetőTisztségviselő, p.VezetőTisztségviselő);
        return item;
    }

    request::TAlrovat_15 *AddSupervisor(const PersonData &p)
    {
        return AddPerson<request::TAlrovat_15>(Általános()->Rovat_15, p);
    }

    void AddSeat(const QString &hely, bool deleted = false)
    {
        auto *item = NewItem<request::TAlrovat_05>(Általános()->Rovat_05);
        SetDeleted(item, deleted);
        // The two empty entries are the country and the district, which SetAddress then leaves
        // out.
        SetAddress(item->Cím, {{},
                               QStringLiteral("1011"),
                               hely,
                               {},
                               QStringLiteral("Fő"),
                               QStringLiteral("utca"),
                               QStringLiteral("1.")});
    }

    void AddCompanyName(const QString &név, bool deleted = false)
    {
        auto *item = NewItem<request::TAlrovat_02>(Általános()->Rovat_02);
        SetDeleted(item, deleted);
        Set(item->Név, név);
    }

    void AddFoundingDate(const QString &date, bool deleted = false)
    {
        auto *item = NewItem<request::TAlrovat_08>(Általános()->Rovat_08);
        SetDeleted(item, deleted);
        Set(item->OkiratDátuma, date);
    }

    request::TRequestDocument request;

private:
    // Sections are remembered by pointer, per fixture, so a section counts as used only after
    // NewItem has handled it.
    QList<TRovat *> FUsed;
};

// The lawyer every generator test countersigns with.
inline TLawyer FixtureLawyer()
{
    TLawyer lawyer;
    lawyer.Name = QStringLiteral("Dr. Ügyvéd Ödön");
    lawyer.KASZ = QStringLiteral("36061234");
    return lawyer;
}
