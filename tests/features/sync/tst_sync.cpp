/*
 * Tests the cloud sync layer: SyncConfig's URL rules, share codes, query encoding, the exact HTTP
 * requests SyncService sends, its handling of broken or missing answers, token refresh, sign-out
 * and the settings section in the real window. Offline cases use FakeBackend, a local QTcpServer
 * that parses each request and answers with whatever its respond function returns; answerWith
 * makes it sign everyone in. Cases that need real accounts use the local backend started once in
 * initTestCase, and skip through REQUIRE_BACKEND when it could not start. Each App owns its
 * temporary database and providers, and waits for the active profile before a test uses it.
 */
#include "app/app_providers.h"
#include "features/sync/session_store.h"
#include "features/sync/sync_service.h"
#include "features/sync/sync_state.h"
#include "features/talker/board_state.h"
#include "features/talker/tts_engine.h"
#include "l10n/app_localizations.h"
#include "platform/preferences.h"
#include "profile/active_profile.h"
#include "support/main_view.h"
#include "support/test_support.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtQml/qqmlextensionplugin.h>

// Registers the named static QML plugin in this binary for the window case.
Q_IMPORT_QML_PLUGIN(ZorviPlugin)

using namespace zorvi;
using namespace zorvi::test;

namespace {

// The one password used for every account; tests check that it never appears in an error message.
const QString password = QStringLiteral("Secret-pass-123");

// The local backend of the tests (tests/cloud/backend), started once for the whole program.
struct LocalBackend {
    // Used only when the wrapper's environment variable does not name a folder.
    QTemporaryDir ownDir;
    // The test's wrapper names a folder, which it cleans up even after a crash.
    QDir dir{qEnvironmentVariableIsSet("ZORVI_TEST_BACKEND_DIR") ? qEnvironmentVariable("ZORVI_TEST_BACKEND_DIR")
                                                                : ownDir.path()};
    // Filled from backend.env by start. It stays unconfigured when start fails, and
    // REQUIRE_BACKEND reads exactly that.
    SyncConfig config;
    // Set only when a prerequisite is missing. An empty reason with an unconfigured config means
    // the script itself failed, which initTestCase turns into a failure rather than a skip.
    QString skipReason;

    // ZORVI_SOURCE_DIR is a compile-time string literal joined with the suffix, so the script is
    // found from the source tree wherever the test runs.
    static QString script() { return QStringLiteral(ZORVI_SOURCE_DIR "/tests/cloud/backend"); }

    bool start()
    {
        // Checks a fixed installation path for the database server; without it every backend test
        // is skipped with this reason.
        if (!QFile::exists(QStringLiteral("/usr/lib/postgresql/15/bin/postgres"))) {
            skipReason = QStringLiteral("PostgreSQL 15 is not installed");
            return false;
        }
        if (QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty()) {
            skipReason = QStringLiteral("node is not installed");
            return false;
        }
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Runs the script with "start" and the folder, allowing 120 seconds. A timeout or a
        // nonzero exit returns false with no skip reason.
        process.start(script(), {QStringLiteral("start"), dir.path()});
        if (!process.waitForFinished(120000) || process.exitCode() != 0)
            return false;
        QFile env(dir.filePath(QStringLiteral("backend.env")));
        if (!env.open(QIODevice::ReadOnly))
            return false;
        // Each line is KEY=value. Both prefixes are 15 characters long, so mid(15) is exactly the
        // value.
        for (const QByteArray &line : env.readAll().split('\n')) {
            if (line.startsWith("ZORVI_SYNC_URL="))
                config.projectUrl = QUrl(QString::fromUtf8(line.mid(15)));
            else if (line.startsWith("ZORVI_SYNC_KEY="))
                config.clientKey = QString::fromUtf8(line.mid(15));
        }
        // True only when both the URL and the key were found.
        return config.configured();
    }
    void stop()
    {
        // Only a backend that started is stopped.
        if (config.configured())
            QProcess::execute(script(), {QStringLiteral("stop"), dir.path()});
    }
};

// Global so that initTestCase, cleanupTestCase and the REQUIRE_BACKEND macro share one instance.
LocalBackend *backend = nullptr;

// A macro, so that QSKIP returns from the calling test function itself rather than from a helper.
#define REQUIRE_BACKEND()                                                                                              \
    do {                                                                                                               \
        if (!backend->config.configured())                                                                             \
            QSKIP(qPrintable(backend->skipReason));                                                                    \
    } while (false)

// A missing sync config leaves sync unset in the providers. The default preferences argument
// creates a fresh in-memory store for each call.
AppProviders::Overrides overridesFor(const QTemporaryDir &dir, std::optional<SyncConfig> sync,
                                     std::shared_ptr<Preferences> preferences = std::make_shared<MemoryPreferences>())
{
    AppProviders::Overrides overrides;
    overrides.databasePath = dir.filePath(QStringLiteral("zorvi_aac.sqlite"));
    overrides.preferences = std::move(preferences);
    overrides.systemLocale = QLocale(QStringLiteral("en_US"));
    overrides.ttsEngine = [] { return std::make_unique<RecordingTtsEngine>(); };
    overrides.syncConfig = std::move(sync);
    return overrides;
}

// The application's state over a temporary database holding the starter profile "Zorvi", talking
// to the given backend.
struct App {
    QTemporaryDir dir;
    AppProviders providers;

