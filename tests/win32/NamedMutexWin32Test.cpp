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

} // namespace
