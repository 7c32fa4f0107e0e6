#include "platform/sound_worker.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

namespace fudemaru {

// Everything the worker thread touches. The thread holds its own reference, so a worker
// left behind at destruction never reaches freed memory.
struct SoundWorker::Shared {
    OutputFactory makeOutput;
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<std::string> pending;
    bool started = false;
    bool stopping = false;
    bool finished = false;
    std::uint64_t played = 0;
    std::thread thread;
};

SoundWorker::SoundWorker(OutputFactory makeOutput, std::chrono::milliseconds exitWait)
    : shared_(std::make_shared<Shared>())
    , exitWait_(exitWait)
{
    shared_->makeOutput = std::move(makeOutput);
}

SoundWorker::~SoundWorker()
{
    std::unique_lock lock(shared_->mutex);
    if (!shared_->started)
        return;
    shared_->stopping = true;
    shared_->pending.reset();
    shared_->changed.notify_all();
    const bool finished = shared_->changed.wait_for(lock, exitWait_, [this] { return shared_->finished; });
    lock.unlock();
    if (finished)
        shared_->thread.join();
    else
        shared_->thread.detach();
}

void SoundWorker::request(std::string path)
{
    std::lock_guard lock(shared_->mutex);
    shared_->pending = std::move(path);
    if (!shared_->started) {
        try {
            shared_->thread = std::thread(run, shared_);
        } catch (const std::system_error &) {
            return; // no thread to be had: this sound is dropped, the next one tries again
        }
        shared_->started = true;
    }
    shared_->changed.notify_all();
}

bool SoundWorker::waitUntilPlayed(std::uint64_t count, std::chrono::milliseconds limit)
{
    std::unique_lock lock(shared_->mutex);
    return shared_->changed.wait_for(lock, limit, [&] { return shared_->played >= count; });
}

void SoundWorker::run(std::shared_ptr<Shared> shared)
{
    std::unique_ptr<SoundOutput> output = shared->makeOutput();
    for (;;) {
        std::string path;
        {
            std::unique_lock lock(shared->mutex);
            shared->changed.wait(lock, [&] { return shared->stopping || shared->pending.has_value(); });
            if (shared->stopping)
                break;
            path = std::move(*shared->pending);
            shared->pending.reset();
        }
        output->play(path);
        std::lock_guard lock(shared->mutex);
        ++shared->played;
        shared->changed.notify_all();
    }
    output.reset();
    std::lock_guard lock(shared->mutex);
    shared->finished = true;
    shared->changed.notify_all();
}

} // namespace fudemaru
