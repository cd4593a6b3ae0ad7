#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/Bitmap.h"
#include "toolkit/Platform.h"
#include "toolkit/Scale.h"
#include "toolkit/headless/RasterPaintDevice.h"

namespace toolkit {

// The toolkit for tests: windows are records that paint into an RGB raster,
// timers run on a virtual clock that the test advances, pointer input is
// injected by the test, error boxes are recorded instead of shown. Deferred
// paints, like the real ones, wait for ProcessPendingMessages.
class HeadlessPlatform : public Platform {
public:
    struct WindowRecord {
        WindowId Id = 0;
        CreateParams Params;
        toolkit::Bounds Bounds;
        int Dpi = Scale::BaseDpi;
        bool Visible = false;
        ::Color Color = 0;
        bool DoubleBuffered = false;
        bool AlphaBlend = false;
        std::uint8_t AlphaBlendValue = 255;
        bool Destroyed = false;
        WindowEvents* Events = nullptr;
        // The client area as last painted; painted only while visible.
        Bitmap Raster;
        std::vector<DrawnText> Texts; // on the raster now
        Rect Invalid;                 // waiting for the next paint
        int Paints = 0;               // how many times it was painted, at once or deferred
        bool HasCapture = false;
        int BroughtToFront = 0; // how many times
        // What the window told screen readers, in order: the change and the element.
        std::vector<std::pair<AccessibleChange, int>> AccessibleNotes;
        // The entries of the pop-up menu open over the window, empty while none
        // is, and where it opened, in client pixels.
        std::vector<MenuEntry> OpenMenu;
        Point MenuAt;
    };
    struct TrayRecord {
        toolkit::Icon Icon;
        std::wstring Hint;
        bool Visible = false;
        TrayIconEvents* Events = nullptr;
        // The entries of the open menu, empty while none is open.
        std::vector<MenuEntry> OpenMenu;
        // Every balloon shown, title and text.
        std::vector<std::pair<std::wstring, std::wstring>> Balloons;
    };
    // A child control: an edit field's text and selection, a list's items.
    struct ChildRecord {
        WindowId Id = 0;
        WindowId Parent = 0;
        ChildParams Params;
        std::wstring Text;
        int SelectionStart = 0;
        int SelectionEnd = 0;
        std::vector<std::wstring> Items;
        int ItemIndex = -1;
        bool Destroyed = false;
        ChildEvents* Events = nullptr;
    };
    struct ErrorBox {
        WindowId Owner;
        std::wstring Caption;
        std::wstring Text;
    };

    HeadlessPlatform();
    ~HeadlessPlatform() override;

    // Test side.
    const WindowRecord& Window(WindowId id) const { return windows_.at(id); }
    std::vector<WindowId> WindowsInCreationOrder() const;
    const std::vector<ErrorBox>& ErrorBoxes() const { return errorBoxes_; }
    const ChildRecord& Child(WindowId id) const { return children_.at(id); }
    std::vector<WindowId> ChildrenOf(WindowId parent) const;
    // The form window or child control with the keyboard focus, 0 for none.
    WindowId FocusedWindow() const { return focused_; }
    // A screen reader reads a window's elements, or runs one's default action.
    std::vector<AccessibleElement> AccessibleElements(WindowId id) const;
    void DoDefaultAction(WindowId id, int index);
    int Beeps() const { return beeps_; }
    // Keyboard and pointer input to child controls, as a user gives it: a click
    // focuses a visible, enabled child; typed characters and keys go to the
    // focused window, and an edit field adds what its owner leaves to it.
    void ClickChild(WindowId child);
    void TypeText(const std::wstring& text);
    // Text pasted into the focused edit field: the system's field takes it
    // whole, up to its limit, digits or not (a digits-only field refuses only
    // typed characters).
    void PasteText(const std::wstring& text);
    void PressKey(Key key, ShiftState shift = ShiftState::None);
    void PointerOverChild(WindowId child);
    void PointerLeaveChild(WindowId child);
    // The user picks an item of a drop-down list.
    void PickItem(WindowId child, int index);
    void OpenList(WindowId child);
    void CloseList(WindowId child);
    // A close request from the system, as a click on a close button would send.
    void RequestClose(WindowId id);
    Color Pixel(WindowId id, int x, int y) const { return windows_.at(id).Raster.Pixel(x, y); }
    // The texts a window shows now, in the order they were drawn.
    std::vector<std::wstring> Texts(WindowId id) const;
    // Pointer input at client pixels of a window, with the modifier keys given
    // and the buttons held added (ShiftState::Double on a press: the second of a
    // double click, as the system reports it). While a window holds the pointer,
    // its input goes to it wherever the test says the pointer is. Each window's
    // input comes as the test orders it, so one window's leave may come after
    // another's first move, as it may on Windows.
    void PointerMove(WindowId id, int x, int y, ShiftState keys = ShiftState::None);
    void ButtonDown(WindowId id, MouseButton button, int x, int y,
                    ShiftState keys = ShiftState::None);
    void ButtonUp(WindowId id, MouseButton button, int x, int y,
                  ShiftState keys = ShiftState::None);
    void PointerLeave(WindowId id);
    // The cursor the window shows with the pointer resting at a point.
    Cursor CursorAt(WindowId id, int x, int y) const;
    // Another program takes the pointer from whichever window holds it.
    void TakeCapture(std::optional<Point> pointer = std::nullopt);
    WindowId CaptureWindow() const;
    // Moves the virtual clock on, firing every timer tick that falls due.
    void Advance(unsigned milliseconds);
    // The machine sleeps this long: the clock moves on and no timer ticks; a
    // timer that fell due meanwhile ticks once at the next Advance, as the
    // system's do after a resume.
    void Sleep(unsigned milliseconds);
    void PressHotKey(WindowId id, int hotKeyId);
    void ResumeSession(WindowId id);
    // What a window hears after ResumeSession when a person woke the machine.
    void ResumeByUser(WindowId id);
    // What the system tells every top-level window, in creation order: the
    // monitors or a work area changed; the session ends.
    void ChangeDisplay();
    void EndSession();
    // High contrast as the program reads it; ChangeSystemColors tells every
    // top-level window, as the system does when the user switches it.
    ContrastTheme ContrastForTest;
    void ChangeSystemColors();
    // The DPI every window is made at, as if each stood on a monitor of it.
    int NewWindowDpi = Scale::BaseDpi;
    // A window's DPI changes: its monitor's scale did, or it moved to another
    // monitor; the system suggests a new place for it.
    void ChangeDpi(WindowId id, int dpi, const Bounds& suggested);
    // The program's tray icons in creation order; they live as long as the platform.
    const std::vector<TrayRecord>& TrayIcons() const { return trays_; }
    void ClickTrayIcon(int index);
    // Enter or Space on the icon, after Win+B and the arrows went to it.
    void KeySelectTrayIcon(int index);
    void RightClickTrayIcon(int index);
    // Chooses an item of the tray icon's open menu, closing it.
    void ChooseTrayMenuItem(int trayIndex, int itemIndex);
    // A click on the tray icon's balloon.
    void ClickBalloon(int trayIndex);
    // Chooses an item of a window's open pop-up menu, or closes it without a
    // choice (Escape, a click elsewhere), as the user does.
    void ChooseMenuItem(WindowId id, int itemIndex);
    void CloseMenu(WindowId id);
    // Runs inside every ProcessPendingMessages, as messages that arrive
    // meanwhile would; a test sets it to act in the middle of a handler.
    std::function<void()> WhileProcessingMessages;
    std::uint64_t Now() const { return now_; }
    // Moves the virtual clock on while the main thread is held, as by a call
    // that blocks it: the timer ticks that fall due meanwhile come at the next Advance.
    void Hold(unsigned milliseconds) { now_ += milliseconds; }
    // When the input injected from here on was queued, as the system stamps its
    // messages; unset, the moment it is injected.
    std::optional<std::uint64_t> InputQueuedAt;
    std::wstring ExecutablePathForTest = L"C:\\Program Files\\Orvalis\\Orvalis.exe";

