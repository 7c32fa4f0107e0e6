#pragma once

#include <QFont>

namespace fudemaru {

// The layouts name the faces "ＭＳ Ｐゴシック" and "ＭＳ Ｐ明朝"; bind them to the
// metric-compatible IPA P faces, which fontconfig alone would not pick.
void bindJapaneseFaces();

// A font of the named face at a character height in pixels.
QFont gothicFont(int pixelSize, bool bold = false);
QFont minchoFont(int pixelSize, bool bold = false);

// The window font of every form: "ＭＳ Ｐゴシック", 12 px.
QFont windowFont();

} // namespace fudemaru
