#include "platform/help_viewer.h"
#include "tests/support/temp_dir.h"

#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

using namespace fudemaru;

namespace {

QString pathOf(const std::filesystem::path &path) { return QString::fromStdString(path.string()); }

TEST(HelpWindow, ShowsTheDocument)
{
    test::TempDir dir;
    const auto file = dir.write("Fudemaru.html", "<html><head><meta charset=\"utf-8\"></head>"
                                                 "<body><h1>使い方</h1><p>始めるを押します</p></body></html>");
    HelpWindow window;
    window.showDocument(pathOf(file));
    EXPECT_TRUE(window.browser()->toPlainText().contains(QStringLiteral("始めるを押します")));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Fudemaru ヘルプ"));
}

TEST(HelpWindow, AMissingDocumentIsReportedInTheWindow)
{
    test::TempDir dir;
    const QString missing = pathOf(dir.path() / "Fudemaru.html");
    HelpWindow window;
    window.showDocument(missing);
    EXPECT_EQ(window.browser()->toPlainText(), QStringLiteral("ヘルプファイルが見つかりません: ") + missing);

    // The document put in place later is found by the next opening.
    dir.write("Fudemaru.html", "<p>ok</p>");
    window.showDocument(missing);
    EXPECT_EQ(window.browser()->toPlainText(), QStringLiteral("ok"));
}

TEST(HelpWindow, OpensAgainAtTheStartAndReadsTheFileAfresh)
{
    test::TempDir dir;
    std::string html = "<p>first</p>";
    for (int i = 0; i < 300; ++i)
        html += "<p>line " + std::to_string(i) + "</p>";
    const auto file = dir.write("Fudemaru.html", html);
    HelpWindow window;
    window.showDocument(pathOf(file));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QScrollBar *bar = window.browser()->verticalScrollBar();
    bar->setValue(bar->maximum());
    ASSERT_GT(bar->value(), 0);

    dir.write("Fudemaru.html", html + "<p>added</p>");
    window.showDocument(pathOf(file));
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(window.browser()->toPlainText().endsWith(QStringLiteral("added")));
}

} // namespace
