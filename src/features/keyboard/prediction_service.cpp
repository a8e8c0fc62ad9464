#include "features/keyboard/prediction_service.h"

#include "data/db/app_database.h"

#include <QCoroFuture>
#include <QPointer>
#include <QThreadPool>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <algorithm>

namespace zorvi {

// ---- PredictionModel ------------------------------------------------------------------------

std::shared_ptr<PredictionModel> PredictionModel::load(SQLite::Database &db, const QString &profileId)
{
    auto model = std::make_shared<PredictionModel>();
    const std::string profile = profileId.toStdString();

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
        if (word.isEmpty())
            continue;
        const int id = model->intern(word);
        model->m_counts[id] += 1;
    }

    // Usage: 3 for each logged word, and the pairs along the whole log in the order written.
    // A log repeats few distinct texts many times: each is normalised once.
    SQLite::Statement logs(db, "SELECT word FROM usage_logs WHERE profile_id = ? ORDER BY id");
    logs.bind(1, profile);
    QHash<QByteArray, int> byText;
    QHash<quint64, qint64> pairs;
    int previous = -1;
    while (logs.executeStep()) {
        const SQLite::Column column = logs.getColumn(0);
        const char *raw = column.getText();
        const int size = column.getBytes();
        int id;
        const auto known = byText.constFind(QByteArray::fromRawData(raw, size));
        if (known != byText.constEnd()) {
            id = *known;
        } else {
            const QString word = PredictionService::normalize(QString::fromUtf8(raw, size));
            id = word.isEmpty() ? -1 : model->intern(word);
            byText.insert(QByteArray(raw, size), id);
        }
        if (id < 0)
            continue; // a blank row: the previous word stays
        model->m_counts[id] += 3;
        if (previous >= 0)
            pairs[(quint64(quint32(previous)) << 32) | quint32(id)] += 1;
        previous = id;
    }

    for (auto it = pairs.constBegin(); it != pairs.constEnd(); ++it)
        model->m_followers[int(it.key() >> 32)].push_back({int(it.key() & 0xffffffffu), it.value()});
    for (auto &followers : model->m_followers)
        std::sort(followers.begin(), followers.end(), [](const Follower &a, const Follower &b) {
            return a.count > b.count || (a.count == b.count && a.word < b.word);
        });
    for (int id = 0; id < model->wordTotal(); ++id)
        model->place(id);
    return model;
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

void PredictionModel::place(int word)
{
    if (m_counts[word] <= 0)
        return; // known only as a previous word: not a suggestion
    const QString &text = m_words[word];
    int node = 0;
    offer(m_nodes[0], word);
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        auto &children = m_nodes[node].children;
        auto it = std::lower_bound(children.begin(), children.end(), unit,
                                   [](const std::pair<char16_t, int> &child, char16_t u) { return child.first < u; });
        int next;
        if (it != children.end() && it->first == unit) {
            next = it->second;
        } else {
            next = int(m_nodes.size());
            children.insert(it, {unit, next});
            m_nodes.emplace_back(); // may move the nodes: refer to them by index only
        }
        node = next;
        offer(m_nodes[node], word);
    }
}

const PredictionModel::Node *PredictionModel::nodeFor(const QString &prefix) const
{
    int node = 0;
    for (const QChar c : prefix) {
        const auto &children = m_nodes[node].children;
        const char16_t unit = c.unicode();
        auto it = std::lower_bound(children.begin(), children.end(), unit,
                                   [](const std::pair<char16_t, int> &child, char16_t u) { return child.first < u; });
        if (it == children.end() || it->first != unit)
            return nullptr;
        node = it->second;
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
        m_loading = m_db.run([profileId](SQLite::Database &c) { return PredictionModel::load(c, profileId); });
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
