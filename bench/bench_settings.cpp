// The settings sheet and switch scanning on the real root view (offscreen, software renderer):
// opening the sheet to its first frame, a language change from the call to the frame drawn in the
// new language (board relabelled and interface retranslated), one scan step from the tick to the
// frame with the new highlight (the cue handed to the engine on the way), and ranking a voice
// list of 13 000 voices for one language on the UI thread.
#include "app/app_providers.h"
#include "data/db/companions.h"
#include "features/settings/settings_state.h"
#include "features/talker/board_state.h"
#include "features/talker/scan_state.h"
#include "features/talker/tts_service.h"
#include "l10n/app_localizations.h"
#include "platform/preferences.h"
#include "profile/active_profile.h"
#include "many_voices.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

// Links the statically built ZorviPlugin into the program, so that the QML engine can resolve its
// types when Main.qml is loaded in View.
Q_IMPORT_QML_PLUGIN(ZorviPlugin)

using namespace zorvi;

namespace {

// A speech engine that does nothing except return a fixed voice list and count `speak` calls;
// scanStep reads the count to check that a scan step handed a cue to the engine.
class QuietEngine final : public TtsEngine {
public:
    // Set by the factory in View before the providers ask for voices; listVoices hands back a copy
    // of it.
    QVariant voices;
    // Incremented once per `speak`; scanStep compares it before and after one advance.
    int cues = 0;
    QCoro::Task<QVariant> listVoices() override
    {
        // The copy is returned without ever suspending, so a voice listing finishes in the same
        // turn it is asked for.
        QVariant copy = voices;
        co_return copy;
    }
    // Every settings call is accepted and ignored; only `speak` changes the engine's state.
    void setLanguage(const QString &) override {}
    void setVoice(const QVariantMap &) override {}
    void setRate(double) override {}
    void setPitch(double) override {}
    void setVolume(double) override {}
    void stop() override {}
    void speak(const QString &) override { ++cues; }
};

// Preferences in which the welcome dialog was closed once, so that it does not cover the screen.
std::shared_ptr<MemoryPreferences> welcomed()
{
    auto preferences = std::make_shared<MemoryPreferences>();
    preferences->writeBool(QString::fromLatin1(Preferences::onboardingDone), true);
    return preferences;
}

// The real root view over a temporary database, with QuietEngine put in through the Overrides
// factory. Members are built in declaration order and destroyed in reverse, and the benchmarks
// depend on that order.
struct View {
    // Declared first, so the directory holding the SQLite file exists before providers opens it
    // and is removed only after providers is gone.
    QTemporaryDir dir;
    // Not owning; the factory sets it. It is declared before providers, so its nullptr initialiser
    // runs before the factory can assign it and cannot overwrite the pointer afterwards.
    QuietEngine *engine = nullptr;
    AppProviders providers;
    // Declared after providers, so the QML engine is destroyed before the providers it was
    // installed with.
    QQmlApplicationEngine qml;
    // The first root object of qml, which owns it.
    QQuickWindow *window = nullptr;

    View()
        : providers(AppProviders::Overrides{dir.filePath("zorvi_aac.sqlite"), welcomed(),
                                            QLocale("en_US"), [this] {
                                                // Ownership of the engine passes to the providers
                                                // through the unique_ptr; `engine` keeps only a raw
                                                // pointer so the cue count can be read.
                                                auto e = std::make_unique<QuietEngine>();
                                                e->voices = QVariantList{QVariantMap{{"name", "Alex"}, {"locale", "en-US"}}};
                                                engine = e.get();
                                                return e;
                                            }})
    {
        // Spins the event loop for up to 30 s until the board reports Ready, so the view is loaded
        // over a board that is already filled.
        QTRY_COMPARE_WITH_TIMEOUT(int(providers.boardProvider()->status()), int(BoardState::Ready), 30000);
        providers.install(qml);
        qml.load(QUrl(QStringLiteral("qrc:/Zorvi/Main.qml")));
        // The first root object is taken as the window.
        window = qobject_cast<QQuickWindow *>(qml.rootObjects().value(0));
        // Draws the first frame, so each benchmark starts from a view that has been painted.
        nextFrame();
    }

