#pragma once

// Acting on the real windows on an X server as a user would, through xdotool, for the
// tests that run on a real display (their scripts start the X server and what else
// they need). Every call waits for xdotool, whose events reach the server before it
// returns.
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace fudemaru::test {

inline void xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    ASSERT_TRUE(process.waitForFinished(10000)) << "xdotool did not finish: " << arguments.join(u' ').toStdString();
    ASSERT_EQ(process.exitCode(), 0) << "xdotool " << arguments.join(u' ').toStdString() << ": "
                                     << process.readAllStandardError().toStdString();
}

// Handles events until the condition holds; false when it still fails after the time,
// which is generous: a loaded machine may take seconds to answer.
inline bool waitFor(const std::function<bool()> &condition, int milliseconds = 20000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QTest::qWait(20);
    }
    return true;
}

inline void typeKeys(const QString &keys)
{
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), keys});
}

inline void pressEnter()
{
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
}

// Gives the window the X input focus, as a click on its title bar would.
inline void focusWindow(QWidget *window)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window->winId())});
    ASSERT_TRUE(waitFor([window] { return window->isActiveWindow(); })) << "the window did not become active";
}

// Presses and releases the left button at a point of the screen.
inline void clickAt(QPoint global)
{
    // Without --sync, which waits for a move that does not happen when the pointer is
    // already there; the X server handles the move before the click all the same.
    xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
             QStringLiteral("click"), QStringLiteral("1")});
}

inline void clickWithTheMouse(QWidget *widget)
{
    clickAt(widget->mapToGlobal(widget->rect().center()));
}

} // namespace fudemaru::test
