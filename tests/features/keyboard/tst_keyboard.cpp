/*
 * Tests the keyboard feature from word normalisation up to the QML screen. The service-level tests
 * seed a SQLite file directly with a profile's buttons and usage log. They then check the
 * prediction model's counts, its suggestions (followers of the previous word first, then the most
 * frequent words, eight at most), learning, loading per profile and speaking with logging.
 * Reference recomputes suggestions the slow way, so a randomised run can be compared against the
 * service. App wires the real providers to a temporary database and a recording speech engine, and
 * the last test drives the screen through the main view.
 */
#include "app/app_providers.h"
#include "data/db/companions.h"
#include "features/keyboard/keyboard_service.h"
#include "features/keyboard/prediction_service.h"
#include "features/shared/shell_state.h"
#include "features/talker/board_state.h"
#include "features/talker/tts_engine.h"
#include "l10n/app_localizations.h"
#include "platform/preferences.h"
#include "profile/active_profile.h"
#include "support/main_view.h"
#include "support/test_support.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <map>

// Brings in the statically linked QML plugin so the main view can load its types in
// keyboardScreen.
Q_IMPORT_QML_PLUGIN(ZorviPlugin)

using namespace zorvi;
using namespace zorvi::test;

namespace {

// Fields hold raw pointers that are not owned, so the text must stay alive until seeding ends;
// matchesPlainReference keeps its labels in a QByteArray list for that reason.
struct Button {
    const char *label;
    const char *speakText = "";
    const char *kind = "word";
};

// A profile with one board of the given buttons and the given log, written straight to the file.
void seedProfile(AppDatabase &db, const QString &profileId, const QList<Button> &buttons, const QStringList &log)
{
    // The lambda captures by value because the transaction runs on the database's own context;
    // await below blocks until it has committed or thrown.
    auto job = db.transaction([=](SQLite::Database &c) {
        ProfilesCompanion profile;
        profile.id = profileId;
        profile.name = profileId;
        insert(c, profile);
        BoardsCompanion board;
        board.id = profileId + "-board";
        board.profileId = profileId;
        board.name = QStringLiteral("Board");
        board.rootPageId = profileId + "-page";
        insert(c, board);
        PagesCompanion page;
        page.id = profileId + "-page";
        page.boardId = profileId + "-board";
        page.name = QStringLiteral("Home");
        insert(c, page);
        int n = 0;
        for (const Button &b : buttons) {
            BoardButtonsCompanion row;
            // Ids follow the profile id, e.g. "p-b0", "p-b1"; board and page share the "-board"
            // and "-page" suffixes that the page and board rows point back to.
            row.id = QStringLiteral("%1-b%2").arg(profileId).arg(n);
            row.pageId = profileId + "-page";
            // Ten buttons per row: button 13 lands at row 1, column 3.
            row.row = n / 10;
            row.col = n % 10;
            row.label = QString::fromUtf8(b.label);
            row.speakText = QString::fromUtf8(b.speakText);
            row.kind = QString::fromUtf8(b.kind);
            // Every odd position is hidden, so the same label list also exercises hidden buttons
            // being counted.
            row.hidden = n % 2 == 1; // hidden buttons count as well
            insert(c, row);
            ++n;
        }
        // One prepared statement for all log rows; reset after each exec lets the next bind reuse
        // it, and rows keep the list's order in their ids.
        SQLite::Statement logRow(c, "INSERT INTO usage_logs (profile_id, word) VALUES (?, ?)");
        for (const QString &word : log) {
            logRow.bind(1, profileId.toStdString());
            logRow.bind(2, word.toStdString());
            logRow.exec();
            logRow.reset();
        }
    });
    await(job);
}

// Splits on '|' keeping empty and blank parts, so "juice| |I" yields a blank entry that acts as a
// blank log row.
QStringList words(const char *text)
{
    return QString::fromUtf8(text).split(QLatin1Char('|'));
}

// Word prediction done the plain way: the counts in maps in the order first added, sorted in
// full on every call.
struct Reference {
    // Words in the order they were first added, which decides ties after the stable sort in
    // suggest.
    std::vector<QString> order;
    std::map<QString, qint64> counts;
    // For each previous word, its followers in first-seen order with how often each came right
    // after it.
    std::map<QString, std::vector<std::pair<QString, qint64>>> followers;

