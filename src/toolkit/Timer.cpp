#include "toolkit/Timer.h"

#include "toolkit/Application.h"

namespace toolkit {

Timer::Timer(Application& application)
    : application_(application), native_(application.GetPlatform().CreateNativeTimer([this] {
          if (OnTimer) {
              application_.Dispatch([this] { OnTimer(*this); });
          }
      })) {
    Restart();
}

Timer::~Timer() = default;

void Timer::SetEnabled(bool enabled) {
    if (enabled != enabled_) {
        enabled_ = enabled;
        Restart();
    }
}

void Timer::SetInterval(unsigned intervalMs) {
    if (intervalMs != interval_) {
        interval_ = intervalMs;
        Restart();
    }
}

void Timer::Restart() {
    if (enabled_ && interval_ > 0) {
        native_->Start(interval_);
    } else {
        native_->Stop();
    }
}

} // namespace toolkit
