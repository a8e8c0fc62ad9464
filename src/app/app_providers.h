#pragma once

#include "features/sync/sync_config.h"

#include <QCoroTask>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

class QQmlEngine;
class QJSEngine;
class QTranslator;

namespace zorvi {

class AppDatabase;
class ActiveProfileNotifier;
class BoardState;
class KeyboardService;
class PhrasesState;
class PredictionService;
class ShellState;
class EditModeState;
class PhotoLibrary;
class PinService;
class SymbolIndex;
class SentenceNotifier;
class SettingsState;
class TtsEngine;
class TtsService;
class AppLocalizations;
class Preferences;
class ThemeController;
class ShareFacility;
class SaveFileRequest;
class ProfilesState;
class SyncService;
class SyncState;

// The composition root: one per process (one per test), holding every application-wide piece of
// state. Each provider is created on first use and kept. Views reach it as the QML singleton
// `Providers`; tests construct their own with overrides.
class AppProviders : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("profile/active_profile.h")
    Q_MOC_INCLUDE("l10n/app_localizations.h")
    Q_MOC_INCLUDE("core/theme.h")
    Q_MOC_INCLUDE("features/talker/board_state.h")
    Q_MOC_INCLUDE("features/edit/edit_providers.h")
    Q_MOC_INCLUDE("features/edit/symbol_index.h")
    Q_MOC_INCLUDE("features/edit/photo_source.h")
    Q_MOC_INCLUDE("features/talker/sentence.h")
    Q_MOC_INCLUDE("features/talker/tts_service.h")
    Q_MOC_INCLUDE("features/keyboard/prediction_service.h")
    Q_MOC_INCLUDE("features/keyboard/keyboard_service.h")
    Q_MOC_INCLUDE("features/phrases/phrases.h")
    Q_MOC_INCLUDE("features/shared/shell_state.h")
    Q_MOC_INCLUDE("features/settings/settings_state.h")
    Q_MOC_INCLUDE("features/settings/profiles_state.h")
    Q_MOC_INCLUDE("platform/share.h")
    Q_MOC_INCLUDE("features/sync/sync_state.h")
    QML_NAMED_ELEMENT(Providers)
    QML_SINGLETON
    Q_PROPERTY(zorvi::ActiveProfileNotifier *activeProfile READ activeProfileProvider CONSTANT)
    Q_PROPERTY(zorvi::AppLocalizations *l10n READ localizations CONSTANT)
    Q_PROPERTY(zorvi::ThemeController *theme READ theme CONSTANT)
    Q_PROPERTY(zorvi::SentenceNotifier *sentence READ sentenceProvider CONSTANT)
    Q_PROPERTY(zorvi::TtsService *tts READ ttsProvider CONSTANT)
    Q_PROPERTY(zorvi::BoardState *board READ boardProvider CONSTANT)
    Q_PROPERTY(zorvi::EditModeState *editMode READ editModeProvider CONSTANT)
    Q_PROPERTY(zorvi::PinService *pin READ pinServiceProvider CONSTANT)
    Q_PROPERTY(zorvi::SymbolIndex *symbols READ symbolIndexProvider CONSTANT)
    Q_PROPERTY(zorvi::PredictionService *prediction READ predictionServiceProvider CONSTANT)
    Q_PROPERTY(zorvi::KeyboardService *keyboard READ keyboardProvider CONSTANT)
    Q_PROPERTY(zorvi::PhrasesState *phrases READ phrasesProvider CONSTANT)
    Q_PROPERTY(zorvi::ShellState *shell READ shellProvider CONSTANT)
    Q_PROPERTY(zorvi::SettingsState *settings READ settingsProvider CONSTANT)
    Q_PROPERTY(zorvi::PhotoLibrary *photos READ photoLibraryProvider CONSTANT)
    Q_PROPERTY(zorvi::ProfilesState *profiles READ profilesProvider CONSTANT)
    Q_PROPERTY(zorvi::SyncState *sync READ syncProvider CONSTANT)
    Q_PROPERTY(QString systemLanguage READ systemLanguage CONSTANT)
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY languageChanged)
    Q_PROPERTY(bool rightToLeft READ isRightToLeft NOTIFY languageChanged)

