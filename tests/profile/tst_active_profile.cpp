/*
 * Tests ActiveProfileNotifier, which picks the profile that an app run uses from the database,
 * seeding one on a first run, and reports a Loading, Ready or Error status. Each test opens a
 * database in a temporary folder, awaits build(), and then checks the loaded Profile, the rows
 * written and the maintenance callbacks recorded. The Recorder notes which profile got the
 * start-up callback and which language refreshes were asked for. build() has to be awaited before
 * value() is read, and switches and updates also go through await.
 */
#include "profile/active_profile.h"
#include "data/db/companions.h"
#include "support/test_support.h"

#include <QFile>
#include <QSignalSpy>

using namespace zorvi;
using namespace zorvi::test;

namespace {

// Inserts one profile row straight into the database and waits for it; createdAt, in seconds,
// gives the age by which the oldest profile is chosen.
void addProfile(AppDatabase &db, const QString &id, const QString &language, qint64 createdAt)
{
    auto job = db.run([=](SQLite::Database &c) {
        ProfilesCompanion p;
        p.id = id;
        p.name = id;
        p.languageCode = language;
        // Every added profile starts with this voice, which the voice-rule rows expect to be kept
        // or replaced.
        p.voiceName = QStringLiteral("Old voice");
        p.createdAt = QDateTime::fromSecsSinceEpoch(createdAt);
        insert(c, p);
    });
    // Spins the event loop until the insert has finished, so the row exists before any notifier
    // starts.
    await(job);
}

// Collects the maintenance callbacks in call order, so tests can check what ran and with which
// arguments.
struct Recorder {
    QStringList startups;
    QStringList refreshes;

    // Both lambdas capture this, so the Recorder must outlive every notifier built with its
    // maintenance.
    ProfileMaintenance maintenance()
    {
        return ProfileMaintenance{
            [this](const Profile &p) { startups << p.id; },
            [this](QString id, QString language) -> QCoro::Task<void> {
                // Recorded as id:language, for example p:ar, which is the form the data rows
                // compare against.
                refreshes << id + ":" + language;
                co_return;
            },
        };
    }
};

} // namespace

