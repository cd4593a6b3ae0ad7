#pragma once

#include <map>
#include <string>
#include <vector>

#include "system/power/PowerPrimitives.h"

namespace sys {

// The single power calls of a simulated machine: each call is recorded with its
// arguments, and answered as the test has set up.
class FakePowerPrimitives : public PowerPrimitives {
public:
    // A module's entry points, each with the value it returns when called.
    using Entries = std::map<std::string, std::int32_t>;

    FakePowerPrimitives();

    std::unique_ptr<OwnedHandle> OpenProcessToken(std::uint32_t access) override;
    std::optional<Luid> LookUpPrivilege(const std::wstring& name) override;
    bool AdjustTokenPrivileges(OwnedHandle& token, Luid privilege,
                               std::uint32_t attributes) override;
    ModuleId OpenSystemLibrary(const std::wstring& name) override;
    ModuleId LoadedModule(const std::wstring& name) override;
    EntryPoint FindEntryPoint(ModuleId module, const std::string& name) override;
    std::uint8_t CallBooleanFunction(EntryPoint function) override;
    std::int32_t CallLockWorkStation(EntryPoint function) override;
    std::int32_t CallReadModernStandby(EntryPoint function, bool& modernStandby) override;
    std::uint32_t CallGetActiveScheme(EntryPoint function, Guid& scheme) override;
    std::uint32_t CallEnumerateSchemes(EntryPoint function, std::uint32_t index,
                                       Guid& scheme) override;
    std::uint32_t CallReadFriendlyName(EntryPoint function, const Guid& scheme,
                                       std::wstring& name) override;
    std::uint32_t CallReadValueIndex(EntryPoint function, const Guid& scheme, const Guid& subgroup,
                                     const Guid& setting, std::uint32_t& index) override;
    std::uint32_t CallSetActiveScheme(EntryPoint function, const Guid& scheme) override;
    bool ExitWindowsEx(std::uint32_t flags, std::uint32_t reason) override;
    bool SetSystemPowerState(bool suspend, bool force) override;

    // Set up by the test; by default a machine that allows everything.
    bool TokenOpens = true;
    std::map<std::wstring, Luid> Privileges;
    bool AdjustSucceeds = true;
    std::map<std::wstring, Entries> SystemLibraries; // loadable by name
    std::map<std::wstring, Entries> LoadedModules;   // already in the process
    bool ExitWindowsExSucceeds = true;
    bool SetSystemPowerStateSucceeds = true;
    // The power capabilities' low-power idle flag; CallNtPowerInformation's
    // entry in SystemLibraries gives its status.
    bool ModernStandby = false;
    // What every power-scheme call answers: by default, as Wine's library does,
    // ERROR_CALL_NOT_IMPLEMENTED.
    std::uint32_t PowerSchemeError = 120;

    // What happened: every call in order, as "Name(arguments)".
    std::vector<std::string> Calls;
    int OpenTokens = 0;

private:
    struct Module {
        std::wstring Name;
        bool Library = false;
    };
    struct Function {
        ModuleId Module = 0;
        std::string Name;
    };

    std::int32_t Answer(EntryPoint function, const char* kind);
    ModuleId ModuleNamed(const std::wstring& name, bool library);
    std::string ModuleName(ModuleId module) const;

    std::vector<Module> modules_;     // a ModuleId is an index + 1
    std::vector<Function> functions_; // an EntryPoint is an index + 1
};

} // namespace sys
