// Request upgrade steps of the versions 4.23.1 to 4.25.1 and the activity-code conversion.
#include "upgrade/kysteps.h"

#include "framework/docutils.h"
#include "framework/teaor.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Wraps the address of every representative in the residence element its country gives. A
// representative's data are not searched for further representatives.
void wrapRepresentativeAddresses(const xml::Node &node)
{
    for (const xml::Node &child : ChildElements(node)) {
        if (child.localName() != u"KépviselőAdatai"_s) {
            wrapRepresentativeAddresses(child);
            continue;
        }
        const xml::Node address = ChildPath(child, {u"TagoltCím"_s});
        if (!address)
            continue;
        const xml::Node country = ChildPath(address, {u"Ország"_s});
        const QString code = country ? ElementText(country).trimmed().toUpper() : QString();
        WrapElement(address,
                    code.isEmpty() || code == u"HU"_s ? u"Lakóhely"_s : u"KülföldiLakóhely"_s);
    }
}

// The 2025 code of a 2008 activity code: two codes were renumbered, the rest carry over.
QString activityCode2025(const QString &code2008)
{
    if (code2008 == u"3514"_s)
        return u"3515"_s;
    if (code2008 == u"4520"_s)
        return u"9531"_s;
    return code2008;
}

} // namespace

// Capital-merger predecessors and successors.
void Step_4_23_1(xml::Document &document, bool &)
{
    const TDocumentInformation info = GetDocumentInformationFromXML(document);
    const QList<TFirmTypeID> keepRegistration = {2, 7, 8, 19, 22};
    const QList<TFirmTypeID> keepChange = {2, 7, 8, 9, 19, 22};
    const bool registration =
        info.KYDocumentType == dtRegistration && !keepRegistration.contains(info.FirmTypeID);
    const bool change = info.KYDocumentType == dtChange && !keepChange.contains(info.FirmTypeID);
    if (!registration && !change)
        return;
    const xml::Node általános = ChildPath(RequestElements(document).K, {u"ÁltalánosAdatok"_s});
    RemoveAllOf(általános, {u"TőkeegyesítőJogelőd"_s});
    if (change)
        RemoveAllOf(általános, {u"TőkeegyesítőJogutód"_s});
}

void Step_4_23_2(xml::Document &document, bool &)
{
    RemoveAllOf(ChildPath(RequestElements(document).KC, {u"Adatlap"_s, u"ÁfaNyilatkozat"_s}),
                {u"d-pont-1"_s, u"d-pont-nev"_s});
}

void Step_4_23_3(xml::Document &document, bool &)
{
    const TRequestElements r = RequestElements(document);
    RemoveAllOf(ChildPath(r.KC, {u"Adatlap"_s, u"ÁfaNyilatkozat"_s}),
                {u"j-pont-3"_s, u"j-pont-4"_s});
    if (r.K)
        wrapRepresentativeAddresses(r.K);
}

void Step_4_23_5(xml::Document &document, bool &)
{
    RemoveAllOf(ChildPath(RequestElements(document).KC, {u"Adatlap"_s, u"ÁfaNyilatkozat"_s}),
                {u"l-pont-1"_s, u"l-pont-azonosito"_s});
}

// Every request up to this version is saved again in the current format.
void Step_4_24_1(xml::Document &, bool &changed)
{
    changed = true;
}

// Activity codes of the 2025 classification.
void Step_4_24_5(xml::Document &document, bool &changed)
{
    const xml::Node activities =
        ChildPath(RequestElements(document).K, {u"ÁltalánosAdatok"_s, u"CégTevékenységiKöre"_s});
    bool converted = false;
    for (const xml::Node &item : ChildElements(activities)) {
        if (item.localName() != u"Alrovat"_s && item.localName() != u"Alrovat1"_s)
            continue;
        const xml::Node old = ChildPath(item, {u"TEÁOR08"_s});
        if (!old)
            continue;
        converted = true;
        const QString code = activityCode2025(ElementText(old));
        InsertNewElement(item, item.indexOf(old) + 1, u"TEÁOR25"_s).setText(code);
        xml::Node(item).removeChild(old);
        // A code the current list does not know keeps the old description, so the activity is
        // still told by its name; the model flags the code itself.
        const QString name = TEAORDictionaries::TextFromTEAOR(code);
        xml::Node description = ChildPath(item, {u"TevékenységiKörMegnevezés"_s});
        if (!description)
            AppendNewElement(item, u"TevékenységiKörMegnevezés"_s).setText(name);
        else if (!name.isEmpty())
            SetElementText(description, name);
    }
    changed = changed || converted;
}
