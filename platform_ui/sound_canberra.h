#pragma once

#include "platform_ui/sound.h"
#include "platform/sound_worker.h"

namespace fudemaru {

// Plays the sounds through the desktop's event-sound library (libcanberra, on the sound
// server). Nothing is opened until the first sound; all the library's work is done on a
// worker thread. A file that cannot be played gives the sound theme's "bell" instead;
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
