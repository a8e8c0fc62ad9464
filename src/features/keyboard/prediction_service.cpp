#include "features/keyboard/prediction_service.h"

#include "data/db/app_database.h"

#include <QCoroFuture>
#include <QPointer>
#include <QThreadPool>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <sqlite3.h>
#include <string>
#include <string_view>

namespace zorvi {

// ---- PredictionModel ------------------------------------------------------------------------

namespace {

// Raw log texts to word numbers: open addressing over the texts' bytes, so that a row already
// seen costs one hash and one comparison and allocates nothing. A short text (most words) is
// kept in its slot itself, so that a look-up touches one cache line; longer ones are kept in one
// buffer.
class RawTextIds {
public:
    static constexpr qint32 absent = std::numeric_limits<qint32>::min();

    RawTextIds() : m_slots(1024) {}

    static quint64 hash(const char *text, size_t size)
    {
        quint64 h = 0x9e3779b97f4a7c15ull ^ size;
        while (size >= 8) {
            quint64 v;
            std::memcpy(&v, text, 8);
            h = (h ^ v) * 0xbf58476d1ce4e5b9ull;
            h ^= h >> 31;
            text += 8;
            size -= 8;
        }
        quint64 v = 0;
        std::memcpy(&v, text, size);
        h = (h ^ v) * 0x94d049bb133111ebull;
        return h ^ (h >> 29);
    }

    // The number stored for the text, or `absent`.
    qint32 find(const char *text, size_t size, quint64 h) const
    {
        const size_t mask = m_slots.size() - 1;
        const quint32 tag = quint32(h >> 32);
        for (size_t i = h & mask;; i = (i + 1) & mask) {
            const Slot &slot = m_slots[i];
            if (slot.id == absent)
                return absent;
            if (slot.tag == tag && slot.size == size && std::memcmp(bytesOf(slot), text, size) == 0)
                return slot.id;
        }
    }

    void insert(const char *text, size_t size, quint64 h, qint32 id)
    {
        if (2 * (m_used + 1) > m_slots.size())
            grow();
        Slot slot;
        slot.tag = quint32(h >> 32);
        slot.id = id;
        slot.size = quint32(size);
        if (size <= inlineBytes) {
            std::memcpy(slot.bytes, text, size);
        } else {
            const size_t offset = m_long.size();
            m_long.append(text, size);
            std::memcpy(slot.bytes, &offset, sizeof offset);
        }
        place(slot, h);
        ++m_used;
    }

private:
    static constexpr size_t inlineBytes = 20;
    struct alignas(32) Slot {
        quint32 tag = 0;
        qint32 id = absent;
        quint32 size = 0;
        char bytes[inlineBytes]; // the text, or where it starts in m_long
    };

    const char *bytesOf(const Slot &slot) const
    {
        if (slot.size <= inlineBytes)
            return slot.bytes;
        size_t offset;
        std::memcpy(&offset, slot.bytes, sizeof offset);
        return m_long.data() + offset;
    }

    void place(const Slot &slot, quint64 h)
    {
        const size_t mask = m_slots.size() - 1;
        size_t i = h & mask;
        while (m_slots[i].id != absent)
            i = (i + 1) & mask;
        m_slots[i] = slot;
    }

    void grow()
    {
        std::vector<Slot> old(m_slots.size() * 2);
        old.swap(m_slots);
        for (const Slot &slot : old)
            if (slot.id != absent)
                place(slot, hash(bytesOf(slot), slot.size));
    }

