#include "platform_ui/event_guard.h"

#include "platform/library_error.h"
#include "platform_ui/message_boxes.h"
#include "platform_ui/qt_text.h"

#include <QCoreApplication>

#include <cstdlib>
#include <exception>

#include <unistd.h>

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

namespace {

constexpr char outOfMemoryAtStart[] = "メモリーが足りないため、Fudemaruを起動できませんでした。\n";

void printOutOfMemoryAtStart() noexcept
{
    // A short write to a pipe or terminal is not tried again: there is nothing else to say.
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, outOfMemoryAtStart, sizeof outOfMemoryAtStart - 1);
}

std::terminate_handler previousTerminate = nullptr;

[[noreturn]] void terminateInOurWords() noexcept
{
    if (const std::exception_ptr error = std::current_exception()) {
        try {
            std::rethrow_exception(error);
        } catch (const std::bad_alloc &) {
            printOutOfMemoryAtStart();
            std::_Exit(1);
        } catch (...) {
        }
    }
    if (previousTerminate)
        previousTerminate();
    std::abort();
}

} // namespace

void showOutOfMemoryAtStart() noexcept
{
    printOutOfMemoryAtStart();
    if (!QCoreApplication::instance())
        return;
    try {
        // Without the line end.
        showErrorMessage(QString::fromUtf8(outOfMemoryAtStart, sizeof outOfMemoryAtStart - 2));
    } catch (...) {
        // The line on stderr has said it.
    }
}

void endUncaughtOutOfMemoryInOurWords() noexcept
{
    previousTerminate = std::set_terminate(terminateInOurWords);
}

} // namespace fudemaru
