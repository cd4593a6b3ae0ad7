#pragma once

#include "system/BrightnessDevices.h"
#include "system/ConsoleRunner.h"
#include "system/Desktop.h"
#include "system/FileSystem.h"
#include "system/HotKeys.h"
#include "system/Keyboard.h"
#include "system/NamedMutexes.h"
#include "system/OsVersion.h"
#include "system/PointerHook.h"
#include "system/PowerCalls.h"
#include "system/PowerSchemes.h"
#include "system/Shell.h"
#include "system/ShellFolders.h"
#include "system/ShellLinks.h"
#include "system/SpeakerMute.h"
#include "system/SystemCommands.h"
#include "system/WaitableObjects.h"

namespace sys {

// The operating-system services the program uses, wired once by the entry
// point (real) or by a test (fakes).
struct System {
    sys::NamedMutexes& Mutexes;
    sys::ShellFolders& Folders;
    sys::FileSystem& Files;
    sys::Desktop& Desktop;
    sys::HotKeys& HotKeys;
    sys::PowerCalls& Power;
    sys::WaitableObjects& Waitables;
    sys::ConsoleRunner& Console;
    sys::PowerSchemes& Schemes;
    sys::BrightnessDevices& Brightness;
    sys::OsVersion& Version;
    sys::ShellLinks& Links;
    sys::Keyboard& Keyboard;
    sys::SystemCommands& Commands;
    sys::Shell& Shell;
    sys::PointerHook& Hook;
    sys::SpeakerMute& Speaker;
};

} // namespace sys
