// The starter vocabulary and a label file: the input is split at its first NUL byte into the
// vocabulary's text and the label file's text. Seeding makes a whole profile or nothing.
#include "data/repositories/vocab_seeder.h"
#include "fuzz_support.h"

using namespace zorvi;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    static fuzz::FuzzDatabase *store = new fuzz::FuzzDatabase;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype cut = bytes.indexOf('\0');
    const QString starter = QString::fromUtf8(cut < 0 ? bytes : bytes.left(cut));
    const std::optional<QString> labels = cut < 0 ? std::nullopt : std::optional(QString::fromUtf8(bytes.mid(cut + 1)));
    readLabelFile(labels);
    StarterSource source{[starter] { return starter; }, [labels](const QString &) { return labels; }};
    const auto before = store->counts();
    const auto seeded = fuzz::attempt(VocabSeeder(store->db(), source).createSeededProfile(QStringLiteral("fr"), QStringLiteral("Fuzz")));
    store->checkWholeOrNothing(before, seeded);
    return 0;
}
