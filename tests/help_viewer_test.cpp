#include "platform_ui/help_viewer.h"
#include "tests/support/recorded_url_opener.h"
#include "tests/support/temp_dir.h"

#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace fudemaru;

namespace {

QString pathOf(const std::filesystem::path &path) { return QString::fromStdString(path.string()); }

TEST(HelpWindow, ShowsTheDocument)
{
    test::TempDir dir;
    const auto file = dir.write("Fudemaru.html", "<html><head><meta charset=\"utf-8\"></head>"
                                                 "<body><h1>使い方</h1><p>始めるを押します</p></body></html>");
    HelpWindow window;
    window.showDocument(pathOf(file));
    EXPECT_TRUE(window.browser()->toPlainText().contains(QStringLiteral("始めるを押します")));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Fudemaru ヘルプ"));
}

TEST(HelpWindow, AMissingDocumentIsReportedInTheWindow)
{
    test::TempDir dir;
    const QString missing = pathOf(dir.path() / "Fudemaru.html");
    HelpWindow window;
    window.showDocument(missing);
    EXPECT_EQ(window.browser()->toPlainText(), QStringLiteral("ヘルプファイルが見つかりません: ") + missing);

    // The document put in place later is found by the next opening.
    dir.write("Fudemaru.html", "<p>ok</p>");
    window.showDocument(missing);
    EXPECT_EQ(window.browser()->toPlainText(), QStringLiteral("ok"));
}

TEST(HelpWindow, OpensAgainAtTheStartAndReadsTheFileAfresh)
{
    test::TempDir dir;
    std::string html = "<p>first</p>";
    for (int i = 0; i < 300; ++i)
        html += "<p>line " + std::to_string(i) + "</p>";
    const auto file = dir.write("Fudemaru.html", html);
    HelpWindow window;
    window.showDocument(pathOf(file));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QScrollBar *bar = window.browser()->verticalScrollBar();
    bar->setValue(bar->maximum());
    ASSERT_GT(bar->value(), 0);

    dir.write("Fudemaru.html", html + "<p>added</p>");
    window.showDocument(pathOf(file));
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(window.browser()->toPlainText().endsWith(QStringLiteral("added")));
}

// The help reads only regular files of its own folder, and never waits on what a document
// names. Every picture asked for is one: the one asked for, or an empty pixel.
TEST(HelpBrowser, LoadsOnlyRegularFilesOfTheDocumentsFolder)
{
    test::TempDir outside;
    QImage secret(5, 5, QImage::Format_RGB32);
    secret.fill(Qt::red);
    ASSERT_TRUE(secret.save(pathOf(outside.path() / "secret.png")));
    test::TempDir dir;
    const auto document = dir.write("Fudemaru.html", "<p>help</p>");
    std::filesystem::create_directory(dir.path() / "help");
    QImage picture(2, 3, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(pathOf(dir.path() / "help/picture.png")));
    dir.write("help/style.css", "p {}");
    dir.write("help/broken.png", "no picture");
    ASSERT_EQ(mkfifo((dir.path() / "help/fifo.png").c_str(), 0600), 0);
    std::filesystem::create_symlink(outside.path() / "secret.png", dir.path() / "help/link.png");
    std::filesystem::create_symlink("/dev/zero", dir.path() / "help/zero.png");
    HelpWindow window;
    window.showDocument(pathOf(document));

    const QSize shown(2, 3);
    const QSize empty(1, 1);
    const struct {
        const char *name;
        QString url;
        QSize picture;
    } rows[] = {
        {"a picture beside it", QStringLiteral("help/picture.png"), shown},
        {"the same by its full path", QUrl::fromLocalFile(pathOf(dir.path() / "help/picture.png")).toString(), shown},
        {"a file that is no picture", QStringLiteral("help/broken.png"), empty},
        {"a FIFO", QStringLiteral("help/fifo.png"), empty},
        {"a device behind a link", QStringLiteral("help/zero.png"), empty},
        {"a device by its path", QStringLiteral("file:///dev/zero"), empty},
        {"a link out of the folder", QStringLiteral("help/link.png"), empty},
        {"up and out of the folder", QStringLiteral("../") + pathOf(outside.path().filename()) + QStringLiteral("/secret.png"), empty},
        {"a file elsewhere", QUrl::fromLocalFile(pathOf(outside.path() / "secret.png")).toString(), empty},
        {"a file elsewhere by its bare path", pathOf(outside.path() / "secret.png"), empty},
        {"the web", QStringLiteral("https://example.org/x.png"), empty},
    };
    for (const auto &row : rows) {
        const QVariant loaded = window.browser()->loadResource(QTextDocument::ImageResource, QUrl(row.url));
        ASSERT_EQ(loaded.userType(), QMetaType::QImage) << row.name;
        EXPECT_EQ(loaded.value<QImage>().size(), row.picture) << row.name;
    }
    // Text is given as bytes, or as none.
    EXPECT_EQ(window.browser()->loadResource(QTextDocument::StyleSheetResource, QUrl(QStringLiteral("help/style.css"))).toByteArray(), "p {}");
    EXPECT_EQ(window.browser()->loadResource(QTextDocument::StyleSheetResource, QUrl(QStringLiteral("help/fifo.png"))).toByteArray(), "");
}

// A document too large to be help is not read into the window: a line says why.
TEST(HelpWindow, ADocumentTooLargeIsALineOfText)
{
    test::TempDir dir;
    std::string huge = "<p>start</p>";
    huge.resize((std::size_t{4} << 20) + 1, 'x');
    const auto document = dir.write("Fudemaru.html", huge);
    HelpWindow window;
    window.showDocument(pathOf(document));
    const QString text = window.browser()->toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("ヘルプの文書が大きすぎるため表示しません"))) << text.left(80).toStdString();
    EXPECT_LT(text.size(), 1000);
}

