// Answers of the sync backend: every reader takes the same bytes, as a sign-in, sign-up, refusal,
// lookup, snapshot list and download would receive them. A download that holds a document is
// imported as a new profile, whole or not at all. An error must never quote the answer.
#include "data/repositories/backup_service.h"
#include "features/sync/sync_answers.h"
#include "fuzz_support.h"

using namespace zorvi;

namespace {

void requireNotQuoted(const char *message, const QByteArray &bytes)
{
    // A message is built from fixed texts, a status and a short identifier: an input long enough
    // to be mistaken for neither must not show up in it.
    if (bytes.size() >= 24)
        fuzz::require(!QByteArray(message).contains(bytes.left(24)), "an error quoted the answer");
}

template <class F>
void read(F reader, const QByteArray &bytes)
{
    try {
        reader();
    } catch (const SyncError &e) {
        requireNotQuoted(e.what(), bytes);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    static fuzz::FuzzDatabase *store = new fuzz::FuzzDatabase;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    constexpr qint64 now = 1'800'000'000;

    read([&] {
        const SyncSession session = sync_answers::session(bytes, now);
        fuzz::require(!session.accessToken.isEmpty() && !session.refreshToken.isEmpty(), "a session without tokens");
        fuzz::require(session.raw.is_object() && session.raw.contains("expires_at"), "a session stored without its expiry");
    }, bytes);
    read([&] { sync_answers::signUpSession(bytes, now); }, bytes);
    read([&] { sync_answers::lookupRowId(bytes); }, bytes);
    read([&] {
        const Json rows = sync_answers::snapshotRows(bytes);
        for (const auto &row : rows)
            fuzz::require(row.is_object(), "a snapshot row that is not an object");
    }, bytes);
    const QString refusal = sync_answers::refusal(409, bytes);
    requireNotQuoted(refusal.toUtf8().constData(), bytes);

    const auto before = store->counts();
    std::optional<QString> imported;
    if (std::shared_ptr<Json> document = sync_answers::snapshotDocument(bytes))
        imported = fuzz::attempt(BackupService(store->db()).importFromMap(std::move(*document)));
    store->checkWholeOrNothing(before, imported);
    return 0;
}
