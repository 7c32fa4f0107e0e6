#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QString>
#include <QtPlugin>

#include <optional>
#include <utility>

class QWidget;

namespace fudemaru {

// A chart of one value per day: what the progress window asks of the charts module,
// which draws it with Qt Charts. Only values cross, so the module needs nothing of the
// program's.

struct ChartBars {
    QString name;
    QColor colour;
    QList<double> values; // one for each day, the first day first
};

// A line over the bars, against an axis of its own on the right.
struct ChartLine {
    QString name;
    QColor colour;
    QList<QPointF> points; // (day, value)
    QString axisTitle;
    double top = 100;
};

struct ChartContent {
    QString title;
    QFont titleFont;
    QFont font; // of the axes and the legend
    int days = 0;
    QList<std::pair<int, QString>> dayNames; // the days named on the axis, by their place
    QList<ChartBars> bars;
    bool stacked = false;
    QString countTitle; // the left axis
    double countTop = 5;
    std::optional<ChartLine> line;
};

// The module's service: the chart as a view the caller's layout takes, without
// animation. A chart of one series says what it shows in its title, without a legend.
class ChartDrawing {
public:
    virtual ~ChartDrawing() = default;
    virtual QWidget *drawChart(const ChartContent &content, QWidget *parent) const = 0;
};

} // namespace fudemaru

#define FUDEMARU_CHART_DRAWING_IID "org.fudemaru.ChartDrawing/1"
Q_DECLARE_INTERFACE(fudemaru::ChartDrawing, FUDEMARU_CHART_DRAWING_IID)