    // Only a word's first appearance appends to order, so later adds change its count but never
    // its tie position.
    void add(const QString &w, qint64 amount)
    {
        if (!counts.count(w))
            order.push_back(w);
        counts[w] += amount;
    }
    // Linear search keeps the follower list in first-seen order; a new pair starts at 1 and
    // repeated pairs count up.
    void follow(const QString &prev, const QString &w)
    {
        auto &list = followers[prev];
        for (auto &[word, count] : list)
            if (word == w) {
                ++count;
                return;
            }
        list.emplace_back(w, 1);
    }
    qint64 followerCount(const QString &prev, const QString &w) const
    {
        const auto it = followers.find(prev);
        if (it == followers.end())
            return 0;
        for (const auto &[word, count] : it->second)
            if (word == w)
                return count;
        return 0;
    }
    // Each word with its section (follower or not) and count.
    QList<std::tuple<QString, bool, qint64>> suggest(const QString &prefix, const QString &prev) const
    {
        QList<std::tuple<QString, bool, qint64>> out;
        QStringList seen;
        // Takes the list by value so sorting never reorders the stored lists; a descending stable
        // sort leaves equal counts in first-seen order.
        auto take = [&](std::vector<std::pair<QString, qint64>> list, bool follower) {
            std::stable_sort(list.begin(), list.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
            for (const auto &[word, count] : list) {
                // The limit of 8 is shared across both sections: with 2 followers, at most 6
                // frequent words follow.
                if (out.size() == 8)
                    return;
                // Words already given as followers are skipped in the frequency section, so no
                // word appears twice.
                if (word.startsWith(prefix) && !seen.contains(word)) {
                    seen << word;
                    out.append({word, follower, count});
                }
            }
        };
        // With no previous word, or one that never had a follower, only the frequency section is
        // filled.
        if (!prev.isEmpty() && followers.count(prev))
            take(followers.at(prev), true);
        std::vector<std::pair<QString, qint64>> all;
        for (const QString &w : order)
            all.emplace_back(w, counts.at(w));
        take(all, false);
        return out;
    }
};

// Providers on a temporary database with a recording speech engine and a seeded English profile.
struct App {
    // Declared before providers so the database path exists first; engine and opened must also be
    // built before providers, since its callbacks write them through this.
    QTemporaryDir dir;
    RecordingTtsEngine *engine = nullptr;
    std::shared_ptr<MemoryPreferences> preferences = welcomedPreferences();
    QList<QUrl> opened;
    AppProviders providers;

    explicit App(const QLocale &system = QLocale("en_US"))
        : providers(AppProviders::Overrides{dir.filePath("zorvi_aac.sqlite"), preferences, system,
                                            [this] {
                                                auto e = std::make_unique<RecordingTtsEngine>();
                                                e->voices = QVariantList{QVariantMap{{"name", "Alex"}, {"locale", "en_US"}},
                                                                         QVariantMap{{"name", "Karl"}, {"locale", "de_DE"}}};
                                                // Kept as a raw pointer while providers owns the
                                                // engine; spoken() reads engine without a null
                                                // check.
                                                engine = e.get();
                                                return e;
                                            },
                                            [this](const QUrl &url) { opened << url; }})
    {
        // Waits until the board has loaded from the seeded database, so every test starts from a
        // ready profile.
        QTRY_COMPARE(providers.boardProvider()->status(), BoardState::Ready);
        // Touches the speech provider at once, ahead of any test step that reads the recorded
        // calls through engine.
        providers.ttsProvider();
    }

    Profile profile() { return *providers.activeProfileProvider()->value(); }
    PredictionService &prediction() { return *providers.predictionServiceProvider(); }
    KeyboardService &keyboard() { return *providers.keyboardProvider(); }

    QStringList logged()
    {
        auto job = providers.databaseProvider().run([](SQLite::Database &c) {
            // Ordered by id, so words come back in the order they were inserted.
            SQLite::Statement q(c, "SELECT word FROM usage_logs ORDER BY id");
            QStringList out;
            while (q.executeStep())
                out << QString::fromUtf8(q.getColumn(0).getText());
            return out;
        });
        return await(job);
    }

    QStringList spoken() const
    {
        QStringList out;
        for (const QString &call : engine->calls)
            if (call.startsWith("speak:"))
                out << call.mid(6);
        return out;
    }

