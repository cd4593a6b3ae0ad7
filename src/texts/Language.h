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
    // Every text in the order of TextId, in UTF-8, each ended by a line break (an empty one
    // where the file has none), packed as a raw deflate stream of TextsSize bytes unpacked.
    // Read through OwnText, which gives them as wide characters.
    std::span<const std::uint8_t> Texts;
    std::uint16_t TextsSize;
};

// Every table, English first.
std::span<const Language> Languages();

// The language's own text, empty where its file has none. The table is decoded on the first
// call for its language and kept until the process ends, so a text stays valid wherever it
// was handed, on any thread.
const wchar_t* OwnText(const Language& language, TextId id);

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
