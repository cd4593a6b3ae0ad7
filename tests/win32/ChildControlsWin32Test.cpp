#include <gtest/gtest.h>

#include <windows.h>

#include <oleacc.h>

#include <functional>
#include <string>
#include <vector>

#include "toolkit/Application.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Edit.h"
#include "toolkit/Form.h"
#include "toolkit/MaskEdit.h"
#include "toolkit/win32/Win32Child.h"
#include "toolkit/win32/Win32Platform.h"

namespace {

// Spelled out, as the program does.
constexpr IID AccessibleInterfaceId = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// The system's edit fields and drop-down list on a real window, driven by the
// messages a keyboard sends them.
class ChildControlsWin32 : public testing::Test {
protected:
    ChildControlsWin32() {
        digits.SetDigitsOnly(true);
        digits.SetMaxLength(3);
        digits.SetAlignment(toolkit::HorizontalAlignment::Right);
        digits.SetBounds({10, 10, 55, 22});
        digits.SetAccessibleName(L"Opacity (%)");
        time.SetAccessibleName(L"Stand By: Wake Up delay");
        time.SetBounds({10, 40, 55, 22});
        list.SetBounds({10, 70, 200, 26});
        for (const wchar_t* scheme : {L"High performance", L"Balanced", L"Power saver"}) {
            list.AddItem(scheme);
        }
        list.SetItemIndex(1);
        form.SetBounds({100, 100, 300, 200});
        form.OnKeyDown = [&](toolkit::Component&, toolkit::Key key, toolkit::ShiftState) {
            keys.push_back(key);
        };
        list.OnChange = [&](toolkit::Component&) { ++picks; };
        digits.SetParent(&form);
        time.SetParent(&form);
        list.SetParent(&form);
        form.Show();
        platform.ProcessPendingMessages();
    }
    ~ChildControlsWin32() override {
        list.SetParent(nullptr);
        time.SetParent(nullptr);
        digits.SetParent(nullptr);
    }

    static HWND Of(const toolkit::ChildControl& control) {
        return reinterpret_cast<HWND>(control.Handle());
    }
    // Characters as the keyboard delivers them to the focused field.
    void Type(const toolkit::ChildControl& field, const std::wstring& text) {
        ::SetFocus(Of(field));
        for (wchar_t c : text) {
            ::SendMessageW(Of(field), WM_CHAR, c, 1);
        }
        platform.ProcessPendingMessages();
    }
    void Key(const toolkit::ChildControl& control, WPARAM key) {
        ::SendMessageW(Of(control), WM_KEYDOWN, key, 1);
        ::SendMessageW(Of(control), WM_KEYUP, key, 1 | (1u << 31) | (1u << 30));
        platform.ProcessPendingMessages();
    }

