// Every text of every language in the real windows, measured in the fonts they draw with:
// each fits its label, each label lies within its window, and the labels on view together
// do not overlap, at 96 and at 144 DPI.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "app/ToolbarWindow.h"
#include "plans/ValueText.h"
#include "session/ToolbarSession.h"
#include "settingswindow/SettingsWindow.h"
#include "system/power/SystemPowerCalls.h"
#include "system/power/SystemPowerSchemes.h"
#include "system/win32/Win32BrightnessDevices.h"
#include "system/win32/Win32ConsoleRunner.h"
#include "system/win32/Win32Desktop.h"
#include "system/win32/Win32FileSystem.h"
#include "system/win32/Win32HotKeys.h"
#include "system/win32/Win32Keyboard.h"
#include "system/win32/Win32NamedMutexes.h"
#include "system/win32/Win32OsVersion.h"
#include "system/win32/Win32PointerHook.h"
#include "system/win32/Win32PowerPrimitives.h"
#include "system/win32/Win32Shell.h"
#include "system/win32/Win32ShellFolders.h"
#include "system/win32/Win32ShellLinks.h"
#include "system/win32/Win32SpeakerMute.h"
#include "system/win32/Win32SystemCommands.h"
#include "system/win32/Win32WaitableObjects.h"
#include "texts/Texts.h"
#include "toolkit/Label.h"
#include "toolkit/win32/Win32Platform.h"
#include "win32/ComApartment.h"

namespace {

using Page = settingswindow::SettingsWindow::Page;
// Windows sends this when a window's scale changes: wParam carries the new DPI in both halves and
// lParam points to a suggested window rectangle. The language test sends it by hand to reach a
// second scale on one screen.
constexpr UINT DpiChangedMessage = 0x02E0;

// Makes captions printable in failure messages. Four bytes per UTF-16 unit is ample room: a unit
// needs at most three, and a surrogate pair four for its two. The string is then cut to the count
// the call returns, so 10 plain letters shrink from 40 bytes to 10; an empty text makes the call
// return 0 and stays empty.
std::string Utf8(const std::wstring& text) {
    std::string bytes(text.size() * 4, '\0');
    bytes.resize(::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), bytes.data(),
                                       int(bytes.size()), nullptr, nullptr));
    return bytes;
}

// Hidden labels are included, so a caller that wants only those on view has to filter. The
// pointers belong to the form and must not be used after its forms are destroyed.
std::vector<const toolkit::Label*> LabelsOf(const toolkit::Form& form) {
    std::vector<const toolkit::Label*> labels;
    for (int i = 0; i < form.ControlCount(); ++i) {
        if (const toolkit::Label* label = form.Controls(i)->AsLabel()) {
            labels.push_back(label);
        }
    }
    return labels;
}

// Checks widths only, not heights. The expectations do not end the test, so one run lists each
// misfit. A label at 10 that is 76 wide needs a form at least 86 wide.
void ExpectFits(const toolkit::Label& label, const toolkit::Form& form, const std::string& where) {
    const toolkit::Size text = label.TextExtent();
    EXPECT_LE(text.Width, label.Width()) << where << " \"" << Utf8(label.Caption()) << "\"";
    EXPECT_GE(label.Left(), 0) << where << " \"" << Utf8(label.Caption()) << "\"";
    EXPECT_LE(label.Left() + label.Width(), form.Width())
        << where << " \"" << Utf8(label.Caption()) << "\"";
}

// The labels on view: each fits, none overlaps another.
void ExpectLabelsFit(const toolkit::Form& form, const std::string& where) {
    std::vector<const toolkit::Label*> shown;
    for (const toolkit::Label* label : LabelsOf(form)) {
        // A hidden or empty label draws no text, so it may share its place with another.
        if (label->Visible() && !label->Caption().empty()) {
            ExpectFits(*label, form, where);
            shown.push_back(label);
        }
    }
    for (std::size_t a = 0; a < shown.size(); ++a) {
        // Starting after a compares each pair once and no label with itself: three labels give
        // 0-1, 0-2 and 1-2.
        for (std::size_t b = a + 1; b < shown.size(); ++b) {
            // Compares the labels' whole rectangles, not just the drawn texts, so even the blank
            // ends of two labels may not overlap.
            EXPECT_TRUE(shown[a]->BoundsRect().Intersect(shown[b]->BoundsRect()).Empty())
                << where << " \"" << Utf8(shown[a]->Caption()) << "\" and \""
                << Utf8(shown[b]->Caption()) << "\"";
        }
    }
}

