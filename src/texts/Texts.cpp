#include "texts/Texts.h"

#include "base/DecimalText.h"
#include "texts/Inflate.h"
#include "texts/Utf8.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>

namespace texts {

namespace {

// Set at start-up before any other thread runs, read by them all after.
std::atomic<const Language*> inUse{nullptr};

const Language& English() {
    return Languages().front();
}

// A language's texts in wide characters, each ended by a NUL.
struct DecodedTable {
    std::wstring Characters;
    std::array<const wchar_t*, TextCount> Texts;
};

// A table that does not unpack, which the tests would have shown, or that has too few
// texts gives empty ones: English then shows in their place.
std::unique_ptr<DecodedTable> Decode(const Language& language) {
    auto table = std::make_unique<DecodedTable>();
    const std::u8string utf8 = Inflate(language.Texts, language.TextsSize).value_or(u8"");
    std::u8string_view rest = utf8;
    std::array<std::size_t, TextCount> starts;
    for (std::size_t& start : starts) {
        const std::size_t end = std::min(rest.find(u8'\n'), rest.size());
        start = table->Characters.size();
        AppendUtf8(rest.substr(0, end), table->Characters);
        table->Characters += L'\0';
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    for (int id = 0; id < TextCount; ++id) {
        table->Texts[id] = table->Characters.data() + starts[id];
    }
    return table;
}

// Each language's table once it is decoded, in the order of Languages(). Never freed: a
// thread may still read a text at the process's end.
std::atomic<const DecodedTable*> decodedTables[LanguageCount];

// Two threads that both decode a table first keep the one stored first.
const DecodedTable& Decoded(const Language& language) {
    std::atomic<const DecodedTable*>& slot = decodedTables[&language - Languages().data()];
    const DecodedTable* table = slot.load(std::memory_order_acquire);
    if (!table) {
        std::unique_ptr<DecodedTable> made = Decode(language);
        if (slot.compare_exchange_strong(table, made.get(), std::memory_order_acq_rel)) {
            table = made.release();
        }
    }
    return *table;
}

const Language& Current() {
    const Language* language = inUse.load(std::memory_order_acquire);
    return language ? *language : English();
}

std::wstring Substituted(std::wstring_view text, std::initializer_list<std::wstring_view> values) {
    std::wstring result;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == L'{' && at + 2 < text.size() && text[at + 2] == L'}' &&
            text[at + 1] >= L'0' && std::size_t(text[at + 1] - L'0') < values.size()) {
            result += values.begin()[text[at + 1] - L'0'];
            at += 2;
        } else {
            result += text[at];
        }
    }
    return result;
}

// The form for n of a text that lists its forms separated by "|".
std::wstring_view Form(std::wstring_view text, PluralRule rule, std::int64_t n) {
    for (int form = FormFor(rule, n); form > 0; --form) {
        const std::size_t bar = text.find(L'|');
        if (bar == std::wstring_view::npos) {
            break;
        }
        text.remove_prefix(bar + 1);
    }
    return text.substr(0, text.find(L'|'));
}

} // namespace

const Language& ChooseLanguage(std::uint16_t windowsLanguage) {
    constexpr std::uint16_t ChineseLanguage = 0x04;
    constexpr std::uint16_t ChineseSimplified = 0x02;
    constexpr std::uint16_t ChineseSingapore = 0x04;
    const auto primary = [](std::uint16_t id) { return std::uint16_t(id & 0x3ff); };
    const auto sublanguage = [](std::uint16_t id) { return std::uint16_t(id >> 10); };
    for (const Language& language : Languages()) {
        if (language.WindowsId == windowsLanguage) {
            return language;
        }
    }
    if (primary(windowsLanguage) == ChineseLanguage &&
        sublanguage(windowsLanguage) != ChineseSimplified &&
        sublanguage(windowsLanguage) != ChineseSingapore) {
        return English();
    }
    for (const Language& language : Languages()) {
        if (primary(language.WindowsId) == primary(windowsLanguage)) {
            return language;
        }
    }
    return English();
}

LanguageInUse::LanguageInUse(const Language& language) : before_(inUse.exchange(&language)) {}

LanguageInUse::~LanguageInUse() {
    inUse.store(before_);
}

const wchar_t* OwnText(const Language& language, TextId id) {
    return Decoded(language).Texts[int(id)];
}

const wchar_t* Get(const Language& language, TextId id) {
    const wchar_t* text = OwnText(language, id);
    return *text ? text : OwnText(English(), id);
}

const wchar_t* Get(TextId id) {
    return Get(Current(), id);
}

std::wstring Format(TextId id, std::initializer_list<std::wstring_view> values) {
    return Substituted(Get(id), values);
}

std::wstring Plural(const Language& language, TextId id, std::int64_t n) {
    const Language& table = *OwnText(language, id) ? language : English();
    return Substituted(Form(Get(table, id), table.Plurals, n), {DecimalText(n)});
}

std::wstring Plural(TextId id, std::int64_t n) {
    return Plural(Current(), id, n);
}

} // namespace texts
