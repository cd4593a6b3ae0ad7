#pragma once

#include <memory>
#include <string>

#include "toolkit/Component.h"
#include "toolkit/Icon.h"
#include "toolkit/Platform.h"

namespace toolkit {

class Application;
class PopupMenu;

// An icon in the notification area with a hint and a pop-up menu: a left click
// raises OnClick, Enter or Space on it OnKeySelect, releasing the right button
// over it (or the menu key on it) opens the menu.
class TrayIcon : public Component, private TrayIconEvents {
public:
    explicit TrayIcon(Application& application);
    ~TrayIcon() override;

    const toolkit::Icon& GetIcon() const { return icon_; }
    void SetIcon(const toolkit::Icon& icon);
    const std::wstring& Hint() const { return hint_; }
    void SetHint(const std::wstring& hint);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    // A notice in a balloon at the icon; none while the icon is hidden.
    void ShowBalloon(const std::wstring& title, const std::wstring& text);

    // Not owned; null for no menu.
    toolkit::PopupMenu* PopupMenu = nullptr;
    NotifyEvent OnClick;
    NotifyEvent OnKeySelect;
    // A click on the balloon last shown.
    NotifyEvent OnBalloonClick;

private:
    void Clicked() override;
    void KeySelected() override;
    void MenuRequested() override;
    void MenuItemChosen(int index) override;
    void BalloonClicked() override;

    Application& application_;
    std::unique_ptr<NativeTrayIcon> native_;
    toolkit::Icon icon_;
    std::wstring hint_;
    bool visible_ = false;
};

} // namespace toolkit
