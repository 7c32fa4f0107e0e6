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
