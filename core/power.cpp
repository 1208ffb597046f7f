#include "power.h"

#include <cassert>

#include "base.h"

namespace quorvane {

std::uint32_t Potenz(std::int32_t basis, std::int32_t n, bool& Fehler) {
    assert(isBase(basis));
    if (n <= 0) {
        return 1;
    }
    // r < limit guarantees r * basis stays within kPowerLimit.
    const std::uint32_t limit = kPowerLimit / static_cast<std::uint32_t>(basis);
    std::uint32_t r = 1;
    for (std::int32_t step = 0; step < n; ++step) {
        if (r >= limit) {
            // Every later step would be refused as well: r cannot change any more.
            Fehler = true;
            break;
        }
        r *= static_cast<std::uint32_t>(basis);
    }
    return r;
}

}  // namespace quorvane
