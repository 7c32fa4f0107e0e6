#pragma once

#include <exception>
#include <new>
#include <utility>

namespace fudemaru {

// Shows an error that escaped a handler in the exception display.
void showException(const std::exception &error) noexcept;

// Says in the exception display, in words of the program's own, that a handler was
// abandoned for want of memory. What the handler had allocated is freed by then.
void showOutOfMemory() noexcept;

// Says that the program could not start for want of memory, in words of its own: on
// stderr, allocating nothing, and in the exception display while the toolkit is up.
void showOutOfMemoryAtStart() noexcept;

// From now on, a failure to get memory that nothing catches (also one that meets a
// noexcept function of the toolkit) ends the program with that line on stderr and status
// 1, in place of the C++ library's text and an abort. Other errors end as before.
void endUncaughtOutOfMemoryInOurWords() noexcept;

// Runs the program's start and its event loop so that a failure to get memory that
// escapes them ends the program with showOutOfMemoryAtStart, instead of the C++ library's
// text and an abort. Returns the start's status, or 1 then.
template <typename Start>
int runStartGuarded(Start &&start) noexcept
{
    try {
        return std::forward<Start>(start)();
    } catch (const std::bad_alloc &) {
        showOutOfMemoryAtStart();
        return 1;
    }
}

// Runs an event handler so that an error shows the exception display, skips the rest of
// the handler and never reaches the toolkit's event loop.
template <typename Handler>
void runGuarded(Handler &&handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::bad_alloc &) {
        showOutOfMemory();
    } catch (const std::exception &error) {
        showException(error);
    }
}

// A slot that runs a member handler under the guard.
template <typename Object>
auto guardedSlot(Object *object, void (Object::*handler)())
{
    return [object, handler] { runGuarded([object, handler] { (object->*handler)(); }); };
}

} // namespace fudemaru
