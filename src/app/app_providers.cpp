/*
 * Builds every application-wide service lazily: each getter creates its object on first call,
 * keeps it as a child QObject or owned pointer, and returns the same one afterwards, pulling in
 * whatever it depends on (the board, for instance, brings up the database, active profile,
 * sentence, speech and edit mode). The active profile's changed signal drives followLanguage,
 * which keeps m_languageCode, the localizations and the toolkit translator in step and emits
 * languageChanged. install stores this instance on a QML engine, and create hands it back when QML
 * asks for the singleton. The destructor removes the database's users before the database itself.
 */
#include "app/app_providers.h"

#include "profile/active_profile.h"
#include "build_config.h"
#include "core/languages.h"
#include "core/theme.h"
#include "data/db/app_database.h"
#include "data/repositories/auto_backup.h"
#include "data/repositories/board_refresher.h"
#include "features/edit/edit_providers.h"
#include "features/edit/photo_source.h"
#include "features/edit/symbol_index.h"
#include "features/keyboard/keyboard_service.h"
#include "features/keyboard/prediction_service.h"
#include "features/phrases/phrases.h"
#include "features/shared/shell_state.h"
#include "features/settings/profiles_state.h"
#include "features/settings/settings_state.h"
#include "features/sync/sync_service.h"
#include "features/sync/sync_state.h"
#include "features/talker/board_state.h"
#include "features/talker/sentence.h"
#include "features/talker/tts_service.h"
#include "l10n/app_localizations.h"
#include "l10n/toolkit_translations.h"
#include "platform/preferences.h"
#include "platform/share.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMetaMethod>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QTranslator>

