#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvane {

// Stands before every complete group of four binary digits.
inline constexpr std::string_view kBinaryGroupSeparator = "  ";

// The digits of `value` in `basis`, which must lie in 2..36; most significant first, upper-case
// letters, no leading zero; "0" for 0.
std::string ZielText(std::uint32_t value, std::int32_t basis);

// The binary digits of `value`, set apart in groups of four from the right with
// two blanks before every complete group, so the text starts with two blanks
// exactly when its number of digits is a multiple of four. 0 gives "  0".
std::string BinaerText(std::uint32_t value);

}  // namespace quorvane
