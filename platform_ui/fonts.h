#pragma once

#include <QFont>
#include <QRawFont>

#include <optional>

namespace fudemaru {

// The layouts name the faces "ＭＳ Ｐゴシック" and "ＭＳ Ｐ明朝"; bind them to the
// metric-compatible IPA P faces, which fontconfig alone would not pick.
void bindJapaneseFaces();

// A font of the named face at a character height in pixels.
QFont gothicFont(int pixelSize, bool bold = false);
QFont minchoFont(int pixelSize, bool bold = false);

// The window font of every form: "ＭＳ Ｐゴシック", 12 px.
QFont windowFont();

// The face that draws each kanji in its real stroke shapes with its stroke-order numbers
// (Debian's fonts-kanjistrokeorders), at a size in pixels, its own glyphs only; nothing
// when its family is not installed.
std::optional<QRawFont> strokeOrderFace(int pixelSize);

// The family strokeOrderFace() looks for: "KanjiStrokeOrders" unless set otherwise (a
// family that is not installed stands for a machine without the face).
void setStrokeOrderFamily(const QString &family);

} // namespace fudemaru
