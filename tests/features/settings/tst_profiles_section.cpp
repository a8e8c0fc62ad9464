#include "app/app_providers.h"
#include "data/db/companions.h"
#include "data/repositories/backup_service.h"
#include "data/repositories/vocab_seeder.h"
#include "features/settings/profiles_state.h"
#include "features/talker/board_state.h"
#include "features/talker/tts_engine.h"
#include "platform/share.h"
#include "profile/active_profile.h"
#include "support/main_view.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QCoroSignal>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(ZorviPlugin)

using namespace zorvi;
using namespace zorvi::test;

namespace {

// How the fake save dialog answers: a path in the documents folder, cancelled, or held open
// until the test answers.
struct SaveDialog {
    enum Mode { Save, Cancel, Hold } mode = Save;
    QStringList proposed; // every proposed path, in order
    QString savedAs;      // where the last "Save" put the file
    std::function<void(std::optional<QString>)> answerHeld;
};

QCoro::Task<std::optional<QString>> ask(SaveDialog *dialog, QString proposedPath)
{
    dialog->proposed << proposedPath;
    if (dialog->mode == SaveDialog::Cancel)
        co_return std::nullopt;
    if (dialog->mode == SaveDialog::Hold) {
        // Answered later through answerHeld: the request object carries the answer.
        auto *request = new SaveFileRequest(proposedPath, {}, nullptr);
        dialog->answerHeld = [request](std::optional<QString> path) {
            if (path)
                request->choose(QUrl::fromLocalFile(*path));
            else
                request->cancel();
            request->deleteLater();
        };
        const auto [path, error] = co_await qCoro(request, &SaveFileRequest::answered);
        co_return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
    }
    const QString path = QFileInfo(proposedPath).absolutePath() + QStringLiteral("/saved_") + QFileInfo(proposedPath).fileName();
    dialog->savedAs = path;
    co_return path; // a copy: co_return moves from what it is given

}

// The application's window over a temporary database and documents folder. `realDialog` leaves
// the share facility's own save dialog in place.
struct Section {
    QTemporaryDir dir;
    SaveDialog saveDialog;
    AppProviders providers;
    QQmlApplicationEngine qml;
    QQuickWindow *window = nullptr;

    explicit Section(bool realDialog = false)
        : providers(AppProviders::Overrides{
            dir.filePath("zorvi_aac.sqlite"), welcomedPreferences(), QLocale("en_US"),
            [] { return std::make_unique<RecordingTtsEngine>(); }, {}, {}, dir.path(),
            realDialog ? SaveDialogShare::AskPath{}
                       : SaveDialogShare::AskPath([this](QString proposed, QString) { return ask(&saveDialog, std::move(proposed)); })})
    {
        QTRY_COMPARE(providers.boardProvider()->status(), BoardState::Ready);
        window = loadMainView(qml, providers);
    }

    ActiveProfileNotifier &profile() { return *providers.activeProfileProvider(); }
    QString activeName() { return profile().value()->name; }
    qint64 profileCount()
    {
        auto job = providers.databaseProvider().run([](SQLite::Database &c) { return c.execAndGet("SELECT COUNT(*) FROM profiles").getInt64(); });
        return await(job);
    }
    QString addProfile(const QString &name, const QString &language)
    {
        return await(VocabSeeder(providers.databaseProvider()).createSeededProfile(language, name));
    }

