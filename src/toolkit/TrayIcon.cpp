#include "toolkit/TrayIcon.h"

#include <vector>

#include "toolkit/Application.h"
#include "toolkit/PopupMenu.h"

namespace toolkit {

TrayIcon::TrayIcon(Application& application)
    : application_(application), native_(application.GetPlatform().CreateNativeTrayIcon(*this)) {}

TrayIcon::~TrayIcon() = default;

void TrayIcon::SetIcon(const toolkit::Icon& icon) {
    icon_ = icon;
    native_->SetIcon(icon_);
}

void TrayIcon::SetHint(const std::wstring& hint) {
    hint_ = hint;
    native_->SetHint(hint_);
}

void TrayIcon::SetVisible(bool visible) {
    if (visible != visible_) {
        visible_ = visible;
        native_->SetVisible(visible_);
    }
}

void TrayIcon::ShowBalloon(const std::wstring& title, const std::wstring& text) {
    if (visible_) {
        native_->ShowBalloon(title, text);
    }
}

void TrayIcon::Clicked() {
    if (OnClick) {
        application_.Dispatch([this] { OnClick(*this); });
    }
}

void TrayIcon::KeySelected() {
    if (OnKeySelect) {
        application_.Dispatch([this] { OnKeySelect(*this); });
    }
}

void TrayIcon::MenuRequested() {
    if (!PopupMenu || PopupMenu->Count() == 0) {
        return;
    }
    native_->ShowMenu(PopupMenu->Entries());
}

void TrayIcon::MenuItemChosen(int index) {
    // The menu may have changed while it was open: only a live, enabled item runs.
    if (!PopupMenu || index < 0 || index >= PopupMenu->Count()) {
        return;
    }
    MenuItem& item = PopupMenu->Items(index);
    if (item.Enabled && item.OnClick) {
        application_.Dispatch([&] { item.OnClick(item); });
    }
}

void TrayIcon::BalloonClicked() {
    if (OnBalloonClick) {
        application_.Dispatch([this] { OnBalloonClick(*this); });
    }
}

} // namespace toolkit
