#include "platform_ui/event_guard.h"
#include "platform/library_error.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/recorded_message_boxes.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <new>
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

} // namespace