    // Platform.
    WindowId ApplicationWindow() const override { return applicationWindow_; }
    std::unique_ptr<NativeWindow> CreateNativeWindow(const CreateParams& params,
                                                     WindowEvents& events) override;
    std::unique_ptr<NativeTimer> CreateNativeTimer(std::function<void()> onTick) override;
    std::unique_ptr<NativeTrayIcon> CreateNativeTrayIcon(TrayIconEvents& events) override;
    void RunLoop(const std::function<bool()>& terminated) override;
    void ProcessPendingMessages() override;
    void WakeMainThread() override;
    void SetWakeHandler(std::function<void()> handler) override;
    void ShowErrorBox(WindowId owner, const std::wstring& caption,
                      const std::wstring& text) override;
    void Beep() override { ++beeps_; }
    int SmallIconSize(int dpi) const override { return Scale(dpi).Scaled(16); }
    std::uint32_t TickCount() const override { return std::uint32_t(now_); }
    std::uint32_t MessageTime() const override {
        return std::uint32_t(InputQueuedAt.value_or(now_));
    }
    std::wstring ExecutablePath() const override { return ExecutablePathForTest; }
    // Another program's window may be made the foreground one: ours then lose the focus.
    WindowId ForegroundWindow() const override { return foreground_; }
    void SetForegroundWindow(WindowId window) override;
    ContrastTheme Contrast() const override { return ContrastForTest; }

private:
    class HeadlessWindow;
    class HeadlessChild;
    void FocusOn(WindowId id);
    void TypeDefault(ChildRecord& child, wchar_t character);
    WindowId InputTarget(WindowId id) const;
    Point PointIn(WindowId target, WindowId source, int x, int y) const;
    ShiftState Held(ShiftState keys) const;
    void PaintPending();
    void Paint(WindowRecord& record);
    void ToEveryWindow(void (WindowEvents::*event)());
    class HeadlessTimer;
    class HeadlessTrayIcon;
    struct TimerRecord {
        std::function<void()> OnTick;
        unsigned Interval = 0;
        std::uint64_t Due = 0;
        bool Running = false;
    };

    WindowId applicationWindow_;
    WindowId nextId_ = 0x100;
    std::map<WindowId, WindowRecord> windows_;
    std::map<int, TimerRecord> timers_;
    int nextTimer_ = 1;
    std::uint64_t now_ = 0;
    std::vector<ErrorBox> errorBoxes_;
    std::map<WindowId, ChildRecord> children_;
    WindowId focused_ = 0;
    WindowId foreground_ = 0;
    int beeps_ = 0;
    std::vector<TrayRecord> trays_;
    std::function<void()> wakeHandler_;
    std::atomic<bool> wakePending_ = false;
    bool buttonsHeld_[3] = {};
};

} // namespace toolkit
