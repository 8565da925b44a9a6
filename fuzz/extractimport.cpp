// Feeds arbitrary bytes as a registry extract to the conversion into a change request; a converted
// request then goes through the change picker's tree, every other item ticked, and the removal of
// the unticked ones. The result must serialise and parse again.
#include "upgrade/changepicker.h"
#include "upgrade/extractconvert.h"

#include "fuzzsupport.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::StartSilentApplication();
    std::unique_ptr<xml::Document> extract;
    try {
        extract =
            xml::Document::parse(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    } catch (const std::exception &) {
        return 0;
    }
    const QByteArray before = extract->canonicalText();
    auto target = xml::Document::parse(
        QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><!--fájlinformáció-->"
                          "<Nyomtatvány xmlns=\"urn:request\"/>"));
    if (!ConvertRegistryExtract(*extract, *target))
        return 0;
    if (extract->canonicalText() != before)
        std::abort(); // the extract is read, never changed
    const xml::Node request = target->documentElement().firstChild();
    QSet<xml::Node> keep;
    int index = 0;
    for (const TPickerGroup &group : BuildPickerTree(request))
        for (const TPickerSection &section : group.sections)
            for (const TPickerItem &item : section.items)
                if (index++ % 2 == 0)
                    keep.insert(item.item);
    RemoveUnkeptNodes(request, keep);
    try {
        auto again = xml::Document::parse(target->toBytes());
        (void)again->canonicalText();
    } catch (const std::exception &) {
        std::abort(); // a converted request that cannot be read back
    }
    return 0;
}
