#pragma once

#include <cstdint>

namespace quorvane {

// The bases a numeral can be read or written in.
inline constexpr std::int32_t kMinBase = 2;
inline constexpr std::int32_t kMaxBase = 36;

constexpr bool isBase(std::int32_t basis) {
    return basis >= kMinBase && basis <= kMaxBase;
}

}  // namespace quorvane