TEST(HelpBrowser, ADocumentNamingAFifoAndADeviceIsShownAtOnce)
{
    test::TempDir dir;
    ASSERT_EQ(mkfifo((dir.path() / "fifo.png").c_str(), 0600), 0);
    const auto document = dir.write("Fudemaru.html", "<p>ok</p><img src=\"fifo.png\"><img src=\"/dev/zero\">"
                                                     "<link rel=\"stylesheet\" href=\"fifo.png\">");
    HelpWindow window;
    window.showDocument(pathOf(document));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(window.browser()->toPlainText().startsWith(QStringLiteral("ok")));
}

TEST(HelpBrowser, WebAndMailLinksGoToTheDesktopOtherLinksDoNothing)
{
    test::TempDir dir;
    const auto document = dir.write("Fudemaru.html", "<p><a name=\"top\">help</a></p>");
    const auto other = dir.write("help/other.html", "<p>other page</p>");
    test::RecordedUrlOpener opener;
    HelpWindow window;
    window.showDocument(pathOf(document));
    const QUrl start = window.browser()->source();

    const struct {
        const char *link;
        bool toDesktop;
    } rows[] = {
        {"http://example.org/", true},
        {"https://example.org/a?b=c", true},
        {"mailto:someone@example.org", true},
        {"javascript:alert(1)", false},
        {"smb://server/share", false},
        {"file:///etc/shadow", false},
        {"ftp://example.org/", false},
        {"#top", false},
    };
    for (const auto &row : rows) {
        opener.opened.clear();
        emit window.browser()->anchorClicked(QUrl(QString::fromUtf8(row.link)));
        EXPECT_EQ(opener.opened, row.toDesktop ? QStringList{QString::fromUtf8(row.link)} : QStringList()) << row.link;
        EXPECT_EQ(window.browser()->source().adjusted(QUrl::RemoveFragment), start) << row.link;
    }

    // A page of the help's own folder is shown in the help.
    emit window.browser()->anchorClicked(QUrl(QStringLiteral("help/other.html")));
    EXPECT_EQ(window.browser()->source(), QUrl::fromLocalFile(pathOf(other)));
    EXPECT_EQ(window.browser()->toPlainText(), QStringLiteral("other page"));
}

} // namespace
