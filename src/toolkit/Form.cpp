#include "toolkit/Form.h"

#include "toolkit/Application.h"

namespace toolkit {

Form::Form(Application& application) : application_(application) {}

Form::~Form() = default;

void Form::CreateParams(toolkit::CreateParams& params) {
    params.Caption = Caption;
    params.Bounds = bounds_;
    params.Color = color_;
}

void Form::Create() {
    toolkit::CreateParams params;
    CreateParams(params);
    window_ = application_.GetPlatform().CreateNativeWindow(params, *this);
    window_->SetDoubleBuffered(doubleBuffered_);
    window_->SetAlphaBlend(alphaBlend_, alphaBlendValue_);
    Fire(OnCreate);
}

void Form::Destroy() {
    if (!window_) {
        return;
    }
    if (visible_) {
        Hide();
    }
    Fire(OnDestroy);
    window_.reset();
}

WindowId Form::Handle() const { return window_ ? window_->Handle() : 0; }

void Form::SetLeft(int left) { SetBounds({left, bounds_.Top, bounds_.Width, bounds_.Height}); }

void Form::SetTop(int top) { SetBounds({bounds_.Left, top, bounds_.Width, bounds_.Height}); }

void Form::SetBounds(const Bounds& bounds) {
    if (bounds == bounds_) {
        return;
    }
    bounds_ = bounds;
    if (window_) {
        window_->SetBounds(bounds_);
    }
}

void Form::SetVisible(bool visible) {
    if (visible == visible_) {
        return;
    }
    visible_ = visible;
    if (visible) {
        Fire(OnShow);
    } else {
        Fire(OnHide);
    }
    if (window_) {
        window_->SetVisible(visible_);
    }
}

void Form::Close() {
    CloseAction action = CloseAction::Hide;
    if (OnClose) {
        application_.Dispatch([&] { OnClose(*this, action); });
    }
    if (action == CloseAction::None) {
        return;
    }
    if (application_.MainForm() == this) {
        application_.Terminate();
    } else {
        Hide();
    }
}

void Form::CloseRequested() { Close(); }

void Form::SetColor(Color color) {
    color_ = color;
    if (window_) {
        window_->SetColor(color_);
    }
}

void Form::SetDoubleBuffered(bool on) {
    doubleBuffered_ = on;
    if (window_) {
        window_->SetDoubleBuffered(on);
    }
}

void Form::SetAlphaBlend(bool on) {
    alphaBlend_ = on;
    if (window_) {
        window_->SetAlphaBlend(alphaBlend_, alphaBlendValue_);
    }
}

void Form::SetAlphaBlendValue(std::uint8_t value) {
    alphaBlendValue_ = value;
    if (window_) {
        window_->SetAlphaBlend(alphaBlend_, alphaBlendValue_);
    }
}

void Form::Fire(const NotifyEvent& event) {
    if (event) {
        application_.Dispatch([&] { event(*this); });
    }
}

} // namespace toolkit
