// The Windows entry point: wires the real back ends to the program.
#include <windows.h>

#include "app/Program.h"
#include "base/Failure.h"
#include "system/win32/ComApartment.h"
#include "system/win32/SystemPowerCalls.h"
#include "system/win32/Win32BrightnessDevices.h"
#include "system/win32/Win32ConsoleRunner.h"
#include "system/win32/Win32Desktop.h"
#include "system/win32/Win32FileSystem.h"
#include "system/win32/Win32HotKeys.h"
#include "system/win32/Win32Keyboard.h"
#include "system/win32/Win32NamedMutexes.h"
#include "system/win32/Win32OsVersion.h"
#include "system/win32/Win32PowerPrimitives.h"
#include "system/win32/Win32Shell.h"
#include "system/win32/Win32ShellFolders.h"
#include "system/win32/Win32ShellLinks.h"
#include "system/win32/Win32SystemCommands.h"
#include "system/win32/Win32WaitableObjects.h"
#include "toolkit/win32/Win32Platform.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    sys::ComApartment com;
    sys::Win32NamedMutexes mutexes;
    sys::Win32ShellFolders folders;
    sys::Win32FileSystem files;
    sys::Win32Desktop desktop;
    sys::Win32HotKeys hotKeys;
    sys::Win32PowerPrimitives powerPrimitives;
    sys::SystemPowerCalls power(powerPrimitives);
    sys::Win32WaitableObjects waitables;
    sys::Win32ConsoleRunner console;
    sys::Win32BrightnessDevices brightness;
    sys::Win32OsVersion version;
    sys::Win32ShellLinks links;
    sys::Win32Keyboard keyboard;
    sys::Win32SystemCommands commands;
    sys::Win32Shell shell;
    sys::System system{mutexes, folders,    files,   desktop, hotKeys,  power,    waitables,
                       console, brightness, version, links,   keyboard, commands, shell};
    toolkit::Win32Platform platform(L"Orvalis");
    try {
        Program program(platform, system);
        return program.Main();
    } catch (const Failure& failure) {
        // Only a failure to make the windows themselves gets this far.
        ::MessageBoxW(nullptr, failure.Message().c_str(), L"Orvalis", MB_OK | MB_ICONERROR);
        return 1;
    }
}
