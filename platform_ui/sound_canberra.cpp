#include "platform_ui/sound_canberra.h"

#include "platform/learner_file.h"
#include "platform_ui/event_sounds.h"
#include "platform_ui/program_module.h"

#include <cstdio>
#include <string>

namespace fudemaru {

namespace {

class ModuleOutput : public SoundOutput {
public:
    // Loads the sound module, on the worker's thread; without it the program is silent
    // and says why once, on standard error.
    ModuleOutput()
    {
        QString why;
        if (const auto *module = programModule<EventSoundsModule>(QStringLiteral("sound"), &why))
            sounds_ = module->openSounds();
        else
            std::fprintf(stderr, "fudemaru: no sounds: %s\n", why.toLocal8Bit().constData());
    }

    void play(const std::string &path) override
    {
        if (!sounds_ || !sounds_->stop())
            return;
        // The library opens the file by its name: it is given the file already opened the
        // program's way (never waiting, a regular file only), through the name /proc gives
        // the open file, so that nothing can be swapped in between. It stays open until the
        // next sound.
        file_ = openLearnerFile(path, OpenFor::Reading);
        const std::string opened = file_ ? "/proc/self/fd/" + std::to_string(file_.get()) : std::string();
        sounds_->play(file_ ? opened.c_str() : nullptr);
    }

private:
    // Declared first, so that the library is done with the file before it is closed.
    FileDescriptor file_;
    std::unique_ptr<EventSounds> sounds_;
};

} // namespace

CanberraSoundPlayer::CanberraSoundPlayer()
    : worker_([] { return std::make_unique<ModuleOutput>(); })
{
}

void CanberraSoundPlayer::play(const std::string &path)
{
    worker_.request(path);
}

bool CanberraSoundPlayer::waitUntilPlayed(std::uint64_t count, std::chrono::milliseconds limit)
{
    return worker_.waitUntilPlayed(count, limit);
}

} // namespace fudemaru
