#include "platform_ui/file_chooser.h"

#include "platform/service_seam.h"

#include <QFileDialog>
#include <QFileInfo>

namespace fudemaru {

namespace {

// The toolkit's own file dialog (not the desktop's), so it behaves the same everywhere.
// It has no read-only box to hide.
class ToolkitFileChooser : public FileChooser {
public:
    std::optional<QString> chooseFile(QWidget *parent, const FileOpenRequest &request) override
    {
        QFileDialog dialog(parent);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::AnyFile); // a typed name is taken whether or not it exists
        dialog.setNameFilter(request.filter);
        dialog.setDirectory(request.folder);
        if (!request.presetFile.isEmpty())
            dialog.selectFile(QFileInfo(request.presetFile).fileName());
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst();
    }
};

ServiceSeam<FileChooser, ToolkitFileChooser> seam;

} // namespace

FileChooser &fileChooser()
{
    return seam.current();
}

void setFileChooser(FileChooser *chooser)
{
    seam.install(chooser);
}

bool OpenFileDialog::execute(QWidget *parent)
{
    const std::optional<QString> chosen = fileChooser().chooseFile(parent, {filter_, initialDir, fileName});
    if (!chosen)
        return false;
    fileName = *chosen;
    return true;
}

} // namespace fudemaru
