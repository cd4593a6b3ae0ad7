#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "settingswindow/ActivePlanPresenter.h"
#include "settingswindow/ActivePlanView.h"
#include "toolkit/Application.h"
#ifdef _WIN32
#include "toolkit/win32/Win32Platform.h"
#else
#include "toolkit/headless/HeadlessPlatform.h"
#endif

namespace plans_test {

// Processes messages until the page has no result still to come; fails the
// test by an exception when they never come.
inline void Settle(toolkit::Platform& platform, const settingswindow::ActivePlanPresenter& page) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (page.Busy()) {
        platform.ProcessPendingMessages();
        if (std::chrono::steady_clock::now() > limit) {
            throw std::runtime_error("the page's results never came");
        }
        std::this_thread::yield();
    }
}

// The main thread the page's results come back on: a toolkit (headless, or the
// real one in the Win32 tests) whose messages the test processes.
struct MainThread {
    power::MainThreadRunner Runner() {
        return [this](std::function<void()> work, std::stop_token stop) {
            return application.RunOnMainThread(std::move(work), stop);
        };
    }
    void Settle(const settingswindow::ActivePlanPresenter& page) {
        plans_test::Settle(platform, page);
    }

#ifdef _WIN32
    toolkit::Win32Platform platform{L"Orvalis test"};
#else
    toolkit::HeadlessPlatform platform;
#endif
    toolkit::Application application{platform};
};

// A captured `powercfg` output from tests/unit/fixtures/plans (UTF-8, CR LF).
inline std::wstring Fixture(const std::string& name) {
    std::ifstream file(std::string(ORVALIS_PLANS_FIXTURES) + "/" + name, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    if (bytes.empty()) {
        throw std::runtime_error("missing fixture " + name);
    }
    std::wstring text;
    for (std::size_t at = 0; at < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length && at + i < bytes.size(); ++i) {
            c = (c << 6) | (static_cast<unsigned char>(bytes[at + i]) & 0x3F);
        }
        text += static_cast<wchar_t>(c);
        at += length;
    }
    return text;
}

// The fixtures in other languages (vista-list<suffix>.txt, vista-query<suffix>.txt)
// and the scheme names their list holds.
struct LanguageFixture {
    const char* suffix;
    std::vector<std::wstring> names;
};
inline const LanguageFixture OtherLanguages[] = {
    {"-de", {L"H\u00f6chstleistung", L"Ausbalanciert", L"Energiesparmodus"}},
    {"-ja",
     {L"\u9ad8\u30d1\u30d5\u30a9\u30fc\u30de\u30f3\u30b9", L"\u30d0\u30e9\u30f3\u30b9",
      L"\u7701\u96fb\u529b"}},
};

// Lines joined with CR LF, each ended by one, as powercfg prints them.
inline std::wstring Output(const std::vector<std::wstring>& lines) {
    std::wstring text;
    for (const std::wstring& line : lines) {
        text += line + L"\r\n";
    }
    return text;
}

// The Active Plan page's controls, in memory.
class MemoryActivePlanView : public settingswindow::ActivePlanView {
public:
    void ClearSchemeItems() override {
        Items.clear();
        Selected = -1;
        ++Clears;
    }
    void AddSchemeItem(const std::wstring& text) override { Items.push_back(text); }
    int SchemeItemCount() override { return static_cast<int>(Items.size()); }
    std::wstring SchemeItem(int index) override {
        return Items.at(static_cast<std::size_t>(index));
    }
    int SelectedSchemeItem() override { return Selected; }
    void SelectSchemeItem(int index) override {
        Selected = index >= 0 && index < SchemeItemCount() ? index : -1;
    }
    void SetValueText(settingswindow::ValueRow row, const std::wstring& text) override {
        Values[static_cast<std::size_t>(row)] = text;
        ++ValueWrites;
    }
    void SetSwitchStates(bool acOn, bool dcOn) override {
        ACOn = acOn;
        DCOn = dcOn;
    }

    // The user picks an item of the list.
    void Pick(settingswindow::ActivePlanPresenter& page, int index) {
        Selected = index;
        page.SchemePicked();
    }
    const std::wstring& Value(settingswindow::ValueRow row) const {
        return Values[static_cast<std::size_t>(row)];
    }

    std::vector<std::wstring> Items;
    int Selected = -1;
    std::array<std::wstring, 6> Values{L"0", L"0", L"0", L"0", L"0", L"0"};
    int ValueWrites = 0;
    int Clears = 0;
    bool ACOn = false;
    bool DCOn = false;
};

} // namespace plans_test
