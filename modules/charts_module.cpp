// The charts module: draws the progress window's charts with Qt Charts, which is loaded
// with it when the window first shows its charts rather than at the program's start.
#include "dialogs/chart_drawing.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QObject>
#include <QStackedBarSeries>
#include <QValueAxis>

namespace fudemaru {

namespace {

QValueAxis *valueAxis(const QString &title, double top, const QFont &font)
{
    auto *axis = new QValueAxis;
    axis->setRange(0, top);
    axis->setTickCount(5);
    axis->applyNiceNumbers();
    axis->setTitleText(title);
    axis->setTitleFont(font);
    axis->setLabelsFont(font);
    axis->setLabelFormat(QStringLiteral("%d"));
    return axis;
}

// The days' axis: the bars stand at 0 to days - 1, and the named days carry their names.
QCategoryAxis *dayAxis(const ChartContent &content)
{
    auto *axis = new QCategoryAxis;
    axis->setRange(-0.5, content.days - 0.5);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setLabelsFont(content.font);
    axis->setGridLineVisible(false);
    for (const auto &[day, name] : content.dayNames)
        axis->append(name, day);
    return axis;
}

QAbstractBarSeries *barSeries(const ChartContent &content)
{
    QAbstractBarSeries *series = content.stacked ? static_cast<QAbstractBarSeries *>(new QStackedBarSeries)
                                              : static_cast<QAbstractBarSeries *>(new QBarSeries);
    for (const ChartBars &bars : content.bars) {
        auto *set = new QBarSet(bars.name);
        set->setColor(bars.colour);
        set->setBorderColor(bars.colour.darker(130));
        set->append(bars.values);
        series->append(set);
    }
    return series;
}

class ChartsModule : public QObject, public ChartDrawing {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID FUDEMARU_CHART_DRAWING_IID)
    Q_INTERFACES(fudemaru::ChartDrawing)

public:
    QWidget *drawChart(const ChartContent &content, QWidget *parent) const override
    {
        auto *chart = new QChart;
        QAbstractBarSeries *bars = barSeries(content);
        chart->addSeries(bars);
        QValueAxis *counts = valueAxis(content.countTitle, content.countTop, content.font);
        chart->addAxis(counts, Qt::AlignLeft);
        bars->attachAxis(counts);
        if (content.line) {
            auto *line = new QLineSeries;
            line->setName(content.line->name);
            line->setColor(content.line->colour);
            line->setPointsVisible(true);
            line->append(content.line->points);
            chart->addSeries(line);
            QValueAxis *axis = valueAxis(content.line->axisTitle, content.line->top, content.font);
            chart->addAxis(axis, Qt::AlignRight);
            line->attachAxis(axis);
        }
        chart->setTitle(content.title);
        chart->setTitleFont(content.titleFont);
        chart->legend()->setFont(content.font);
        chart->legend()->setAlignment(Qt::AlignTop);
        chart->setMargins(QMargins(4, 2, 4, 2));
        chart->setBackgroundRoundness(0);
        QCategoryAxis *days = dayAxis(content);
        chart->addAxis(days, Qt::AlignBottom);
        for (QAbstractSeries *series : chart->series())
            series->attachAxis(days);
        chart->legend()->setVisible(chart->series().size() > 1);
        auto *view = new QChartView(chart, parent);
        view->setRenderHint(QPainter::Antialiasing);
        return view;
    }
};

} // namespace

} // namespace fudemaru

#include "charts_module.moc"
