#include "power.h"

namespace quorvane {

std::uint32_t Potenz(std::int32_t basis, std::int32_t n, bool& Fehler) {
    if (n <= 0) {
        return 1;
    }
    // r < limit guarantees r * basis stays within kPotenzGrenze.
    const std::uint32_t limit = kPotenzGrenze / static_cast<std::uint32_t>(basis);
    std::uint32_t r = 1;
    for (std::int32_t schritt = 0; schritt < n; ++schritt) {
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
