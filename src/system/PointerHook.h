#pragma once

#include <functional>

namespace sys {

// The system-wide low-level pointer hook: it sees every pointer event of the
// desktop and never changes or swallows one. Its handler runs on a thread of the
// hook's own, so that nothing the main thread does keeps it waiting.
class PointerHook {
public:
    // Called off the main thread for each event: it must neither block nor show anything.
    using Handler = std::function<void(int x, int y)>;

    virtual ~PointerHook() = default;
    // Installs the hook, `handler` getting each event's screen position. False,
    // and nothing changed, when a hook is installed already or the system refuses.
    virtual bool Install(Handler handler) = 0;
    virtual bool Installed() const = 0;
    virtual void Remove() = 0;
};

} // namespace sys
