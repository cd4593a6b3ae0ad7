#include <gtest/gtest.h>

#include "system/win32/Win32NamedMutexes.h"

namespace {

TEST(NamedMutexWin32, SecondCreationSeesTheFirstUntilItIsClosed) {
    sys::Win32NamedMutexes mutexes;
    auto first = mutexes.CreateNamedMutex(L"OrvalisTestMutex");
    ASSERT_TRUE(first.Handle);
    EXPECT_FALSE(first.AlreadyExisted);

    auto second = mutexes.CreateNamedMutex(L"OrvalisTestMutex");
    EXPECT_TRUE(second.AlreadyExisted);

    first.Handle.reset();
    second.Handle.reset();
    EXPECT_FALSE(mutexes.CreateNamedMutex(L"OrvalisTestMutex").AlreadyExisted);
}

// The program's own mutex is left for the process's end to release.
TEST(NamedMutexWin32, AMutexKeptUntilTheProcessEndsStaysHeld) {
    sys::Win32NamedMutexes mutexes;
    auto kept = mutexes.CreateNamedMutex(L"OrvalisKeptTestMutex");
    ASSERT_TRUE(kept.Handle);
    mutexes.KeepUntilProcessEnds(std::move(kept.Handle));
    EXPECT_TRUE(mutexes.CreateNamedMutex(L"OrvalisKeptTestMutex").AlreadyExisted);
}

} // namespace
