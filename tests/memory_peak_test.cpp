// What a word list of one huge line costs in memory: the most this test binary holds
// allocated at once while a line is read, measured through its own operator new.

#include "data/dictionary.h"
#include "quiz/answer_check.h"
#include "quiz/drill_state.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>

#include <malloc.h>

namespace {

std::atomic<std::size_t> heldBytes{0};
std::atomic<std::size_t> peakBytes{0};

void *allocate(std::size_t size)
{
    void *block = std::malloc(size == 0 ? 1 : size);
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

} // namespace
