// zorvi-aac-tool: the command-line companion. It works on the application's database file (or
// another one given with --database), opens it exactly as the application does, never seeds,
// and uses the application's own services.
#include "data/db/app_database.h"
#include "data/repositories/backup_service.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QCoroTask>
#include <QEventLoop>
#include <QtConcurrent>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <cstdio>
#include <exception>
#include <optional>

using namespace zorvi;

namespace {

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
    "\n"
    "Options:\n"
    "  --database FILE                 work on FILE instead (created when missing)\n"
    "  --help                          show this text\n"
    "\n"
    "Exit status: 0 on success, 1 on a failure (the reason on standard error), 2 on a usage error.\n";

constexpr int success = 0;
constexpr int failure = 1;
constexpr int usageError = 2;

void print(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, bytes.size(), stream);
    std::fflush(stream);
}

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
    std::optional<T> result;
    std::exception_ptr error;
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
    auto running = runner();
    if (!done)
        loop.exec();
    if (error)
        std::rethrow_exception(error);
    return std::move(*result);
}

template <class T>
QCoro::Task<T> asTask(QFuture<T> future)
{
    const T value = co_await future;
    co_return value;
}

int listProfiles(AppDatabase &db)
{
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

int run(QStringList arguments)
{
    QString databasePath;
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
            databasePath = argument.mid(11);
        } else if (argument.startsWith(QLatin1StringView("--")) ) {
            return usage(QStringLiteral("unknown option %1").arg(argument));
        } else {
            words << argument;
        }
    }
    if (words.isEmpty())
        return usage(QStringLiteral("no command given"));
    const QString command = words.takeFirst();
    const auto expect = [&](qsizetype count, const char *what) -> std::optional<int> {
        if (words.size() != count)
            return usage(QStringLiteral("%1 takes %2").arg(command, QString::fromUtf8(what)));
        return std::nullopt;
    };
    if (command != QLatin1StringView("profiles") && command != QLatin1StringView("export-backup")
        && command != QLatin1StringView("import-backup"))
        return usage(QStringLiteral("unknown command %1").arg(command));
    if (command == QLatin1StringView("profiles")) {
        if (auto bad = expect(0, "no arguments"))
            return *bad;
    } else if (command == QLatin1StringView("export-backup")) {
        if (auto bad = expect(2, "PROFILE_ID FILE"))
            return *bad;
    } else if (auto bad = expect(1, "FILE")) {
        return *bad;
    }

    try {
        AppDatabase db(databasePath.isEmpty() ? AppDatabase::defaultFilePath() : databasePath);
        if (command == QLatin1StringView("profiles"))
            return listProfiles(db);
        if (command == QLatin1StringView("export-backup"))
            return exportBackup(db, words[0], words[1]);
        return importBackup(db, words[0]);
    } catch (const std::exception &e) {
        print(stderr, QStringLiteral("zorvi-aac-tool: %1\n").arg(QString::fromUtf8(e.what()).simplified()));
        return failure;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Zorvi"));
    QCoreApplication::setApplicationName(QStringLiteral("Zorvi AAC"));
    return run(QCoreApplication::arguments().mid(1));
}
