#pragma once

#include <cstdint>

#include "base.h"

namespace quorvane {

// The program's one digit alphabet: the digit d is kDigits[d], for every d
// below the largest base.
inline constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
static_assert(sizeof(kDigits) - 1 == kMaxBase);

// Value of the digit c: 0..9 for "0".."9", 10..35 for "A".."Z", and -1 for
// every other byte, lower-case letters included. Range tests and selects,
// no table: the reader's scan over a long text is vectorised with it.
constexpr std::int32_t ZiffernWert(char c) {
    const auto byte = static_cast<unsigned char>(c);
    const auto asDecimal = static_cast<unsigned char>(byte - '0');
    const auto asLetter = static_cast<unsigned char>(byte - 'A');
    return asDecimal < 10 ? asDecimal : (asLetter < 26 ? asLetter + 10 : -1);
}

// c with "a".."z" folded to "A".."Z" by the ASCII rule; every other byte,
// those outside ASCII included, stays as it is.
constexpr char upperCase(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return static_cast<unsigned char>(byte - 'a') < 26 ? static_cast<char>(byte - 32) : c;
}

// The alphabet and the rule agree: reading a digit back gives its value.
static_assert([] {
    for (std::int32_t d = 0; d < kMaxBase; ++d) {
        if (ZiffernWert(kDigits[d]) != d) {
            return false;
        }
    }
    return true;
}());

}  // namespace quorvane
