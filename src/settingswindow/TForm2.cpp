#include "settingswindow/TForm2.h"

TForm2::TForm2(toolkit::Application& application, toolkit::Form& owner)
    : Form(application), owner_(owner) {
    Caption = L"Settings";
    SetBounds({0, 0, 571, 430});
    SetColor(Rgb(212, 212, 212));
    SetDoubleBuffered(true);
}

void TForm2::CreateParams(toolkit::CreateParams& Params) {
    Form::CreateParams(Params);
    Params.ToolWindow = true;
    Params.TopMost = true;
    Params.Owner = owner_.Handle();
}
