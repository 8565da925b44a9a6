#pragma once

#include "request/model/altalanosadatokrovatai.h"

#include "modeltesting.h"

#include <QString>

// A general-data section built by its number under a small root, over the given items.
struct SectionFixture : ModelFixture
{
    TRovat *rovat = nullptr;

    SectionFixture(int szám, const QString &items, TDocumentType type = dtRegistration,
                   bool mandatory = false)
        : ModelFixture(QStringLiteral("<R><%1>%2</%1></R>").arg(Elem(szám), items), type)
    {
        const request::TÁltalánosAdatokRovat *leírás = request::FindÁltalánosAdatokRovat(szám);
        int position = 0;
        // Section 9 has its own class with a fixed first item; its item class is tested alone.
        rovat = szám == 9 ? TkyNodeHandler::Construct<TRovat>(
                                doc->DocumentElementHandler(), leírás->Elem, leírás->AlrovatClass,
                                position, QStringLiteral("9"), leírás->Fejléc, mandatory)
                          : request::CreateÁltalánosAdatokRovat(doc->DocumentElementHandler(), szám,
                                                                position, mandatory);
    }

    template<class T = TAlrovat>
    T *Item(int index = 0) const
    {
        return dynamic_cast<T *>(rovat->Alrovatok().at(index));
    }

    static QString Elem(int szám)
    {
        using namespace Qt::Literals::StringLiterals;
        const request::TÁltalánosAdatokRovat *leírás = request::FindÁltalánosAdatokRovat(szám);
        return leírás ? leírás->Elem : u"Ismeretlen"_s;
    }
};

// One item element with the given content.
inline QString Alrovat(const char *content, const char *attributes = "")
{
    using namespace Qt::Literals::StringLiterals;
    return u"<Alrovat%1>%2</Alrovat>"_s.arg(QString::fromUtf8(attributes),
                                            QString::fromUtf8(content));
}
