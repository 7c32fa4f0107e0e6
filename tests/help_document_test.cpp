// The help document in the program folder, read by the same viewer class the Help
// command uses: it decodes, its pictures load, and every link leads somewhere.
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

struct Links {
    QSet<QString> anchors;
    QStringList hrefs;
    QStringList images;
};

Links linksOf(const QTextDocument &document)
{
    Links links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            for (const QString &name : format.anchorNames())
                links.anchors.insert(name);
            if (format.isAnchor() && !format.anchorHref().isEmpty())
                links.hrefs << format.anchorHref();
            if (format.isImageFormat())
                links.images << format.toImageFormat().name();
        }
    }
    return links;
}

class HelpDocument : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo(helpPath).isFile()) << "no help document in the program folder: " << helpPath.toStdString();
        browser.setSource(QUrl::fromLocalFile(helpPath));
        links = linksOf(*browser.document());
    }

    const QString helpPath = QStringLiteral(FUDEMARU_PROGRAM_DIR "/Fudemaru.html");
    QTextBrowser browser;
    Links links;
};

TEST_F(HelpDocument, DecodesAsJapaneseText)
{
    const QString text = browser.document()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("目次")));
    EXPECT_TRUE(text.contains(QStringLiteral("前回間違えた問題だけする")));
    EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
}

TEST_F(HelpDocument, EveryPictureLoadsFromBesideTheDocument)
{
    ASSERT_FALSE(links.images.isEmpty());
    for (const QString &name : links.images) {
        SCOPED_TRACE(name.toStdString());
        const QUrl url = browser.source().resolved(QUrl(name));
        EXPECT_TRUE(url.isLocalFile());
        EXPECT_TRUE(QFileInfo(url.toLocalFile()).isFile());
        const QVariant resource = browser.document()->resource(QTextDocument::ImageResource, QUrl(name));
        const QImage image = resource.canConvert<QImage>() ? resource.value<QImage>()
                                                           : QImage::fromData(resource.toByteArray());
        EXPECT_FALSE(image.isNull());
    }
}

TEST_F(HelpDocument, EveryLinkLeadsToAnAnchorOrAFile)
{
    ASSERT_FALSE(links.hrefs.isEmpty());
    for (const QString &href : links.hrefs) {
        SCOPED_TRACE(href.toStdString());
        if (href.startsWith(QLatin1Char('#'))) {
            EXPECT_TRUE(links.anchors.contains(href.mid(1)));
            continue;
        }
        const QUrl url = browser.source().resolved(QUrl(href));
        if (url.isLocalFile()) {
            EXPECT_TRUE(QFileInfo(url.toLocalFile()).exists());
        }
    }
}

TEST_F(HelpDocument, EverySectionIsLinked)
{
    QSet<QString> linked;
    for (const QString &href : links.hrefs)
        if (href.startsWith(QLatin1Char('#')))
            linked.insert(href.mid(1));
    for (const QString &anchor : links.anchors)
        EXPECT_TRUE(linked.contains(anchor)) << "section without a link: " << anchor.toStdString();
}

} // namespace
