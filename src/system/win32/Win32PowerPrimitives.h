#pragma once

#include "system/power/PowerPrimitives.h"

namespace sys {

class Win32PowerPrimitives : public PowerPrimitives {
public:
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
};

} // namespace sys
