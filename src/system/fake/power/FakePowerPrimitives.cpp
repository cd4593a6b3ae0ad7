#include "system/fake/power/FakePowerPrimitives.h"

#include <algorithm>
#include <cstdio>
#include <cwctype>

namespace sys {

namespace {

std::string Narrow(const std::wstring& text) {
    return {text.begin(), text.end()};
}

std::string Flag(bool value) {
    return value ? "TRUE" : "FALSE";
}

// Module names, as the system's loader compares them.
bool SameName(const std::wstring& a, const std::wstring& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](wchar_t x, wchar_t y) { return std::towlower(x) == std::towlower(y); });
}

const FakePowerPrimitives::Entries*
Find(const std::map<std::wstring, FakePowerPrimitives::Entries>& modules,
     const std::wstring& name) {
    for (const auto& [moduleName, entries] : modules) {
        if (SameName(moduleName, name)) {
            return &entries;
        }
    }
    return nullptr;
}

class FakeToken : public OwnedHandle {
public:
    explicit FakeToken(FakePowerPrimitives& calls) : calls_(calls) { ++calls_.OpenTokens; }
    ~FakeToken() override {
        --calls_.OpenTokens;
        calls_.Calls.push_back("CloseHandle(token)");
    }

private:
    FakePowerPrimitives& calls_;
};

} // namespace

FakePowerPrimitives::FakePowerPrimitives()
    : Privileges{{L"SeShutdownPrivilege", Luid{19, 0}}},
      SystemLibraries{{L"powrprof.dll",
                       {{"IsPwrSuspendAllowed", 1},
                        {"IsPwrHibernateAllowed", 1},
                        {"CallNtPowerInformation", 0},
                        {"PowerGetActiveScheme", 0},
                        {"PowerEnumerate", 0},
                        {"PowerReadFriendlyName", 0},
                        {"PowerReadACValueIndex", 0},
                        {"PowerReadDCValueIndex", 0},
                        {"PowerSetActiveScheme", 0}}}},
      LoadedModules{{L"USER32.DLL", {{"LockWorkStation", 1}}}} {}

std::unique_ptr<OwnedHandle> FakePowerPrimitives::OpenProcessToken(std::uint32_t access) {
    char text[64];
    std::snprintf(text, sizeof text, "OpenProcessToken(0x%X)", unsigned(access));
    Calls.push_back(text);
    if (!TokenOpens) {
        return nullptr;
    }
    return std::make_unique<FakeToken>(*this);
}

std::optional<Luid> FakePowerPrimitives::LookUpPrivilege(const std::wstring& name) {
    Calls.push_back("LookupPrivilegeValueW(" + Narrow(name) + ")");
    if (auto found = Privileges.find(name); found != Privileges.end()) {
        return found->second;
    }
    return std::nullopt;
}

bool FakePowerPrimitives::AdjustTokenPrivileges(OwnedHandle&, Luid privilege,
                                                std::uint32_t attributes) {
    Calls.push_back("AdjustTokenPrivileges(" + std::to_string(privilege.HighPart) + ":" +
                    std::to_string(privilege.LowPart) + ", " + std::to_string(attributes) + ")");
    return AdjustSucceeds;
}

ModuleId FakePowerPrimitives::ModuleNamed(const std::wstring& name, bool library) {
    for (std::size_t i = 0; i < modules_.size(); ++i) {
        if (modules_[i].Library == library && SameName(modules_[i].Name, name)) {
            return i + 1;
        }
    }
    modules_.push_back({name, library});
    return modules_.size();
}

std::string FakePowerPrimitives::ModuleName(ModuleId module) const {
    return module >= 1 && module <= modules_.size() ? Narrow(modules_[module - 1].Name) : "?";
}

ModuleId FakePowerPrimitives::OpenSystemLibrary(const std::wstring& name) {
    Calls.push_back("LoadLibraryW(" + Narrow(name) + ")");
    return Find(SystemLibraries, name) ? ModuleNamed(name, true) : 0;
}

ModuleId FakePowerPrimitives::LoadedModule(const std::wstring& name) {
    Calls.push_back("GetModuleHandleW(" + Narrow(name) + ")");
    return Find(LoadedModules, name) ? ModuleNamed(name, false) : 0;
}

EntryPoint FakePowerPrimitives::FindEntryPoint(ModuleId module, const std::string& name) {
    Calls.push_back("GetProcAddress(" + ModuleName(module) + ", " + name + ")");
    if (module < 1 || module > modules_.size()) {
        return 0;
    }
    const Module& owner = modules_[module - 1];
    const Entries* entries = Find(owner.Library ? SystemLibraries : LoadedModules, owner.Name);
    if (!entries || !entries->contains(name)) {
        return 0;
    }
    functions_.push_back({module, name});
    return functions_.size();
}

std::int32_t FakePowerPrimitives::Answer(EntryPoint function, const char* kind) {
    if (function < 1 || function > functions_.size()) {
        Calls.push_back(std::string("call of a bad ") + kind + " entry point");
        return 0;
    }
    const Function& called = functions_[function - 1];
    Calls.push_back(called.Name + "()");
    const Module& owner = modules_[called.Module - 1];
    const Entries* entries = Find(owner.Library ? SystemLibraries : LoadedModules, owner.Name);
    if (!entries || !entries->contains(called.Name)) {
        return 0;
    }
    return entries->at(called.Name);
}

std::uint8_t FakePowerPrimitives::CallBooleanFunction(EntryPoint function) {
    return std::uint8_t(Answer(function, "BOOLEAN"));
}

std::int32_t FakePowerPrimitives::CallLockWorkStation(EntryPoint function) {
    return Answer(function, "BOOL");
}

std::int32_t FakePowerPrimitives::CallReadModernStandby(EntryPoint function, bool& modernStandby) {
    const std::int32_t status = Answer(function, "NTSTATUS");
    modernStandby = ModernStandby;
    return status;
}

std::uint32_t FakePowerPrimitives::CallGetActiveScheme(EntryPoint function, Guid&) {
    Answer(function, "DWORD");
    return PowerSchemeError;
}

std::uint32_t FakePowerPrimitives::CallEnumerateSchemes(EntryPoint function, std::uint32_t, Guid&) {
    Answer(function, "DWORD");
    return PowerSchemeError;
}

std::uint32_t FakePowerPrimitives::CallReadFriendlyName(EntryPoint function, const Guid&,
                                                        std::wstring&) {
    Answer(function, "DWORD");
    return PowerSchemeError;
}

std::uint32_t FakePowerPrimitives::CallReadValueIndex(EntryPoint function, const Guid&, const Guid&,
                                                      const Guid&, std::uint32_t&) {
    Answer(function, "DWORD");
    return PowerSchemeError;
}

std::uint32_t FakePowerPrimitives::CallSetActiveScheme(EntryPoint function, const Guid&) {
    Answer(function, "DWORD");
    return PowerSchemeError;
}

bool FakePowerPrimitives::ExitWindowsEx(std::uint32_t flags, std::uint32_t reason) {
    Calls.push_back("ExitWindowsEx(" + std::to_string(flags) + ", " + std::to_string(reason) + ")");
    return ExitWindowsExSucceeds;
}

bool FakePowerPrimitives::SetSystemPowerState(bool suspend, bool force) {
    Calls.push_back("SetSystemPowerState(" + Flag(suspend) + ", " + Flag(force) + ")");
    return SetSystemPowerStateSucceeds;
}

} // namespace sys
