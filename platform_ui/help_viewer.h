#pragma once

#include <optional>

#include <QString>
#include <QUrl>
#include <QVariant>
#include <QTextBrowser>
#include <QWidget>

namespace fudemaru {

// Shows the program's help document.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // Opens the HTML document at its start. A missing document is reported in the viewer
    // itself; nothing is reported to the caller.
    virtual void open(const QString &documentPath) = 0;
};

// The viewer in force: our help window unless another viewer has been installed.
HelpViewer &helpViewer();

// Installs a viewer for every later call; nullptr restores the help window.
void setHelpViewer(HelpViewer *viewer);

// The help's browser pane. It shows only regular files of the help document's own
// folder (and the folders in it), each read as the program reads every file a learner
// may put in place: never waiting on a FIFO or device. Relative names are taken from the
// document's folder. A link to the web (http, https) or to mail
// goes to the desktop's opener; a link to another file of the folder is followed; any
// other link does nothing.
class HelpBrowser : public QTextBrowser {
public:
    explicit HelpBrowser(QWidget *parent = nullptr);

    // Shows the document and from then on allows its folder.
    void showDocument(const QString &path);

    // A file of the allowed folder, read whole; empty for anything else. A picture is
    // always one (one transparent pixel for what is refused or unreadable), and a
    // document too large to show is a line saying so.
    QVariant loadResource(int type, const QUrl &name) override;

private:
    void followLink(const QUrl &link);
    // The file's absolute path with links resolved, when it lies in the allowed folder.
    std::optional<QString> allowedFile(const QUrl &url) const;

    QString folder_; // canonical, with a trailing '/'
};

// The help window: one HTML document in a browser pane.
class HelpWindow : public QWidget {
public:
    HelpWindow();

    // Shows the document from its start, read afresh; or, when there is no such file, a
    // message naming the path.
    void showDocument(const QString &path);

    HelpBrowser *browser() const { return browser_; }

private:
    HelpBrowser *browser_;
};

} // namespace fudemaru
