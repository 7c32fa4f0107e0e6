#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace fudemaru {

// Where a SoundWorker sends its requests. Created, used and destroyed on the worker's
// thread only, so it may block (connecting to a sound server, opening a file); it must
// not throw.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void play(const std::string &path) = 0;
};

// Hands sound requests to one long-lived thread of its own, started by the first request,
// so that the caller never waits. Requests run one at a time; a request that arrives
// while an earlier one still waits replaces it, because only the newest sound matters.
class SoundWorker {
public:
    using OutputFactory = std::function<std::unique_ptr<SoundOutput>()>;

    // makeOutput runs on the worker thread at the first request. At destruction the
    // worker is given exitWait to finish; one stuck in the file system past that is left
    // to end with the process rather than hold up the caller.
    explicit SoundWorker(OutputFactory makeOutput,
                         std::chrono::milliseconds exitWait = std::chrono::milliseconds(500));
    ~SoundWorker();
    SoundWorker(const SoundWorker &) = delete;
    SoundWorker &operator=(const SoundWorker &) = delete;

    // Returns at once.
    void request(std::string path);

    // Waits until the output has finished count requests in all, at most limit; false
    // when it has not. For tests, which cannot see the worker's thread otherwise.
    bool waitUntilPlayed(std::uint64_t count, std::chrono::milliseconds limit);

private:
    struct Shared;
    static void run(std::shared_ptr<Shared> shared);

    std::shared_ptr<Shared> shared_;
    std::chrono::milliseconds exitWait_;
};

} // namespace fudemaru
