#pragma once

#include <cstdint>

namespace quorvane {

// The largest value a power of a base may take.
inline constexpr std::uint32_t kPowerLimit = 2147483647u;

// basis^n for a basis that must lie in 2..36; 1 for n <= 0. When basis^n exceeds
// kPowerLimit the result is the largest power of basis within it and
// `Fehler` is raised; `Fehler` is never cleared here.
std::uint32_t Potenz(std::int32_t basis, std::int32_t n, bool& Fehler);

}  // namespace quorvane