namespace zorvi {

namespace {
// The dynamic property key that install writes and create reads back; both must use this same
// name.
constexpr const char *engineProperty = "_zorviProviders";
}

AppProviders::AppProviders(Overrides overrides, QObject *parent)
    : QObject(parent)
    , m_overrides(std::move(overrides))
{
    // Seeded from the system so languageCode and isRightToLeft answer before any profile has
    // loaded; followLanguage replaces it later.
    m_languageCode = systemLanguage();
}

AppProviders::~AppProviders()
{
    // Views and state go before the database they use.
    delete m_board;
    // m_database is a member, so it would be destroyed before ~QObject deletes the remaining
    // children; these dependents are deleted here while it still exists, and each pointer is
    // cleared so nothing later reads a deleted object.
    m_board = nullptr;
    delete m_profiles;
    m_profiles = nullptr;
    delete m_phrases;
    m_phrases = nullptr;
    delete m_keyboard;
    m_keyboard = nullptr;
    delete m_prediction;
    m_prediction = nullptr;
    delete m_sync;
    m_sync = nullptr;
    delete m_syncService;
    m_syncService = nullptr;
    delete m_activeProfile;
    m_activeProfile = nullptr;
    // Last, after every explicitly deleted user of the database is gone.
    m_database.reset();
}

AppDatabase &AppProviders::databaseProvider()
{
    // Created once: the override path when given, else the default file; later calls ignore the
    // overrides.
    if (!m_database)
        m_database = std::make_unique<AppDatabase>(m_overrides.databasePath.value_or(AppDatabase::defaultFilePath()));
    return *m_database;
}

Preferences &AppProviders::preferences()
{
    // A shared pointer, so a test's override object is used as is and stays reachable by the test.
    if (!m_preferences)
        m_preferences = m_overrides.preferences ? m_overrides.preferences : std::make_shared<SettingsPreferences>();
    return *m_preferences;
}

ActiveProfileNotifier *AppProviders::activeProfileProvider()
{
    if (!m_activeProfile) {
        ProfileMaintenance maintenance;
        // The lambdas capture this raw pointer, so they rely on the database outliving the
        // notifier, which the destructor's order provides.
        AppDatabase *db = &databaseProvider();
        // At start-up, for an existing profile: the automatic backup (ten kept), then the board
        // refresher, neither awaited. The backup's export is queued on the database first, so it
        // reads the board as it was before the refresher's transaction.
        maintenance.atStartup = [db, documents = documentsFolder()](const Profile &profile) {
            AutoBackup(*db, 10, documents).snapshot(profile.id);
            BoardRefresher(*db).sync(profile.id, profile.languageCode);
        };
        // After a change of language, awaited before the new value is published.
        maintenance.refreshBoard = [db](QString profileId, QString languageCode) {
            return BoardRefresher(*db).sync(std::move(profileId), std::move(languageCode));
        };
        m_activeProfile = new ActiveProfileNotifier(databaseProvider(), systemLanguage(), std::move(maintenance), this);
        // Connected before build, so a change that build reports at once still reaches
        // followLanguage.
        connect(m_activeProfile, &ActiveProfileNotifier::changed, this, &AppProviders::followLanguage);
        m_activeProfile->build(); // runs on by itself; its outcome is the provider's value
    }
    return m_activeProfile;
}

AppLocalizations *AppProviders::localizations()
{
    if (!m_localizations) {
        // Takes m_languageCode as it stands, which may already be the profile's if followLanguage
        // ran before the localizations existed.
        m_localizations = new AppLocalizations(uiLanguageFor(m_languageCode), this);
        // No earlier translator on first use; the returned one is kept so followLanguage can hand
        // it back for replacement.
        m_toolkitTranslator = installToolkitTranslations(m_localizations->languageCode(), nullptr);
    }
    return m_localizations;
}

ThemeController *AppProviders::theme()
{
    if (!m_theme)
        m_theme = new ThemeController(this);
    return m_theme;
}

SentenceNotifier *AppProviders::sentenceProvider()
{
    if (!m_sentence)
        m_sentence = new SentenceNotifier(this);
    return m_sentence;
}

TtsService *AppProviders::ttsProvider()
{
    if (!m_tts) {
        // A test's factory when given, so no platform speech engine is started.
        auto engine = m_overrides.ttsEngine ? m_overrides.ttsEngine() : std::make_unique<QtTtsEngine>();
        m_tts = new TtsService(std::move(engine), this);
        m_tts->prefetchVoices(); // the first press must not wait for a listing it starts itself
    }
    return m_tts;
}

BoardState *AppProviders::boardProvider()
{
    if (!m_board) {
        // Creating the board forces creation of all five dependencies, including the active
        // profile's build.
        m_board = new BoardState(databaseProvider(), *activeProfileProvider(), *sentenceProvider(), *ttsProvider(),
                                 *editModeProvider(), this);
        m_board->setLocalizations(localizations());
    }
    return m_board;
}

EditModeState *AppProviders::editModeProvider()
{
    if (!m_editMode)
        m_editMode = new EditModeState(this);
    return m_editMode;
}

PinService *AppProviders::pinServiceProvider()
{
    if (!m_pin)
        m_pin = new PinService(preferences(), QString::fromUtf8(config::defaultEditPin), this);
    return m_pin;
}

SymbolIndex *AppProviders::symbolIndexProvider()
{
    if (!m_symbols)
        m_symbols = m_overrides.symbolIndexText ? new SymbolIndex(m_overrides.symbolIndexText, this)
                                                : new SymbolIndex(this);
    return m_symbols;
}

PredictionService *AppProviders::predictionServiceProvider()
{
    if (!m_prediction)
        m_prediction = new PredictionService(databaseProvider(), this);
    return m_prediction;
}

KeyboardService *AppProviders::keyboardProvider()
{
    if (!m_keyboard)
        m_keyboard = new KeyboardService(databaseProvider(), *activeProfileProvider(), *predictionServiceProvider(),
                                         *ttsProvider(), *localizations(), this);
    return m_keyboard;
}

PhrasesState *AppProviders::phrasesProvider()
{
    if (!m_phrases)
        m_phrases = new PhrasesState(databaseProvider(), *activeProfileProvider(), *ttsProvider(), this);
    return m_phrases;
}

ShellState *AppProviders::shellProvider()
{
    if (!m_shell)
        m_shell = new ShellState(preferences(), this);
    return m_shell;
}

int AppProviders::launchCountProvider()
{
    return shellProvider()->launchCount();
}

ShareFacility &AppProviders::shareProvider()
{
    if (!m_share) {
        // A test's dialog replaces the root view's entirely; the lambda below is built only
        // without one.
        auto ask = m_overrides.askSavePath;
        if (!ask) {
            // The root view's save dialog. Without a view to show it, nothing is written and
            // nothing is claimed.
            QPointer<AppProviders> self(this);
            ask = [self](QString proposedPath, QString mimeType) -> QCoro::Task<std::optional<QString>> {
                // isSignalConnected tells whether any receiver listens for saveFileRequested; with
                // none, the exception reaches the awaiting caller instead of a result.
                if (!self || !self->isSignalConnected(QMetaMethod::fromSignal(&AppProviders::saveFileRequested)))
                    throw std::runtime_error("No save dialog is available");
                auto asking = SaveFileRequest::ask(std::move(proposedPath), std::move(mimeType), self.data(),
                                                   [self](SaveFileRequest *request) {
                                                       if (self)
                                                           Q_EMIT self->saveFileRequested(request);
                                                   });
                co_return co_await std::move(asking);
            };
        }
        m_share = std::make_unique<SaveDialogShare>(documentsFolder(), std::move(ask));
    }
    return *m_share;
}

ProfilesState *AppProviders::profilesProvider()
{
    if (!m_profiles)
        m_profiles = new ProfilesState(databaseProvider(), *activeProfileProvider(), shareProvider(), this);
    return m_profiles;
}

QString AppProviders::documentsFolder()
{
    // Without an override this creates the database if needed, only to read where its file lives.
    if (m_overrides.documentsFolder)
        return *m_overrides.documentsFolder;
    return QFileInfo(databaseProvider().filePath()).absolutePath();
}

SettingsState *AppProviders::settingsProvider()
{
    if (!m_settings) {
        m_settings = new SettingsState(*activeProfileProvider(), *ttsProvider(), *localizations(), this);
        // The sheet is where the language changes: the board refresher's assets are read now,
        // off the UI thread, rather than in the change (at start-up an existing profile's
        // refresh has read them already).
        BoardRefresher::prepare();
    }
    return m_settings;
}

QUrl AppProviders::documentationUrl(const QString &languageCode)
{
    QString base = QString::fromUtf8(config::docsBaseUrl);
    // Adds the missing slash, so the relative path joins the base as a child rather than running
    // into its last segment.
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    const QString path = isSupportedLanguage(languageCode) ? QStringLiteral("docs/%1/index.html").arg(languageCode)
                                                           : QStringLiteral("docs/");
    return QUrl(base + path);
}

void AppProviders::openDocumentation()
{
    // Reads m_activeProfile directly instead of through its provider, so opening the page never
    // creates the profile notifier or the database; without a loaded profile the code is empty.
    const QString code = m_activeProfile && m_activeProfile->hasValue() ? m_activeProfile->value()->languageCode : QString();
    openUrl(documentationUrl(code));
}

void AppProviders::openDonationPage()
{
    openUrl(QUrl(QString::fromUtf8(config::donateUrl)));
}

void AppProviders::openUrl(const QUrl &url)
{
    if (m_overrides.openUrl)
        m_overrides.openUrl(url);
    else
        QDesktopServices::openUrl(url); // a failure is not reported
}

QString AppProviders::photoFolder()
{
    // The folder is named inside the database file's folder, so it moves with a database path
    // override.
    return QFileInfo(databaseProvider().filePath()).dir().filePath(QStringLiteral("Zorvi AAC photos"));
}

PhotoLibrary *AppProviders::photoLibraryProvider()
{
    if (!m_photos)
        m_photos = new PhotoLibrary(databaseProvider(), photoFolder(), this);
    return m_photos;
}

SyncService *AppProviders::syncServiceProvider()
{
    if (!m_syncService)
        m_syncService = new SyncService(databaseProvider(), m_overrides.syncConfig.value_or(SyncConfig::compiled()), this);
    return m_syncService;
}

SyncState *AppProviders::syncProvider()
{
    if (!m_sync)
        m_sync = new SyncState(*syncServiceProvider(), *activeProfileProvider(), *localizations(), this);
    return m_sync;
}

void AppProviders::mirrorItem(QObject *item, bool rightToLeft)
{
    if (!item)
        return;
    // childrenInherit is written first and set to true, so the whole subtree under the item
    // mirrors, not just the item.
    QQmlProperty(item, QStringLiteral("LayoutMirroring.childrenInherit"), qmlContext(item)).write(true);
    QQmlProperty(item, QStringLiteral("LayoutMirroring.enabled"), qmlContext(item)).write(rightToLeft);
}

QString AppProviders::systemLanguage() const
{
    // An overriding locale is reduced to its name, the same form as the system's name, before
    // detection picks a catalogue language.
    return detectSystemLanguage(m_overrides.systemLocale ? m_overrides.systemLocale->name() : systemLocaleName());
}

QString AppProviders::languageCode() const
{
    return m_languageCode;
}

bool AppProviders::isRightToLeft() const
{
    return isRtlLanguage(m_languageCode);
}

QString AppProviders::languageName(const QString &code) const
{
    const auto language = languageFor(code);
    return language ? language->nativeName : code;
}

void AppProviders::followLanguage()
{
    // A failed load keeps the system's language.
    const QString code = m_activeProfile && m_activeProfile->hasValue() ? m_activeProfile->value()->languageCode
                                                                        : m_languageCode;
    // Returns only when nothing changed and localizations exist; before they are created the new
    // code is still stored and announced, and localizations picks it up when first built.
    if (code == m_languageCode && m_localizations)
        return;
    m_languageCode = code;
    if (m_localizations) {
        m_localizations->setLanguage(uiLanguageFor(code));
        // The old translator is handed over so the new one replaces it rather than stacking on
        // top.
        m_toolkitTranslator = installToolkitTranslations(m_localizations->languageCode(), std::move(m_toolkitTranslator));
    }
    Q_EMIT languageChanged();
}

void AppProviders::install(QQmlEngine &engine)
{
    // Must run before the engine loads any QML that uses the Providers singleton, since create
    // asserts that this property is set.
    engine.setProperty(engineProperty, QVariant::fromValue(this));
    theme()->install(engine);
    engine.addImportPath(QStringLiteral("qrc:/"));
}

AppProviders *AppProviders::create(QQmlEngine *qmlEngine, QJSEngine *)
{
    auto *providers = qmlEngine->property(engineProperty).value<AppProviders *>();
    Q_ASSERT_X(providers, "Providers", "AppProviders::install was not called for this engine");
    // QML would otherwise take ownership of an unparented object returned from create and could
    // delete it; the instance belongs to the code that built it.
    QJSEngine::setObjectOwnership(providers, QJSEngine::CppOwnership);
    return providers;
}

} // namespace zorvi
