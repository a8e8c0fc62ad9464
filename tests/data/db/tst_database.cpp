/*
 * Tests for the database layer, where each job is a lambda given to AppDatabase::run (or
 * transaction) and its future is awaited, with await rethrowing the job's exception. The tests
 * cover schema creation at version 3, upgrades from hand-written version 1 and 2 files, and the
 * repair of a version 3 file that lacks voice_name. They also check that a non-database file is
 * left as it was, that a lock at first open fails only that job, and that two connections create
 * one schema. The rest checks column defaults and required fields on companion inserts, records'
 * JSON and value forms, LiveQuery deliveries and job order.
 */
#include "data/db/companions.h"
#include "data/db/live_query.h"
#include "data/db/migrations.h"
#include "data/db/records.h"
#include "support/test_support.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>

using namespace zorvi;
using namespace zorvi::test;

namespace {

QStringList columnsOf(AppDatabase &db, const char *table)
{
    const std::string sql = std::string("SELECT name FROM pragma_table_info('") + table + "')";
    auto job = db.run([sql](SQLite::Database &c) {
        QStringList names;
        SQLite::Statement q(c, sql);
        while (q.executeStep())
            names << QString::fromUtf8(q.getColumn(0).getText());
        return names;
    });
    return await(job);
}

int userVersion(AppDatabase &db)
{
    auto job = db.run([](SQLite::Database &c) { return c.execAndGet("PRAGMA user_version").getInt(); });
    return await(job);
}

Profile profileById(AppDatabase &db, const QString &id)
{
    // Throws when no row matches, so await rethrows and the test fails instead of reading an empty
    // statement.
    auto job = db.run([id](SQLite::Database &c) {
        SQLite::Statement q(c, std::string("SELECT ") + Profile::columns + " FROM profiles WHERE id = ?");
        q.bind(1, id.toStdString());
        if (!q.executeStep())
            throw std::runtime_error("missing");
        return Profile::fromRow(q);
    });
    return await(job);
}

// A file as an older release left it: `profiles` without the columns added later.
void writeOldFile(const QString &path, int version)
{
    SQLite::Database c(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // Version 1 has only these columns plus created_at; version 2 adds the scanning, cue, delay
    // and incognito columns; neither has voice_name.
    std::string profiles = "CREATE TABLE profiles (id TEXT NOT NULL, name TEXT NOT NULL, "
                           "language_code TEXT NOT NULL DEFAULT 'de', grid_rows INTEGER NOT NULL DEFAULT 4, "
                           "grid_cols INTEGER NOT NULL DEFAULT 6, speak_each_word INTEGER NOT NULL DEFAULT 1, "
                           "show_labels INTEGER NOT NULL DEFAULT 1, speech_rate REAL NOT NULL DEFAULT 0.5, "
                           "pitch REAL NOT NULL DEFAULT 1.0, ";
    if (version == 2) {
        profiles += "scanning_enabled INTEGER NOT NULL DEFAULT 0, scan_interval_ms INTEGER NOT NULL DEFAULT 1500, "
                    "auditory_cues INTEGER NOT NULL DEFAULT 0, accept_delay_ms INTEGER NOT NULL DEFAULT 0, "
                    "incognito INTEGER NOT NULL DEFAULT 0, ";
    }
    profiles += "created_at INTEGER NOT NULL DEFAULT (CAST(strftime('%s', CURRENT_TIMESTAMP) AS INTEGER)), "
                "PRIMARY KEY (id))";
    c.exec(profiles);
    createSchema(c); // the other tables are the same in every version
    // Language and speech rate differ from the column defaults ('fr' against 'de', 0.8 against
    // 0.5), so the upgrade test can tell a kept value from a default.
    c.exec("INSERT INTO profiles (id, name, language_code, speech_rate) VALUES ('p1', 'Anna', 'fr', 0.8)");
    c.exec("INSERT INTO boards (id, profile_id, name, root_page_id) VALUES ('b1', 'p1', 'Starter', 'pg1')");
    c.exec("INSERT INTO phrases (id, profile_id, text_content) VALUES ('ph1', 'p1', 'Hello there')");
    // Stamped last, after every table and row is in place, so an opening AppDatabase sees a
    // complete file of that version.
    c.exec("PRAGMA user_version = " + std::to_string(version));
}

} // namespace

class TestDatabase : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void newFileGetsTheWholeSchema()
    {
        TempDatabase db;
        // Each table's columns must equal, in order, its record's columns string with spaces
        // removed, e.g. "id, name" gives ["id", "name"].
        QCOMPARE(userVersion(*db), 3);
        QCOMPARE(columnsOf(*db, "profiles"),
                 QString(Profile::columns).remove(' ').split(','));
        QCOMPARE(columnsOf(*db, "boards"), QString(Board::columns).remove(' ').split(','));
        QCOMPARE(columnsOf(*db, "pages"), QString(Page::columns).remove(' ').split(','));
        QCOMPARE(columnsOf(*db, "board_buttons"), QString(BoardButton::columns).remove(' ').split(','));
        QCOMPARE(columnsOf(*db, "phrases"), QString(Phrase::columns).remove(' ').split(','));
        QCOMPARE(columnsOf(*db, "usage_logs"), QString(UsageLog::columns).remove(' ').split(','));
        QCOMPARE(db.count("profiles"), 0);
    }

