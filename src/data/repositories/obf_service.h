#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <stdexcept>

namespace zorvi {

class AppDatabase;

// A board file or board set that cannot be imported, or a board that cannot be exported.
class ObfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Exchanges boards with other AAC programs through the Open Board Format: a single board
// (.obf, one JSON object) or a board set (.obz, a ZIP archive of board files with a manifest).
// Only names, labels, spoken texts, grid positions, folder links and the hidden flag are read;
// colours and pictures of an imported file are not. Holds the database and nothing else.
class ObfService {
public:
    explicit ObfService(AppDatabase &db);

    // Imports the file as a new profile speaking `languageCode` and returns its id. The whole
    // import is one transaction: a file that cannot be read leaves the database as it was.
    QCoro::Task<QString> importObfOrObz(QByteArray bytes, QString fileName, QString languageCode);

    // The profile's board as an .obz archive, in memory.
    QCoro::Task<QByteArray> exportProfileAsObz(QString profileId);

private:
    AppDatabase &m_db;
};

// The largest archive entry, and the largest sum of entries, an import unpacks (a board set
// of many thousands of buttons is a few megabytes).
inline constexpr qint64 obfMaxEntryBytes = 64LL * 1024 * 1024;
inline constexpr qint64 obfMaxArchiveBytes = 256LL * 1024 * 1024;

} // namespace zorvi
