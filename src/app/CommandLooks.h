#pragma once

#include <optional>

#include "art/Glyphs.h"
#include "controls/RoundGlyphButton.h"
#include "texts/TextId.h"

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
    std::optional<texts::TextId> Hint; // kept with the button, never shown; its name
    texts::TextId Caption;
    texts::TextId MenuCaption;
    controls::GlyphPlacement Layout;
};

inline constexpr int CommandButtonSize = 55;
inline constexpr int CommandCaptionWidth = 65;
inline constexpr int CommandCaptionHeight = 15;

// In grid order. The texts are the translations' (the caption under Screensaver reads
// "Screenaver" in English).
inline constexpr CommandLook CommandLooks[CommandCount] = {
    {art::Glyph::StandBy, 5, 5, texts::TextId::StandByButton, texts::TextId::StandByCaption,
     texts::TextId::StandByMenu, controls::GlyphPlacement::Center},
    {art::Glyph::Hibernate, 65, 5, texts::TextId::HibernateButton, texts::TextId::HibernateCaption,
     texts::TextId::HibernateMenu, controls::GlyphPlacement::Center},
    {art::Glyph::LockStation, 5, 80, texts::TextId::LockButton, texts::TextId::LockCaption,
     texts::TextId::LockMenu, controls::GlyphPlacement::Center},
    {art::Glyph::LogOff, 65, 80, texts::TextId::LogOffButton, texts::TextId::LogOffCaption,
     texts::TextId::LogOffMenu, controls::GlyphPlacement::Center},
    {art::Glyph::Screensaver, 5, 150, texts::TextId::ScreensaverButton,
     texts::TextId::ScreensaverCaption, texts::TextId::ScreensaverMenu,
     controls::GlyphPlacement::Center},
    {art::Glyph::MonitorOff, 65, 150, texts::TextId::MonitorOffButton,
     texts::TextId::MonitorOffCaption, texts::TextId::MonitorOffMenu,
     controls::GlyphPlacement::Center},
    {art::Glyph::Restart, 5, 220, texts::TextId::RestartButton, texts::TextId::RestartCaption,
     texts::TextId::RestartMenu, controls::GlyphPlacement::Center},
    {art::Glyph::ShutDown, 65, 220, texts::TextId::ShutDownButton, texts::TextId::ShutDownCaption,
     texts::TextId::ShutDownMenu, controls::GlyphPlacement::Center},
    {art::Glyph::Speaker, 5, 290, std::nullopt, texts::TextId::Mute, texts::TextId::Mute,
     controls::GlyphPlacement::Left},
    {art::Glyph::Settings, 65, 290, texts::TextId::SettingsButton, texts::TextId::SettingsCaption,
     texts::TextId::SettingsMenu, controls::GlyphPlacement::Center},
    {art::Glyph::HelpPage, 5, 360, texts::TextId::HelpPageButton, texts::TextId::HelpPageCaption,
     texts::TextId::HelpPageMenu, controls::GlyphPlacement::Left},
    {art::Glyph::Exit, 65, 360, texts::TextId::ExitButton, texts::TextId::ExitCaption,
     texts::TextId::ExitMenu, controls::GlyphPlacement::Left},
};

} // namespace app
