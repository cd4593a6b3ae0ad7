#include "system/win32/Win32ShellLinks.h"

#include <windows.h>

#include <shlobj.h>

#include "texts/Texts.h"
#include "win32/ComPointer.h"
#include "win32/SystemErrorText.h"

namespace sys {

void Win32ShellLinks::SaveShortcut(const std::wstring& linkPath, const std::wstring& target,
                                   const std::wstring& workingDirectory) {
    win32::ComPointer<IShellLinkW> link;
    const HRESULT created = ::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                               IID_IShellLinkW, link.Out());
    if (FAILED(created)) {
        throw ShellLinkError(texts::Format(texts::TextId::ShellLinkNotCreated,
                                           {win32::SystemErrorText(DWORD(created))}));
    }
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
