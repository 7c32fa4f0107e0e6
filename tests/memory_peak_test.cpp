// What a word list of one huge line, or a program table of gigabytes, costs in memory: the
// most this test binary holds allocated at once while it is read, measured through its own
// operator new.

#include "data/dictionary.h"
#include "handwriting/reference_strokes.h"
#include "platform/cp932.h"
#include "quiz/answer_check.h"
#include "quiz/drill_flow.h"
#include "quiz/drill_state.h"
#include "tests/support/fake_drill_view.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <new>

#include <malloc.h>

namespace {

std::atomic<std::size_t> heldBytes{0};
std::atomic<std::size_t> peakBytes{0};

// No test here needs a block this large. A larger one is refused, as a machine without the
// memory would: code that asks for gigabytes fails at once rather than filling them.
constexpr std::size_t largestBlock = std::size_t{256} << 20;

void *allocate(std::size_t size)
{
    void *block = size > largestBlock ? nullptr : std::malloc(size == 0 ? 1 : size);
    if (!block)
        throw std::bad_alloc();
    const std::size_t held = heldBytes += malloc_usable_size(block);
    for (std::size_t peak = peakBytes; held > peak && !peakBytes.compare_exchange_weak(peak, held);) {
    }
    return block;
}

void release(void *block) noexcept
{
    if (!block)
        return;
    heldBytes -= malloc_usable_size(block);
    std::free(block);
}

} // namespace

void *operator new(std::size_t size) { return allocate(size); }
void *operator new[](std::size_t size) { return allocate(size); }
void operator delete(void *block) noexcept { release(block); }
void operator delete[](void *block) noexcept { release(block); }
void operator delete(void *block, std::size_t) noexcept { release(block); }
void operator delete[](void *block, std::size_t) noexcept { release(block); }

using namespace fudemaru;

namespace {

// The most held at once during `work`, beyond what was held before it.
std::size_t peakDuring(const std::function<void()> &work)
{
    const std::size_t before = heldBytes;
    peakBytes = before;
    work();
    return peakBytes - before;
}

// A list whose first line is 16 MB and a bit, longer than any read and just past a
// power of two, where a string grown by doubling holds twice that; then a short line.
class OneHugeLine : public testing::Test {
protected:
    static constexpr std::size_t lineSize = (16u << 20) + 12345;

    void SetUp() override
    {
        std::string line(lineSize, 'x');
        line.replace(0, 3, "a=b");
        line.replace(lineSize / 2, 5, "*1212");
        hugeLine = line;
        dir.write("words.txt", line + "\r\nshort=line*12\r\n");
        path = dir.dir() + "words.txt";
    }

    test::TempDir dir;
    std::string path;
    std::string hugeLine;
};

TEST_F(OneHugeLine, ReadingItCostsAtMostTwiceItsSize)
{
    std::string line;
    const std::size_t peak = peakDuring([&] { line = entryLine(path, 0); });
    EXPECT_EQ(line, hugeLine);
    EXPECT_LE(peak, 2 * lineSize + (1u << 20));
}

TEST_F(OneHugeLine, CountingAndReadingPastItKeepNoneOfIt)
{
    EXPECT_LE(peakDuring([&] { EXPECT_EQ(countLines(path), 2); }), 1u << 20);
    EXPECT_LE(peakDuring([&] { EXPECT_EQ(entryLine(path, 1), "short=line*12"); }), 1u << 20);
}

// A wrong drawing is looked for among the compounds of the same reading.
TEST_F(OneHugeLine, TheSearchForAnotherCompoundCostsAtMostTwiceItsSize)
{
    DrillState state;
    state.dictPath = path;
    state.appDir = dir.dir();
    state.questionText = "line";
    state.drawnCode = "22";
    bool matched = true;
    const std::size_t peak = peakDuring([&] { matched = drawingMatchesAHomophone(state); });
    EXPECT_FALSE(matched);
    EXPECT_LE(peak, 2 * lineSize + (1u << 20));
}

// A program table far larger than any real one can be, at the name the program reads: a
// good file for 自 and 信 grown to 4 GiB (a sparse file, which costs no disk).
class TableOfGigabytes : public testing::Test {
protected:
    static constexpr std::uintmax_t hugeSize = std::uintmax_t{4} << 30;

    void make(const std::string &name, std::string_view start)
    {
        std::filesystem::resize_file(dir.write(name, start), hugeSize);
    }

    test::TempDir dir;
};

TEST_F(TableOfGigabytes, TheReferenceStrokesAreRefusedUnreadAndTheCodeRuleJudges)
{
    const auto sjis = [](const char *utf8) { return cp932::fromUtf8(utf8); };
    make("dictionary/kanji-strokes.dat",
         ReferenceStrokes::encode({{sjis("自"), {{20, 20, 220, 60}}}, {sjis("信"), {{128, 20, 128, 230}}}}));
    dir.write("dictionary/jyukugo.txt", sjis("自信=じしん*1202\r\n"));
    DrillState state;
    state.appDir = dir.dir();
    state.dictPath = dir.dir() + "dictionary/jyukugo.txt";
    state.writeMode = 1;
    state.tolerantJudge = 1;
    state.seikaiOn = 1;
    state.showResult = 1;
    state.questionText = sjis("じしん");
    state.answerText = sjis("自信");
    state.answerCode = "1202";
    state.entryLine = sjis("自信=じしん*1202");
    // The code's strokes, the second upwards: within the code rule's margins, refused by
    // the reference strokes of 信.
    state.drawnPaths = {{{20, 20}, {60, 29}}, {{117, 20}, {117, -30}}};
    for (const StrokePath &stroke : state.drawnPaths)
        state.drawnCode += strokePair(strokeDigits(stroke.front().x, stroke.front().y, stroke.back().x, stroke.back().y));
    test::FakeDrillView view;
    DrillFlow flow(state, view, [] { return 0; });

    EXPECT_LE(peakDuring([&] { flow.ResultCheck(); }), 1u << 20);
    EXPECT_EQ(view.messages, std::vector<std::string>{sjis("正解です")});
    EXPECT_EQ(referenceStrokes(state), nullptr);
}

TEST_F(TableOfGigabytes, TheGradesAreRefusedUnread)
{
    make("dictionary/kanji-grades.dat", "");
    DrillState state;
    const KanjiGrades *grades = nullptr;
    // Far less than the largest file a grade table can be (46 kB): none of it is read.
    EXPECT_LE(peakDuring([&] { grades = state.kanjiGrades.get(dir.dir() + "dictionary/kanji-grades.dat"); }), 4u << 10);
    EXPECT_EQ(grades, nullptr);
}

} // namespace
