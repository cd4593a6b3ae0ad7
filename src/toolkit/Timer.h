#pragma once

#include <memory>

#include "toolkit/Component.h"
#include "toolkit/Platform.h"

namespace toolkit {

class Application;

// A periodic timer on the main thread; ticks while Enabled with a non-zero Interval.
class Timer : public Component {
public:
    explicit Timer(Application& application);
    ~Timer() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    unsigned Interval() const { return interval_; }
    void SetInterval(unsigned intervalMs);

    NotifyEvent OnTimer;

private:
    void Restart();

    Application& application_;
    std::unique_ptr<NativeTimer> native_;
    bool enabled_ = true;
    unsigned interval_ = 1000;
};

} // namespace toolkit