    void exec(const char *sql)
    {
        // Copies the SQL so the queued job owns its text instead of pointing at the caller's
        // buffer.
        const std::string statement(sql);
        auto job = providers.databaseProvider().run([statement](SQLite::Database &c) { c.exec(statement); });
        await(job);
    }
};

QQuickItem *item(QQuickWindow *window, const char *name)
{
    return findItem(window->contentItem(), QString::fromUtf8(name));
}

// Clicks the item's centre mapped to scene coordinates; a missing item fails the test at this
// point.
void click(QQuickWindow *window, QQuickItem *target)
{
    QVERIFY(target);
    QTest::mouseClick(window, Qt::LeftButton, {}, target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void normalize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("normalized");
        QTest::newRow("trimmed and lower") << "  Hello\t" << "hello";
        QTest::newRow("inner space kept") << " I Want " << "i want";
        QTest::newRow("umlaut") << "ÄRGER" << "ärger";
        QTest::newRow("no Turkish rule") << "I" << "i";
        QTest::newRow("punctuation kept") << "World!" << "world!";
        // White space only normalises to an empty string, which later steps treat as no word.
        QTest::newRow("blank") << " \n " << "";
    }

    void normalize()
    {
        QFETCH(QString, text);
        QFETCH(QString, normalized);
        QCOMPARE(PredictionService::normalize(text), normalized);
    }

    // Buttons count 1 each (words only, hidden ones too), logged words 3; pairs run along the
    // whole log and blank rows do not break them.
    void countsFromButtonsAndLog()
    {
        TempDatabase db;
        seedProfile(*db, "p",
                    {{"Cat"}, {"cat"}, {"Cat"}, {"cat"}, {"CAT"}, {"Dog", "doggy"}, {"Food", "", "folder"}, {"  "},
                     {"water"}},
                    words("I|want|juice| |I|want|  |water|dog|dog"));
        PredictionService prediction(*db);
        await(prediction.ensureLoaded("p"));
        QCOMPARE(prediction.loadedProfileId(), std::optional<QString>("p"));
        const PredictionModel &m = prediction.model();
        // cat: five buttons at 1 each, hidden ones included. dog: logged twice, 2 × 3; the Dog
        // button counts under its speak text as doggy. water: 1 + 3 = 4.
        QCOMPARE(m.wordCount("cat"), 5);
        QCOMPARE(m.wordCount("doggy"), 1);
        QCOMPARE(m.wordCount("dog"), 6);
        QCOMPARE(m.wordCount("food"), 0);
        QCOMPARE(m.wordCount("water"), 4);
        QCOMPARE(m.wordCount("i"), 6);
        QCOMPARE(m.followerCount("want", "juice"), 1);
        QCOMPARE(m.followerCount("want", "water"), 1); // across the blank row
        QCOMPARE(m.followerCount("juice", "i"), 1);
        QCOMPARE(m.followerCount("dog", "dog"), 1);

        // Followers of want first, then the most frequent; a word logged twice (6) before one on
        // five buttons (5); nothing twice.
        const QStringList afterWant = prediction.suggest("", QStringLiteral("Want"));
        QCOMPARE(QSet<QString>(afterWant.begin(), afterWant.begin() + 2), (QSet<QString>{"juice", "water"})); // a tie
        // Seven distinct words in all, so the list stops short of eight: juice and water, then i,
        // want and dog at 6, cat at 5, doggy at 1.
        QCOMPARE(afterWant.size(), 7);
        QCOMPARE(afterWant.indexOf("water"), afterWant.lastIndexOf("water"));
        QVERIFY(afterWant.indexOf("dog") < afterWant.indexOf("cat"));
        // The 8 most frequent without a previous word.
        TempDatabase many;
        QStringList log;
        for (int i = 1; i <= 10; ++i)
            for (int n = 0; n < i; ++n)
                log << QStringLiteral("w%1").arg(i);
        seedProfile(*many, "q", {}, log);
        PredictionService big(*many);
        await(big.ensureLoaded("q"));
        QCOMPARE(big.suggest("", std::nullopt), (QStringList{"w10", "w9", "w8", "w7", "w6", "w5", "w4", "w3"}));

        // Prefixes: upper case matches lower-case words; a frequent follower that does not match
        // is not suggested.
        QCOMPARE(prediction.suggest("WA", std::nullopt), (QStringList{"want", "water"}));
        // water comes in as a follower of want; want itself then leads the frequency section with
        // 6, and water is not repeated.
        QCOMPARE(prediction.suggest("w", QStringLiteral("want")), (QStringList{"water", "want"}));
        // i's only follower is want (count 2), which does not start with j, so juice comes from
        // the frequency section.
        QCOMPARE(prediction.suggest("j", QStringLiteral("i")), (QStringList{"juice"}));
        QCOMPARE(prediction.suggest("x", QStringLiteral("want")), QStringList());
        // A prefix equal to a whole word still matches that word.
        QCOMPARE(prediction.suggest("juice", std::nullopt), (QStringList{"juice"}));
    }

    void learn()
    {
        TempDatabase db;
        seedProfile(*db, "p", {{"go"}}, {});
        PredictionService prediction(*db);
        await(prediction.ensureLoaded("p"));
        // A blank word teaches nothing, so the total stays at the single go button.
        prediction.learn(std::nullopt, "  ");
        QCOMPARE(prediction.model().wordTotal(), 1);
        prediction.learn(QStringLiteral(" "), "Home");
        // A blank previous word is treated as none: home gets 3 and no pair is recorded.
        QCOMPARE(prediction.model().wordCount("home"), 3);
        prediction.learn(QStringLiteral("Go"), "HOME ");
        QCOMPARE(prediction.model().wordCount("home"), 6);
        QCOMPARE(prediction.model().followerCount("go", "home"), 1);
        // home comes first as go's follower, then the frequency section with home (6) skipped and
        // go at 1.
        QCOMPARE(prediction.suggest("", QStringLiteral("go")), (QStringList{"home", "go"}));
        // A learnt word overtakes one ahead of it as soon as its count is higher.
        prediction.learn(std::nullopt, "go");
        prediction.learn(std::nullopt, "go");
        // go now has 1 + 3 + 3 = 7, one more than home's 6.
        QCOMPARE(prediction.suggest("", std::nullopt), (QStringList{"go", "home"}));
    }

    // The model built for speed gives the plain algorithm's results (ties aside) on a seeded
    // log, also after learning.
    void matchesPlainReference()
    {
        // A fixed seed makes every run draw the same vocabulary, log and queries, so a failure can
        // be repeated.
        QRandomGenerator random(20261215);
        QStringList vocabulary;
        const QString letters = QStringLiteral("abcdefghijklmnoprstuwäö");
        for (int i = 0; i < 600; ++i) {
            QString w;
            const int length = 1 + random.bounded(6);
            for (int k = 0; k < length; ++k)
                w += letters.at(random.bounded(i < 100 ? 4 : letters.size()));
            // About one word in five is upper-cased, so the same normalised word arrives under
            // several spellings.
            vocabulary << (random.bounded(5) == 0 ? w.toUpper() : w);
        }
        // Raw texts that the log reader must treat as the reference does: other spellings of one
        // word (case, white space around it), words longer than a short text, text beyond
        // Latin-1 and beyond the basic plane, punctuation alone, and blanks of several kinds.
        const QStringList special = {
            QStringLiteral("Straße"), QStringLiteral("STRASSE"), QStringLiteral(" straße\t"),
            QStringLiteral("Donaudampfschifffahrtsgesellschaft"), QStringLiteral("donaudampfschifffahrtsgesellschaftskapitän"),
            QStringLiteral("DONAUDAMPFSCHIFFFAHRTSGESELLSCHAFT "), QStringLiteral("Ärger"), QStringLiteral("ärger"),
            QStringLiteral("ΣΟΦΙΑ"), QStringLiteral("σοφια"), QStringLiteral("مرحبا"), QStringLiteral("こんにちは"),
            QString::fromUtf8("\xf0\x9f\x98\x80"), QString::fromUtf8("\xf0\x9f\x98\x80\xf0\x9f\x98\x81"),
            QStringLiteral("!!!"), QStringLiteral("?"), QStringLiteral("..."), QStringLiteral("a"), QStringLiteral("A"),
        };
        const QStringList blanks = {QString(), QStringLiteral(" "), QStringLiteral("\t\n"),
                                    QString::fromUtf8("\xc2\xa0\xe2\x80\x83")};
        QStringList log;
        for (int i = 0; i < 20000; ++i) {
            // Skewed: low indices far more often.
            const int index = int(std::pow(random.generateDouble(), 3) * vocabulary.size());
            const int kind = random.bounded(50);
            // kind 0 (1 in 50) gives a blank, 1 to 3 (3 in 50) a special text, the rest a
            // vocabulary word.
            log << (kind == 0   ? blanks.at(random.bounded(blanks.size()))
                    : kind <= 3 ? special.at(random.bounded(special.size()))
                                : vocabulary.at(index));
        }
        // Appended only after the log is built, so buttons and queries can also draw special
        // texts.
        vocabulary += special;
        QList<Button> buttons;
        // Holds the UTF-8 bytes that each Button's label pointer refers to until seeding is done.
        QList<QByteArray> labels;
        for (int i = 0; i < 80; ++i)
            labels << vocabulary.at(random.bounded(vocabulary.size())).toUtf8();
        for (const QByteArray &label : labels)
            buttons.append(Button{label.constData()});

        TempDatabase db;
        seedProfile(*db, "p", buttons, log);
        PredictionService prediction(*db);
        await(prediction.ensureLoaded("p"));

        Reference reference;
        for (const QByteArray &label : labels)
            reference.add(PredictionService::normalize(QString::fromUtf8(label)), 1);
        QString previous;
        auto learnBoth = [&](const QString &raw, bool viaService) {
            const QString w = PredictionService::normalize(raw);
            // Blank words return before previous is updated, so a pair spans the blank exactly as
            // in the service's log reading.
            if (w.isEmpty())
                return;
            reference.add(w, 3);
            if (!previous.isEmpty())
                reference.follow(previous, w);
            if (viaService)
                prediction.learn(previous.isEmpty() ? std::nullopt : std::optional<QString>(previous), raw);
            previous = w;
        };
        // The service already read these rows from the database, so only the reference learns them
        // here.
        for (const QString &w : log)
            learnBoth(w, false);

        auto check = [&](int rounds) {
            for (int i = 0; i < rounds; ++i) {
                const QString from = PredictionService::normalize(vocabulary.at(random.bounded(vocabulary.size())));
                // Prefixes of 0 to 3 characters from a normalised word, so most queries have
                // matches.
                const QString prefix = from.left(random.bounded(4));
                const int p = random.bounded(3);
                // The previous word is none, a special text, or one of the first 100 vocabulary
                // words, which are the most frequent and most likely to have followers.
                const QString prev = p == 0 ? QString()
                    : PredictionService::normalize(p == 1 ? special.at(random.bounded(special.size()))
                                                          : vocabulary.at(random.bounded(100)));
                const auto expected = reference.suggest(prefix, prev);
                // Typed in capitals where that folds back to the same prefix (not so for ß).
                const QString typed = PredictionService::normalize(prefix.toUpper()) == prefix ? prefix.toUpper() : prefix;
                const QStringList got = prediction.suggest(typed, prev.isEmpty() ? std::nullopt
                                                                                            : std::optional<QString>(prev));
                QCOMPARE(got.size(), expected.size());
                for (int k = 0; k < got.size(); ++k) {
                    const auto &[word, follower, count] = expected.at(k);
                    // Each suggestion must be unique; the list is printed on failure.
                    QVERIFY2(got.indexOf(got.at(k)) == k, qPrintable(got.join(',')));
                    QVERIFY(got.at(k).startsWith(prefix));
                    // Only counts are compared: the service may order equal counts differently, so
                    // each word's count in the reference's section at that position must match the
                    // expected one.
                    const qint64 actual =
                        follower ? reference.followerCount(prev, got.at(k)) : reference.counts.at(got.at(k));
                    QVERIFY2(actual == count, qPrintable(QStringLiteral("%1|%2: %3 != %4 (%5)")
                                                             .arg(prefix, prev, got.join(','))
                                                             .arg(actual)
                                                             .arg(word)));
                }
            }
        };
        check(1500);
        // Learning through both after the first check shows that the service's incremental updates
        // keep the same ranking.
        for (int i = 0; i < 3000; ++i)
            learnBoth(vocabulary.at(random.bounded(vocabulary.size())), true);
        check(1500);
    }

    // One service for the process; it reads again only for another profile; a failed read
    // leaves it empty with nothing loaded.
    void loadingFollowsTheProfile()
    {
        App app;
        // The provider hands out one shared instance, so the loads below all act on the same
        // model.
        QCOMPARE(&app.prediction(), app.providers.predictionServiceProvider());
        const QString id = app.profile().id;
        await(app.prediction().ensureLoaded(id));
        const qint64 before = app.prediction().model().wordCount("zebra");
        app.exec(("INSERT INTO usage_logs (profile_id, word) VALUES ('" + id.toStdString() + "', 'zebra')").c_str());
        await(app.prediction().ensureLoaded(id));
        // The profile is already loaded, so the new zebra row is not read.
        QCOMPARE(app.prediction().model().wordCount("zebra"), before);

        seedProfile(app.providers.databaseProvider(), "other", {{"otter"}}, {});
        await(app.prediction().ensureLoaded("other"));
        QCOMPARE(app.prediction().suggest("", std::nullopt), QStringList{"otter"});
        await(app.prediction().ensureLoaded(id));
        // Switching away and back forces a fresh read that now includes the direct zebra row,
        // worth 3.
        QCOMPARE(app.prediction().model().wordCount("zebra"), before + 3);

        // Words learnt while the model loads are kept.
        seedProfile(app.providers.databaseProvider(), "third", {}, {"tea"});
        auto load = app.prediction().ensureLoaded("third");
        app.prediction().learn(QStringLiteral("tea"), "time");
        // The load was started before learn, yet the learnt word and pair remain once it finishes.
        await(std::move(load));
        QCOMPARE(app.prediction().model().wordCount("time"), 3);
        QCOMPARE(app.prediction().model().followerCount("tea", "time"), 1);

        // Renaming the table makes the next read fail; the next load re-reads because a different
        // profile is loaded.
        app.exec("ALTER TABLE usage_logs RENAME TO usage_logs_gone");
        QVERIFY(throws([&] { await(app.prediction().ensureLoaded(id)); }));
        QCOMPARE(app.prediction().loadedProfileId(), std::nullopt);
        QCOMPARE(app.prediction().suggest("", std::nullopt), QStringList());
        // The keyboard goes on without suggestions.
        QSignalSpy ready(&app.keyboard(), &KeyboardService::predictionReady);
        app.keyboard().prepare();
        // predictionReady fires even though loading failed, so the screen does not wait forever.
        QTRY_COMPARE(ready.size(), 1);
        QCOMPARE(app.keyboard().suggestionsFor("h"), QStringList());
    }

    void wordContext_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("current");
        QTest::newRow("empty") << "" << "" << "";
        QTest::newRow("first word") << "Hel" << "" << "Hel";
        QTest::newRow("after a space") << "I want " << "want" << "";
        QTest::newRow("second word") << "I want ju" << "want" << "ju";
        QTest::newRow("runs of white space") << "I \t want  \n ju" << "want" << "ju";
        QTest::newRow("only spaces") << "   " << "" << "";
        // A trailing line break does not end the word: two is still the current word.
        QTest::newRow("line break at the end") << "one two\n" << "one" << "two";
        QTest::newRow("tab at the end") << "go\t" << "" << "go";
    }

