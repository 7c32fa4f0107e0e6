#pragma once

#include "quiz/progress.h"

class QWidget;

class QChartView;

namespace fudemaru {

// The charts of the learner's progress, each a chart view of its own.

// Answers per day over the last 30 days: right and wrong stacked, the share right as a
// line against an axis of its own.
QChartView *answersChart(const ProgressFigures &figures, QWidget *parent);
// Words due per day over the next 30 days, by the scheduler's due dates.
QChartView *dueChart(const ProgressFigures &figures, QWidget *parent);
// Seconds per answer on each of the last 30 days.
QChartView *answerTimeChart(const ProgressFigures &figures, QWidget *parent);

} // namespace fudemaru
