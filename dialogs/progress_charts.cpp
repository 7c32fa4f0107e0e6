#include "dialogs/progress_charts.h"

#include "platform_ui/fonts.h"

#include <QCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>

namespace fudemaru {

namespace {

constexpr int days = ProgressFigures::days;

// The axis of the 30 days from `first` on (days from today): the bars stand at 0 to 29,
// and every fifth day and the last are named by their date, as thirty names do not fit.
QCategoryAxis *dayAxis(const ProgressFigures &figures, int first)
{
    auto *axis = new QCategoryAxis;
    axis->setRange(-0.5, days - 0.5);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setLabelsFont(windowFont());
    axis->setGridLineVisible(false);
    for (int day = 0; day < days; day += day == 25 ? 4 : 5) {
        const QDate date = QDateTime::fromSecsSinceEpoch(localDayStart(figures.today, first + day)).date();
        const bool today = first + day == 0;
        axis->append(today ? QStringLiteral("今日") : QStringLiteral("%1/%2").arg(date.month()).arg(date.day()), day);
    }
    return axis;
}

QBarSet *barSet(const QString &name, const QColor &colour)
{
    auto *set = new QBarSet(name);
    set->setColor(colour);
    set->setBorderColor(colour.darker(130));
    return set;
}

QValueAxis *valueAxis(const QString &title, double top)
{
    auto *axis = new QValueAxis;
    axis->setRange(0, top);
    axis->setTickCount(5);
    axis->applyNiceNumbers();
    axis->setTitleText(title);
    axis->setTitleFont(windowFont());
    axis->setLabelsFont(windowFont());
    axis->setLabelFormat(QStringLiteral("%d"));
    return axis;
}

// The chart in a view of its own, at the program's fonts, without animation.
QChartView *chartView(QChart *chart, const QString &title, QCategoryAxis *days, QWidget *parent)
{
    chart->setTitle(title);
    chart->setTitleFont(gothicFont(13, true));
    chart->legend()->setFont(windowFont());
    chart->legend()->setAlignment(Qt::AlignTop);
    chart->setMargins(QMargins(4, 2, 4, 2));
    chart->setBackgroundRoundness(0);
    chart->addAxis(days, Qt::AlignBottom);
    for (QAbstractSeries *series : chart->series())
        series->attachAxis(days);
    // A chart of one series says what it shows in its title.
    chart->legend()->setVisible(chart->series().size() > 1);
    auto *view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

// The top of a count axis: a little above the largest count, at least 5.
double countTop(int largest)
{
    return std::max(5, largest + largest / 8 + 1);
}

} // namespace

QChartView *answersChart(const ProgressFigures &figures, QWidget *parent)
{
    QBarSet *right = barSet(QStringLiteral("正解"), QColor(0x4c, 0xaf, 0x50));
    QBarSet *wrong = barSet(QStringLiteral("不正解"), QColor(0xe5, 0x53, 0x53));
    auto *share = new QLineSeries;
    share->setName(QStringLiteral("正解率"));
    share->setColor(QColor(0x1e, 0x50, 0xa0));
    share->setPointsVisible(true);
    int largest = 0;
    for (int day = 0; day < days; ++day) {
        const DayAnswers &answers = figures.lastDays[static_cast<std::size_t>(day)];
        *right << answers.right;
        *wrong << answers.wrong;
        largest = std::max(largest, answers.answers());
        if (answers.answers() > 0)
            share->append(day, 100.0 * answers.right / answers.answers());
    }
    auto *bars = new QStackedBarSeries;
    bars->append(right);
    bars->append(wrong);
    auto *chart = new QChart;
    chart->addSeries(bars);
    chart->addSeries(share);
    QValueAxis *counts = valueAxis(QStringLiteral("問"), countTop(largest));
    chart->addAxis(counts, Qt::AlignLeft);
    bars->attachAxis(counts);
    QValueAxis *percent = valueAxis(QStringLiteral("正解率 (%)"), 100);
    chart->addAxis(percent, Qt::AlignRight);
    share->attachAxis(percent);
    return chartView(chart, QStringLiteral("この30日の解答数"), dayAxis(figures, 1 - days), parent);
}

QChartView *dueChart(const ProgressFigures &figures, QWidget *parent)
{
    QBarSet *due = barSet(QStringLiteral("復習する単語"), QColor(0x42, 0x85, 0xd4));
    int largest = 0;
    for (const int count : figures.dueDays) {
        *due << count;
        largest = std::max(largest, count);
    }
    auto *bars = new QBarSeries;
    bars->append(due);
    auto *chart = new QChart;
    chart->addSeries(bars);
    QValueAxis *counts = valueAxis(QStringLiteral("語"), countTop(largest));
    chart->addAxis(counts, Qt::AlignLeft);
    bars->attachAxis(counts);
    return chartView(chart, QStringLiteral("これから30日の復習予定 (今日の分は期限切れも含む)"), dayAxis(figures, 0), parent);
}

QChartView *answerTimeChart(const ProgressFigures &figures, QWidget *parent)
{
    QBarSet *seconds = barSet(QStringLiteral("1問あたりの秒数"), QColor(0xf0, 0x9a, 0x2c));
    double largest = 0;
    for (const DayAnswers &answers : figures.lastDays) {
        const double mean = answers.answers() > 0 ? answers.milliseconds / 1000.0 / answers.answers() : 0;
        *seconds << mean;
        largest = std::max(largest, mean);
    }
    auto *bars = new QBarSeries;
    bars->append(seconds);
    auto *chart = new QChart;
    chart->addSeries(bars);
    QValueAxis *axis = valueAxis(QStringLiteral("秒"), std::max(5.0, largest * 1.15));
    chart->addAxis(axis, Qt::AlignLeft);
    bars->attachAxis(axis);
    return chartView(chart, QStringLiteral("この30日の 1 問あたりの解答時間"), dayAxis(figures, 1 - days), parent);
}

} // namespace fudemaru
