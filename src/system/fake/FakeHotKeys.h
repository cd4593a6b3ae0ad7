#pragma once

#include <map>
#include <utility>

#include "system/HotKeys.h"

namespace sys {

class FakeHotKeys : public HotKeys {
public:
    struct Key {
        unsigned Modifiers;
        unsigned Code;
        bool operator==(const Key&) const = default;
    };

    bool Register(WindowId window, int id, unsigned modifiers, unsigned key) override {
        if (TakenElsewhere) {
            return false;
        }
        Registered[{window, id}] = {modifiers, key};
        return true;
    }
    void Unregister(WindowId window, int id) override { Registered.erase({window, id}); }

    std::map<std::pair<WindowId, int>, Key> Registered;
    bool TakenElsewhere = false;
};

} // namespace sys
