/*
 * Tests the board-editing feature under Qt Test: PIN checks, edit mode and adding words and
 * folders through the board state, button updates, symbol index parsing and search, photo and
 * camera copies, and the QML editor, add dialog, symbol picker and PIN dialog driven inside a
 * loaded main view. Most tests build an Editing fixture that owns a temporary database folder,
 * preferences and an AppProviders, and waits until the board is Ready. Database work runs as
 * AppDatabase::run jobs resolved with await. UI tests find QML items by objectName, drive them by
 * mouse, keys or invokeMethod, and poll with the QTRY macros, because the board and dialogs update
 * asynchronously.
 */
#include "profile/active_profile.h"
#include "app/app_providers.h"
#include "features/edit/edit_providers.h"
#include "features/edit/photo_source.h"
#include "features/edit/symbol_index.h"
#include "features/talker/board_state.h"
#include "features/talker/tts_engine.h"
#include "l10n/app_localizations.h"
#include "platform/assets.h"
#include "platform/preferences.h"
#include "support/main_view.h"
#include "support/test_support.h"

#include <QImage>
#include <QStandardPaths>
#include <QJSEngine>
#include <QTimer>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

// Makes the statically linked QML plugin's types importable in every QQmlApplicationEngine these
// tests create.
Q_IMPORT_QML_PLUGIN(ZorviPlugin)

using namespace zorvi;
using namespace zorvi::test;

namespace {

// Fixture shared by most tests. Members are initialised in declaration order, so dir and
// preferences must stay above providers, whose initialiser reads both. Destruction runs in
// reverse, so the providers close the database before the temporary folder is removed.
struct Editing {
    // Holds the SQLite file and the photo folder beside it; everything inside is deleted when the
    // fixture goes.
    QTemporaryDir dir;
    // Held by shared pointer so the same store is handed to the providers and stays reachable from
    // the test.
    std::shared_ptr<MemoryPreferences> preferences = welcomedPreferences();
    AppProviders providers;

    // symbolIndexText, when set, supplies the symbol index's JSON text in place of the shipped
    // index. The system locale decides the app's language and text direction. The TTS factory
    // builds a fresh RecordingTtsEngine on each call, so nothing reaches a real speech engine.
    explicit Editing(std::function<QString()> symbolIndexText = {}, const QLocale &system = QLocale("en_US"))
        : providers(AppProviders::Overrides{dir.filePath("zorvi_aac.sqlite"), preferences, system,
                                            [] { return std::make_unique<RecordingTtsEngine>(); }, {},
                                            std::move(symbolIndexText)})
    {
        // The board loads asynchronously; polling until Ready guarantees that buttons(), rows()
        // and layout() hold the starter board before a test reads them.
        QTRY_COMPARE(board().status(), BoardState::Ready);
    }

    // Returns a reference into the providers' board; it is valid only while this fixture lives.
    BoardState &board() { return *providers.boardProvider(); }
    AppDatabase &db() { return providers.databaseProvider(); }

    // Runs a one-value query on the database and blocks on the job. sql is captured by copy so the
    // job owns its own text. execAndGet yields the first column of the first row, which for the
    // COUNT(*) queries used here is the row count.
    qint64 count(const std::string &sql)
    {
        auto job = db().run([sql](SQLite::Database &c) { return c.execAndGet(sql).getInt64(); });
        return await(job);
    }

    // Reads one row straight from board_buttons, so it sees hidden buttons and changes the board's
    // filtered list has not picked up yet.
    BoardButton buttonById(const QString &id)
    {
        auto job = db().run([id](SQLite::Database &c) {
            // Selects BoardButton::columns so the row has exactly the columns that
            // BoardButton::fromRow is given to read.
            SQLite::Statement q(c, std::string("SELECT ") + BoardButton::columns + " FROM board_buttons WHERE id = ?");
            q.bind(1, id.toStdString());
            q.executeStep();
            return BoardButton::fromRow(q);
        });
        return await(job);
    }
};

// Builds an in-memory symbol list from triples. Each triple fills SymbolEntry's three fields in
// order: the first is the file that filesOf returns, the second the name. For example {"3", "dog",
// "a cat's friend"} is file "3", name "dog".
QList<SymbolEntry> entries(std::initializer_list<std::array<const char *, 3>> rows)
{
    QList<SymbolEntry> list;
    for (const auto &r : rows)
        list << SymbolEntry{r[0], r[1], r[2]};
    return list;
}

// A point of an item in window coordinates; (0.5, 0.5) is its centre.
QPoint centreOf(QQuickItem *item, qreal fx = 0.5, qreal fy = 0.5)
{
    // fx and fy are fractions of the item's size, mapped to scene (window) coordinates and
    // rounded. A 100 by 40 item at scene position (10, 20) gives (60, 40) with the defaults.
    return item->mapToScene(QPointF(item->width() * fx, item->height() * fy)).toPoint();
}

// What an item looks like on screen.
QImage lookOf(QQuickWindow *window, QQuickItem *item)
{
    // toAlignedRect grows a fractional rectangle to whole pixels, so the crop covers all of the
    // item.
    const QRect rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
    // Grabs the whole window, crops it to the item, and converts the result to one format so that
    // pixels from two grabs compare channel by channel.
    return window->grabWindow().copy(rect).convertToFormat(QImage::Format_RGB32);
}

// The share of pixels that differ clearly between two pictures of the same size.
double differenceOf(const QImage &a, const QImage &b)
{
    // Pictures of different sizes count as entirely different.
    if (a.size() != b.size())
        return 1;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // A pixel counts when its largest channel difference exceeds 60; the bool adds 0 or 1.
            // (200, 10, 10) against (100, 10, 10) differs by 100 and counts; (120, 10, 10) against
            // (100, 10, 10) does not.
            differing += std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))}) > 60;
        }
    // The result is a fraction: 30 counted pixels out of 1000 give 0.03.
    return double(differing) / (a.width() * a.height());
}

// Keeps filter's order, so tests can compare the ranking as well as the set of files.
QStringList filesOf(const SymbolIndex &index, const QString &query)
{
    QStringList files;
    for (int i : index.filter(query))
        files << index.entries().at(i).f;
    return files;
}

// The visible items of the grid made from one QML type (BoardButtonTile, AddTile).
QList<QQuickItem *> cellsOf(QQuickItem *grid, const char *type)
{
    // Only direct children of the grid are scanned. QML-defined types get a generated class name
    // that begins with the type name, hence the prefix match. Invisible children are left out so
    // that unused cells don't count.
    QList<QQuickItem *> items;
    for (QQuickItem *child : grid->childItems())
        if (QString(child->metaObject()->className()).startsWith(type) && child->isVisible())
            items << child;
    return items;
}

// The visible add tile or button tile whose top left corner is that of the cell, or null.
QQuickItem *cellAt(QQuickItem *grid, const char *type, int row, int col)
{
    // Asks the grid's own QML functions for the cell's top-left corner, then matches tiles within
    // half a pixel of it. The first match is returned.
    QVariant x, y;
    QMetaObject::invokeMethod(grid, "cellX", Q_RETURN_ARG(QVariant, x), Q_ARG(QVariant, col));
    QMetaObject::invokeMethod(grid, "cellY", Q_RETURN_ARG(QVariant, y), Q_ARG(QVariant, row));
    for (QQuickItem *item : cellsOf(grid, type))
        if (qAbs(item->x() - x.toReal()) < 0.5 && qAbs(item->y() - y.toReal()) < 0.5)
            return item;
    return nullptr;
}

