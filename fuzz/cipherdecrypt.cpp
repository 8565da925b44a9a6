// Feeds arbitrary bytes to the decipher path of the enciphered stores (settings, client base): the
// framing checks, AES, the code page and the XML parse of what comes out. Enciphering any bytes
// must decipher to the same bytes.
#include "framework/cipher.h"

#include "framework/codepage.h"
#include "framework/exception.h"
#include "framework/xmlreading.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const QByteArray plain = DecryptBytes(bytes);
        if (plain.size() > bytes.size())
            abort();
        // Read as the stores read it, held to the stores' bounds.
        (void)xml::Document::parse(FromCP1250(plain), StoreReadOptions());
    } catch (const Exception &) {
        // refused: too short, a damaged last block, or no XML inside
    }
    if (DecryptBytes(EncryptBytes(bytes)) != bytes)
        abort();
    return 0;
}