    std::vector<Slot> m_slots;
    std::string m_long;
    size_t m_used = 0;
};

// Sorts keys of `bits` significant bits, least significant digit first.
void radixSort(std::vector<quint64> &keys, int bits)
{
    constexpr int digitBits = 11;
    constexpr size_t buckets = size_t(1) << digitBits;
    std::vector<quint64> other(keys.size());
    for (int shift = 0; shift < bits; shift += digitBits) {
        std::array<size_t, buckets> starts{};
        for (const quint64 key : keys)
            ++starts[(key >> shift) & (buckets - 1)];
        size_t sum = 0;
        for (size_t &start : starts)
            sum += std::exchange(start, sum);
        for (const quint64 key : keys)
            other[starts[(key >> shift) & (buckets - 1)]++] = key;
        keys.swap(other);
    }
}

} // namespace

std::shared_ptr<PredictionModel::Source> PredictionModel::read(SQLite::Database &db, const QString &profileId)
{
    auto source = std::make_shared<Source>();
    const std::string profile = profileId.toStdString();
    QHash<QString, qint32> ids;
    auto numberOf = [&](const QString &word) {
        const auto it = ids.constFind(word);
        if (it != ids.constEnd())
            return *it;
        const qint32 id = qint32(source->words.size());
        ids.insert(word, id);
        source->words.push_back(word);
        source->buttonCounts.push_back(0);
        return id;
    };

    // Vocabulary: 1 for each word button of the profile's boards, hidden ones included.
    SQLite::Statement buttons(db,
                              "SELECT bb.speak_text, bb.label FROM board_buttons bb "
                              "JOIN pages p ON p.id = bb.page_id JOIN boards b ON b.id = p.board_id "
                              "WHERE b.profile_id = ? AND bb.kind = 'word'");
    buttons.bind(1, profile);
    while (buttons.executeStep()) {
        const char *speakText = buttons.getColumn(0).getText();
        const QString text = QString::fromUtf8(*speakText ? speakText : buttons.getColumn(1).getText());
        const QString word = PredictionService::normalize(text);
        if (!word.isEmpty())
            source->buttonCounts[numberOf(word)] += 1;
    }

    // Usage: the log in the order written. A log repeats few distinct texts many times: each is
    // normalised once, and the rows are read straight from SQLite's own buffers.
    sqlite3 *handle = db.getHandle();
    sqlite3_stmt *prepared = nullptr;
    const char *sql = "SELECT word FROM usage_logs WHERE profile_id = ? ORDER BY id";
    if (sqlite3_prepare_v2(handle, sql, -1, &prepared, nullptr) != SQLITE_OK)
        throw SQLite::Exception(handle);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> logs(prepared, sqlite3_finalize);
    sqlite3_stmt *statement = logs.get();
    if (sqlite3_bind_text(statement, 1, profile.data(), int(profile.size()), SQLITE_STATIC) != SQLITE_OK)
        throw SQLite::Exception(handle);
    RawTextIds byText;
    constexpr qint32 blank = -1;
    for (;;) {
        const int status = sqlite3_step(statement);
        if (status == SQLITE_DONE)
            break;
        if (status != SQLITE_ROW)
            throw SQLite::Exception(handle, status);
        const char *raw = reinterpret_cast<const char *>(sqlite3_column_text(statement, 0));
        const size_t size = size_t(sqlite3_column_bytes(statement, 0));
        if (!raw) {
            if (sqlite3_errcode(handle) == SQLITE_NOMEM)
                throw SQLite::Exception(handle);
            continue; // an empty blob in the text column: blank
        }
        const quint64 h = RawTextIds::hash(raw, size);
        qint32 id = byText.find(raw, size, h);
        if (id == RawTextIds::absent) {
            const QString word = PredictionService::normalize(QString::fromUtf8(raw, qsizetype(size)));
            id = word.isEmpty() ? blank : numberOf(word);
            byText.insert(raw, size, h, id);
        }
        if (id != blank)
            source->log.push_back(id);
    }
    return source;
}

std::shared_ptr<PredictionModel> PredictionModel::build(const Source &source)
{
    auto model = std::make_shared<PredictionModel>();
    const int total = int(source.words.size());
    model->m_words = source.words;
    model->m_ids.reserve(total);
    model->m_heads.reserve(total);
    for (int id = 0; id < total; ++id) {
        model->m_ids.insert(model->m_words[id], id);
        model->m_heads.push_back(headOf(model->m_words[id]));
    }

    // 3 for each logged use.
    model->m_counts = source.buttonCounts;
    for (const qint32 id : source.log)
        model->m_counts[id] += 3;

    // Pairs along the whole log: each pair as one number (previous word, then word), sorted, so
    // that equal pairs lie together and come grouped by previous word.
    int bits = 1;
    while (bits < 32 && (qint64(1) << bits) < total)
        ++bits;
    std::vector<quint64> pairs;
    if (source.log.size() > 1) {
        pairs.reserve(source.log.size() - 1);
        for (size_t i = 1; i < source.log.size(); ++i)
            pairs.push_back((quint64(quint32(source.log[i - 1])) << bits) | quint32(source.log[i]));
    }
    radixSort(pairs, 2 * bits);
    model->m_followers.resize(total);
    const quint64 wordMask = (quint64(1) << bits) - 1;
    for (size_t i = 0; i < pairs.size();) {
        const int previous = int(pairs[i] >> bits);
        size_t end = i;
        size_t distinct = 0;
        while (end < pairs.size() && int(pairs[end] >> bits) == previous) {
            distinct += (end == i || pairs[end] != pairs[end - 1]) ? 1 : 0;
            ++end;
        }
        std::vector<Follower> &followers = model->m_followers[previous];
        followers.reserve(distinct);
        for (size_t k = i; k < end; ++k) {
            if (k > i && pairs[k] == pairs[k - 1])
                ++followers.back().count;
            else
                followers.push_back({int(pairs[k] & wordMask), 1});
        }
        // Words within a count stay in word order, as the pairs came sorted.
        std::stable_sort(followers.begin(), followers.end(),
                         [](const Follower &a, const Follower &b) { return a.count > b.count; });
        i = end;
    }
    pairs = {};

    // The trie, grown in text order so that each node's children are made in their order and
    // at the end of its list; then each node's candidates are added in suggestion order, so
    // that the first ones to arrive are its best.
    std::vector<int> ranked;
    ranked.reserve(total);
    for (int id = 0; id < total; ++id)
        if (model->m_counts[id] > 0)
            ranked.push_back(id);
    auto units = [&model](int id) {
        const QString &w = model->m_words[id];
        return std::u16string_view(reinterpret_cast<const char16_t *>(w.utf16()), size_t(w.size()));
    };
    std::vector<int> byText = ranked;
    std::sort(byText.begin(), byText.end(), [&units](int a, int b) { return units(a) < units(b); });
    size_t most = 1; // at most one node per code unit of each word, and the root
    for (const int id : byText)
        most += size_t(model->m_words[id].size());
    model->m_nodes.reserve(most);
    std::vector<int> parents;
    parents.reserve(most);
    parents.push_back(-1);
    std::vector<int> ends(total, 0);
    std::vector<int> path(1, 0); // the nodes along the word placed before, by depth
    std::u16string_view before;
    for (const int id : byText) {
        const std::u16string_view text = units(id);
        size_t common = 0;
        while (common < text.size() && common < before.size() && text[common] == before[common])
            ++common;
        // The last child made so far under the node where this word branches off.
        int sibling = path.size() > common + 1 ? path[common + 1] : -1;
        path.resize(common + 1);
        for (size_t depth = common; depth < text.size(); ++depth) {
            const int node = int(model->m_nodes.size());
            model->m_nodes.emplace_back();
            model->m_nodes[node].unit = text[depth];
            parents.push_back(path.back());
            if (sibling >= 0)
                model->m_nodes[sibling].nextSibling = node;
            else
                model->m_nodes[path.back()].firstChild = node;
            sibling = -1;
            path.push_back(node);
        }
        ends[id] = path.back();
        before = text;
    }
    std::sort(ranked.begin(), ranked.end(), [&model](int a, int b) { return model->ranksBefore(a, b); });
    for (const int id : ranked) {
        for (int node = ends[id]; node >= 0; node = parents[node]) {
            Node &n = model->m_nodes[node];
            if (n.bestSize < candidatesPerNode)
                n.best[n.bestSize++] = id;
        }
    }
    return model;
}

std::shared_ptr<PredictionModel> PredictionModel::load(SQLite::Database &db, const QString &profileId)
{
    return build(*read(db, profileId));
}

int PredictionModel::idOf(const QString &word) const
{
    return m_ids.value(word, -1);
}

int PredictionModel::intern(const QString &word)
{
    const auto it = m_ids.constFind(word);
    if (it != m_ids.constEnd())
        return *it;
    const int id = int(m_words.size());
    m_ids.insert(word, id);
    m_words.push_back(word);
    m_counts.push_back(0);
    m_heads.push_back(headOf(word));
    m_followers.emplace_back();
    return id;
}

PredictionModel::Head PredictionModel::headOf(const QString &text)
{
    Head head;
    head.length = int(text.size());
    for (int i = 0; i < 4; ++i) {
        head.units <<= 16;
        if (i < text.size())
            head.units |= text.at(i).unicode();
    }
    return head;
}

void PredictionModel::offer(Node &node, int word)
{
    int *best = node.best.data();
    int size = node.bestSize;
    const int at = int(std::find(best, best + size, word) - best);
    if (at < size) {
        std::copy(best + at + 1, best + size, best + at);
        --size;
    } else if (size == candidatesPerNode && !ranksBefore(word, best[size - 1])) {
        return;
    }
    int pos = 0;
    while (pos < size && ranksBefore(best[pos], word))
        ++pos;
    if (size == candidatesPerNode)
        --size; // the last candidate drops out
    std::copy_backward(best + pos, best + size, best + size + 1);
    best[pos] = word;
    node.bestSize = size + 1;
}

int PredictionModel::child(int node, char16_t unit) const
{
    for (int c = m_nodes[node].firstChild; c >= 0 && m_nodes[c].unit <= unit; c = m_nodes[c].nextSibling)
        if (m_nodes[c].unit == unit)
            return c;
    return -1;
}

void PredictionModel::place(int word)
{
    if (m_counts[word] <= 0)
        return; // known only as a previous word: not a suggestion
    const QString &text = m_words[word];
    int node = 0;
    offer(m_nodes[0], word);
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        // The last child before `unit`, if any, and the first one from it on.
        int before = -1;
        int at = m_nodes[node].firstChild;
        while (at >= 0 && m_nodes[at].unit < unit) {
            before = at;
            at = m_nodes[at].nextSibling;
        }
        if (at < 0 || m_nodes[at].unit != unit) {
            const int next = int(m_nodes.size());
            m_nodes.emplace_back(); // may move the nodes: refer to them by index only
            m_nodes[next].unit = unit;
            m_nodes[next].nextSibling = at;
            if (before >= 0)
                m_nodes[before].nextSibling = next;
            else
                m_nodes[node].firstChild = next;
            at = next;
        }
        node = at;
        offer(m_nodes[node], word);
    }
}

