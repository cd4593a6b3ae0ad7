#pragma once

#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "plans/ActivePlanPage.h"
#include "plans/ActivePlanView.h"

namespace plans_test {

// A captured `powercfg` output from tests/unit/fixtures/plans (ASCII, CR LF).
inline std::wstring Fixture(const std::string& name) {
    std::ifstream file(std::string(ORVALIS_PLANS_FIXTURES) + "/" + name, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    if (bytes.empty()) {
        throw std::runtime_error("missing fixture " + name);
    }
    return std::wstring(bytes.begin(), bytes.end());
}

// Lines joined with CR LF, each ended by one, as powercfg prints them.
inline std::wstring Output(const std::vector<std::wstring>& lines) {
    std::wstring text;
    for (const std::wstring& line : lines) {
        text += line + L"\r\n";
    }
    return text;
}

// The Active Plan page's controls, in memory.
class MemoryActivePlanView : public ActivePlanView {
public:
    void ClearSchemeItems() override {
        Items.clear();
        Selected = -1;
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
    void SetValueText(ValueRow row, const std::wstring& text) override {
        Values[static_cast<std::size_t>(row)] = text;
        ++ValueWrites;
    }
    void SetSwitchStates(bool acOn, bool dcOn) override {
        ACOn = acOn;
        DCOn = dcOn;
    }

    // The user picks an item of the list.
    void Pick(ActivePlanPage& page, int index) {
        Selected = index;
        page.SchemePicked();
    }
    const std::wstring& Value(ValueRow row) const { return Values[static_cast<std::size_t>(row)]; }

    std::vector<std::wstring> Items;
    int Selected = -1;
    std::array<std::wstring, 6> Values{L"0", L"0", L"0", L"0", L"0", L"0"};
    int ValueWrites = 0;
    bool ACOn = false;
    bool DCOn = false;
};

} // namespace plans_test
