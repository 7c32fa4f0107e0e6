#include "platform_ui/sound.h"

#include "platform/service_seam.h"

namespace fudemaru {

namespace {

// Before the program installs the desktop's player (and in tests that install none)
// sounds are not played.
class NoSound : public SoundPlayer {
public:
    void play(const std::string &) override {}
};

ServiceSeam<SoundPlayer, NoSound> seam;

} // namespace

SoundPlayer &soundPlayer()
{
    return seam.current();
}

void setSoundPlayer(SoundPlayer *player)
{
    seam.install(player);
}

} // namespace fudemaru
