#pragma once

#include "request/model/altalanosadatok.h"
#include "request/model/cegbejegyzesikerelem.h"
#include "request/model/cegformatolfuggoadatok.h"
#include "request/model/handlerrules.h"
#include "request/model/requestdocument.h"
#include "request/model/requestnodes.h"
#include "request/model/sections/rovat_09.h"

#include "framework/kynodehandler.h"
#include "framework/rovat.h"

#include <QString>

#include <stdexcept>

// A new registration request of a limited liability company filled through the model with members
// and activities: the large request of the benchmarks and of the output tests. Header only, so the
// benchmarks use it without the test libraries.
namespace kftrequest {

// Writes a value at a path of element names below the handler; a path the model lacks throws.
inline void Fill(TkyNodeHandler *handler, const QString &path, const QString &value)
{
    for (const QString &name : path.split(u'/')) {
        handler = request::ChildHandler(handler, name);
        if (!handler)
            throw std::logic_error("no such path: " + path.toStdString());
    }
    request::WriteText(handler, value);
}

// street: the public-space name of every member's residence (the output tests give it the
// characters that need escaping).
inline void FillKft(request::TRequestDocument &request, int members, int activities,
                    const QString &street = QStringLiteral("Fő"))
{
    using namespace Qt::Literals::StringLiterals;
    request::TCégbejegyzésiKérelem *kérelem = request.CégbejegyzésiKérelem();
    TRovat *tagok = kérelem->CégformátólFüggőAdatok->Rovatok.first();
    while (tagok->Alrovatok().size() < members)
        tagok->ContinueLastAlrovat();
    int i = 0;
    for (TAlrovat *tag : tagok->Alrovatok()) {
        ++i;
        Fill(tag, u"SzavazatiJogMértéke"_s, u"1"_s);
        Fill(tag, u"TermészetesSzemély/Személymutató/Név"_s, u"Példa Tag %1"_s.arg(i));
        Fill(tag, u"TermészetesSzemély/Személymutató/SzületésiIdő"_s, u"1980-02-03"_s);
        Fill(tag, u"TermészetesSzemély/Személymutató/AnyjaNeve"_s, u"Minta Anna"_s);
        Fill(tag, u"TermészetesSzemély/Személymutató/AdóazonosítóJel"_s, u"8123456789"_s);
        const QString cím = u"TermészetesSzemély/Személymutató/Lakóhely/TagoltCím/"_s;
        Fill(tag, cím + u"Irsz"_s, u"1011"_s);
        Fill(tag, cím + u"Hely"_s, u"Budapest"_s);
        Fill(tag, cím + u"Terület"_s, street);
        Fill(tag, cím + u"Jelleg"_s, u"utca"_s);
        Fill(tag, cím + u"Hsz"_s, QString::number(i));
        Fill(tag, u"Jogviszony/Kezdete"_s, u"2020-01-01"_s);
    }
    request::TRovat_09 *tevékenység = kérelem->ÁltalánosAdatok->Rovat_09;
    while (tevékenység->Alrovatok().size() < activities - 1)
        tevékenység->ContinueLastAlrovat();
    QList<TAlrovat *> items{tevékenység->Alrovat1};
    items += tevékenység->Alrovatok();
    for (TAlrovat *item : items) {
        Fill(item, u"TEÁOR25"_s, u"6201"_s);
        Fill(item, u"TevékenységiKörMegnevezés"_s, u"Számítógépes programozás"_s);
    }
}

} // namespace kftrequest
