#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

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

// The help window: one HTML document in a browser pane; links to the web open in the
// desktop's browser.
class HelpWindow : public QWidget {
public:
    HelpWindow();

    // Shows the document from its start, read afresh; or, when there is no such file, a
    // message naming the path.
    void showDocument(const QString &path);

    QTextBrowser *browser() const { return browser_; }

private:
    QTextBrowser *browser_;
};

} // namespace fudemaru
