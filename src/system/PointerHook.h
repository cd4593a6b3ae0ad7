#pragma once

#include <functional>

namespace sys {

// The system-wide low-level pointer hook: it sees every pointer event of the
// desktop, on the thread that installed it, and never changes or swallows one.
class PointerHook {
public:
    using Handler = std::function<void(int x, int y)>;

    virtual ~PointerHook() = default;
    // Installs the hook, `handler` getting each event's screen position. False,
    // and nothing changed, when a hook is installed already or the system refuses.
    virtual bool Install(Handler handler) = 0;
    virtual bool Installed() const = 0;
    virtual void Remove() = 0;
};

} // namespace sys
