#pragma once

#include <string>

namespace fudemaru {

// Plays WAV files for the answer feedback. play() returns at once; a new sound cuts off
// the one still playing; a path that names no playable file plays the desktop theme's
// default sound instead; no sound device is not an error.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // path: Shift-JIS (CP932) bytes, as kept in the drill state.
    virtual void play(const std::string &path) = 0;
};

// The player in force: the one installed last, or silence while none is. The program
// installs the desktop's sound library at start; tests install their own.
SoundPlayer &soundPlayer();

// Installs a player for every later call; nullptr restores silence.
void setSoundPlayer(SoundPlayer *player);

} // namespace fudemaru
