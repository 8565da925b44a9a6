#pragma once

// The Kft founding documents the founding benchmarks open: a number of members (each a natural
// person with a name, an address, a cash contribution, a business share and a vote), further
// activities, joint-representation groups of three names and sites, written to a file through
// the founding-document service.

#include "founding/model/altalanosadatok.h"
#include "founding/model/foundingdocument.h"
#include "founding/model/letesitookirat.h"
#include "founding/model/namedsequence.h"

#include "framework/xml/dom.h"
#include "framework/xmlreading.h"

#include "silentmessages.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <functional>
#include <memory>

struct TKftFoundingSize
{
    int Members = 1;
    int FurtherActivities = 0;
    int Groups = 0; // of three names each
    int Sites = 0;
};

namespace foundingfiles {

using namespace Qt::Literals::StringLiterals;

inline void money(founding::TMoneyType *m, const QString &amount)
{
    WriteText(m->Számmal, amount);
    WriteText(m->Betűvel, u"összeg"_s);
    WriteText(m->Pénznem, u"HUF"_s);
}

inline void fillMember(founding::TKFTTag *tag, int i)
{
    founding::TTermészetesSzemély *p = tag->SzemélyAdatok->TermészetesSzemély;
    WriteText(p->Név, u"Tag %1"_s.arg(i));
    WriteText(p->Lakcím->TagoltCím->Hely, u"Budapest"_s);
    WriteText(p->Lakcím->TagoltCím->Irsz, u"1051"_s);
    money(tag->TörzsBetét->Összeg, u"30000"_s);
    money(tag->TörzsBetét->PénzbeliVagyoniBetét->Összeg, u"30000"_s);
    money(tag->TörzsBetét->PénzbeliVagyoniBetét->BejegyzésigSzolgáltatandóÖsszeg, u"30000"_s);
    WriteText(tag->TörzsBetét->PénzbeliVagyoniBetét->BefizetésHelye, u"HáziPénztár"_s);
    WriteText(tag->Üzletrész->ÜzletrészMértéke, u"0.5"_s);
    WriteText(tag->Szavazat->SzavazatSzám, u"1"_s);
    WriteText(tag->Szavazat->SzavazatiArány, u"0.5"_s);
}

// The saved file grown to `sites` sites by copies of its first one: past the most one list may
// hold, which the model does not grow to (an open refuses such a file as damaged).
inline bool growSites(const QString &path, int sites)
{
    using namespace xml;
    const std::unique_ptr<Document> file = LoadXmlFile(path);
    const std::function<Node(const Node &)> find = [&](const Node &node) {
        if (node.localName() == u"CégTelephelyek"_s)
            return node;
        for (Node child = node.firstChild(); child; child = child.nextSibling())
            if (const Node found = child.isElement() ? find(child) : Node())
                return found;
        return Node();
    };
    Node list = find(file->documentElement());
    if (!list)
        return false;
    int count = 0;
    for (Node child = list.firstChild(); child; child = child.nextSibling())
        count += child.isElement() ? 1 : 0;
    for (; count < sites; ++count)
        list.appendChild(list.firstChild().clone(true));
    QFile out(path);
    const QByteArray bytes = file->toBytes();
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.flush();
}

} // namespace foundingfiles

// Writes a Kft founding document of the size to path; false when it could not be made or saved.
inline bool MakeKftFoundingDocument(const QString &path, const TKftFoundingSize &size)
{
    using namespace founding;
    using namespace Qt::Literals::StringLiterals;
    TFoundingDocument document;
    if (!document.NewEmptyDocument(tlotKftTársaságiSzerződés))
        return false;
    TKftTársaságiSzerződés *kft = document.LétesítőOkirat()->KftTársaságiSzerződés;
    TNamedSequence &tag = *kft->Tagok->Tag();
    while (tag.Count() < size.Members)
        tag.AddNewItemAfter(tag[tag.Count() - 1]);
    for (int i = 0; i < tag.Count(); ++i)
        foundingfiles::fillMember(tag.ItemAs<TKFTTag>(i), i);
    WriteText(kft->TevékenységiKörök->Főtevékenység, u"Számítógépes programozás"_s);
    TNamedSequence &further = *kft->TevékenységiKörök->TovábbiTevékenység;
    while (further.Count() < size.FurtherActivities)
        further.AddNewItemAfter(further[further.Count() - 1]);
    for (int i = 0; i < size.FurtherActivities; ++i)
        WriteText(further[i], u"Tevékenység %1"_s.arg(i));
    TNamedSequence &groups = *kft->EgyüttesKépviselet->Együttes;
    while (groups.Count() < size.Groups)
        groups.AddNewItemAfter(groups[groups.Count() - 1]);
    for (int g = 0; g < size.Groups; ++g) {
        TNamedSequence &names = *groups.ItemAs<TEgyüttes>(g)->Név;
        while (names.Count() < 3)
            names.AddNewItemAfter(names[names.Count() - 1]);
        for (int n = 0; n < names.Count(); ++n)
            WriteText(names[n], u"Név %1/%2"_s.arg(g).arg(n));
    }
    TNamedSequence *sites = kft->ÁltalánosAdatok->CégTelephelyek->Telephely.get();
    const int modelSites = std::min(size.Sites, MaxFoundingListItems);
    while (sites->Count() < modelSites)
        sites->AddNewItemAfter(sites->Item(sites->Count() - 1));
    for (int i = 0; i < modelSites; ++i)
        WriteText(sites->ItemAs<TTagoltCím>(i)->TagoltCím->Hely, u"Település %1"_s.arg(i));
    if (!document.SaveFileAs(path))
        return false;
    return size.Sites <= MaxFoundingListItems || foundingfiles::growSites(path, size.Sites);
}
