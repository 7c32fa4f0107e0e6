#pragma once

#include <QRawFont>
#include <QRectF>
#include <QWidget>

#include <optional>
#include <vector>

namespace fudemaru {

// The expected compound in the stroke-order face: each kanji in its real stroke shapes
// with its stroke-order numbers, two kanji to a row at a size at which the numbers can be
// read, the rows as high as their kanji need.
class StrokeOrderPicture : public QWidget {
public:
    explicit StrokeOrderPicture(QWidget *parent);

    // Takes the headword when the face is installed and holds every character of it as a
    // kanji, and the headword has at most four; otherwise the picture is left empty and
    // the answer is false.
    bool setHeadword(const QString &headword);

    // The height the picture needs for the headword taken.
    int neededHeight() const;

    // Where each kanji's glyph, numbers included, is drawn.
    std::vector<QRectF> kanjiRects() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Placed {
        quint32 glyph;
        QPointF origin; // where the glyph's baseline starts, in widget pixels
    };
    std::vector<Placed> layOut() const;

    std::optional<QRawFont> face_;
    std::vector<quint32> glyphs_;
};

} // namespace fudemaru
