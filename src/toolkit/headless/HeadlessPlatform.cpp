#include "toolkit/headless/HeadlessPlatform.h"

#include <algorithm>
#include <utility>

#include "toolkit/headless/RasterPaintDevice.h"

namespace toolkit {

class HeadlessPlatform::HeadlessWindow : public NativeWindow {
public:
    explicit HeadlessWindow(WindowRecord& record) : record_(record) {
        record_.Raster = Bitmap(record_.Bounds.Width, record_.Bounds.Height, 0);
    }
    ~HeadlessWindow() override {
        record_.Destroyed = true;
        record_.HasCapture = false;
    }
    WindowId Handle() const override { return record_.Id; }
    void SetBounds(const Bounds& bounds) override {
        if (bounds.Width != record_.Bounds.Width || bounds.Height != record_.Bounds.Height) {
            record_.Raster = Bitmap(bounds.Width, bounds.Height, 0);
            record_.Texts.clear();
        }
        record_.Bounds = bounds;
    }
    void SetVisible(bool visible) override {
        record_.Visible = visible;
        if (visible) {
            Invalidate({0, 0, record_.Bounds.Width, record_.Bounds.Height});
        }
    }
    void BringToFront() override { ++record_.BroughtToFront; }
    void SetColor(::Color color) override {
        record_.Color = color;
        Invalidate({0, 0, record_.Bounds.Width, record_.Bounds.Height});
    }
    void Invalidate(const Rect& area) override { record_.Invalid = record_.Invalid.Union(area); }
    void PaintNow(const Rect& area, const std::function<void(PaintDevice&)>& paint) override {
        if (record_.Visible) {
            RasterPaintDevice device(record_.Raster, record_.Texts);
            device.SetClip(area);
            paint(device);
        }
    }
    void CapturePointer(bool on) override { record_.HasCapture = on; }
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

class HeadlessPlatform::HeadlessTrayIcon : public NativeTrayIcon {
public:
    HeadlessTrayIcon(HeadlessPlatform& platform, std::size_t index)
        : platform_(platform), index_(index) {}
    ~HeadlessTrayIcon() override {
        Record().Visible = false;
        Record().Events = nullptr;
    }
    void SetIcon(const Icon& icon) override { Record().Icon = icon; }
    void SetHint(const std::wstring& hint) override { Record().Hint = hint; }
    void SetVisible(bool visible) override { Record().Visible = visible; }
    void ShowMenu(const std::vector<MenuEntry>& entries) override { Record().OpenMenu = entries; }

private:
    TrayRecord& Record() { return platform_.trays_[index_]; }

