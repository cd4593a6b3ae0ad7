// A stand-in for the system's power-profile library (powrprof.dll) in a test
// Wine prefix, loaded in its place through a DLL override. It serves power
// schemes, the stand-by and hibernation answers and the power capabilities'
// Modern Standby flag from a data file, and writes each switch of the active
// scheme to a log.
//
// Environment:
//   ORVALIS_POWRPROF_DATA  the data file, UTF-8, one record a line:
//                            scheme <guid> <friendly name>     (in list order)
//                            active <guid>
//                            value <scheme guid> <setting guid> <AC index> <DC index>
//                            allow suspend | allow hibernate
//                            aoac <byte>   (the power capabilities' low-power idle flag)
//                          A setting without a value line is one the scheme lacks.
//                          With no scheme line the scheme calls fail as Wine's own
//                          library does (ERROR_CALL_NOT_IMPLEMENTED).
//   ORVALIS_POWRPROF_LOG   file to which "PowerSetActiveScheme <guid>" is appended
//                          for each switch
//
// Memory is handed out as the system's documentation says: the active scheme's
// GUID in LocalAlloc memory that the caller frees with LocalFree; names and
// enumerated GUIDs into the caller's buffer, whose size a null buffer asks for.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "FileBytes.h"

namespace {

constexpr DWORD AccessScheme = 16; // ACCESS_SCHEME

struct Scheme {
    std::wstring Guid; // lower case, without braces
    std::wstring Name;
};

struct Values {
    DWORD Ac = 0;
    DWORD Dc = 0;
};

struct PowerData {
    std::vector<Scheme> Schemes;
    std::wstring Active;
    std::map<std::wstring, Values> Settings; // by "<scheme> <setting>"
    bool SuspendAllowed = false;
    bool HibernateAllowed = false;
    BYTE AoAc = 0;
};

std::wstring Environment(const wchar_t* name) {
    wchar_t buffer[32768];
    const DWORD length = ::GetEnvironmentVariableW(name, buffer, 32768);
    return length > 0 && length < 32768 ? std::wstring(buffer, length) : std::wstring();
}

std::wstring Wide(const std::string& utf8) {
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring text(std::size_t(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), text.data(), length);
    return text;
}

std::string Utf8(const std::wstring& text) {
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                             nullptr, nullptr);
    std::string bytes(std::size_t(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), bytes.data(), length, nullptr,
                          nullptr);
    return bytes;
}

std::wstring GuidText(const GUID& guid) {
    wchar_t text[40];
    std::swprintf(text, 40, L"%08lx-%04hx-%04hx-%02x%02x-%02x%02x%02x%02x%02x%02x",
                  static_cast<unsigned long>(guid.Data1), guid.Data2, guid.Data3, guid.Data4[0],
                  guid.Data4[1], guid.Data4[2], guid.Data4[3], guid.Data4[4], guid.Data4[5],
                  guid.Data4[6], guid.Data4[7]);
    return text;
}

GUID GuidOf(const std::wstring& text) {
    unsigned long data1 = 0;
    unsigned int data2 = 0, data3 = 0, data4[8] = {};
    std::swscanf(text.c_str(), L"%8lx-%4x-%4x-%2x%2x-%2x%2x%2x%2x%2x%2x", &data1, &data2, &data3,
                 &data4[0], &data4[1], &data4[2], &data4[3], &data4[4], &data4[5], &data4[6],
                 &data4[7]);
    GUID guid{};
    guid.Data1 = data1;
    guid.Data2 = static_cast<WORD>(data2);
    guid.Data3 = static_cast<WORD>(data3);
    for (int i = 0; i < 8; ++i) {
        guid.Data4[i] = static_cast<BYTE>(data4[i]);
    }
    return guid;
}

