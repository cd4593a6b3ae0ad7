#include "texts/PluralRule.h"

namespace texts {

int FormCount(PluralRule rule) {
    switch (rule) {
    case PluralRule::Single:
        return 1;
    case PluralRule::OneOther:
    case PluralRule::ZeroOneOther:
        return 2;
    case PluralRule::EastSlavic:
    case PluralRule::Polish:
    case PluralRule::Romanian:
        return 3;
    }
    return 1;
}

int FormFor(PluralRule rule, std::int64_t n) {
    // The rules look at the digits; a negative number takes the form of its magnitude.
    const std::int64_t magnitude = n < 0 ? -n : n;
    const std::int64_t lastDigit = magnitude % 10;
    const std::int64_t lastTwo = magnitude % 100;
    const bool fewEnding = lastDigit >= 2 && lastDigit <= 4 && (lastTwo < 12 || lastTwo > 14);
    switch (rule) {
    case PluralRule::Single:
        return 0;
    case PluralRule::OneOther:
        return n == 1 ? 0 : 1;
    case PluralRule::ZeroOneOther:
        return magnitude <= 1 ? 0 : 1;
    case PluralRule::EastSlavic:
        if (lastDigit == 1 && lastTwo != 11) {
            return 0;
        }
        return fewEnding ? 1 : 2;
    case PluralRule::Polish:
        if (magnitude == 1) {
            return 0;
        }
        return fewEnding ? 1 : 2;
    case PluralRule::Romanian:
        if (magnitude == 1) {
            return 0;
        }
        return magnitude == 0 || (lastTwo >= 1 && lastTwo <= 19) ? 1 : 2;
    }
    return 0;
}

} // namespace texts
