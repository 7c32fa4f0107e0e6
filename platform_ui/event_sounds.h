#pragma once

#include <QtPlugin>

#include <memory>

namespace fudemaru {

// What the sound module serves: the desktop's event-sound library (libcanberra, on the
// sound server), loaded with the module at the first sound rather than at the start.
// Used on the sound worker's thread only; nothing in it throws.
class EventSounds {
public:
    virtual ~EventSounds() = default;
    // Cuts off the sound still playing. Connects to the sound server first when not
    // connected; false when there is none, and then nothing plays.
    virtual bool stop() = 0;
    // Plays the file the library opens by the name openedFile; nullptr, or a file it
    // cannot play, plays the sound theme's "bell" instead. A lost server is met again at
    // the next stop(), which connects anew.
    virtual void play(const char *openedFile) = 0;
};

class EventSoundsModule {
public:
    virtual ~EventSoundsModule() = default;
    // A connection of its own, not yet open.
    virtual std::unique_ptr<EventSounds> openSounds() const = 0;
};

} // namespace fudemaru

#define FUDEMARU_EVENT_SOUNDS_IID "org.fudemaru.EventSounds/1"
Q_DECLARE_INTERFACE(fudemaru::EventSoundsModule, FUDEMARU_EVENT_SOUNDS_IID)
