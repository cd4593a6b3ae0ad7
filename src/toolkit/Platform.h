#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/WindowId.h"
#include "toolkit/Accessibility.h"
#include "toolkit/ChildParams.h"
#include "toolkit/ContrastTheme.h"
#include "toolkit/CreateParams.h"
#include "toolkit/Cursor.h"
#include "toolkit/Font.h"
#include "toolkit/Geometry.h"
#include "toolkit/Icon.h"
#include "toolkit/Key.h"
#include "toolkit/Mouse.h"
#include "toolkit/PaintDevice.h"

namespace toolkit {

struct MenuEntry {
    std::wstring Caption;
    bool Enabled = true;
    bool operator==(const MenuEntry&) const = default;
};

// What a native window reports to the form that owns it.
class WindowEvents {
public:
    virtual void CloseRequested() = 0;
    // The area of the client area needs painting, background first.
    virtual void PaintArea(PaintDevice& device, const Rect& area) = 0;
    // Pointer positions are in client pixels; while the window holds the
    // pointer they may lie outside it.
    virtual void PointerMoved(Point at, ShiftState shift) = 0;
    // The second press of a double click has ShiftState::Double.
    virtual void ButtonPressed(MouseButton button, ShiftState shift, Point at) = 0;
    virtual void ButtonReleased(MouseButton button, ShiftState shift, Point at) = 0;
    virtual void PointerLeft() = 0;
    // The cursor to show with the pointer at a point of the client area.
    virtual Cursor CursorAt(Point at) = 0;
    // Another window took the pointer; `pointer` is where it is, if over this window.
    virtual void CaptureLost(std::optional<Point> pointer) = 0;
    // A key pressed while the window itself, not one of its child controls, has the focus.
    virtual void KeyPressed(Key key, ShiftState shift) = 0;
    // The window itself lost the keyboard focus.
    virtual void FocusLost() = 0;
    // A hot key registered on this window was pressed.
    virtual void HotKeyPressed(int id) = 0;
    // The machine resumed from stand-by or hibernation, or the session was
    // unlocked (for windows created with SessionNotifications).
    virtual void SessionResumed() = 0;
    // The machine resumed because a person brought it back, not only for a
    // timer or a device; it comes after SessionResumed.
    virtual void ResumedByUser() = 0;
    // The monitors, their resolution or a work area changed.
    virtual void DisplayChanged() = 0;
    // High contrast was switched on or off, or the system colours changed.
    virtual void SystemColorsChanged() = 0;
    // The window's DPI changed: its monitor's scale did, or it moved to a
    // monitor of another. `suggested` is the place the system proposes for it.
    virtual void DpiChanged(int dpi, const Bounds& suggested) = 0;
    // The session ends (sign-out, restart or shut-down): the process may be
    // ended as soon as this returns.
    virtual void SessionEnding() = 0;
    // The windowless controls as a screen reader is told of them, and a screen
    // reader's request to run the default action of one, by its index there.
    virtual std::vector<AccessibleElement> ElementsRequested() = 0;
    virtual void DefaultActionRequested(int index) = 0;
    // The pop-up menu opened by ShowMenu closed, with the index of the item
    // chosen, or nothing.
    virtual void MenuClosed(std::optional<int> chosen) = 0;

protected:
    ~WindowEvents() = default;
};

// How a child control's keyboard focus changed.
enum class FocusChange {
    Gained,
    // Lost to another control of the same window, or to the window itself.
    MovedWithinWindow,
    // Lost to another window (another program's too), or to none.
    LeftWindow,
};

// What a child control of the system reports to the toolkit control that owns it.
class ChildEvents {
public:
    // A character typed into the control; true when it was dealt with and the
    // control must not add it itself. Backspace comes as L'\b'.
    virtual bool CharTyped(wchar_t character) = 0;
    // A key pressed in the control; true when it was dealt with.
    virtual bool KeyPressed(Key key, ShiftState shift) = 0;
    virtual void FocusChanged(FocusChange change) = 0;
    // The user picked an item of a list (never the program's own selection).
    virtual void ItemPicked() = 0;
    // An edit field's text changed, by typing or by the program.
    virtual void TextChanged() = 0;
    // A drop-down list's list opened or closed.
    virtual void ListOpened() = 0;
    virtual void ListClosed() = 0;
    virtual void PointerMoved() = 0;
    virtual void PointerLeft() = 0;

protected:
    ~ChildEvents() = default;
};

// One child control of the system inside a form's window.
class NativeChild {
public:
    virtual ~NativeChild() = default;
    virtual WindowId Handle() const = 0;
    virtual void SetBounds(const Bounds& bounds) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    // The font's height in pixels, as it is to be shown.
    virtual void SetFont(const Font& font) = 0;
    virtual void Focus() = 0;
    virtual bool Focused() const = 0;
    // Edit.
    virtual std::wstring Text() const = 0;
    virtual void SetText(const std::wstring& text) = 0;
    // The selection as [start, end); an empty one is the caret.
    virtual std::pair<int, int> Selection() const = 0;
    virtual void SetSelection(int start, int end) = 0;
    // Drop-down list.
    virtual void ClearItems() = 0;
    virtual void AddItem(const std::wstring& text) = 0;
    virtual int ItemCount() const = 0;
    virtual std::wstring Item(int index) const = 0;
    virtual int ItemIndex() const = 0; // -1: none selected
    virtual void SetItemIndex(int index) = 0;
};

// One real window of a form. Created hidden.
class NativeWindow {
public:
    virtual ~NativeWindow() = default;
    virtual WindowId Handle() const = 0;
    // The DPI of the monitor the window is on.
    virtual int Dpi() const = 0;
    virtual void SetBounds(const Bounds& bounds) = 0;
    virtual void SetVisible(bool visible) = 0;
    // Above the other windows of its kind, without taking the keyboard focus.
    virtual void BringToFront() = 0;
    virtual void SetColor(Color color) = 0;
    virtual void SetDoubleBuffered(bool on) = 0;
    virtual void SetAlphaBlend(bool on, std::uint8_t value) = 0;
    // Asks for a PaintArea of the area soon: once the work already waiting for
    // the main thread has run.
    virtual void Invalidate(const Rect& area) = 0;
    // Paints what waits to be painted now, before any work waiting for the main thread.
    virtual void Update() = 0;
    // Paints into the area at once, outside the paint cycle, if the window is on screen.
    virtual void PaintNow(const Rect& area, const std::function<void(PaintDevice&)>& paint) = 0;
    // The size the text takes in the font (its height already at the window's scale).
    virtual Size TextExtent(const Font& font, const std::wstring& text) = 0;
    // Holds the pointer: its events come to this window wherever it is.
    virtual void CapturePointer(bool on) = 0;
    virtual std::unique_ptr<NativeChild> CreateChild(const ChildParams& params,
                                                     ChildEvents& events) = 0;
    // Gives the keyboard focus to the window itself, away from its child controls.
    virtual void Focus() = 0;
    // Tells screen readers that an element (an index of ElementsRequested) changed.
    virtual void NotifyAccessible(AccessibleChange change, int index) = 0;
    // Opens a pop-up menu at a point of the client area; MenuClosed follows.
    virtual void ShowMenu(const std::vector<MenuEntry>& entries, Point at) = 0;
};

// One periodic timer; Start replaces any running period.
class NativeTimer {
public:
    virtual ~NativeTimer() = default;
    virtual void Start(unsigned intervalMs) = 0;
    virtual void Stop() = 0;
};

// What a notification-area icon reports to the tray icon that owns it.
class TrayIconEvents {
public:
    // A left press and release on the icon.
    virtual void Clicked() = 0;
    // The icon chosen from the keyboard: Enter or Space on it.
    virtual void KeySelected() = 0;
    // The right button released over the icon, or the menu key on it.
    virtual void MenuRequested() = 0;
    // An item of the menu last shown was chosen, by its index.
    virtual void MenuItemChosen(int index) = 0;
    // The balloon last shown was clicked.
    virtual void BalloonClicked() = 0;

protected:
    ~TrayIconEvents() = default;
};

// One icon in the notification area, hidden until shown.
class NativeTrayIcon {
public:
    virtual ~NativeTrayIcon() = default;
    virtual void SetIcon(const Icon& icon) = 0;
    virtual void SetHint(const std::wstring& hint) = 0;
    virtual void SetVisible(bool visible) = 0;
    // Opens a pop-up menu at the pointer, or at the icon when the keyboard asked
    // for it; a choice comes back as MenuItemChosen.
    virtual void ShowMenu(const std::vector<MenuEntry>& entries) = 0;
    // A notice in a balloon at the icon, while the icon is shown.
    virtual void ShowBalloon(const std::wstring& title, const std::wstring& text) = 0;
};

// A back end of the toolkit: Win32 for the product, headless for tests.
class Platform {
public:
    virtual ~Platform() = default;

