#include "system/win32/Win32PowerPrimitives.h"

#include <windows.h>

#include <cstddef>
#include <vector>

#include "system/win32/Win32OwnedHandle.h"
#include "win32/SystemFolder.h"

namespace sys {

namespace {

// The API's memory for a returned GUID, freed as its documentation says.
struct LocalMemory {
    void* Memory = nullptr;
    ~LocalMemory() { ::LocalFree(Memory); }
};

GUID ToGuid(const Guid& guid) {
    GUID system{};
    system.Data1 = guid.Data1;
    system.Data2 = guid.Data2;
    system.Data3 = guid.Data3;
    std::copy(guid.Data4.begin(), guid.Data4.end(), system.Data4);
    return system;
}

Guid FromGuid(const GUID& system) {
    Guid guid;
    guid.Data1 = system.Data1;
    guid.Data2 = system.Data2;
    guid.Data3 = system.Data3;
    std::copy(std::begin(system.Data4), std::end(system.Data4), guid.Data4.begin());
    return guid;
}

constexpr DWORD AccessScheme = 16; // ACCESS_SCHEME: PowerEnumerate lists the schemes

} // namespace

std::unique_ptr<OwnedHandle> Win32PowerPrimitives::OpenProcessToken(std::uint32_t access) {
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), access, &token)) {
        return nullptr;
    }
    return std::make_unique<Win32OwnedHandle>(token);
}

std::optional<Luid> Win32PowerPrimitives::LookUpPrivilege(const std::wstring& name) {
    LUID luid{};
    if (!::LookupPrivilegeValueW(nullptr, name.c_str(), &luid)) {
        return std::nullopt;
    }
    return Luid{luid.LowPart, luid.HighPart};
}

bool Win32PowerPrimitives::AdjustTokenPrivileges(OwnedHandle& token, Luid privilege,
                                                 std::uint32_t attributes) {
    TOKEN_PRIVILEGES privileges{};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Luid.LowPart = privilege.LowPart;
    privileges.Privileges[0].Luid.HighPart = privilege.HighPart;
    privileges.Privileges[0].Attributes = attributes;
    DWORD returnedLength = 0;
    return ::AdjustTokenPrivileges(static_cast<Win32OwnedHandle&>(token).get(), FALSE, &privileges,
                                   0, nullptr, &returnedLength) != 0;
}

ModuleId Win32PowerPrimitives::OpenSystemLibrary(const std::wstring& name) {
    // A full path: a bare name would let a planted copy in the program's folder load.
    const std::wstring folder = win32::SystemFolder();
    if (folder.empty()) {
        return 0;
    }
    const std::wstring path = folder + L"\\" + name;
    return reinterpret_cast<ModuleId>(::LoadLibraryW(path.c_str()));
}

ModuleId Win32PowerPrimitives::LoadedModule(const std::wstring& name) {
    return reinterpret_cast<ModuleId>(::GetModuleHandleW(name.c_str()));
}

EntryPoint Win32PowerPrimitives::FindEntryPoint(ModuleId module, const std::string& name) {
    return reinterpret_cast<EntryPoint>(
        ::GetProcAddress(reinterpret_cast<HMODULE>(module), name.c_str()));
}

std::uint8_t Win32PowerPrimitives::CallBooleanFunction(EntryPoint function) {
    using Function = BOOLEAN(WINAPI*)();
    return reinterpret_cast<Function>(function)();
}

std::int32_t Win32PowerPrimitives::CallLockWorkStation(EntryPoint function) {
    using Function = BOOL(WINAPI*)();
    return reinterpret_cast<Function>(function)();
}

std::int32_t Win32PowerPrimitives::CallReadModernStandby(EntryPoint function, bool& modernStandby) {
    using Function = LONG(WINAPI*)(POWER_INFORMATION_LEVEL, PVOID, ULONG, PVOID, ULONG);
    SYSTEM_POWER_CAPABILITIES capabilities{};
    const LONG status = reinterpret_cast<Function>(function)(SystemPowerCapabilities, nullptr, 0,
                                                             &capabilities, sizeof capabilities);
    // mingw-w64's structure predates Windows 8: the SDK's AoAc flag (byte 20)
    // is its spare2[2].
    static_assert(offsetof(SYSTEM_POWER_CAPABILITIES, spare2) == 18);
    modernStandby = capabilities.spare2[2] != 0;
    return status;
}

