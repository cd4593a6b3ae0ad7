#pragma once

#include "system/System.h"
#include "system/fake/FakeBrightnessDevices.h"
#include "system/fake/FakeConsoleRunner.h"
#include "system/fake/FakeDesktop.h"
#include "system/fake/FakeFileSystem.h"
#include "system/fake/FakeHotKeys.h"
#include "system/fake/FakeKeyboard.h"
#include "system/fake/FakeNamedMutexes.h"
#include "system/fake/FakeOsVersion.h"
#include "system/fake/FakePointerHook.h"
#include "system/fake/FakePowerCalls.h"
#include "system/fake/FakePowerSchemes.h"
#include "system/fake/FakeShell.h"
#include "system/fake/FakeShellFolders.h"
#include "system/fake/FakeShellLinks.h"
#include "system/fake/FakeSpeakerMute.h"
#include "system/fake/FakeSystemCommands.h"
#include "system/fake/FakeWaitableObjects.h"

namespace sys {

// Every fake service, and the System view of them a program is built on.
struct FakeSystem {
    FakeNamedMutexes Mutexes;
    FakeShellFolders Folders;
    FakeFileSystem Files;
    FakeDesktop Desktop;
    FakeHotKeys HotKeys;
    FakePowerCalls Power;
    FakeWaitableObjects Waitables;

    FakeConsoleRunner Console;
    FakePowerSchemes Schemes;
    FakeBrightnessDevices Brightness;
    FakeOsVersion Version;
    FakeShellLinks Links;
    FakeKeyboard Keyboard;
    FakeSystemCommands Commands;
    FakeShell Shell;
    FakePointerHook Hook;
    FakeSpeakerMute Speaker;

    System View() {
        return {Mutexes,    Folders, Files, Desktop,  HotKeys,  Power, Waitables, Console, Schemes,
                Brightness, Version, Links, Keyboard, Commands, Shell, Hook,      Speaker};
    }
};

} // namespace sys
