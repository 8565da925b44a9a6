#include "upgrade/loupgrade.h"

#include "upgrade/upgradedispatch.h"

bool UpgradeLODocument(xml::Document &document)
{
    return CheckCurrentVersionOnly(document);
}
