// The symbol index: read whole or refused with an exception; what is read is usable.
#include "features/edit/symbol_index.h"
#include "fuzz_support.h"

using namespace zorvi;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        for (const SymbolEntry &entry : parseSymbolIndex(text))
            fuzz::require(!entry.assetPath().isEmpty(), "an entry without a path");
    } catch (const std::exception &) {
    }
    return 0;
}
