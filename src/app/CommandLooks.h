#pragma once

#include "art/Glyphs.h"
#include "controls/RoundGlyphButton.h"

namespace app {

// The toolbar's twelve commands in grid order, row by row, left column first;
// also the order of the tray menu.
enum class Command {
    StandBy,
    Hibernate,
    LockStation,
    LogOff,
    Screensaver,
    MonitorOff,
    Restart,
    ShutDown,
    Mute,
    Settings,
    HelpPage,
    Exit,
};
inline constexpr int CommandCount = 12;

// How a command shows on the toolbar and in the tray menu. Places in units.
struct CommandLook {
    art::Glyph Glyph;
    int Left;
    int Top;
    const wchar_t* Hint; // kept with the button, never shown
    const wchar_t* Caption;
    const wchar_t* MenuCaption;
    controls::GlyphPlacement Layout;
};

inline constexpr int CommandButtonSize = 55;
inline constexpr int CommandCaptionWidth = 65;
inline constexpr int CommandCaptionHeight = 15;

// In grid order. "Screenaver" is how the caption under Screensaver reads.
inline constexpr CommandLook CommandLooks[CommandCount] = {
    {art::Glyph::StandBy, 5, 5, L"Stand By", L"Stand By", L"Stand By",
     controls::GlyphPlacement::Center},
    {art::Glyph::Hibernate, 65, 5, L"Hibernate", L"Hibernate", L"Hibernate",
     controls::GlyphPlacement::Center},
    {art::Glyph::LockStation, 5, 80, L"Lock Station", L"Lock", L"Lock",
     controls::GlyphPlacement::Center},
    {art::Glyph::LogOff, 65, 80, L"Log Off", L"Log Off", L"Log Off",
     controls::GlyphPlacement::Center},
    {art::Glyph::Screensaver, 5, 150, L"Screensaver", L"Screenaver", L"Screensaver",
     controls::GlyphPlacement::Center},
    {art::Glyph::MonitorOff, 65, 150, L"Monitor Off", L"Monitor Off", L"Monitor Off",
     controls::GlyphPlacement::Center},
    {art::Glyph::Restart, 5, 220, L"Restart", L"Restart", L"Restart",
     controls::GlyphPlacement::Center},
    {art::Glyph::ShutDown, 65, 220, L"Shut Down", L"Shut Down", L"Shut Down",
     controls::GlyphPlacement::Center},
    {art::Glyph::Speaker, 5, 290, L"", L"Mute", L"Mute", controls::GlyphPlacement::Left},
    {art::Glyph::Settings, 65, 290, L"Settings", L"Settings", L"Settings",
     controls::GlyphPlacement::Center},
    {art::Glyph::HelpPage, 5, 360, L"Help Page", L"Help Page", L"Help Page",
     controls::GlyphPlacement::Left},
    {art::Glyph::Exit, 65, 360, L"Exit", L"Exit", L"Exit", controls::GlyphPlacement::Left},
};

} // namespace app
