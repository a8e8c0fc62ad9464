// Symbol search over the shipped index, as on every keystroke in the symbol picker.
#include "features/edit/symbol_index.h"
#include "platform/assets.h"

#include <QCoreApplication>
#include "qt_benchmark_main.h"

#include <benchmark/benchmark.h>

using namespace zorvi;

namespace {

// Loaded and parsed on the first call only, as a function-local static, and shared by every
// searchKeystroke run, so parsing is never part of a search timing.
const SymbolIndex &shippedIndex()
{
    static const SymbolIndex index(parseSymbolIndex(assets::loadText("assets/symbols/symbol_index.json")));
    return index;
}

void searchKeystroke(benchmark::State &state, const char *query)
{
    const SymbolIndex &index = shippedIndex();
    const QString text = QString::fromUtf8(query);
    // Only filter() is timed; its result is kept from being optimised away.
    for (auto _ : state)
        benchmark::DoNotOptimize(index.filter(text));
    // Reports the number of entries searched, alongside the time.
    state.counters["entries"] = index.entries().size();
}

void loadIndex(benchmark::State &state)
{
    // Each iteration times reading the asset and parsing it together.
    for (auto _ : state)
        benchmark::DoNotOptimize(parseSymbolIndex(assets::loadText("assets/symbols/symbol_index.json")));
}

} // namespace

// The queries range from empty through one letter and a word to one with no match, plus a German
// word.
BENCHMARK_CAPTURE(searchKeystroke, empty, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchKeystroke, one_letter, "c")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchKeystroke, word, "cat")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchKeystroke, no_match, "zzzzq")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchKeystroke, german, "katze")->Unit(benchmark::kMillisecond);
BENCHMARK(loadIndex)->Unit(benchmark::kMillisecond);

ZORVI_BENCHMARK_MAIN()
