#pragma once

#include "quiz/kanji_progress.h"

#include <QColor>
#include <QRect>
#include <QWidget>

#include <functional>
#include <vector>

namespace fudemaru {

// The colour of a cell: grey for a kanji never asked, else from red (a mean chance of
// recall of 50% or less) through yellow to green (100%).
QColor recallColour(const KanjiCell &cell);

// Every jōyō kanji in cells of its colour, a heading above each school grade (1年 … 6年,
// 中学) with its counts. Pointing at a cell or clicking it tells the handler; the widget's
// width sets how many cells a row holds, and its height follows.
class KanjiGridView : public QWidget {
public:
    static constexpr int cellSide = 26;

    KanjiGridView(const KanjiGrid &grid, QWidget *parent);

    void setPointHandler(std::function<void(const KanjiCell &)> handler) { pointed_ = std::move(handler); }

    // Where the cell of joyoKanji()'s index lies, in the widget.
    QRect cellRect(std::size_t index) const { return cellRects_[index]; }
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    using Headings = std::vector<std::pair<QRect, QString>>;
    // Where the headings and cells lie at the width (into those given); the height they
    // take.
    int layOut(int width, std::vector<QRect> *cells, Headings *headings) const;
    void point(QPoint at);

    const KanjiGrid &grid_;
    std::function<void(const KanjiCell &)> pointed_;
    std::vector<QRect> cellRects_;
    Headings headings_;
    std::ptrdiff_t pointedCell_ = -1;
};

} // namespace fudemaru
