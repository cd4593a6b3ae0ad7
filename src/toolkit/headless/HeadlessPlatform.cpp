#include "toolkit/headless/HeadlessPlatform.h"

#include <algorithm>
#include <utility>

#include "toolkit/headless/RasterPaintDevice.h"

namespace toolkit {

class HeadlessPlatform::HeadlessChild : public NativeChild {
public:
    HeadlessChild(HeadlessPlatform& platform, ChildRecord& record)
        : platform_(platform), record_(record) {}
    ~HeadlessChild() override {
        if (platform_.focused_ == record_.Id) {
            platform_.focused_ = 0;
        }
        record_.Destroyed = true;
    }
    WindowId Handle() const override { return record_.Id; }
    void SetBounds(const Bounds& bounds) override { record_.Params.Bounds = bounds; }
    void SetFont(const Font& font) override { record_.Params.Font = font; }
    void SetVisible(bool visible) override {
        record_.Params.Visible = visible;
        if (!visible && Focused()) {
            platform_.FocusOn(record_.Parent);
        }
    }
    void SetEnabled(bool enabled) override {
        record_.Params.Enabled = enabled;
        if (!enabled && Focused()) {
            platform_.FocusOn(record_.Parent);
        }
    }
    void Focus() override { platform_.FocusOn(record_.Id); }
    bool Focused() const override { return platform_.focused_ == record_.Id; }
    std::wstring Text() const override { return record_.Text; }
    void SetText(const std::wstring& text) override {
        record_.Text = text;
        record_.SelectionStart = record_.SelectionEnd = 0;
        record_.Events->TextChanged();
    }
    std::pair<int, int> Selection() const override {
        return {record_.SelectionStart, record_.SelectionEnd};
    }
    void SetSelection(int start, int end) override {
        const int length = int(record_.Text.size());
        record_.SelectionStart = std::clamp(start, 0, length);
        record_.SelectionEnd = std::clamp(end, record_.SelectionStart, length);
    }
    void ClearItems() override {
        record_.Items.clear();
        record_.ItemIndex = -1;
    }
    void AddItem(const std::wstring& text) override { record_.Items.push_back(text); }
    int ItemCount() const override { return int(record_.Items.size()); }
    std::wstring Item(int index) const override { return record_.Items.at(index); }
    int ItemIndex() const override { return record_.ItemIndex; }
    void SetItemIndex(int index) override {
        record_.ItemIndex = index >= 0 && index < ItemCount() ? index : -1;
    }

private:
    HeadlessPlatform& platform_;
    ChildRecord& record_;
};

class HeadlessPlatform::HeadlessWindow : public NativeWindow {
public:
    HeadlessWindow(HeadlessPlatform& platform, WindowRecord& record)
        : platform_(platform), record_(record) {
        record_.Raster = Bitmap(record_.Bounds.Width, record_.Bounds.Height, 0);
    }
    ~HeadlessWindow() override {
        if (platform_.focused_ == record_.Id) {
            platform_.focused_ = 0;
        }
        record_.Destroyed = true;
        record_.HasCapture = false;
    }
    WindowId Handle() const override { return record_.Id; }
    int Dpi() const override { return record_.Dpi; }
    void SetBounds(const Bounds& bounds) override {
        if (bounds.Width != record_.Bounds.Width || bounds.Height != record_.Bounds.Height) {
            record_.Raster = Bitmap(bounds.Width, bounds.Height, 0);
            record_.Texts.clear();
        }
        record_.Bounds = bounds;
    }
    void SetVisible(bool visible) override {
        record_.Visible = visible;
        if (!visible && platform_.focused_ &&
            (platform_.focused_ == record_.Id ||
             (platform_.children_.contains(platform_.focused_) &&
              platform_.children_.at(platform_.focused_).Parent == record_.Id))) {
            platform_.FocusOn(0); // a hidden window keeps no focus
        }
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
    void Update() override { platform_.Paint(record_); }
    void PaintNow(const Rect& area, const std::function<void(PaintDevice&)>& paint) override {
        if (record_.Visible) {
            RasterPaintDevice device(record_.Raster, record_.Texts);
            device.SetClip(area);
            paint(device);
            ++record_.Paints;
        }
    }
    Size TextExtent(const Font& font, const std::wstring& text) override {
        return RasterPaintDevice(record_.Raster, record_.Texts).TextExtent(font, text);
    }
    void CapturePointer(bool on) override { record_.HasCapture = on; }
    void SetDoubleBuffered(bool on) override { record_.DoubleBuffered = on; }
    void SetAlphaBlend(bool on, std::uint8_t value) override {
        record_.AlphaBlend = on;
        record_.AlphaBlendValue = value;
    }

    std::unique_ptr<NativeChild> CreateChild(const ChildParams& params,
                                             ChildEvents& events) override {
        const WindowId id = platform_.nextId_++;
        ChildRecord& child = platform_.children_[id];
        child.Id = id;
        child.Parent = record_.Id;
        child.Params = params;
        child.Events = &events;
        return std::make_unique<HeadlessChild>(platform_, child);
    }
    void Focus() override { platform_.FocusOn(record_.Id); }
    void NotifyAccessible(AccessibleChange change, int index) override {
        record_.AccessibleNotes.emplace_back(change, index);
    }
    void ShowMenu(const std::vector<MenuEntry>& entries, Point at) override {
        record_.OpenMenu = entries;
        record_.MenuAt = at;
    }

private:
    HeadlessPlatform& platform_;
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
    void ShowBalloon(const std::wstring& title, const std::wstring& text) override {
        Record().Balloons.emplace_back(title, text);
    }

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
    record.Dpi = NewWindowDpi;
    record.Color = params.Color;
    record.Events = &events;
    return std::make_unique<HeadlessWindow>(*this, record);
}

std::vector<WindowId> HeadlessPlatform::WindowsInCreationOrder() const {
    std::vector<WindowId> ids;
    for (const auto& [id, record] : windows_) {
        ids.push_back(id);
    }
    return ids;
}

std::vector<WindowId> HeadlessPlatform::ChildrenOf(WindowId parent) const {
    std::vector<WindowId> ids;
    for (const auto& [id, child] : children_) {
        if (child.Parent == parent && !child.Destroyed) {
            ids.push_back(id);
        }
    }
    return ids;
}

// As the system does it: the control losing the focus hears of it first, and
// the focus brings its window to the foreground.
void HeadlessPlatform::FocusOn(WindowId id) {
    const WindowId previous = focused_;
    if (previous == id) {
        return;
    }
    focused_ = id;
    if (auto child = children_.find(id); child != children_.end()) {
        foreground_ = child->second.Parent;
    } else if (windows_.contains(id)) {
        foreground_ = id;
    }
    if (auto old = children_.find(previous); old != children_.end() && !old->second.Destroyed) {
        const WindowId window = old->second.Parent;
        const bool within =
            id == window || (children_.contains(id) && children_.at(id).Parent == window);
        old->second.Events->FocusChanged(within ? FocusChange::MovedWithinWindow
                                                : FocusChange::LeftWindow);
    }
    if (auto old = windows_.find(previous); old != windows_.end() && !old->second.Destroyed) {
        old->second.Events->FocusLost();
    }
    if (auto now = children_.find(id); now != children_.end() && focused_ == id) {
        now->second.Events->FocusChanged(FocusChange::Gained);
    }
}

void HeadlessPlatform::SetForegroundWindow(WindowId window) {
    foreground_ = window;
    FocusOn(windows_.contains(window) ? window : 0);
}

std::vector<AccessibleElement> HeadlessPlatform::AccessibleElements(WindowId id) const {
    return windows_.at(id).Events->ElementsRequested();
}

void HeadlessPlatform::DoDefaultAction(WindowId id, int index) {
    windows_.at(id).Events->DefaultActionRequested(index);
}

void HeadlessPlatform::ClickChild(WindowId id) {
    const ChildRecord& child = children_.at(id);
    if (child.Params.Visible && child.Params.Enabled && windows_.at(child.Parent).Visible) {
        FocusOn(id);
    }
}

void HeadlessPlatform::TypeText(const std::wstring& text) {
    for (wchar_t character : text) {
        auto child = children_.find(focused_);
        if (child == children_.end() || child->second.Params.Kind != ChildKind::Edit) {
            return;
        }
        if (!child->second.Events->CharTyped(character)) {
            TypeDefault(child->second, character);
        }
    }
}

void HeadlessPlatform::PasteText(const std::wstring& text) {
    auto child = children_.find(focused_);
    if (child == children_.end() || child->second.Params.Kind != ChildKind::Edit) {
        return;
    }
    ChildRecord& edit = child->second;
    const int start = edit.SelectionStart;
    const int end = edit.SelectionEnd;
    const int limit = edit.Params.MaxLength;
    const int room = limit > 0 ? limit - (int(edit.Text.size()) - (end - start)) : int(text.size());
    const std::wstring pasted = text.substr(0, std::max(0, std::min(room, int(text.size()))));
    edit.Text.replace(start, end - start, pasted);
    edit.SelectionStart = edit.SelectionEnd = start + int(pasted.size());
    edit.Events->TextChanged();
}

// What the system's edit field does with a character nobody else took.
void HeadlessPlatform::TypeDefault(ChildRecord& child, wchar_t character) {
    std::wstring& text = child.Text;
    int start = child.SelectionStart;
    const int end = child.SelectionEnd;
    if (character == L'\b') {
        if (start == end && start > 0) {
            --start;
        }
        text.erase(start, end - start);
        child.SelectionStart = child.SelectionEnd = start;
        child.Events->TextChanged();
        return;
    }
    const bool digit = character >= L'0' && character <= L'9';
    const int limit = child.Params.MaxLength;
    if ((child.Params.DigitsOnly && !digit) ||
        (limit > 0 && int(text.size()) - (end - start) >= limit)) {
        return;
    }
    text.replace(start, end - start, 1, character);
    child.SelectionStart = child.SelectionEnd = start + 1;
    child.Events->TextChanged();
}

void HeadlessPlatform::PressKey(Key key, ShiftState shift) {
    if (auto child = children_.find(focused_); child != children_.end()) {
        if (!child->second.Events->KeyPressed(key, shift) && key == Key::Delete) {
            ChildRecord& edit = child->second;
            const int start = edit.SelectionStart;
            const int end = std::max(edit.SelectionEnd, std::min(start + 1, int(edit.Text.size())));
            edit.Text.erase(start, end - start);
            edit.SelectionEnd = start;
            edit.Events->TextChanged();
        }
    } else if (auto window = windows_.find(focused_); window != windows_.end()) {
        window->second.Events->KeyPressed(key, shift);
    }
}

void HeadlessPlatform::PointerOverChild(WindowId id) {
    children_.at(id).Events->PointerMoved();
}

void HeadlessPlatform::PointerLeaveChild(WindowId id) {
    children_.at(id).Events->PointerLeft();
}

void HeadlessPlatform::PickItem(WindowId id, int index) {
    ChildRecord& child = children_.at(id);
    child.ItemIndex = index;
    child.Events->ItemPicked();
}

void HeadlessPlatform::OpenList(WindowId id) {
    children_.at(id).Events->ListOpened();
}

void HeadlessPlatform::CloseList(WindowId id) {
    children_.at(id).Events->ListClosed();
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

void HeadlessPlatform::KeySelectTrayIcon(int index) {
    const TrayRecord& tray = trays_.at(index);
    if (tray.Visible && tray.Events) {
        tray.Events->KeySelected();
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

void HeadlessPlatform::ClickBalloon(int trayIndex) {
    const TrayRecord& tray = trays_.at(trayIndex);
    if (tray.Visible && tray.Events && !tray.Balloons.empty()) {
        tray.Events->BalloonClicked();
    }
}

void HeadlessPlatform::ChooseMenuItem(WindowId id, int itemIndex) {
    WindowRecord& record = windows_.at(id);
    const std::vector<MenuEntry> menu = std::exchange(record.OpenMenu, {});
    if (!menu.empty() && !record.Destroyed) {
        const bool choosable = itemIndex < int(menu.size()) && menu[itemIndex].Enabled;
        record.Events->MenuClosed(choosable ? std::optional(itemIndex) : std::nullopt);
    }
}

void HeadlessPlatform::CloseMenu(WindowId id) {
    WindowRecord& record = windows_.at(id);
    const std::vector<MenuEntry> menu = std::exchange(record.OpenMenu, {});
    if (!menu.empty() && !record.Destroyed) {
        record.Events->MenuClosed(std::nullopt);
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

void HeadlessPlatform::ResumeByUser(WindowId id) {
    WindowRecord& record = windows_.at(id);
    if (!record.Destroyed && record.Params.SessionNotifications) {
        record.Events->ResumedByUser();
    }
}

void HeadlessPlatform::ChangeDisplay() {
    ToEveryWindow(&WindowEvents::DisplayChanged);
}

void HeadlessPlatform::ChangeSystemColors() {
    ToEveryWindow(&WindowEvents::SystemColorsChanged);
}

void HeadlessPlatform::ChangeDpi(WindowId id, int dpi, const Bounds& suggested) {
    WindowRecord& record = windows_.at(id);
    if (!record.Destroyed) {
        record.Dpi = dpi;
        record.Events->DpiChanged(dpi, suggested);
    }
}

void HeadlessPlatform::EndSession() {
    ToEveryWindow(&WindowEvents::SessionEnding);
}

void HeadlessPlatform::ToEveryWindow(void (WindowEvents::*event)()) {
    for (const WindowId id : WindowsInCreationOrder()) {
        const WindowRecord& record = windows_.at(id);
        if (!record.Destroyed) {
            (record.Events->*event)();
        }
    }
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

void HeadlessPlatform::Sleep(unsigned milliseconds) {
    now_ += milliseconds;
    for (auto& [id, timer] : timers_) {
        timer.Due = std::min(timer.Due, now_);
    }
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
        Paint(record);
    }
}

void HeadlessPlatform::Paint(WindowRecord& record) {
    if (record.Destroyed || !record.Visible || record.Invalid.Empty()) {
        return;
    }
    const Rect area =
        record.Invalid.Intersect({0, 0, record.Raster.Width(), record.Raster.Height()});
    record.Invalid = {};
    if (!area.Empty()) {
        RasterPaintDevice device(record.Raster, record.Texts);
        record.Events->PaintArea(device, area);
        ++record.Paints;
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

Cursor HeadlessPlatform::CursorAt(WindowId id, int x, int y) const {
    return windows_.at(id).Events->CursorAt({x, y});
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
