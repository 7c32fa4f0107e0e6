// The progress window 学習の記録 through the real windows: a drill's answers in its chart
// and grid, what a screenshot of it shows, the mistakes journal's drill, closing it, and a
// history that is empty or cannot be read.
#include "dialogs/TfrmAnswer.h"
#include "dialogs/kanji_grid.h"
#include "dialogs/mistakes_journal.h"
#include "dialogs/progress_window.h"
#include "platform/cp932.h"
#include "platform_ui/qt_text.h"
#include "platform_ui/spin_edit.h"
#include "tests/support/program.h"
#include "tests/support/recorded_drill.h"
#include "tests/support/controls.h"
#include "tests/support/temp_dir.h"
#include "platform_ui/program_module.h"
#include "platform_ui/composing_edit.h"

#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QAction>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

using namespace fudemaru;
using test::control;

namespace {

std::string sjis(const char *utf8) { return cp932::fromUtf8(utf8); }

class ProgressWindowTest : public test::RecordedDrill {
protected:
    // A reading drill in file order through the question-settings dialog.
    void startDrill(int count)
    {
        program->windows.frmAnswer().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&program->windows.frmAnswer()));
        program->windows.frmAnswer().chkRandom->setChecked(true);
        program->windows.frmAnswer().cseQuestionNum->setValue(count);
        QTest::mouseClick(program->windows.frmAnswer().cmdOk, Qt::LeftButton);
    }

    // Opens the window from the 学習 menu and acts on it while it is open; it is closed
    // afterwards unless the action closed it.
    void withProgress(const std::function<void(ProgressWindow &)> &act)
    {
        bool opened = false;
        QTimer::singleShot(0, [&] {
            auto *window = dynamic_cast<ProgressWindow *>(QApplication::activeModalWidget());
            ASSERT_TRUE(window);
            opened = true;
            struct Close {
                ProgressWindow *w;
                ~Close()
                {
                    if (w->isVisible())
                        w->close();
                }
            } close{window};
            act(*window);
        });
        control<QAction>(program->windows.frmMain(), "cmdProgress")->trigger();
        EXPECT_TRUE(opened);
    }

    // Right and wrong answers of each day of the chart.
    static std::vector<std::pair<int, int>> chartedDays(const ProgressWindow &window)
    {
        std::vector<std::pair<int, int>> days;
        const auto *view = qobject_cast<QChartView *>(window.chtAnswers);
        if (!view) {
            ADD_FAILURE() << "no chart";
            return days;
        }
        for (QAbstractSeries *series : view->chart()->series())
            if (auto *bars = dynamic_cast<QStackedBarSeries *>(series))
                for (int d = 0; d < bars->barSets()[0]->count(); ++d)
                    days.emplace_back(bars->barSets()[0]->at(d), bars->barSets()[1]->at(d));
        return days;
    }

    static std::size_t cellIndex(const char *kanji)
    {
        const std::string bytes = sjis(kanji);
        const std::vector<JoyoKanji> &joyo = joyoKanji();
        return static_cast<std::size_t>(
            std::find_if(joyo.begin(), joyo.end(), [&](const JoyoKanji &k) { return k.kanji == bytes; }) - joyo.begin());
    }

    // Shows the grid's page and points at the kanji's cell.
    static void pointAt(ProgressWindow &window, const char *kanji)
    {
        window.tabs->setCurrentIndex(1);
        QApplication::processEvents();
        QTest::mouseMove(window.grdKanji, window.grdKanji->cellRect(cellIndex(kanji)).center());
    }
};

