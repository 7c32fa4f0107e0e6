// The sound module: plays the program's sounds through libcanberra, which brings the
// sound server's client, the decoders and their libraries; loaded at the first sound.
#include "platform_ui/event_sounds.h"

#include <QObject>

#include <canberra.h>

#include <cstdint>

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

class CanberraSounds : public EventSounds {
public:
    ~CanberraSounds() override { close(); }

    bool stop() override
    {
        if (!connect())
            return false;
        ca_context_cancel(context_, feedbackSound);
        return true;
    }

    void play(const char *openedFile) override
    {
        if (!context_)
            return;
        int result = CA_ERROR_NOTFOUND;
        if (openedFile)
            result = ca_context_play(context_, feedbackSound, CA_PROP_MEDIA_FILENAME, openedFile,
                                     CA_PROP_MEDIA_ROLE, "event", nullptr);
        if (fileUnusable(result))
            result = ca_context_play(context_, feedbackSound, CA_PROP_EVENT_ID, defaultEventId,
                                     CA_PROP_MEDIA_ROLE, "event", nullptr);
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
};

class SoundModule : public QObject, public EventSoundsModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID FUDEMARU_EVENT_SOUNDS_IID)
    Q_INTERFACES(fudemaru::EventSoundsModule)

public:
    std::unique_ptr<EventSounds> openSounds() const override { return std::make_unique<CanberraSounds>(); }
};

} // namespace

} // namespace fudemaru

#include "sound_module.moc"
