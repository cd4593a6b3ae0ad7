#include "toolkit/headless/HeadlessPlatform.h"


namespace toolkit {

class HeadlessPlatform::HeadlessWindow : public NativeWindow {
public:
    explicit HeadlessWindow(WindowRecord& record) : record_(record) {}
    ~HeadlessWindow() override { record_.Destroyed = true; }
    WindowId Handle() const override { return record_.Id; }
    void SetBounds(const Bounds& bounds) override { record_.Bounds = bounds; }
    void SetVisible(bool visible) override { record_.Visible = visible; }
    void SetColor(::Color color) override { record_.Color = color; }
    void SetDoubleBuffered(bool on) override { record_.DoubleBuffered = on; }
    void SetAlphaBlend(bool on, std::uint8_t value) override {
        record_.AlphaBlend = on;
        record_.AlphaBlendValue = value;
    }

private:
    WindowRecord& record_;
};

class HeadlessPlatform::HeadlessTimer : public NativeTimer {
public:
    HeadlessTimer(HeadlessPlatform& platform, int id) : platform_(platform), id_(id) {}
    ~HeadlessTimer() override { platform_.timers_.erase(id_); }
    void Start(unsigned intervalMs) override {
        TimerRecord& timer = platform_.timers_.at(id_);
        timer.Interval = intervalMs;
        timer.Due = platform_.now_ + intervalMs;
        timer.Running = true;
    }
    void Stop() override { platform_.timers_.at(id_).Running = false; }

private:
    HeadlessPlatform& platform_;
    int id_;
};

HeadlessPlatform::HeadlessPlatform() {
    applicationWindow_ = nextId_++;
}

HeadlessPlatform::~HeadlessPlatform() = default;

std::unique_ptr<NativeWindow> HeadlessPlatform::CreateNativeWindow(const CreateParams& params,
                                                                   WindowEvents& events) {
    const WindowId id = nextId_++;
    WindowRecord& record = windows_[id];
    record.Id = id;
    record.Params = params;
    record.Bounds = params.Bounds;
    record.Color = params.Color;
    record.Events = &events;
    return std::make_unique<HeadlessWindow>(record);
}

std::vector<WindowId> HeadlessPlatform::WindowsInCreationOrder() const {
    std::vector<WindowId> ids;
    for (const auto& [id, record] : windows_) {
        ids.push_back(id);
    }
    return ids;
}

void HeadlessPlatform::RequestClose(WindowId id) {
    WindowRecord& record = windows_.at(id);
    if (!record.Destroyed) {
        record.Events->CloseRequested();
    }
}

std::unique_ptr<NativeTimer> HeadlessPlatform::CreateNativeTimer(std::function<void()> onTick) {
    const int id = nextTimer_++;
    timers_[id].OnTick = std::move(onTick);
    return std::make_unique<HeadlessTimer>(*this, id);
}

void HeadlessPlatform::Advance(unsigned milliseconds) {
    const std::uint64_t end = now_ + milliseconds;
    for (;;) {
        // The earliest due tick first; ties go to the timer made first.
        auto next = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            if (it->second.Running && it->second.Due <= end &&
                (next == timers_.end() || it->second.Due < next->second.Due)) {
                next = it;
            }
        }
        if (next == timers_.end()) {
            break;
        }
        now_ = next->second.Due;
        next->second.Due += next->second.Interval;
        auto onTick = next->second.OnTick; // the tick may destroy its timer
        onTick();
        ProcessPendingMessages();
    }
    now_ = end;
}

void HeadlessPlatform::RunLoop(const std::function<bool()>& terminated) {
    if (!terminated()) {
        ProcessPendingMessages();
    }
}

void HeadlessPlatform::ProcessPendingMessages() {
    if (wakePending_.exchange(false) && wakeHandler_) {
        wakeHandler_();
    }
}

void HeadlessPlatform::WakeMainThread() {
    wakePending_ = true;
}

void HeadlessPlatform::SetWakeHandler(std::function<void()> handler) {
    wakeHandler_ = std::move(handler);
}

void HeadlessPlatform::ShowErrorBox(WindowId owner, const std::wstring& caption,
                                    const std::wstring& text) {
    errorBoxes_.push_back({owner, caption, text});
}

} // namespace toolkit