    // Allows 20 seconds for the first setup of a new database with its starter profile.
    explicit App(SyncConfig sync)
        : providers(overridesFor(dir, std::move(sync)))
    {
        QTRY_COMPARE_WITH_TIMEOUT(providers.activeProfileProvider()->status(), ActiveProfileNotifier::Ready, 20000);
    }
    SyncService &sync() { return *providers.syncServiceProvider(); }
    // Dereferences the active profile, so it is valid only once the status is Ready, which the
    // constructor waits for.
    Profile profile() { return *providers.activeProfileProvider()->value(); }
    qint64 profiles()
    {
        // Runs the query through the database provider; await blocks until its result is back.
        auto job = providers.databaseProvider().run(
            [](SQLite::Database &c) { return c.execAndGet("SELECT COUNT(*) FROM profiles").getInt64(); });
        return await(job);
    }
    QStringList profileNames()
    {
        auto job = providers.databaseProvider().run([](SQLite::Database &c) {
            QStringList names;
            // Sorts by creation time, then by rowid for equal times, so profiles keep the order in
            // which they were added. nameRoundTrip relies on this.
            SQLite::Statement q(c, "SELECT name FROM profiles ORDER BY created_at, rowid");
            while (q.executeStep())
                names << QString::fromStdString(q.getColumn(0).getString());
            return names;
        });
        return await(job);
    }
    // Renames the active profile in the database.
    void rename(const QString &name)
    {
        const QString id = profile().id;
        auto job = providers.databaseProvider().run([id, name](SQLite::Database &c) {
            SQLite::Statement q(c, "UPDATE profiles SET name = ? WHERE id = ?");
            q.bind(1, name.toStdString());
            q.bind(2, id.toStdString());
            q.exec();
        });
        await(job);
    }
};

// A millisecond timestamp plus a per-process counter, so accounts from earlier runs or earlier
// tests never share an address on the real backend.
QString uniqueEmail(const char *domain = "example.test")
{
    static int n = 0;
    return QStringLiteral("user%1-%2@%3").arg(QDateTime::currentMSecsSinceEpoch()).arg(++n).arg(QLatin1String(domain));
}

// Every file under the home folder that holds `secret` as plain text.
QStringList filesHolding(const QByteArray &secret)
{
    QStringList found;
    // Walks the whole home folder, hidden files included. Files of 64 MiB or more are skipped
    // without being read.
    QDirIterator it(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.size() < 64 * 1024 * 1024 && file.open(QIODevice::ReadOnly) && file.readAll().contains(secret))
            found << file.fileName();
    }
    return found;
}

// A stand-in for the backend that answers every request as the test says, so that the client can
// be given what the real one never sends: garbage, an HTML page, a cut-off body, a hang.
struct Request {
    QByteArray method;
    QByteArray target;
    QMap<QByteArray, QByteArray> headers; // lower-case names
    QByteArray body;
};

class FakeBackend : public QObject {
public:
    // The raw answer to a request; empty: no answer at all.
    std::function<QByteArray(const Request &)> respond;
    // Every complete request received, in order of arrival.
    QList<Request> requests;

    FakeBackend()
    {
        // Listens on loopback with a port chosen by the system; config reads that port back.
        server.listen(QHostAddress::LocalHost);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            // Drains all pending connections, so none waits for the next newConnection signal.
            while (QTcpSocket *socket = server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        });
    }
    SyncConfig config() const
    {
        // Plain HTTP is allowed only because the host is localhost, as configuration checks.
        return SyncConfig{QUrl(QStringLiteral("http://localhost:%1").arg(server.serverPort())), QStringLiteral("fake-key")};
    }
    QList<Request> to(const QByteArray &pathPrefix) const
    {
        QList<Request> result;
        for (const auto &r : requests)
            if (r.target.startsWith(pathPrefix))
                result << r;
        return result;
    }

    // claimedLength lets an answer announce more bytes than it carries. The "truncated pull" row
    // claims 5000, so the client waits for a body that never arrives.
    static QByteArray http(int status, const QByteArray &body, const QByteArray &type = "application/json",
                           qint64 claimedLength = -1)
    {
        // Connection: close, and the socket is closed after writing, so each request gets its own
        // connection.
        return "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: " + type
               + "\r\nConnection: close\r\nContent-Length: "
               + QByteArray::number(claimedLength < 0 ? body.size() : claimedLength) + "\r\n\r\n" + body;
    }

private:
    void read(QTcpSocket *socket)
    {
        // Data is buffered per socket, because a request can arrive in several pieces.
        QByteArray &buffer = buffers[socket];
        buffer += socket->readAll();
        // The headers are not complete yet, so nothing is parsed until more data comes.
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        Request request;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        // The request line gives the method and the target path with its query.
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.target = first.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            // Lines without a name before a colon are ignored. Names are lower-cased, so lookups
            // do not depend on the client's capitalisation.
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        // A missing Content-Length reads as 0, so a GET with no body is complete once its headers
        // are.
        const qint64 length = request.headers.value("content-length").toLongLong();
        // The body is shorter than announced, so the request waits for more data.
        if (buffer.size() - end - 4 < length)
            return;
        request.body = buffer.mid(end + 4, length);
        buffers.remove(socket);
        requests << request;
        const QByteArray answer = respond(request);
        // Nothing is written and the connection stays open, so only the client's own timeout ends
        // the call.
        if (answer.isEmpty())
            return; // hangs
        socket->write(answer);
        socket->disconnectFromHost();
    }

    QTcpServer server;
    QHash<QTcpSocket *, QByteArray> buffers;
};

const QByteArray fakeAccess = "FAKE-ACCESS-TOKEN-e3b0c442";
const QByteArray fakeRefresh = "FAKE-REFRESH-TOKEN-98fc1c14";

QByteArray fakeSession(const QByteArray &access = fakeAccess, const QByteArray &refresh = fakeRefresh)
{
    // The user id here is the one that wireProtocol expects in the user_id filter of the lookup.
    return "{\"access_token\":\"" + access + "\",\"token_type\":\"bearer\",\"expires_in\":3600,\"refresh_token\":\"" + refresh
           + "\",\"user\":{\"id\":\"0b5e1c2a-1111-4c4c-8888-123456789abc\",\"email\":\"a@example.test\"}}";
}

// The fake signs everyone in; other calls get `rest` (sign-out always works).
void answerWith(FakeBackend &fake, std::function<QByteArray(const Request &)> rest)
{
    // Token and logout requests are matched by path prefix and answered before rest sees them, so
    // both grants and sign-out always succeed.
    fake.respond = [rest = std::move(rest)](const Request &r) -> QByteArray {
        if (r.target.startsWith("/auth/v1/token"))
            return FakeBackend::http(200, fakeSession());
        if (r.target.startsWith("/auth/v1/logout"))
            return FakeBackend::http(204, {});
        return rest(r);
    };
}

