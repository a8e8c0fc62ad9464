#pragma once

#include "data/db/records.h"

#include <QByteArray>
#include <QCoroTask>
#include <QDateTime>
#include <QString>
#include <stdexcept>

namespace SQLite {
class Database;
}

namespace zorvi {

class AppDatabase;
class ShareFacility;

// A backup that cannot be exported or imported; the message says what was wrong in plain words
// (the profiles section shows only its fixed message; the command-line tool shows this one).
class BackupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The profile backup document: a profile with its settings, boards, pages, buttons and phrases
// as one JSON object ("format" "zorvi-profile", "version" 1), read back as a new profile.
class BackupService {
public:
    // The message of a document whose "format" is not "zorvi-profile".
    static constexpr const char *notAProfileFile = "Not a Zorvi profile file";
    // A file larger than this is refused before it is read (a profile of 10 000 buttons takes
    // about 4 MB).
    static constexpr qint64 maxFileSize = 64 * 1024 * 1024;
    // Deeper nesting is refused before parsing (a backup document nests three levels).
    static constexpr int maxNesting = 64;

    // `share` is needed only by exportAndShare.
    explicit BackupService(AppDatabase &db, ShareFacility *share = nullptr);

    // The backup document of the profile, read in one read transaction so that it is one
    // consistent state. Fails when the profile does not exist.
    QCoro::Task<Json> exportProfileData(QString profileId);
    // Creates a new profile (new ids throughout) from a backup document in one transaction and
    // returns its id. Any fault refuses the document as a whole and leaves the database as it was.
    QCoro::Task<QString> importFromMap(Json document);
    // Exports the profile and hands it to the share facility as "zorvi_<name><stamp>.zorvi.json"
    // (JSON indented by two spaces); completes when the share facility returns.
    QCoro::Task<void> exportAndShare(QString profileId, QString profileName);
    // Reads, parses and imports a backup file; returns the new profile's id.
    QCoro::Task<QString> importProfile(QString filePath);

    // The profile name as it appears in a file name: ASCII letters, digits, "_" and "-" kept,
    // every other UTF-16 code unit replaced by "_".
    static QString safeFileName(const QString &profileName);
    // "zorvi_" + safe name + "yyyyMMdd_HHmm" + ".zorvi.json".
    static QString suggestedFileName(const QString &profileName, const QDateTime &at);
    // The "exportedAt" form: local time, "2025-03-01T14:05:09.123".
    static QString exportedAtText(const QDateTime &at);
    // Parses the bytes of a backup file; a document that is not JSON, nests too deeply or is not
    // a JSON object is a BackupError. Safe on any thread.
    static Json parseDocument(const QByteArray &bytes);
    // Reads a backup file and parses it (file not found, too large, ...: BackupError).
    static Json readDocumentFile(const QString &filePath);

private:
    AppDatabase &m_db;
    ShareFacility *m_share;
};

// The synchronous halves, run on the database connection (the worker, or a tool's own loop).
// Reads the document; the caller holds a read transaction around it.
Json readProfileDocument(SQLite::Database &db, const QString &profileId, const QDateTime &exportedAt);
// Writes the document as a new profile and returns its id; the caller holds the transaction.
// Validates the whole document before the first write.
QString writeProfileDocument(SQLite::Database &db, const Json &document);

} // namespace zorvi