    HeadlessPlatform& platform_;
    std::size_t index_;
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

std::unique_ptr<NativeTrayIcon> HeadlessPlatform::CreateNativeTrayIcon(TrayIconEvents& events) {
    trays_.push_back({});
    trays_.back().Events = &events;
    return std::make_unique<HeadlessTrayIcon>(*this, trays_.size() - 1);
}

void HeadlessPlatform::ClickTrayIcon(int index) {
    const TrayRecord& tray = trays_.at(index);
    if (tray.Visible && tray.Events) {
        tray.Events->Clicked();
    }
}

void HeadlessPlatform::RightClickTrayIcon(int index) {
    const TrayRecord& tray = trays_.at(index);
    if (tray.Visible && tray.Events) {
        tray.Events->MenuRequested();
    }
}

void HeadlessPlatform::ChooseTrayMenuItem(int trayIndex, int itemIndex) {
    TrayRecord& tray = trays_.at(trayIndex);
    const std::vector<MenuEntry> menu = std::exchange(tray.OpenMenu, {});
    if (itemIndex < int(menu.size()) && menu[itemIndex].Enabled && tray.Events) {
        tray.Events->MenuItemChosen(itemIndex);
    }
}

void HeadlessPlatform::PressHotKey(WindowId id, int hotKeyId) {
    WindowRecord& record = windows_.at(id);
    if (!record.Destroyed) {
        record.Events->HotKeyPressed(hotKeyId);
    }
}

void HeadlessPlatform::ResumeSession(WindowId id) {
    WindowRecord& record = windows_.at(id);
    if (!record.Destroyed && record.Params.SessionNotifications) {
        record.Events->SessionResumed();
    }
}

void HeadlessPlatform::Pause(unsigned milliseconds) {
    // Ticks falling due meanwhile wait for the next Advance, as real ones wait
    // for the message loop.
    Pauses.push_back(milliseconds);
    now_ += milliseconds;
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
        now_ = std::max(now_, next->second.Due);
        next->second.Due = now_ + next->second.Interval;
        auto onTick = next->second.OnTick; // the tick may destroy its timer
        onTick();
        ProcessPendingMessages();
    }
    now_ = std::max(now_, end);
}

void HeadlessPlatform::RunLoop(const std::function<bool()>& terminated) {
    if (!terminated()) {
        ProcessPendingMessages();
    }
}

void HeadlessPlatform::ProcessPendingMessages() {
    if (WhileProcessingMessages) {
        auto during = WhileProcessingMessages; // it may replace itself
        during();
    }
    if (wakePending_.exchange(false) && wakeHandler_) {
        wakeHandler_();
    }
    PaintPending();
}

void HeadlessPlatform::PaintPending() {
    for (auto& [id, record] : windows_) {
        if (record.Destroyed || !record.Visible || record.Invalid.Empty()) {
            continue;
        }
        const Rect area =
            record.Invalid.Intersect({0, 0, record.Raster.Width(), record.Raster.Height()});
        record.Invalid = {};
        if (!area.Empty()) {
            RasterPaintDevice device(record.Raster, record.Texts);
            record.Events->PaintArea(device, area);
        }
    }
}

std::vector<std::wstring> HeadlessPlatform::Texts(WindowId id) const {
    std::vector<std::wstring> texts;
    for (const DrawnText& text : windows_.at(id).Texts) {
        texts.push_back(text.Text);
    }
    return texts;
}

WindowId HeadlessPlatform::CaptureWindow() const {
    for (const auto& [id, record] : windows_) {
        if (record.HasCapture) {
            return id;
        }
    }
    return 0;
}

// A point given in one window's client area, in another's.
Point HeadlessPlatform::PointIn(WindowId target, WindowId source, int x, int y) const {
    const Bounds& from = windows_.at(source).Bounds;
    const Bounds& to = windows_.at(target).Bounds;
    return {x + from.Left - to.Left, y + from.Top - to.Top};
}

WindowId HeadlessPlatform::InputTarget(WindowId id) const {
    const WindowId captured = CaptureWindow();
    return captured ? captured : id;
}

ShiftState HeadlessPlatform::Held(ShiftState keys) const {
    if (buttonsHeld_[int(MouseButton::Left)]) {
        keys = keys | ShiftState::Left;
    }
    if (buttonsHeld_[int(MouseButton::Right)]) {
        keys = keys | ShiftState::Right;
    }
    if (buttonsHeld_[int(MouseButton::Middle)]) {
        keys = keys | ShiftState::Middle;
    }
    return keys;
}

// Positions are given in the window the test names; a capturing window gets
// them in its own client pixels.
void HeadlessPlatform::PointerMove(WindowId id, int x, int y, ShiftState keys) {
    const WindowId target = InputTarget(id);
    windows_.at(target).Events->PointerMoved(PointIn(target, id, x, y), Held(keys));
}

void HeadlessPlatform::ButtonDown(WindowId id, MouseButton button, int x, int y, ShiftState keys) {
    const WindowId target = InputTarget(id);
    buttonsHeld_[int(button)] = true;
    windows_.at(target).Events->ButtonPressed(button, Held(keys), PointIn(target, id, x, y));
}

void HeadlessPlatform::ButtonUp(WindowId id, MouseButton button, int x, int y, ShiftState keys) {
    const WindowId target = InputTarget(id);
    buttonsHeld_[int(button)] = false;
    windows_.at(target).Events->ButtonReleased(button, Held(keys), PointIn(target, id, x, y));
}

void HeadlessPlatform::PointerLeave(WindowId id) {
    windows_.at(id).Events->PointerLeft();
}

void HeadlessPlatform::TakeCapture(std::optional<Point> pointer) {
    const WindowId captured = CaptureWindow();
    if (captured) {
        WindowRecord& record = windows_.at(captured);
        record.HasCapture = false;
        record.Events->CaptureLost(pointer);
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
