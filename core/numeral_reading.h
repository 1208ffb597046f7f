#pragma once

#include <cstdint>
#include <string_view>

namespace quorvane {

// The whole text of the error box for each way a reading can fail.
inline constexpr std::string_view kInvalidDigitMessage =
    " Ziffer außerhalb des gültigen Bereichs! Bitte nur gültige Werte eingeben.";
inline constexpr std::string_view kTooBigMessage = " Zahl zu groß! Bitte kleinere Werte eingeben.";

enum class ReadOutcome {
    empty,         // empty text: value 0, the caller's error flag stays as it was
    read,          // the value is valid
    invalidDigit,  // a byte is no digit of the base
    tooBig,        // valid digits, but the number exceeds the reading's limits
};

struct NumeralReading {
    std::uint32_t value;  // meaningful for `empty` and `read` only
    ReadOutcome outcome;
};

// Reads the numeral `text` in `basis`, which must lie in 2..36. Leading zeros and blanks are
// skipped (the last byte always stays), a text of one blank reads as 0, and
// "a".."z" count as "A".."Z". A numeral of n >= 2 digits is accepted when its
// value with the last digit replaced by zero is below 4294967295 / basis,
// which keeps every accepted value at or below 2147483647. Runs in time
// linear in the length of `text` and copies nothing.
NumeralReading readNumeral(std::string_view text, std::int32_t basis);

}  // namespace quorvane
