#include "power/EnablePrivilege.h"

namespace {

constexpr std::uint32_t TokenAdjustPrivileges = 0x20;
constexpr std::uint32_t TokenQuery = 0x08;
constexpr std::uint32_t SePrivilegeEnabled = 2;

} // namespace

bool EnablePrivilege(sys::PowerCalls& calls, const std::wstring& name) {
    // The token closes when `token` goes, on every way out.
    const auto token = calls.OpenProcessToken(TokenAdjustPrivileges | TokenQuery);
    if (!token) {
        return false;
    }
    const auto privilege = calls.LookUpPrivilege(name);
    if (!privilege) {
        return false;
    }
    return calls.AdjustTokenPrivileges(*token, *privilege, SePrivilegeEnabled);
}
