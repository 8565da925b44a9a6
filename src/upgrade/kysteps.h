#pragma once

#include "upgrade/upgradedoccommon.h"

#include "framework/xml/dom.h"

#include <QString>

// The steps of the request upgrade chain, one per version that changed the format, and what they
// share. Each makes only its own edits; the chain in kyupgrade.cpp runs them in version order.

// The request elements of a request DOM: K is the registration request element, else the change
// request element; KC and KV are K when it is of that kind (null otherwise); KN is the
// name-reservation request element.
struct TRequestElements
{
    xml::Node K, KC, KV, KN;
};
TRequestElements RequestElements(const xml::Document &document);

// Runs edit on every item ("Alrovat") of section, taken before the first edit; a null section
// runs nothing.
template<class Edit>
void ForEachItem(const xml::Node &section, Edit edit)
{
    for (const xml::Node &item : ChildElements(section, QStringLiteral("Alrovat")))
        edit(item);
}

void Step_3_1_0(xml::Document &document, bool &changed);
void Step_4_0_0(xml::Document &document, bool &changed);
void Step_4_1_1(xml::Document &document, bool &changed);
void Step_4_1_3(xml::Document &document, bool &changed);
void Step_4_2_1(xml::Document &document, bool &changed);
void Step_4_4_0(xml::Document &document, bool &changed);
void Step_4_5_0(xml::Document &document, bool &changed);
void Step_4_5_1(xml::Document &document, bool &changed);
void Step_4_7_0(xml::Document &document, bool &changed);

void Step_4_10_0(xml::Document &document, bool &changed);
void Step_4_10_5(xml::Document &document, bool &changed);
void Step_4_10_6(xml::Document &document, bool &changed);
void Step_4_10_8(xml::Document &document, bool &changed);
void Step_4_10_9(xml::Document &document, bool &changed);
void Step_4_10_12(xml::Document &document, bool &changed);
void Step_4_10_13(xml::Document &document, bool &changed);
void Step_4_10_14(xml::Document &document, bool &changed);
void Step_4_10_15(xml::Document &document, bool &changed);
void Step_4_10_16(xml::Document &document, bool &changed);
void Step_4_10_18(xml::Document &document, bool &changed);
void Step_4_10_19(xml::Document &document, bool &changed);
void Step_4_10_21(xml::Document &document, bool &changed);

void Step_4_23_1(xml::Document &document, bool &changed);
void Step_4_23_2(xml::Document &document, bool &changed);
void Step_4_23_3(xml::Document &document, bool &changed);
void Step_4_23_5(xml::Document &document, bool &changed);
void Step_4_24_1(xml::Document &document, bool &changed);
void Step_4_24_5(xml::Document &document, bool &changed);