const PredictionModel::Node *PredictionModel::nodeFor(const QString &prefix) const
{
    int node = 0;
    for (const QChar c : prefix) {
        node = child(node, c.unicode());
        if (node < 0)
            return nullptr;
    }
    return &m_nodes[node];
}

bool PredictionModel::begins(int word, const QString &prefix, const Head &head) const
{
    if (head.length == 0)
        return true;
    const Head &w = m_heads[word];
    if (w.length < head.length)
        return false;
    const int units = std::min(head.length, 4);
    const quint64 mask = ~quint64(0) << (64 - 16 * units);
    if ((w.units & mask) != head.units)
        return false;
    return head.length <= 4 || m_words[word].startsWith(prefix);
}

void PredictionModel::bump(std::vector<Follower> &followers, int word, qint64 amount)
{
    auto it = std::find_if(followers.begin(), followers.end(), [word](const Follower &f) { return f.word == word; });
    if (it == followers.end()) {
        followers.push_back({word, 0});
        it = followers.end() - 1;
    }
    it->count += amount;
    const Follower moved = *it;
    const auto to = std::partition_point(followers.begin(), it, [&moved](const Follower &f) {
        return f.count > moved.count || (f.count == moved.count && f.word < moved.word);
    });
    std::rotate(to, it, it + 1);
}

