# GoogleTest is built from the system's sources, for Linux and for Windows alike.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# orvalis_add_test(NAME name LABELS ring subsystem... SOURCES ... LIBRARIES ...)
# One GoogleTest executable, registered as one CTest entry with its labels.
function(orvalis_add_test)
    cmake_parse_arguments(T "" "NAME" "LABELS;SOURCES;LIBRARIES" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBRARIES} GTest::gtest GTest::gmock GTest::gtest_main)
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    # A hang (a thread never joined, a lost wake-up) fails instead of stalling the run.
    set_tests_properties(${T_NAME} PROPERTIES LABELS "${T_LABELS}" TIMEOUT 120)
    if(WIN32)
        set_tests_properties(${T_NAME} PROPERTIES
            FIXTURES_REQUIRED wine_prefix
            RESOURCE_LOCK wine_prefix
            ENVIRONMENT "WINEPREFIX=${ORVALIS_WINEPREFIX};WINEDEBUG=-all"
            TIMEOUT 300)
    endif()
endfunction()

# orvalis_fake_powrprof(source): the power-profile library's test stand-in, powrprof.dll.
function(orvalis_fake_powrprof source)
    add_library(fake_powrprof SHARED ${source})
    set_target_properties(fake_powrprof PROPERTIES PREFIX "")
    target_include_directories(fake_powrprof PRIVATE ${PROJECT_SOURCE_DIR}/src)
    if(CMAKE_SIZEOF_VOID_P EQUAL 4)
        # Its calls are stdcall, which the 32-bit linker exports as "Name@bytes": the
        # program looks them up by the plain name, as in the system's library.
        target_link_options(fake_powrprof PRIVATE -Wl,--kill-at)
    endif()
endfunction()
