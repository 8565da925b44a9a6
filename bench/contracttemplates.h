#pragma once

// The Kft contract templates the contract benchmarks open: a number of members (each a natural
// person with name, mother's name, birth date and address), of activities, of business shares and
// of joint-signing groups of four names, written to a file through the contract-document service.

#include "contract/model/contractdocument.h"
#include "contract/model/szerzodesminta.h"

#include "framework/kynodehandler.h"

#include "silentmessages.h"

#include <QString>

struct TKftTemplateSize
{
    int Members = 0;
    int Activities = 0;
    int Shares = 0;
    int Groups = 0;
    int NamesPerGroup = 4;
    int Sites = 0;
};

// Enters a value the way a bound control does (the control's filling reads the text first).
inline void EnterTemplateValue(TkyNodeHandler *handler, const QString &value)
{
    (void)handler->NodeText();
    handler->SetXMLNodeText(value);
}

// Writes a Kft template of the size to path; false when it could not be saved.
inline bool MakeKftTemplate(const QString &path, const TKftTemplateSize &size)
{
    using namespace contract;
    using namespace Qt::Literals::StringLiterals;
    const auto enter = EnterTemplateValue;
    TContractDocument document;
    document.NewEmptyDocument(kySZMKft);
    TSzerződésminta *root = document.Szerződésminta();
    TSZMRovat *tagok = root->CégformátólFüggőAdatok->KftTagokAdatai;
    while (tagok->Alrovatok().size() < size.Members)
        tagok->ContinueLastAlrovat();
    int i = 0;
    for (TAlrovat *item : tagok->Alrovatok()) {
        auto *tag = static_cast<TAlrovat_KftTagokAdatai *>(item);
        TSzemélymutató *személy = tag->TermészetesSzemély->Személymutató;
        enter(tag->SzavazatiJogMértéke, u"1"_s);
        enter(személy->Név, u"Példa Tag %1"_s.arg(++i));
        enter(személy->AnyjaNeve, u"Minta Anna"_s);
        enter(személy->SzületésiIdő, u"1980-02-03"_s);
        enter(személy->Lakóhely->TagoltCím->Hely, u"Budapest"_s);
        enter(személy->Lakóhely->TagoltCím->Hsz, QString::number(i));
    }
    auto *activities = root->ÁltalánosAdatok->CégTevékenységiKöre->Felsorolás;
    while (activities->AlrovatCount() < size.Activities)
        activities->AddAlrovat(activities->AlrovatCount());
    for (int a = 0; a < size.Activities; ++a) {
        enter(activities->GetAlrovat(a)->TEÁOR_08, u"6201"_s);
        enter(activities->GetAlrovat(a)->TevékenységiKörMegnevezés, u"Programozás %1"_s.arg(a));
    }
    auto *shares = root->CégformátólFüggőAdatok->KftÜzletrész->Üzletrészek;
    while (shares->AlrovatCount() < size.Shares)
        shares->AddAlrovat(shares->AlrovatCount());
    for (int s = 0; s < size.Shares; ++s) {
        enter(shares->GetAlrovat(s)->Százalék, u"0,5"_s);
        enter(shares->GetAlrovat(s)->Név, u"Példa Tag %1"_s.arg(s + 1));
    }
    auto *együttes = root->ÁltalánosAdatok->Cégjegyzés->Együttes;
    while (együttes->AlrovatCount() < size.Groups)
        együttes->AddAlrovat(együttes->AlrovatCount());
    for (int g = 0; g < size.Groups; ++g) {
        auto *names = együttes->GetAlrovat(g)->EgyüttJegyzők;
        while (names->AlrovatCount() < size.NamesPerGroup)
            names->AddAlrovat(names->AlrovatCount());
        for (int n = 0; n < size.NamesPerGroup; ++n)
            enter(names->GetAlrovat(n)->Név, u"Jegyző %1/%2"_s.arg(g).arg(n));
    }
    auto *sites = root->ÁltalánosAdatok->CégTelephelye;
    while (sites->AlrovatCount() < size.Sites)
        sites->ContinueAlrovat(sites->GetAlrovat(sites->AlrovatCount() - 1));
    for (int s = 0; s < size.Sites; ++s)
        enter(static_cast<TAlrovat_Cím *>(sites->GetAlrovat(s))->Cím->Hely,
              u"Település %1"_s.arg(s + 1));
    return document.SaveFileAs(path);
}
