// Runs the program on the headless back end under a high-contrast scheme, with
// the settings window open beside the toolbar and the pointer over Hibernate,
// and writes what both windows show: their pixels into a PNG, and their texts,
// which the headless raster leaves out, one a line as
// "left top height RRGGBB text" for scripts/contrast-picture to draw.
#include <cstdio>
#include <fstream>
#include <string>

#include "app/Program.h"
#include "art/ToBitmap.h"
#include "imagefiles/PngFile.h"
#include "system/fake/FakeSystem.h"
#include "toolkit/headless/HeadlessPlatform.h"

using namespace app;
using namespace session;
using namespace settingswindow;
using namespace power;
using namespace plans;
using namespace settings;
using namespace controls;

namespace {

// The system's "High Contrast Black" scheme.
constexpr toolkit::ContrastTheme Scheme{
    .On = true,
    .Window = Rgb(0, 0, 0),
    .WindowText = Rgb(255, 255, 255),
    .Highlight = Rgb(26, 235, 255),
    .GrayText = Rgb(63, 242, 63),
};

std::string Utf8(const std::wstring& text) {
    std::string bytes;
    for (const wchar_t c : text) {
        bytes += c < 0x80 ? char(c) : '?'; // the captions are plain ASCII
    }
    return bytes;
}

std::string HexOf(Color color) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", RedOf(color), GreenOf(color), BlueOf(color));
    return hex;
}

// Copies a window's raster into the sheet and lists its texts, at its place there.
void Place(const toolkit::HeadlessPlatform& platform, WindowId id, int left, art::Image& sheet,
           std::ofstream& texts) {
    const auto& window = platform.Window(id);
    for (int y = 0; y < window.Raster.Height(); ++y) {
        for (int x = 0; x < window.Raster.Width(); ++x) {
            sheet.At(left + x, y) = art::ArgbOf(window.Raster.Pixel(x, y));
        }
    }
    for (const toolkit::DrawnText& text : window.Texts) {
        texts << left + text.At.X << ' ' << text.At.Y << ' ' << text.Font.Height << ' '
              << HexOf(text.Font.Color) << ' ' << Utf8(text.Text) << '\n';
    }
}

// The system's own fields are no part of the raster either: under high
// contrast the system draws them in the window's colours with a frame.
void PlaceFields(const toolkit::HeadlessPlatform& platform, WindowId id, int left,
                 art::Image& sheet, std::ofstream& texts) {
    for (const WindowId child : platform.ChildrenOf(id)) {
        const auto& field = platform.Child(child);
        const toolkit::Bounds& b = field.Params.Bounds;
        if (!field.Params.Visible) {
            continue;
        }
        const Color ink = field.Params.Enabled ? Scheme.WindowText : Scheme.GrayText;
        for (int x = b.Left; x < b.Left + b.Width; ++x) {
            sheet.At(left + x, b.Top) = sheet.At(left + x, b.Top + b.Height - 1) = art::ArgbOf(ink);
        }
        for (int y = b.Top; y < b.Top + b.Height; ++y) {
            sheet.At(left + b.Left, y) = sheet.At(left + b.Left + b.Width - 1, y) =
                art::ArgbOf(ink);
        }
        texts << left + b.Left + 4 << ' ' << b.Top + 2 << ' ' << field.Params.Font.Height << ' '
              << HexOf(ink) << ' ' << Utf8(field.Text) << '\n';
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: contrast_picture_writer PICTURE.png TEXTS.txt\n");
        return 2;
    }
    toolkit::HeadlessPlatform platform;
    platform.ContrastForTest = Scheme;
    sys::FakeSystem fakes;
    const std::wstring documents = L"C:\\Users\\ana\\Documents";
    fakes.Folders.Folders[sys::UserFolder::Documents] = documents;
    fakes.Files.Directories.insert(documents);
    sys::System system = fakes.View();
    Program program(platform, system);
    if (!program.Start()) {
        return 1;
    }
    program.Run();
    ToolbarWindow& toolbar = *program.Toolbar;
    program.Session.Options.WakeFromStandBy = true; // a switch on, to show its check mark
    toolbar.SettingsToggle();
    const RoundGlyphButton& hibernate = toolbar.Button(Command::Hibernate);
    platform.PointerMove(toolbar.Handle(), hibernate.Left() + 20, hibernate.Top() + 20);
    platform.ProcessPendingMessages();

    const SettingsWindow& settings = toolbar.SettingsForm();
    art::Image sheet(toolbar.Width() + settings.Width(), settings.Height(), 0xFF000000);
    std::ofstream texts(argv[2]);
    Place(platform, toolbar.Handle(), 0, sheet, texts);
    Place(platform, settings.Handle(), toolbar.Width(), sheet, texts);
    PlaceFields(platform, settings.Handle(), toolbar.Width(), sheet, texts);
    const auto png = art::EncodePngFile(sheet);
    std::ofstream(argv[1], std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    return texts ? 0 : 1;
}
