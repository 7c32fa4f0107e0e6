#include "platform_ui/sound_canberra.h"

#include "platform/learner_file.h"

#include <canberra.h>

#include <string>

namespace fudemaru {

namespace {

// Every sound is played under this one id, so the next sound can cut it off.
constexpr std::uint32_t feedbackSound = 1;

// The theme's sound that stands in for a file that cannot be played.
constexpr const char *defaultEventId = "bell";

bool fileUnusable(int error)
{
    switch (error) {
    case CA_ERROR_NOTFOUND:
    case CA_ERROR_CORRUPT:
    case CA_ERROR_NOTSUPPORTED:
    case CA_ERROR_ACCESS:
    case CA_ERROR_IO:
    case CA_ERROR_TOOBIG:
        return true;
    default:
        return false;
    }
}

class CanberraOutput : public SoundOutput {
public:
    ~CanberraOutput() override { close(); }

    void play(const std::string &path) override
    {
        if (!connect())
            return;
        ca_context_cancel(context_, feedbackSound);
        // The library opens the file by its name: it is given the file already opened the
        // program's way (never waiting, a regular file only), through the name /proc gives
        // the open file, so that nothing can be swapped in between. It stays open until the
        // next sound.
        file_ = openLearnerFile(path, OpenFor::Reading);
        int result = CA_ERROR_NOTFOUND;
        if (file_) {
            const std::string opened = "/proc/self/fd/" + std::to_string(file_.get());
            result = ca_context_play(context_, feedbackSound, CA_PROP_MEDIA_FILENAME, opened.c_str(),
                                     CA_PROP_MEDIA_ROLE, "event", nullptr);
        }
        if (fileUnusable(result))
            result = ca_context_play(context_, feedbackSound, CA_PROP_EVENT_ID, defaultEventId,
                                     CA_PROP_MEDIA_ROLE, "event", nullptr);
        // A lost server is met again at the next sound, which connects anew.
        if (result == CA_ERROR_DISCONNECTED)
            close();
    }

private:
    bool connect()
    {
        if (context_)
            return true;
        if (ca_context_create(&context_) != CA_SUCCESS) {
            context_ = nullptr;
            return false;
        }
        ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "Fudemaru", nullptr);
        if (ca_context_open(context_) != CA_SUCCESS) {
            close();
            return false;
        }
        return true;
    }

    void close()
    {
        if (context_)
            ca_context_destroy(context_);
        context_ = nullptr;
    }

    ca_context *context_ = nullptr;
    FileDescriptor file_;
};

} // namespace

CanberraSoundPlayer::CanberraSoundPlayer()
    : worker_([] { return std::make_unique<CanberraOutput>(); })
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
