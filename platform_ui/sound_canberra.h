#pragma once

#include "platform_ui/sound.h"
#include "platform/sound_worker.h"

namespace fudemaru {

// Plays the sounds through the desktop's event-sound library (libcanberra, on the sound
// server), which the sound module brings: nothing is loaded or opened until the first
// sound, and all the library's work, its loading too, is done on a worker thread. A file that cannot be played gives the sound theme's "bell" instead;
// no sound server or device plays nothing and says nothing.
class CanberraSoundPlayer : public SoundPlayer {
public:
    CanberraSoundPlayer();
    void play(const std::string &path) override;
    // See SoundWorker::waitUntilPlayed.
    bool waitUntilPlayed(std::uint64_t count, std::chrono::milliseconds limit);

private:
    SoundWorker worker_;
};

} // namespace fudemaru
