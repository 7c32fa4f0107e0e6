// The real question box, answered with keys and clicks inside its own event loop.
#include "platform_ui/message_boxes.h"
#include "tests/support/running_program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace fudemaru;

namespace {

QAbstractButton *button(const QMessageBox &box, const char *caption)
{
    for (QAbstractButton *b : box.buttons())
        if (b->text() == QString::fromUtf8(caption))
            return b;
    ADD_FAILURE() << "no button " << caption;
    return nullptr;
}

TEST(QuestionBox, OnlyTheFirstChoiceProceedsAndEveryOtherWayOutIsTheSafeOne)
{
    const struct {
        const char *name;
        std::function<void(QMessageBox &)> answer;
        bool proceeds;
    } rows[] = {
        {"Enter", [](QMessageBox &box) { QTest::keyClick(&box, Qt::Key_Return); }, false},
        {"Esc", [](QMessageBox &box) { QTest::keyClick(&box, Qt::Key_Escape); }, false},
        {"the close box", [](QMessageBox &box) { box.close(); }, false},
        {"the safe button", [](QMessageBox &box) { button(box, "書き直す")->click(); }, false},
        {"the first button", [](QMessageBox &box) { button(box, "このまま追加")->click(); }, true},
    };
    const QString text = QStringLiteral("<b>画数</b>が違います");
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        bool proceeded = !row.proceeds;
        test::whileModal([&] { proceeded = askQuestion(text, QStringLiteral("このまま追加"), QStringLiteral("書き直す")); },
                         [&] {
                             auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                             ASSERT_NE(box, nullptr);
                             EXPECT_EQ(box->windowTitle(), QStringLiteral("Fudemaru"));
                             EXPECT_EQ(box->textFormat(), Qt::PlainText);
                             EXPECT_EQ(box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->text(), text);
                             ASSERT_EQ(box->buttons().size(), 2);
                             row.answer(*box);
                         });
        EXPECT_EQ(proceeded, row.proceeds);
    }
}

} // namespace
