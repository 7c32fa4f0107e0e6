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
ChartSpec dayChart(const QString &title, const ProgressFigures &figures, int first)
{
    ChartSpec spec;
    spec.title = title;
    spec.titleFont = gothicFont(13, true);
    spec.font = windowFont();
    spec.days = days;
    for (int day = 0; day < days; day += day == 25 ? 4 : 5) {
        const QDate date = QDateTime::fromSecsSinceEpoch(localDayStart(figures.today, first + day)).date();
        const bool today = first + day == 0;
        spec.dayNames.append({day, today ? QStringLiteral("今日") : QStringLiteral("%1/%2").arg(date.month()).arg(date.day())});
    }
    return spec;
}

// The top of a count axis: a little above the largest count, at least 5.
double countTop(int largest)
{
    return std::max(5, largest + largest / 8 + 1);
}

} // namespace

ChartSpec answersChart(const ProgressFigures &figures)
{
    ChartSpec spec = dayChart(QStringLiteral("この30日の解答数"), figures, 1 - days);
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
    spec.bars = {right, wrong};
    spec.stacked = true;
    spec.countTitle = QStringLiteral("問");
    spec.countTop = countTop(largest);
    spec.line = share;
    return spec;
}

ChartSpec dueChart(const ProgressFigures &figures)
{
    ChartSpec spec = dayChart(QStringLiteral("これから30日の復習予定 (今日の分は期限切れも含む)"), figures, 0);
    ChartBars due{QStringLiteral("復習する単語"), QColor(0x42, 0x85, 0xd4), {}};
    int largest = 0;
    for (const int count : figures.dueDays) {
        due.values.append(count);
        largest = std::max(largest, count);
    }
    spec.bars = {due};
    spec.countTitle = QStringLiteral("語");
    spec.countTop = countTop(largest);
    return spec;
}

ChartSpec answerTimeChart(const ProgressFigures &figures)
{
    ChartSpec spec = dayChart(QStringLiteral("この30日の 1 問あたりの解答時間"), figures, 1 - days);
    ChartBars seconds{QStringLiteral("1問あたりの秒数"), QColor(0xf0, 0x9a, 0x2c), {}};
    double largest = 0;
    for (const DayAnswers &answers : figures.lastDays) {
        const double mean = answers.answers() > 0 ? answers.milliseconds / 1000.0 / answers.answers() : 0;
        seconds.values.append(mean);
        largest = std::max(largest, mean);
    }
    spec.bars = {seconds};
    spec.countTitle = QStringLiteral("秒");
    spec.countTop = std::max(5.0, largest * 1.15);
    return spec;
}

QWidget *drawChart(const ChartSpec &spec, QWidget *parent)
{
    QString why;
    if (const auto *charts = programModule<ChartDrawing>(QStringLiteral("charts"), &why))
        return charts->drawChart(spec, parent);
    auto *line = new QLabel(parent);
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(true);
    line->setAlignment(Qt::AlignCenter);
    line->setFont(windowFont());
    line->setText(QStringLiteral("%1: グラフを表示できません (%2)").arg(spec.title, why));
    return line;
}

} // namespace fudemaru
