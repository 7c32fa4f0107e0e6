// The Result command for a drawn answer that is wrong, the costliest case: the accepted-
// answers file is read, then the whole word list for compounds with the same reading,
// then the next question is drawn from the list. On the shipped list and on a list of
// 200,000 lines, under the exact and the tolerant judge, the latter with the reference
// strokes read already or (first) read in that Result, as the first Result of a run
// does; the aim is one frame (16 ms) on the shipped list and 100 ms on the large one.
// Files are read from the page cache.
//   drawn_result_bench [benchmark flags]
#include "bench/synthetic_dictionary.h"
#include "data/dictionary.h"
#include "handwriting/reference_strokes.h"
#include "quiz/answer_check.h"
#include "quiz/drill_flow.h"
#include "quiz/entry.h"
#include "platform/cp932.h"
#include "platform/text_file.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <optional>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

using namespace fudemaru;

// A main window that shows nothing.
class NoView : public DrillView {
public:
    void setKanjiCaption(const std::string &) override {}
    void setQuestionBox(const std::string &) override {}
    void emptyQuestionText() override {}
    void setAnswerBox(const std::string &) override {}
    std::string answerBox() const override { return {}; }
    void commitComposition() override {}
    void focusAnswerBox() override {}
    void showCounter(Counter, const std::string &) override {}
    void whitenPad() override {}
    void setTimerOn(bool) override {}
    bool timerOn() const override { return false; }
    void enterCommandState(CommandState) override {}
    void showMessage(const std::string &) override {}
    void playSound(const std::string &) override {}
    bool showSelfGrading() override { return false; }
    void showSummary() override {}
    void disableReplayBoxes() override {}
};

// A program folder with the large list, the shipped reference strokes and an accepted-
// answers file of 1,000 lines for the large list's first reading.
const std::string &largeFolder()
{
    static const std::string folder = [] {
        const std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("fudemaru-drawn-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "dictionary");
        std::filesystem::copy_file(FUDEMARU_REFERENCE_STROKES, dir / "dictionary/kanji-strokes.dat");
        const std::string list = bench::makeDictionary();
        std::ofstream(dir / "jyukugo.txt", std::ios::binary).write(list.data(), static_cast<std::streamsize>(list.size()));
        const std::string reading(splitEntry(splitLines(list.substr(0, 200))[0]).reading);
        std::string accepted;
        for (int i = 0; i < 1000; ++i)
            accepted += reading + "=1102\r\n";
        std::ofstream(dir / "jukugo.ans", std::ios::binary).write(accepted.data(), static_cast<std::streamsize>(accepted.size()));
        return dir.string() + "/";
    }();
    return folder;
}

std::string listPath(bool large)
{
    return large ? largeFolder() + "jyukugo.txt" : std::string(FUDEMARU_SHIPPED_JYUKUGO);
}

// A drill of compounds drawn, at a question whose reading is that of the list's first line,
// answered with a drawing of the right length that matches no code.
void prepare(DrillState &state, bool large, bool tolerant)
{
    state.appDir = largeFolder();
    state.dictPath = listPath(large);
    state.writeMode = 1;
    state.yojiMode = 0;
    state.tolerantJudge = tolerant ? 1 : 0;
    state.questionTotal = INT_MAX;
    state.entryCount = countEntries(state.dictPath); // the next question is picked from all of it
    const Question question = questionFromEntry(entryLine(state.dictPath, 0), 0, 1);
    state.questionText = question.questionText;
    state.answerText = question.answerText;
    state.answerCode = question.answerCode;
}

// The asked compound drawn as its reference strokes go, at full size, but for its last
// stroke, drawn the opposite way: every stroke and the look-alikes of every kanji but the
// last are judged before the drawing is refused.
void drawWrong(DrillState &state)
{
    static const std::optional<ReferenceStrokes> reference = [] {
        std::ifstream in(FUDEMARU_REFERENCE_STROKES, std::ios::binary);
        return ReferenceStrokes::decode(std::string(std::istreambuf_iterator<char>(in), {}));
    }();
    state.drawnPaths = padLayout(reference.value().compound(state.answerText).value());
    std::reverse(state.drawnPaths.back().begin(), state.drawnPaths.back().end());
    state.drawnCode.clear();
    for (const StrokePath &s : state.drawnPaths)
        state.drawnCode += strokePair(strokeDigits(s.front().x, s.front().y, s.back().x, s.back().y));
}

void JudgeDrawing(benchmark::State &run)
{
    DrillState state;
    prepare(state, run.range(0) != 0, run.range(1) != 0);
    drawWrong(state);
    const bool first = run.range(2) != 0;
    for (auto _ : run) {
        if (first) {
            run.PauseTiming();
            state.referenceStrokes = ReferenceStrokeFile{};
            run.ResumeTiming();
        }
        benchmark::DoNotOptimize(drawnAnswerCorrect(state));
    }
}

void ResultCommand(benchmark::State &run)
{
    DrillState state;
    NoView view;
    DrillFlow flow(state, view, [] { return std::rand(); });
    prepare(state, run.range(0) != 0, run.range(1) != 0);
    const std::string question = state.questionText, answer = state.answerText, code = state.answerCode;
    const bool first = run.range(2) != 0;
    for (auto _ : run) {
        run.PauseTiming();
        state.questionText = question;
        state.answerText = answer;
        state.answerCode = code;
        drawWrong(state);
        if (first)
            state.referenceStrokes = ReferenceStrokeFile{};
        run.ResumeTiming();
        flow.resultCommand();
    }
}

// Finding the look-alikes of one kanji of twelve strokes, the stroke count the most kanji
// of the reference file share (580), as the first drawing of it that fits does.
void LookAlikesOfAKanji(benchmark::State &run)
{
    std::ifstream in(FUDEMARU_REFERENCE_STROKES, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    for (auto _ : run) {
        run.PauseTiming();
        const ReferenceStrokes table = ReferenceStrokes::decode(bytes).value();
        const CompoundStrokes compound = table.compound(cp932::fromUtf8("勝")).value();
        run.ResumeTiming();
        benchmark::DoNotOptimize(table.lookAlikes(compound[0]).size());
    }
}
BENCHMARK(LookAlikesOfAKanji)->Unit(benchmark::kMillisecond);

void lists(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"large", "tolerant", "first"});
    for (const int large : {0, 1})
        b->Args({large, 0, 0})->Args({large, 1, 0})->Args({large, 1, 1});
    b->Unit(benchmark::kMillisecond);
}
BENCHMARK(JudgeDrawing)->Apply(lists);
BENCHMARK(ResultCommand)->Apply(lists);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(std::filesystem::path(largeFolder()).parent_path());
    return 0;
}
