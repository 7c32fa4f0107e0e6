#include "dialogs/path_box.h"

#include "platform_ui/qt_text.h"

#include <limits>

namespace fudemaru {

PathBox::PathBox(QWidget *parent)
    : QLineEdit(parent)
{
    setReadOnly(true);
    setFocusPolicy(Qt::ClickFocus);
    setCursor(Qt::ArrowCursor);
    setMaxLength(std::numeric_limits<int>::max()); // paths of any length are shown whole
}

void PathBox::setPath(std::string cp932Path)
{
    path_ = std::move(cp932Path);
    setText(fromCp932(path_));
    setCursorPosition(0); // the path is shown from its start
}

} // namespace fudemaru
