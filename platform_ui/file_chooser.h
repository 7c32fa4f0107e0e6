#pragma once

#include <QString>

#include <optional>
#include <utility>

class QWidget;

namespace fudemaru {

// What a file-open dialog is asked.
struct FileOpenRequest {
    QString filter;     // one entry, "description (pattern)"
    QString folder;     // the folder it starts in
    QString presetFile; // the file chosen last, whose name is offered again; may be empty
};

// Where the program's file-open dialogs go.
class FileChooser {
public:
    virtual ~FileChooser() = default;

    // The full path of the file the user picked or typed, whether or not the file
    // exists; nothing when the user cancelled.
    virtual std::optional<QString> chooseFile(QWidget *parent, const FileOpenRequest &request) = 0;
};

// The chooser in force: the toolkit's file dialog unless another has been installed.
FileChooser &fileChooser();

// Installs a chooser for every later dialog; nullptr restores the toolkit's.
void setFileChooser(FileChooser *chooser);

// A file-open dialog of a form. It keeps the file chosen last and offers it again.
class OpenFileDialog {
public:
    explicit OpenFileDialog(QString filter) : filter_(std::move(filter)) {}

    QString initialDir;
    QString fileName; // the file chosen last: a full path, or empty

    // Runs the dialog; true when the user chose a file, whose path fileName then holds.
    bool execute(QWidget *parent);

private:
    QString filter_;
};

} // namespace fudemaru
