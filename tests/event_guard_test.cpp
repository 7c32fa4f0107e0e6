#include "platform/event_guard.h"
#include "platform/library_error.h"
#include "tests/support/recorded_message_boxes.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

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

} // namespace
