// Renders the program's SVG icon to PNG files of the given sizes:
// `fudemaru-render-icon ICON.svg OUTPUT_DIR SIZE...` writes OUTPUT_DIR/fudemaru-SIZE.png.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    // The icon has no text, so no platform or fonts are needed: no application object.
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: fudemaru-render-icon ICON.svg OUTPUT_DIR SIZE...\n");
        return 2;
    }
    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "fudemaru-render-icon: cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    const QDir outputDir(args.at(2));
    for (const QString &sizeText : args.mid(3)) {
        bool ok = false;
        const int size = sizeText.toInt(&ok);
        if (!ok || size <= 0) {
            std::fprintf(stderr, "fudemaru-render-icon: not a size: %s\n", qPrintable(sizeText));
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        const QString path = outputDir.filePath(QStringLiteral("fudemaru-%1.png").arg(size));
        if (!image.save(path)) {
            std::fprintf(stderr, "fudemaru-render-icon: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
