#include "platform/url_opener.h"

#include <QDesktopServices>
#include <QDir>

namespace fudemaru {

namespace {

QString targetFolder;

class DesktopUrlOpener : public UrlOpener {
public:
    void open(const QString &address) override { QDesktopServices::openUrl(targetUrl(address, targetFolder)); }
};

UrlOpener *installed = nullptr;

} // namespace

QUrl targetUrl(const QString &target, const QString &folder)
{
    const QUrl address(target, QUrl::TolerantMode);
    if (!address.isRelative())
        return address;
    return QUrl::fromLocalFile(QDir(folder).absoluteFilePath(target));
}

void setTargetFolder(const QString &folder)
{
    targetFolder = folder;
}

UrlOpener &urlOpener()
{
    static DesktopUrlOpener desktop;
    return installed ? *installed : desktop;
}

void setUrlOpener(UrlOpener *opener)
{
    installed = opener;
}

} // namespace fudemaru
