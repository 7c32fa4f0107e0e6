#include "platform_ui/event_guard.h"

#include "platform/library_error.h"
#include "platform_ui/message_boxes.h"
#include "platform_ui/qt_text.h"

namespace fudemaru {

void showException(const std::exception &error) noexcept
{
    try {
        // Library errors carry Shift-JIS bytes (paths, values read from files).
        const bool cp932 = dynamic_cast<const LibraryError *>(&error) != nullptr;
        showErrorMessage(cp932 ? fromCp932(error.what()) : QString::fromUtf8(error.what()));
    } catch (...) {
        // Nothing more can be shown; the handler is abandoned all the same.
    }
}

void showOutOfMemory() noexcept
{
    try {
        showErrorMessage(QStringLiteral("メモリーが足りないため、この操作を中止しました。"));
    } catch (...) {
        // As above.
    }
}

} // namespace fudemaru
