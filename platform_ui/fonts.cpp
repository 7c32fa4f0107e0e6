#include "platform_ui/fonts.h"

#include <QFontDatabase>

namespace fudemaru {

namespace {

const QString gothicFace = QStringLiteral("ＭＳ Ｐゴシック");
const QString minchoFace = QStringLiteral("ＭＳ Ｐ明朝");

QString &strokeOrderFamily()
{
    static QString family = QStringLiteral("KanjiStrokeOrders");
    return family;
}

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

std::optional<QRawFont> strokeOrderFace(int pixelSize)
{
    const QString &family = strokeOrderFamily();
    if (!QFontDatabase::hasFamily(family))
        return std::nullopt;
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoFontMerging);
    QRawFont face = QRawFont::fromFont(font);
    if (!face.isValid() || face.familyName() != family)
        return std::nullopt;
    return face;
}

void setStrokeOrderFamily(const QString &family) { strokeOrderFamily() = family; }

} // namespace fudemaru