class TestActiveProfile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstRunSeedsAProfileInTheSystemLanguage()
    {
        TempDatabase db;
        Recorder recorder;
        // tr is the system language handed in; a first run must seed its profile in it.
        ActiveProfileNotifier notifier(*db, "tr", recorder.maintenance());
        // Status is Loading from construction until build() ends.
        QCOMPARE(notifier.status(), ActiveProfileNotifier::Loading);
        await(notifier.build());
        QCOMPARE(notifier.status(), ActiveProfileNotifier::Ready);
        QCOMPARE(notifier.value()->name, QStringLiteral("Zorvi"));
        QCOMPARE(notifier.value()->languageCode, QStringLiteral("tr"));
        QCOMPARE(notifier.value()->gridRows, 4);
        QCOMPARE(notifier.value()->gridCols, 6);
        QVERIFY(recorder.startups.isEmpty()); // nothing else runs on a first run
        // Seeding also writes a starter board, seen here as more than a hundred buttons.
        QVERIFY(db.count("board_buttons") > 100);
    }

    void oldestProfileIsActiveAtEveryStart()
    {
        TempDatabase db;
        // The newer profile is inserted first, so the choice cannot rest on insertion order.
        addProfile(*db, "second", "de", 2000);
        addProfile(*db, "first", "fr", 1000);
        Recorder recorder;
        {
            ActiveProfileNotifier notifier(*db, "en", recorder.maintenance());
            await(notifier.build());
            QCOMPARE(notifier.value()->id, QStringLiteral("first"));
            // One start-up callback, for the profile that build() chose.
            QCOMPARE(recorder.startups, QStringList{"first"});

            await(notifier.switchTo("second"));
            QCOMPARE(notifier.value()->id, QStringLiteral("second"));
            await(notifier.switchTo("first"));
            QCOMPARE(recorder.startups.size(), 1); // switching runs no maintenance

            // An unknown id makes switchTo throw, and the active profile stays as it was.
            QVERIFY(throws([&] { await(notifier.switchTo("gone")); }));
            QCOMPARE(notifier.value()->id, QStringLiteral("first"));
        }
        // A restart begins with the oldest profile again.
        ActiveProfileNotifier restarted(*db, "en", recorder.maintenance());
        // A second notifier over the same file stands for a restart; its build() chooses by age
        // again and runs the start-up callback a second time.
        await(restarted.build());
        QCOMPARE(restarted.value()->id, QStringLiteral("first"));
        QCOMPARE(recorder.startups, (QStringList{"first", "first"}));
        // Neither build seeded, since profiles already existed.
        QCOMPARE(db.count("profiles"), 2);
    }

    void updateSettingsVoiceRule_data()
    {
        // Each row says whether the update carries a language and a voice, then the language,
        // voice and refreshes expected afterwards.
        QTest::addColumn<bool>("giveLanguage");
        QTest::addColumn<bool>("giveVoice");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("voice");
        QTest::addColumn<QStringList>("refreshes");
        // A new language without a voice clears the voice to empty and asks for one refresh, in
        // the new language.
        QTest::newRow("language only") << true << false << "ar" << "" << QStringList{"p:ar"};
        // With both given, the new voice is kept and the language change still asks for its
        // refresh.
        QTest::newRow("language and voice") << true << true << "ar" << "Maged" << QStringList{"p:ar"};
        // Only the rate changes, so language and voice stay as added (de, Old voice) and no
        // refresh runs.
        QTest::newRow("rate only") << false << false << "de" << "Old voice" << QStringList{};
        // A voice alone replaces the voice without a refresh, since the language stays de.
        QTest::newRow("voice only") << false << true << "de" << "Maged" << QStringList{};
    }

    void updateSettingsVoiceRule()
    {
        QFETCH(bool, giveLanguage);
        QFETCH(bool, giveVoice);
        QFETCH(QString, language);
        QFETCH(QString, voice);
        QFETCH(QStringList, refreshes);
        TempDatabase db;
        addProfile(*db, "p", "de", 1000);
        Recorder recorder;
        ActiveProfileNotifier notifier(*db, "en", recorder.maintenance());
        await(notifier.build());
        // Made after build(), so the spy counts only the signals of this one update.
        QSignalSpy changed(&notifier, &ActiveProfileNotifier::changed);

        SettingsUpdate update;
        // Every row sets the rate, so each row has a change to report even when language and voice
        // stay.
        update.speechRate = 0.7;
        if (giveLanguage)
            update.languageCode = QStringLiteral("ar");
        if (giveVoice)
            update.voiceName = QStringLiteral("Maged");
        await(notifier.updateSettings(update));

        QCOMPARE(notifier.value()->languageCode, language);
        QCOMPARE(notifier.value()->voiceName, voice);
        QCOMPARE(notifier.value()->speechRate, 0.7);
        QCOMPARE(recorder.refreshes, refreshes);
        // One changed signal per update, however many fields it carries.
        QCOMPARE(changed.size(), 1);
    }

    void updateAccessibilityWritesOnlyItsFields()
    {
        TempDatabase db;
        addProfile(*db, "p", "de", 1000);
        // An empty ProfileMaintenance, as no callbacks are checked here.
        ActiveProfileNotifier notifier(*db, "en", {});
        await(notifier.build());
        AccessibilityUpdate update;
        update.scanningEnabled = true;
        update.acceptDelayMs = 400;
        await(notifier.updateAccessibility(update));
        const Profile p = *notifier.value();
        QVERIFY(p.scanningEnabled);
        QCOMPARE(p.acceptDelayMs, 400);
        // Fields the update leaves unset keep their stored values: the 1500 ms interval and the
        // voice addProfile wrote.
        QCOMPARE(p.scanIntervalMs, 1500);
        QCOMPARE(p.voiceName, QStringLiteral("Old voice"));
    }

    // Two starts at the same moment on a new file (a double-click on the launcher): the second
    // finds the first one's profile instead of seeding another.
    void twoStartsAtOnceSeedOneProfile()
    {
        // Repeated on three fresh files, so the race between the two builds gets more than one
        // chance to show.
        for (int round = 0; round < 3; ++round) {
            QTemporaryDir dir;
            const QString path = dir.filePath("zorvi_aac.sqlite");
            // Two AppDatabase objects on one path stand for two running copies of the app.
            AppDatabase a(path), b(path);
            ActiveProfileNotifier first(a, "de", {}), second(b, "fr", {});
            // Both tasks are created before either is awaited, so their work can overlap.
            auto firstBuild = first.build();
            auto secondBuild = second.build();
            await(std::move(firstBuild));
            await(std::move(secondBuild));
            QCOMPARE(first.status(), ActiveProfileNotifier::Ready);
            QCOMPARE(second.status(), ActiveProfileNotifier::Ready);
            // Both end on the same profile, whichever one seeded it, even though their system
            // languages differ.
            QCOMPARE(first.value()->id, second.value()->id);
            auto counts = a.run([](SQLite::Database &c) {
                return QList<int>{c.execAndGet("SELECT COUNT(*) FROM profiles").getInt(),
                                  c.execAndGet("SELECT COUNT(*) FROM boards").getInt()};
            });
            // One profile and one board: the seed ran once.
            QCOMPARE(await(counts), (QList<int>{1, 1}));
        }
    }

    // A database held by another program at start-up: the error shows, and a retry once the
    // lock is gone loads (here: seeds) the profile.
    void retryAfterALockedStart()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("zorvi_aac.sqlite");
        // A connection outside AppDatabase takes an exclusive transaction, which blocks
        // AppDatabase's own connection.
        auto holder = std::make_unique<SQLite::Database>(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        holder->exec("BEGIN EXCLUSIVE");
        AppDatabase db(path, nullptr, std::chrono::milliseconds(200));
        ActiveProfileNotifier notifier(db, "it", {});
        await(notifier.build());
        QCOMPARE(notifier.status(), ActiveProfileNotifier::Error);
        QVERIFY(notifier.errorString().contains("locked"));
        holder->exec("COMMIT");
        // COMMIT and then closing that connection free the file before the retry.
        holder.reset();
        QSignalSpy changed(&notifier, &ActiveProfileNotifier::changed);
        // retry() is not awaited; it sets Loading at once, and QTRY_COMPARE spins the event loop
        // until Ready.
        notifier.retry();
        QCOMPARE(notifier.status(), ActiveProfileNotifier::Loading);
        QTRY_COMPARE(notifier.status(), ActiveProfileNotifier::Ready);
        // The seeded profile takes this notifier's system language.
        QCOMPARE(notifier.value()->languageCode, QStringLiteral("it"));
    }

    void unreadableDatabaseGivesTheErrorState()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("zorvi_aac.sqlite");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 4096 bytes of x: a file that exists but is not an SQLite database.
        f.write(QByteArray(4096, 'x'));
        f.close();
        AppDatabase db(path);
        ActiveProfileNotifier notifier(db, "en", {});
        await(notifier.build());
        QCOMPARE(notifier.status(), ActiveProfileNotifier::Error);
        QVERIFY(!notifier.errorString().isEmpty());
        // The error state holds no profile value.
        QVERIFY(!notifier.hasValue());
        // Updates without a profile do nothing.
        SettingsUpdate update;
        update.pitch = 2.0;
        await(notifier.updateSettings(update));
        QCOMPARE(notifier.status(), ActiveProfileNotifier::Error);
    }
};

// GUI-less main: the notifier needs an event loop but no window.
QTEST_GUILESS_MAIN(TestActiveProfile)
#include "tst_active_profile.moc"
