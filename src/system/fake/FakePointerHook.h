#pragma once

#include "system/PointerHook.h"

namespace sys {

class FakePointerHook : public PointerHook {
public:
    bool Install(Handler handler) override {
        ++InstallCalls;
        if (handler_ || Refuse) {
            return false;
        }
        handler_ = std::move(handler);
        return true;
    }
    bool Installed() const override { return bool(handler_); }
    void Remove() override { handler_ = nullptr; }

    // A pointer event at a screen position, as the system would report it.
    void PointerAt(int x, int y) {
        if (handler_) {
            auto handler = handler_; // the handler may remove the hook
            handler(x, y);
        }
    }

    bool Refuse = false;
    int InstallCalls = 0;

private:
    Handler handler_;
};

} // namespace sys
