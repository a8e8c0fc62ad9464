#pragma once

#include <QCoroTask>
#include <QHash>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>

namespace zorvi {

class AppDatabase;

// The starter vocabulary cannot be used to build a board.
class StarterVocabularyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Language codes that have starter labels: "de", "en" and every code with a label file
// "assets/vocab/labels_<code>.json" in the bundle. Computed once per process.
const QSet<QString> &translatedLabelLanguages();
// Same rule, over a given list of asset paths.
QSet<QString> labelLanguagesIn(const QStringList &assetPaths);

// A starter "sym" value as a symbol path: "" stays "", a value with "/" is taken under
// "assets/symbols/", any other under the default set "assets/symbols/mulberry/".
QString starterSymbolPath(const QString &sym);

// A label file's overrides: starter button id to label (values that are not strings taken as
// their text form). A missing or undecodable file gives an empty map.
QHash<QString, QString> readLabelFile(const std::optional<QString> &text);

// Where the seeder reads the starter vocabulary and the label files from.
struct StarterSource {
    std::function<QString()> starterText;
    // The label file's text for a language, or nothing when it has none.
    std::function<std::optional<QString>(const QString &code)> labelText;

    // The files shipped with the application.
    static StarterSource bundled();
};

// Creates complete new profiles with a starter board. Holds the database and nothing else.
class VocabSeeder {
public:
    explicit VocabSeeder(AppDatabase &db, StarterSource source = StarterSource::bundled());

    // Creates a profile named `name` speaking `languageCode` with one board copied from the
    // starter vocabulary, all in one transaction; returns the new profile's id. Fails as a
    // whole, leaving no row behind, when the starter vocabulary is unusable.
    QCoro::Task<QString> createSeededProfile(const QString &languageCode, const QString &name);
    // The first run: the id of the oldest profile when there is one, else of a profile seeded as
    // createSeededProfile does. The check and the seeding are one write transaction, so two
    // processes starting together on a new file end with one profile.
    QCoro::Task<QString> seedFirstProfile(const QString &languageCode, const QString &name);

private:
    AppDatabase &m_db;
    StarterSource m_source;
};

} // namespace zorvi