void PredictionModel::addWord(const QString &word, qint64 amount)
{
    const int id = intern(word);
    m_counts[id] += amount;
    place(id);
}

void PredictionModel::addFollower(const QString &previous, const QString &word)
{
    const int p = intern(previous);
    const int w = intern(word);
    bump(m_followers[p], w, 1);
}

QStringList PredictionModel::suggest(const QString &prefix, const QString &previous) const
{
    const Node *node = nodeFor(prefix);
    if (!node)
        return {}; // no known word begins with it, not even a follower
    std::array<int, maxSuggestions> chosen{};
    int count = 0;
    auto words = [&] {
        QStringList out;
        out.reserve(count);
        for (int i = 0; i < count; ++i)
            out << m_words[chosen[i]];
        return out;
    };
    if (!previous.isEmpty()) {
        const int p = idOf(previous);
        if (p >= 0) {
            const Head head = headOf(prefix);
            for (const Follower &f : m_followers[p]) {
                if (!begins(f.word, prefix, head))
                    continue;
                chosen[count++] = f.word;
                if (count == maxSuggestions)
                    return words();
            }
        }
    }
    for (int i = 0; i < node->bestSize && count < maxSuggestions; ++i) {
        const int w = node->best[i];
        if (std::find(chosen.begin(), chosen.begin() + count, w) == chosen.begin() + count)
            chosen[count++] = w;
    }
    return words();
}