PowerData ReadData() {
    PowerData data;
    std::wistringstream lines(Wide(ReadFileBytes(Environment(L"ORVALIS_POWRPROF_DATA"))));
    std::wstring line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == L'\r') {
            line.pop_back();
        }
        std::wistringstream fields(line);
        std::wstring kind;
        fields >> kind;
        if (kind == L"scheme") {
            Scheme scheme;
            fields >> scheme.Guid >> std::ws;
            std::getline(fields, scheme.Name);
            data.Schemes.push_back(scheme);
        } else if (kind == L"active") {
            fields >> data.Active;
        } else if (kind == L"value") {
            std::wstring scheme, setting;
            Values values;
            fields >> scheme >> setting >> values.Ac >> values.Dc;
            data.Settings[scheme + L" " + setting] = values;
        } else if (kind == L"allow") {
            std::wstring what;
            fields >> what;
            data.SuspendAllowed = data.SuspendAllowed || what == L"suspend";
            data.HibernateAllowed = data.HibernateAllowed || what == L"hibernate";
        } else if (kind == L"aoac") {
            unsigned int flag = 0;
            fields >> flag;
            data.AoAc = static_cast<BYTE>(flag);
        }
    }
    return data;
}

FILETIME DataWritten() {
    WIN32_FILE_ATTRIBUTE_DATA attributes{};
    ::GetFileAttributesExW(Environment(L"ORVALIS_POWRPROF_DATA").c_str(), GetFileExInfoStandard,
                           &attributes);
    return attributes.ftLastWriteTime;
}

// The data, read again whenever the file has changed, so that a benchmark can
// change the values between reads; a switch changes the active scheme until then.
std::mutex dataLock;
PowerData& Data() {
    static PowerData data;
    static FILETIME read{};
    const FILETIME written = DataWritten();
    if (::CompareFileTime(&written, &read) != 0) {
        data = ReadData();
        read = written;
    }
    return data;
}

const Scheme* FindScheme(const PowerData& data, const GUID* guid) {
    if (!guid) {
        return nullptr;
    }
    const std::wstring text = GuidText(*guid);
    for (const Scheme& scheme : data.Schemes) {
        if (scheme.Guid == text) {
            return &scheme;
        }
    }
    return nullptr;
}

// Copies into the caller's buffer, or gives the size it needs.
DWORD Hand(const void* bytes, DWORD size, UCHAR* buffer, DWORD* bufferSize) {
    if (!bufferSize) {
        return ERROR_INVALID_PARAMETER;
    }
    if (!buffer) {
        *bufferSize = size;
        return ERROR_SUCCESS;
    }
    if (*bufferSize < size) {
        *bufferSize = size;
        return ERROR_MORE_DATA;
    }
    std::memcpy(buffer, bytes, size);
    *bufferSize = size;
    return ERROR_SUCCESS;
}

void AppendLog(const std::wstring& line) {
    const std::wstring path = Environment(L"ORVALIS_POWRPROF_LOG");
    HANDLE file = ::CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return;
    }
    const std::string bytes = Utf8(line + L"\n");
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr);
    ::CloseHandle(file);
}

DWORD ReadValueIndex(const GUID* scheme, const GUID* setting, bool ac, DWORD* index) {
    const std::lock_guard lock(dataLock);
    const PowerData& data = Data();
    if (data.Schemes.empty()) {
        return ERROR_CALL_NOT_IMPLEMENTED;
    }
    if (!FindScheme(data, scheme) || !setting || !index) {
        return ERROR_INVALID_PARAMETER;
    }
    const auto found = data.Settings.find(GuidText(*scheme) + L" " + GuidText(*setting));
    if (found == data.Settings.end()) {
        return ERROR_FILE_NOT_FOUND;
    }
    *index = ac ? found->second.Ac : found->second.Dc;
    return ERROR_SUCCESS;
}

} // namespace

