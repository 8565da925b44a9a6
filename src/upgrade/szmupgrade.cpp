#include "upgrade/szmupgrade.h"

#include "upgrade/upgradedispatch.h"

bool UpgradeSZMDocument(xml::Document &document)
{
    return CheckCurrentVersionOnly(document);
}
