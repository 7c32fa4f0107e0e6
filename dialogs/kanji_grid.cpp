#include "dialogs/kanji_grid.h"

#include "data/kanji_grades.h"
#include "platform_ui/fonts.h"
#include "platform_ui/qt_text.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

#include <algorithm>

namespace fudemaru {

namespace {

constexpr int headingHeight = 22;
constexpr int gap = 6;

QString gradeName(int grade)
{
    return grade == secondaryGrade ? QStringLiteral("中学") : QString::number(grade) + QStringLiteral("年");
}

} // namespace

QColor recallColour(const KanjiCell &cell)
{
    if (!cell.asked())
        return QColor(0xd8, 0xd8, 0xd8);
    const double share = std::clamp((cell.recall - 0.5) / 0.5, 0.0, 1.0);
    return QColor::fromHsv(static_cast<int>(share * 120), 120, 245);
}

KanjiGridView::KanjiGridView(const KanjiGrid &grid, QWidget *parent) : QWidget(parent), grid_(grid)
{
    setMouseTracking(true);
    setFont(gothicFont(16));
    cellRects_.resize(grid.cells.size());
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int KanjiGridView::heightForWidth(int width) const
{
    return layOut(width, nullptr, nullptr);
}

int KanjiGridView::layOut(int width, std::vector<QRect> *cells, Headings *headings) const
{
    const int columns = std::max(1, width / cellSide);
    int top = 0;
    std::size_t c = 0;
    for (const GradeCounts &grade : grid_.grades) {
        if (headings)
            headings->emplace_back(QRect(0, top, width, headingHeight),
                              QStringLiteral("%1　%2 字中 出題 %3・覚えた %4")
                                  .arg(gradeName(grade.grade))
                                  .arg(grade.kanji)
                                  .arg(grade.seen)
                                  .arg(grade.known));
        top += headingHeight;
        int column = 0;
        for (; c < grid_.cells.size() && grid_.cells[c].kanji->grade == grade.grade; ++c) {
            if (cells)
                (*cells)[c] = QRect(column * cellSide, top, cellSide - 1, cellSide - 1);
            if (++column == columns) {
                column = 0;
                top += cellSide;
            }
        }
        top += (column != 0 ? cellSide : 0) + gap;
    }
    return top;
}

void KanjiGridView::resizeEvent(QResizeEvent *)
{
    headings_.clear();
    const int height = layOut(width(), &cellRects_, &headings_);
    if (height != minimumHeight())
        setMinimumHeight(height);
}

void KanjiGridView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    painter.setFont(windowFont());
    painter.setPen(palette().color(QPalette::WindowText));
    for (const auto &[rect, text] : headings_)
        if (rect.intersects(dirty))
            painter.drawText(rect, Qt::AlignLeft | Qt::AlignBottom, text);
    painter.setFont(font());
    for (std::size_t c = 0; c < grid_.cells.size(); ++c) {
        const QRect &rect = cellRects_[c];
        if (!rect.intersects(dirty))
            continue;
        const KanjiCell &cell = grid_.cells[c];
        painter.fillRect(rect, recallColour(cell));
        if (static_cast<std::ptrdiff_t>(c) == pointedCell_) {
            painter.setPen(QPen(Qt::black, 2));
            painter.drawRect(rect.adjusted(1, 1, -1, -1));
        }
        painter.setPen(cell.asked() ? Qt::black : Qt::darkGray);
        painter.drawText(rect, Qt::AlignCenter, fromCp932(cell.kanji->kanji));
    }
}

void KanjiGridView::point(QPoint at)
{
    const auto found = std::find_if(cellRects_.begin(), cellRects_.end(), [at](const QRect &r) { return r.contains(at); });
    if (found == cellRects_.end())
        return;
    const std::ptrdiff_t cell = found - cellRects_.begin();
    if (cell == pointedCell_)
        return;
    if (pointedCell_ >= 0)
        update(cellRects_[static_cast<std::size_t>(pointedCell_)]);
    pointedCell_ = cell;
    update(*found);
    if (pointed_)
        pointed_(grid_.cells[static_cast<std::size_t>(cell)]);
}

void KanjiGridView::mouseMoveEvent(QMouseEvent *event)
{
    point(event->position().toPoint());
}

void KanjiGridView::mousePressEvent(QMouseEvent *event)
{
    point(event->position().toPoint());
}

} // namespace fudemaru
