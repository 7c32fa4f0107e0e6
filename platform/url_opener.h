#pragma once

#include <QString>

namespace fudemaru {

// Hands an address (web, mail or file) to the desktop's default handler. The result is
// not examined: if nothing opens, nothing is reported.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void open(const QString &address) = 0;
};

// The opener in force: the desktop's unless another has been installed.
UrlOpener &urlOpener();

// Installs an opener for every later call; nullptr restores the desktop's.
void setUrlOpener(UrlOpener *opener);

} // namespace fudemaru