    // The application's own hidden top-level window.
    virtual WindowId ApplicationWindow() const = 0;
    virtual std::unique_ptr<NativeWindow> CreateNativeWindow(const CreateParams& params,
                                                             WindowEvents& events) = 0;
    virtual std::unique_ptr<NativeTimer> CreateNativeTimer(std::function<void()> onTick) = 0;
    virtual std::unique_ptr<NativeTrayIcon> CreateNativeTrayIcon(TrayIconEvents& events) = 0;

    // Dispatches messages until `terminated` says so, checked after each one,
    // or until a quit message comes, which it takes. The headless back end
    // returns as soon as nothing is pending: a test drives the rest.
    virtual void RunLoop(const std::function<bool()>& terminated) = 0;
    virtual void ProcessPendingMessages() = 0;
    // Asks the main thread to call the handler given to SetWakeHandler soon.
    virtual void WakeMainThread() = 0;
    virtual void SetWakeHandler(std::function<void()> handler) = 0;

    virtual void ShowErrorBox(WindowId owner, const std::wstring& caption,
                              const std::wstring& text) = 0;
    // The system's clock of input, in milliseconds, wrapping around: now, and
    // when the message being handled was queued, so the moment of the press or
    // key a handler runs for. It counts sleep too, and a change of the date
    // and time does not move it.
    virtual std::uint32_t TickCount() const = 0;
    virtual std::uint32_t MessageTime() const = 0;
    virtual std::wstring ExecutablePath() const = 0;
    // The top-level window the user's keys go to, 0 for none; setting it
    // activates that window.
    virtual WindowId ForegroundWindow() const = 0;
    virtual void SetForegroundWindow(WindowId window) = 0;
    // The system's default sound for input it refuses.
    virtual void Beep() = 0;
    // High contrast, as the system has it now.
    virtual ContrastTheme Contrast() const = 0;
    // The side of the system's small icons, as the notification area shows them, at a DPI.
    virtual int SmallIconSize(int dpi) const = 0;
};

} // namespace toolkit
