#include "platform/fonts.h"

namespace fudemaru {

namespace {

const QString gothicFace = QStringLiteral("ＭＳ Ｐゴシック");
const QString minchoFace = QStringLiteral("ＭＳ Ｐ明朝");

QFont faceFont(const QString &face, int pixelSize, bool bold)
{
    QFont font(face);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

void bindJapaneseFaces()
{
    QFont::insertSubstitution(gothicFace, QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(minchoFace, QStringLiteral("IPAPMincho"));
}

QFont gothicFont(int pixelSize, bool bold) { return faceFont(gothicFace, pixelSize, bold); }
QFont minchoFont(int pixelSize, bool bold) { return faceFont(minchoFace, pixelSize, bold); }
QFont windowFont() { return gothicFont(12); }

} // namespace fudemaru
