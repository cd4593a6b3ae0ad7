#include "system/win32/Win32ShellLinks.h"

#include <windows.h>

#include <shlobj.h>

#include <optional>

#include "texts/Texts.h"
#include "win32/ComApartment.h"
#include "win32/ComPointer.h"
#include "win32/ScopedHandles.h"
#include "win32/SystemErrorText.h"

namespace sys {

namespace {

win32::ComPointer<IShellLinkW> NewLink() {
    win32::ComPointer<IShellLinkW> link;
    const HRESULT created =
        win32::ComApartment::CreateInstance(CLSID_ShellLink, IID_IShellLinkW, link.Out());
    if (FAILED(created)) {
        throw ShellLinkError(texts::Format(texts::TextId::ShellLinkNotCreated,
                                           {win32::SystemErrorText(DWORD(created))}));
    }
    return link;
}

// The header of a shortcut file ([MS-SHLLINK] 2.1) holds how its target runs:
// the run flags a person may set in its properties, the show command and the
// hot key. Read from the file, for not every shell's link object loads them
// back (Wine's keeps neither the show command nor the run flags).
struct LinkHeader {
    DWORD Flags = 0;
    DWORD ShowCommand = 0;
    WORD HotKey = 0;
};

std::optional<LinkHeader> ReadHeader(const std::wstring& linkPath) {
    const win32::ScopedFile file(::CreateFileW(linkPath.c_str(), GENERIC_READ, FILE_SHARE_READ,
                                               nullptr, OPEN_EXISTING, 0, nullptr));
    BYTE bytes[0x4C];
    DWORD read = 0;
    if (!file.valid() || !::ReadFile(file.get(), bytes, sizeof bytes, &read, nullptr) ||
        read != sizeof bytes || bytes[0] != sizeof bytes) {
        return std::nullopt;
    }
    const auto field = [&bytes](int offset, int size) {
        DWORD value = 0;
        for (int i = size - 1; i >= 0; --i) {
            value = value << 8 | bytes[offset + i];
        }
        return value;
    };
    return LinkHeader{field(0x14, 4), field(0x3C, 4), WORD(field(0x40, 2))};
}

// The ways to run the target that a person may pick in the shortcut's properties.
constexpr DWORD RunFlags =
    DWORD(SLDF_RUNAS_USER) | DWORD(SLDF_RUN_IN_SEPARATE) | DWORD(SLDF_RUN_WITH_SHIMLAYER);

// Whether the shortcut at the path is already what a save would make of it:
// that target in that folder, and nothing else set (no arguments, comment,
// icon, hot key, show command or way to run). Saving it again would then
// change nothing but its time.
bool AlreadyThere(const std::wstring& linkPath, const std::wstring& target,
                  const std::wstring& workingDirectory) {
    const std::optional<LinkHeader> header = ReadHeader(linkPath);
    if (!header || (header->Flags & RunFlags) || header->ShowCommand != SW_SHOWNORMAL ||
        header->HotKey != 0) {
        return false;
    }
    const win32::ComPointer<IShellLinkW> link = NewLink();
    win32::ComPointer<IPersistFile> file;
    if (FAILED(link->QueryInterface(IID_IPersistFile, file.Out())) ||
        FAILED(file->Load(linkPath.c_str(), STGM_READ))) {
        return false;
    }
    // A text of the shortcut, none when it cannot be read.
    const auto text = [](const auto& get) -> std::optional<std::wstring> {
        wchar_t buffer[MAX_PATH + 1] = {};
        if (FAILED(get(buffer))) {
            return std::nullopt;
        }
        return buffer;
    };
    int iconIndex = 0;
    return text([&](wchar_t* buffer) {
               return link->GetPath(buffer, MAX_PATH, nullptr, SLGP_RAWPATH);
           }) == target &&
           text([&](wchar_t* buffer) { return link->GetWorkingDirectory(buffer, MAX_PATH); }) ==
               workingDirectory &&
           text([&](wchar_t* buffer) { return link->GetArguments(buffer, MAX_PATH); }) == L"" &&
           text([&](wchar_t* buffer) { return link->GetDescription(buffer, MAX_PATH); }) == L"" &&
           text([&](wchar_t* buffer) {
               return link->GetIconLocation(buffer, MAX_PATH, &iconIndex);
           }) == L"";
}

} // namespace

void Win32ShellLinks::SaveShortcut(const std::wstring& linkPath, const std::wstring& target,
                                   const std::wstring& workingDirectory) {
    if (AlreadyThere(linkPath, target, workingDirectory)) {
        return;
    }
    // A fresh object, so that nothing of a shortcut read above is kept.
    const win32::ComPointer<IShellLinkW> link = NewLink();
    win32::ComPointer<IPersistFile> file;
    if (FAILED(link->QueryInterface(IID_IPersistFile, file.Out()))) {
        return;
    }
    // A shortcut that cannot be set up or saved is simply not there.
    link->SetPath(target.c_str());
    link->SetWorkingDirectory(workingDirectory.c_str());
    file->Save(linkPath.c_str(), FALSE);
}

} // namespace sys
