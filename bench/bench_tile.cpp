// Drawing one board button tile, from its creation to a rendered frame, for labels from a word
// to a megabyte (an import can bring one): the cost must not grow with the label.
#include "app/app_providers.h"
#include "data/db/records.h"
#include "features/talker/board_state.h"
#include "platform/preferences.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

Q_IMPORT_QML_PLUGIN(ZorviPlugin)

using namespace zorvi;

namespace {

// Creates one tile per iteration from a component loaded once, with a label of state.range(0) 'w'
// characters and an optional symbol. Each iteration is timed from creation to one frame grabbed
// from a shown 400×300 window.
void drawTile(benchmark::State &state, bool withSymbol)
{
    QTemporaryDir dir;
    AppProviders providers(AppProviders::Overrides{dir.filePath("zorvi_aac.sqlite"), std::make_shared<MemoryPreferences>(),
                                                   QLocale("en_US"), {}, {}});
    QQmlApplicationEngine engine;
    providers.install(engine);
    QQuickWindow window;
    window.resize(400, 300);
    window.show();
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Zorvi/BoardButtonTile.qml")));
    // A component that fails to load stops the benchmark with its error text.
    if (component.isError()) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    BoardButton button;
    button.id = QStringLiteral("b");
    // For example, Arg(1024 * 1024) gives a label of 1 048 576 'w' characters.
    button.label = QString(qsizetype(state.range(0)), QChar(u'w'));
    button.symbolPath = withSymbol ? QStringLiteral("assets/symbols/mulberry/1F34E.svg") : QString();
    std::vector<double> samples;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        auto *tile = qobject_cast<QQuickItem *>(
            component.createWithInitialProperties({{QStringLiteral("button"), QVariant::fromValue(button)}}));
        tile->setParentItem(window.contentItem());
        tile->setSize(QSizeF(200, 150));
        window.grabWindow(); // polish, layout and render one frame
        samples.push_back(t.nsecsElapsed() / 1e6);
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        // The tile is deleted in each iteration, so every frame that is timed holds exactly one
        // tile.
        delete tile;
    }
    std::sort(samples.begin(), samples.end());
    state.counters["median_ms"] = samples[samples.size() / 2];
}

void largeLabel(benchmark::State &state) { drawTile(state, false); }
void labelUnderSymbol(benchmark::State &state) { drawTile(state, true); }

} // namespace

// Labels of 8, 65 536 and 1 048 576 characters.
BENCHMARK(largeLabel)->Arg(8)->Arg(64 * 1024)->Arg(1024 * 1024)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(labelUnderSymbol)->Arg(8)->Arg(64 * 1024)->Arg(1024 * 1024)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
