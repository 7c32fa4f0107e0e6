#include "platform/url_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace fudemaru {

namespace {

class DesktopUrlOpener : public UrlOpener {
public:
    void open(const QString &address) override
    {
        QDesktopServices::openUrl(QUrl::fromUserInput(address));
    }
};

UrlOpener *installed = nullptr;

} // namespace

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