    QQuickItem *item(const QString &name)
    {
        QQuickItem *found = nullptr;
        [&] { QTRY_VERIFY((found = findItem(window->contentItem(), name))); }();
        return found;
    }
    // An item of the topmost popup (dialogs live on the overlay).
    void click(QQuickItem *target)
    {
        QTest::mouseClick(window, Qt::LeftButton, {}, target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }
    void openSheet()
    {
        click(item("settingsButton"));
        QObject *sheet = nullptr;
        [&] { QTRY_VERIFY((sheet = window->findChild<QObject *>("settingsSheet")) && sheet->property("position").toReal() == 1.0); }();
    }
    // Scrolls the sheet so that the control is in view, then clicks it.
    void press(const QString &name)
    {
        QQuickItem *target = item(name);
        auto *list = item("settingsList");
        const qreal y = target->mapToItem(list->property("contentItem").value<QQuickItem *>(), QPointF(0, 0)).y();
        const qreal maxY = std::max<qreal>(0, list->property("contentHeight").toReal() - list->height());
        list->setProperty("contentY", std::clamp<qreal>(y - 40, 0, maxY));
        QCoreApplication::processEvents();
        QTRY_VERIFY(target->isEnabled());
        click(target);
    }
    QString message()
    {
        auto *snack = window->findChild<QObject *>("snackBar");
        return snack->property("visible").toBool() ? window->findChild<QObject *>("snackText")->property("text").toString() : QString();
    }
    void hideMessage()
    {
        QMetaObject::invokeMethod(window->findChild<QObject *>("snackBar"), "close");
        QTRY_COMPARE(message(), QString());
    }
    QStringList listedNames()
    {
        QStringList names;
        for (int i = 0;; ++i) {
            auto *row = findItem(window->contentItem(), QStringLiteral("profileRow_%1").arg(i));
            if (!row)
                return names;
            names << row->property("text").toString() + (row->property("checked").toBool() ? "*" : "");
        }
    }
    // The visible toolkit file dialog's item with the given object name (the dialogs of the
    // sections and the save dialog are drawn by the toolkit here).
    QQuickItem *dialogItem(const std::function<bool(QQuickItem *)> &match)
    {
        QQuickItem *found = nullptr;
        std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
            if (found || !item->isVisible())
                return;
            if (match(item)) {
                found = item;
                return;
            }
            for (auto *child : item->childItems())
                visit(child);
        };
        [&] { QTRY_VERIFY((visit(window->contentItem()), found)); }();
        return found;
    }
    QQuickItem *dialogButton(const QString &text)
    {
        return dialogItem([&](QQuickItem *i) { return i->inherits("QQuickButton") && i->property("text").toString() == text; });
    }
    // The real file-open dialog of a section: the file clicked in its list, then Open.
    void pickFile(const char *dialogName, const QString &path)
    {
        QObject *dialog = nullptr;
        QTRY_VERIFY((dialog = window->findChild<QObject *>(dialogName)) && dialog->property("visible").toBool());
        const QString fileName = QFileInfo(path).fileName();
        click(dialogItem([&](QQuickItem *i) { return i->property("fileName").toString() == fileName && i->inherits("QQuickItemDelegate"); }));
        click(dialogButton(QStringLiteral("Open")));
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        [&] { QVERIFY(file.open(QIODevice::WriteOnly)); }();
        file.write(bytes);
        return path;
    }
};

} // namespace

