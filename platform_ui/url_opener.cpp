#include "platform_ui/url_opener.h"

#include "platform/service_seam.h"

#include <QDesktopServices>
#include <QDir>

namespace fudemaru {

namespace {

QString targetFolder;

class DesktopUrlOpener : public UrlOpener {
public:
    void open(const QString &address) override { QDesktopServices::openUrl(targetUrl(address, targetFolder)); }
};

ServiceSeam<UrlOpener, DesktopUrlOpener> seam;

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
    return seam.current();
}

void setUrlOpener(UrlOpener *opener)
{
    seam.install(opener);
}

} // namespace fudemaru