// The longest values a plan row can show, in the language in use.
std::vector<std::wstring> LongestValues() {
    std::vector<std::wstring> values;
    // Which duration is widest depends on the language and the font, so several shapes are tried:
    // zero, minutes alone, whole hours, more than a day, and hours with minutes, such as 22 * 3600
    // + 22 * 60 = 80520 seconds.
    for (std::int64_t seconds : {0, 60, 22 * 60, 59 * 60, 3600, 22 * 3600, 25 * 3600,
                                 23 * 3600 + 59 * 60, 22 * 3600 + 22 * 60}) {
        values.push_back(plans::FormatDuration(seconds));
    }
    values.push_back(texts::Get(texts::TextId::NoBrightness));
    values.push_back(texts::Format(texts::TextId::ProcessorRange, {L"100%", L"100%"}));
    return values;
}

// The family of the font Windows makes for a face name: where the face is missing, a
// substitute's own.
std::wstring FamilyMadeFor(const wchar_t* face) {
    HDC dc = ::GetDC(nullptr);
    LOGFONTW wanted{};
    // A negative height asks for the size of the characters themselves, here 15 pixels, rather
    // than of the line cell.
    wanted.lfHeight = -15;
    ::lstrcpynW(wanted.lfFaceName, face, LF_FACESIZE);
    // This succeeds for a missing face too; the substitute is picked when the font is selected, so
    // the name has to be read back from the device context afterwards.
    HFONT font = ::CreateFontIndirectW(&wanted);
    // Kept to be selected back before the font is deleted, as GDI fonts must not be deleted while
    // selected.
    HGDIOBJ before = ::SelectObject(dc, font);
    std::wstring family;
    // The first call only asks for the size, because the names follow the structure in the same
    // buffer. It returns 0 for a font without outlines, and the family then stays empty.
    if (const UINT size = ::GetOutlineTextMetricsW(dc, 0, nullptr)) {
        std::vector<char> metrics(size);
        auto* outline = reinterpret_cast<OUTLINETEXTMETRICW*>(metrics.data());
        if (::GetOutlineTextMetricsW(dc, size, outline)) {
            // Despite its pointer type, otmpFamilyName holds a byte offset from the start of the
            // structure, so it is added to the buffer's address.
            family = reinterpret_cast<const wchar_t*>(
                metrics.data() + reinterpret_cast<std::size_t>(outline->otmpFamilyName));
        }
    }
    ::SelectObject(dc, before);
    ::DeleteObject(font);
    ::ReleaseDC(nullptr, dc);
    return family;
}

// The order of the members matters: they are built from top to bottom and destroyed in reverse.
// powerPrimitives has to precede power and schemes, which share it, and system has to follow the
// services it is given.
class TextFitWin32 : public testing::Test {
protected:
    // The windows as the program has them, over the real system services.
    win32::ComApartment com;
    sys::Win32NamedMutexes mutexes;
    sys::Win32ShellFolders folders;
    sys::Win32FileSystem files;
    sys::Win32Desktop desktop;
    sys::Win32HotKeys hotKeys;
    sys::Win32PowerPrimitives powerPrimitives;
    sys::SystemPowerCalls power{powerPrimitives};
    sys::Win32WaitableObjects waitables;
    sys::Win32ConsoleRunner console;
    sys::SystemPowerSchemes schemes{powerPrimitives};
    sys::Win32BrightnessDevices brightness;
    sys::Win32OsVersion version;
    sys::Win32ShellLinks links;
    sys::Win32Keyboard keyboard;
    sys::Win32SystemCommands commands;
    sys::Win32Shell shell;
    sys::Win32PointerHook hook;
    sys::Win32SpeakerMute speaker;
    sys::System system{mutexes,   folders,  files,   desktop,    hotKeys, power,
                       waitables, console,  schemes, brightness, version, links,
                       keyboard,  commands, shell,   hook,       speaker};
    toolkit::Win32Platform platform{L"Orvalis test"};
};