qint64 PredictionModel::wordCount(const QString &word) const
{
    const int id = idOf(word);
    return id < 0 ? 0 : m_counts[id];
}

qint64 PredictionModel::followerCount(const QString &previous, const QString &word) const
{
    const int p = idOf(previous);
    const int w = idOf(word);
    if (p < 0 || w < 0)
        return 0;
    for (const Follower &f : m_followers[p])
        if (f.word == w)
            return f.count;
    return 0;
}

// ---- PredictionService ----------------------------------------------------------------------

PredictionService::PredictionService(AppDatabase &db, QObject *parent)
    : QObject(parent)
    , m_db(db)
    , m_model(std::make_shared<PredictionModel>())
{
}

PredictionService::~PredictionService() = default;

QString PredictionService::normalize(const QString &text)
{
    return text.trimmed().toLower();
}

void PredictionService::replaceModel(std::shared_ptr<PredictionModel> next)
{
    std::shared_ptr<PredictionModel> old = std::exchange(m_model, std::move(next));
    // A large model takes a few milliseconds to free: not on the UI thread.
    if (old && old->wordTotal() > 10000)
        QThreadPool::globalInstance()->start([old]() mutable { old.reset(); });
}

QCoro::Task<void> PredictionService::ensureLoaded(QString profileId)
{
    if (m_loadedProfileId == profileId)
        co_return;
    QPointer<PredictionService> self(this);
    if (m_loadingProfileId != profileId) {
        // Another profile's words are never suggested meanwhile.
        ++m_generation;
        replaceModel(std::make_shared<PredictionModel>());
        const bool wasLoaded = m_loadedProfileId.has_value();
        m_loadedProfileId.reset();
        m_learntWhileLoading.clear();
        m_loadingProfileId = profileId;
        // The database worker only reads; the model is built on the thread pool, so that the
        // worker is free again for the next job (a word being logged) as soon as possible.
        m_loading = m_db.run([profileId](SQLite::Database &c) { return PredictionModel::read(c, profileId); })
                        .then(QtFuture::Launch::Async, [](std::shared_ptr<PredictionModel::Source> source) {
                            auto model = PredictionModel::build(*source);
                            *source = {}; // freed here, not on the UI thread where the futures end
                            return model;
                        });
        if (wasLoaded)
            Q_EMIT loadedChanged();
    }
    const int generation = m_generation;
    auto job = m_loading; // a second call for the same profile waits for the same read
    std::shared_ptr<PredictionModel> model;
    try {
        model = co_await job;
    } catch (...) {
        if (self && generation == m_generation) {
            m_loadingProfileId.reset();
            m_loading = {};
            m_learntWhileLoading.clear();
        }
        throw;
    }
    if (!self || generation != m_generation || m_loadedProfileId == profileId)
        co_return; // superseded by another profile, or already applied by the first caller
    for (const auto &[previous, word] : m_learntWhileLoading) {
        const QString w = normalize(word);
        model->addWord(w, 3);
        const QString p = previous ? normalize(*previous) : QString();
        if (!p.isEmpty())
            model->addFollower(p, w);
    }
    m_learntWhileLoading.clear();
    replaceModel(std::move(model));
    m_loadedProfileId = profileId;
    m_loadingProfileId.reset();
    m_loading = {};
    Q_EMIT loadedChanged();
}

QStringList PredictionService::suggest(const QString &currentWord, const std::optional<QString> &previousWord) const
{
    return m_model->suggest(normalize(currentWord), previousWord ? normalize(*previousWord) : QString());
}

void PredictionService::learn(const std::optional<QString> &previousWord, const QString &word)
{
    const QString w = normalize(word);
    if (w.isEmpty())
        return;
    m_model->addWord(w, 3);
    const QString p = previousWord ? normalize(*previousWord) : QString();
    if (!p.isEmpty())
        m_model->addFollower(p, w);
    if (m_loadingProfileId)
        m_learntWhileLoading.emplace_back(previousWord, word);
}

} // namespace zorvi
