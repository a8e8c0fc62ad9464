// Open Board Format: the bytes of an .obf board or an .obz board set (a ZIP archive), imported
// as a new profile, whole or not at all.
#include "data/repositories/obf_service.h"
#include "fuzz_support.h"

using namespace zorvi;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    static fuzz::FuzzDatabase *store = new fuzz::FuzzDatabase;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // Archives go in as board sets, anything else as a single board.
    const QString name = bytes.startsWith("PK") ? QStringLiteral("board.obz") : QStringLiteral("board.obf");
    const auto before = store->counts();
    const auto imported = fuzz::attempt(ObfService(store->db()).importObfOrObz(bytes, name, QStringLiteral("en")));
    store->checkWholeOrNothing(before, imported);
    return 0;
}
