#include "app/app_providers.h"
#include "data/db/companions.h"
#include "features/edit/edit_providers.h"
#include "features/talker/board_state.h"
#include "features/talker/scan_state.h"
#include "features/talker/sentence.h"
#include "features/talker/tts_engine.h"
#include "platform/preferences.h"
#include "profile/active_profile.h"
#include "support/main_view.h"
#include "support/test_support.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest/qtestkeyboard.h>

Q_IMPORT_QML_PLUGIN(ZorviPlugin)

using namespace zorvi;
using namespace zorvi::test;

namespace {

// The talker screen over a root page laid out for scanning:
//   row 0: I (0,0), want (0,1), food (0,2, a folder)
//   row 1:                       juice (1,2), more (1,3)
//   row 2: only a hidden button
//   row 3: stop (3,0)
// with scanning on, cues on and an interval of 300 ms.
struct Scanning {
    QTemporaryDir dir;
    RecordingTtsEngine *engine = nullptr;
    AppProviders providers;
    QQmlApplicationEngine qml;
    QQuickWindow *window = nullptr;
    ScanState *scan = nullptr;

    explicit Scanning(qint64 intervalMs = 300)
        : providers(AppProviders::Overrides{dir.filePath("zorvi_aac.sqlite"), welcomedPreferences(),
                                            QLocale("en_US"), [this] {
                                                auto e = std::make_unique<RecordingTtsEngine>();
                                                e->voices = QVariantList{QVariantMap{{"name", "Alex"}, {"locale", "en_US"}}};
                                                engine = e.get();
                                                return e;
                                            }})
    {
        QTRY_COMPARE(board().status(), BoardState::Ready);
        const QString root = board().activeBoard()->rootPageId;
        auto lay = providers.databaseProvider().transaction([root](SQLite::Database &c) {
            SQLite::Statement wipe(c, "DELETE FROM board_buttons WHERE page_id = ?");
            wipe.bind(1, root.toStdString());
            wipe.exec();
            SQLite::Statement other(c, "SELECT id FROM pages WHERE id <> ? LIMIT 1");
            other.bind(1, root.toStdString());
            other.executeStep();
            const QString folderPage = QString::fromStdString(other.getColumn(0).getString());
            const auto add = [&](const char *label, int row, int col, bool hidden = false, bool folder = false) {
                BoardButtonsCompanion b;
                b.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
                b.pageId = root;
                b.row = row;
                b.col = col;
                b.label = QString::fromUtf8(label);
                b.speakText = QString::fromUtf8(label);
                b.symbolPath = QString();
                b.colorKey = QStringLiteral("noun");
                b.kind = folder ? QStringLiteral("folder") : QStringLiteral("word");
                b.targetPageId = folder ? std::optional<QString>(folderPage) : std::nullopt;
                b.hidden = hidden;
                insert(c, b);
            };
            add("I", 0, 0);
            add("want", 0, 1);
            add("food", 0, 2, false, true);
            add("juice", 1, 2);
            add("more", 1, 3);
            add("secret", 2, 0, true);
            add("stop", 3, 0);
        });
        await(lay);
        QTRY_COMPARE(board().buttons().size(), 6);
        ProfilesCompanion on;
        on.scanningEnabled = true;
        on.auditoryCues = true;
        on.scanIntervalMs = intervalMs;
        const QString id = profile().value()->id;
        auto write = providers.databaseProvider().run([id, on](SQLite::Database &c) { updateById(c, id, on); });
        await(write);
        await(profile().switchTo(id));
        window = loadMainView(qml, providers);
        window->requestActivate();
        [&] { QVERIFY(QTest::qWaitForWindowActive(window)); }();
        [&] { QTRY_VERIFY((scan = window->findChild<ScanState *>("scanState"))); }();
    }

    BoardState &board() { return *providers.boardProvider(); }
    ActiveProfileNotifier &profile() { return *providers.activeProfileProvider(); }
    SentenceNotifier &sentence() { return *providers.sentenceProvider(); }
    QQuickItem *grid() { return window->findChild<QQuickItem *>("boardGrid"); }

    // The labels of the tiles drawn highlighted.
    QStringList highlighted()
    {
        QStringList labels;
        for (QQuickItem *child : grid()->childItems())
            if (child->property("highlighted").toBool() && child->property("button").isValid())
                labels << child->property("button").value<BoardButton>().label;
        return labels;
    }
    QPair<int, int> at() const { return {scan->inRow() ? scan->scanCol() : -1, scan->scanRow()}; }
    void key(Qt::Key k) { QTest::keyClick(window, k); }
    // A key held down: one press, then auto-repeated presses at 30 Hz, then the release.
    void hold(Qt::Key k, int repeats)
    {
        const QString text = k == Qt::Key_Space ? QStringLiteral(" ") : QString();
        QTest::keyPress(window, k);
        for (int i = 0; i < repeats; ++i) {
            QTest::qWait(33);
            if (!qt_sendShortcutOverrideEvent(window, 0, k, Qt::NoModifier, text, true))
                qt_handleKeyEvent(window, QEvent::KeyPress, k, Qt::NoModifier, text, true);
        }
        QTest::keyRelease(window, k);
    }
    QStringList cues()
    {
        QStringList spoken;
        for (int i = 0; i + 2 < engine->calls.size(); ++i)
            if (engine->calls.at(i) == "setVolume:0.35" && engine->calls.at(i + 2).startsWith("speak:"))
                spoken << engine->calls.at(i + 2).mid(6);
        return spoken;
    }
};

} // namespace