extern "C" {

__declspec(dllexport) DWORD WINAPI PowerGetActiveScheme(HKEY, GUID** active) {
    const std::lock_guard lock(dataLock);
    const PowerData& data = Data();
    if (data.Schemes.empty()) {
        return ERROR_CALL_NOT_IMPLEMENTED;
    }
    if (!active) {
        return ERROR_INVALID_PARAMETER;
    }
    *active = static_cast<GUID*>(::LocalAlloc(LMEM_FIXED, sizeof(GUID)));
    if (!*active) {
        return ERROR_NOT_ENOUGH_MEMORY;
    }
    **active = GuidOf(data.Active);
    return ERROR_SUCCESS;
}

__declspec(dllexport) DWORD WINAPI PowerEnumerate(HKEY, const GUID*, const GUID*, DWORD access,
                                                  ULONG index, UCHAR* buffer, DWORD* bufferSize) {
    const std::lock_guard lock(dataLock);
    const PowerData& data = Data();
    if (data.Schemes.empty()) {
        return ERROR_CALL_NOT_IMPLEMENTED;
    }
    if (access != AccessScheme) {
        return ERROR_INVALID_PARAMETER;
    }
    if (index >= data.Schemes.size()) {
        return ERROR_NO_MORE_ITEMS;
    }
    const GUID guid = GuidOf(data.Schemes[index].Guid);
    return Hand(&guid, sizeof guid, buffer, bufferSize);
}

__declspec(dllexport) DWORD WINAPI
    PowerReadFriendlyName(HKEY, const GUID* scheme, const GUID* subgroup, const GUID* setting,
                          UCHAR* buffer, DWORD* bufferSize) {
    const std::lock_guard lock(dataLock);
    const PowerData& data = Data();
    if (data.Schemes.empty()) {
        return ERROR_CALL_NOT_IMPLEMENTED;
    }
    const Scheme* found = FindScheme(data, scheme);
    if (!found || subgroup || setting) { // only schemes' names are served
        return ERROR_FILE_NOT_FOUND;
    }
    return Hand(found->Name.c_str(), DWORD((found->Name.size() + 1) * sizeof(wchar_t)), buffer,
                bufferSize);
}

__declspec(dllexport) DWORD WINAPI PowerReadACValueIndex(HKEY, const GUID* scheme, const GUID*,
                                                         const GUID* setting, DWORD* index) {
    return ReadValueIndex(scheme, setting, true, index);
}

__declspec(dllexport) DWORD WINAPI PowerReadDCValueIndex(HKEY, const GUID* scheme, const GUID*,
                                                         const GUID* setting, DWORD* index) {
    return ReadValueIndex(scheme, setting, false, index);
}

__declspec(dllexport) DWORD WINAPI PowerSetActiveScheme(HKEY, const GUID* scheme) {
    const std::lock_guard lock(dataLock);
    PowerData& data = Data();
    if (data.Schemes.empty()) {
        return ERROR_CALL_NOT_IMPLEMENTED;
    }
    const Scheme* found = FindScheme(data, scheme);
    if (!found) {
        return ERROR_INVALID_PARAMETER;
    }
    data.Active = found->Guid;
    AppendLog(L"PowerSetActiveScheme " + found->Guid);
    return ERROR_SUCCESS;
}

__declspec(dllexport) BOOLEAN WINAPI IsPwrSuspendAllowed() {
    const std::lock_guard lock(dataLock);
    return Data().SuspendAllowed;
}

__declspec(dllexport) BOOLEAN WINAPI IsPwrHibernateAllowed() {
    const std::lock_guard lock(dataLock);
    return Data().HibernateAllowed;
}

// Only the power capabilities are served, and of them only the flag; the rest
// reads as zero.
__declspec(dllexport) LONG WINAPI CallNtPowerInformation(POWER_INFORMATION_LEVEL level, PVOID,
                                                         ULONG, PVOID output, ULONG outputSize) {
    constexpr LONG StatusSuccess = 0;
    constexpr LONG StatusNotImplemented = LONG(0xC0000002);
    constexpr LONG StatusBufferTooSmall = LONG(0xC0000023);
    if (level != SystemPowerCapabilities) {
        return StatusNotImplemented;
    }
    if (!output || outputSize < sizeof(SYSTEM_POWER_CAPABILITIES)) {
        return StatusBufferTooSmall;
    }
    SYSTEM_POWER_CAPABILITIES capabilities{};
    {
        const std::lock_guard lock(dataLock);
        // mingw-w64's structure predates Windows 8: the SDK's AoAc is its spare2[2].
        capabilities.spare2[2] = Data().AoAc;
    }
    std::memcpy(output, &capabilities, sizeof capabilities);
    return StatusSuccess;
}

} // extern "C"