    toolkit::Win32Platform platform{L"Orvalis test"};
    toolkit::Application application{platform};
    toolkit::Form& form = application.CreateForm<toolkit::Form>();
    toolkit::Edit digits;
    toolkit::MaskEdit time{L"00:00"};
    toolkit::ComboBox list;
    std::vector<toolkit::Key> keys;
    int picks = 0;
};

TEST_F(ChildControlsWin32, EditFieldTakesDigitsUpToItsLimit) {
    EXPECT_EQ(::GetParent(Of(digits)), reinterpret_cast<HWND>(form.Handle()));
    EXPECT_TRUE(::GetWindowLongW(Of(digits), GWL_STYLE) & ES_RIGHT);
    digits.SetText(L"");
    Type(digits, L"1a2b34");
    EXPECT_EQ(digits.Text(), L"123");
    EXPECT_TRUE(digits.Modified());

    Key(digits, VK_ESCAPE); // a change: Escape takes the text back
    EXPECT_EQ(digits.Text(), L"");
    EXPECT_TRUE(keys.empty());
    Key(digits, VK_ESCAPE); // no change: Escape is the window's
    Key(digits, VK_TAB);
    EXPECT_EQ(keys, (std::vector<toolkit::Key>{toolkit::Key::Escape, toolkit::Key::Tab}));
}

TEST_F(ChildControlsWin32, MaskedFieldKeepsItsSeparatorAndTakesOnlyDigits) {
    EXPECT_EQ(time.Text(), L"  :  ");
    time.SetText(L"01:30");
    EXPECT_EQ(time.Text(), L"01:30");
    ::SetFocus(Of(time));
    ::SendMessageW(Of(time), EM_SETSEL, 0, 0);
    Type(time, L"2x:45");
    EXPECT_EQ(time.Text(), L"21:45");
    ::SendMessageW(Of(time), EM_SETSEL, 1, 1);
    Type(time, L"\b\b");
    EXPECT_EQ(time.Text(), L" 1:45");
    Key(time, VK_ESCAPE);
    EXPECT_EQ(time.Text(), L"01:30");
}

TEST_F(ChildControlsWin32, DropDownListHoldsItsItemsAndReportsOnlyTheUsersPick) {
    EXPECT_EQ(::SendMessageW(Of(list), CB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(list.Item(2), L"Power saver");
    EXPECT_EQ(list.ItemIndex(), 1);
    EXPECT_EQ(picks, 0); // the program's own selection is no pick

    Key(list, VK_DOWN);
    EXPECT_EQ(list.ItemIndex(), 2);
    EXPECT_EQ(picks, 1);

    list.ClearItems();
    EXPECT_EQ(list.ItemIndex(), -1);
    EXPECT_EQ(::SendMessageW(Of(list), CB_GETCOUNT, 0, 0), 0);
}

// What a screen reader reads of a field: its name, its role and its text.
struct ReadField {
    std::wstring Name;
    long Role = 0;
    std::wstring Value;
    bool operator==(const ReadField&) const = default;
};

ReadField ReadAccessible(HWND field) {
    IAccessible* accessible = nullptr;
    if (FAILED(::AccessibleObjectFromWindow(field, DWORD(OBJID_CLIENT), AccessibleInterfaceId,
                                            reinterpret_cast<void**>(&accessible)))) {
        return {};
    }
    VARIANT self;
    ::VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    ReadField read;
    BSTR text = nullptr;
    if (accessible->get_accName(self, &text) == S_OK) {
        read.Name = text;
    }
    ::SysFreeString(text);
    text = nullptr;
    if (accessible->get_accValue(self, &text) == S_OK) {
        read.Value = text;
    }
    ::SysFreeString(text);
    VARIANT role;
    ::VariantInit(&role);
    accessible->get_accRole(self, &role);
    read.Role = role.lVal;
    accessible->Release();
    return read;
}

// The caption beside a field is painted, so the name comes from a hidden label;
// the field keeps the system's own accessibility for everything else.
TEST_F(ChildControlsWin32, ScreenReadersNameTheFieldsAfterTheirCaptions) {
    digits.SetText(L"90");
    time.SetText(L"01:30");
    EXPECT_EQ(ReadAccessible(Of(digits)), (ReadField{L"Opacity (%)", ROLE_SYSTEM_TEXT, L"90"}));
    EXPECT_EQ(ReadAccessible(Of(time)),
              (ReadField{L"Stand By: Wake Up delay", ROLE_SYSTEM_TEXT, L"01:30"}));
    EXPECT_FALSE(::IsWindowVisible(::GetWindow(Of(digits), GW_HWNDPREV)));
}

TEST_F(ChildControlsWin32, TheWindowItselfCanHoldTheFocus) {
    ::SetFocus(Of(digits));
    EXPECT_EQ(form.FocusedChild(), &digits);
    form.FocusWindow();
    EXPECT_EQ(form.FocusedChild(), nullptr);
    EXPECT_EQ(::GetFocus(), reinterpret_cast<HWND>(form.Handle()));
}

// What a child control hears of its focus, nothing else.
struct FocusRecorder : toolkit::ChildEvents {
    bool CharTyped(wchar_t) override { return false; }
    bool KeyPressed(toolkit::Key, toolkit::ShiftState) override { return false; }
    void FocusChanged(toolkit::FocusChange change) override { Changes.push_back(change); }
    void ItemPicked() override {}
    void TextChanged() override {}
    void ListOpened() override {}
    void ListClosed() override {}
    void PointerMoved() override {}
    void PointerLeft() override {}
    std::vector<toolkit::FocusChange> Changes;
};

// A masked field checks its text only when the focus moves on within its
// window, so a lost focus says where it went, as the system moves it: to a
// sibling or the window itself, to the window when the field is hidden, to
// another window when that is activated, or to none.
TEST_F(ChildControlsWin32, ALostFocusSaysWhetherItStayedInTheWindow) {
    using toolkit::FocusChange;
    toolkit::Form& other = application.CreateForm<toolkit::Form>();
    other.SetBounds({450, 100, 200, 100});
    other.Show();
    platform.ProcessPendingMessages();
    const HWND window = reinterpret_cast<HWND>(form.Handle());
    toolkit::ChildParams params;
    params.Bounds = {10, 100, 55, 22};
    const struct {
        const char* How;
        std::function<void(HWND field)> Leave;
        FocusChange Expected;
    } cases[] = {
        {"to another field", [&](HWND) { ::SetFocus(Of(digits)); }, FocusChange::MovedWithinWindow},
        {"to the window", [&](HWND) { form.FocusWindow(); }, FocusChange::MovedWithinWindow},
        {"hidden", [&](HWND field) { ::ShowWindow(field, SW_HIDE); },
         FocusChange::MovedWithinWindow},
        {"to another window", [&](HWND) { other.Activate(); }, FocusChange::LeftWindow},
        {"to none", [&](HWND) { ::SetFocus(nullptr); }, FocusChange::LeftWindow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.How);
        form.Activate();
        FocusRecorder recorder;
        toolkit::Win32Child child(window, params, recorder);
        const HWND field = reinterpret_cast<HWND>(child.Handle());
        ::SetFocus(field);
        platform.ProcessPendingMessages();
        c.Leave(field);
        platform.ProcessPendingMessages();
        EXPECT_NE(::GetFocus(), field);
        EXPECT_EQ(recorder.Changes, (std::vector<FocusChange>{FocusChange::Gained, c.Expected}));
    }
}

} // namespace
