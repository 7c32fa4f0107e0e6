// Picking the last line of a large dictionary, against a bare memchr pass over the same
// bytes already in memory. The dictionary: 200,000 entry lines, about 8 MB of Shift-JIS,
// made here and read from the page cache.
//   dictionary_bench [benchmark flags]   runs the benchmarks
//   dictionary_bench --write FILE [LINES]  only writes the dictionary, of LINES lines
//                                          (for speed_ratios.sh)
#include "bench/synthetic_dictionary.h"
#include "data/dictionary.h"
#include "platform/cp932.h"
#include "platform/text_file.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

namespace {

using fudemaru::bench::entryLines;
using fudemaru::bench::makeDictionary;

void writeDictionary(const std::string &path, int lines = entryLines)
{
    const std::string text = makeDictionary(lines);
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

const std::string &dictionaryPath()
{
    static const std::string path = [] {
        const std::string file =
            (std::filesystem::temp_directory_path() / ("fudemaru-bench-" + std::to_string(::getpid()) + ".txt")).string();
        writeDictionary(file);
        return file;
    }();
    return path;
}

// The yardstick: the bytes already in memory, every line end found with memchr.
void MemchrPass(benchmark::State &state)
{
    std::string bytes;
    fudemaru::readWholeFile(dictionaryPath(), bytes);
    for (auto _ : state) {
        std::size_t lines = 0;
        const char *at = bytes.data();
        const char *const end = at + bytes.size();
        while (const void *lf = std::memchr(at, '\n', static_cast<std::size_t>(end - at))) {
            ++lines;
            at = static_cast<const char *>(lf) + 1;
        }
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(MemchrPass)->Unit(benchmark::kMillisecond);

// What the program does for a question: read the file up to the wanted line and take it.
void LoadAndPick(benchmark::State &state)
{
    const std::string &path = dictionaryPath();
    for (auto _ : state) {
        const std::string line = fudemaru::entryLine(path, entryLines - 1);
        benchmark::DoNotOptimize(line.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations())
                            * static_cast<std::int64_t>(std::filesystem::file_size(path)));
}
BENCHMARK(LoadAndPick)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if ((argc == 3 || argc == 4) && std::string_view(argv[1]) == "--write") {
        writeDictionary(argv[2], argc == 4 ? std::stoi(argv[3]) : entryLines);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove(dictionaryPath());
    return 0;
}