public:
    struct Overrides {
        std::optional<QString> databasePath;
        std::shared_ptr<Preferences> preferences;
        // The system's preferred locale (the system's own name, which also covers languages Qt
        // has no locale data for, when not given).
        std::optional<QLocale> systemLocale;
        // The speech engine (the platform's when not given).
        std::function<std::unique_ptr<TtsEngine>()> ttsEngine;
        // The URL opener (the system's when not given).
        std::function<void(const QUrl &)> openUrl;
        // The symbol index's text (the shipped index when not given).
        std::function<QString()> symbolIndexText;
        // The documents folder (automatic backups, the save dialog's proposal); when not given,
        // the folder of the database file.
        std::optional<QString> documentsFolder;
        // The save dialog of the share facility: the chosen path, or nothing when cancelled.
        // When not given, the root view's save dialog (saveFileRequested).
        std::function<QCoro::Task<std::optional<QString>>(QString proposedPath, QString mimeType)> askSavePath;
        // The cloud backend (the build's when not given).
        std::optional<SyncConfig> syncConfig;
    };

    // Not default-constructible on purpose: QML must take the instance installed on its engine
    // (see create) rather than make one of its own.
    explicit AppProviders(Overrides overrides, QObject *parent = nullptr);
    ~AppProviders() override;

    AppDatabase &databaseProvider();
    Preferences &preferences();
    ActiveProfileNotifier *activeProfileProvider();
    AppLocalizations *localizations();
    ThemeController *theme();
    SentenceNotifier *sentenceProvider();
    TtsService *ttsProvider();
    // activeBoardProvider, currentPageIdProvider and currentButtonsProvider.
    BoardState *boardProvider();
    EditModeState *editModeProvider();
    PinService *pinServiceProvider();
    // Loaded on first use, off the UI thread, and kept.
    SymbolIndex *symbolIndexProvider();
    // One prediction model for the process, across openings of the keyboard and profiles.
    PredictionService *predictionServiceProvider();
    KeyboardService *keyboardProvider();
    // The active profile's phrases, live.
    PhrasesState *phrasesProvider();
    // Launch count and the welcome dialog's flag.
    ShellState *shellProvider();
    // The launch number of this process, counted on the first read; 0 without a store.
    int launchCountProvider();
    // The platform's share facility (on the desktop a save dialog).
    ShareFacility &shareProvider();
    // profilesListProvider with the profiles section's and the board exchange's operations.
    ProfilesState *profilesProvider();
    // The user's documents folder, where the database and the automatic backups live.
    QString documentsFolder();
    Q_INVOKABLE QUrl documentsFolderUrl() { return QUrl::fromLocalFile(documentsFolder()); }
    // The settings sheet's writes and its voice lists (one per language, fetched once).
    SettingsState *settingsProvider();
    // The copies of photos that buttons use, in the photo folder.
    PhotoLibrary *photoLibraryProvider();
    // The cloud client, one per process, over the database.
    SyncService *syncServiceProvider();
    // The sync section's actions and its busy flag.
    SyncState *syncProvider();

    // The documentation page for a language: "docs/<code>/index.html" under the documentation
    // site for a catalogue language, "docs/" otherwise.
    static QUrl documentationUrl(const QString &languageCode);
    // A local file path as a URL for image sources.
    Q_INVOKABLE static QUrl localFileUrl(const QString &path) { return QUrl::fromLocalFile(path); }
    // The application's own photo folder, beside the database in the user's documents.
    Q_INVOKABLE QString photoFolder();
    // Right to left for popups too: they live on the window's overlay, outside the mirrored tree.
    Q_INVOKABLE void mirrorItem(QObject *item, bool rightToLeft);
    // Opens the documentation page of the active profile's language.
    Q_INVOKABLE void openDocumentation();
    // Opens the donation page (a setting of the build); a failure is not reported.
    Q_INVOKABLE void openDonationPage();
    // The catalogue language that fits the system's preferred locale.
    QString systemLanguage() const;
    // The language in force: the active profile's, or the system's before one has loaded.
    QString languageCode() const;
    bool isRightToLeft() const;
    // A catalogue language's own name, or the code itself.
    Q_INVOKABLE QString languageName(const QString &code) const;

    // Makes these providers the `Providers` singleton of `engine`.
    void install(QQmlEngine &engine);
    static AppProviders *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

Q_SIGNALS:
    void languageChanged();
    // The share facility asks the root view's save dialog where to save a file; the view answers
    // through the request.
    void saveFileRequested(zorvi::SaveFileRequest *request);

private:
    void followLanguage();
    void openUrl(const QUrl &url);

    Overrides m_overrides;
    std::unique_ptr<AppDatabase> m_database;
    std::shared_ptr<Preferences> m_preferences;
    ActiveProfileNotifier *m_activeProfile = nullptr;
    AppLocalizations *m_localizations = nullptr;
    ThemeController *m_theme = nullptr;
    SentenceNotifier *m_sentence = nullptr;
    TtsService *m_tts = nullptr;
    BoardState *m_board = nullptr;
    EditModeState *m_editMode = nullptr;
    PinService *m_pin = nullptr;
    SymbolIndex *m_symbols = nullptr;
    PredictionService *m_prediction = nullptr;
    KeyboardService *m_keyboard = nullptr;
    PhrasesState *m_phrases = nullptr;
    ShellState *m_shell = nullptr;
    std::unique_ptr<ShareFacility> m_share;
    SettingsState *m_settings = nullptr;
    ProfilesState *m_profiles = nullptr;
    PhotoLibrary *m_photos = nullptr;
    SyncService *m_syncService = nullptr;
    SyncState *m_sync = nullptr;
    std::unique_ptr<QTranslator> m_toolkitTranslator;
    QString m_languageCode;
};

} // namespace zorvi
