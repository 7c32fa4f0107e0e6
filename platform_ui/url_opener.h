#pragma once

#include <QString>
#include <QUrl>

namespace fudemaru {

// Hands an address (web, mail or file) to the desktop's default handler; a file may be
// named relative to the program's folder (targetUrl). The result is not examined: if
// nothing opens, nothing is reported.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void open(const QString &address) = 0;
};

// What the desktop's opener hands on for a target: an address with a scheme (http:,
// mailto:, file:) as it stands; any other text names a file, a relative one in `folder`,
// as the shell finds it with that folder as the working directory.
QUrl targetUrl(const QString &target, const QString &folder);

// The folder the desktop's opener finds relative targets in: the program's folder.
void setTargetFolder(const QString &folder);

// The opener in force: the desktop's unless another has been installed.
UrlOpener &urlOpener();

// Installs an opener for every later call; nullptr restores the desktop's.
void setUrlOpener(UrlOpener *opener);

} // namespace fudemaru
