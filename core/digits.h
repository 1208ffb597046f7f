#pragma once

#include <array>
#include <cstdint>

namespace quorvane {

// The program's one digit alphabet: the digit d is kDigits[d].
inline constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr std::int32_t kDigitCount = 36;

namespace detail {

// Digit value of every byte, -1 for a byte that is no digit. With `folded`
// the lower-case letters count as their upper-case forms (the reader folds by
// the ASCII rule only; every byte outside ASCII stays a non-digit).
constexpr std::array<std::int8_t, 256> digitTable(bool folded) {
    std::array<std::int8_t, 256> table{};
    table.fill(-1);
    for (std::int32_t d = 0; d < kDigitCount; ++d) {
        const auto character = static_cast<unsigned char>(kDigits[d]);
        table[character] = static_cast<std::int8_t>(d);
        if (folded && d >= 10) {
            table[character + 32] = static_cast<std::int8_t>(d);
        }
    }
    return table;
}

inline constexpr auto kDigitValues = digitTable(false);
inline constexpr auto kFoldedDigitValues = digitTable(true);

}  // namespace detail

// Value of the digit c: 0..9 for "0".."9", 10..35 for "A".."Z", and -1 for
// every other byte, lower-case letters included.
constexpr std::int32_t ZiffernWert(char c) {
    return detail::kDigitValues[static_cast<unsigned char>(c)];
}

// As ZiffernWert, but "a".."z" count as "A".."Z".
constexpr std::int32_t foldedDigitValue(char c) {
    return detail::kFoldedDigitValues[static_cast<unsigned char>(c)];
}

}  // namespace quorvane
