#pragma once

#include <string>

#include "base/Color.h"
#include "toolkit/Font.h"
#include "toolkit/Label.h"

namespace settingswindow {

// The colours and the font the settings window and its pages share.
namespace settings_look {

inline constexpr Color WindowColor = Rgb(212, 212, 212);
inline constexpr Color CaptionColor = Rgb(49, 50, 51);
inline constexpr Color ValueColor = Rgb(30, 79, 108);
inline constexpr Color FieldColor = Rgb(240, 240, 240);
inline constexpr Color ListColor = Rgb(244, 244, 244);
inline constexpr Color TitleBandColor = Rgb(115, 115, 115);
inline constexpr Color TabBandColor = Rgb(187, 187, 187);
inline constexpr Color TitleColor = Rgb(229, 229, 229);
// The dotted mark of the switch the keyboard is on.
inline constexpr Color FocusColor = Rgb(66, 81, 133);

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

} // namespace settingswindow
