#pragma once

#include "toolkit/Form.h"

// The settings window, shown beside the toolbar and owned by it.
class SettingsWindow : public toolkit::Form {
public:
    SettingsWindow(toolkit::Application& application, toolkit::Form& owner);

protected:
    void CreateParams(toolkit::CreateParams& params) override;

private:
    toolkit::Form& owner_;
};
