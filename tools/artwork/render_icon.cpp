// Renders the program's SVG icon at the given sizes:
//   fudemaru-render-icon ICON.svg OUTPUT_DIR SIZE...   writes OUTPUT_DIR/fudemaru-SIZE.png
//   fudemaru-render-icon --pixels ICON.svg OUTPUT.cpp SIZE...
//                                  writes the window icon's pixel tables as C++ source
//                                  (dialogs/program_icon_pixels.h)
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <optional>

namespace {

std::optional<QImage> render(QSvgRenderer &renderer, const QString &sizeText)
{
    bool ok = false;
    const int size = sizeText.toInt(&ok);
    if (!ok || size <= 0) {
        std::fprintf(stderr, "fudemaru-render-icon: not a size: %s\n", qPrintable(sizeText));
        return std::nullopt;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    return image;
}

// One table of premultiplied ARGB values per image, row after row, and the list of them.
QByteArray pixelSource(const QList<QImage> &images)
{
    QByteArray source = "// Rendered from fudemaru.svg by fudemaru-render-icon at build time.\n"
                        "#include \"dialogs/program_icon_pixels.h\"\n\n"
                        "namespace fudemaru {\n\nnamespace {\n\n";
    for (const QImage &image : images) {
        source += "const std::uint32_t pixels" + QByteArray::number(image.width()) + "[] = {";
        for (int y = 0; y < image.height(); ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            source += "\n   ";
            for (int x = 0; x < image.width(); ++x)
                source += " 0x" + QByteArray::number(row[x], 16).rightJustified(8, '0') + ",";
        }
        source += "\n};\n\n";
    }
    source += "} // namespace\n\nconst IconPixels windowIconPixels[] = {\n";
    for (const QImage &image : images) {
        const QByteArray size = QByteArray::number(image.width());
        source += "    {" + size + ", pixels" + size + "},\n";
    }
    source += "};\n\nconst std::size_t windowIconPixelCount = " + QByteArray::number(images.size()) +
              ";\n\n} // namespace fudemaru\n";
    return source;
}

} // namespace

int main(int argc, char *argv[])
{
    // The icon has no text, so no platform or fonts are needed: no application object.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const bool pixels = !args.isEmpty() && args.first() == QStringLiteral("--pixels");
    if (pixels)
        args.removeFirst();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: fudemaru-render-icon [--pixels] ICON.svg OUTPUT SIZE...\n");
        return 2;
    }
    QSvgRenderer renderer(args.at(0));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "fudemaru-render-icon: cannot read %s\n", qPrintable(args.at(0)));
        return 1;
    }
    QList<QImage> images;
    for (const QString &sizeText : args.mid(2)) {
        const std::optional<QImage> image = render(renderer, sizeText);
        if (!image)
            return 2;
        images << *image;
    }
    if (pixels) {
        QFile file(args.at(1));
        if (!file.open(QIODevice::WriteOnly) || file.write(pixelSource(images)) < 0 || !file.flush()) {
            std::fprintf(stderr, "fudemaru-render-icon: cannot write %s\n", qPrintable(args.at(1)));
            return 1;
        }
        return 0;
    }
    const QDir outputDir(args.at(1));
    for (const QImage &image : images) {
        const QString path = outputDir.filePath(QStringLiteral("fudemaru-%1.png").arg(image.width()));
        if (!image.save(path)) {
            std::fprintf(stderr, "fudemaru-render-icon: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
