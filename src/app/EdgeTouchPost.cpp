#include "app/EdgeTouchPost.h"

namespace app {

EdgeTouchPost::EdgeTouchPost(toolkit::Application& application,
                             std::function<void(EdgeTouch)> onTouch)
    : application_(application), onTouch_(std::move(onTouch)) {}

void EdgeTouchPost::Report(EdgeTouch touch) {
    const unsigned bits = (touch.Left ? LeftBit : 0) | (touch.Right ? RightBit : 0);
    if (bits == 0 || stop_.stop_requested()) {
        return;
    }
    if (latest_.exchange(bits) == 0) {
        application_.Post([this] { RunLatest(); }, stop_.get_token());
    }
}

void EdgeTouchPost::RunLatest() {
    const unsigned bits = latest_.exchange(0);
    if (bits != 0) {
        onTouch_({.Left = (bits & LeftBit) != 0, .Right = (bits & RightBit) != 0});
    }
}

void EdgeTouchPost::Stop() {
    stop_.request_stop();
}

} // namespace app
