#pragma once

#include "framework/xml/dom.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <array>

// Small value records by which persons, firms and addresses pass between the document models,
// the pickers and the client base. An empty string means the part is not given.

// A structured address; the fields follow the child elements of "TagoltCím" (the district is
// "Ker").
struct TCím
{
    QString Ország{}; // two-letter country code, "HU" for Hungary
    QString Irsz{};
    QString Hely{};
    QString Kerület{};
    QString Terület{};
    QString Jelleg{};
    QString Hsz{};
    QString Épület{};
    QString Lépcsőház{};
    QString Szint{};
    QString Ajtó{};

    void Clear() { *this = TCím(); }
    // The one-line address: "HU-1051 Budapest V ker. Nádor utca 7. 2 em. 4 ajtó".
    QString AsString() const;
    bool IsEmpty() const { return AsString().isEmpty(); }
    // No country code, or "HU" in any letter case (not trimmed).
    bool IsHungarian() const;
    bool operator==(const TCím &) const = default;
};

// One part of a structured address: its child element of "TagoltCím" and its field.
struct TCímPart
{
    QStringView ElementName;
    QString TCím::*Field;
};

// The eleven parts in the order of the child elements of "TagoltCím", which is also the order in
// which the address handlers list their part handlers.
inline constexpr std::array<TCímPart, 11> CímParts{{
    {u"Ország", &TCím::Ország},
    {u"Irsz", &TCím::Irsz},
    {u"Hely", &TCím::Hely},
    {u"Ker", &TCím::Kerület},
    {u"Terület", &TCím::Terület},
    {u"Jelleg", &TCím::Jelleg},
    {u"Hsz", &TCím::Hsz},
    {u"Épület", &TCím::Épület},
    {u"Lépcsőház", &TCím::Lépcsőház},
    {u"Szint", &TCím::Szint},
    {u"Ajtó", &TCím::Ajtó},
}};

// A natural person with the addresses in the order they were added.
struct TTSzemély
{
    QString Név;
    QList<TCím> Címek;

    void Clear();
    void AddCím(const TCím &cím) { Címek.append(cím); }
    // No name and only empty addresses.
    bool IsEmpty() const;
    // The name, then "; " and each non-empty address; "" when there is no name.
    QString AsString() const;
    // The non-empty addresses, one per line (CR LF between them).
    QString CímekAsString() const;
    bool operator==(const TTSzemély &) const = default;
};

// A legal person (firm).
struct TNTSzemély
{
    QString Elnevezés;
    QString NyilvántartásiSzám; // for bodies kept in another register than the company register
    QString Cégjegyzékszám;
    TCím Székhely;
    TTSzemély KépviseletreJogosult;

    void Clear() { *this = TNTSzemély(); }
    bool IsEmpty() const;
    // "Név; ny. sz.: …; cjsz.: …; <seat>; képv.: <person>"; "" when there is no name.
    QString AsString() const;
    bool operator==(const TNTSzemély &) const = default;
};

// The faces by which a node handler shows its element as one of the records. Implementers are
// node handlers owned by their document; they are found with dynamic_cast.
class ICím
{
public:
    virtual ~ICím() = default;
    virtual void GetCím(TCím &cím) = 0;       // the eleven child texts, untrimmed
    virtual void SetCím(const TCím &cím) = 0; // through the children's handlers
};

class ITSzemély
{
public:
    virtual ~ITSzemély() = default;
    virtual void GetTSzemély(TTSzemély &személy) = 0;
    virtual void SetTSzemély(const TTSzemély &személy) = 0;
};

class INTSzemély
{
public:
    virtual ~INTSzemély() = default;
    virtual void GetNTSzemély(TNTSzemély &személy) = 0;
    virtual void SetNTSzemély(const TNTSzemély &személy) = 0;
};

// Fills cím from the first non-empty "TagoltCím" element in the subtree of node (depth first,
// by local name, values trimmed); cím ends empty when there is none. Reading does not change the
// DOM.
void ReadCímFromNode(const xml::Node &node, TCím &cím);

// One activity of a company.
struct TRTevékenységiKör
{
    QString TEÁOR; // the activity code as text
    QString Megnevezés;

    void Clear() { *this = TRTevékenységiKör(); }
    bool operator==(const TRTevékenységiKör &) const = default;
};

// Activities in the order they were added. Contains, IndexOf and Remove decide by the name alone
// (ordinal, case-sensitive): two activities with one name and different codes count as one.
class TTevékenységiKörList
{
public:
    static int Compare(const TRTevékenységiKör &a, const TRTevékenységiKör &b);

    void Add(const TRTevékenységiKör &item) { FItems.append(item); }
    bool Contains(const TRTevékenységiKör &item) const { return IndexOf(item) >= 0; }
    int IndexOf(const TRTevékenységiKör &item) const;
    // Removes the first equal item; its former index, -1 when there was none.
    int Remove(const TRTevékenységiKör &item);
    void Clear() { FItems.clear(); }

    int Count() const { return int(FItems.size()); }
    const TRTevékenységiKör &operator[](int index) const { return FItems.at(index); }
    QList<TRTevékenységiKör>::const_iterator begin() const { return FItems.cbegin(); }
    QList<TRTevékenységiKör>::const_iterator end() const { return FItems.cend(); }

private:
    QList<TRTevékenységiKör> FItems;
};
