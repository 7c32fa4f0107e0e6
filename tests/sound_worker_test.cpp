/*
 * Tests the thread that plays sounds through a fake output whose play can be held at a gate. Each
 * test shares a Log with that output: the worker's thread writes to it under the mutex and
 * signals, and the test waits for the state it needs before going on. This shows on which thread
 * the output lives, that requests do not queue up behind a stuck sound, and that destroying the
 * worker takes a bounded time.
 */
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
        // pred runs with the mutex held, so it may read the fields directly but must not lock
        // again.
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, 5s, pred);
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

template <typename Action>
std::chrono::steady_clock::duration timed(Action action)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::steady_clock::now() - start;
}

TEST(SoundWorker, CreatesItsOutputOnItsOwnThreadAtTheFirstRequestAndDestroysItThere)
{
    auto log = std::make_shared<Log>();
    {
        SoundWorker worker(fakeFactory(log));
        std::this_thread::sleep_for(20ms);
        EXPECT_EQ(log->createdOn, std::thread::id()) << "nothing is opened before the first sound";
        worker.request("a.wav");
        ASSERT_TRUE(log->waitFor([&] { return log->played.size() == 1; }));
    }
    // Leaving the scope has destroyed the worker, and by then its output must be gone too, on the
    // thread that created it.
    EXPECT_TRUE(log->destroyed);
    EXPECT_NE(log->createdOn, std::this_thread::get_id());
    EXPECT_EQ(log->destroyedOn, log->createdOn);
    EXPECT_EQ(log->played, std::vector<std::string>{"a.wav"});
}

TEST(SoundWorker, RequestsReturnAtOnceWhileASoundIsStuckAndOnlyTheNewestWaitingOneFollows)
{
    auto log = std::make_shared<Log>();
    log->gateOpen = false;
    SoundWorker worker(fakeFactory(log));
    worker.request("first.wav");
    // Without this wait first.wav might still be pending and be replaced by second.wav, and the
    // expected list would not hold.
    ASSERT_TRUE(log->waitFor([&] { return log->played.size() == 1; }));

    for (const char *path : {"second.wav", "third.wav", "newest.wav"})
        EXPECT_LT(timed([&] { worker.request(path); }), 200ms) << path;

    log->setGate(true);
    ASSERT_TRUE(log->waitFor([&] { return log->played.size() == 2; }));
    // Gives a wrongly queued sound time to show up; two entries alone would not prove that nothing
    // follows.
    std::this_thread::sleep_for(20ms);
    // Declared after the worker, so it is released first. The output's destructor needs this mutex
    // when the worker shuts down.
    std::lock_guard lock(log->mutex);
    EXPECT_EQ(log->played, (std::vector<std::string>{"first.wav", "newest.wav"}));
}

TEST(SoundWorker, DestructionDoesNotWaitLongForAWorkerStuckInTheFileSystem)
{
    auto log = std::make_shared<Log>();
    log->gateOpen = false;
    // The second argument limits how long destruction waits for the thread. The gate is still
    // closed during reset, so the thread cannot finish in that time and has to be left behind.
    auto worker = std::make_unique<SoundWorker>(fakeFactory(log), 50ms);
    worker->request("fifo.wav");
    ASSERT_TRUE(log->waitFor([&] { return log->played.size() == 1; }));
    EXPECT_LT(timed([&] { worker.reset(); }), 1s);

    // The thread left behind ends cleanly once the file system lets it go.
    log->setGate(true);
    EXPECT_TRUE(log->waitFor([&] { return log->destroyed; }));
}

TEST(SoundWorker, AWorkerThatNeverPlayedEndsAtOnce)
{
    auto log = std::make_shared<Log>();
    // The worker is created and destroyed within the timed action, with no request in between.
    EXPECT_LT(timed([&] { SoundWorker worker(fakeFactory(log)); }), 200ms);
    EXPECT_EQ(log->createdOn, std::thread::id());
}

} // namespace
