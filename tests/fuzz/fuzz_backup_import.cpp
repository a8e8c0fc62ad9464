// Backup documents: parsed and imported as a new profile, whole or not at all.
#include "data/repositories/backup_service.h"
#include "fuzz_support.h"

using namespace zorvi;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    static fuzz::FuzzDatabase *store = new fuzz::FuzzDatabase;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto before = store->counts();
    std::optional<QString> imported;
    try {
        Json document = BackupService::parseDocument(bytes);
        imported = fuzz::attempt(BackupService(store->db()).importFromMap(std::move(document)));
    } catch (const BackupError &) {
    }
    store->checkWholeOrNothing(before, imported);
    return 0;
}
