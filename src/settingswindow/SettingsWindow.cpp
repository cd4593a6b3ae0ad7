#include "settingswindow/SettingsWindow.h"

SettingsWindow::SettingsWindow(toolkit::Application& application, toolkit::Form& owner)
    : Form(application), owner_(owner) {
    Caption = L"Settings";
    SetBounds({0, 0, 571, 430});
    SetColor(Rgb(212, 212, 212));
    SetDoubleBuffered(true);
}

void SettingsWindow::CreateParams(toolkit::CreateParams& params) {
    Form::CreateParams(params);
    params.ToolWindow = true;
    params.TopMost = true;
    params.Owner = owner_.Handle();
}
