#pragma once

#include <array>
#include <cstdint>

namespace quorvane {

// The program's one digit alphabet: the digit d is kZiffern[d].
inline constexpr char kZiffern[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr std::int32_t kZiffernAnzahl = 36;

namespace detail {

// Digit value of every byte, -1 for a byte that is no digit. With `gefaltet`
// the lower-case letters count as their upper-case forms (the reader folds by
// the ASCII rule only; every byte outside ASCII stays a non-digit).
constexpr std::array<std::int8_t, 256> ziffernTabelle(bool gefaltet) {
    std::array<std::int8_t, 256> tabelle{};
    tabelle.fill(-1);
    for (std::int32_t d = 0; d < kZiffernAnzahl; ++d) {
        const auto zeichen = static_cast<unsigned char>(kZiffern[d]);
        tabelle[zeichen] = static_cast<std::int8_t>(d);
        if (gefaltet && d >= 10) {
            tabelle[zeichen + 32] = static_cast<std::int8_t>(d);
        }
    }
    return tabelle;
}

inline constexpr auto kZiffernWerte = ziffernTabelle(false);
inline constexpr auto kGefalteteZiffernWerte = ziffernTabelle(true);

}  // namespace detail

// Value of the digit c: 0..9 for "0".."9", 10..35 for "A".."Z", and -1 for
// every other byte, lower-case letters included.
constexpr std::int32_t ZiffernWert(char c) {
    return detail::kZiffernWerte[static_cast<unsigned char>(c)];
}

// As ZiffernWert, but "a".."z" count as "A".."Z".
constexpr std::int32_t GefalteterZiffernWert(char c) {
    return detail::kGefalteteZiffernWerte[static_cast<unsigned char>(c)];
}

}  // namespace quorvane
