#include "toolkit/Application.h"

#include <algorithm>

#include "base/Failure.h"
#include "toolkit/Form.h"

namespace toolkit {

Application::Application(Platform& platform) : platform_(platform) {
    platform_.SetWakeHandler([this] { RunQueuedWork(); });
}

Application::~Application() {
    DestroyForms();
    platform_.SetWakeHandler(nullptr);
}

void Application::Adopt(std::unique_ptr<Form> form) {
    Form& created = *form;
    forms_.push_back(std::move(form));
    created.Create();
    if (!mainForm_) {
        mainForm_ = &created;
    }
}

void Application::Run() {
    if (mainForm_) {
        mainForm_->Show();
        // Painted before the loop's first message: what start-up posted runs
        // once the main form is seen.
        mainForm_->Update();
    }
    platform_.RunLoop([this] { return terminated_; });
}

// Only the flag: a quit message left in the queue would end the first modal
// loop after the main one, such as the error box of a save that fails while
// the windows are destroyed.
void Application::Terminate() {
    terminated_ = true;
}

void Application::ProcessMessages() {
    platform_.ProcessPendingMessages();
}

void Application::DestroyForms() {
    while (!forms_.empty()) {
        forms_.back()->Destroy();
        forms_.pop_back();
    }
    mainForm_ = nullptr;
}

std::wstring Application::ExeName() const {
    return platform_.ExecutablePath();
}

WindowId Application::Handle() const {
    return platform_.ApplicationWindow();
}

void Application::Dispatch(HandlerRef handler) {
    try {
        handler();
    } catch (const Failure& failure) {
        ShowError(failure.Message());
    } catch (const std::exception& failure) {
        const std::string what = failure.what();
        ShowError(std::wstring(what.begin(), what.end()));
    }
}

void Application::ShowError(const std::wstring& text) {
    const WindowId owner = mainForm_ && mainForm_->Visible() ? mainForm_->Handle() : Handle();
    platform_.ShowErrorBox(owner, Title, text);
}

bool Application::RunOnMainThread(std::function<void()> work, std::stop_token stop) {
    QueuedWork item{std::move(work)};
    std::unique_lock lock(queueMutex_);
    queue_.push_back(&item);
    platform_.WakeMainThread();
    queueDone_.wait(lock, stop, [&] { return item.Done; });
    if (!item.Started) {
        queue_.erase(std::find(queue_.begin(), queue_.end(), &item));
        return false;
    }
    // Begun: the main thread refers to the item until it is done.
    queueDone_.wait(lock, [&] { return item.Done; });
    return true;
}

void Application::Post(std::function<void()> work, std::stop_token stop) {
    {
        std::lock_guard lock(queueMutex_);
        posted_.emplace_back(std::move(work), std::move(stop));
    }
    platform_.WakeMainThread();
}

void Application::RunQueuedWork() {
    std::unique_lock lock(queueMutex_);
    while (!posted_.empty()) {
        auto [work, stop] = std::move(posted_.front());
        posted_.pop_front();
        if (stop.stop_requested()) {
            continue;
        }
        lock.unlock();
        Dispatch(work);
        lock.lock();
    }
    while (!queue_.empty()) {
        QueuedWork* item = queue_.front();
        queue_.pop_front();
        item->Started = true;
        lock.unlock();
        Dispatch(item->Work);
        lock.lock();
        item->Done = true;
        queueDone_.notify_all();
    }
}

} // namespace toolkit