// Returns the message of a SyncError, a marked message for any other std::exception, and empty
// when nothing was thrown, so tests can tell whether the failure came through the expected type.
QString errorText(const std::function<void()> &f)
{
    try {
        f();
    } catch (const SyncError &e) {
        return QString::fromUtf8(e.what());
    } catch (const std::exception &e) {
        return QStringLiteral("not a SyncError: ") + QString::fromUtf8(e.what());
    }
    return {};
}

} // namespace

class TestSync : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        backend = new LocalBackend;
        // Fails only when start returned false without a reason; a missing prerequisite lets the
        // backend tests skip.
        if (!backend->start() && backend->skipReason.isEmpty())
            QFAIL("The local backend did not start");
    }

    void cleanupTestCase()
    {
        backend->stop();
        delete backend;
    }

    void configuration()
    {
        // HTTPS is accepted for any host. Plain HTTP is accepted only for loopback hosts, so a
        // domain that merely starts with loopback digits is refused.
        QVERIFY(SyncConfig::isAllowedUrl(QUrl("https://abc.example.co")));
        QVERIFY(SyncConfig::isAllowedUrl(QUrl("http://127.0.0.1:5000")));
        QVERIFY(SyncConfig::isAllowedUrl(QUrl("http://[::1]:5000")));
        QVERIFY(SyncConfig::isAllowedUrl(QUrl("http://localhost:5000")));
        QVERIFY(!SyncConfig::isAllowedUrl(QUrl("http://abc.example.co")));
        QVERIFY(!SyncConfig::isAllowedUrl(QUrl("http://127.0.0.1.example.co")));
        QVERIFY(!SyncConfig::isAllowedUrl(QUrl("ftp://abc.example.co")));
        // The key is built from the host's first label: "zorviref" gives "sb-zorviref-auth-token".
        QCOMPARE((SyncConfig{QUrl("https://zorviref.supabase.co"), "k"}).sessionKey(), "sb-zorviref-auth-token");
        // A config counts as configured only with both a URL and a key.
        QVERIFY(!(SyncConfig{QUrl("https://zorviref.supabase.co"), {}}).configured());
        QVERIFY(!(SyncConfig{{}, "k"}).configured());

        // Not configured: nothing is set up, and an action fails before any request.
        App app(SyncConfig{});
        await(app.sync().ensureInitialized());
        QVERIFY(!app.sync().initialized());
        // Sign-in without a config fails with a SyncError instead of sending anything.
        QVERIFY(!errorText([&] { await(app.sync().signIn("a@example.test", password)); }).isEmpty());

        // Plain HTTP to another computer: refused before a password leaves.
        FakeBackend fake;
        answerWith(fake, [](const Request &) { return FakeBackend::http(200, "[]"); });
        App open(SyncConfig{QUrl("http://sync.example.test"), "k"});
        // Sign-in to a plain HTTP address on another host fails with a message naming HTTPS.
        QVERIFY(errorText([&] { await(open.sync().signIn("a@example.test", password)); }).contains("HTTPS"));
        QVERIFY(!open.sync().signedIn());
    }

    void shareCodes()
    {
        // The alphabet leaves out I, O, 0 and 1: 24 letters plus the 8 digits 2 to 9 make 32
        // characters.
        const QRegularExpression form(QStringLiteral("^[ABCDEFGHJKLMNPQRSTUVWXYZ23456789]{8}$"));
        QSet<QChar> seen;
        // 2000 codes give 16000 characters, enough for every one of the 32 to appear.
        for (int i = 0; i < 2000; ++i) {
            const QString code = SyncService::newShareCode();
            QVERIFY2(form.match(code).hasMatch(), qPrintable(code));
            for (QChar c : code)
                seen.insert(c);
        }
        QCOMPARE(seen.size(), 32); // every letter of the alphabet comes up
    }

    void queryEncoding()
    {
        // A space becomes +, so a literal + must become %2B. & and , are escaped, and ë is sent as
        // its two UTF-8 bytes.
        QCOMPARE(SyncService::formEncode("Mia & Tom"), QByteArray("Mia+%26+Tom"));
        QCOMPARE(SyncService::formEncode("C++ board"), QByteArray("C%2B%2B+board"));
        QCOMPARE(SyncService::formEncode("id,profile_name"), QByteArray("id%2Cprofile_name"));
        QCOMPARE(SyncService::formEncode(QStringLiteral("Zoë")), QByteArray("Zo%C3%AB"));
    }

    // What goes over the wire, checked against the hosted service's protocol.
    void wireProtocol()
    {
        FakeBackend fake;
        answerWith(fake, [](const Request &r) {
            if (r.method == "GET")
                return FakeBackend::http(200, "[]");
            return FakeBackend::http(201, {});
        });
        App app(fake.config());
        await(app.sync().signIn(QStringLiteral("  a@example.test"), password));
        QVERIFY(app.sync().signedIn());
        QCOMPARE(app.sync().userEmail().value_or(""), "a@example.test");

        const Request signIn = fake.to("/auth/v1/token").value(0);
        QCOMPARE(signIn.target, "/auth/v1/token?grant_type=password");
        QCOMPARE(signIn.headers.value("apikey"), "fake-key");
        QCOMPARE(signIn.headers.value("authorization"), "Bearer fake-key");
        QCOMPARE(signIn.headers.value("x-supabase-api-version"), "2024-01-01");
        QCOMPARE(signIn.headers.value("content-type"), "application/json;charset=UTF-8");
        QCOMPARE(signIn.body, "{\"email\":\"  a@example.test\",\"password\":\"" + password.toUtf8()
                                  + "\",\"gotrue_meta_security\":{}}");

        const QString name = QStringLiteral("C++ & Tom, Zoë");
        app.rename(name);
        // An upload first looks up an existing row by user id and profile name, and then inserts,
        // because the lookup found nothing.
        await(app.sync().pushProfile(app.profile().id, name));
        const Request lookup = fake.to("/rest/v1/").value(0);
        QCOMPARE(lookup.method, "GET");
        QCOMPARE(lookup.target, "/rest/v1/profile_snapshots?select=id&user_id=eq.0b5e1c2a-1111-4c4c-8888-123456789abc"
                                "&profile_name=eq.C%2B%2B+%26+Tom%2C+Zo%C3%AB");
        // REST calls carry the user's access token, while the sign-in call carries the client key.
        QCOMPARE(lookup.headers.value("authorization"), "Bearer " + fakeAccess);
        QCOMPARE(lookup.headers.value("accept-profile"), "public");
        const Request insert = fake.to("/rest/v1/").value(1);
        QCOMPARE(insert.method, "POST");
        QCOMPARE(insert.target, "/rest/v1/profile_snapshots");
        QCOMPARE(insert.headers.value("content-profile"), "public");
        // The insert sends no prefer header.
        QVERIFY(!insert.headers.contains("prefer"));
        const Json row = Json::parse(insert.body.toStdString());
        // The row has exactly four members, and user_id comes first in the parsed object.
        QCOMPARE(row.size(), 4u);
        QVERIFY(row.begin().key() == "user_id");
        QCOMPARE(QString::fromStdString(row["profile_name"].get<std::string>()), name);
        QVERIFY(row["data"]["format"] == "zorvi-profile");
        // The same 32-character alphabet as shareCodes, written as ranges.
        QVERIFY(QRegularExpression("^[A-HJ-NP-Z2-9]{8}$").match(QString::fromStdString(row["share_code"].get<std::string>())).hasMatch());

        await(app.sync().listSnapshots());
        // The select list is form-encoded, and rows come newest first, with rows lacking a time
        // last.
        QCOMPARE(fake.requests.last().target,
                 "/rest/v1/profile_snapshots?select=id%2Cprofile_name%2Cshare_code%2Cupdated_at"
                 "&user_id=eq.0b5e1c2a-1111-4c4c-8888-123456789abc&order=updated_at.desc.nullslast");

        const qsizetype before = fake.requests.size();
        await(app.sync().signOut());
        QVERIFY(!app.sync().signedIn());
        // Sign-out sends exactly one request, the global logout, with the access token that was
        // current.
        QCOMPARE(fake.requests.size(), before + 1);
        QCOMPARE(fake.requests.last().target, "/auth/v1/logout?scope=global");
        QCOMPARE(fake.requests.last().headers.value("authorization"), "Bearer " + fakeAccess);

        // Signed out: no request at all.
        QVERIFY(!errorText([&] { await(app.sync().pushProfile(app.profile().id, name)); }).isEmpty());
        QVERIFY(!errorText([&] { await(app.sync().listSnapshots()); }).isEmpty());
        QVERIFY(!errorText([&] { await(app.sync().pullSnapshot("x")); }).isEmpty());
        // The three calls above failed without adding any request.
        QCOMPARE(fake.requests.size(), before + 1);
    }

    void badAnswers_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("answer");
        const QByteArray html = "<html><body><h1>502 Bad Gateway</h1></body></html>";
        // Bytes that are not an HTTP response at all.
        QTest::newRow("garbage list") << "list" << QByteArray("\x01\x02 not http at all\r\n\r\n");
        QTest::newRow("html list") << "list" << FakeBackend::http(200, html, "text/html");
        QTest::newRow("html pull") << "pull" << FakeBackend::http(502, html, "text/html");
        QTest::newRow("truncated pull")
            << "pull" << FakeBackend::http(200, "{\"data\":{\"format\":\"zorvi-profile\",\"version\":1,\"prof", "application/json", 5000);
        // A complete response whose JSON body is incomplete.
        QTest::newRow("truncated json pull") << "pull" << FakeBackend::http(200, "{\"data\":{\"format\":\"zorvi-profile\"");
        QTest::newRow("500 push") << "push" << FakeBackend::http(500, "{\"message\":\"boom\"}");
        QTest::newRow("500 pull") << "pull" << FakeBackend::http(500, "{\"message\":\"boom\"}");
        QTest::newRow("not a backup") << "pull" << FakeBackend::http(200, "{\"data\":{\"format\":\"other\",\"profile\":{}}}");
        QTest::newRow("data not an object") << "pull" << FakeBackend::http(200, "{\"data\":\"zorvi-profile\"}");
        // A backup whose only readable content is a name, so a leak of the snapshot's content into
        // the message shows up as "Leak me".
        QTest::newRow("backup missing members")
            << "pull" << FakeBackend::http(200, "{\"data\":{\"format\":\"zorvi-profile\",\"profile\":{\"name\":\"Leak me\"}}}");
        // 100000 opening brackets test the parser's nesting limit.
        QTest::newRow("deep nesting") << "pull" << FakeBackend::http(200, QByteArray(100000, '['));
        QTest::newRow("list not an array") << "list" << FakeBackend::http(200, "{\"id\":\"x\"}");
        // An empty answer makes FakeBackend hang, so only the request timeout ends the call.
        QTest::newRow("hang") << "pull" << QByteArray();
        // About 50 MiB of padding inside an otherwise valid-looking backup.
        QByteArray huge = "{\"data\":{\"format\":\"zorvi-profile\",\"version\":1,\"pad\":\"" + QByteArray(50 * 1024 * 1024, 'x') + "\"}}";
        QTest::newRow("50 MB snapshot") << "pull" << FakeBackend::http(200, huge);
    }

    // Whatever the backend answers, the operation fails cleanly: no profile written, and no token,
    // password or snapshot content in the message.
    void badAnswers()
    {
        QFETCH(QString, operation);
        QFETCH(QByteArray, answer);
        FakeBackend fake;
        // Captures operation by reference; the lambda is used only while this function runs.
        answerWith(fake, [&](const Request &r) {
            // The lookup of an upload finds nothing, so the answer goes to the insert.
            if (operation == "push" && r.method == "GET")
                return FakeBackend::http(200, "[]");
            return answer;
        });
        App app(fake.config());
        // 1.5 seconds, so the hang row ends well within the 10-second bound checked below.
        app.sync().setRequestTimeout(1500);
        await(app.sync().signIn("a@example.test", password));
        const qint64 profiles = app.profiles();

        QElapsedTimer clock;
        clock.start();
        const QString error = errorText([&] {
            if (operation == "list")
                await(app.sync().listSnapshots());
            else if (operation == "push")
                await(app.sync().pushProfile(app.profile().id, app.profile().name));
            else
                await(app.sync().pullSnapshot("0f8fad5b-d9cb-469f-a165-70867728950e"));
        });
        QVERIFY2(!error.isEmpty(), "the operation did not fail");
        QVERIFY2(!error.startsWith("not a SyncError"), qPrintable(error));
        QVERIFY(clock.elapsed() < 10000);
        // No profile was added, even when the answer was partly valid.
        QCOMPARE(app.profiles(), profiles);
        // Besides the tokens and the password, the message must not echo text from the answers
        // themselves, such as the HTML title or the server's message.
        for (const QByteArray &secret : {fakeAccess, fakeRefresh, password.toUtf8(), QByteArray("Bearer"),
                                         QByteArray("Leak me"), QByteArray("Bad Gateway"), QByteArray("boom")})
            QVERIFY2(!error.toUtf8().contains(secret), qPrintable(error));
        // A bad answer to a data call does not end the session.
        QVERIFY(app.sync().signedIn());
        await(app.sync().signOut());
    }

    // An access token refused with 401: one refresh, one retry; refused again, the call fails.
    void refreshAfterRefusal()
    {
        FakeBackend fake;
        // The number of REST requests still to be refused; it goes down by one with each request.
        int refusals = 1;
        fake.respond = [&](const Request &r) -> QByteArray {
            if (r.target == "/auth/v1/token?grant_type=password")
                return FakeBackend::http(200, fakeSession());
            if (r.target == "/auth/v1/token?grant_type=refresh_token")
                return FakeBackend::http(200, fakeSession("FAKE-ACCESS-2", "FAKE-REFRESH-2"));
            if (r.target.startsWith("/auth/v1/logout"))
                return FakeBackend::http(204, {});
            // Post-decrement: a value of 1 refuses one request, then reaches 0 and lets the next
            // one through.
            if (refusals-- > 0)
                return FakeBackend::http(401, "{\"code\":\"PGRST303\",\"message\":\"JWT expired\"}");
            return FakeBackend::http(200, "[]");
        };
        App app(fake.config());
        await(app.sync().signIn("a@example.test", password));
        QCOMPARE(await(app.sync().listSnapshots()).size(), 0u);
        // One refused call costs one refresh and one retry, and the retry carries the new access
        // token.
        QCOMPARE(fake.to("/auth/v1/token?grant_type=refresh_token").size(), 1);
        const auto rest = fake.to("/rest/v1/");
        QCOMPARE(rest.size(), 2);
        QCOMPARE(rest[0].headers.value("authorization"), "Bearer " + fakeAccess);
        QCOMPARE(rest[1].headers.value("authorization"), QByteArray("Bearer FAKE-ACCESS-2"));
        QCOMPARE(fake.to("/auth/v1/token?grant_type=refresh_token")[0].body, "{\"refresh_token\":\"" + fakeRefresh + "\"}");

        // From now on every REST request is refused. The next call refreshes once, its retry is
        // refused again and the call fails, bringing the totals to 2 refreshes and 4 REST
        // requests.
        refusals = 100;
        const QString error = errorText([&] { await(app.sync().listSnapshots()); });
        QVERIFY(error.contains("401"));
        QCOMPARE(fake.to("/auth/v1/token?grant_type=refresh_token").size(), 2);
        QCOMPARE(fake.to("/rest/v1/").size(), 4);
        QVERIFY(!error.contains("FAKE"));
        await(app.sync().signOut());
    }

    // A download becomes the active profile; the message speaks the language that profile brings.
    void pullThroughSection()
    {
        FakeBackend fake;
        answerWith(fake, [](const Request &) {
            // The snapshot brings a profile named "Neu" whose language is German.
            return FakeBackend::http(200, "{\"data\":{\"format\":\"zorvi-profile\",\"version\":1,\"profile\":{\"name\":"
                                          "\"Neu\",\"languageCode\":\"de\"},\"boards\":[],\"pages\":[],\"buttons\":[],"
                                          "\"phrases\":[]}}",
                                     "application/vnd.pgrst.object+json; charset=utf-8");
        });
        App app(fake.config());
        SyncState &state = *app.providers.syncProvider();
        QSignalSpy messages(&state, &SyncState::message);
        // SyncState trims the address before passing it on, as the request body below shows.
        state.signIn(" a@example.test ", password);
        QTRY_COMPARE(messages.size(), 1);
        QCOMPARE(messages.takeFirst().at(0).toString(), app.providers.localizations()->syncDone());
        QVERIFY(fake.requests.value(0).body.startsWith(QByteArray("{\"email\":\"a@example.test\",")));

        state.pull("0f8fad5b-d9cb-469f-a165-70867728950e");
        QTRY_COMPARE_WITH_TIMEOUT(messages.size(), 1, 10000);
        QCOMPARE(app.profile().name, "Neu");
        // Pulling the snapshot made its profile active, and the interface followed the profile's
        // language.
        QCOMPARE(app.providers.localizations()->languageCode(), "de");
        QCOMPARE(messages.takeFirst().at(0).toString(), app.providers.localizations()->importDone());
        // The object media type asks for exactly one row instead of an array.
        QCOMPARE(fake.requests.last().headers.value("accept"), "application/vnd.pgrst.object+json");
        QCOMPARE(fake.requests.last().target, "/rest/v1/profile_snapshots?select=data&id=eq.0f8fad5b-d9cb-469f-a165-70867728950e");
        QVERIFY(!state.busy());
        state.signOut();
        // Sign-out also ends with one message.
        QTRY_COMPARE(messages.size(), 1);
    }

    // An address that never answers (a black hole, or no route at all) fails within the timeout.
    void unreachable()
    {
        App app(SyncConfig{QUrl("https://10.255.255.1:9"), "k"});
        // A 2-second timeout, with 6 seconds allowed for the whole call.
        app.sync().setRequestTimeout(2000);
        QElapsedTimer clock;
        clock.start();
        const QString error = errorText([&] { await(app.sync().signIn("a@example.test", password)); });
        QVERIFY2(error.contains("could not be reached"), qPrintable(error));
        QVERIFY(clock.elapsed() < 6000);
        QVERIFY(!app.sync().signedIn());
    }

    // Offline sign-out: the session is gone here and from the credential store.
    void signOutOffline()
    {
        auto fake = std::make_unique<FakeBackend>();
        answerWith(*fake, [](const Request &) { return FakeBackend::http(200, "[]"); });
        const SyncConfig config = fake->config();
        App app(config);
        await(app.sync().signIn("a@example.test", password));
        // After sign-in, the session is saved in the credential store under the config's session
        // key.
        QCOMPARE(await(SessionStore(SyncService::credentialService, config.sessionKey()).load()).has_value(), true);
        // Destroying the fake closes its server, so sign-out's logout request cannot reach
        // anything. The session is still cleared locally and in the store.
        fake.reset(); // the backend is gone
        await(app.sync().signOut());
        QVERIFY(!app.sync().signedIn());
        QVERIFY(!await(SessionStore(SyncService::credentialService, config.sessionKey()).load()));
    }

    void accounts()
    {
        REQUIRE_BACKEND();
        // Three runs share this one account: sign-up, restore from the store, then a wrong and a
        // right password.
        const QString email = uniqueEmail();
        {
            App app(backend->config);
            await(app.sync().ensureInitialized());
            QVERIFY(!app.sync().signedIn());
            await(app.sync().signUp(email, password));
            QVERIFY(app.sync().signedIn());
            QCOMPARE(app.sync().userEmail().value_or(""), email);
            // Signing up again with the address is refused, with the service's code only.
            const QString taken = errorText([&] { await(app.sync().signUp(email, password)); });
            // The refusal carries the HTTP status and the service's error code.
            QVERIFY2(taken.contains("422") && taken.contains("user_already_exists"), qPrintable(taken));
            QVERIFY(!taken.contains(password));
        }
        // The next run finds the session in the credential store, and nowhere else.
        {
            const auto stored = await(SessionStore(SyncService::credentialService, backend->config.sessionKey()).load());
            QVERIFY(stored);
            const Json session = Json::parse(stored->toStdString());
            const QByteArray refresh = QByteArray::fromStdString(session["refresh_token"].get<std::string>());
            const QByteArray access = QByteArray::fromStdString(session["access_token"].get<std::string>());
            // Neither token is in any plain file under the home folder.
            QCOMPARE(filesHolding(refresh), QStringList());
            QCOMPARE(filesHolding(access), QStringList());

            App app(backend->config);
            QSignalSpy changed(&app.sync(), &SyncService::sessionChanged);
            await(app.sync().ensureInitialized());
            QVERIFY(app.sync().signedIn());
            QCOMPARE(app.sync().userEmail().value_or(""), email);
            // sessionChanged fired once for the restore, and the repeated call added nothing.
            await(app.sync().ensureInitialized()); // a second call does nothing
            QCOMPARE(changed.size(), 1);
            QCOMPARE(await(app.sync().listSnapshots()).size(), 0u);

            await(app.sync().signOut());
            QVERIFY(!app.sync().signedIn());
            // Signed out: the stored copy is gone too.
            QVERIFY(!await(SessionStore(SyncService::credentialService, backend->config.sessionKey()).load()));
        }
        {
            App app(backend->config);
            await(app.sync().ensureInitialized());
            QVERIFY(!app.sync().signedIn());
            const QString wrong = errorText([&] { await(app.sync().signIn(email, "wrong-password")); });
            QVERIFY2(wrong.contains("invalid_credentials"), qPrintable(wrong));
            QVERIFY(!wrong.contains("wrong-password"));
            QVERIFY(!app.sync().signedIn());
            await(app.sync().signIn(email, password));
            QVERIFY(app.sync().signedIn());
            await(app.sync().signOut());
        }
    }

    void confirmationWanted()
    {
        REQUIRE_BACKEND();
        App app(backend->config);
        // A separate domain for this account; for it, sign-up returns neither a session nor an
        // error, and sign-in then fails with email_not_confirmed.
        const QString email = uniqueEmail("confirm.example.test");
        await(app.sync().signUp(email, password)); // no session, and no error
        QVERIFY(!app.sync().signedIn());
        const QString error = errorText([&] { await(app.sync().signIn(email, password)); });
        QVERIFY2(error.contains("email_not_confirmed"), qPrintable(error));
        QVERIFY(!app.sync().signedIn());
    }

    void snapshots()
    {
        REQUIRE_BACKEND();
        App app(backend->config);
        await(app.sync().signUp(uniqueEmail(), password));
        const Profile starter = app.profile();

        // First upload inserts; the second of the same name updates and keeps the share code.
        await(app.sync().pushProfile(starter.id, starter.name));
        Json rows = await(app.sync().listSnapshots());
        QCOMPARE(rows.size(), 1u);
        const std::string shareCode = rows[0]["share_code"].get<std::string>();
        const std::string firstTime = rows[0]["updated_at"].get<std::string>();
        // A listed row has exactly the four selected members.
        QCOMPARE(rows[0].size(), 4u);
        for (const char *member : {"id", "profile_name", "share_code", "updated_at"})
            QVERIFY(rows[0].contains(member));
        // A short wait, so the second upload gets a different updated_at.
        QTest::qWait(20);
        await(app.sync().pushProfile(starter.id, starter.name));
        rows = await(app.sync().listSnapshots());
        QCOMPARE(rows.size(), 1u);
        QCOMPARE(rows[0]["share_code"].get<std::string>(), shareCode);
        QVERIFY(rows[0]["updated_at"].get<std::string>() != firstTime);

        // An awkward name is found again by the lookup (one row after two uploads), newest first.
        const QString awkward = QStringLiteral("C++ & Tom, Zoë +1");
        // Two uploads under the awkward name make one new row, so the list has two rows, with the
        // newest first.
        await(app.sync().pushProfile(starter.id, awkward));
        await(app.sync().pushProfile(starter.id, awkward));
        rows = await(app.sync().listSnapshots());
        QCOMPARE(rows.size(), 2u);
        QCOMPARE(QString::fromStdString(rows[0]["profile_name"].get<std::string>()), awkward);
        QCOMPARE(QString::fromStdString(rows[1]["profile_name"].get<std::string>()), starter.name);
        // Uploading the starter name again moves that row back to the front.
        await(app.sync().pushProfile(starter.id, starter.name));
        rows = await(app.sync().listSnapshots());
        QCOMPARE(QString::fromStdString(rows[0]["profile_name"].get<std::string>()), starter.name);

        // Download: a new profile named as the snapshot's document says, with new ids.
        const QString awkwardId = QString::fromStdString(rows[1]["id"].get<std::string>());
        const qint64 before = app.profiles();
        // The download creates a new profile and returns its id; the active profile stays as it
        // was until switchTo.
        const QString id = await(app.sync().pullSnapshot(awkwardId));
        QVERIFY(id != starter.id);
        QCOMPARE(app.profiles(), before + 1);
        await(app.providers.activeProfileProvider()->switchTo(id));
        // The awkward row was uploaded from the starter profile under another listed name, so its
        // document still carries the starter's name.
        QCOMPARE(app.profile().name, starter.name); // the document is the starter profile's

        // An unknown row: refused, nothing written.
        const QString unknown = errorText([&] { await(app.sync().pullSnapshot("0f8fad5b-d9cb-469f-a165-70867728950e")); });
        // No row with that id makes the single-object request fail with 406.
        QVERIFY2(unknown.contains("406"), qPrintable(unknown));
        QCOMPARE(app.profiles(), before + 1);

        // Another user sees none of it.
        App other(backend->config);
        await(other.sync().signUp(uniqueEmail(), password));
        QCOMPARE(await(other.sync().listSnapshots()).size(), 0u);
        // The second account cannot download the first one's row either.
        QVERIFY(!errorText([&] { await(other.sync().pullSnapshot(awkwardId)); }).isEmpty());
        await(other.sync().signOut());
        await(app.sync().signOut());
    }

    // A name uploaded under a renamed profile is a second row; the round trip keeps the name.
    void nameRoundTrip()
    {
        REQUIRE_BACKEND();
        App app(backend->config);
        await(app.sync().signUp(uniqueEmail(), password));
        // A name with +, &, a comma, a non-ASCII letter and Arabic script, all of which must
        // survive encoding.
        const QString name = QStringLiteral("Mia+Tom & Zoë, مرحبا");
        app.rename(name);
        await(app.sync().pushProfile(app.profile().id, name));
        const Json rows = await(app.sync().listSnapshots());
        QCOMPARE(rows.size(), 1u);
        QCOMPARE(QString::fromStdString(rows[0]["profile_name"].get<std::string>()), name);
        await(app.sync().pullSnapshot(QString::fromStdString(rows[0]["id"].get<std::string>())));
        // The downloaded copy carries the same name, and profileNames lists both profiles in
        // creation order.
        QCOMPARE(app.profileNames(), QStringList({name, name}));
        await(app.sync().signOut());
    }

    // A session about to expire is refreshed as soon as it is restored; one whose access token
    // the backend refuses is refreshed once and the call goes through.
    void refresh()
    {
        REQUIRE_BACKEND();
        const SessionStore store(SyncService::credentialService, backend->config.sessionKey());
        QString email = uniqueEmail();
        {
            App app(backend->config);
            await(app.sync().signUp(email, password));
        }
        auto stored = await(SessionStore(store).load());
        QVERIFY(stored);
        Json session = Json::parse(stored->toStdString());
        const std::string oldRefresh = session["refresh_token"].get<std::string>();
        // Sets the expiry 30 seconds ahead, close enough that a restore triggers an immediate
        // refresh.
        session["expires_at"] = QDateTime::currentSecsSinceEpoch() + 30;
        QVERIFY(await(SessionStore(store).save(QByteArray::fromStdString(session.dump()))));
        {
            App app(backend->config);
            QSignalSpy changed(&app.sync(), &SyncService::sessionChanged);
            await(app.sync().ensureInitialized());
            QVERIFY(app.sync().signedIn());
            // Two sessionChanged signals: one for the restore and one for the refresh.
            QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 2, 10000); // restored, then refreshed
            // The refreshed session runs for more than 3000 more seconds.
            QVERIFY(app.sync().sessionExpiresAt() > QDateTime::currentSecsSinceEpoch() + 3000);
            QCOMPARE(await(app.sync().listSnapshots()).size(), 0u);
        }
        stored = await(SessionStore(store).load());
        session = Json::parse(stored->toStdString());
        // A refresh also replaces the stored refresh token.
        QVERIFY(session["refresh_token"].get<std::string>() != oldRefresh);

        // A spoiled access token that looks valid for an hour: refused, refreshed, retried.
        session["access_token"] = session["access_token"].get<std::string>() + "x";
        QVERIFY(await(SessionStore(store).save(QByteArray::fromStdString(session.dump()))));
        {
            App app(backend->config);
            await(app.sync().ensureInitialized());
            await(app.sync().pushProfile(app.profile().id, app.profile().name));
            QCOMPARE(await(app.sync().listSnapshots()).size(), 1u);
            await(app.sync().signOut());
        }
    }

    // Through the real window: sign in with the account dialog, upload, and the messages.
    void section()
    {
        REQUIRE_BACKEND();
        const QString email = uniqueEmail();
        {
            // The account is created and signed out beforehand, so the window starts signed out
            // with the credential store empty.
            App setup(backend->config);
            await(setup.sync().signUp(email, password));
            await(setup.sync().signOut());
        }
        QTemporaryDir dir;
        // A settings file on disk, so the test can read it afterwards and look for tokens.
        auto preferences = std::make_shared<SettingsPreferences>();
        preferences->writeBool(QString::fromLatin1(Preferences::onboardingDone), true);
        AppProviders providers(overridesFor(dir, backend->config, preferences));
        QTRY_COMPARE_WITH_TIMEOUT(providers.boardProvider()->status(), BoardState::Ready, 20000);
        await(providers.syncServiceProvider()->ensureInitialized());
        QQmlApplicationEngine qml;
        QQuickWindow *window = loadMainView(qml, providers);
        QVERIFY(window);
        // Waits up to 10 seconds for the item. The inner lambda is needed because a failed QTRY
        // returns from a void function.
        const auto item = [&](const QString &name) {
            QQuickItem *found = nullptr;
            [&] { QTRY_VERIFY_WITH_TIMEOUT((found = findItem(window->contentItem(), name)), 10000); }();
            return found;
        };
        const auto click = [&](QQuickItem *target) {
            QTest::mouseClick(window, Qt::LeftButton, {}, target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
        };
        // Scrolls the settings list so the target sits about 40 pixels below its top, clamped to
        // the list's range. With y 500, content 1200 and height 600: maxY 600, contentY 460.
        const auto reveal = [&](QQuickItem *target) {
            auto *list = item("settingsList");
            const qreal y = target->mapToItem(list->property("contentItem").value<QQuickItem *>(), QPointF(0, 0)).y();
            const qreal maxY = std::max<qreal>(0, list->property("contentHeight").toReal() - list->height());
            list->setProperty("contentY", std::clamp<qreal>(y - 40, 0, maxY));
            QCoreApplication::processEvents();
        };
        const auto snack = [&] { return item("snackText")->property("text").toString(); };
        AppLocalizations &l10n = *providers.localizations();

        click(item("settingsButton"));
        QObject *sheet = nullptr;
        // Position 1.0 means the sheet is fully open, so items are in their final place before any
        // click.
        QTRY_VERIFY((sheet = window->findChild<QObject *>("settingsSheet")) && sheet->property("position").toReal() == 1.0);
        QQuickItem *signIn = item("syncSignIn");
        QVERIFY(item("syncSignUp")->isVisible());
        QVERIFY(!item("syncPush")->isVisible());
        reveal(signIn);
        click(signIn);

        QObject *dialog = nullptr;
        QTRY_VERIFY((dialog = window->findChild<QObject *>("syncAccountDialog")) && dialog->property("opened").toBool());
        QCOMPARE(dialog->property("title").toString(), l10n.syncSignIn());
        // Typed by keyboard: the address (with a stray space), Tab, the password, Enter.
        QTRY_VERIFY(item("syncEmailField")->hasActiveFocus());
        // A leading space in front of the address; the address and password are ASCII, so the
        // Latin-1 conversion keeps them intact.
        typeText(window, (QStringLiteral(" ") + email).toLatin1().constData());
        QTest::keyClick(window, Qt::Key_Tab);
        QVERIFY(item("syncPasswordField")->hasActiveFocus());
        QCOMPARE(item("syncPasswordField")->property("echoMode").toInt(), 2); // TextInput.Password
        typeText(window, password.toLatin1().constData());
        QTest::keyClick(window, Qt::Key_Return);

        QTRY_VERIFY_WITH_TIMEOUT(providers.syncProvider()->signedIn(), 10000);
        QTRY_COMPARE(snack(), l10n.syncDone());
        QQuickItem *push = item("syncPush");
        QTRY_VERIFY(push->isVisible());
        QCOMPARE(item("syncSignedInAs")->property("text").toString(), l10n.syncSignedInAs(email));
        // The line follows a change of language like every other text.
        l10n.setLanguage("de");
        QCOMPARE(item("syncSignedInAs")->property("text").toString(), l10n.syncSignedInAs(email));
        QVERIFY(l10n.syncSignedInAs(email).startsWith("Angemeldet"));
        l10n.setLanguage("en");

        // Clears the snack text, so the next comparison waits for a new message instead of
        // matching the sign-in one.
        item("snackText")->setProperty("text", QString());
        reveal(push);
        click(push);
        // Right after the click the state is busy, and the upload and sign-out buttons are
        // disabled until it ends.
        QVERIFY(providers.syncProvider()->busy());
        QVERIFY(!push->isEnabled());
        QVERIFY(!item("syncSignOut")->isEnabled());
        QVERIFY(item("syncBusy")->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!providers.syncProvider()->busy(), 10000);
        QTRY_COMPARE(snack(), l10n.syncDone());
        QVERIFY(push->isEnabled());
        QCOMPARE(await(providers.syncServiceProvider()->listSnapshots()).size(), 1u);

        // No token in the preferences file, nor in any other plain file.
        const auto stored = await(SessionStore(SyncService::credentialService, backend->config.sessionKey()).load());
        QVERIFY(stored);
        const Json session = Json::parse(stored->toStdString());
        QFile prefs(preferences->location());
        QVERIFY(prefs.open(QIODevice::ReadOnly));
        const QByteArray prefsText = prefs.readAll();
        // The file does hold the onboarding flag, so the right file is being searched.
        QVERIFY(prefsText.contains("zorvi_onboarding_done"));
        QVERIFY(!prefsText.contains(QByteArray::fromStdString(session["refresh_token"].get<std::string>())));
        QCOMPARE(filesHolding(QByteArray::fromStdString(session["access_token"].get<std::string>())), QStringList());

        QQuickItem *signOut = item("syncSignOut");
        reveal(signOut);
        click(signOut);
        // Sign-out reports a plain OK in the snack bar, and the sign-in button comes back.
        QTRY_COMPARE_WITH_TIMEOUT(snack(), l10n.ok(), 10000);
        QTRY_VERIFY(item("syncSignIn")->isVisible());
        QVERIFY(!providers.syncProvider()->signedIn());
    }

    void snapshotRows()
    {
        // Rows show month/day/year and hours:minutes. Fractional seconds and the zone are dropped;
        // -08:00 keeps 09:07, so the time is not converted. An unreadable value gives an empty
        // string.
        QCOMPARE(SyncState::formatUpdatedAt("2025-03-01T14:05:09.507381"), "3/1/2025 14:05");
        QCOMPARE(SyncState::formatUpdatedAt("2026-12-15T20:05:23.469661+00:00"), "12/15/2026 20:05");
        QCOMPARE(SyncState::formatUpdatedAt("2026-01-05T09:07:00-08:00"), "1/5/2026 09:07");
        QCOMPARE(SyncState::formatUpdatedAt("garbage"), QString());
    }
};

QTEST_MAIN(TestSync)
#include "tst_sync.moc"
