#include "dialogs/progress_window.h"

#include "data/kanji_grades.h"
#include "dialogs/form_controls.h"
#include "dialogs/kanji_grid.h"
#include "dialogs/mistakes_journal.h"
#include "dialogs/progress_charts.h"
#include "platform_ui/event_guard.h"
#include "platform_ui/fonts.h"
#include "platform_ui/qt_text.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace fudemaru {

namespace {

constexpr int windowWidth = 760, windowHeight = 580;
// The window with one line instead of its pages.
constexpr int lineWindowWidth = 640, lineWindowHeight = 84;

QLabel *plainLabel(QWidget *parent, const QFont &font)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(font);
    return label;
}

QString percent(double share)
{
    return QString::number(std::lround(share * 100)) + QStringLiteral("%");
}

QString gradeName(int grade)
{
    return grade == secondaryGrade ? QStringLiteral("中学") : QString::number(grade) + QStringLiteral("年");
}

QString figuresLine(const ProgressFigures &f)
{
    return QStringLiteral("出題した単語 %1　覚えた単語 (安定度 %2 日以上) %3　今日の復習 %4　今日の解答 %5　連続 %6 日")
        .arg(f.wordsSeen)
        .arg(learnedStability)
        .arg(f.wordsLearned)
        .arg(f.dueToday)
        .arg(f.answersToday)
        .arg(f.streak);
}

QString gridCountsLine(const KanjiGrid &grid)
{
    QString line = QStringLiteral("出題した漢字 %1 / %2 字　覚えた漢字 (想起率 %3 以上) %4 字\n覚えた割合:")
                       .arg(grid.seen)
                       .arg(grid.cells.size())
                       .arg(percent(knownRecall))
                       .arg(grid.known);
    for (const GradeCounts &grade : grid.grades)
        line += QStringLiteral("　%1 %2").arg(gradeName(grade.grade), percent(grade.kanji ? static_cast<double>(grade.known) / grade.kanji : 0));
    return line;
}

QString verdictMark(ReviewVerdict verdict)
{
    switch (verdict) {
    case ReviewVerdict::Right: return QStringLiteral("○");
    case ReviewVerdict::Wrong: return QStringLiteral("×");
    case ReviewVerdict::Accepted: return QStringLiteral("△");
    }
    return {};
}

QString dueText(std::int64_t due, std::int64_t now)
{
    if (due < localDayStart(now, 1))
        return QStringLiteral("今日");
    return QDateTime::fromSecsSinceEpoch(due).toString(QStringLiteral("M月d日"));
}

} // namespace

ProgressWindow::ProgressWindow(DrillHistory &history, bool drillAllowed)
    : FormDialog(QStringLiteral("学習の記録"), windowWidth, windowHeight, TitleButtons::CloseOnly)
    , history_(history)
    , now_(history.nowSeconds())
{
    lblMessage = plainLabel(this, gothicFont(14));
    lblFigures = plainLabel(this, gothicFont(14));
    tabs = new QTabWidget(this);
    tabs->setFont(windowFont());
    cmdClose = new QPushButton(QStringLiteral("閉じる (&C)"), this);
    cmdClose->setDefault(true);
    connect(cmdClose, &QPushButton::clicked, this, guardedSlot(this, &ProgressWindow::cmdCloseClick));

    const DrillHistory::Reading reading = history.forReading();
    progress_ = readProgress(reading.file, reading.problem, now_);
    if (progress_.problem != HistoryProblem::None || progress_.figures.answers == 0) {
        lblMessage->setText(fromCp932(progress_.problem != HistoryProblem::None ? progressProblemLine(progress_.problem)
                                                                                 : emptyProgressLine()));
        lblFigures->hide();
        tabs->hide();
        setFixedSize(lineWindowWidth, lineWindowHeight);
        lblMessage->setGeometry(12, 8, lineWindowWidth - 24, 40);
        cmdClose->setGeometry(lineWindowWidth - 108, lineWindowHeight - 31, 100, 25);
        return;
    }
    lblMessage->hide();
    showProgress(drillAllowed);
}

