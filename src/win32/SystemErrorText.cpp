/*
 * Turns an error code into one line fit for a message, falling back to a text with the number.
 */
#include "win32/SystemErrorText.h"

#include <windows.h>

#include "base/DecimalText.h"
#include "texts/Texts.h"

namespace win32 {

std::wstring SystemErrorText(unsigned long error) {
    wchar_t* buffer = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text = length ? std::wstring(buffer, length) : L"";
    ::LocalFree(buffer);
    // System messages end in a line break, so "Access denied.\r\n" becomes "Access denied." and a
    // blank one falls through to the number.
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ')) {
        text.pop_back();
    }
    if (text.empty()) {
        text = texts::Format(texts::TextId::SystemError, {DecimalText(error)});
    }
    return text;
}

} // namespace win32
