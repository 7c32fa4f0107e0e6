#include "platform_ui/spin_edit.h"

#include "tests/support/input_method.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace fudemaru;

namespace {

// A shown, active window holding a 1..999 box and another control to move the focus to.
struct Window {
    Window()
    {
        auto *layout = new QVBoxLayout(&window);
        spin = new SpinEdit(1, 999);
        other = new QLineEdit;
        layout->addWidget(spin);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        spin->setFocus();
    }

    // Replaces the box's text as the user would: select all, then type or commit.
    void type(const QString &text)
    {
        spin->selectAll();
        QTest::keyClick(spin, Qt::Key_Delete);
        test::commitText(spin, text);
    }

    QWidget window;
    SpinEdit *spin;
    QLineEdit *other;
};

enum class Then { Read, Enter, LeaveBox, Clamp };

struct TypedRow {
    const char *name;
    QString typed;
    Then then;
    int value;
    QString shown;
};

TEST(SpinEdit, TypedText)
{
    const TypedRow rows[] = {
        {"integer reads as typed", QStringLiteral("25"), Then::Read, 25, QStringLiteral("25")},
        {"signed integer reads as typed", QStringLiteral("+7"), Then::Read, 7, QStringLiteral("+7")},
        {"non-integer reads as the minimum and shows it", QStringLiteral("abc"), Then::Read, 1, QStringLiteral("1")},
        {"empty text reads as the minimum", QString(), Then::Read, 1, QStringLiteral("1")},
        {"full-width digits read as their value", QStringLiteral("１０"), Then::Read, 10, QStringLiteral("１０")},
        {"one full-width digit", QStringLiteral("３"), Then::Read, 3, QStringLiteral("３")},
        {"full-width and ASCII digits mixed", QStringLiteral("1２"), Then::Read, 12, QStringLiteral("1２")},
        {"full-width plus sign", QStringLiteral("＋７"), Then::Read, 7, QStringLiteral("＋７")},
        {"full-width minus, Enter: as typed", QStringLiteral("－３"), Then::Enter, -3, QStringLiteral("－３")},
        {"full-width digits, focus lost: in range", QStringLiteral("２０００"), Then::LeaveBox, 999, QStringLiteral("999")},
        {"full-width digit and a letter read as the minimum", QStringLiteral("１a"), Then::Read, 1, QStringLiteral("1")},
        {"too large for an integer reads as the minimum", QStringLiteral("99999999999"), Then::Read, 1, QStringLiteral("1")},
        {"above the range, Enter: as typed", QStringLiteral("1500"), Then::Enter, 1500, QStringLiteral("1500")},
        {"zero, Enter: as typed", QStringLiteral("0"), Then::Enter, 0, QStringLiteral("0")},
        {"negative, Enter: as typed", QStringLiteral("-3"), Then::Enter, -3, QStringLiteral("-3")},
        {"above the range, focus lost: maximum", QStringLiteral("1500"), Then::LeaveBox, 999, QStringLiteral("999")},
        {"zero, focus lost: minimum", QStringLiteral("0"), Then::LeaveBox, 1, QStringLiteral("1")},
        {"negative, focus lost: minimum", QStringLiteral("-3"), Then::LeaveBox, 1, QStringLiteral("1")},
        {"non-integer, focus lost: minimum", QStringLiteral("x1"), Then::LeaveBox, 1, QStringLiteral("1")},
        {"in range, focus lost: kept", QStringLiteral("42"), Then::LeaveBox, 42, QStringLiteral("42")},
        {"above the range, clamped by the owner", QStringLiteral("1000"), Then::Clamp, 999, QStringLiteral("999")},
        {"zero, clamped by the owner", QStringLiteral("0"), Then::Clamp, 1, QStringLiteral("1")},
    };
    for (const TypedRow &row : rows) {
        SCOPED_TRACE(row.name);
        Window w;
        w.type(row.typed);
        switch (row.then) {
        case Then::Read:
            break;
        case Then::Enter:
            QTest::keyClick(w.spin, Qt::Key_Return);
            ASSERT_TRUE(w.spin->hasFocus());
            break;
        case Then::LeaveBox:
            w.other->setFocus();
            ASSERT_FALSE(w.spin->hasFocus());
            break;
        case Then::Clamp:
            w.spin->clampToRange();
            break;
        }
        EXPECT_EQ(w.spin->value(), row.value);
        EXPECT_EQ(w.spin->text(), row.shown);
    }
}

TEST(SpinEdit, SetFromCodeIsPulledIntoRange)
{
    const struct {
        const char *name;
        int set;
        int value;
    } rows[] = {
        {"below", 0, 1},
        {"far below", -2147483647 - 1, 1},
        {"minimum", 1, 1},
        {"inside", 50, 50},
        {"maximum", 999, 999},
        {"above", 1000, 999},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        SpinEdit spin(1, 999);
        spin.setValue(row.set);
        EXPECT_EQ(spin.value(), row.value);
        EXPECT_EQ(spin.text(), QString::number(row.value));
    }
}

TEST(SpinEdit, ArrowsStepByOneInsideTheRange)
{
    const struct {
        const char *name;
        QString typed;
        Qt::Key key;
        int value;
    } rows[] = {
        {"up", QStringLiteral("10"), Qt::Key_Up, 11},
        {"down", QStringLiteral("10"), Qt::Key_Down, 9},
        {"up at the maximum", QStringLiteral("999"), Qt::Key_Up, 999},
        {"down at the minimum", QStringLiteral("1"), Qt::Key_Down, 1},
        {"down from above the range", QStringLiteral("1500"), Qt::Key_Down, 999},
        {"up from a non-integer", QStringLiteral("abc"), Qt::Key_Up, 2},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        Window w;
        w.type(row.typed);
        QTest::keyClick(w.spin, row.key);
        EXPECT_EQ(w.spin->value(), row.value);
    }
}

} // namespace
