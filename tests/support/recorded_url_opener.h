#pragma once

#include "platform_ui/url_opener.h"

#include <QStringList>

namespace fudemaru::test {

// Records every address handed to the desktop instead of opening it, while it lives.
class RecordedUrlOpener : public UrlOpener {
public:
    RecordedUrlOpener() { setUrlOpener(this); }
    ~RecordedUrlOpener() override { setUrlOpener(nullptr); }
    RecordedUrlOpener(const RecordedUrlOpener &) = delete;
    RecordedUrlOpener &operator=(const RecordedUrlOpener &) = delete;

    void open(const QString &address) override { opened << address; }

    QStringList opened;
};

} // namespace fudemaru::test