TEST_F(ProgressWindowTest, ADrillsAnswersShowInTheChartAndTheGridInEitherState)
{
    startDrill(3);
    answer(true);  // 学校
    answer(false); // 時間
    ASSERT_FALSE(control<QPushButton>(program->windows.frmMain(), "cmdStart")->isEnabled());
    withProgress([](ProgressWindow &window) {
        EXPECT_EQ(chartedDays(window).back(), std::make_pair(1, 1));
        EXPECT_TRUE(window.lblFigures->text().contains(QStringLiteral("今日の解答 2")));
        window.tabs->setCurrentIndex(2);
        EXPECT_FALSE(window.journal->cmdDrill->isEnabled()); // not while a drill runs
    });
    answer(true); // 大人, the last
    ASSERT_TRUE(control<QPushButton>(program->windows.frmMain(), "cmdStart")->isEnabled());

    nowMs += 3 * day;
    withProgress([](ProgressWindow &window) {
        const auto days = chartedDays(window);
        ASSERT_EQ(days.size(), 30u);
        EXPECT_EQ(days[26], std::make_pair(2, 1)); // three days ago
        EXPECT_EQ(days[29], std::make_pair(0, 0));
        EXPECT_TRUE(window.lblFigures->text().contains(QStringLiteral("出題した単語 3")));
        EXPECT_TRUE(window.lblFigures->text().contains(QStringLiteral("連続 0 日")));
        EXPECT_TRUE(window.lblGridCounts->text().startsWith(QStringLiteral("出題した漢字 6 / 2136 字")));

        pointAt(window, "時");
        EXPECT_TRUE(window.lblCell->text().contains(QStringLiteral("時間 じかん\n　最近 ×　次回 今日"))) << window.lblCell->text().toStdString();
        pointAt(window, "学");
        EXPECT_TRUE(window.lblCell->text().contains(QStringLiteral("学校 がっこう\n　最近 ○"))) << window.lblCell->text().toStdString();
        pointAt(window, "山");
        EXPECT_TRUE(window.lblCell->text().contains(QStringLiteral("まだ出題されていません")));
    });
}

TEST_F(ProgressWindowTest, AScreenshotShowsTheBarsAndTheColouredCells)
{
    startDrill(3);
    answer(true);
    answer(false);
    answer(true);
    withProgress([](ProgressWindow &window) {
        const QImage chart = window.chtAnswers->grab().toImage();
        int right = 0, wrong = 0;
        for (int y = 0; y < chart.height(); ++y)
            for (int x = 0; x < chart.width(); ++x) {
                const QRgb pixel = chart.pixel(x, y) & 0xffffff;
                right += pixel == 0x4caf50;
                wrong += pixel == 0xe55353;
            }
        // Today's bar, two answers high in green and one in red, and the legend's squares.
        EXPECT_GT(right, 2 * wrong - 60);
        EXPECT_GT(wrong, 60);

        window.tabs->setCurrentIndex(1);
        QApplication::processEvents();
        const QImage grid = window.grdKanji->grab().toImage();
        int coloured = 0;
        for (std::size_t c = 0; c < joyoKanji().size(); ++c) {
            const QColor corner = grid.pixelColor(window.grdKanji->cellRect(c).topLeft() + QPoint(2, 2));
            coloured += corner.saturation() > 60;
        }
        EXPECT_EQ(coloured, 6); // 学 校 時 間 大 人
        const QColor asked = grid.pixelColor(window.grdKanji->cellRect(cellIndex("学")).topLeft() + QPoint(2, 2));
        const QColor never = grid.pixelColor(window.grdKanji->cellRect(cellIndex("山")).topLeft() + QPoint(2, 2));
        EXPECT_GT(asked.saturation(), 60);
        EXPECT_EQ(never.saturation(), 0);
    });
}

TEST_F(ProgressWindowTest, TheJournalsDrillAsksExactlyItsWords)
{
    startDrill(4);
    for (const bool right : {true, false, true, false}) // 時間 and 憂鬱 wrong
        answer(right);
    nowMs += day;
    withProgress([](ProgressWindow &window) {
        window.tabs->setCurrentIndex(2);
        QTreeWidget *list = window.journal->lstMistakes;
        ASSERT_EQ(list->topLevelItemCount(), 2);
        EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("憂鬱"));
        EXPECT_EQ(list->topLevelItem(0)->text(3), QStringLiteral("熟語の読み"));
        EXPECT_EQ(list->topLevelItem(0)->text(4), QStringLiteral("ちがう"));
        EXPECT_EQ(list->topLevelItem(1)->text(1), QStringLiteral("時間"));
        ASSERT_EQ(window.journal->cboDrill->count(), 1);
        EXPECT_EQ(window.journal->cboDrill->itemText(0), QStringLiteral("熟語の読み (2 語)"));
        QTest::mouseClick(window.journal->cmdDrill, Qt::LeftButton);
        EXPECT_FALSE(window.isVisible());
    });
    ASSERT_FALSE(control<QPushButton>(program->windows.frmMain(), "cmdStart")->isEnabled());
    EXPECT_EQ(program->windows.frmMain().state.questionTotal, 2);
    std::multiset<std::string> drilled;
    while (!control<QPushButton>(program->windows.frmMain(), "cmdStart")->isEnabled()) {
        drilled.insert(asked());
        answer(true);
        ASSERT_LE(drilled.size(), 2u);
    }
    EXPECT_EQ(drilled, (std::multiset<std::string>{"時間", "憂鬱"}));
    EXPECT_TRUE(program->boxes.boxes().empty());
}