class TestScanning : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The timer offers the rows in turn, the empty one too; Space steps at once and starts the
    // interval afresh.
    void rowsInTurn()
    {
        Scanning s(400);
        QVERIFY(s.scan->isScanning());
        QCOMPARE(s.scan->scanRow(), 0);
        QCOMPARE(s.grid()->property("scanRow").toInt(), 0);
        QCOMPARE(s.grid()->property("scanCol").toInt(), -1);
        QTRY_COMPARE_WITH_TIMEOUT(s.scan->scanRow(), 1, 1000);
        QTRY_COMPARE_WITH_TIMEOUT(s.scan->scanRow(), 2, 1000);
        QTRY_COMPARE_WITH_TIMEOUT(s.scan->scanRow(), 3, 1000);
        QTRY_COMPARE_WITH_TIMEOUT(s.scan->scanRow(), 0, 1000);
        s.key(Qt::Key_Space);
        QCOMPARE(s.scan->scanRow(), 1);
        QVERIFY(s.scan->timer().remainingTime() > 300); // a full interval from the press
        auto *frame = findItem(s.grid(), "scanRowFrame");
        QVERIFY(frame->isVisible());
    }

    // A step is drawn in a frame at once, not after the platform's idle time before a frame, and
    // tells only what moved: the row while rows are offered, the button within a row.
    void aStepIsDrawnAtOnce()
    {
        Scanning s(60000);
        QTRY_VERIFY(s.window->isExposed());
        QTest::qWait(50); // the frames pending from the start are drawn
        QSignalSpy swapped(s.window, &QQuickWindow::frameSwapped);
        QSignalSpy rows(s.scan, &ScanState::scanRowChanged);
        QSignalSpy cols(s.scan, &ScanState::scanColChanged);
        QSignalSpy inRow(s.scan, &ScanState::inRowChanged);
        QSignalSpy state(s.scan, &ScanState::stateChanged);
        s.scan->advance();
        QCoreApplication::sendPostedEvents(s.window, QEvent::UpdateRequest); // no timer runs
        QCOMPARE(swapped.size(), 1);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(cols.size() + inRow.size() + state.size(), 0);

        s.scan->select(); // row 1: juice (1,2), more (1,3)
        QCOMPARE(inRow.size(), 1);
        QCOMPARE(cols.size(), 1);
        QTest::qWait(50);
        swapped.clear();
        rows.clear();
        cols.clear();
        s.scan->advance();
        QCoreApplication::sendPostedEvents(s.window, QEvent::UpdateRequest);
        QCOMPARE(swapped.size(), 1);
        QCOMPARE(cols.size(), 1);
        QCOMPARE(rows.size(), 0);
        QCOMPARE(s.at(), qMakePair(3, 1));
        QCOMPARE(s.highlighted(), QStringList{"more"});
        s.scan->back();
        QVERIFY(s.highlighted().isEmpty());
    }

    // Enter offers the row's leftmost button; steps go right and wrap; Enter presses it once as a
    // tap would, and the rows are offered again from the same row.
    void buttonsOfARow()
    {
        Scanning s(60000);
        s.key(Qt::Key_Space); // row 1: juice (1,2), more (1,3)
        s.engine->calls.clear();
        s.key(Qt::Key_Return);
        QCOMPARE(s.at(), qMakePair(2, 1));
        QCOMPARE(s.grid()->property("scanCol").toInt(), 2);
        QVERIFY(!findItem(s.grid(), "scanRowFrame")->isVisible());
        s.key(Qt::Key_Space);
        QCOMPARE(s.at(), qMakePair(3, 1));
        s.key(Qt::Key_Space);
        QCOMPARE(s.at(), qMakePair(2, 1));
        QCOMPARE(s.cues(), (QStringList{"juice", "more", "juice"}));

        s.key(Qt::Key_Enter); // keypad Enter presses too
        QCOMPARE(s.at(), qMakePair(-1, 1));
        QTRY_COMPARE(s.sentence().count(), 1);
        QCOMPARE(s.sentence().items().first().label, QStringLiteral("juice"));
        QTRY_VERIFY(s.engine->calls.contains("speak:juice"));
        QCOMPARE(s.engine->calls.count("setVolume:1"), 1);

        // Escape: back to the rows without pressing; on the rows it changes nothing.
        s.key(Qt::Key_Return);
        QVERIFY(s.scan->inRow());
        s.key(Qt::Key_Escape);
        QCOMPARE(s.at(), qMakePair(-1, 1));
        s.key(Qt::Key_Escape);
        QCOMPARE(s.at(), qMakePair(-1, 1));
        QCOMPARE(s.sentence().count(), 1);

        // A row without a visible button is offered, but Enter does nothing there.
        s.key(Qt::Key_Space);
        QCOMPARE(s.scan->scanRow(), 2);
        s.engine->calls.clear();
        s.key(Qt::Key_Return);
        QCOMPARE(s.at(), qMakePair(-1, 2));
        QVERIFY(s.cues().isEmpty());
    }

    // A folder opens its page, which restarts the scan at row 0.
    void folderRestarts()
    {
        Scanning s(60000);
        s.key(Qt::Key_Return);
        s.key(Qt::Key_Space);
        s.key(Qt::Key_Space);
        QCOMPARE(s.at(), qMakePair(2, 0));
        s.key(Qt::Key_Return);
        QTRY_VERIFY(!s.board().isOnRootPage());
        QTRY_COMPARE(s.at(), qMakePair(-1, 0));
        QCOMPARE(s.sentence().count(), 0);
    }

    // Held keys repeat at 30 Hz: only the first press counts, so nothing is pressed twice and
    // the highlight stays where the user put it.
    void keyRepeatsAreIgnored()
    {
        Scanning s(60000);
        s.hold(Qt::Key_Space, 10);
        QCOMPARE(s.scan->scanRow(), 1);
        s.hold(Qt::Key_Return, 10);
        QCOMPARE(s.at(), qMakePair(2, 1));
        s.hold(Qt::Key_Return, 10);
        QCOMPARE(s.at(), qMakePair(-1, 1));
        QTest::qWait(100);
        QCOMPARE(s.sentence().count(), 1);
    }

    // Edit mode stops scanning and removes the highlight; leaving it starts again at row 0. The
    // cues follow the profile.
    void editModeAndProfile()
    {
        Scanning s(60000);
        s.key(Qt::Key_Space);
        s.providers.editModeProvider()->setEnabled(true);
        QVERIFY(!s.scan->isScanning());
        QVERIFY(!s.scan->timer().isActive());
        QCOMPARE(s.grid()->property("scanRow").toInt(), -1);
        QVERIFY(!findItem(s.grid(), "scanRowFrame")->isVisible());
        s.key(Qt::Key_Space);
        QCOMPARE(s.scan->scanRow(), 0);
        s.providers.editModeProvider()->setEnabled(false);
        QTRY_VERIFY(s.scan->isScanning());
        QCOMPARE(s.scan->scanRow(), 0);
        QVERIFY(s.scan->timer().isActive());

        ProfilesCompanion quiet;
        quiet.auditoryCues = false;
        const QString id = s.profile().value()->id;
        auto job = s.providers.databaseProvider().run([id, quiet](SQLite::Database &c) { updateById(c, id, quiet); });
        await(job);
        await(s.profile().switchTo(id));
        s.engine->calls.clear();
        s.key(Qt::Key_Space);
        s.key(Qt::Key_Return);
        QVERIFY(s.engine->calls.isEmpty());
    }

    // Scanning never takes a key from a text field, and stops under a dialog.
    void textFieldsKeepTheirKeys()
    {
        Scanning s(60000);
        QQuickItem *field = nullptr;
        QQmlComponent component(&s.qml);
        component.setData("import QtQuick.Controls\nTextField { objectName: \"probe\" }", QUrl());
        field = qobject_cast<QQuickItem *>(component.create());
        QVERIFY(field);
        field->setParentItem(s.window->contentItem());
        field->forceActiveFocus();
        s.key(Qt::Key_Space);
        s.key(Qt::Key_Return);
        QCOMPARE(s.at(), qMakePair(-1, 0));
        QCOMPARE(field->property("text").toString(), QStringLiteral(" "));
        delete field;
    }

    // No buttons: nothing drawn, no timer.
    void emptyPage()
    {
        Scanning s(60000);
        const QString root = s.board().activeBoard()->rootPageId;
        auto wipe = s.providers.databaseProvider().run([root](SQLite::Database &c) {
            SQLite::Statement q(c, "DELETE FROM board_buttons WHERE page_id = ?");
            q.bind(1, root.toStdString());
            q.exec();
        });
        await(wipe);
        QTRY_VERIFY(s.board().buttons().isEmpty());
        QVERIFY(!s.scan->isScanning());
        QVERIFY(!s.scan->timer().isActive());
        s.key(Qt::Key_Return);
        QCOMPARE(s.sentence().count(), 0);
    }
};

QTEST_MAIN(TestScanning)
#include "tst_scanning.moc"
