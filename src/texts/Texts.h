#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "texts/Language.h"
#include "texts/TextId.h"

namespace texts {

// A text in the language in use (English where its table has none).
const wchar_t* Get(TextId id);

// The text with {0}, {1} ... replaced by the values in order.
std::wstring Format(TextId id, std::initializer_list<std::wstring_view> values);

// The form of the text that goes with n, with {0} replaced by n.
std::wstring Plural(TextId id, std::int64_t n);

// The same from a given table, for tests and tools that look at every language.
const wchar_t* Get(const Language& language, TextId id);
std::wstring Plural(const Language& language, TextId id, std::int64_t n);

} // namespace texts
