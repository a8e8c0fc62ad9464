// zorvi-aac-tool: the command-line companion. It works on the application's database file (or
// another one given with --database), opens it exactly as the application does, never seeds,
// and uses the application's own services.
#include "data/db/app_database.h"
#include "core/languages.h"
#include "data/repositories/backup_service.h"
#include "data/repositories/obf_service.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QCoroTask>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QtConcurrent>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <cstdio>
#include <exception>
#include <optional>

using namespace zorvi;

namespace {

// Printed whole for --help and after every usage error; the exit statuses it lists are the three
// constants below, so changing either means changing both.
const char *usageText =
    "Usage: zorvi-aac-tool [--database FILE] COMMAND [ARGUMENTS]\n"
    "\n"
    "Works on the Zorvi AAC database (default: zorvi_aac.sqlite in the documents folder).\n"
    "\n"
    "Commands:\n"
    "  profiles                        list the profiles, oldest first: id, name and language\n"
    "                                  code, separated by tabs\n"
    "  export-backup PROFILE_ID FILE   write the profile's backup document to FILE\n"
    "  import-backup FILE              import a backup document as a new profile and print\n"
    "                                  the new profile's id\n"
    "  import-board FILE               import an Open Board Format board (.obf) or board set\n"
    "                                  (.obz) as a new profile and print the new profile's id\n"
    "  export-board PROFILE_ID FILE    write the profile's board as an .obz board set to FILE\n"
    "\n"
    "Options:\n"
    "  --database FILE                 work on FILE instead (created when missing)\n"
    "  --language CODE                 with import-board: the new profile's language (default:\n"
    "                                  the oldest profile's, else the system's)\n"
    "  --help                          show this text\n"
    "\n"
    "Exit status: 0 on success, 1 on a failure (the reason on standard error), 2 on a usage error.\n";

constexpr int success = 0;
constexpr int failure = 1;
constexpr int usageError = 2;

// Writes the UTF-8 bytes directly and flushes at once, so text sent to standard output and
// standard error appears in the order it was printed, even when both go to one file.
void print(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, bytes.size(), stream);
    std::fflush(stream);
}

// Prefixes the problem with the tool's name, appends the full usage text on standard error and
// hands back status 2, so callers can return its result directly.
int usage(const QString &problem)
{
    print(stderr, QStringLiteral("zorvi-aac-tool: %1\n\n").arg(problem) + QString::fromUtf8(usageText));
    return usageError;
}

// Runs a task to its end on this thread's event loop; its exception is rethrown here.
template <class T>
T await(QCoro::Task<T> task)
{
    QEventLoop loop;
    // The optional lets T lack a default constructor; it stays empty when the task threw, which is
    // why the error check below comes before the dereference.
    std::optional<T> result;
    std::exception_ptr error;
    // done covers a task that finishes before the loop starts: the runner has then already called
    // quit(), and exec() would wait with nothing left to end it.
    bool done = false;
    auto runner = [&]() -> QCoro::Task<void> {
        try {
            result.emplace(co_await task);
        } catch (...) {
            error = std::current_exception();
        }
        done = true;
        loop.quit();
    };
    // running holds the runner's task object until await returns; the lambda captures this frame's
    // locals by reference, so it has to finish before the frame ends.
    auto running = runner();
    if (!done)
        loop.exec();
    if (error)
        std::rethrow_exception(error);
    return std::move(*result);
}

// Turns a QFuture, such as the one AppDatabase::run returns, into a task that await can drive on
// the event loop.
template <class T>
QCoro::Task<T> asTask(QFuture<T> future)
{
    const T value = co_await future;
    co_return value;
}

int listProfiles(AppDatabase &db)
{
    // The whole listing is built inside the database job and printed once; rowid breaks ties so
    // profiles with equal creation times still list in a fixed order, each as one line of id, tab,
    // name, tab, code.
    auto job = db.run([](SQLite::Database &connection) {
        SQLite::Statement query(connection, "SELECT id, name, language_code FROM profiles ORDER BY created_at ASC, rowid ASC");
        QString lines;
        while (query.executeStep()) {
            lines += QString::fromUtf8(query.getColumn(0).getText()) + QLatin1Char('\t')
                + QString::fromUtf8(query.getColumn(1).getText()) + QLatin1Char('\t')
                + QString::fromUtf8(query.getColumn(2).getText()) + QLatin1Char('\n');
        }
        return lines;
    });
    print(stdout, await(asTask(job)));
    return success;
}

int exportBackup(AppDatabase &db, const QString &profileId, const QString &file)
{
    BackupService service(db);
    const Json document = await(service.exportProfileData(profileId));
    // Two-space indent, non-ASCII kept as UTF-8 instead of escaped, and invalid UTF-8 replaced
    // with U+FFFD instead of throwing, so a stray byte in profile text does not abort the export.
    writeFileAtomically(file, QByteArray::fromStdString(document.dump(2, ' ', false, Json::error_handler_t::replace)));
    return success;
}

int importBackup(AppDatabase &db, const QString &file)
{
    BackupService service(db);
    const QString id = await(service.importProfile(file));
    print(stdout, id + QLatin1Char('\n'));
    return success;
}

