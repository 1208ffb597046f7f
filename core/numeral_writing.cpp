#include "numeral_writing.h"

#include "digits.h"

namespace quorvane {
namespace {

// Calls `ziffer(k, d)` for each digit d of `wert` in `basis`, from the highest
// place k down to place 0. The value 0 is one digit 0 at place -1, which is
// what puts a group separator in front of it in binary. Powers are taken in
// 64 bits, so every 32-bit value is written exactly.
template <typename Ziffer>
void jedeStelle(std::uint32_t wert, std::int32_t basis, Ziffer ziffer) {
    const auto b = static_cast<std::uint64_t>(basis);
    std::uint64_t potenz = 1;
    std::int32_t stellen = 0;
    while (potenz <= wert) {
        potenz *= b;
        ++stellen;
    }
    if (stellen == 0) {
        ziffer(-1, 0u);
        return;
    }
    std::uint64_t rest = wert;
    for (std::int32_t k = stellen - 1; k >= 0; --k) {
        potenz /= b;
        ziffer(k, static_cast<std::uint32_t>(rest / potenz));
        rest %= potenz;
    }
}

}  // namespace

std::string ZielText(std::uint32_t wert, std::int32_t basis) {
    std::string text;
    jedeStelle(wert, basis, [&text](std::int32_t, std::uint32_t d) { text += kZiffern[d]; });
    return text;
}

std::string BinaerText(std::uint32_t wert) {
    std::string text;
    jedeStelle(wert, 2, [&text](std::int32_t k, std::uint32_t d) {
        if ((k + 1) % 4 == 0) {
            text += kBinaerTrenner;
        }
        text += kZiffern[d];
    });
    return text;
}

}  // namespace quorvane
