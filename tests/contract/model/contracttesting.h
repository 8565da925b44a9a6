#pragma once

#include "contract/model/felsorolas.h"

#include "framework/kydocument.h"
#include "framework/kynodehandler.h"

#include "support/documentfixture.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <ostream>

// A small contract-template document (type dtNone) whose root stands in for the owner of the
// element under test.
struct ContractFixture : DocumentFixture
{
    explicit ContractFixture(const QString &xml)
        : DocumentFixture(xml, dtNone)
    {}
};

// The "sorszám" texts of a list's items, in list order.
inline QStringList Numbers(const contract::TFelsorolásBase *list)
{
    QStringList numbers;
    for (const TAlrovat *item : list->Alrovatok())
        numbers << item->Sorszám()->XMLNode().text();
    return numbers;
}
