#pragma once

#include <windows.h>

#include <string>

#include "win32/ScopedHandles.h"

namespace sys {

// One run of a console tool: started with no window and with its output and
// errors going to one handle, the only one it inherits, and held in a job that
// ends it, and everything it started, when the run is ended or this goes.
class ConsoleChild {
public:
    // `output` need not be inheritable: it is made so only while the child starts.
    // Empty when the program cannot be started.
    ConsoleChild(const std::wstring& program, std::wstring commandLine, const std::wstring& folder,
                 HANDLE output);

    explicit operator bool() const { return static_cast<bool>(process_); }
    HANDLE Process() const { return process_.get(); }
    // Ends the child and everything it started.
    void End();

private:
    win32::ScopedHandle job_; // empty where the child could not be put in one
    win32::ScopedHandle process_;
};

} // namespace sys