// With a null item QVERIFY records a failure and returns from this helper before any click is
// sent.
void click(QQuickWindow *window, QQuickItem *item)
{
    QVERIFY(item);
    // A left click with no modifiers at the item's centre, in window coordinates.
    QTest::mouseClick(window, Qt::LeftButton, {}, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

// Maps the item's bounds into another item's coordinates, so a label and a control with different
// parents can be tested for overlap inside one tile.
QRectF rectIn(QQuickItem *item, QQuickItem *in)
{
    return item->mapRectToItem(in, QRectF(0, 0, item->width(), item->height()));
}

} // namespace

// Qt Test runs every private slot in turn. For a slot with a matching _data slot, the test runs
// once per row added there.
class TestEdit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // stored is the preference value written before the check; an invalid QVariant leaves the
    // preference unset, so the default handed to PinService applies. The rows pin down exact
    // matching: a leading space or a different case is refused. An empty stored PIN is matched by
    // an empty field, while the default is not.
    void pin_data()
    {
        QTest::addColumn<QVariant>("stored"); // invalid: nothing stored
        QTest::addColumn<QString>("entered");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("default") << QVariant() << "6083" << true;
        QTest::newRow("default, wrong") << QVariant() << "1234" << false;
        QTest::newRow("default, spaces") << QVariant() << " 6083" << false;
        QTest::newRow("stored replaces default") << QVariant("2468") << "6083" << false;
        QTest::newRow("stored") << QVariant("2468") << "2468" << true;
        QTest::newRow("stored empty, empty field") << QVariant("") << "" << true;
        QTest::newRow("letters are case-sensitive") << QVariant("abc") << "ABC" << false;
        QTest::newRow("empty field, non-empty pin") << QVariant() << "" << false;
    }

    void pin()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, entered);
        QFETCH(bool, accepted);
        // A fresh in-memory store per row, so no row sees another's PIN.
        MemoryPreferences preferences;
        if (stored.isValid())
            preferences.writeText(Preferences::editPin, stored.toString());
        // The second argument is the PIN accepted while the store holds none.
        PinService service(preferences, "6083");
        QCOMPARE(service.verify(entered), accepted);
    }

    // A PIN with a comma, written into the platform store's file by hand, is that text: it
    // unlocked with an empty field when the store read it as a list.
    void pinWithACommaInThePlatformStore()
    {
        // Test mode redirects QStandardPaths to test locations, so the settings file written below
        // is not the user's own. The scope guard turns test mode off on every exit, including a
        // failing QVERIFY's early return.
        QStandardPaths::setTestModeEnabled(true);
        const auto leaveTestMode = qScopeGuard([] { QStandardPaths::setTestModeEnabled(false); });
        // A throwaway store is built only to learn its file path, so the file can be written
        // before the store under test reads it.
        const QString file = SettingsPreferences().location();
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Raw INI with an unquoted comma; QSettings reads such a value as a string list, which is
        // the case under test.
        out.write("[General]\nzorvi_edit_pin=12,34\n");
        out.close();
        SettingsPreferences preferences;
        PinService service(preferences, "6083");
        // Neither the empty field nor the default may unlock once a PIN is stored.
        QVERIFY(!service.verify(""));
        QVERIFY(!service.verify("6083"));
        QVERIFY(service.verify("12,34"));
        QFile::remove(file);
    }

    // The starter board has 48 buttons; hiding one leaves 47 in the normal view.
    void editModeStartsOffAndListsHiddenButtons()
    {
        Editing e;
        QVERIFY(!e.providers.editModeProvider()->isEnabled());
        const BoardButton first = e.board().buttons().first();
        // Hides the button through the database directly; the board's list refreshes
        // asynchronously, hence the QTRY below.
        await(ButtonEditor(e.db()).setHidden(first.id, true));
        QTRY_COMPARE(e.board().buttons().size(), 47);
        // Read from the database, since the normal view no longer lists the hidden button.
        const BoardButton hidden = e.buttonById(first.id);
        QCOMPARE(hidden.row, first.row); // keeps its cell
        QCOMPARE(hidden.col, first.col);

        e.providers.editModeProvider()->setEnabled(true);
        QTRY_COMPARE(e.board().buttons().size(), 48);
        // byPos is keyed by {row, col}. In edit mode the hidden button returns to the list with
        // its hidden flag set, so it can be shown again.
        QVERIFY(e.board().layout().byPos.value({int(first.row), int(first.col)}).hidden);
        QCOMPARE(e.board().rows(), 7); // 48 buttons fill 6 x 8: one more row to add to
        // Leaving edit mode drops the hidden button from the list again.
        e.providers.editModeProvider()->setEnabled(false);
        QTRY_COMPARE(e.board().buttons().size(), 47);
    }

    void addingWordsAndFolders()
    {
        Editing e;
        e.providers.editModeProvider()->setEnabled(true);
        // Totals taken before any add, so every later check is relative to the starter data.
        const qint64 pages = e.count("SELECT COUNT(*) FROM pages");
        const qint64 buttons = e.count("SELECT COUNT(*) FROM board_buttons");
        // A label of only spaces is trimmed to nothing and adds no row.
        await(e.board().addAt(6, 0, "   ", false));
        QCOMPARE(e.count("SELECT COUNT(*) FROM board_buttons"), buttons);

        // Row 6 is the extra row that edit mode offers below the full 6 by 8 board; the label is
        // trimmed before it is stored.
        await(e.board().addAt(6, 0, "  juice ", false));
        QTRY_COMPARE(e.board().layout().byPos.value({6, 0}).label, QStringLiteral("juice"));
        const BoardButton word = e.board().layout().byPos.value({6, 0});
        QCOMPARE(word.speakText, QStringLiteral("juice"));
        // A new word gets colour "noun", the label as its spoken text, and no symbol or target
        // page.
        QCOMPARE(word.colorKey, QStringLiteral("noun"));
        QCOMPARE(word.kind, QStringLiteral("word"));
        QVERIFY(!word.hidden && word.symbolPath.isEmpty() && !word.targetPageId);

        // The last argument asks for a folder, which also needs a page of its own.
        await(e.board().addAt(6, 1, "Toys", true));
        QTRY_VERIFY(e.board().layout().byPos.contains({6, 1}));
        const BoardButton folder = e.board().layout().byPos.value({6, 1});
        QCOMPARE(folder.kind, QStringLiteral("folder"));
        QCOMPARE(folder.colorKey, QStringLiteral("folder"));
        QVERIFY(folder.targetPageId);
        QCOMPARE(e.count("SELECT COUNT(*) FROM pages"), pages + 1);
        // The new page is named after the folder and belongs to the same board as the existing
        // pages.
        QCOMPARE(e.count("SELECT COUNT(*) FROM pages WHERE name = 'Toys' AND board_id = (SELECT board_id FROM pages LIMIT 1)"), 1);
        QVERIFY(e.board().isOnRootPage()); // a new folder is not opened

        // The new page is empty: 4 rows of 6 add cells in edit mode.
        e.board().setCurrentPageId(folder.targetPageId);
        // The page is empty, so the board shows 4 rows of 6 add cells, 24 in all.
        QTRY_VERIFY(e.board().buttons().isEmpty() && e.board().rows() == 4);
        QCOMPARE(e.board().columns(), 6);

        // Renaming the folder later leaves its page's name.
        await(ButtonEditor(e.db()).update(folder.id, "folder", "Games", "Games", ""));
        // The button now reads "Games", but its page keeps the name "Toys": update touches only
        // the button row.
        QCOMPARE(e.count("SELECT COUNT(*) FROM pages WHERE name = 'Toys'"), 1);
    }

    // An add never lands on a cell that holds a button, hidden or not: the check is made in the
    // transaction that inserts, nothing is written, and the carer is told why.
    void addsRefuseAnOccupiedCell_data()
    {
        // Each kind of add, word or folder, is tried on a visible button and on a hidden one.
        QTest::addColumn<bool>("folder");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("word on a button") << false << false;
        QTest::newRow("word on a hidden button") << false << true;
        QTest::newRow("folder on a button") << true << false;
        QTest::newRow("folder on a hidden button") << true << true;
    }

    void addsRefuseAnOccupiedCell()
    {
        QFETCH(bool, folder);
        QFETCH(bool, hidden);
        Editing e;
        const BoardButton taken = e.board().buttons().first();
        // Hiding keeps the button's row and column, so its cell still counts as taken.
        if (hidden)
            await(ButtonEditor(e.db()).setHidden(taken.id, true));
        const qint64 pages = e.count("SELECT COUNT(*) FROM pages");
        const qint64 buttons = e.count("SELECT COUNT(*) FROM board_buttons");
        // Called directly to check the exception type; the board path is tested further down.
        ButtonEditor editor(e.db());
        bool refused = false;
        // The refusal arrives as a CellOccupied exception thrown through await; any other
        // exception fails the test.
        try {
            if (folder)
                await(editor.createFolderAt(e.board().activeBoard()->id, taken.pageId, taken.row, taken.col, "Toys"));
            else
                await(editor.createAt(taken.pageId, taken.row, taken.col, "juice"));
        } catch (const CellOccupied &) {
            refused = true;
        }
        QVERIFY(refused);
        // Both totals unchanged: a refused folder leaves no orphan page behind.
        QCOMPARE(e.count("SELECT COUNT(*) FROM pages"), pages);
        QCOMPARE(e.count("SELECT COUNT(*) FROM board_buttons"), buttons);

        // Through the board, as the add dialog does it: the catalogue's message, nothing written.
        e.providers.localizations()->setLanguage("de");
        QSignalSpy failed(&e.board(), &BoardState::editFailed);
        // addButtonAt reports a refusal through the editFailed signal, with the message as its
        // first argument, instead of throwing.
        e.board().addButtonAt(int(taken.row), int(taken.col), "Saft", folder);
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(failed.first().first().toString(), e.providers.localizations()->cellOccupied());
        QVERIFY(failed.first().first().toString() != AppLocalizations("en").cellOccupied());
        QCOMPARE(e.count("SELECT COUNT(*) FROM board_buttons"), buttons);
        // Another page's cell is free.
        await(editor.createAt(e.board().activeBoard()->rootPageId + "-elsewhere", taken.row, taken.col, "x"));
    }

    // The add tiles follow the button list: a new button takes its cell's add tile away, and the
    // empty page of a new folder offers all of its cells. Driven by pointer and keys on the screen.
    void addTilesFollowTheButtons()
    {
        // showMainView displays the main QML view with these providers, so pointer and key events
        // reach real items.
        Editing e;
        QQmlApplicationEngine engine;
        auto *window = showMainView(engine, e.providers);
        QVERIFY(window);
        auto *grid = window->findChild<QQuickItem *>("boardGrid");
        e.providers.editModeProvider()->setEnabled(true);
        // Edit mode adds one row of 8 add tiles below the full board.
        QTRY_COMPARE(cellsOf(grid, "AddTile").size(), 8); // 48 buttons on 6 x 8, one more row
        QVERIFY(cellAt(grid, "AddTile", 6, 0));

        // A word at (6, 0) through the add dialog: its add tile goes.
        const auto add = [&](int row, int col, const QString &label, bool folder) {
            // Each add clicks the cell's add tile, waits for the label field to hold focus, types
            // the label one Latin-1 key at a time, picks Folder if asked, presses Create and waits
            // for the dialog to close.
            click(window, cellAt(grid, "AddTile", row, col));
            QQuickItem *field = nullptr;
            // The assignment sits inside the QTRY so the field is looked up afresh on every poll
            // until the dialog exists and focuses it.
            QTRY_VERIFY((field = window->findChild<QQuickItem *>("addLabel")) && field->hasActiveFocus());
            for (const QChar c : label)
                QTest::keyClick(window, c.toLatin1());
            if (folder)
                click(window, window->findChild<QQuickItem *>("chooseFolder"));
            click(window, window->findChild<QQuickItem *>("addCreate"));
            // The dialog counts as closed once its label field can no longer be found.
            QTRY_VERIFY(!window->findChild<QQuickItem *>("addLabel"));
        };
        add(6, 0, "juice", false);
        QTRY_VERIFY(cellAt(grid, "BoardButtonTile", 6, 0));
        QTRY_VERIFY(!cellAt(grid, "AddTile", 6, 0));
        // One add tile fewer: 8 - 1 = 7.
        QCOMPARE(cellsOf(grid, "AddTile").size(), 7);
        // Nothing under the new button takes the keyboard focus either.
        for (QQuickItem *tile : cellsOf(grid, "AddTile"))
            QVERIFY(tile->y() < cellAt(grid, "BoardButtonTile", 6, 0)->y() || tile->x() != cellAt(grid, "BoardButtonTile", 6, 0)->x());

        // A folder at (6, 1), opened with its open-folder control: 4 rows of 6 add tiles.
        add(6, 1, "Toys", true);
        QQuickItem *folderTile = nullptr;
        QTRY_VERIFY((folderTile = cellAt(grid, "BoardButtonTile", 6, 1)));
        // The open-folder control is a child of the folder's tile; it is shown only when the
        // tile's folder has a page.
        QQuickItem *open = findItem(folderTile, "openFolder");
        QTRY_VERIFY(open->isVisible());
        click(window, open);
        QTRY_VERIFY(!e.board().isOnRootPage());
        // The folder's empty page offers all 4 × 6 = 24 cells and no button tiles.
        QTRY_COMPARE(cellsOf(grid, "AddTile").size(), 24);
        QCOMPARE(cellsOf(grid, "BoardButtonTile").size(), 0);
        // (3, 5) is the bottom-right cell of the 4 by 6 page.
        add(3, 5, "ball", false);
        QTRY_COMPARE(cellsOf(grid, "AddTile").size(), 23);
        QVERIFY(cellAt(grid, "BoardButtonTile", 3, 5));
    }

    // In edit mode Tab goes from the current tile to its hide toggle and open-folder control,
    // each framed while focused; Space and Enter work them; the arrows still move between cells.
    void editControlsByKeyboard()
    {
        Editing e;
        QQmlApplicationEngine engine;
        auto *window = showMainView(engine, e.providers);
        QVERIFY(window);
        auto *grid = window->findChild<QQuickItem *>("boardGrid");
        e.providers.editModeProvider()->setEnabled(true);
        QTRY_COMPARE(cellsOf(grid, "AddTile").size(), 8);
        // Empty when nothing holds focus, so comparisons fail instead of crashing.
        const auto focusedName = [&] { return window->activeFocusItem() ? window->activeFocusItem()->objectName() : QString(); };
        // A button tile carries its BoardButton in the "button" property; other items have no such
        // property.
        const auto focusedButton = [&] { return window->activeFocusItem()->property("button").value<BoardButton>(); };
        // Tab at most 20 times until the focus reaches a button tile; the loop stops at the first
        // item with a button property.
        for (int i = 0; i < 20 && !window->activeFocusItem()->property("button").isValid(); ++i)
            QTest::keyClick(window, Qt::Key_Tab);
        const BoardButton first = focusedButton();
        // Keyboard focus enters the grid at its first cell, (0, 0).
        QCOMPARE(first.row, 0);
        QCOMPARE(first.col, 0);

        // From a tile, Tab goes to that tile's hide toggle.
        QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(focusedName(), QStringLiteral("hideToggle"));
        QVERIFY(findItem(window->activeFocusItem(), "focusFrame")->isVisible());
        // Space toggles hidden on and Return toggles it off again, so both keys work the control.
        QTest::keyClick(window, Qt::Key_Space);
        QTRY_VERIFY(e.buttonById(first.id).hidden);
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_VERIFY(!e.buttonById(first.id).hidden);

        // A folder: its open-folder control comes after the hide toggle; Enter opens the page.
        const BoardButton folder = [&] {
            // The first folder that has a page to open; a default BoardButton comes back if none
            // has one.
            for (const BoardButton &b : e.board().buttons())
                if (b.isFolder() && b.targetPageId)
                    return b;
            return BoardButton();
        }();
        // Shift+Tab returns from the hide toggle to its tile.
        QTest::keyClick(window, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focusedButton().id, first.id);
        // From (0, 0) each Down and Right press moves exactly one cell, so the folder is reached
        // after row Downs and col Rights in this left-to-right locale.
        for (int i = 0; i < folder.row; ++i)
            QTest::keyClick(window, Qt::Key_Down);
        for (int i = 0; i < folder.col; ++i)
            QTest::keyClick(window, Qt::Key_Right);
        QCOMPARE(focusedButton().id, folder.id);
        QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(focusedName(), QStringLiteral("hideToggle"));
        // A folder's tile has a second control, reached by one more Tab.
        QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(focusedName(), QStringLiteral("openFolder"));
        QVERIFY(findItem(window->activeFocusItem(), "focusFrame")->isVisible());
        QTest::keyClick(window, Qt::Key_Return);
        // Return on the open-folder control makes the folder's page current.
        QTRY_COMPARE(e.board().currentPageIdOrEmpty(), *folder.targetPageId);
        // The empty page's add tiles take the focus; Enter on one opens the add dialog.
        QTRY_VERIFY(window->activeFocusItem() && QString(window->activeFocusItem()->metaObject()->className()).startsWith("AddTile"));
        // The add tile that takes the focus shows the same focus frame as the controls.
        QVERIFY(findItem(window->activeFocusItem(), "focusFrame")->isVisible());
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_VERIFY(window->findChild<QQuickItem *>("addLabel"));
    }

    // Edit mode's controls scale with the tile and never lie over its label, in a small window
    // with long labels, left to right and right to left.
    void editControlsLeaveTheLabelFree_data()
    {
        // German brings long words, Arabic right-to-left layout, and the narrow row squeezes the
        // tiles.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QSize>("size");
        QTest::newRow("de 800x600") << "de_DE" << QSize(800, 600);
        QTest::newRow("ar 800x600") << "ar_EG" << QSize(800, 600);
        QTest::newRow("de 1100x760") << "de_DE" << QSize(1100, 760);
        QTest::newRow("de narrow") << "de_DE" << QSize(500, 900);
    }

    void editControlsLeaveTheLabelFree()
    {
        QFETCH(QString, locale);
        QFETCH(QSize, size);
        // Providers built here so the row's locale becomes the system locale from the start.
        QTemporaryDir dir;
        AppProviders providers(AppProviders::Overrides{dir.filePath("zorvi_aac.sqlite"), welcomedPreferences(),
                                                       QLocale(locale), [] { return std::make_unique<RecordingTtsEngine>(); }});
        QTRY_COMPARE(providers.boardProvider()->status(), BoardState::Ready);
        // Long folder labels, with and without a symbol.
        QStringList folders;
        // Collects the starter board's folders by id.
        for (const BoardButton &b : providers.boardProvider()->buttons())
            if (b.isFolder())
                folders << b.id;
        // Two folders are needed: one is relabelled below without a symbol, another keeps its own.
        QVERIFY(folders.size() >= 2);
        // Arguments are id, colour key, label, spoken text and symbol path, so this folder gets a
        // long label and no symbol.
        await(ButtonEditor(providers.databaseProvider()).update(folders.at(0), "folder", "Mehr Wörter", "", ""));
        QQmlApplicationEngine engine;
        auto *window = showMainView(engine, providers);
        QVERIFY(window);
        window->resize(size);
        providers.editModeProvider()->setEnabled(true);
        auto *grid = window->findChild<QQuickItem *>("boardGrid");
        QTRY_VERIFY(!cellsOf(grid, "AddTile").isEmpty());
        QTRY_COMPARE(grid->height(), grid->height()); // settle the layout
        // A short wait so pending layout and polish work for the resized window is done before
        // geometry is read.
        QTest::qWait(50);

        // Counts the control checks made, so a run that skips every tile fails.
        int checked = 0;
        for (QQuickItem *tile : cellsOf(grid, "BoardButtonTile")) {
            // A tile shows either its large or its small label; tiles with neither visible are
            // skipped.
            QQuickItem *label = findItem(tile, "largeLabel");
            if (!label->isVisible())
                label = findItem(tile, "smallLabel");
            if (!label->isVisible())
                continue;
            // Text area in tile coordinates, the same frame the controls are measured in.
            const QRectF text = rectIn(label, tile);
            QVERIFY(text.width() > 0 && text.height() > 0);
            // Each visible edit control must keep clear of the label and stay within its size
            // bound.
            for (const char *name : {"hideToggle", "openFolder"}) {
                QQuickItem *control = findItem(tile, name);
                if (!control->isVisible())
                    continue;
                const QRectF area = rectIn(control, tile);
                QVERIFY2(!area.intersects(text), qPrintable(QString("%1 over %2").arg(name, label->property("text").toString())));
                // A control may be as wide as 30% of the tile's shorter side, but never needs to
                // be under 16. For a 100 × 80 tile the bound is 24 (+0.5 tolerance); for a 40 × 40
                // tile it is 12, raised to 16.
                QVERIFY(area.width() <= std::max(16.0, 0.3 * std::min(tile->width(), tile->height())) + 0.5);
                ++checked;
            }
        }
        // The threshold equals the starter board's 48 buttons, so most tiles must have been
        // checked.
        QVERIFY(checked >= 48);
    }

    void failedFolderCreationLeavesNothing()
    {
        Editing e;
        // A TEMP trigger exists only on this connection and aborts every insert into
        // board_buttons, so the folder's button can never be written.
        auto trap = e.db().run([](SQLite::Database &c) {
            c.exec("CREATE TEMP TRIGGER refuse BEFORE INSERT ON board_buttons BEGIN SELECT RAISE(ABORT, 'refused'); END");
        });
        await(trap);
        const qint64 pages = e.count("SELECT COUNT(*) FROM pages");
        // throws reports whether the call raised. The folder's page must not survive the failed
        // button insert.
        QVERIFY(throws([&] { await(ButtonEditor(e.db()).createFolderAt(e.board().activeBoard()->id, "p", 9, 9, "X")); }));
        QCOMPARE(e.count("SELECT COUNT(*) FROM pages"), pages);
    }

    // Every field of the re-read row is compared, so a change outside the four written columns
    // fails.
    void updateWritesOnlyItsFourColumns()
    {
        Editing e;
        const BoardButton before = e.board().buttons().first();
        // Arguments are id, colour key, label, spoken text and symbol path; the colour key is
        // stored as given, capital letter included.
        await(ButtonEditor(e.db()).update(before.id, "Verb", "", "say this", "/home/me/photo.jpg"));
        BoardButton expected = before;
        expected.colorKey = "Verb";
        expected.label = "";
        expected.speakText = "say this";
        expected.symbolPath = "/home/me/photo.jpg";
        QCOMPARE(e.buttonById(before.id), expected);
    }

    void symbolIndexFormat_data()
    {
        // An index is a JSON array of objects with a text "f"; "n" may be absent or null, and
        // other keys such as "t" are allowed.
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("valid");
        QTest::newRow("minimal") << R"([{"f": "a.svg"}, {"f": "b.svg", "n": null, "t": "x"}])" << true;
        QTest::newRow("not json") << "[{" << false;
        QTest::newRow("not a list") << R"({"f": "a.svg"})" << false;
        QTest::newRow("element not an object") << R"(["a.svg"])" << false;
        QTest::newRow("no file") << R"([{"n": "cat"}])" << false;
        QTest::newRow("file not a text") << R"([{"f": 1}])" << false;
        QTest::newRow("name not a text") << R"([{"f": "a.svg", "n": 3}])" << false;
    }

    // parseSymbolIndex throws on every invalid row; a valid one is parsed again to look at its
    // second entry.
    void symbolIndexFormat()
    {
        QFETCH(QString, json);
        QFETCH(bool, valid);
        QCOMPARE(!throws([&] { parseSymbolIndex(json); }), valid);
        if (valid) {
            const auto list = parseSymbolIndex(json);
            // A null name becomes an empty string.
            QCOMPARE(list.at(1).n, QString());
            // assetPath places the file name under the app's mulberry symbol folder.
            QCOMPARE(list.at(1).assetPath(), QStringLiteral("assets/symbols/mulberry/b.svg"));
        }
    }

    void symbolSearch()
    {
        // Six entries built so that every kind of match the ranking knows appears once.
        SymbolIndex index(entries({{"1", "bobcat", ""},
                                   {"2", "Cat", ""},
                                   {"3", "dog", "a cat's friend"},
                                   {"4", "catch", ""},
                                   {"5", "", "cat"},
                                   {"6", "icecream", ""}}));
        // Names equal to the query, case ignored, rank first ("Cat"), then names starting with it
        // ("catch"), then names containing it ("bobcat"), then matches only in the third field
        // ("dog", then the nameless entry).
        QCOMPARE(filesOf(index, "cat"), (QStringList{"2", "4", "1", "3", "5"}));
        // Surrounding spaces and case in the query make no difference.
        QCOMPARE(filesOf(index, "  CAT "), (QStringList{"2", "4", "1", "3", "5"}));
        // The query is not split into words, so "ice cream" does not find "icecream".
        QCOMPARE(filesOf(index, "ice cream"), QStringList());
        // A blank query lists every entry.
        QCOMPARE(filesOf(index, "   ").size(), 6);

        QList<SymbolEntry> many;
        // Odd i gets "apple", even i "crab apple": 350 of each.
        for (int i = 0; i < 700; ++i) // 350 names begin with "apple"
            many << SymbolEntry{QString::number(i), i % 2 ? "apple" : "crab apple", ""};
        SymbolIndex big(many);
        const QList<int> apples = big.filter("apple");
        // filter returns at most 300 indices.
        QCOMPARE(apples.size(), 300);
        for (int i : apples)
            QCOMPARE(big.entries().at(i).n, QStringLiteral("apple")); // only prefix matches
        // An empty query is capped the same way and begins with the first entry.
        QCOMPARE(big.filter("").size(), 300);
        QCOMPARE(big.filter("").first(), 0);
    }

    // A picked photo is copied at most 800 wide beside the database. Reading it takes long for
    // a large photo, so it happens on a worker thread: the UI thread's events keep flowing.
    void photosAreCopiedAtMost800WideOffTheUiThread()
    {
        Editing e;
        // The photo library comes from the same providers, so its folder lies inside the fixture's
        // temporary folder.
        PhotoLibrary &photos = *e.providers.photoLibraryProvider();
        QTemporaryDir pictures;
        // A 16:9 picture large enough that reading it takes noticeable time.
        QImage wide(6000, 3375, QImage::Format_RGB32);
        for (int y = 0; y < wide.height(); ++y)
            for (int x = 0; x < wide.width(); x += 4)
                wide.setPixel(x, y, qRgb(x % 251, y % 241, (x * y) % 239)); // no cheap decode
        const QString original = pictures.filePath("holiday.jpg");
        // Saved as a high-quality JPEG, which has to be fully decoded to be scaled.
        QVERIFY(wide.save(original, "jpg", 95));

        // The timer fires every 5 ms on this thread; ticks counts how often the event loop ran
        // during the import.
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        ticker.start(5);
        QString copy;
        bool done = false;
        // importPicked reports through a JavaScript callback; this one copies its path and error
        // onto a global result object that the test polls.
        QJSEngine js;
        QJSValue callback = js.evaluate("(function (path, error) { result.path = path; result.error = error; })");
        QJSValue result = js.newObject();
        js.globalObject().setProperty("result", result);
        photos.importPicked(QUrl::fromLocalFile(original), callback);
        // No tick yet: importPicked returned without running the event loop.
        QCOMPARE(ticks, 0);
        // Waits up to 30 seconds for the callback to set result.path.
        QTRY_VERIFY_WITH_TIMEOUT((done = result.hasProperty("path")), 30000);
        ticker.stop();
        copy = result.property("path").toString();
        // At least three ticks show this thread kept processing events while the photo was read.
        QVERIFY2(ticks >= 3, qPrintable(QString("the event loop ran %1 times while the photo was read").arg(ticks)));
        QCOMPARE(result.property("error").toString(), QString());
        QVERIFY(copy.startsWith(photos.folder()));
        QVERIFY(photos.folder().startsWith(e.dir.path())); // beside the database, in the documents folder
        QFile::remove(original);
        // The copy keeps the aspect ratio: 6000 × 3375 scaled to 800 wide gives 3375 × 800 / 6000
        // = 450 high.
        QCOMPARE(QImage(copy).size(), QSize(800, 450));

        // A missing file and a file that is not a picture each yield an empty path.
        QCOMPARE(await(photos.importFile(pictures.filePath("gone.png"))), QString());
        QFile text(pictures.filePath("notes.png"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
        text.close();
        QCOMPARE(await(photos.importFile(text.fileName())), QString());
    }

    // Copies that no button uses are removed; copies in use, and files elsewhere, are kept.
    void unusedPhotoCopiesAreRemoved()
    {
        Editing e;
        PhotoLibrary &photos = *e.providers.photoLibraryProvider();
        QImage picture(100, 80, QImage::Format_RGB32);
        picture.fill(Qt::darkRed);
        // Two separate copies of one picture inside the library folder, at different paths.
        const QString used = storePhoto(picture, photos.folder());
        const QString unused = storePhoto(picture, photos.folder());
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath("mine.jpg");
        QVERIFY(picture.save(outside));
        const BoardButton button = e.board().buttons().first();
        // Hidden first, so the reference has to be found on a hidden button.
        await(ButtonEditor(e.db()).setHidden(button.id, true)); // hidden buttons count too
        // Only the symbol path changes; the other three values are written back as they were.
        await(ButtonEditor(e.db()).update(button.id, button.colorKey, button.label, button.speakText, used));

        // Candidates include a copy in use, an unused copy, a file outside the folder, an asset
        // path and an empty string; only an unused copy inside the folder is deleted, and the
        // deleted paths are returned.
        const QStringList removed = await(photos.discardUnused({used, unused, outside, "assets/symbols/mulberry/1F34E.svg", ""}));
        QCOMPARE(removed, QStringList{unused});
        QVERIFY(QFile::exists(used));
        QVERIFY(!QFile::exists(unused));
        QVERIFY(QFile::exists(outside));
    }

    // The camera source stores what the camera delivers like a picked photo. No camera runs
    // headless, so the picture is handed over where the camera delivers it.
    void cameraPicturesAreStoredAtMost800Wide()
    {
        QTemporaryDir folder;
        PhotoCamera camera;
        // The camera writes its pictures into this folder, which does not exist yet.
        camera.setFolder(folder.filePath("photos"));
        camera.setActive(true);
        QCoreApplication::processEvents(); // the devices are looked at after construction
        // Without a camera device the source must not claim to be ready.
        if (!camera.isAvailable())
            QVERIFY(!camera.isReady()); // nothing to take a picture with
        // captured carries the stored picture's path as its first argument.
        QSignalSpy captured(&camera, &PhotoCamera::captured);
        QImage picture(1920, 1080, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        // Hands in a picture at the point where a camera would deliver one.
        camera.acceptPicture(picture);
        QTRY_COMPARE(captured.size(), 1);
        const QString path = captured.first().first().toString();
        QVERIFY(path.startsWith(folder.filePath("photos")));
        // 1920 × 1080 scaled to 800 wide gives 1080 × 800 / 1920 = 450 high.
        QCOMPARE(QImage(path).size(), QSize(800, 450));
        QVERIFY(!camera.isBusy());
        QVERIFY(camera.errorString().isEmpty());

        // A folder that cannot be made is an error, not a picture.
        QFile blocker(folder.filePath("file"));
        // A plain file named "file" means the folder "file/photos" cannot be created.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        camera.setFolder(folder.filePath("file/photos"));
        camera.acceptPicture(picture);
        QTRY_VERIFY(!camera.errorString().isEmpty());
        // The failed store emits no second captured signal.
        QCOMPARE(captured.size(), 1);
    }

    // The editor on the talker screen: Save writes the four trimmed values and closes, Cancel
    // writes nothing, and a write that fails keeps the dialog open and says why.
    void editorSaveAndCancel()
    {
        Editing e;
        QQmlApplicationEngine engine;
        auto *window = loadMainView(engine, e.providers);
        QVERIFY(window);
        // The talker screen's editButton function opens the editor for a given button.
        auto *screen = window->findChild<QObject *>("talkerScreen");
        e.providers.editModeProvider()->setEnabled(true);

        // A button with no spoken text of its own, a colour outside the nine, and a symbol.
        const BoardButton original = e.board().buttons().first();
        // Colour "mystery" matches none of the nine chips, and the empty spoken text lets the
        // editor fall back to the label.
        await(ButtonEditor(e.db()).update(original.id, "mystery", "apple", "", "assets/symbols/mulberry/1F34E.svg"));
        const auto open = [&] {
            // The button is re-read from the database on every open, so the editor starts from
            // what is stored.
            QMetaObject::invokeMethod(screen, "editButton", Q_ARG(QVariant, QVariant::fromValue(e.buttonById(original.id))));
            QObject *editor = nullptr;
            // QTRY_VERIFY returns on failure, which a lambda returning a QObject pointer cannot
            // do, so it runs inside an immediately called void lambda.
            [&] { QTRY_VERIFY((editor = window->findChild<QObject *>("buttonEditor")) && editor->property("opened").toBool()); }();
            return editor;
        };
        // Searches from the popup's own item, the content item's parent, so controls outside the
        // content are found too. A missing item ends the whole run with qFatal, as this lambda has
        // no way to fail the test and return.
        const auto child = [&](QObject *editor, const std::string &name) {
            auto *content = editor->property("contentItem").value<QQuickItem *>();
            QQuickItem *item = findItem(content->parentItem(), QString::fromStdString(name));
            if (!item)
                qFatal("no item %s in the editor", name.c_str());
            return item;
        };
        // Emits the control's clicked signal directly instead of sending a mouse click.
        const auto click = [&](QObject *editor, const std::string &name) { QMetaObject::invokeMethod(child(editor, name), "clicked"); };
        // The editor is destroyed when it closes, so not finding it means closed.
        const auto closed = [&] { return !window->findChild<QObject *>("buttonEditor"); };

        QObject *editor = open();
        // With no spoken text stored, the spoken field shows the label.
        QCOMPARE(child(editor, "editorSpeak")->property("text").toString(), QStringLiteral("apple"));
        // An unknown colour key leaves every chip unselected.
        for (const char *key : {"people", "verb", "descriptor", "noun", "social", "question", "preposition", "negation", "folder"})
            QVERIFY(!child(editor, std::string("chip_") + key)->property("selected").toBool());
        // A separate camera source, given a short wait to look at the devices, shows whether a
        // camera exists; the editor's Take photo control is enabled only then.
        PhotoCamera probe;
        QTest::qWait(50);
        QCOMPARE(child(editor, "takePhoto")->property("enabled").toBool(), probe.isAvailable());

        // Cancel after removing the symbol and choosing a colour: nothing is written.
        click(editor, "removeSymbol");
        // Once the symbol is removed, its remove control hides.
        QVERIFY(!child(editor, "removeSymbol")->property("visible").toBool());
        click(editor, "chip_verb");
        QVERIFY(child(editor, "chip_verb")->property("selected").toBool());
        click(editor, "editorCancel");
        QTRY_VERIFY(closed());
        // Cancel leaves the stored symbol and colour unchanged.
        QCOMPARE(e.buttonById(original.id).symbolPath, QStringLiteral("assets/symbols/mulberry/1F34E.svg"));
        QCOMPARE(e.buttonById(original.id).colorKey, QStringLiteral("mystery"));

        // Save: the label is trimmed, the untouched spoken text is the label, the unknown colour
        // stays, and the removed symbol is stored as "".
        editor = open();
        // Sets the field's text directly, surrounding spaces included.
        child(editor, "editorLabel")->setProperty("text", "  apples  ");
        click(editor, "removeSymbol");
        click(editor, "editorSave");
        QTRY_VERIFY(closed());
        BoardButton saved = e.buttonById(original.id);
        QCOMPARE(saved.label, QStringLiteral("apples"));
        // The spoken field still shows "apple" from the old label and is saved as it stands.
        QCOMPARE(saved.speakText, QStringLiteral("apple"));
        QCOMPARE(saved.colorKey, QStringLiteral("mystery"));
        // A removed symbol is stored as an empty path.
        QCOMPARE(saved.symbolPath, QString());
        QCOMPARE(saved.kind, original.kind);

        // The spoken text is not tied to the label once stored; spaces only make an empty label.
        editor = open();
        // Spaces only: trimmed to an empty label.
        child(editor, "editorLabel")->setProperty("text", "   ");
        // Choosing the folder colour changes only the colour key.
        click(editor, "chip_folder");
        click(editor, "editorSave");
        QTRY_VERIFY(closed());
        saved = e.buttonById(original.id);
        QCOMPARE(saved.label, QString());
        QCOMPARE(saved.speakText, QStringLiteral("apple"));
        QCOMPARE(saved.colorKey, QStringLiteral("folder"));
        // The button stays a word; a colour does not turn it into a folder.
        QCOMPARE(saved.kind, QStringLiteral("word"));

        // A failed write: the dialog stays open with what was entered, and the failure is shown.
        auto trap = e.db().run([](SQLite::Database &c) {
            // This TEMP trigger aborts every update of board_buttons on this connection, so the
            // next Save fails with this message.
            c.exec("CREATE TEMP TRIGGER refuse BEFORE UPDATE ON board_buttons BEGIN SELECT RAISE(ABORT, 'disk refused'); END");
        });
        await(trap);
        editor = open();
        child(editor, "editorLabel")->setProperty("text", "pear");
        click(editor, "editorSave");
        // The failure appears in the window's snack bar.
        auto *snack = window->findChild<QObject *>("snackBar");
        QTRY_VERIFY(snack->property("visible").toBool());
        // The database's own error text is part of the message.
        QVERIFY(window->findChild<QObject *>("snackText")->property("text").toString().contains("disk refused"));
        QVERIFY(!closed());
        // What was entered stays in the dialog, and Save remains available for another try.
        QCOMPARE(child(editor, "editorLabel")->property("text").toString(), QStringLiteral("pear"));
        QVERIFY(child(editor, "editorSave")->property("enabled").toBool());
        // The label stored by the previous save is still there.
        QCOMPARE(e.buttonById(original.id).label, QString());
    }

    // The add dialog's chips: a click on the chip already chosen keeps it chosen, and switching
    // keeps the label typed so far.
    void addDialogChips()
    {
        Editing e;
        QQmlApplicationEngine engine;
        auto *window = loadMainView(engine, e.providers);
        // The window has to be exposed for mouse clicks to reach its items.
        QVERIFY(window && QTest::qWaitForWindowExposed(window));
        e.providers.editModeProvider()->setEnabled(true);
        // Emits the grid's addRequested signal for cell (6, 0), which opens the add dialog as a
        // click on that add tile would.
        QMetaObject::invokeMethod(window->findChild<QObject *>("boardGrid"), "addRequested", Q_ARG(int, 6), Q_ARG(int, 0));
        QObject *dialog = nullptr;
        QTRY_VERIFY((dialog = window->findChild<QObject *>("addDialog")) && dialog->property("opened").toBool());
        // The popup's own item, parent of its content, from which the named controls are searched.
        auto *popupItem = dialog->property("contentItem").value<QQuickItem *>()->parentItem();
        QQuickItem *card = findItem(popupItem, "chooseCard");
        QQuickItem *folder = findItem(popupItem, "chooseFolder");
        QQuickItem *label = findItem(popupItem, "addLabel");
        // Keys go to the label field, which holds the focus when the dialog opens.
        for (const char c : std::string("Toys"))
            QTest::keyClick(window, c);
        QCOMPARE(label->property("text").toString(), QStringLiteral("Toys"));

        // The pair is (word card checked, folder checked).
        const auto chosen = [&] { return std::pair(card->property("checked").toBool(), folder->property("checked").toBool()); };
        // A word is chosen by default.
        QCOMPARE(chosen(), std::pair(true, false));
        // Clicking the chip that is already chosen keeps it chosen instead of clearing it.
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(card));
        QCOMPARE(chosen(), std::pair(true, false));
        QVERIFY(!dialog->property("folder").toBool());
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(folder));
        QCOMPARE(chosen(), std::pair(false, true));
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(folder));
        QCOMPARE(chosen(), std::pair(false, true));
        // The dialog's folder property follows the chosen chip.
        QVERIFY(dialog->property("folder").toBool());
        // Switching chips leaves the typed label alone.
        QCOMPARE(label->property("text").toString(), QStringLiteral("Toys"));
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(card));
        QCOMPARE(chosen(), std::pair(true, false));
        QVERIFY(!dialog->property("folder").toBool());
    }

    // A module that the gallery's file dialog needs and cannot load (hidden here from a copy of
    // the installed modules) ends in a message; the editor stays open and usable.
    void galleryWithoutItsModuleSaysSo()
    {
        QTemporaryDir imports;
        // The installed Qt QML import folder, to be mirrored without one module.
        const QString installed = QLibraryInfo::path(QLibraryInfo::QmlImportsPath);
        // Rebuilds the import tree in the temporary folder from symbolic links. Folders on the way
        // to the left-out module are recreated as real folders so their other entries can be
        // linked one by one; every other entry is a single link.
        const std::function<void(const QString &, const QString &)> mirror = [&](const QString &from, const QString &to) {
            QDir().mkpath(to);
            for (const QFileInfo &entry : QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
                const QString relative = QDir(installed).relativeFilePath(entry.filePath());
                // The left-out module itself is neither linked nor copied.
                if (relative == "Qt/labs/folderlistmodel")
                    continue;
                // The added "/" stops partial name matches: "Qt" is a prefix of the module's path
                // and is recursed into, while "QtQml" is not, because "QtQml/" is not a prefix,
                // and is linked whole.
                if (QString("Qt/labs/folderlistmodel").startsWith(relative + "/"))
                    mirror(entry.filePath(), QDir(to).filePath(entry.fileName()));
                else
                    QFile::link(entry.filePath(), QDir(to).filePath(entry.fileName()));
            }
        };
        mirror(installed, imports.path());

        Editing e;
        QQmlApplicationEngine engine;
        QStringList paths = engine.importPathList();
        // Only the entry equal to the installed path is swapped for the mirror; the anchored,
        // escaped pattern leaves every other import path as it was.
        paths.replaceInStrings(QRegularExpression("^" + QRegularExpression::escape(installed) + "$"), imports.path());
        engine.setImportPathList(paths);
        auto *window = loadMainView(engine, e.providers);
        QVERIFY(window && QTest::qWaitForWindowExposed(window));
        e.providers.editModeProvider()->setEnabled(true);
        QMetaObject::invokeMethod(window->findChild<QObject *>("talkerScreen"), "editButton",
                                  Q_ARG(QVariant, QVariant::fromValue(e.board().buttons().first())));
        QObject *editor = nullptr;
        QTRY_VERIFY((editor = window->findChild<QObject *>("buttonEditor")) && editor->property("opened").toBool());
        // The gallery control sits in the editor's popup item, outside its content.
        QQuickItem *gallery = findItem(editor->property("contentItem").value<QQuickItem *>()->parentItem(), "fromGallery");
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(gallery));
        auto *snack = window->findChild<QObject *>("snackBar");
        QTRY_VERIFY(snack->property("visible").toBool());
        // The failure to load the module ends in the localised openFailed message.
        QCOMPARE(window->findChild<QObject *>("snackText")->property("text").toString(), e.providers.localizations()->openFailed());
        // The editor remains open after the failure.
        QVERIFY(editor->property("visible").toBool());
    }

    // "From gallery" opens a file dialog in the user's pictures folder; the picked photo's copy
    // becomes the picture. Copies that the editor leaves unused (Cancel, or replaced by another
    // picture before Save) are removed; the saved one stays.
    void galleryPhotosInTheEditor()
    {
        // A temporary config home whose user-dirs.dirs names "Bilder" as the pictures folder; on
        // XDG systems QStandardPaths reads the pictures location from that file.
        QTemporaryDir home;
        const QString pictures = home.filePath("Bilder");
        QVERIFY(QDir().mkpath(pictures));
        QFile userDirs(home.filePath("user-dirs.dirs"));
        QVERIFY(userDirs.open(QIODevice::WriteOnly));
        userDirs.write("XDG_PICTURES_DIR=\"" + pictures.toUtf8() + "\"\n");
        userDirs.close();
        // The old XDG_CONFIG_HOME is kept and restored by the scope guard on every exit.
        const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
        const auto restore = qScopeGuard([&] { qputenv("XDG_CONFIG_HOME", configHome); });
        // 1000 × 500 pictures become 800 × 400 copies.
        QImage picture(1000, 500, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        for (const char *name : {"a.png", "b.png"})
            QVERIFY(picture.save(QDir(pictures).filePath(name)));

        Editing e;
        QQmlApplicationEngine engine;
        auto *window = loadMainView(engine, e.providers);
        QVERIFY(window && QTest::qWaitForWindowExposed(window));
        e.providers.editModeProvider()->setEnabled(true);
        const BoardButton button = e.board().buttons().first();
        // The library folder where the editor's copies land; copies lists its files.
        const QDir photoFolder(e.providers.photoLibraryProvider()->folder());
        const auto copies = [&] { return photoFolder.entryList(QDir::Files); };

        const auto open = [&] {
            QMetaObject::invokeMethod(window->findChild<QObject *>("talkerScreen"), "editButton",
                                      Q_ARG(QVariant, QVariant::fromValue(e.buttonById(button.id))));
            QObject *editor = nullptr;
            [&] { QTRY_VERIFY((editor = window->findChild<QObject *>("buttonEditor")) && editor->property("opened").toBool()); }();
            return editor;
        };
        const auto child = [&](QObject *editor, const char *name) {
            return findItem(editor->property("contentItem").value<QQuickItem *>()->parentItem(), name);
        };
        // Picks a file as a user would: opens the gallery, checks it starts in the pictures
        // folder, double-clicks the file's entry, then waits until the editor's symbolPath is a
        // new path inside the library folder. Returns that path.
        const auto pick = [&](QObject *editor, const char *file) -> QString {
            const QString before = editor->property("symbolPath").toString();
            QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(child(editor, "fromGallery")));
            QObject *gallery = nullptr;
            [&] { QTRY_VERIFY((gallery = editor->findChild<QObject *>("galleryDialog")) && gallery->property("visible").toBool()); }();
            [&] { QCOMPARE(gallery->property("currentFolder").toUrl(), QUrl::fromLocalFile(pictures)); }();
            // The file, as the user sees it in the dialog's list: a double click opens it.
            QQuickItem *entry = nullptr;
            // Depth-first search of the whole window for the dialog's delegate that shows this
            // file name.
            const std::function<QQuickItem *(QQuickItem *)> find = [&](QQuickItem *item) -> QQuickItem * {
                if (item->objectName().startsWith("fileDialogDelegate") && item->property("fileName").toString() == file)
                    return item;
                for (QQuickItem *c : item->childItems())
                    if (QQuickItem *found = find(c))
                        return found;
                return nullptr;
            };
            // Polled until the dialog has created the entry and it is visible.
            [&] { QTRY_VERIFY((entry = find(window->contentItem())) && entry->isVisible()); }();
            QTest::mouseDClick(window, Qt::LeftButton, {}, centreOf(entry));
            [&] {
                QTRY_VERIFY(editor->property("symbolPath").toString() != before
                            && editor->property("symbolPath").toString().startsWith(photoFolder.path()));
            }();
            return editor->property("symbolPath").toString();
        };
        const auto closed = [&] { return !window->findChild<QObject *>("buttonEditor"); };

        // Cancel: the copy goes.
        QObject *editor = open();
        const QString first = pick(editor, "a.png");
        // 1000 × 500 scaled to 800 wide gives 500 × 800 / 1000 = 400 high.
        QCOMPARE(QImage(first).size(), QSize(800, 400));
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(child(editor, "editorCancel")));
        QTRY_VERIFY(closed());
        // After Cancel the picked copy is removed, leaving the folder empty.
        QTRY_COMPARE(copies(), QStringList());
        // The button keeps the symbol it had before.
        QCOMPARE(e.buttonById(button.id).symbolPath, button.symbolPath);

        // One photo replaced by another, then Save: only the saved one stays.
        editor = open();
        const QString replaced = pick(editor, "a.png");
        const QString saved = pick(editor, "b.png");
        // Each pick makes its own copy.
        QVERIFY(replaced != saved);
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(child(editor, "editorSave")));
        QTRY_VERIFY(closed());
        QCOMPARE(e.buttonById(button.id).symbolPath, saved);
        // The replaced copy is removed; only the saved one remains.
        QTRY_COMPARE(copies(), QStringList{QFileInfo(saved).fileName()});

        // Opening it again and cancelling keeps the saved photo.
        editor = open();
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(child(editor, "editorCancel")));
        QTRY_VERIFY(closed());
        // Gives any removal that would follow the cancel time to run before the folder is checked.
        QTest::qWait(100);
        QCOMPARE(copies(), QStringList{QFileInfo(saved).fileName()});
    }

    // A photo file that is gone draws nothing, on the tile and in the editor, and its path stays.
    void missingPhotoDrawsNothing()
    {
        Editing e;
        QTemporaryDir pictures;
        QImage picture(120, 90, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        const QString present = pictures.filePath("present.png");
        const QString gone = pictures.filePath("gone.png");
        QVERIFY(picture.save(present));
        const BoardButton first = e.board().buttons().at(0);
        const BoardButton second = e.board().buttons().at(1);
        // The first button points at an existing picture and the second at a path with no file.
        await(ButtonEditor(e.db()).update(first.id, first.colorKey, first.label, first.speakText, present));
        await(ButtonEditor(e.db()).update(second.id, second.colorKey, second.label, second.speakText, gone));

        QQmlApplicationEngine engine;
        auto *window = loadMainView(engine, e.providers);
        QVERIFY(window);
        // Finds the tile showing the given button and returns its photo item, or null while the
        // tile does not exist.
        const auto photoOf = [&](const QString &id) -> QQuickItem * {
            for (QQuickItem *tile : window->findChild<QQuickItem *>("boardGrid")->childItems())
                if (tile->property("button").value<BoardButton>().id == id)
                    return findItem(tile, "photo");
            return nullptr;
        };
        QTRY_VERIFY(photoOf(first.id) && photoOf(second.id));
        // Status 1 means the existing picture loaded.
        QTRY_COMPARE(photoOf(first.id)->property("status").toInt(), 1); // Image.Ready
        QTRY_COMPARE(photoOf(second.id)->property("status").toInt(), 3); // Image.Error: nothing drawn

        e.providers.editModeProvider()->setEnabled(true);
        QMetaObject::invokeMethod(window->findChild<QObject *>("talkerScreen"), "editButton",
                                  Q_ARG(QVariant, QVariant::fromValue(e.buttonById(second.id))));
        QObject *editor = nullptr;
        QTRY_VERIFY((editor = window->findChild<QObject *>("buttonEditor")) && editor->property("opened").toBool());
        // The editor shows the missing file's path as stored, and the stored path is left
        // unchanged.
        QCOMPARE(editor->property("symbolPath").toString(), gone);
        QCOMPARE(e.buttonById(second.id).symbolPath, gone);
    }

    // The picker from the editor: a symbol chosen becomes the picture; an index that cannot be
    // read shows its error, and leaving by the back control keeps the picture.
    void symbolPickerFromTheEditor_data()
    {
        QTest::addColumn<QString>("index");
        QTest::addColumn<QString>("expected");
        // A one-entry index; choosing its cell should set the full asset path.
        QTest::newRow("chosen") << R"([{"f": "1F408.svg", "n": "cat"}])" << "assets/symbols/mulberry/1F408.svg";
        // An entry without "f" makes the index unreadable, so the picture should stay the button's
        // own.
        QTest::newRow("malformed index") << R"([{"n": "cat"}])" << "assets/symbols/mulberry/1F34E.svg";
    }

    void symbolPickerFromTheEditor()
    {
        QFETCH(QString, index);
        QFETCH(QString, expected);
        // The row's JSON stands in for the shipped index.
        Editing e([index] { return index; });
        QQmlApplicationEngine engine;
        auto *window = loadMainView(engine, e.providers);
        QVERIFY(window);
        e.providers.editModeProvider()->setEnabled(true);
        BoardButton button = e.board().buttons().first();
        // The symbol is set only on the copy handed to the editor, not in the database.
        button.symbolPath = "assets/symbols/mulberry/1F34E.svg";
        QMetaObject::invokeMethod(window->findChild<QObject *>("talkerScreen"), "editButton",
                                  Q_ARG(QVariant, QVariant::fromValue(button)));
        QObject *editor = nullptr;
        QTRY_VERIFY((editor = window->findChild<QObject *>("buttonEditor")) && editor->property("opened").toBool());
        auto *popupItem = editor->property("contentItem").value<QQuickItem *>()->parentItem();
        // Opening the picker hides the editor.
        QMetaObject::invokeMethod(findItem(popupItem, "chooseSymbol"), "clicked");

        QQuickItem *picker = nullptr;
        QTRY_VERIFY((picker = findItem(window->contentItem(), "symbolPicker")));
        // The editor turns invisible only after its exit transition, hence the polling.
        QTRY_VERIFY(!editor->property("visible").toBool()); // after its exit transition
        QQuickItem *error = findItem(picker, "symbolIndexError");
        if (expected.endsWith("1F408.svg")) {
            QQuickItem *cell = nullptr;
            // The grid's only cell is the entry from the index.
            QTRY_VERIFY((cell = findItem(findItem(picker, "symbolGrid"), "symbolCell")));
            QMetaObject::invokeMethod(cell, "clicked");
        } else {
            QTRY_VERIFY(error->isVisible());
            // The error names what is wrong: the missing file name.
            QVERIFY(error->property("text").toString().contains("file name"));
            QMetaObject::invokeMethod(findItem(picker, "pickerBack"), "clicked");
        }
        // Either way the editor comes back, holding the chosen symbol or the one it had.
        QTRY_VERIFY(editor->property("visible").toBool());
        QCOMPARE(editor->property("symbolPath").toString(), expected);
        QVERIFY(!findItem(window->contentItem(), "symbolPicker"));
    }

    // Icons that point along the line (back, backspace) are mirrored from right to left: each
    // looks like its left-to-right picture seen in a mirror.
    void directionalIconsFollowTheTextDirection()
    {
        // One map of icon pictures per locale: index 0 left to right, index 1 right to left.
        QMap<QString, QImage> looks[2];
        const char *locales[2] = {"en_US", "ar_SA"};
        for (int i = 0; i < 2; ++i) {
            // The system locale alone sets the language and the text direction of this run.
            Editing e({}, QLocale(locales[i]));
            QQmlApplicationEngine engine;
            auto *window = loadMainView(engine, e.providers);
            QVERIFY(window && QTest::qWaitForWindowExposed(window));
            QTRY_VERIFY(findItem(window->contentItem(), "boardGrid")->isVisible());
            QTest::qWait(300); // past the colour transition
            // The backspace control as drawn in this direction.
            looks[i]["backspace"] = lookOf(window, findItem(window->contentItem(), "deleteLastWord"));

            e.providers.editModeProvider()->setEnabled(true);
            QMetaObject::invokeMethod(window->findChild<QObject *>("talkerScreen"), "editButton",
                                      Q_ARG(QVariant, QVariant::fromValue(e.board().buttons().first())));
            QObject *editor = nullptr;
            QTRY_VERIFY((editor = window->findChild<QObject *>("buttonEditor")) && editor->property("opened").toBool());
            QMetaObject::invokeMethod(findItem(editor->property("contentItem").value<QQuickItem *>()->parentItem(), "chooseSymbol"),
                                      "clicked");
            QQuickItem *picker = nullptr;
            QTRY_VERIFY((picker = findItem(window->contentItem(), "symbolPicker")));
            QQuickItem *back = findItem(picker, "pickerBack");
            QTRY_VERIFY(back->isVisible() && !editor->property("visible").toBool());
            QTest::qWait(100);
            // The picker's back control sits at the start edge: the left half for English, the
            // right half for Arabic.
            const bool atStartEdge = i == 0 ? back->mapToScene({}).x() < window->width() / 2
                                            : back->mapToScene({}).x() > window->width() / 2;
            QVERIFY(atStartEdge);
            looks[i]["picker back"] = lookOf(window, back);
        }
        for (const QString &icon : looks[0].keys()) {
            const QImage &leftToRight = looks[0][icon], &rightToLeft = looks[1][icon];
            // The two directions must differ in more than 2% of the pixels, so an unmirrored icon
            // fails.
            QVERIFY2(differenceOf(leftToRight, rightToLeft) > 0.02, qPrintable(icon + " does not point the other way"));
            // The left-to-right picture flipped horizontally must match the right-to-left one in
            // all but 1% of the pixels.
            QVERIFY2(differenceOf(leftToRight.mirrored(true, false), rightToLeft) < 0.01,
                     qPrintable(icon + QString(": %1").arg(differenceOf(leftToRight.mirrored(true, false), rightToLeft))));
        }
    }

    // The lock asks for the PIN; a wrong one says so and leaves edit mode off.
    void pinDialogOnTheTalkerScreen()
    {
        Editing e;
        QQmlApplicationEngine engine;
        auto *window = loadMainView(engine, e.providers);
        QVERIFY(window);
        auto *screen = window->findChild<QObject *>("talkerScreen");
        auto *snack = window->findChild<QObject *>("snackBar");

        // Entering edit mode goes through the PIN dialog.
        QMetaObject::invokeMethod(screen, "toggleEditMode");
        QObject *field = nullptr;
        QTRY_VERIFY((field = window->findChild<QObject *>("pinField")));
        // A PIN that differs from the default, so it is refused.
        field->setProperty("text", "1111");
        QMetaObject::invokeMethod(window->findChild<QObject *>("pinOk"), "clicked");
        // The refusal is reported in the snack bar, and edit mode stays off.
        QTRY_VERIFY(snack->property("visible").toBool());
        QVERIFY(!e.providers.editModeProvider()->isEnabled());

        QMetaObject::invokeMethod(screen, "toggleEditMode");
        // The dialog opens again with an empty field.
        QTRY_VERIFY((field = window->findChild<QObject *>("pinField")) && field->property("text").toString().isEmpty());
        // The default PIN, as nothing is stored in the fixture's preferences.
        field->setProperty("text", "6083");
        QMetaObject::invokeMethod(window->findChild<QObject *>("pinOk"), "clicked");
        QTRY_VERIFY(e.providers.editModeProvider()->isEnabled());
        // In edit mode the screen shows its edit banner.
        QTRY_VERIFY(window->findChild<QQuickItem *>("editBanner")->isVisible());

        // Leaving needs no PIN.
        QMetaObject::invokeMethod(screen, "toggleEditMode");
        // Checked without waiting: turning edit mode off takes effect at once.
        QVERIFY(!e.providers.editModeProvider()->isEnabled());
    }

    void shippedIndexLoads()
    {
        // A default-constructed index loads the shipped index asynchronously; it is given up to 30
        // seconds.
        SymbolIndex index;
        QTRY_COMPARE_WITH_TIMEOUT(index.status(), SymbolIndex::Ready, 30000);
        QVERIFY(index.entries().size() > 1000);
        const auto results = index.search("apple");
        QVERIFY(!results.isEmpty());
        // search returns QVariant maps; assetPath names the symbol's file among the app's assets.
        const QString path = results.first().toMap().value("assetPath").toString();
        // The asset must load with content, so the index points at files that exist.
        QVERIFY(!assets::loadBytes(path).isEmpty());
    }

    // The starter vocabulary names its symbols in every language: the words on the board find
    // the symbol that shows them. "Hund" (no dog on the starter board) keeps the emoji names:
    // "hundred points" comes first as a name that begins with the query, the dogs follow.
    void everydayWordsFindTheirSymbols_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QStringList>("listed");
        // The "first" column names the top-ranked file; an empty value checks only that the listed
        // files appear.
        QTest::newRow("trinken") << "trinken" << "1F964.svg" << QStringList{"1F964.svg"};
        QTest::newRow("Saft") << "Saft" << "1F9C3.svg" << QStringList{"1F9C3.svg"};
        QTest::newRow("Hund") << "Hund" << "1F4AF.svg" << QStringList{"1F436.svg", "1F415.svg"};
        QTest::newRow("French juice") << "jus" << "" << QStringList{"1F9C3.svg"};
        // The query is written as escaped code points.
        QTest::newRow("Hindi water") << "\u092a\u093e\u0928\u0940" << "" << QStringList{"1F6B0.svg"};
    }

    void everydayWordsFindTheirSymbols()
    {
        QFETCH(QString, query);
        QFETCH(QString, first);
        QFETCH(QStringList, listed);
        SymbolIndex index;
        QTRY_COMPARE_WITH_TIMEOUT(index.status(), SymbolIndex::Ready, 30000);
        // Every query must find something before order and members are checked.
        const QStringList files = filesOf(index, query);
        QVERIFY2(!files.isEmpty(), qPrintable(query));
        // Only rows with a named first file check the ranking.
        if (!first.isEmpty())
            QCOMPARE(files.first(), first);
        for (const QString &file : listed)
            QVERIFY2(files.contains(file), qPrintable(query + " " + file));
    }
};

// QTEST_MAIN provides main(), which creates the application object and runs TestEdit's slots. The
// .moc include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestEdit)
#include "tst_edit.moc"
