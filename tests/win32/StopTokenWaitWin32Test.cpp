#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>

namespace {

// The plan worker's wait for work and every thread's wait for a run on the main thread are
// condition-variable waits with a stop token. Leaving one removes its stop callback, which
// waits for a stop request running that callback on another thread; were that wake-up lost,
// as it can be with this toolchain's standard library by default, the join would hang. The
// race is narrow, so it is run many times.
TEST(StopTokenWaitWin32, StoppedWaiterIsAlwaysJoined) {
    for (int round = 0; round < 3000; ++round) {
        std::mutex mutex;
        std::condition_variable_any changed;
        std::jthread waiter([&](std::stop_token stop) {
            std::unique_lock lock(mutex);
            changed.wait(lock, stop, [] { return false; });
        });
    } // ~jthread requests the stop and joins
}

} // namespace
