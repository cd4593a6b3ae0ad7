#pragma once

#include "toolkit/Form.h"

// The settings window, shown beside the toolbar and owned by it.
class TForm2 : public toolkit::Form {
public:
    TForm2(toolkit::Application& application, toolkit::Form& owner);

protected:
    void CreateParams(toolkit::CreateParams& Params) override;

private:
    toolkit::Form& owner_;
};
