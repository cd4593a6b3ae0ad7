#pragma once

#include <gtest/gtest.h>

#include "system/win32/Win32PowerPrimitives.h"

namespace test {

// The real power calls, less the ones that act: nothing a test runs may
// suspend, hibernate, lock, log off or shut down the machine running it.
class NoPowerActions : public sys::Win32PowerPrimitives {
public:
    std::int32_t CallLockWorkStation(sys::EntryPoint) override {
        ADD_FAILURE() << "LockWorkStation called";
        return 0;
    }
    bool ExitWindowsEx(std::uint32_t, std::uint32_t) override {
        ADD_FAILURE() << "ExitWindowsEx called";
        return false;
    }
    bool SetSystemPowerState(bool, bool) override {
        ADD_FAILURE() << "SetSystemPowerState called";
        return false;
    }
};

} // namespace test