// The language of a board import: the oldest profile's, else the system's.
QString defaultLanguage(AppDatabase &db)
{
    auto job = db.run([](SQLite::Database &connection) {
        SQLite::Statement query(connection,
                                "SELECT language_code FROM profiles ORDER BY created_at ASC, rowid ASC LIMIT 1");
        return query.executeStep() ? QString::fromUtf8(query.getColumn(0).getText()) : QString();
    });
    const QString oldest = await(asTask(job));
    // An empty result covers both an empty table and an oldest profile with an empty code; either
    // way the system language is used.
    return oldest.isEmpty() ? detectSystemLanguage() : oldest;
}

int importBoard(AppDatabase &db, const QString &file, QString languageCode)
{
    QFile input(file);
    // An unreadable file throws before the database is touched; run turns that into status 1.
    if (!input.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("cannot read %1: %2").arg(file, input.errorString()).toStdString());
    const QByteArray bytes = input.readAll();
    // The default is looked up only when no language was given, so an explicit --language spares
    // the query.
    if (languageCode.isEmpty())
        languageCode = defaultLanguage(db);
    ObfService service(db);
    const QString id = await(service.importObfOrObz(bytes, QFileInfo(file).fileName(), languageCode));
    print(stdout, id + QLatin1Char('\n'));
    return success;
}

int exportBoard(AppDatabase &db, const QString &profileId, const QString &file)
{
    ObfService service(db);
    // If the export throws, writeFileAtomically is never called and the file is not written.
    writeFileAtomically(file, await(service.exportProfileAsObz(profileId)));
    return success;
}

// Options may appear anywhere among the words; everything that needs no database is checked before
// it is opened. --help wins only if no unknown option came first: --bogus --help is a usage error,
// --help --bogus prints help.
int run(QStringList arguments)
{
    QString databasePath;
    QString languageCode;
    QStringList words;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1StringView("--help") || argument == QLatin1StringView("-h")) {
            print(stdout, QString::fromUtf8(usageText));
            return success;
        }
        if (argument == QLatin1StringView("--database")) {
            if (i + 1 >= arguments.size())
                return usage(QStringLiteral("--database needs a file"));
            databasePath = arguments[++i];
        } else if (argument.startsWith(QLatin1StringView("--database="))) {
            // Both prefixes --database= and --language= are 11 characters long, so mid(11) keeps
            // just the value; a later occurrence of an option overrides an earlier one.
            databasePath = argument.mid(11);
        } else if (argument == QLatin1StringView("--language")) {
            if (i + 1 >= arguments.size())
                return usage(QStringLiteral("--language needs a language code"));
            languageCode = arguments[++i];
        } else if (argument.startsWith(QLatin1StringView("--language="))) {
            languageCode = argument.mid(11);
        } else if (argument.startsWith(QLatin1StringView("--")) ) {
            return usage(QStringLiteral("unknown option %1").arg(argument));
        } else {
            words << argument;
        }
    }
    if (words.isEmpty())
        return usage(QStringLiteral("no command given"));
    const QString command = words.takeFirst();
    // Prints usage and yields status 2 when the number of remaining words differs, otherwise
    // nullopt.
    const auto expect = [&](qsizetype count, const char *what) -> std::optional<int> {
        if (words.size() != count)
            return usage(QStringLiteral("%1 takes %2").arg(command, QString::fromUtf8(what)));
        return std::nullopt;
    };
    static const QStringList commands = {QStringLiteral("profiles"), QStringLiteral("export-backup"),
                                         QStringLiteral("import-backup"), QStringLiteral("import-board"),
                                         QStringLiteral("export-board")};
    if (!commands.contains(command))
        return usage(QStringLiteral("unknown command %1").arg(command));
    // A null code means the option never appeared, which is allowed; an explicit blank value such
    // as --language ' ' is rejected instead of falling back to the default.
    if (!languageCode.isNull() && command != QLatin1StringView("import-board"))
        return usage(QStringLiteral("--language goes with import-board"));
    if (!languageCode.isNull() && languageCode.trimmed().isEmpty())
        return usage(QStringLiteral("--language needs a language code"));
    if (command == QLatin1StringView("profiles")) {
        if (auto bad = expect(0, "no arguments"))
            return *bad;
    } else if (command.startsWith(QLatin1StringView("export-"))) {
        if (auto bad = expect(2, "PROFILE_ID FILE"))
            return *bad;
    } else if (auto bad = expect(1, "FILE")) {
        return *bad;
    }

    try {
        // The constructor and every service call may throw; each std::exception ends in the catch
        // below.
        AppDatabase db(databasePath.isEmpty() ? AppDatabase::defaultFilePath() : databasePath);
        if (command == QLatin1StringView("profiles"))
            return listProfiles(db);
        if (command == QLatin1StringView("export-backup"))
            return exportBackup(db, words[0], words[1]);
        if (command == QLatin1StringView("import-board"))
            return importBoard(db, words[0], languageCode.trimmed());
        if (command == QLatin1StringView("export-board"))
            return exportBoard(db, words[0], words[1]);
        // Validation leaves import-backup as the only remaining command.
        return importBackup(db, words[0]);
    } catch (const std::exception &e) {
        // simplified() folds newlines and runs of spaces so each reason prints on one line.
        print(stderr, QStringLiteral("zorvi-aac-tool: %1\n").arg(QString::fromUtf8(e.what()).simplified()));
        return failure;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The names are set before run resolves any path, so Qt's per-application locations and
    // settings follow the same names the application uses; mid(1) drops the program's own name.
    QCoreApplication::setOrganizationName(QStringLiteral("Zorvi"));
    QCoreApplication::setApplicationName(QStringLiteral("Zorvi AAC"));
    return run(QCoreApplication::arguments().mid(1));
}