    void wordContext()
    {
        QFETCH(QString, text);
        QFETCH(QString, previous);
        QFETCH(QString, current);
        QCOMPARE(zorvi::wordContext(text), (WordContext{previous, current}));
    }

    void applySuggestion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("result");
        QTest::newRow("completes the word") << "Hel" << "hello" << "hello ";
        QTest::newRow("new word") << "I want " << "juice" << "I want juice ";
        QTest::newRow("empty") << "" << "hi" << "hi ";
        QTest::newRow("last word only") << "I wa" << "want" << "I want ";
        // Text up to and including the line break is kept, and the word is added after it.
        QTest::newRow("after a line break") << "line\n" << "next" << "line\nnext ";
    }

    void applySuggestion()
    {
        QFETCH(QString, text);
        QFETCH(QString, word);
        QFETCH(QString, result);
        QCOMPARE(withSuggestion(text, word), result);
    }

    void speak_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("incognito");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QStringList>("logged");
        // Speaking trims the ends but keeps inner spacing; logged words keep their case and
        // punctuation.
        QTest::newRow("two words") << " Hello,  world! " << false << "Hello,  world!" << QStringList{"Hello,", "world!"};
        QTest::newRow("incognito") << "Hello world" << true << "Hello world" << QStringList();
        // White space only speaks nothing and logs nothing.
        QTest::newRow("only spaces") << "   " << false << "" << QStringList();
        QTest::newRow("line breaks") << "a\nb\tc" << false << "a\nb\tc" << QStringList{"a", "b", "c"};
    }

    void speak()
    {
        QFETCH(QString, text);
        QFETCH(bool, incognito);
        QFETCH(QString, spoken);
        QFETCH(QStringList, logged);
        App app;
        Profile profile = app.profile();
        profile.incognito = incognito;
        await(app.prediction().ensureLoaded(profile.id));
        // Read before speaking, so the check below sees exactly the 3 that speaking adds.
        const qint64 hello = app.prediction().model().wordCount("hello,");
        await(app.keyboard().speak(profile, text));
        QCOMPARE(app.spoken(), spoken.isEmpty() ? QStringList() : QStringList{spoken});
        QCOMPARE(app.logged(), logged);
        if (!logged.isEmpty() && logged.first() == "Hello,") {
            QCOMPARE(app.prediction().model().wordCount("hello,"), hello + 3);
            QCOMPARE(app.prediction().model().followerCount("hello,", "world!"), 1);
        }
        // Incognito speech is neither logged nor learnt into the model.
        if (incognito)
            QCOMPARE(app.prediction().model().wordCount("world"), 0);
    }

    // A failing insert ends speaking; the words before it stay logged.
    void failingInsertKeepsEarlierWords()
    {
        App app;
        // The trigger aborts only the insert of boom, so earlier inserts in the same speak call
        // stand.
        app.exec("CREATE TRIGGER refuse BEFORE INSERT ON usage_logs WHEN NEW.word = 'boom' "
                 "BEGIN SELECT RAISE(ABORT, 'refused'); END");
        QVERIFY(throws([&] { await(app.keyboard().speak(app.profile(), "one two boom four")); }));
        QCOMPARE(app.logged(), (QStringList{"one", "two"}));
        // The full text was spoken once even though logging failed.
        QCOMPARE(app.spoken(), QStringList{"one two boom four"});
    }

    void attentionSpeaksInTheUiLanguage()
    {
        App app(QLocale("de_DE"));
        await(app.keyboard().attend(app.profile()));
        QCOMPARE(app.spoken(), QStringList{app.providers.localizations()->attentionText()});
        QCOMPARE(app.providers.localizations()->languageCode(), QStringLiteral("de"));
        // The German locale must not fall back to the English phrase.
        QVERIFY(app.spoken().first() != QStringLiteral("Excuse me!"));
        QVERIFY(app.logged().isEmpty());
    }

    // The screen as a user drives it: opened from the app bar, typing, a suggestion, speaking,
    // showing big, the keyboard alone, and back.
    void keyboardScreen()
    {
        App app;
        const QString id = app.profile().id;
        const std::string insertLog = "INSERT INTO usage_logs (profile_id, word) VALUES ('" + id.toStdString() + "', ?)";
        auto job = app.providers.databaseProvider().run([insertLog](SQLite::Database &c) {
            // Gives want two followers, juice and water, with one each, for the follower check on
            // the screen.
            for (const char *w : {"I", "want", "juice", "I", "want", "water"}) {
                SQLite::Statement q(c, insertLog);
                q.bind(1, w);
                q.exec();
            }
        });
        await(job);

        QQmlApplicationEngine engine;
        QQuickWindow *window = loadMainView(engine, app.providers);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(item(window, "keyboardButton"));
        // Loading the main view counts as one launch; the end of the test checks that reopening
        // does not add another.
        QCOMPARE(app.providers.launchCountProvider(), 1);
        click(window, item(window, "keyboardButton"));
        QTRY_VERIFY(item(window, "keyboardField"));
        QQuickItem *field = item(window, "keyboardField");
        QTRY_VERIFY(field->hasActiveFocus());
        QTRY_COMPARE(app.prediction().loadedProfileId(), std::optional<QString>(id));

        typeText(window, "I Want ");
        QTRY_COMPARE(field->property("text").toString(), QStringLiteral("I Want "));
        QQuickItem *screen = item(window, "keyboardScreen");
        // Eight suggestions: the two followers of want, then six of the most frequent words.
        QTRY_COMPARE(screen->property("suggestions").toStringList().size(), 8);
        const QStringList followers = screen->property("suggestions").toStringList().mid(0, 2);
        QCOMPARE(QSet<QString>(followers.begin(), followers.end()), (QSet<QString>{"juice", "water"}));
        QTRY_VERIFY(item(window, "suggestion_0"));
        click(window, item(window, QStringLiteral("suggestion_%1").arg(followers.indexOf("juice")).toUtf8().constData()));
        QCOMPARE(field->property("text").toString(), QStringLiteral("I Want juice "));
        // Cursor after the inserted word and its space: "I Want juice " is 13 characters.
        QCOMPARE(field->property("cursorPosition").toInt(), 13);
        QVERIFY(field->hasActiveFocus());

        click(window, item(window, "speakButton"));
        QTRY_COMPARE(app.logged().size(), 9);
        // Logged as typed, with the capital W, after the six seeded rows.
        QCOMPARE(app.logged().mid(6), (QStringList{"I", "Want", "juice"}));
        QCOMPARE(app.spoken(), QStringList{"I Want juice"});
        QCOMPARE(field->property("text").toString(), QStringLiteral("I Want juice "));

        // Tab leaves the field for the suggestions and the buttons; Enter and Space press them.
        QTest::keyClick(window, Qt::Key_Tab);
        QVERIFY(!field->hasActiveFocus());
        QCOMPARE(field->property("text").toString(), QStringLiteral("I Want juice "));
        QQuickItem *attention = item(window, "attentionButton");
        // Tabs at most 12 times, so a focus chain that never reaches the button fails instead of
        // looping.
        for (int i = 0; i < 12 && !attention->hasActiveFocus(); ++i)
            QTest::keyClick(window, Qt::Key_Tab);
        QVERIFY(attention->hasActiveFocus());
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE(app.spoken().size(), 2);
        // The attention phrase is spoken in the en_US UI language, and the Return and Space
        // presses log nothing.
        QCOMPARE(app.spoken().last(), QStringLiteral("Excuse me!"));
        QTest::keyClick(window, Qt::Key_Space);
        QTRY_COMPARE(app.spoken().size(), 3);
        QCOMPARE(app.logged().size(), 9);

        // Show big: the trimmed text on its own page; Escape and a tap close it.
        click(window, item(window, "fullscreenButton"));
        QTRY_VERIFY(item(window, "fullscreenMessage") && item(window, "fullscreenMessage")->isVisible());
        // The fullscreen page shows the text without its trailing space.
        QCOMPARE(item(window, "fullscreenMessage")->property("text").toString(), QStringLiteral("I Want juice"));
        QTRY_VERIFY(item(window, "fullscreenText")->hasActiveFocus());
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!item(window, "fullscreenText"));
        QCOMPARE(field->property("text").toString(), QStringLiteral("I Want juice "));
        click(window, item(window, "fullscreenButton"));
        QTRY_VERIFY(item(window, "fullscreenText"));
        // A tap during the push transition could be lost, so the test waits before tapping.
        QTest::qWait(400); // the push transition
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(40, 40));
        QTRY_VERIFY(!item(window, "fullscreenText"));

        // A huge paste: one word of garbage is one suggestion lookup and one logged word.
        QString garbage;
        for (int i = 0; i < 100000; ++i)
            garbage += QChar(u'a' + (i * 7) % 26);
        click(window, item(window, "clearButton"));
        QCOMPARE(field->property("text").toString(), QString());
        field->setProperty("text", garbage);
        // Checked without waiting: a word this long matches no suggestion.
        QCOMPARE(screen->property("suggestions").toStringList(), QStringList());
        click(window, item(window, "speakButton"));
        QTRY_COMPARE(app.logged().size(), 10);
        // The whole 100000-character word is logged as one row.
        QCOMPARE(app.logged().last().size(), 100000);

        // Blank text: Show big does nothing.
        click(window, item(window, "clearButton"));
        typeText(window, "   ");
        click(window, item(window, "fullscreenButton"));
        // Short wait to let a page appear if it were going to; none must.
        QTest::qWait(50);
        QVERIFY(!item(window, "fullscreenText"));

        // Back, then again: an empty field, the model kept and the launch not counted again.
        click(window, item(window, "keyboardBack"));
        QTRY_VERIFY(!item(window, "keyboardScreen"));
        click(window, item(window, "keyboardButton"));
        QTRY_VERIFY(item(window, "keyboardField"));
        QCOMPARE(item(window, "keyboardField")->property("text").toString(), QString());
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!item(window, "keyboardScreen"));
        // Reopening the screen did not raise the stored launch count.
        QCOMPARE(app.preferences->readInt(Preferences::launchCount), std::optional<qint64>(1));
    }
};

// Creates the application object and runs the private slots in order; the moc include is needed
// because the Q_OBJECT class lives in this file.
QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