    // Waits for the next frame to be drawn; returns when it was.
    void nextFrame()
    {
        // The spy exists before update() is called, so only a swap that happens after this point
        // ends the wait.
        QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
        // Asks for a new frame even when nothing has changed, so a frame always comes.
        window->update();
        while (swapped.isEmpty())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
};

// Takes the samples by value and sorts them. The median is the element at size/2, which with 30
// samples is index 15, the upper of the two middle values. It needs at least one sample, because
// the index and back() are read without a check.
void summarise(benchmark::State &state, std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    state.counters["median_ms"] = samples[samples.size() / 2];
    state.counters["max_ms"] = samples.back();
}

void openSettingsSheet(benchmark::State &state)
{
    View v;
    QObject *screen = v.window->findChild<QObject *>("talkerScreen");
    QObject *button = v.window->findChild<QObject *>("settingsButton");
    std::vector<double> samples;
    for (auto _ : state) {
        // The spy is set up before the click, so the frame that is timed is the first one drawn
        // after it.
        QSignalSpy swapped(v.window, &QQuickWindow::frameSwapped);
        QElapsedTimer t;
        t.start();
        // Invokes the button's `clicked` member by name, without going through pointer input.
        QMetaObject::invokeMethod(button, "clicked");
        while (swapped.isEmpty())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        // The time goes into milliseconds for the median and max counters, and into seconds for
        // the manual iteration time that UseManualTime reports.
        samples.push_back(t.nsecsElapsed() / 1e6);
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        // Closing the sheet is left out of the timing.
        state.PauseTiming();
        QObject *sheet = v.window->findChild<QObject *>("settingsSheet");
        QMetaObject::invokeMethod(sheet, "close");
        // The sheet destroys itself once closed; deferred deletes are not run by processEvents.
        while (v.window->findChild<QObject *>("settingsSheet")) {
            // Each pass runs pending events for up to 5 ms and then flushes deferred deletes. It
            // repeats until no object is named settingsSheet, so the next click creates a fresh
            // sheet.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        state.ResumeTiming();
    }
    Q_UNUSED(screen);
    summarise(state, samples);
}

// Opens the settings sheet once and then cycles through four languages. Each iteration is timed
// from setLanguage to the first frame drawn after the localisations report the change.
void languageChange(benchmark::State &state)
{
    View v;
    QMetaObject::invokeMethod(v.window->findChild<QObject *>("settingsButton"), "clicked");
    v.nextFrame();
    SettingsState &settings = *v.providers.settingsProvider();
    AppLocalizations &l10n = *v.providers.localizations();
    const QStringList codes = {"de", "ar", "ja", "en"};
    std::vector<double> samples;
    int i = 0;
    for (auto _ : state) {
        // With four codes, iterations 0, 1, 2, 3, 4 pick de, ar, ja, en, de. Two iterations in a
        // row never ask for the same language, and over 40 iterations each code comes up 10 times.
        const QString code = codes.at(i++ % codes.size());
        // A new spy in each iteration, created before setLanguage, so only this change's signal
        // ends the wait.
        QSignalSpy retranslated(&l10n, &AppLocalizations::languageChanged);
        QElapsedTimer t;
        t.start();
        settings.setLanguage(code);
        while (retranslated.isEmpty())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        // After the retranslation signal, waits for one more frame, so the time includes drawing
        // in the new language.
        v.nextFrame();
        samples.push_back(t.nsecsElapsed() / 1e6);
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
    summarise(state, samples);
}

// Turns scanning with auditory cues on for the active profile, reloads that profile, and then
// times one manual scan step at a time, from advance() to the next swapped frame.
void scanStep(benchmark::State &state)
{
    View v;
    // Carries the scan settings that updateById writes to the active profile's row.
    ProfilesCompanion on;
    on.scanningEnabled = true;
    on.auditoryCues = true;
    // One hour.
    on.scanIntervalMs = 3600000; // steps are driven here
    const QString id = v.providers.activeProfileProvider()->value()->id;
    // The update runs through the database provider; the lambda captures id and the companion by
    // value, and waitForFinished blocks until the row is written.
    auto job = v.providers.databaseProvider().run([id, on](SQLite::Database &c) { updateById(c, id, on); });
    job.waitForFinished();
    // The spy is made before switchToProfile, so the `changed` signal it waits for is the one that
    // publishes the updated scan settings.
    QSignalSpy published(v.providers.activeProfileProvider(), &ActiveProfileNotifier::changed);
    v.providers.activeProfileProvider()->switchToProfile(id);
    while (published.isEmpty())
        QCoreApplication::processEvents();
    auto *scan = v.window->findChild<ScanState *>("scanState");
    v.nextFrame();
    std::vector<double> samples;
    for (auto _ : state) {
        QSignalSpy swapped(v.window, &QQuickWindow::frameSwapped);
        // The cue count before the step. If advance() returns without a `speak` having reached the
        // engine, the iteration is reported as an error.
        const int cues = v.engine->cues;
        QElapsedTimer t;
        t.start();
        scan->advance(); // what a tick runs
        if (v.engine->cues == cues)
            state.SkipWithError("no cue");
        while (swapped.isEmpty())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        samples.push_back(t.nsecsElapsed() / 1e6);
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
    summarise(state, samples);
}

// The longest time the UI thread is held while the settings sheet's voice list of one language
// is made from 13 000 installed voices: the list is ranked off the UI thread, so a timer of 1 ms
// keeps firing meanwhile.
void voiceListBlocking(benchmark::State &state)
{
    // Built once, outside the loop; the factory captures it by reference, so every iteration's
    // engine copies the same 13 000 entries.
    const QVariantList voices = manyVoices();
    std::vector<double> samples;
    for (auto _ : state) {
        // A fresh directory and fresh providers in each iteration, so each voice list is ranked
        // from scratch.
        QTemporaryDir dir;
        AppProviders providers(AppProviders::Overrides{dir.filePath("zorvi_aac.sqlite"), std::make_shared<MemoryPreferences>(),
                                                       QLocale("en_US"), [&voices] {
                                                           auto e = std::make_unique<QuietEngine>();
                                                           e->voices = voices;
                                                           return e;
                                                       }});
        SettingsState *settings = providers.settingsProvider();
        // Waits until the active profile has loaded, so the ranking is not mixed with profile
        // loading.
        while (providers.activeProfileProvider()->status() == ActiveProfileNotifier::Loading)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        QElapsedTimer gap;
        double longest = 0;
        QTimer beat;
        beat.setInterval(1);
        // Each 1 ms tick records the gap since the previous tick and restarts the clock. A UI
        // thread held for 40 ms shows up as one gap of about 40 ms.
        QObject::connect(&beat, &QTimer::timeout, [&] {
            longest = std::max(longest, gap.nsecsElapsed() / 1e6);
            gap.restart();
        });
        gap.start();
        beat.start();
        VoiceList *list = settings->voices("de");
        while (list->status() == VoiceList::Loading)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        beat.stop();
        // The stretch after the last tick has no timeout of its own, so it is measured here.
        longest = std::max(longest, gap.nsecsElapsed() / 1e6);
        // manyVoices spreads 13 000 voices over ten locales, so "de" should get 13 000 / 10 = 1
        // 300.
        if (list->voices().size() != 1300)
            state.SkipWithError("wrong list");
        samples.push_back(longest);
        // The longest gap, converted from milliseconds to seconds, is the manual iteration time.
        state.SetIterationTime(longest / 1000);
    }
    summarise(state, samples);
}

} // namespace

BENCHMARK(openSettingsSheet)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(languageChange)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(scanStep)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(voiceListBlocking)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // These are set before QGuiApplication is constructed, because the platform plugin, the Quick
    // backend and the Controls style are chosen from the environment at start-up.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Material");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
