#pragma once

#include "export/placeholders.h"

#include "framework/xml/dom.h"

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

// The founding minutes of a Kkt or a Bt and the founding warrant, written from the DOM of an open
// contract template (root SzerződésMinta), read by element paths and never changed.
//
// The members are gathered into member tags, one per member, from three lists of the template
// that name them separately: the members, their contributions and the vote shares. Matching
// by name also tells whether the three lists agree: the routines set the caller's problem flag
// (never clear it) when they do not, and the dialogs ask the user before generating.

struct TTagData
{
    virtual ~TTagData() = default;
    QString Név;                  // the member's name, trimmed
    bool Behelyettesítve = false; // this pass has given the tag its value
};

struct TKktTag : TTagData
{
    QString VagyoniHozzájárulás; // as written in the template, trimmed
    QString SzavazatSzám;
};

enum TBtTagTípus { ttBeltag, ttKültag };

struct TBtTag : TTagData
{
    TBtTagTípus TagTípus = ttBeltag;
    QString VagyoniHozzájárulás;
    QString SzavazatSzám;
};

// An ordered list of tags that owns them. A name leads to its tags through an index, so matching
// every item of a list to its tag costs one look-up per item, however many members there are.
template<class T>
class TTagLista
{
public:
    void Clear()
    {
        FItems.clear();
        FByName.clear();
    }
    T &Add(std::unique_ptr<T> tag)
    {
        TNamed &named = FByName[tag->Név];
        named.Indexes.push_back(int(FItems.size()));
        return *FItems.emplace_back(std::move(tag));
    }
    int Count() const { return int(FItems.size()); }
    T &Item(int index) const { return *FItems.at(std::size_t(index)); }

    // Whether a tag of exactly this name exists; index is the first such tag not yet
    // substituted, or the last of that name when all are; -1 when there is none. The tags of a
    // name are passed over once they are substituted, until ResetBehelyettesítve clears every
    // flag: a flag is only ever cleared for the whole list.
    bool FindBestMatchByName(const QString &name, int &index) const
    {
        index = -1;
        const auto found = FByName.find(name);
        if (found == FByName.end())
            return false;
        TNamed &named = found.value();
        while (named.FirstOpen < named.Indexes.size() &&
               Item(named.Indexes[named.FirstOpen]).Behelyettesítve)
            ++named.FirstOpen;
        index = named.FirstOpen < named.Indexes.size() ? named.Indexes[named.FirstOpen]
                                                       : named.Indexes.back();
        return true;
    }
    void ResetBehelyettesítve()
    {
        for (const auto &tag : FItems)
            tag->Behelyettesítve = false;
        for (TNamed &named : FByName)
            named.FirstOpen = 0;
    }
    bool FindNotBehelyettesítve() const
    {
        for (const auto &tag : FItems)
            if (!tag->Behelyettesítve)
                return true;
        return false;
    }

    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

private:
    // The tags of one name in list order, and the first of them that may still be open.
    struct TNamed
    {
        std::vector<int> Indexes;
        std::size_t FirstOpen = 0;
    };

    std::vector<std::unique_ptr<T>> FItems;
    // The tags of each name; a tag keeps the name it was added with.
    mutable QHash<QString, TNamed> FByName;
};

// The member routines. Each stops at an item it cannot read (an item of the members without a
// person or firm, a list item without a name element): what was done so far stays and the flag
// is left as it was at that point.
void BuildKktMemberTags(const xml::Document &dom, TTagLista<TKktTag> &tags, bool &problem);
void BuildBtMemberTags(const xml::Document &dom, TTagLista<TBtTag> &tags, bool &problem);
void AssignKktContributions(const xml::Document &dom, TTagLista<TKktTag> &tags, bool &problem);
void AssignBtContributions(const xml::Document &dom, TTagLista<TBtTag> &tags, bool &problem);
void AssignKktVotes(const xml::Document &dom, TTagLista<TKktTag> &tags, bool &problem);
void AssignBtVotes(const xml::Document &dom, TTagLista<TBtTag> &tags, bool &problem);

// The signatory record of a Személymutató element: name, mother's name and the Hungarian
// residence (Szint as the floor). Throws Exception for a null node.
TProcurator ReadSignatory(const xml::Node &person);

// The date of the template's place-and-date text as "yyyy.MM.dd"; today when the text holds no
// date; "" when the template has no such text.
QString GetFoundingDate(const xml::Document &dom);

// The documents. manager, chairman and signatory are the Személymutató elements chosen in the
// dialogs; the tags have been through the three member routines. A null or unreadable chosen
// person throws Exception.
QString GenerateKktFoundingMinutesRTF(const xml::Document &dom, const xml::Node &manager,
                                      const xml::Node &chairman, const TTagLista<TKktTag> &tags);
QString GenerateBtFoundingMinutesRTF(const xml::Document &dom, const xml::Node &manager,
                                     const xml::Node &chairman, const TTagLista<TBtTag> &tags);
QString GenerateSZMFoundingWarrantRTF(const xml::Document &dom, const xml::Node &signatory,
                                      const TLawyer &lawyer);
