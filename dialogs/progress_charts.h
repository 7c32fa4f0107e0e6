#pragma once

#include "dialogs/chart_drawing.h"
#include "quiz/progress.h"

class QWidget;

namespace fudemaru {

// The charts of the learner's progress, as the charts module is asked to draw them.

// Answers per day over the last 30 days: right and wrong stacked, the share right as a
// line against an axis of its own.
ChartContent answersChart(const ProgressFigures &figures);
// Words due per day over the next 30 days, by the scheduler's due dates.
ChartContent dueChart(const ProgressFigures &figures);
// Seconds per answer on each of the last 30 days.
ChartContent answerTimeChart(const ProgressFigures &figures);

// The chart drawn by the charts module, which is loaded at the first chart; when the
// module cannot be loaded, a line that says why in its place.
QWidget *drawChart(const ChartContent &content, QWidget *parent);

} // namespace fudemaru
