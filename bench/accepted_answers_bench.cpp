// The lookup in the accepted-answers file that every Result of a drawn answer runs: on a
// learner's file of a few hundred lines, and on a file of 100,000 lines (12 MB, a long
// line every hundred) whose only match is on the last line examined, the 32,000th; the
// aim is one frame (16 ms) on either. The files are read from the page cache.
//   accepted_answers_bench [benchmark flags]
#include "data/accepted_answers.h"
#include "platform/cp932.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

using namespace fudemaru;
namespace fs = std::filesystem;

// lines lines of other words and, as line 32,000 (or the last), the question's answer.
std::string acceptedFile(int lines)
{
    std::string file;
    for (int i = 0; i < lines; ++i) {
        if (i == std::min(lines, 32000) - 1)
            file += cp932::fromUtf8("みやげ=11");
        else if (i % 100 == 0)
            file += std::string(10240, 'z');
        else
            file += cp932::fromUtf8("かな=12");
        file += "\r\n";
    }
    return file;
}

void Lookup(benchmark::State &state)
{
    const fs::path path = fs::temp_directory_path() / ("fudemaru-accepted-bench-" + std::to_string(::getpid()));
    const std::string file = acceptedFile(static_cast<int>(state.range(0)));
    std::ofstream(path, std::ios::binary).write(file.data(), static_cast<std::streamsize>(file.size()));
    const std::string question = cp932::fromUtf8("みやげ");
    bool found = false;
    for (auto _ : state) {
        found = acceptedAnswerFound(path.string(), question, 2, [](std::string_view code) { return code == "11"; });
        benchmark::DoNotOptimize(found);
    }
    fs::remove(path);
    if (!found)
        state.SkipWithError("the answer on the last line examined was not found");
}
BENCHMARK(Lookup)->Arg(300)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
