#pragma once

#include <cstdint>
#include <string_view>

namespace quorvane {

// The common name of a base: "binär", "oktal", "dezimal" or "hexadezimal" for
// 2, 8, 10 and 16; the empty text for every other value, whatever its range.
std::string_view BasisName(std::int32_t basis);

}  // namespace quorvane
