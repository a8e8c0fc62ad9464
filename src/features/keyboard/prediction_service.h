#pragma once

#include <QCoroTask>
#include <QFuture>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace SQLite {
class Database;
}

namespace zorvi {

class AppDatabase;

// The counts that word prediction works from, for one profile: how strongly each word is known
// (1 per word button, 3 per logged use) and which word followed which, how often.
//
// Built so that a suggestion costs the same however long the log is: every prefix of every
// known word has a node that keeps its best candidates (count descending, then the order in
// which the words were first seen), and each word's followers are kept in that same order.
// Counts only grow, so these lists stay exact as words are learnt.
class PredictionModel {
public:
    static constexpr int maxSuggestions = 8;

    // What the database holds for one profile, in a form quick to read and small to pass on:
    // each distinct normalised word once (in the order first seen: buttons, then the log), its
    // count of word buttons, and the log as a sequence of word numbers. Log rows whose word is
    // blank are left out, so the chain of pairs runs on past them.
    struct Source {
        std::vector<QString> words;
        std::vector<qint64> buttonCounts; // by word number
        std::vector<qint32> log;          // in the order written
    };

    // Reads a profile's board buttons and usage log (on the database worker). Each distinct raw
    // text of the log is normalised once; the rows themselves are read without allocating.
    static std::shared_ptr<Source> read(SQLite::Database &db, const QString &profileId);
    // The model from what was read (on any thread: it touches nothing shared).
    static std::shared_ptr<PredictionModel> build(const Source &source);
    // Both of the above in turn.
    static std::shared_ptr<PredictionModel> load(SQLite::Database &db, const QString &profileId);

    // Adds `amount` to a word's count (the word is normalised and not empty).
    void addWord(const QString &word, qint64 amount);
    // Adds one use of `word` right after `previous` (both normalised and not empty).
    void addFollower(const QString &previous, const QString &word);

    // Up to 8 words: the followers of `previous` that begin with `prefix`, then the most
    // frequent words that begin with it. Both already normalised; an empty previous word has
    // no followers.
    QStringList suggest(const QString &prefix, const QString &previous) const;

    qint64 wordCount(const QString &word) const;
    qint64 followerCount(const QString &previous, const QString &word) const;
    int wordTotal() const { return int(m_words.size()); }
    bool isEmpty() const { return m_words.empty(); }

private:
    // Room for 8 suggestions after at most 7 followers already listed.
    static constexpr int candidatesPerNode = 2 * maxSuggestions;

    // Children are a list through the nodes themselves, sorted by code unit: no allocation of
    // its own per node.
    struct Node {
        int firstChild = -1;
        int nextSibling = -1;
        char16_t unit = 0;
        quint8 bestSize = 0;
        std::array<int, candidatesPerNode> best;
    };
    struct Follower {
        int word;
        qint64 count;
    };
    // The first four UTF-16 code units of a word, to test a short prefix with one comparison.
    struct Head {
        quint64 units = 0;
        int length = 0;
    };

    int idOf(const QString &word) const;
    int intern(const QString &word);
    // Before `b` in suggestion order: higher count, then seen first.
    bool ranksBefore(int a, int b) const
    {
        return m_counts[a] > m_counts[b] || (m_counts[a] == m_counts[b] && a < b);
    }
    void offer(Node &node, int word);
    // Walks (and grows) the trie along `word`, offering it to every node on the way.
    void place(int word);
    int child(int node, char16_t unit) const;
    const Node *nodeFor(const QString &prefix) const;
    bool begins(int word, const QString &prefix, const Head &head) const;
    static Head headOf(const QString &text);
    void bump(std::vector<Follower> &followers, int word, qint64 amount);

    QHash<QString, int> m_ids;
    std::vector<QString> m_words;
    std::vector<qint64> m_counts;
    std::vector<Head> m_heads;
    std::vector<std::vector<Follower>> m_followers; // by previous word, in suggestion order
    std::vector<Node> m_nodes = std::vector<Node>(1); // the root is the empty prefix
};

// Word prediction for the keyboard: one instance for the process. The model is read from the
// database for one profile at a time, off the UI thread, and only when the profile differs from
// the one loaded; after that it changes only through learn.
class PredictionService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through Providers")
    Q_PROPERTY(QString loadedProfileId READ loadedProfileIdOrEmpty NOTIFY loadedChanged)

public:
    explicit PredictionService(AppDatabase &db, QObject *parent = nullptr);
    ~PredictionService() override;

    // Makes the model hold the profile's data. A database error ends the call with that error
    // and leaves the model empty and nothing loaded, so the next call reads again.
    QCoro::Task<void> ensureLoaded(QString profileId);
    // At once, without the database.
    QStringList suggest(const QString &currentWord, const std::optional<QString> &previousWord) const;
    // One use of `word` after `previousWord`, in memory only (the caller logs the word).
    void learn(const std::optional<QString> &previousWord, const QString &word);
    // Trimmed, then lower case by the locale-independent Unicode mapping.
    static QString normalize(const QString &text);

    const std::optional<QString> &loadedProfileId() const { return m_loadedProfileId; }
    QString loadedProfileIdOrEmpty() const { return m_loadedProfileId.value_or(QString()); }
    const PredictionModel &model() const { return *m_model; }

Q_SIGNALS:
    void loadedChanged();

private:
    void replaceModel(std::shared_ptr<PredictionModel> next);

    AppDatabase &m_db;
    std::shared_ptr<PredictionModel> m_model;
    std::optional<QString> m_loadedProfileId;
    // The load under way, if any; words learnt meanwhile are replayed on the loaded model.
    std::optional<QString> m_loadingProfileId;
    QFuture<std::shared_ptr<PredictionModel>> m_loading;
    std::vector<std::pair<std::optional<QString>, QString>> m_learntWhileLoading;
    int m_generation = 0;
};

} // namespace zorvi
