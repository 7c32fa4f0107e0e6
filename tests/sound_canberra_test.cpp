#include "platform/cp932.h"
#include "platform_ui/sound_canberra.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>

using namespace fudemaru;
using namespace std::chrono_literals;

namespace {

// A RIFF/WAVE header that promises a second of 16-bit mono and ends there.
const std::string truncatedWav = std::string("RIFF\x24\x58\x01\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x01\x00"
                                             "\x44\xac\x00\x00\x88\x58\x01\x00\x02\x00\x10\x00"
                                             "data\x00\x58\x01\x00",
                                             44);

// Paths that name no playable file; each is played to its end by the worker, whatever the
// sound library or the file system does with it, and nothing reaches the caller.
bool soundLibraryLoaded()
{
    std::ifstream maps("/proc/self/maps");
    const std::string all((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
    return all.find("/libcanberra.so") != std::string::npos;
}

// The sound library and all it brings stay out of the program until the first sound,
// which loads the sound module.
TEST(CanberraSoundPlayer, TheSoundLibraryIsLoadedByTheFirstSound)
{
    CanberraSoundPlayer player;
    EXPECT_FALSE(soundLibraryLoaded());
    player.play("/usr/share/sounds/freedesktop/stereo/bell.oga");
    ASSERT_TRUE(player.waitUntilPlayed(1, 30s));
    EXPECT_TRUE(soundLibraryLoaded());
}

TEST(CanberraSoundPlayer, UnplayablePathsArePlayedOneByOneAndThrowNothing)
{
    test::TempDir dir;
    const std::string folder = dir.dir();
    dir.write("empty.wav", "");
    dir.write("garbage.wav", "this is no sound at all");
    dir.write("truncated.wav", truncatedWav);
    dir.write(cp932::toUtf8(cp932::fromUtf8("正解.wav")), "RIFF");
    ASSERT_EQ(mkfifo((dir.path() / "fifo.wav").c_str(), 0600), 0);
    const struct {
        const char *name;
        std::string path;
    } rows[] = {
        {"missing", folder + "missing.wav"},
        {"empty file", folder + "empty.wav"},
        {"garbage", folder + "garbage.wav"},
        {"truncated", folder + "truncated.wav"},
        {"Shift-JIS name", folder + cp932::fromUtf8("正解.wav")},
        {"folder", folder},
        {"FIFO without a writer", folder + "fifo.wav"},
        {"empty path", ""},
        {"path longer than 199 bytes", folder + std::string(400, 'x') + ".wav"},
    };

    CanberraSoundPlayer player;
    std::uint64_t played = 0;
    for (const auto &row : rows) {
        EXPECT_NO_THROW(player.play(row.path)) << row.name;
        // Each in turn, so that a newer one does not replace it while it waits.
        EXPECT_TRUE(player.waitUntilPlayed(++played, 30s)) << row.name << ": the worker is stuck in it";
    }
}

TEST(CanberraSoundPlayer, ABurstOfSoundsAndDestructionWhilePlayingDoNotDeadlock)
{
    test::TempDir dir;
    dir.write("truncated.wav", truncatedWav);
    ASSERT_EQ(mkfifo((dir.path() / "fifo.wav").c_str(), 0600), 0);
    // A deadlock holds the test until ctest's time for it runs out. That the caller never
    // waits for a stuck sound is the worker's own test.
    CanberraSoundPlayer player;
    for (int i = 0; i < 50; ++i)
        player.play(dir.dir() + (i % 2 ? "truncated.wav" : "fifo.wav"));
    player.play("/usr/share/sounds/freedesktop/stereo/bell.oga");
}

} // namespace
