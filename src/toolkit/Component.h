#pragma once

#include <functional>

namespace toolkit {

// The base of every form, control and timer: what an event names as its sender.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;
};

using NotifyEvent = std::function<void(Component& sender)>;

} // namespace toolkit
