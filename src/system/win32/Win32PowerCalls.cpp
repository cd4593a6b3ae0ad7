#include "system/win32/Win32PowerCalls.h"

#include <windows.h>

#include <vector>

#include "system/win32/Win32OwnedHandle.h"

namespace sys {

std::unique_ptr<OwnedHandle> Win32PowerCalls::OpenProcessToken(std::uint32_t access) {
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), access, &token)) {
        return nullptr;
    }
    return std::make_unique<Win32OwnedHandle>(token);
}

std::optional<Luid> Win32PowerCalls::LookUpPrivilege(const std::wstring& name) {
    LUID luid{};
    if (!::LookupPrivilegeValueW(nullptr, name.c_str(), &luid)) {
        return std::nullopt;
    }
    return Luid{luid.LowPart, luid.HighPart};
}

bool Win32PowerCalls::AdjustTokenPrivileges(OwnedHandle& token, Luid privilege,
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

ModuleId Win32PowerCalls::OpenSystemLibrary(const std::wstring& name) {
    // A full path: a bare name would let a planted copy in the program's folder load.
    std::vector<wchar_t> folder(MAX_PATH);
    const UINT length = ::GetSystemDirectoryW(folder.data(), UINT(folder.size()));
    if (length == 0 || length >= folder.size()) {
        return 0;
    }
    const std::wstring path = std::wstring(folder.data(), length) + L"\\" + name;
    return reinterpret_cast<ModuleId>(::LoadLibraryW(path.c_str()));
}

ModuleId Win32PowerCalls::LoadedModule(const std::wstring& name) {
    return reinterpret_cast<ModuleId>(::GetModuleHandleW(name.c_str()));
}

EntryPoint Win32PowerCalls::FindEntryPoint(ModuleId module, const std::string& name) {
    return reinterpret_cast<EntryPoint>(
        ::GetProcAddress(reinterpret_cast<HMODULE>(module), name.c_str()));
}

std::uint8_t Win32PowerCalls::CallBooleanFunction(EntryPoint function) {
    using Function = BOOLEAN(WINAPI*)();
    return reinterpret_cast<Function>(function)();
}

std::int32_t Win32PowerCalls::CallBoolFunction(EntryPoint function) {
    using Function = BOOL(WINAPI*)();
    return reinterpret_cast<Function>(function)();
}

bool Win32PowerCalls::ExitWindowsEx(std::uint32_t flags, std::uint32_t reason) {
    return ::ExitWindowsEx(flags, reason) != 0;
}

bool Win32PowerCalls::SetSystemPowerState(bool suspend, bool force) {
    return ::SetSystemPowerState(suspend, force) != 0;
}

} // namespace sys
