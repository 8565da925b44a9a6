/*
 * Looks up a contract form's fixed texts by key. The first request for a form picks its resource,
 * splits it into lines of key, tab and text, and caches the table; later requests only read the
 * cache.
 */
#include "contract/ui/fixedtexts.h"

#include "framework/resourceloader.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace contract {

namespace {

QString ResourceName(TkySZMType form)
{
    switch (form) {
    case kySZMKft:
        return u"Uky4SZM_Szovegek_Kft"_s;
    case kySZM1szKft:
        return u"Uky4SZM_Szovegek_EgyszKft"_s;
    case kySZMBt:
        return u"Uky4SZM_Szovegek_Bt"_s;
    case kySZMKkt:
        return u"Uky4SZM_Szovegek_Kkt"_s;
    case kySZMEc:
        return u"Uky4SZM_Szovegek_Ec"_s;
    case kySZMZrt:
        return u"Uky4SZM_Szovegek_Zrt"_s;
    case kySZM1szZrt:
        return u"Uky4SZM_Szovegek_EgyszZrt"_s;
    // Other forms have no resource; the empty name makes FixedText skip reading.
    default:
        return {};
    }
}

} // namespace

QString FixedText(TkySZMType form, const QString &key)
{
    // Read once per form: the texts never change while the program runs.
    static QHash<int, QHash<QString, QString>> cache;
    auto it = cache.find(int(form));
    if (it == cache.end()) {
        QHash<QString, QString> texts;
        const QString name = ResourceName(form);
        if (!name.isEmpty())
            for (const QString &line : SplitResourceLines(ReadResourceText(name))) {
                const qsizetype tab = line.indexOf(u'\t');
                // Splits at the first tab only: "a", tab, "b", tab, "c" gives key "a" and keeps
                // the second tab in the text. Lines without a tab or with an empty key are
                // skipped, and a repeated key keeps its last text.
                if (tab > 0)
                    texts.insert(line.left(tab), line.mid(tab + 1));
            }
        // An empty table is stored too, so a form without texts is not looked up again.
        it = cache.insert(int(form), texts);
    }
    // An unknown key gives an empty string, just like a key whose text is empty.
    return it->value(key);
}

} // namespace contract
