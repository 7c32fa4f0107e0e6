#include "platform/sound_worker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

using namespace fudemaru;
using namespace std::chrono_literals;

namespace {

// What the fake output saw, shared with the worker thread, which may outlive the test's
// worker object.
struct Log {
    // Guards the fields below, which are written from two threads.
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> played;
    bool gateOpen = true;
    bool destroyed = false;
    // A default id stands for no thread, so it doubles as the sign that no output was ever
    // created.
    std::thread::id createdOn;
    std::thread::id destroyedOn;

    // Waits until pred holds; false after a generous timeout.
    template <typename Pred>
    bool waitFor(Pred pred)
    {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, 30s, pred);
    }
    void setGate(bool open)
    {
        std::lock_guard lock(mutex);
        gateOpen = open;
        changed.notify_all();
    }
};

// Records each sound and then waits at the gate, as a library stuck in a slow file would.
class FakeOutput : public SoundOutput {
public:
    explicit FakeOutput(std::shared_ptr<Log> log) : log_(std::move(log))
    {
        std::lock_guard lock(log_->mutex);
        log_->createdOn = std::this_thread::get_id();
    }
    ~FakeOutput() override
    {
        // The lock is released at the end of the body, before log_ is dropped. That order matters
        // when this is the last owner, as the mutex goes with the Log.
        std::lock_guard lock(log_->mutex);
        log_->destroyed = true;
        log_->destroyedOn = std::this_thread::get_id();
        log_->changed.notify_all();
    }
    void play(const std::string &path) override
    {
        std::unique_lock lock(log_->mutex);
        // Recorded before the wait, so a test that sees the entry knows the worker has reached the
        // gate. The wait gives up the mutex meanwhile, but has no timeout: a closed gate holds the
        // thread until setGate(true).
        log_->played.push_back(path);
        log_->changed.notify_all();
        log_->changed.wait(lock, [this] { return log_->gateOpen; });
    }

private:
    std::shared_ptr<Log> log_;
};

SoundWorker::OutputFactory fakeFactory(const std::shared_ptr<Log> &log)
{
    // The factory captures the shared_ptr by value, so the Log stays alive for an output that is
    // made late or outlives the test's worker.
    return [log] { return std::make_unique<FakeOutput>(log); };
}

// Runs the action while a sound is stuck at the closed gate, which opens only once the
// action has returned, or after a generous time: an action that waited for the stuck
// sound returns then, and finds the gate open. True when it returned with the gate shut.
template <typename Action>
bool returnsWhileStuck(const std::shared_ptr<Log> &log, Action action)
{
    bool returned = false;
    std::thread opener([&] {
        log->waitFor([&] { return returned; });
        log->setGate(true);
    });
    action();
    bool shut;
    {
        std::lock_guard lock(log->mutex);
        shut = !log->gateOpen;
        returned = true;
        log->changed.notify_all();
    }
    opener.join();
    return shut;
}

TEST(SoundWorker, CreatesItsOutputOnItsOwnThreadAtTheFirstRequestAndDestroysItThere)
{
    auto log = std::make_shared<Log>();
    {
        bool requested = false;
        SoundWorker worker([&, log] {
            EXPECT_TRUE(requested) << "nothing is opened before the first sound";
            return std::make_unique<FakeOutput>(log);
        });
        requested = true;
        worker.request("a.wav");
        ASSERT_TRUE(log->waitFor([&] { return log->played.size() == 1; }));
    }
    EXPECT_TRUE(log->destroyed);
    EXPECT_NE(log->createdOn, std::this_thread::get_id());
    EXPECT_EQ(log->destroyedOn, log->createdOn);
    EXPECT_EQ(log->played, std::vector<std::string>{"a.wav"});
}

TEST(SoundWorker, RequestsReturnAtOnceWhileASoundIsStuckAndOnlyTheNewestWaitingOneFollows)
{
    auto log = std::make_shared<Log>();
    log->gateOpen = false;
    auto worker = std::make_unique<SoundWorker>(fakeFactory(log));
    worker->request("first.wav");
    ASSERT_TRUE(log->waitFor([&] { return log->played.size() == 1; }));
    EXPECT_FALSE(worker->waitUntilPlayed(1, 0ms)) << "a sound still playing counts as played";

    EXPECT_TRUE(returnsWhileStuck(log, [&] {
        for (const char *path : {"second.wav", "third.wav", "newest.wav"})
            worker->request(path);
    }));

    // Once the newest has played, the worker ends: nothing was left to follow it.
    ASSERT_TRUE(worker->waitUntilPlayed(2, 30s));
    EXPECT_FALSE(worker->waitUntilPlayed(3, 0ms));
    worker.reset();
    ASSERT_TRUE(log->waitFor([&] { return log->destroyed; }));
    std::lock_guard lock(log->mutex);
    EXPECT_EQ(log->played, (std::vector<std::string>{"first.wav", "newest.wav"}));
}

TEST(SoundWorker, DestructionDoesNotWaitLongForAWorkerStuckInTheFileSystem)
{
    auto log = std::make_shared<Log>();
    log->gateOpen = false;
    auto worker = std::make_unique<SoundWorker>(fakeFactory(log), 50ms);
    worker->request("fifo.wav");
    ASSERT_TRUE(log->waitFor([&] { return log->played.size() == 1; }));
    EXPECT_TRUE(returnsWhileStuck(log, [&] { worker.reset(); }));

    // The thread left behind ends cleanly once the file system lets it go.
    EXPECT_TRUE(log->waitFor([&] { return log->destroyed; }));
}

TEST(SoundWorker, AWorkerThatNeverPlayedEndsAtOnce)
{
    auto log = std::make_shared<Log>();
    // Given an hour to end, it would hold up the test, were there anything to wait for.
    { SoundWorker worker(fakeFactory(log), std::chrono::hours(1)); }
    EXPECT_EQ(log->createdOn, std::thread::id());
}

} // namespace
