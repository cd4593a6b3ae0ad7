// The Windows entry point: wires the real back ends to the program.
#include <windows.h>

#include <string_view>

#include "app/Program.h"
#include "base/Failure.h"
#include "base/ProgramInfo.h"
#include "session/StartupShortcut.h"
#include "system/power/SystemPowerCalls.h"
#include "system/power/SystemPowerSchemes.h"
#include "system/win32/Win32BrightnessDevices.h"
#include "system/win32/Win32ConsoleRunner.h"
#include "system/win32/Win32Desktop.h"
#include "system/win32/Win32FileSystem.h"
#include "system/win32/Win32HotKeys.h"
#include "system/win32/Win32Keyboard.h"
#include "system/win32/Win32NamedMutexes.h"
#include "system/win32/Win32OsVersion.h"
#include "system/win32/Win32PointerHook.h"
#include "system/win32/Win32PowerPrimitives.h"
#include "system/win32/Win32Shell.h"
#include "system/win32/Win32ShellFolders.h"
#include "system/win32/Win32ShellLinks.h"
#include "system/win32/Win32SpeakerMute.h"
#include "system/win32/Win32SystemCommands.h"
#include "system/win32/Win32WaitableObjects.h"
#include "toolkit/win32/Win32Platform.h"
#include "win32/ComApartment.h"

#ifdef ORVALIS_RECORD_ACTIONS
// The end-to-end tests' build: final actions go to the action log.
#include "system/win32/recording/RecordingBackEnds.h"
using PowerPrimitives = sys::RecordingPowerPrimitives;
using WaitableObjects = sys::RecordingWaitableObjects;
using Keyboard = sys::RecordingKeyboard;
using SystemCommands = sys::RecordingSystemCommands;
using Shell = sys::RecordingShell;
using SpeakerMute = sys::RecordingSpeakerMute;
#else
using PowerPrimitives = sys::Win32PowerPrimitives;
using WaitableObjects = sys::Win32WaitableObjects;
using Keyboard = sys::Win32Keyboard;
using SystemCommands = sys::Win32SystemCommands;
using Shell = sys::Win32Shell;
using SpeakerMute = sys::Win32SpeakerMute;
#endif

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int) {
    win32::ComApartment com; // entered on first use
    sys::Win32NamedMutexes mutexes;
    sys::Win32ShellFolders folders;
    sys::Win32FileSystem files;
    // The installer's uninstall runs the program so: it takes away what it added itself,
    // the start-up shortcut (the settings file is the user's data and stays).
    if (std::wstring_view(commandLine) == L"/uninstall") {
        if (const auto startup = folders.SpecialFolderPath(sys::UserFolder::Startup, false)) {
            session::RemoveStartupShortcut(files, *startup);
        }
        return 0;
    }
    sys::Win32Desktop desktop;
    sys::Win32HotKeys hotKeys;
    PowerPrimitives powerPrimitives;
    sys::SystemPowerCalls power(powerPrimitives);
    WaitableObjects waitables;
    sys::Win32ConsoleRunner console;
    sys::SystemPowerSchemes schemes(powerPrimitives);
    sys::Win32BrightnessDevices brightness;
    sys::Win32OsVersion version;
    sys::Win32ShellLinks links;
    Keyboard keyboard;
    SystemCommands commands;
    Shell shell;
    sys::Win32PointerHook hook;
    SpeakerMute speaker;
    sys::System system{mutexes,   folders,  files,   desktop,    hotKeys, power,
                       waitables, console,  schemes, brightness, version, links,
                       keyboard,  commands, shell,   hook,       speaker};
    toolkit::Win32Platform platform(ProgramName);
    try {
        app::Program program(platform, system);
        return program.Main();
    } catch (const Failure& failure) {
        // Only a failure to make the windows themselves gets this far.
        ::MessageBoxW(nullptr, failure.Message().c_str(), ProgramName, MB_OK | MB_ICONERROR);
        return 1;
    }
}
