#include "platform/sound.h"

namespace fudemaru {

namespace {

// Before the program installs the desktop's player (and in tests that install none)
// sounds are not played.
class NoSound : public SoundPlayer {
public:
    void play(const std::string &) override {}
};

SoundPlayer *installed = nullptr;

} // namespace

SoundPlayer &soundPlayer()
{
    static NoSound none;
    return installed ? *installed : none;
}

void setSoundPlayer(SoundPlayer *player)
{
    installed = player;
}

} // namespace fudemaru
