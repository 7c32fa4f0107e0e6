// Draws the help's picture of the stroke code: `fudemaru-stroke-picture OUTPUT.png`.
// Every digit pair in it is computed by the program's own stroke rule, so the picture
// cannot disagree with the judging.
#include "handwriting/stroke_code.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Stroke {
    QPoint start;
    QPoint end;
};

struct Example {
    Stroke stroke; // in a cell of cellSize × cellSize
    const char *caption;
};

constexpr int width = 580;
constexpr int cellSize = 80;
constexpr int cellGap = 16;
constexpr int margin = 14;
constexpr double padScale = 1.6;
const QColor ink(0x1b, 0x1b, 0x1b);
const QColor accent(0xd2, 0x3a, 0x22);
const QColor frame(0x9a, 0x9a, 0x9a);

const std::vector<Example> examples{
    {{{40, 40}, {40, 40}}, "点（動かない）"},
    {{{40, 12}, {40, 68}}, "縦（上か下）"},
    {{{12, 40}, {68, 40}}, "横（右へ）"},
    {{{68, 40}, {12, 40}}, "横（左へ）"},
    {{{16, 14}, {64, 66}}, "ななめ（右へ）"},
    {{{64, 14}, {16, 66}}, "ななめ（左へ）"},
};

// A stroke on the drawing pad, in pad pixels, with where its number and its pair are
// written: offsets in picture pixels from its start and from its end.
struct PadStroke {
    Stroke stroke;
    QPointF numberOffset;
    QPointF pairOffset;
};

// 十人, in stroke order.
const std::vector<PadStroke> padStrokes{
    {{{22, 42}, {92, 40}}, {-18, 0}, {22, -2}},   // 十: horizontal
    {{{57, 10}, {58, 86}}, {-16, 2}, {24, -6}},   // 十: vertical
    {{{168, 10}, {126, 86}}, {16, 0}, {-26, -6}}, // 人: falling to the left
    {{{149, 46}, {198, 86}}, {14, -14}, {22, -6}}, // 人: falling to the right
};

QString pairOf(const Stroke &s)
{
    const auto digits = fudemaru::strokeDigits(s.start.x(), s.start.y(), s.end.x(), s.end.y());
    return QString::fromStdString(fudemaru::strokePair(digits));
}

QFont gothic(int pixelSize, bool bold = false)
{
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// A stroke as the learner draws it: a dot where the button went down, a line to where
// it came up, and an arrowhead there. A stroke without movement is a bigger dot.
void drawStroke(QPainter &p, QPointF from, QPointF to)
{
    p.setPen(QPen(ink, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(ink);
    if (QLineF(from, to).length() < 1.0) {
        p.drawEllipse(from, 6, 6);
        return;
    }
    p.drawEllipse(from, 3.5, 3.5);
    p.drawLine(from, to);
    const QLineF back(to, from);
    QLineF left = back;
    left.setLength(12);
    left.setAngle(back.angle() + 28);
    QLineF right = back;
    right.setLength(12);
    right.setAngle(back.angle() - 28);
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(left.p2());
    head.lineTo(right.p2());
    head.closeSubpath();
    p.drawPath(head);
}

void drawCentredText(QPainter &p, const QRectF &box, const QString &text, const QFont &font, const QColor &colour)
{
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

QRectF centredBox(QPointF centre, double boxWidth)
{
    return {centre.x() - boxWidth / 2, centre.y() - 10, boxWidth, 20};
}

// The six pairs, one cell each.
int drawPairs(QPainter &p, int top)
{
    const int rowWidth = static_cast<int>(examples.size()) * cellSize + (static_cast<int>(examples.size()) - 1) * cellGap;
    int left = (width - rowWidth) / 2;
    for (const Example &example : examples) {
        const QRect cell(left, top, cellSize, cellSize);
        p.setPen(QPen(frame, 1));
        p.setBrush(Qt::white);
        p.drawRect(cell);
        drawStroke(p, cell.topLeft() + example.stroke.start, cell.topLeft() + example.stroke.end);
        drawCentredText(p, QRectF(left - cellGap / 2, top + cellSize + 4, cellSize + cellGap, 26),
                        pairOf(example.stroke), gothic(22, true), accent);
        drawCentredText(p, QRectF(left - cellGap / 2, top + cellSize + 30, cellSize + cellGap, 16),
                        QString::fromUtf8(example.caption), gothic(12), ink);
        left += cellSize + cellGap;
    }
    return top + cellSize + 50;
}

// 十人 written on the pad with the stroke numbers and pairs, and the code they make.
int drawPadExample(QPainter &p, int top)
{
    drawCentredText(p, QRectF(0, top, width, 20), QStringLiteral("例：「十人」を書くと"), gothic(14, true), ink);
    top += 26;

    const QSizeF padSize(297 * padScale, 97 * padScale);
    const QPointF origin((width - padSize.width()) / 2, top);
    p.setPen(QPen(frame, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(origin, padSize));

    QString code;
    QString spaced;
    int number = 1;
    for (const PadStroke &padStroke : padStrokes) {
        const QPointF from = origin + QPointF(padStroke.stroke.start) * padScale;
        const QPointF to = origin + QPointF(padStroke.stroke.end) * padScale;
        drawStroke(p, from, to);
        const QString pair = pairOf(padStroke.stroke);
        drawCentredText(p, centredBox(from + padStroke.numberOffset, 20), QString::number(number),
                        gothic(14, true), frame.darker(150));
        drawCentredText(p, centredBox(to + padStroke.pairOffset, 30), pair, gothic(16, true), accent);
        code += pair;
        spaced += (spaced.isEmpty() ? QString() : QStringLiteral(" ")) + pair;
        ++number;
    }
    top += static_cast<int>(std::ceil(padSize.height())) + 8;
    drawCentredText(p, QRectF(0, top, width, 22),
                    QStringLiteral("%1 → ストロークコード %2").arg(spaced, code), gothic(16, true), ink);
    return top + 22;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: fudemaru-stroke-picture OUTPUT.png\n");
        return 2;
    }

    QImage image(width, 420, QImage::Format_RGB32);
    image.fill(QColor(0xf6, 0xf6, 0xf2));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    int bottom = drawPairs(painter, margin);
    bottom = drawPadExample(painter, bottom + 6);
    painter.end();

    const QImage picture = image.copy(0, 0, width, bottom + margin);
    if (!picture.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "fudemaru-stroke-picture: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