    void upgradeKeepsRowsAndAddsColumns_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("version 1") << 1;
        QTest::newRow("version 2") << 2;
    }

    void upgradeKeepsRowsAndAddsColumns()
    {
        QFETCH(int, version);
        QTemporaryDir dir;
        const QString path = dir.filePath("old.sqlite");
        writeOldFile(path, version);

        AppDatabase db(path);
        QCOMPARE(userVersion(db), 3);
        const Profile p = profileById(db, "p1");
        QCOMPARE(p.name, QStringLiteral("Anna"));
        QCOMPARE(p.languageCode, QStringLiteral("fr"));
        // 0.8 shows the row survived; voice name and the scanning fields read back as defaults,
        // whether the upgrade added the column (version 1) or it already held its default (version
        // 2).
        QCOMPARE(p.speechRate, 0.8);
        QCOMPARE(p.voiceName, QString());
        QCOMPARE(p.scanningEnabled, false);
        QCOMPARE(p.scanIntervalMs, 1500);
        QCOMPARE(p.auditoryCues, false);
        QCOMPARE(p.acceptDelayMs, 0);
        QCOMPARE(p.incognito, false);
        auto counts = db.run([](SQLite::Database &c) {
            return c.execAndGet("SELECT (SELECT COUNT(*) FROM boards) + (SELECT COUNT(*) FROM phrases)").getInt();
        });
        QCOMPARE(await(counts), 2);
        // The columns the upgrade added carry their CHECK.
        auto invalid = db.run([](SQLite::Database &c) { c.exec("UPDATE profiles SET voice_name = NULL"); });
        QVERIFY(throws([&] { await(invalid); }));
        if (version == 1) {
            auto notBoolean = db.run([](SQLite::Database &c) { c.exec("UPDATE profiles SET incognito = 2"); });
            QVERIFY(throws([&] { await(notBoolean); }));
        }
    }

    void ensureRepairsAVersion3FileWithoutVoice()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("claims3.sqlite");
        // The file claims version 3 but has the version 2 profiles table, so opening must find the
        // missing voice_name column by itself and add it with an empty default.
        writeOldFile(path, 2);
        {
            // Scoped so this connection closes before AppDatabase opens the file.
            SQLite::Database c(path.toStdString(), SQLite::OPEN_READWRITE);
            c.exec("PRAGMA user_version = 3");
        }
        AppDatabase db(path);
        QVERIFY(columnsOf(db, "profiles").contains("voice_name"));
        QCOMPARE(profileById(db, "p1").voiceName, QString());
    }

    void notADatabaseIsLeftUntouched()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("zorvi_aac.sqlite");
        // 8000 bytes of text with no SQLite header; after AppDatabase is destroyed the bytes must
        // match exactly, so neither the open nor the failing statements may rewrite or truncate
        // the file.
        const QByteArray garbage = QByteArray("this is a shopping list, not a database\n").repeated(200);
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(garbage);
        }
        {
            // Scoped so AppDatabase releases the file before it is read back.
            AppDatabase db(path);
            auto first = db.run([](SQLite::Database &c) { return c.execAndGet("SELECT 1").getInt(); });
            QVERIFY(!errorOf([&] { await(first); }).isEmpty());
            // Every later statement fails the same way.
            auto second = db.run([](SQLite::Database &c) { return c.execAndGet("SELECT 1").getInt(); });
            QVERIFY(throws([&] { await(second); }));
        }
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), garbage);
    }

    // Another program holding the file at the first open (longer than the busy timeout) fails
    // that job only: once the lock is gone the next job opens the file.
    void fileLockedAtFirstOpenIsOpenedByALaterJob_data()
    {
        QTest::addColumn<bool>("newFile");
        QTest::newRow("new file") << true;
        QTest::newRow("existing file") << false;
    }

    void fileLockedAtFirstOpenIsOpenedByALaterJob()
    {
        QFETCH(bool, newFile);
        QTemporaryDir dir;
        const QString path = dir.filePath("zorvi_aac.sqlite");
        if (!newFile) {
            // For the existing-file row a first AppDatabase creates the schema and is destroyed
            // before the lock is taken.
            AppDatabase first(path);
            await(first.run([](SQLite::Database &c) { c.exec("SELECT 1"); }));
        }
        auto holder = std::make_unique<SQLite::Database>(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // The exclusive transaction keeps every other connection out until COMMIT.
        holder->exec("BEGIN EXCLUSIVE");
        // The 200 ms busy timeout makes the first job give up quickly instead of waiting for the
        // holder.
        AppDatabase db(path, nullptr, std::chrono::milliseconds(200));
        auto locked = db.run([](SQLite::Database &c) { return c.execAndGet("SELECT COUNT(*) FROM profiles").getInt(); });
        QVERIFY(errorOf([&] { await(locked); }).contains("locked"));
        holder->exec("COMMIT");
        holder.reset();
        // The same AppDatabase tries the open again: it finds 0 profiles and the current schema
        // version, for a new file as well as an existing one.
        auto later = db.run([](SQLite::Database &c) { return c.execAndGet("SELECT COUNT(*) FROM profiles").getInt(); });
        QCOMPARE(await(later), 0);
        auto version = db.run([](SQLite::Database &c) { return c.execAndGet("PRAGMA user_version").getInt(); });
        QCOMPARE(await(version), AppDatabase::schemaVersion);
    }

    // Two processes opening one new file at once: each waits for the other's schema instead of
    // failing (a deferred transaction would give up with "database is locked").
    void twoConnectionsCreateOneSchema()
    {
        // Five fresh files give the race between the two first opens several chances to show.
        for (int round = 0; round < 5; ++round) {
            QTemporaryDir dir;
            const QString path = dir.filePath("zorvi_aac.sqlite");
            AppDatabase a(path), b(path);
            const auto count = [](SQLite::Database &c) {
                return c.execAndGet("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'").getInt();
            };
            // Both jobs are submitted before either is awaited, so both connections meet the empty
            // file at about the same time.
            auto first = a.run(count);
            auto second = b.run(count);
            QCOMPARE(await(first), 7); // six tables and sqlite_sequence
            QCOMPARE(await(second), 7);
        }
    }

    void minimalInsertsTakeTheDefaults()
    {
        TempDatabase db;
        // Taken before the insert; created_at comes from the column default, so it must fall
        // within 2 seconds of this.
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        auto job = db->run([](SQLite::Database &c) {
            // Only id and name are set; every other column must take its default.
            ProfilesCompanion p;
            p.id = QStringLiteral("p1");
            p.name = QStringLiteral("Ben");
            insert(c, p);
            BoardButtonsCompanion b;
            b.id = QStringLiteral("b1");
            b.pageId = QStringLiteral("pg");
            b.row = 0;
            b.col = 1;
            b.label = QStringLiteral("more");
            insert(c, b);
            SQLite::Statement q(c, std::string("SELECT ") + BoardButton::columns + " FROM board_buttons");
            q.executeStep();
            return BoardButton::fromRow(q);
        });
        const BoardButton button = await(job);
        const Profile p = profileById(*db, "p1");

        // Field order: id, name, language, rows, cols, speak each word, show labels, rate, pitch,
        // voice, scanning, scan interval, cues, accept delay, incognito, created at; created at is
        // copied from the row because it is checked against the clock instead.
        Profile expected{"p1", "Ben", "de", 4, 6, true, true, 0.5, 1.0, "", false, 1500, false, 0, false, p.createdAt};
        QCOMPARE(p, expected);
        QVERIFY(qAbs(p.createdAt.toSecsSinceEpoch() - before) <= 2);

        QCOMPARE(button.kind, QStringLiteral("word"));
        QCOMPARE(button.colorKey, QStringLiteral("noun"));
        QCOMPARE(button.symbolPath, QString());
        QCOMPARE(button.speakText, QString());
        QCOMPARE(button.hidden, false);
        QCOMPARE(button.minLevel, 0);
        // targetPageId is optional and stays unset when the insert gives none.
        QVERIFY(!button.targetPageId);
    }

    void insertWithoutRequiredFieldIsRefused_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("field");
        QTest::newRow("profile without name") << 0 << "name";
        QTest::newRow("button without label") << 1 << "label";
        QTest::newRow("log without word") << 2 << "word";
    }

    void insertWithoutRequiredFieldIsRefused()
    {
        QFETCH(int, which);
        QFETCH(QString, field);
        TempDatabase db;
        // Each case leaves out one required field: the profile its name, the button its label, the
        // log its word.
        auto job = db->run([which](SQLite::Database &c) {
            if (which == 0) {
                ProfilesCompanion p;
                p.id = QStringLiteral("p");
                insert(c, p);
            } else if (which == 1) {
                BoardButtonsCompanion b;
                b.id = QStringLiteral("b");
                b.pageId = QStringLiteral("pg");
                b.row = 0;
                b.col = 0;
                insert(c, b);
            } else {
                UsageLogsCompanion l;
                l.profileId = QStringLiteral("p");
                insert(c, l);
            }
        });
        bool validation = false;
        QString message;
        try {
            await(job);
        } catch (const ValidationError &e) {
            validation = true;
            message = QString::fromUtf8(e.what());
        }
        QVERIFY(validation);
        // The message must name the missing field in quotes, e.g. 'label', and the zero total
        // shows nothing was written before the refusal.
        QVERIFY2(message.contains("'" + field + "'"), qPrintable(message));
        QCOMPARE(db.count("profiles") + db.count("board_buttons") + db.count("usage_logs"), 0);
    }

    void jsonForm()
    {
        // The copy turned into a word button drops its target, which must then be JSON null rather
        // than an absent or empty key.
        BoardButton folder{"b1", "pg", 1, 2, "Food", "Food", "", "folder", "folder", QString("pg2"), false, 0};
        BoardButton word = folder;
        word.kind = "word";
        word.targetPageId.reset();
        QVERIFY(folder.toJson()["kind"] == Json("folder"));
        QVERIFY(folder.toJson()["targetPageId"] == Json("pg2"));
        QVERIFY(word.toJson()["targetPageId"].is_null());
        // The first key is id, so the JSON keeps the record's field order instead of sorting keys.
        QVERIFY(folder.toJson().begin().key() == "id");

        Profile p;
        p.createdAt = QDateTime::fromSecsSinceEpoch(1700000000);
        const Json json = p.toJson();
        // Seconds become milliseconds: 1700000000 s is 1700000000000 ms.
        QCOMPARE(json["createdAt"].get<qint64>(), 1700000000000LL);
        QVERIFY(json["speakEachWord"].is_boolean());
        QVERIFY(json["speechRate"].is_number_float());
        std::vector<std::string> keys;
        for (auto it = json.begin(); it != json.end(); ++it)
            keys.push_back(it.key());
        QVERIFY(keys.front() == "id");
        QVERIFY(keys.back() == "createdAt");
        // Sixteen keys, from id to createdAt, one per Profile field.
        QCOMPARE(keys.size(), size_t(16));
    }

    void recordsAreValues()
    {
        Phrase a{"1", "p", "hello", 0};
        Phrase b = a;
        QCOMPARE(a, b);
        // Equal copies must hash alike; changing one field must make them unequal.
        QCOMPARE(qHash(a), qHash(b));
        b.sortOrder = 1;
        QVERIFY(!(a == b));
    }

    void liveQueryFollowsCommittedChanges()
    {
        TempDatabase db;
        // Watches only the profiles table; deliveries counts each result handed on, the first
        // being the initial run.
        LiveQuery<Profile> query(db.db.get(), {"profiles"}, [](SQLite::Database &c) {
            QList<Profile> rows;
            SQLite::Statement q(c, std::string("SELECT ") + Profile::columns + " FROM profiles ORDER BY name");
            while (q.executeStep())
                rows << Profile::fromRow(q);
            return rows;
        });
        RecordListModel<Profile> model(&query);
        // Checks the model's signals stay consistent through every change below.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QTRY_COMPARE(query.deliveries(), 1);
        QCOMPARE(query.status(), LiveQueryBase::Ready);
        QCOMPARE(model.rowCount(), 0);

        auto addProfile = [&](const char *id, const char *name) {
            auto job = db->run([id, name](SQLite::Database &c) {
                ProfilesCompanion p;
                p.id = QString(id);
                p.name = QString(name);
                insert(c, p);
            });
            await(job);
        };

        // A commit delivers.
        addProfile("a", "Anna");
        QTRY_COMPARE(query.deliveries(), 2);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.data(model.index(0), model.roleNames().key("name")).toString(), QStringLiteral("Anna"));

        // A rolled-back transaction delivers nothing.
        auto failing = db->transaction([](SQLite::Database &c) {
            ProfilesCompanion p;
            p.id = QStringLiteral("b");
            p.name = QStringLiteral("Bob");
            insert(c, p);
            throw std::runtime_error("changed my mind");
        });
        QVERIFY(throws([&] { await(failing); }));
        // An update that changes no row delivers nothing; nor does a change to another table.
        auto noop = db->run([](SQLite::Database &c) {
            c.exec("UPDATE profiles SET name = 'Zed' WHERE id = 'nobody'");
            c.exec("INSERT INTO phrases (id, profile_id, text_content) VALUES ('x', 'a', 'hi')");
        });
        await(noop);
        // A delivery would arrive through the event loop, so its absence can be checked only after
        // a pause.
        QTest::qWait(50);
        QCOMPARE(query.deliveries(), 2);
        QCOMPARE(db.count("profiles"), 1);

        // An update of one value keeps the row (and its delegate), and delete without WHERE
        // is seen too.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy updates(&model, &QAbstractItemModel::dataChanged);
        // Renaming the only row must give exactly one dataChanged and no reset, so the row is
        // updated in place.
        auto rename = db->run([](SQLite::Database &c) { c.exec("UPDATE profiles SET name = 'Ann'"); });
        await(rename);
        QTRY_COMPARE(query.deliveries(), 3);
        QCOMPARE(updates.size(), 1);
        QCOMPARE(resets.size(), 0);
        // A delete without WHERE must still be noticed and empty the model.
        auto wipe = db->run([](SQLite::Database &c) { c.exec("DELETE FROM profiles"); });
        await(wipe);
        QTRY_COMPARE(query.deliveries(), 4);
        QCOMPARE(model.rowCount(), 0);
    }

    void jobsRunInSubmissionOrder()
    {
        TempDatabase db;
        QList<QFuture<void>> jobs;
        // Fifty jobs are queued without awaiting in between; word i is the string of i.
        for (int i = 0; i < 50; ++i) {
            jobs << db->run([i](SQLite::Database &c) {
                c.exec("INSERT INTO usage_logs (profile_id, word) VALUES ('p', '" + std::to_string(i) + "')");
            });
        }
        for (auto &job : jobs)
            await(job);
        auto order = db->run([](SQLite::Database &c) {
            QStringList words;
            SQLite::Statement q(c, "SELECT word FROM usage_logs ORDER BY id");
            while (q.executeStep())
                words << QString::fromUtf8(q.getColumn(0).getText());
            return words;
        });
        const QStringList words = await(order);
        QCOMPARE(words.size(), 50);
        // Rows ordered by id must read "0" to "49", so the jobs ran in the order they were
        // submitted.
        for (int i = 0; i < 50; ++i)
            QCOMPARE(words.at(i), QString::number(i));
    }
};

// The event loop of a QCoreApplication drives the QTRY_COMPARE waits and the deliveries of
// LiveQuery.
QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
