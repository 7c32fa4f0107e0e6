#include "platform_ui/url_opener.h"

#include <gtest/gtest.h>

using namespace fudemaru;

namespace {

// What the desktop is handed for a link label's target, with the program in /opt/fudemaru/.
TEST(TargetUrl, AnAddressStaysAsItIsAndAnyOtherTextIsAFileInTheProgramsFolder)
{
    const QString folder = QStringLiteral("/opt/fudemaru/");
    const struct {
        const char *name;
        QString target;
        QString url;
    } rows[] = {
        {"web address", QStringLiteral("https://example.org/fudemaru/"), QStringLiteral("https://example.org/fudemaru/")},
        {"mail address", QStringLiteral("mailto:author@example.org"), QStringLiteral("mailto:author@example.org")},
        {"file address", QStringLiteral("file:///tmp/a.txt"), QStringLiteral("file:///tmp/a.txt")},
        {"file beside the program", QStringLiteral("Fudemaru.html"), QStringLiteral("file:///opt/fudemaru/Fudemaru.html")},
        {"file below the program", QStringLiteral("dictionary/yoji.txt"),
         QStringLiteral("file:///opt/fudemaru/dictionary/yoji.txt")},
        {"name that looks like a host", QStringLiteral("www.example.org"), QStringLiteral("file:///opt/fudemaru/www.example.org")},
        {"absolute path", QStringLiteral("/usr/share/doc/x.html"), QStringLiteral("file:///usr/share/doc/x.html")},
        {"Japanese file name", QStringLiteral("ヘルプ.html"), QUrl::fromLocalFile(QStringLiteral("/opt/fudemaru/ヘルプ.html")).toString()},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(targetUrl(row.target, folder).toString().toStdString(), row.url.toStdString());
    }
}

} // namespace
