#include "platform_ui/event_guard.h"
#include "platform/library_error.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/recorded_message_boxes.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <new>
#include <stdexcept>
#include <vector>

using namespace fudemaru;

namespace {

TEST(EventGuard, AnErrorShowsTheDisplayAndSkipsTheRestOfTheHandler)
{
    test::RecordedMessageBoxes boxes;
    QPushButton button;
    int stepsDone = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        runGuarded([&] {
            ++stepsDone;
            throw ListIndexError(7);
            ++stepsDone;
        });
    });
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(stepsDone, 1);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].kind, MessageKind::Error);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("List index out of bounds (7)"));

    // The program goes on: the next click runs the handler again.
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(stepsDone, 2);
}

TEST(EventGuard, LibraryMessagesAreShownFromShiftJis)
{
    test::RecordedMessageBoxes boxes;
    // "Cannot open file" with a path holding 辞書 in Shift-JIS.
    runGuarded([] { throw FileOpenError("/p/\x8E\xAB\x8F\x91.txt"); });
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("Cannot open file /p/辞書.txt"));
}

// A failure to get memory is no message for the learner: the program says what it did in
// words of its own and goes on.
TEST(EventGuard, AFailureToGetMemoryShowsAMessageOfOurOwn)
{
    std::vector<char> kept;
    struct Row {
        const char *name;
        std::function<void()> fail;
    };
    std::vector<Row> rows = {
        {"bad_alloc", [] { throw std::bad_alloc(); }},
        {"array_of_negative_length", [] { throw std::bad_array_new_length(); }},
    };
#if !defined(__SANITIZE_ADDRESS__)
    // Far more than any machine has: the allocator refuses it at once. (AddressSanitizer's
    // allocator ends the program there instead, as it is made to.)
    rows.push_back({"an_allocation_of_four_exbibytes", [&kept] { kept = std::vector<char>(std::size_t{1} << 62); }});
#endif
    for (const auto &row : rows) {
        test::RecordedMessageBoxes boxes;
        QPushButton button;
        int stepsDone = 0;
        QObject::connect(&button, &QPushButton::clicked, [&] {
            runGuarded([&] {
                ++stepsDone;
                row.fail();
                ++stepsDone;
            });
        });
        QTest::mouseClick(&button, Qt::LeftButton);
        EXPECT_EQ(stepsDone, 1) << row.name;
        ASSERT_EQ(boxes.boxes().size(), 1u) << row.name;
        EXPECT_EQ(boxes.boxes()[0].kind, MessageKind::Error) << row.name;
        EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("メモリーが足りないため、この操作を中止しました。")) << row.name;

        QTest::mouseClick(&button, Qt::LeftButton);
        EXPECT_EQ(stepsDone, 2) << row.name;
    }
}

// Memory runs out before the event loop: the program ends with words of its own, on
// stderr and in a box, and with status 1; a start that goes through keeps its status.
TEST(EventGuard, AFailureToGetMemoryAtStartEndsTheProgramWithAMessageOfOurOwn)
{
    test::RecordedMessageBoxes boxes;
    testing::internal::CaptureStderr();
    const int status = runStartGuarded([]() -> int { throw std::bad_alloc(); });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "メモリーが足りないため、Fudemaruを起動できませんでした。\n");
    EXPECT_EQ(status, 1);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].kind, MessageKind::Error);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("メモリーが足りないため、Fudemaruを起動できませんでした。"));

    EXPECT_EQ(runStartGuarded([] { return 3; }), 3);
    EXPECT_EQ(boxes.boxes().size(), 1u);
}

// What nothing catches, such as a failure to get memory in the toolkit's start or in one
// of its noexcept functions, ends the program: for memory in words of our own, with
// status 1; anything else as the C++ library ends it.
TEST(EventGuardDeathTest, AnUncaughtFailureToGetMemoryEndsTheProgramInOurWords)
{
    const auto uncaught = [](auto error) {
        endUncaughtOutOfMemoryInOurWords();
        try {
            throw error;
        } catch (...) {
            std::terminate();
        }
    };
    EXPECT_EXIT(uncaught(std::bad_alloc()), testing::ExitedWithCode(1),
                "^メモリーが足りないため、Fudemaruを起動できませんでした。\n$");
    EXPECT_DEATH(uncaught(std::runtime_error("other")), "terminate called after throwing an instance of 'std::runtime_error'");
}

} // namespace
