#pragma once

#include <map>
#include <utility>

#include "system/HotKeys.h"

namespace sys {

class FakeHotKeys : public HotKeys {
public:
    bool Register(WindowId window, int id, const HotKey& key) override {
        if (TakenElsewhere) {
            return false;
        }
        Registered[{window, id}] = key;
        return true;
    }
    void Unregister(WindowId window, int id) override { Registered.erase({window, id}); }

    std::map<std::pair<WindowId, int>, HotKey> Registered;
    bool TakenElsewhere = false;
};

} // namespace sys
