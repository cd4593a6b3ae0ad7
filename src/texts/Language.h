#pragma once

#include <cstdint>
#include <span>

#include "texts/PluralRule.h"
#include "texts/TextId.h"

namespace texts {

// One language's table of texts, made at build time from translations/<Code>.txt.
struct Language {
    std::uint16_t WindowsId; // its Windows language identifier (LANGID)
    const char* Code;        // the file's name: "de", "pt-BR"
    PluralRule Plurals;
    const wchar_t* const* Texts; // in the order of TextId; null where the file has none
};

// Every table, English first.
std::span<const Language> Languages();

// The table for a Windows display language: the one made for it, else the one of its
// language in another variety (German for Austrian German), else English. Chinese in
// traditional characters is not the simplified table's: it gets English.
const Language& ChooseLanguage(std::uint16_t windowsLanguage);

// The language the texts are shown in, chosen once at start-up, for as long as this
// lives; the one before it comes back at its end. English until one is chosen.
class LanguageInUse {
public:
    explicit LanguageInUse(const Language& language);
    ~LanguageInUse();
    LanguageInUse(const LanguageInUse&) = delete;
    LanguageInUse& operator=(const LanguageInUse&) = delete;

private:
    const Language* before_;
};

} // namespace texts
