#pragma once

#include <functional>
#include <stop_token>

namespace power {

// Called from another thread: runs `work` on the main thread and returns once
// it has run there, or gives up when `stop` is requested before the main
// thread has begun it. Tells whether the work ran.
using MainThreadRunner = std::function<bool(std::function<void()> work, std::stop_token stop)>;

} // namespace power
