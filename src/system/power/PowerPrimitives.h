#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "system/Guid.h"
#include "system/OwnedHandle.h"

namespace sys {

// A privilege's identifier on the local system.
struct Luid {
    std::uint32_t LowPart = 0;
    std::int32_t HighPart = 0;
    friend bool operator==(const Luid&, const Luid&) = default;
};

// A loaded module and a function found in one; 0 stands for none.
using ModuleId = std::uintptr_t;
using EntryPoint = std::uintptr_t;

// The single system calls the power actions are made of, so that the way they
// are put together (SystemPowerCalls) is tested on a recording fake.
class PowerPrimitives {
public:
    virtual ~PowerPrimitives() = default;

    // The current process's access token, or null when it cannot be opened.
    virtual std::unique_ptr<OwnedHandle> OpenProcessToken(std::uint32_t access) = 0;
    virtual std::optional<Luid> LookUpPrivilege(const std::wstring& name) = 0;
    // Sets the attributes of one privilege of the token, keeping no previous state.
    virtual bool AdjustTokenPrivileges(OwnedHandle& token, Luid privilege,
                                       std::uint32_t attributes) = 0;

    // Loads a library of the system's own folder, never from the program's or the
    // current folder, for the rest of the process's life.
    virtual ModuleId OpenSystemLibrary(const std::wstring& name) = 0;
    // A module the process has already loaded; nothing is loaded here.
    virtual ModuleId LoadedModule(const std::wstring& name) = 0;
    virtual EntryPoint FindEntryPoint(ModuleId module, const std::string& name) = 0;
    // Calls an entry point that takes no arguments, with the standard calling
    // convention, returning a one-byte BOOLEAN.
    virtual std::uint8_t CallBooleanFunction(EntryPoint function) = 0;
    // Calls the LockWorkStation entry point found in the user-interface module.
    virtual std::int32_t CallLockWorkStation(EntryPoint function) = 0;
    // Calls CallNtPowerInformation for the system's power capabilities and
    // gives their low-power idle flag; returns the system's status, 0 for success.
    virtual std::int32_t CallReadModernStandby(EntryPoint function, bool& modernStandby) = 0;

    // The power-management API's entry points (Vista and later), found in the
    // power-profile library. Each returns the system's error code, 0 for success.
    // PowerGetActiveScheme; the memory the system returns is freed here.
    virtual std::uint32_t CallGetActiveScheme(EntryPoint function, Guid& scheme) = 0;
    // PowerEnumerate for the schemes.
    virtual std::uint32_t CallEnumerateSchemes(EntryPoint function, std::uint32_t index,
                                               Guid& scheme) = 0;
    // PowerReadFriendlyName of a scheme.
    virtual std::uint32_t CallReadFriendlyName(EntryPoint function, const Guid& scheme,
                                               std::wstring& name) = 0;
    // PowerReadACValueIndex or PowerReadDCValueIndex, which share their form.
    virtual std::uint32_t CallReadValueIndex(EntryPoint function, const Guid& scheme,
                                             const Guid& subgroup, const Guid& setting,
                                             std::uint32_t& index) = 0;
    // PowerSetActiveScheme.
    virtual std::uint32_t CallSetActiveScheme(EntryPoint function, const Guid& scheme) = 0;

    virtual bool ExitWindowsEx(std::uint32_t flags, std::uint32_t reason) = 0;
    virtual bool SetSystemPowerState(bool suspend, bool force) = 0;
};

} // namespace sys
