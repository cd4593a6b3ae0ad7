#pragma once

namespace sys {

// A system object the program holds; destroying this closes it.
class OwnedHandle {
public:
    virtual ~OwnedHandle() = default;
};

} // namespace sys
