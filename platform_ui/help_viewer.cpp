#include "platform_ui/help_viewer.h"

#include "platform/service_seam.h"

#include "platform/learner_file.h"
#include "platform/text_file.h"
#include "platform_ui/url_opener.h"

#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace fudemaru {

namespace {

// One help window at a time, created when first needed and gone once closed.
class WindowHelpViewer : public HelpViewer {
public:
    void open(const QString &documentPath) override
    {
        if (!window_)
            window_ = new HelpWindow;
        window_->showDocument(documentPath);
        window_->show();
        window_->raise();
        window_->activateWindow();
    }

private:
    QPointer<HelpWindow> window_;
};

ServiceSeam<HelpViewer, WindowHelpViewer> seam;

// Far more than any help document or picture of ours; what is larger is not shown. A
// larger document would hold the window up for seconds and take memory by the gigabyte.
constexpr std::uint64_t maxDocumentSize = std::uint64_t{4} << 20;
constexpr std::uint64_t maxPictureSize = std::uint64_t{16} << 20;

// What stands for a picture that is refused or cannot be read: one transparent pixel.
QImage emptyPicture()
{
    QImage picture(1, 1, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    return picture;
}

} // namespace

HelpViewer &helpViewer()
{
    return seam.current();
}

void setHelpViewer(HelpViewer *viewer)
{
    seam.install(viewer);
}

HelpBrowser::HelpBrowser(QWidget *parent)
    : QTextBrowser(parent)
{
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HelpBrowser::followLink);
}

void HelpBrowser::showDocument(const QString &path)
{
    const QFileInfo document(path);
    folder_ = document.canonicalPath() + QLatin1Char('/');
    const QUrl url = QUrl::fromLocalFile(document.canonicalFilePath());
    // The browser does not load its current document again by itself.
    if (source() == url)
        reload();
    else
        setSource(url);
}

std::optional<QString> HelpBrowser::allowedFile(const QUrl &url) const
{
    const QUrl resolved = url.isRelative() ? source().resolved(url) : url;
    if (folder_.isEmpty() || !resolved.isLocalFile())
        return std::nullopt;
    const QString file = QFileInfo(resolved.toLocalFile()).canonicalFilePath();
    if (file.isEmpty() || !file.startsWith(folder_))
        return std::nullopt;
    return file;
}

QVariant HelpBrowser::loadResource(int type, const QUrl &name)
{
    const bool picture = type == QTextDocument::ImageResource;
    const std::uint64_t limit = picture ? maxPictureSize : maxDocumentSize;
    std::string content;
    bool read = false;
    bool tooLarge = false;
    const std::optional<QString> file = allowedFile(name);
    if (file) {
        const FileDescriptor opened = openLearnerFileAt(std::filesystem::path(file->toStdString()), OpenFor::Reading);
        read = readWholeFile(opened, content, limit);
        tooLarge = read && content.size() > limit;
    }
    // Every picture asked for is given one: given none, the document would load the file
    // by its name itself, from anywhere and waiting on a FIFO.
    if (picture) {
        QImage image;
        if (read && !tooLarge)
            image.loadFromData(QByteArray::fromStdString(content));
        return image.isNull() ? emptyPicture() : image;
    }
    if (tooLarge && type == QTextDocument::HtmlResource)
        return QString(QStringLiteral("<p>") + QStringLiteral("ヘルプの文書が大きすぎるため表示しません (%1 MB まで): %2")
                                                   .arg(QString::number(limit >> 20), file.value_or(QString()))
                                                   .toHtmlEscaped()
                       + QStringLiteral("</p>"));
    // Never a null value: the document would then read a local file by itself.
    return read && !tooLarge ? QByteArray::fromStdString(content) : QByteArray("");
}

void HelpBrowser::followLink(const QUrl &link)
{
    const QString scheme = link.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto")) {
        urlOpener().open(link.toString());
        return;
    }
    if (!link.scheme().isEmpty() && scheme != QLatin1String("file"))
        return;
    const std::optional<QString> file = allowedFile(link);
    if (!file)
        return;
    const QUrl target = QUrl::fromLocalFile(*file);
    if (target == source().adjusted(QUrl::RemoveFragment)) {
        scrollToAnchor(source().resolved(link).fragment());
        return;
    }
    QUrl withFragment = target;
    withFragment.setFragment(source().resolved(link).fragment());
    setSource(withFragment);
}

HelpWindow::HelpWindow()
    : browser_(new HelpBrowser(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Closing the help leaves the program running; the main window alone ends it.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Fudemaru ヘルプ"));
    resize(640, 480);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
}

void HelpWindow::showDocument(const QString &path)
{
    if (!QFileInfo(path).isFile()) {
        browser_->setPlainText(QStringLiteral("ヘルプファイルが見つかりません: ") + path);
        return;
    }
    browser_->showDocument(path);
    browser_->horizontalScrollBar()->setValue(0);
    browser_->verticalScrollBar()->setValue(0);
}

} // namespace fudemaru