TEST_F(ProgressWindowTest, EscAndTheCloseButtonCloseIt)
{
    startDrill(1);
    answer(true);
    for (const bool escape : {true, false}) {
        bool closed = false;
        withProgress([&](ProgressWindow &window) {
            if (escape)
                QTest::keyClick(&window, Qt::Key_Escape);
            else
                QTest::mouseClick(window.cmdClose, Qt::LeftButton);
            closed = !window.isVisible();
        });
        EXPECT_TRUE(closed) << (escape ? "Esc" : "閉じる");
    }
}

// The charts come with a module of their own; without it (a broken installation) each
// chart says why in its place and the rest of the window works.
TEST_F(ProgressWindowTest, WithoutTheChartsModuleEachChartSaysWhyInItsPlace)
{
    startDrill(1);
    answer(true);
    test::TempDir noModules;
    setProgramModuleFolder(QString::fromStdString(noModules.dir()));
    withProgress([](ProgressWindow &window) {
        for (QWidget *chart : {window.chtAnswers, window.chtDue, window.chtTime}) {
            const auto *line = qobject_cast<QLabel *>(chart);
            ASSERT_TRUE(line);
            EXPECT_TRUE(line->text().contains(QStringLiteral("グラフを表示できません (")))
                << line->text().toStdString();
            EXPECT_EQ(line->textFormat(), Qt::PlainText);
        }
        EXPECT_TRUE(qobject_cast<QLabel *>(window.chtAnswers)->text().startsWith(QStringLiteral("この30日の解答数")));
        EXPECT_TRUE(window.lblGridCounts->text().startsWith(QStringLiteral("出題した漢字 2 / 2136 字")));
    });
    setProgramModuleFolder(QStringLiteral(FUDEMARU_MODULE_DIR));
}

TEST_F(ProgressWindowTest, AnEmptyOrUnreadableHistorySaysSoAndShowsNothingElse)
{
    const auto onlyTheLine = [](ProgressWindow &window, const std::string &line) {
        EXPECT_EQ(window.lblMessage->text(), fromCp932(line));
        EXPECT_TRUE(window.lblMessage->isVisible());
        EXPECT_FALSE(window.tabs->isVisible());
        EXPECT_FALSE(window.lblFigures->isVisible());
        EXPECT_TRUE(window.findChildren<QChartView *>().empty());
    };
    withProgress([&](ProgressWindow &window) { onlyTheLine(window, emptyProgressLine()); });
    // Looking makes no file, nor does the end of the program after it.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "history.sqlite"));
    program.reset();
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "history.sqlite"));
    program = std::make_unique<test::Program>(dir);
    program->windows.frmMain().setHistoryClock({[this] { return nowMs; }, [this] { return nowMs; }});

    dir.write("history.sqlite", "not a history, but a page of something else\n");
    withProgress([&](ProgressWindow &window) { onlyTheLine(window, progressProblemLine(HistoryProblem::Damaged)); });
    EXPECT_TRUE(program->boxes.boxes().empty());
    // A drill started afterwards is still told, once.
    startDrill(1);
    answer(true);
    ASSERT_EQ(program->boxes.boxes().size(), 1u);
    EXPECT_EQ(program->boxes.boxes()[0].text, fromCp932(historyProblemLine(HistoryProblem::Damaged)));
}

TEST_F(ProgressWindowTest, AFolderInPlaceOfTheHistoryIsUnreadable)
{
    std::filesystem::create_directory(dir.path() / "history.sqlite");
    withProgress([](ProgressWindow &window) {
        EXPECT_EQ(window.lblMessage->text(), fromCp932(progressProblemLine(HistoryProblem::Unreadable)));
        EXPECT_FALSE(window.tabs->isVisible());
    });
}

} // namespace
