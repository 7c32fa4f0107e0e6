#include "dialogs/stroke_order_picture.h"

#include "platform_ui/fonts.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace fudemaru {

namespace {

// The side of one kanji. The face's numbers are a tenth of the kanji high: at 64 px those
// of 鍵 (10 to 13, one under the other) run together, at 80 px they touch, at 96 px each
// stands apart. Two kanji of 96 px fill the dialog's width of 194 with the frame.
constexpr int kanjiSide = 96;
constexpr int kanjiPerRow = 2;
// More rows than two would push the dialog off a small screen; a longer headword is left
// to the picture of segments.
constexpr int maxKanji = 4;
constexpr int frame = 2;
constexpr int rowGap = 4;

} // namespace

StrokeOrderPicture::StrokeOrderPicture(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

bool StrokeOrderPicture::setHeadword(const QString &headword)
{
    face_.reset();
    glyphs_.clear();
    update();
    if (headword.isEmpty() || headword.size() > 2 * maxKanji)
        return false;
    const QList<uint> characters = headword.toUcs4();
    if (characters.size() > maxKanji)
        return false;
    std::optional<QRawFont> face = strokeOrderFace(kanjiSide);
    if (!face)
        return false;
    std::vector<quint32> glyphs;
    for (const uint code : characters) {
        const char32_t c = code;
        if (QChar::script(c) != QChar::Script_Han || !face->supportsCharacter(c))
            return false;
        glyphs.push_back(face->glyphIndexesForString(QString::fromUcs4(&c, 1)).value(0));
    }
    face_ = std::move(face);
    glyphs_ = std::move(glyphs);
    return true;
}

std::vector<StrokeOrderPicture::Placed> StrokeOrderPicture::layOut() const
{
    std::vector<Placed> placed;
    if (!face_)
        return placed;
    double top = frame;
    for (std::size_t first = 0; first < glyphs_.size(); first += kanjiPerRow) {
        const std::size_t count = std::min<std::size_t>(kanjiPerRow, glyphs_.size() - first);
        // The row reaches from the highest glyph's top to the lowest one's bottom.
        double above = 0, below = 0;
        for (std::size_t i = first; i < first + count; ++i) {
            const QRectF bounds = face_->pathForGlyph(glyphs_[i]).boundingRect();
            above = std::max(above, -bounds.top());
            below = std::max(below, bounds.bottom());
        }
        const double left = (width() - static_cast<double>(count * kanjiSide)) / 2;
        for (std::size_t i = first; i < first + count; ++i)
            placed.push_back({glyphs_[i], QPointF(left + static_cast<double>((i - first) * kanjiSide), top + above)});
        top += above + below + rowGap;
    }
    return placed;
}

int StrokeOrderPicture::neededHeight() const
{
    double bottom = 0;
    for (const QRectF &r : kanjiRects())
        bottom = std::max(bottom, r.bottom());
    return static_cast<int>(std::ceil(bottom)) + frame;
}

std::vector<QRectF> StrokeOrderPicture::kanjiRects() const
{
    std::vector<QRectF> rects;
    for (const Placed &p : layOut())
        rects.push_back(face_->pathForGlyph(p.glyph).boundingRect().translated(p.origin));
    return rects;
}

void StrokeOrderPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::gray);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 0.6));
    painter.setBrush(Qt::black);
    for (const Placed &p : layOut())
        painter.drawPath(face_->pathForGlyph(p.glyph).translated(p.origin));
}

} // namespace fudemaru
