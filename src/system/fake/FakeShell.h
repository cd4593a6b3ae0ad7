#pragma once

#include <string>
#include <vector>

#include "system/Shell.h"

namespace sys {

// Records what it was asked to open, and for which owner.
class FakeShell : public Shell {
public:
    struct Opened {
        WindowId Owner = 0;
        std::wstring Address;
        bool operator==(const Opened&) const = default;
    };

    void Open(WindowId owner, const std::wstring& address) override {
        Openings.push_back({owner, address});
    }

    std::vector<Opened> Openings;
};

} // namespace sys
