#pragma once

#include <cstdint>

namespace texts {

// How a language picks the form of a word for a number: which of the forms a text lists
// (separated by "|") goes with n.
enum class PluralRule {
    Single,       // one form for every number: Japanese, Chinese
    OneOther,     // 1; any other number: English, German, Spanish, Italian
    ZeroOneOther, // 0 and 1; any other number: French, Brazilian Portuguese
    EastSlavic,   // 1, 21, 31 ...; 2-4, 22-24 ...; the rest: Russian
    Polish,       // 1; 2-4, 22-24 ...; the rest
    Romanian,     // 1; 0 and 2-19, 101-119 ...; the rest
};

// How many forms a text of a language with this rule lists.
int FormCount(PluralRule rule);

// The index of the form that goes with n.
int FormFor(PluralRule rule, std::int64_t n);

} // namespace texts