void ProgressWindow::showProgress(bool drillAllowed)
{
    lblFigures->setText(figuresLine(progress_.figures));
    lblFigures->setGeometry(8, 6, windowWidth - 16, 22);
    tabs->setGeometry(8, 32, windowWidth - 16, windowHeight - 72);
    tabs->addTab(chartsPage(), QStringLiteral("グラフ (&G)"));
    tabs->addTab(gridPage(), QStringLiteral("漢字表 (&K)"));
    journal = new MistakesJournal(progress_.journal, drillAllowed, tabs);
    journal->setDrillHandler([this](const JournalDrill &drill) { drillChosen(drill); });
    tabs->addTab(journal, QStringLiteral("間違い帳 (&M)"));
    cmdClose->setGeometry(windowWidth - 108, windowHeight - 33, 100, 25);
}

QWidget *ProgressWindow::chartsPage()
{
    auto *page = new QWidget(tabs);
    chtAnswers = drawChart(answersChart(progress_.figures), page);
    chtDue = drawChart(dueChart(progress_.figures), page);
    chtTime = drawChart(answerTimeChart(progress_.figures), page);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(chtAnswers, 4);
    layout->addWidget(chtDue, 3);
    layout->addWidget(chtTime, 3);
    return page;
}

QWidget *ProgressWindow::gridPage()
{
    auto *page = new QWidget(tabs);
    lblGridCounts = plainLabel(page, windowFont());
    lblGridCounts->setText(gridCountsLine(progress_.grid));
    QLabel *legend = plainLabel(page, windowFont());
    legend->setText(QStringLiteral("色は漢字をふくむ単語の想起率の平均: 赤 50% 以下 → 黄 → 緑 100%、灰色はまだ出題されていない漢字。"
                                   "マスを指すと単語が出ます。"));
    scrGrid = new QScrollArea(page);
    grdKanji = new KanjiGridView(progress_.grid, scrGrid);
    scrGrid->setWidget(grdKanji);
    scrGrid->setWidgetResizable(true);
    scrGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdKanji->setPointHandler([this](const KanjiCell &cell) { runGuarded([&] { showCell(cell); }); });
    lblCell = plainLabel(page, gothicFont(14));
    lblCell->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblCell->setFixedWidth(250);
    lblCell->setText(QStringLiteral("マスを指すか押すと、その漢字をふくむ単語と最近の答え、次の復習日が出ます。"));

    auto *row = new QHBoxLayout;
    row->addWidget(scrGrid, 1);
    row->addWidget(lblCell);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(lblGridCounts);
    layout->addWidget(legend);
    layout->addLayout(row, 1);
    return page;
}

void ProgressWindow::showCell(const KanjiCell &cell)
{
    QString text = QStringLiteral("%1 (%2)").arg(fromCp932(cell.kanji->kanji), gradeName(cell.kanji->grade));
    if (!cell.asked()) {
        lblCell->setText(text + QStringLiteral("\nまだ出題されていません。"));
        return;
    }
    text += QStringLiteral("\n単語 %1 語・想起率の平均 %2\n").arg(cell.words.size()).arg(percent(cell.recall));
    const DrillHistory::Reading reading = history_.forReading();
    if (!reading.file)
        return;
    for (const CellWord &word : cellWords(progress_.grid, cell, *reading.file, now_)) {
        QString marks;
        for (const ReviewVerdict verdict : word.lastAnswers)
            marks += verdictMark(verdict);
        text += QStringLiteral("\n%1 %2\n　最近 %3　次回 %4")
                    .arg(shownText(word.word.headword), shownText(word.word.reading), marks, dueText(word.card.due, now_));
    }
    lblCell->setText(text);
}

void ProgressWindow::cmdCloseClick()
{
    close();
}

void ProgressWindow::drillChosen(const JournalDrill &drill)
{
    chosenDrill_ = drill;
    close();
}

void ProgressWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        close();
        return;
    }
    FormDialog::keyPressEvent(event);
}

} // namespace fudemaru
