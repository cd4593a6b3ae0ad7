#include "system/win32/Win32ShellLinks.h"

#include <windows.h>

#include <shlobj.h>

#include "texts/Texts.h"
#include "win32/ComApartment.h"
#include "win32/ComPointer.h"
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

// Whether the shortcut at the path already starts that target, with no
// arguments, in that folder: saving it again would change nothing but its time.
bool AlreadyThere(const std::wstring& linkPath, const std::wstring& target,
                  const std::wstring& workingDirectory) {
    const win32::ComPointer<IShellLinkW> link = NewLink();
    win32::ComPointer<IPersistFile> file;
    if (FAILED(link->QueryInterface(IID_IPersistFile, file.Out())) ||
        FAILED(file->Load(linkPath.c_str(), STGM_READ))) {
        return false;
    }
    wchar_t text[MAX_PATH + 1] = {};
    if (FAILED(link->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH)) || target != text) {
        return false;
    }
    if (FAILED(link->GetWorkingDirectory(text, MAX_PATH)) || workingDirectory != text) {
        return false;
    }
    return SUCCEEDED(link->GetArguments(text, MAX_PATH)) && text[0] == L'\0';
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
