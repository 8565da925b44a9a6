#include "upgrade/upgradedispatch.h"

#include "framework/usermessages.h"
#include "framework/verstring.h"
#include "upgrade/upgradedoccommon.h"

using namespace Qt::Literals::StringLiterals;

bool CheckCurrentVersionOnly(xml::Document &document)
{
    const QString version = GetDocumentVersion3(document);
    if (version == u"0.0.0"_s)
        throw Exception(QString());
    if (version != GetProgramVersion3()) {
        ShowNewerVersionRequired(version);
        throw EInvalidDocumentVersion();
    }
    return false;
}
