# Cross-compiles for Windows with the mingw-w64 posix-thread compilers, which
# (unlike the win32 thread model) provide std::thread and std::mutex. Included by
# the toolchain file of each processor, which sets CMAKE_SYSTEM_PROCESSOR and _prefix.
set(CMAKE_SYSTEM_NAME Windows)

find_program(CMAKE_C_COMPILER ${_prefix}-gcc-posix)
find_program(CMAKE_CXX_COMPILER ${_prefix}-g++-posix)
find_program(CMAKE_RC_COMPILER ${_prefix}-windres)
# The compiler's wrappers, which index the intermediate code of link-time optimisation too.
find_program(CMAKE_AR ${_prefix}-gcc-ar-posix)
find_program(CMAKE_RANLIB ${_prefix}-gcc-ranlib-posix)
foreach(_tool CMAKE_C_COMPILER CMAKE_CXX_COMPILER CMAKE_RC_COMPILER CMAKE_AR CMAKE_RANLIB)
    if(NOT ${_tool})
        message(FATAL_ERROR "${_tool} for ${_prefix} not found: run scripts/setup")
    endif()
endforeach()

set(CMAKE_FIND_ROOT_PATH /usr/${_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# The tests run under Wine, the 32-bit ones too where the machine runs 32-bit code
# (scripts/lib/i386.sh).
find_program(WINE_EXECUTABLE wine)
if(WINE_EXECUTABLE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${WINE_EXECUTABLE})
endif()
