#include "dialogs/program_icon.h"

#include <QDir>

namespace fudemaru {

namespace {

const QString iconFolder = QStringLiteral(":/icons");

} // namespace

QIcon programIcon()
{
    QIcon icon;
    const QDir folder(iconFolder);
    for (const QString &name : folder.entryList({QStringLiteral("fudemaru-*.png")}, QDir::Files))
        icon.addFile(folder.filePath(name));
    return icon;
}

QPixmap programIcon32()
{
    return QPixmap(iconFolder + QStringLiteral("/fudemaru-32.png"));
}

} // namespace fudemaru
