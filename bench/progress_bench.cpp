// The progress window 学習の記録 over a history of 100,000 answers (made-up answers over
// the shipped word lists, 60 days of them): made, shown and painted, with the history
// already open (as after a drill) and with its file opened first (the window opened
// before any drill); the kanji page painted when it is chosen; pointing at a kanji; and
// the reading of the figures alone. The aim: the window open and painted within 200 ms.
// Under the offscreen platform, which paints with the same raster engine as on X. The
// file is in the system's temporary folder; set TMPDIR to measure another disk.
//   progress_bench [benchmark flags]
#include "bench/bench_folder.h"
#include "dialogs/progress_window.h"
#include "platform_ui/fonts.h"
#include "platform_ui/program_module.h"
#include "quiz/drill_history.h"
#include "quiz/progress.h"
#include "tools/made-up-history/made_up_history.h"

#include <QApplication>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {

using namespace fudemaru;
namespace fs = std::filesystem;

// A folder of the bench's own with the history in it, removed at its end.
struct BenchHistory {
    BenchHistory()
    {
        std::vector<Word> words = wordsOfList(FUDEMARU_SHIPPED_JYUKUGO, WordList::Compounds);
        for (Word &idiom : wordsOfList(FUDEMARU_SHIPPED_YOJI, WordList::Idioms))
            words.push_back(std::move(idiom));
        MadeUpHistory made;
        made.days = 60;
        made.perDay = 1750;
        made.nowMs = systemClock().utcMs();
        writeMadeUpHistory(folder.path / "history.sqlite", words, made);
    }
    std::string path() const { return (folder.path / "history.sqlite").string(); }
    BenchFolder folder{"fudemaru-progress-bench"};
};

const BenchHistory &benchHistory()
{
    static const BenchHistory history;
    return history;
}

DrillHistory openedHistory()
{
    return DrillHistory(benchHistory().path(), systemClock(), [](const std::string &) {});
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Made, shown and painted whole, as the menu command opens it.
void openAndPaint(benchmark::State &state, DrillHistory &history)
{
    const auto start = std::chrono::steady_clock::now();
    ProgressWindow window(history, true);
    window.show();
    benchmark::DoNotOptimize(window.grab());
    state.SetIterationTime(secondsSince(start));
    state.counters["answers"] = static_cast<double>(history.forReading().file->reviewCount());
}

void OpenAndPaint(benchmark::State &state)
{
    DrillHistory history = openedHistory();
    history.forReading();
    for (auto _ : state)
        openAndPaint(state, history);
}
BENCHMARK(OpenAndPaint)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void OpenAndPaintBeforeAnyDrill(benchmark::State &state)
{
    for (auto _ : state) {
        DrillHistory history = openedHistory();
        openAndPaint(state, history);
    }
}
BENCHMARK(OpenAndPaintBeforeAnyDrill)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void KanjiPageChosen(benchmark::State &state)
{
    DrillHistory history = openedHistory();
    for (auto _ : state) {
        ProgressWindow window(history, true);
        window.show();
        window.grab();
        const auto start = std::chrono::steady_clock::now();
        window.tabs->setCurrentIndex(1);
        benchmark::DoNotOptimize(window.grab());
        state.SetIterationTime(secondsSince(start));
    }
}
BENCHMARK(KanjiPageChosen)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// Pointing at the kanji held by the most words: its words and their last answers.
void PointAtTheBusiestKanji(benchmark::State &state)
{
    DrillHistory history = openedHistory();
    const DrillHistory::Reading reading = history.forReading();
    const Progress progress = readProgress(reading.file, reading.problem, history.nowSeconds());
    const KanjiCell &busiest = *std::max_element(progress.grid.cells.begin(), progress.grid.cells.end(),
                                                 [](const KanjiCell &a, const KanjiCell &b) { return a.words.size() < b.words.size(); });
    for (auto _ : state)
        benchmark::DoNotOptimize(cellWords(progress.grid, busiest, *reading.file, history.nowSeconds()));
    state.counters["words"] = static_cast<double>(busiest.words.size());
}
BENCHMARK(PointAtTheBusiestKanji)->Iterations(20)->Unit(benchmark::kMillisecond);

void ReadTheFigures(benchmark::State &state)
{
    DrillHistory history = openedHistory();
    const DrillHistory::Reading reading = history.forReading();
    for (auto _ : state)
        benchmark::DoNotOptimize(readProgress(reading.file, reading.problem, history.nowSeconds()));
}
BENCHMARK(ReadTheFigures)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    fudemaru::bindJapaneseFaces();
    fudemaru::setProgramModuleFolder(QStringLiteral(FUDEMARU_MODULE_DIR));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
