#include "system/win32/ConsoleChild.h"

#include <mutex>
#include <vector>

namespace sys {

namespace {

// Vista and later let a new process inherit only the handles in a list. The calls
// are looked up, and their types and the list's attribute spelled out here, as the
// XP build's headers declare none of them.
using InitializeListCall = BOOL(WINAPI*)(void* list, DWORD count, DWORD flags, SIZE_T* size);
using UpdateListCall = BOOL(WINAPI*)(void* list, DWORD flags, DWORD_PTR attribute, void* value,
                                     SIZE_T size, void* previous, SIZE_T* returned);
using DeleteListCall = void(WINAPI*)(void* list);

constexpr DWORD_PTR HandleListAttribute = 0x20002; // PROC_THREAD_ATTRIBUTE_HANDLE_LIST

// STARTUPINFOEXW.
struct StartupWithList {
    STARTUPINFOW Startup;
    void* Attributes;
};

template <class Call> Call Kernel32Call(const char* name) {
    return reinterpret_cast<Call>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), name)));
}

// The attributes of a new process that inherits the one handle given and no other.
class InheritOnly {
public:
    explicit InheritOnly(HANDLE handle) : handle_(handle) {
        static const auto initialize =
            Kernel32Call<InitializeListCall>("InitializeProcThreadAttributeList");
        static const auto update = Kernel32Call<UpdateListCall>("UpdateProcThreadAttribute");
        if (!initialize || !update || !Delete()) {
            return;
        }
        SIZE_T size = 0;
        initialize(nullptr, 1, 0, &size);
        storage_.resize(size);
        if (!initialize(storage_.data(), 1, 0, &size)) {
            return;
        }
        list_ = storage_.data();
        if (!update(list_, 0, HandleListAttribute, &handle_, sizeof(handle_), nullptr, nullptr)) {
            Delete()(list_);
            list_ = nullptr;
        }
    }
    InheritOnly(const InheritOnly&) = delete; // the list points at handle_
    InheritOnly& operator=(const InheritOnly&) = delete;
    ~InheritOnly() {
        if (list_) {
            Delete()(list_);
        }
    }

    // Null where the system has no such list (XP).
    void* List() const { return list_; }

private:
    static DeleteListCall Delete() {
        static const auto remove = Kernel32Call<DeleteListCall>("DeleteProcThreadAttributeList");
        return remove;
    }

    HANDLE handle_;
    std::vector<unsigned char> storage_;
    void* list_ = nullptr;
};

// Without the list a child inherits every inheritable handle of the program: runs are
// started one at a time, so that no other run's pipe end is inheritable meanwhile.
std::mutex& StartWithoutListLock() {
    static std::mutex lock;
    return lock;
}

// A job whose processes all end when its handle is closed; empty where the system
// gives none.
win32::ScopedHandle KillOnCloseJob() {
    win32::ScopedHandle job(::CreateJobObjectW(nullptr, nullptr));
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (job && !::SetInformationJobObject(job.get(), JobObjectExtendedLimitInformation, &limits,
                                          sizeof(limits))) {
        job.reset();
    }
    return job;
}

} // namespace

ConsoleChild::ConsoleChild(const std::wstring& program, std::wstring commandLine,
                           const std::wstring& folder, HANDLE output) {
    StartupWithList info{};
    info.Startup.cb = sizeof(info.Startup);
    info.Startup.dwFlags = STARTF_USESTDHANDLES;
    info.Startup.hStdOutput = output;
    info.Startup.hStdError = output;
    // Started suspended, so that it starts nothing before it is in its job. It gets
    // a console without a window: nothing flashes on screen, and it still writes in
    // the console code page.
    DWORD flags = CREATE_NO_WINDOW | CREATE_SUSPENDED;
    const InheritOnly inherited(output);
    std::unique_lock oneAtATime(StartWithoutListLock(), std::defer_lock);
    if (inherited.List()) {
        info.Startup.cb = sizeof(info);
        info.Attributes = inherited.List();
        flags |= EXTENDED_STARTUPINFO_PRESENT;
    } else {
        oneAtATime.lock();
    }
    ::SetHandleInformation(output, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    // The application name is the full path, so nothing is searched for.
    PROCESS_INFORMATION child{};
    const BOOL started =
        ::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, flags,
                         nullptr, folder.c_str(), &info.Startup, &child);
    ::SetHandleInformation(output, HANDLE_FLAG_INHERIT, 0);
    if (!started) {
        return;
    }
    process_.reset(child.hProcess);
    const win32::ScopedHandle thread(child.hThread);
    // A program that runs in a job of its own cannot put its children in another
    // before Windows 8: there the child runs outside one.
    job_ = KillOnCloseJob();
    if (job_ && !::AssignProcessToJobObject(job_.get(), process_.get())) {
        job_.reset();
    }
    ::ResumeThread(thread.get());
}

void ConsoleChild::End() {
    ::TerminateProcess(process_.get(), 1);
    job_.reset();
    ::WaitForSingleObject(process_.get(), 1000);
}

} // namespace sys