class TestProfilesSection : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Oldest first with the active one selected; a row makes its profile active and the sheet
    // shows that profile's settings.
    void listAndSwitch()
    {
        Section s;
        const QString first = s.profile().value()->id;
        const QString mia = s.addProfile("Mia", "de");
        s.addProfile("Tom", "fr");
        ProfilesCompanion noLabels;
        noLabels.showLabels = false;
        await(s.providers.databaseProvider().run([mia, noLabels](SQLite::Database &c) { updateById(c, mia, noLabels); }));
        s.openSheet();
        QTRY_COMPARE(s.listedNames(), (QStringList{"Zorvi*", "Mia", "Tom"}));
        QCOMPARE(s.item("profileRow_1")->property("checked").toBool(), false);

        s.press("profileRow_1");
        QTRY_COMPARE(s.activeName(), QStringLiteral("Mia"));
        QTRY_COMPARE(s.listedNames(), (QStringList{"Zorvi", "Mia*", "Tom"}));
        QTRY_COMPARE(s.item("languageName")->property("text").toString(), QStringLiteral("Deutsch"));
        QTRY_COMPARE(s.item("settingsTitle")->property("text").toString(), QStringLiteral("Einstellungen"));
        QTRY_VERIFY(!s.item("showLabelsSettingSwitch")->property("checked").toBool());

        // Choosing the active row again does nothing.
        s.press("profileRow_1");
        QTest::qWait(50);
        QCOMPARE(s.activeName(), QStringLiteral("Mia"));
        s.press("profileRow_0");
        QTRY_COMPARE(s.profile().value()->id, first);
        QTRY_VERIFY(s.item("showLabelsSettingSwitch")->property("checked").toBool());
    }

    // A value set on a control from outside (as an assistive tool sets a slider) is stored, and
    // the control still follows the profile afterwards.
    void controlsFollowProfileAfterOutsideSet()
    {
        Section s;
        const QString first = s.profile().value()->id;
        const QString other = s.addProfile("Mia", "en");
        s.openSheet();
        auto *rate = s.item("speechRateSettingSlider");
        rate->setProperty("value", 0.8);
        QTRY_COMPARE(s.profile().value()->speechRate, 0.8);
        await(s.profile().switchTo(other));
        QTRY_COMPARE(rate->property("value").toDouble(), 0.5);
        await(s.profile().switchTo(first));
        QTRY_COMPARE(rate->property("value").toDouble(), 0.8);
    }

    // The new-profile dialog: a blank name creates nothing; a name is stored trimmed, in the
    // active profile's language unless another is chosen, and the new profile becomes active.
    void newProfile()
    {
        Section s;
        s.openSheet();
        QTRY_COMPARE(s.listedNames(), QStringList{"Zorvi*"});

        s.press("newProfileButton");
        auto *field = s.item("profileNameField");
        QTRY_VERIFY(field->hasActiveFocus());
        QCOMPARE(s.item("newProfileLanguageName")->property("text").toString(), QStringLiteral("English"));
        typeText(s.window, "   ");
        s.click(s.item("newProfileCreate"));
        QTRY_VERIFY(!s.window->findChild<QObject *>("newProfileDialog"));
        QTest::qWait(100);
        QCOMPARE(s.profileCount(), 1);
        QCOMPARE(s.message(), QString());

        // Cancel creates nothing either.
        s.press("newProfileButton");
        QTRY_VERIFY(s.item("profileNameField")->hasActiveFocus());
        typeText(s.window, "Nope");
        s.click(s.item("newProfileCancel"));
        QTRY_VERIFY(!s.window->findChild<QObject *>("newProfileDialog"));
        QTest::qWait(100);
        QCOMPARE(s.profileCount(), 1);

        // A name, then a language: the name keeps its text.
        s.press("newProfileButton");
        QTRY_VERIFY(s.item("profileNameField")->hasActiveFocus());
        typeText(s.window, "  Mia  ");
        s.click(s.item("newProfileLanguageRow"));
        QObject *picker = nullptr;
        QTRY_VERIFY((picker = s.window->findChild<QObject *>("languagePicker")) && picker->property("position").toReal() == 1.0);
        s.item("languageSearch")->setProperty("text", "deutsch");
        QTRY_COMPARE(s.item("languageList")->property("count").toInt(), 1);
        s.click(s.item("language_de"));
        QTRY_VERIFY(!s.window->findChild<QObject *>("languagePicker"));
        QCOMPARE(s.item("newProfileLanguageName")->property("text").toString(), QStringLiteral("Deutsch"));
        QCOMPARE(s.item("profileNameField")->property("text").toString(), QStringLiteral("  Mia  "));
        QVERIFY(s.window->findChild<QObject *>("newProfileDialog")->property("visible").toBool());
        // Enter in the name field creates.
        QTRY_VERIFY(s.item("profileNameField")->hasActiveFocus());
        QTest::keyClick(s.window, Qt::Key_Return);
        QTRY_COMPARE(s.activeName(), QStringLiteral("Mia"));
        QCOMPARE(s.profile().value()->languageCode, QStringLiteral("de"));
        QTRY_COMPARE(s.listedNames(), (QStringList{"Zorvi", "Mia*"}));
        QCOMPARE(s.message(), QString());
        // Seeded with the starter board.
        auto count = s.providers.databaseProvider().run([id = s.profile().value()->id](SQLite::Database &c) {
            SQLite::Statement q(c, "SELECT COUNT(*) FROM board_buttons b JOIN pages p ON b.page_id = p.id "
                                   "JOIN boards d ON p.board_id = d.id WHERE d.profile_id = ?");
            q.bind(1, id.toStdString());
            q.executeStep();
            return q.getColumn(0).getInt64();
        });
        QVERIFY(await(count) > 40);
    }

    // Export through the share facility, then import that file as a new, active profile; a file
    // that is not a backup fails and changes nothing.
    void exportAndImport()
    {
        Section s;
        s.openSheet();
        s.press("exportProfileButton");
        QTRY_COMPARE(s.message(), QStringLiteral("Profile exported"));
        QCOMPARE(s.saveDialog.proposed.size(), 1);
        // Proposed in the documents folder under the suggested name.
        const QFileInfo proposed(s.saveDialog.proposed.first());
        QCOMPARE(proposed.absolutePath(), QFileInfo(s.dir.path()).absoluteFilePath());
        QVERIFY2(QRegularExpression(R"(^zorvi_Zorvi\d{8}_\d{4}\.zorvi\.json$)").match(proposed.fileName()).hasMatch(),
                 qPrintable(proposed.fileName()));
        QVERIFY(QFile::exists(s.saveDialog.savedAs));
        QVERIFY(!QFile::exists(proposed.filePath())); // written where the user chose, only there
        QCOMPARE(QDir(s.dir.path()).entryList({"*.partial", "*.tmp"}, QDir::Files), QStringList());

        // Cancelling the save dialog is not a failure.
        s.hideMessage();
        s.saveDialog.mode = SaveDialog::Cancel;
        s.press("exportProfileButton");
        QTRY_COMPARE(s.message(), QStringLiteral("Profile exported"));
        QCOMPARE(s.saveDialog.proposed.size(), 2);

        // Import: the file-open dialog, the new profile listed and active.
        s.hideMessage();
        const QString original = s.profile().value()->id;
        s.press("importProfileButton");
        QObject *dialog = nullptr;
        QTRY_VERIFY((dialog = s.window->findChild<QObject *>("profileImportDialog")) && dialog->property("visible").toBool());
        QCOMPARE(dialog->property("nameFilters").toStringList(), QStringList{"Zorvi (*.json)"});
        s.pickFile("profileImportDialog", s.saveDialog.savedAs);
        QTRY_COMPARE(s.message(), QStringLiteral("Profile imported"));
        QVERIFY(s.profile().value()->id != original);
        QCOMPARE(s.activeName(), QStringLiteral("Zorvi"));
        QTRY_COMPARE(s.listedNames(), (QStringList{"Zorvi", "Zorvi*"}));

        // Cancelling the file-open dialog does nothing and says nothing.
        s.hideMessage();
        s.press("importProfileButton");
        QTRY_VERIFY(dialog->property("visible").toBool());
        s.click(s.dialogButton(QStringLiteral("Cancel")));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QTest::qWait(100);
        QCOMPARE(s.message(), QString());
        QCOMPARE(s.profileCount(), 2);

        // Not a backup: "Import failed", nothing added, the active profile kept.
        const QString active = s.profile().value()->id;
        const QList<QByteArray> broken{"{\"format\": \"other\"}", "not json at all",
                                       R"({"format": "zorvi-profile", "profile": {}, "boards": []})"};
        for (int i = 0; i < broken.size(); ++i) {
            const QString file = s.write(QStringLiteral("broken%1.json").arg(i), broken.at(i));
            s.press("importProfileButton");
            s.pickFile("profileImportDialog", file);
            QTRY_COMPARE(s.message(), QStringLiteral("Import failed"));
            s.hideMessage();
            QCOMPARE(s.profile().value()->id, active);
            QCOMPARE(s.profileCount(), 2);
        }
    }

    // A failed export shows nothing: the save dialog's folder cannot be written.
    void failedExportSaysNothing()
    {
        Section s;
        s.openSheet();
        s.saveDialog.mode = SaveDialog::Hold;
        s.press("exportProfileButton");
        QTRY_VERIFY(s.saveDialog.answerHeld);
        s.saveDialog.answerHeld(s.dir.filePath("no/such/folder/x.zorvi.json"));
        QTest::qWait(200);
        QCOMPARE(s.message(), QString());
    }

    // Boards: an .obz set imported as a new, active profile; the board exported as an .obz that
    // imports again; the buttons disabled while one runs; a broken file fails and changes nothing.
    void boardExchange()
    {
        Section s;
        s.openSheet();
        const QString original = s.profile().value()->id;
        QFile fixture(QStringLiteral(ZORVI_TEST_DATA "/fixtures/garden.obz"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        // Upper-case extensions are boards too.
        const QString garden = s.write("Garden.OBZ", fixture.readAll());
        s.press("obfImportButton");
        QObject *dialog = nullptr;
        QTRY_VERIFY((dialog = s.window->findChild<QObject *>("boardImportDialog")) && dialog->property("visible").toBool());
        QVERIFY(dialog->property("nameFilters").toStringList().first().startsWith("OBF ("));
        s.pickFile("boardImportDialog", garden);
        QTRY_COMPARE(s.message(), QStringLiteral("Board imported as new profile"));
        QVERIFY(s.profile().value()->id != original);
        QCOMPARE(s.profile().value()->languageCode, QStringLiteral("en"));
        QTRY_COMPARE(s.listedNames().size(), 2);
        const QString imported = s.profile().value()->id;

        // Export: busy while the save dialog is open, then "Board exported"; the file is a board
        // set that imports again.
        s.hideMessage();
        s.saveDialog.mode = SaveDialog::Hold;
        s.press("obfExportButton");
        QTRY_VERIFY(s.saveDialog.answerHeld);
        QVERIFY(!s.item("obfExportButton")->isEnabled());
        QVERIFY(!s.item("obfImportButton")->isEnabled());
        QCOMPARE(QFileInfo(s.saveDialog.proposed.last()).fileName(), QStringLiteral("zorvi_Garden.obz"));
        const QString saved = s.dir.filePath("board copy.obz");
        s.saveDialog.answerHeld(saved);
        QTRY_COMPARE(s.message(), QStringLiteral("Board exported"));
        QVERIFY(s.item("obfExportButton")->isEnabled());
        QFile exported(saved);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        QVERIFY(exported.read(2) == "PK");

        s.hideMessage();
        s.press("obfImportButton");
        s.pickFile("boardImportDialog", saved);
        QTRY_COMPARE(s.message(), QStringLiteral("Board imported as new profile"));
        QVERIFY(s.profile().value()->id != imported);
        QCOMPARE(s.profileCount(), 3);
        QCOMPARE(s.activeName(), QStringLiteral("Garden"));

        // Broken: "Sync failed", nothing added, the active profile kept.
        const QString active = s.profile().value()->id;
        for (const auto &[name, bytes] : {std::pair{"cut.obz", QByteArray("PK\x03\x04 truncated")},
                                          std::pair{"label.obf", QByteArray(R"({"buttons": [{"id": "a", "label": 5}]})")}}) {
            s.hideMessage();
            const QString file = s.write(name, bytes);
            s.press("obfImportButton");
            s.pickFile("boardImportDialog", file);
            QTRY_COMPARE(s.message(), QStringLiteral("Sync failed"));
            QCOMPARE(s.profile().value()->id, active);
            QCOMPARE(s.profileCount(), 3);
            QVERIFY(s.item("obfImportButton")->isEnabled());
        }
    }

    // The share facility's own save dialog, offscreen: it proposes the suggested name in the
    // documents folder and the file lands where it is accepted; cancelled, nothing is written.
    void realSaveDialog()
    {
        Section s(true);
        s.openSheet();
        s.press("exportProfileButton");
        QObject *dialog = nullptr;
        QTRY_VERIFY((dialog = s.window->findChild<QObject *>("saveFileDialog")) && dialog->property("visible").toBool());
        QCOMPARE(dialog->property("currentFolder").toUrl(), QUrl::fromLocalFile(s.dir.path()));
        // The suggested name stands in the name field; the user types another and saves.
        auto *name = s.dialogItem([](QQuickItem *i) { return i->objectName() == "fileNameTextField"; });
        QVERIFY2(QRegularExpression(R"(^zorvi_Zorvi\d{8}_\d{4}\.zorvi\.json$)").match(name->property("text").toString()).hasMatch(),
                 qPrintable(name->property("text").toString()));
        s.click(name);
        QTRY_VERIFY(name->hasActiveFocus());
        QTest::keyClick(s.window, Qt::Key_A, Qt::ControlModifier);
        typeText(s.window, "chosen.zorvi.json");
        const QString chosen = s.dir.filePath("chosen.zorvi.json");
        s.click(s.dialogButton(QStringLiteral("Save")));
        QTRY_COMPARE(s.message(), QStringLiteral("Profile exported"));
        QTRY_VERIFY(QFile::exists(chosen));
        // What was written is a backup that imports.
        const QString id = await(BackupService(s.providers.databaseProvider()).importProfile(chosen));
        QVERIFY(!id.isEmpty());

        s.hideMessage();
        s.press("exportProfileButton");
        QTRY_VERIFY(dialog->property("visible").toBool());
        s.click(s.dialogButton(QStringLiteral("Cancel")));
        QTRY_COMPARE(s.message(), QStringLiteral("Profile exported"));
        QCOMPARE(QDir(s.dir.path()).entryList({"*.json"}, QDir::Files), QStringList{"chosen.zorvi.json"});
    }
};

QTEST_MAIN(TestProfilesSection)
#include "tst_profiles_section.moc"
