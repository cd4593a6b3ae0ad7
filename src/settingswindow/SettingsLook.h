#pragma once

#include <string>

#include "base/Color.h"
#include "toolkit/Font.h"
#include "toolkit/Label.h"

// The colours and the font the settings window and its pages share.
namespace settings_look {

inline constexpr Color WindowColor = Rgb(212, 212, 212);
inline constexpr Color CaptionColor = Rgb(49, 50, 51);
inline constexpr Color ValueColor = Rgb(30, 79, 108);
inline constexpr Color FieldColor = Rgb(240, 240, 240);
inline constexpr Color ListColor = Rgb(244, 244, 244);

inline toolkit::Font Tahoma(Color color) {
    return {L"Tahoma", 15, color};
}

// A transparent label in Tahoma.
inline void SetUpCaption(toolkit::Label& label, const std::wstring& text, Color color) {
    label.SetCaption(text);
    label.SetTransparent(true);
    label.Font = Tahoma(color);
}

} // namespace settings_look
