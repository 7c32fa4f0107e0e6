#include "platform/help_viewer.h"

#include <QFileInfo>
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

HelpViewer *installed = nullptr;

} // namespace

HelpViewer &helpViewer()
{
    static WindowHelpViewer window;
    return installed ? *installed : window;
}

void setHelpViewer(HelpViewer *viewer)
{
    installed = viewer;
}

HelpWindow::HelpWindow()
    : browser_(new QTextBrowser(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Closing the help leaves the program running; the main window alone ends it.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Fudemaru ヘルプ"));
    resize(640, 480);
    browser_->setOpenExternalLinks(true);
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
    const QUrl document = QUrl::fromLocalFile(path);
    // The browser does not load its current document again by itself.
    if (browser_->source() == document)
        browser_->reload();
    else
        browser_->setSource(document);
    browser_->horizontalScrollBar()->setValue(0);
    browser_->verticalScrollBar()->setValue(0);
}

} // namespace fudemaru
