/*
 * Maps a base to a fixed German word; the returned views point at literals, so they stay valid.
 */
#include "base_names.h"

namespace quorvane {

std::string_view BasisName(std::int32_t basis) {
    switch (basis) {
        case 2:
            return "binär";
        case 8:
            return "oktal";
        case 10:
            return "dezimal";
        case 16:
            return "hexadezimal";
        default:
            return {};
    }
}

}  // namespace quorvane
