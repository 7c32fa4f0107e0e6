#include "dialogs/progress_charts.h"

#include "platform_ui/fonts.h"
#include "platform_ui/program_module.h"

#include <QDateTime>
#include <QLabel>

#include <algorithm>

namespace fudemaru {

namespace {

constexpr int days = ProgressFigures::days;

// A chart of the 30 days from `first` on (days from today): every fifth day and the last
// are named by their date, as thirty names do not fit.
ChartContent dayChart(const QString &title, const ProgressFigures &figures, int first)
{
    ChartContent content;
    content.title = title;
    content.titleFont = gothicFont(13, true);
    content.font = windowFont();
    content.days = days;
    for (int day = 0; day < days; day += day == 25 ? 4 : 5) {
        const QDate date = QDateTime::fromSecsSinceEpoch(localDayStart(figures.today, first + day)).date();
        const bool today = first + day == 0;
        content.dayNames.append({day, today ? QStringLiteral("今日") : QStringLiteral("%1/%2").arg(date.month()).arg(date.day())});
    }
    return content;
}

// The top of a count axis: a little above the largest count, at least 5.
double countTop(int largest)
{
    return std::max(5, largest + largest / 8 + 1);
}

} // namespace

ChartContent answersChart(const ProgressFigures &figures)
{
    ChartContent content = dayChart(QStringLiteral("この30日の解答数"), figures, 1 - days);
    ChartBars right{QStringLiteral("正解"), QColor(0x4c, 0xaf, 0x50), {}};
    ChartBars wrong{QStringLiteral("不正解"), QColor(0xe5, 0x53, 0x53), {}};
    ChartLine share{QStringLiteral("正解率"), QColor(0x1e, 0x50, 0xa0), {}, QStringLiteral("正解率 (%)"), 100};
    int largest = 0;
    for (int day = 0; day < days; ++day) {
        const DayAnswers &answers = figures.lastDays[static_cast<std::size_t>(day)];
        right.values.append(answers.right);
        wrong.values.append(answers.wrong);
        largest = std::max(largest, answers.answers());
        if (answers.answers() > 0)
            share.points.append(QPointF(day, 100.0 * answers.right / answers.answers()));
    }
    content.bars = {right, wrong};
    content.stacked = true;
    content.countTitle = QStringLiteral("問");
    content.countTop = countTop(largest);
    content.line = share;
    return content;
}

ChartContent dueChart(const ProgressFigures &figures)
{
    ChartContent content = dayChart(QStringLiteral("これから30日の復習予定 (今日の分は期限切れも含む)"), figures, 0);
    ChartBars due{QStringLiteral("復習する単語"), QColor(0x42, 0x85, 0xd4), {}};
    int largest = 0;
    for (const int count : figures.dueDays) {
        due.values.append(count);
        largest = std::max(largest, count);
    }
    content.bars = {due};
    content.countTitle = QStringLiteral("語");
    content.countTop = countTop(largest);
    return content;
}

ChartContent answerTimeChart(const ProgressFigures &figures)
{
    ChartContent content = dayChart(QStringLiteral("この30日の 1 問あたりの解答時間"), figures, 1 - days);
    ChartBars seconds{QStringLiteral("1問あたりの秒数"), QColor(0xf0, 0x9a, 0x2c), {}};
    double largest = 0;
    for (const DayAnswers &answers : figures.lastDays) {
        const double mean = answers.answers() > 0 ? answers.milliseconds / 1000.0 / answers.answers() : 0;
        seconds.values.append(mean);
        largest = std::max(largest, mean);
    }
    content.bars = {seconds};
    content.countTitle = QStringLiteral("秒");
    content.countTop = std::max(5.0, largest * 1.15);
    return content;
}

QWidget *drawChart(const ChartContent &content, QWidget *parent)
{
    QString why;
    if (const auto *charts = programModule<ChartDrawing>(QStringLiteral("charts"), &why))
        return charts->drawChart(content, parent);
    auto *line = new QLabel(parent);
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(true);
    line->setAlignment(Qt::AlignCenter);
    line->setFont(windowFont());
    line->setText(QStringLiteral("%1: グラフを表示できません (%2)").arg(content.title, why));
    return line;
}

} // namespace fudemaru