// Without Wine's own Tahoma every Tahoma text is drawn and measured in a wider
// substitute; in it, the English texts fit the places they were designed for.
TEST_F(TextFitWin32, EnglishCaptionsFitTheirDesignedPlacesInTahoma) {
    // The exact widths below mean nothing in another font, so the test stops here if a substitute
    // is in use.
    ASSERT_EQ(FamilyMadeFor(L"Tahoma"), L"Tahoma") << "Wine's own Tahoma is missing (fonts-wine)";
    // Chosen before the windows are created, so that they are built with the English texts.
    texts::LanguageInUse inUse(texts::Languages()[0]);
    ASSERT_STREQ(texts::Languages()[0].Code, "en");
    toolkit::Application application(platform);
    session::ToolbarSession session(application, system);
    auto& toolbar = application.CreateForm<app::ToolbarWindow>(session, system);
    auto& settings = toolbar.SettingsForm();
    for (int i = 0; i < app::CommandCount; ++i) {
        const toolkit::Label& caption = toolbar.CaptionLabel(app::Command(i));
        // Equality is stricter than fitting: a label widened for a longer caption would fail here
        // even though its text fits.
        EXPECT_EQ(caption.Width(), app::CommandCaptionWidth) << Utf8(caption.Caption());
    }
    for (Page page : {Page::ForcedActions, Page::OtherOptions, Page::ActivePlan}) {
        EXPECT_EQ(settings.TabCaption(page).Width(), 117) << int(page);
    }
    // The switches' captions: 76 wide but for the last three of Other Options, 84.
    for (const auto& each : settings.ForcedActions().Switches()) {
        EXPECT_EQ(each->Caption.Width(), 76) << Utf8(each->Caption.Caption());
    }
    const auto& other = settings.OtherOptions().Switches();
    // Goes by position: switches 0 and 1 must be 76 wide, those from 2 on 84. Inserting or
    // reordering switches changes which width each one is held to.
    for (std::size_t i = 0; i < other.size(); ++i) {
        EXPECT_EQ(other[i]->Caption.Width(), i < 2 ? 76 : 84) << Utf8(other[i]->Caption.Caption());
    }
    // The session is declared after the application and so is destroyed before it; the forms made
    // with the session go first, while it still exists.
    application.DestroyForms();
}

TEST_F(TextFitWin32, EveryTextOfEveryLanguageFitsItsPlaceAt96And144Dpi) {
    for (const texts::Language& language : texts::Languages()) {
        // Each language gets its own application, session and windows, created after the language
        // is set.
        texts::LanguageInUse inUse(language);
        toolkit::Application application(platform);
        session::ToolbarSession session(application, system);
        auto& toolbar = application.CreateForm<app::ToolbarWindow>(session, system);
        auto& settings = toolbar.SettingsForm();
        // Each round at another scale, so that both windows lay themselves out again; the
        // Mute button's caption with each of its two texts.
        for (texts::TextId mute : {texts::TextId::Mute, texts::TextId::Unmute}) {
            // With the two Mute texts the scales run 144, 96, 144, 96, so no round repeats the
            // scale before it.
            for (int dpi : {144, 96}) {
                const std::string where = std::string(language.Code) + " " + std::to_string(dpi);
                // Set before the scale message, so that the new layout already has this text.
                toolbar.CaptionLabel(app::Command::Mute).SetCaption(texts::Get(mute));
                for (toolkit::Form* form : {static_cast<toolkit::Form*>(&toolbar),
                                            static_cast<toolkit::Form*>(&settings)}) {
                    // The message needs a rectangle to point to. SendMessageW returns only after
                    // the window has handled it, so a local one lives long enough.
                    RECT suggested{0, 0, 100, 100};
                    ::SendMessageW(reinterpret_cast<HWND>(form->Handle()), DpiChangedMessage,
                                   MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
                }
                // Without this, a message that had no effect would let the old scale be measured
                // under the new one's name.
                ASSERT_EQ(toolbar.GetScale().Dpi(), dpi);
                // The captions under the buttons show one at a time.
                for (const toolkit::Label* caption : LabelsOf(toolbar)) {
                    // Hidden captions are measured too, and overlaps are not looked for, since
                    // captions that never show together may share a place.
                    ExpectFits(*caption, toolbar, where + " toolbar");
                }
                for (Page page : {Page::ForcedActions, Page::OtherOptions, Page::ActivePlan}) {
                    // The page has to be chosen first, because the check looks only at visible
                    // labels.
                    settings.ChoosePage(page);
                    ExpectLabelsFit(settings, where + " page " + std::to_string(int(page)));
                }
                for (const toolkit::Label* label : LabelsOf(settings)) {
                    // Right alignment is what marks a plan value here; a value label aligned
                    // otherwise would be passed over.
                    if (label->Alignment() != toolkit::HorizontalAlignment::Right) {
                        continue;
                    }
                    // LabelsOf hands out const pointers, but the label belongs to a settings
                    // window that is not const, so changing it is allowed.
                    auto& value = const_cast<toolkit::Label&>(*label);
                    const std::wstring before = value.Caption();
                    for (const std::wstring& text : LongestValues()) {
                        value.SetCaption(text);
                        ExpectFits(value, settings, where + " plan value");
                    }
                    // Puts the real value back, so that the next round's overlap check sees the
                    // window's own texts and not the last trial value.
                    value.SetCaption(before);
                }
            }
        }
        // Done within each round, while the session the forms were given still exists and before
        // the next language's windows are made.
        application.DestroyForms();
    }
}

} // namespace
