/*
 * Finds the document's version in the table and runs the steps from that entry to the end, so one
 * call covers every later version. Refusals are raised before any step runs.
 */
#include "upgrade/upgradedispatch.h"

#include "upgrade/upgradedoccommon.h"

#include "framework/usermessages.h"
#include "framework/verstring.h"

using namespace Qt::Literals::StringLiterals;

bool DispatchUpgrade(xml::Document &document, std::span<const TVersionStep> steps,
                     bool refuseFirstGeneration)
{
    const QString version = GetDocumentVersion3(document);
    bool changed = false;
    if (version == u"0.0.0"_s)
        throw Exception(QString());
    if (refuseFirstGeneration && version.trimmed().startsWith(u'1')) {
        ShowIncompatibleVersion(version);
        throw EInvalidDocumentVersion();
    }
    for (auto it = steps.begin(); it != steps.end(); ++it) {
        if (version != QLatin1StringView(it->version))
            continue;
        // Goes on with the same iterator: in a table A, B, C a document at B runs the steps of B
        // and C.
        for (; it != steps.end(); ++it)
            if (it->step)
                it->step(document, changed);
        return changed;
    }
    if (version != GetProgramVersion3()) {
        ShowNewerVersionRequired(version);
        throw EInvalidDocumentVersion();
    }
    return false;
}

bool CheckCurrentVersionOnly(xml::Document &document)
{
    // With an empty table only this program's own version passes.
    return DispatchUpgrade(document, {}, false);
}
