#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <vector>

#include "base/WindowId.h"
#include "toolkit/HandlerRef.h"
#include "toolkit/Platform.h"

namespace toolkit {

class Form;

// The application object: its title, its forms in creation order, the main loop
// and the handler that reports a failed event in an error box.
class Application {
public:
    explicit Application(Platform& platform);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    std::wstring Title;

    // Creates a form and its window, running its OnCreate; the first form
    // created becomes the main form.
    template <class F, class... Args> F& CreateForm(Args&&... args) {
        auto form = std::make_unique<F>(*this, std::forward<Args>(args)...);
        F& created = *form;
        Adopt(std::move(form));
        return created;
    }

    Form* MainForm() const { return mainForm_; }
    // Shows the main form, then dispatches messages until Terminate.
    void Run();
    // Ends the main loop once the message being handled is done.
    void Terminate();
    bool Terminated() const { return terminated_; }
    void ProcessMessages();
    // Destroys the forms, the last created first.
    void DestroyForms();

    std::wstring ExeName() const;
    WindowId Handle() const;
    Platform& GetPlatform() const { return platform_; }

    // Runs an event handler; a failure it raises is shown in an error box
    // captioned with the title, and the program runs on.
    void Dispatch(HandlerRef handler);
    // A modal error box with one OK button, captioned with the title.
    void ShowError(const std::wstring& text);

    // Called from another thread: runs `work` on the main thread and returns
    // once it has run there. Gives up when `stop` is requested before the main
    // thread has begun the work, as when the main thread is tearing the caller
    // down and will not run the queue again. Tells whether the work ran.
    bool RunOnMainThread(std::function<void()> work, std::stop_token stop);
    // Called from any thread: queues `work` for the main thread and returns at
    // once. The work is dropped when `stop` is requested before it runs.
    void Post(std::function<void()> work, std::stop_token stop);

private:
    struct QueuedWork {
        std::function<void()> Work;
        bool Started = false;
        bool Done = false;
    };

    void Adopt(std::unique_ptr<Form> form);
    void RunQueuedWork();

    Platform& platform_;
    std::vector<std::unique_ptr<Form>> forms_;
    Form* mainForm_ = nullptr;
    bool terminated_ = false;

    std::mutex queueMutex_;
    std::condition_variable_any queueDone_;
    std::deque<QueuedWork*> queue_;
    std::deque<std::pair<std::function<void()>, std::stop_token>> posted_;
};

} // namespace toolkit