std::uint32_t Win32PowerPrimitives::CallGetActiveScheme(EntryPoint function, Guid& scheme) {
    using Function = DWORD(WINAPI*)(HKEY, GUID**);
    LocalMemory active;
    const DWORD error =
        reinterpret_cast<Function>(function)(nullptr, reinterpret_cast<GUID**>(&active.Memory));
    if (error == ERROR_SUCCESS) {
        if (!active.Memory) {
            return ERROR_INVALID_DATA;
        }
        scheme = FromGuid(*static_cast<const GUID*>(active.Memory));
    }
    return error;
}

std::uint32_t Win32PowerPrimitives::CallEnumerateSchemes(EntryPoint function, std::uint32_t index,
                                                         Guid& scheme) {
    using Function = DWORD(WINAPI*)(HKEY, const GUID*, const GUID*, DWORD, ULONG, UCHAR*, DWORD*);
    GUID found{};
    DWORD size = sizeof found;
    const DWORD error = reinterpret_cast<Function>(function)(
        nullptr, nullptr, nullptr, AccessScheme, index, reinterpret_cast<UCHAR*>(&found), &size);
    if (error == ERROR_SUCCESS) {
        scheme = FromGuid(found);
    }
    return error;
}

std::uint32_t Win32PowerPrimitives::CallReadFriendlyName(EntryPoint function, const Guid& scheme,
                                                         std::wstring& name) {
    using Function = DWORD(WINAPI*)(HKEY, const GUID*, const GUID*, const GUID*, UCHAR*, DWORD*);
    const GUID id = ToGuid(scheme);
    // First the size in bytes, then the name with its terminating null.
    DWORD size = 0;
    DWORD error =
        reinterpret_cast<Function>(function)(nullptr, &id, nullptr, nullptr, nullptr, &size);
    if (error != ERROR_SUCCESS) {
        return error;
    }
    std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 1, L'\0');
    size = DWORD(buffer.size() * sizeof(wchar_t));
    error = reinterpret_cast<Function>(function)(nullptr, &id, nullptr, nullptr,
                                                 reinterpret_cast<UCHAR*>(buffer.data()), &size);
    if (error == ERROR_SUCCESS) {
        buffer.back() = L'\0';
        name = buffer.data();
    }
    return error;
}

std::uint32_t Win32PowerPrimitives::CallReadValueIndex(EntryPoint function, const Guid& scheme,
                                                       const Guid& subgroup, const Guid& setting,
                                                       std::uint32_t& index) {
    using Function = DWORD(WINAPI*)(HKEY, const GUID*, const GUID*, const GUID*, DWORD*);
    const GUID schemeId = ToGuid(scheme);
    const GUID subgroupId = ToGuid(subgroup);
    const GUID settingId = ToGuid(setting);
    DWORD value = 0;
    const DWORD error =
        reinterpret_cast<Function>(function)(nullptr, &schemeId, &subgroupId, &settingId, &value);
    if (error == ERROR_SUCCESS) {
        index = value;
    }
    return error;
}

std::uint32_t Win32PowerPrimitives::CallSetActiveScheme(EntryPoint function, const Guid& scheme) {
    using Function = DWORD(WINAPI*)(HKEY, const GUID*);
    const GUID id = ToGuid(scheme);
    return reinterpret_cast<Function>(function)(nullptr, &id);
}

bool Win32PowerPrimitives::ExitWindowsEx(std::uint32_t flags, std::uint32_t reason) {
    return ::ExitWindowsEx(flags, reason) != 0;
}

bool Win32PowerPrimitives::SetSystemPowerState(bool suspend, bool force) {
    return ::SetSystemPowerState(suspend, force) != 0;
}

} // namespace sys
