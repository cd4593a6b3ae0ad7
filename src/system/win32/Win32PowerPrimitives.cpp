#include "system/win32/Win32PowerPrimitives.h"

#include <windows.h>

#include "system/win32/SystemFolder.h"
#include "system/win32/Win32OwnedHandle.h"

namespace sys {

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
    const std::wstring folder = SystemFolder();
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

bool Win32PowerPrimitives::ExitWindowsEx(std::uint32_t flags, std::uint32_t reason) {
    return ::ExitWindowsEx(flags, reason) != 0;
}

bool Win32PowerPrimitives::SetSystemPowerState(bool suspend, bool force) {
    return ::SetSystemPowerState(suspend, force) != 0;
}

} // namespace sys
