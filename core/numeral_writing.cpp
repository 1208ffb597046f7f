#include "numeral_writing.h"

#include <cassert>

#include "base.h"
#include "digits.h"

namespace quorvane {
namespace {

// Calls `digit(k, d)` for each digit d of `value` in `basis`, from the highest
// place k down to place 0. The value 0 is one digit 0 at place -1, which is
// what puts a group separator in front of it in binary. Powers are taken in
// 64 bits, so every 32-bit value is written exactly.
template <typename Digit>
void forEachDigit(std::uint32_t value, std::int32_t basis, Digit digit) {
    // With a base below 2 the search for the number of places never ends.
    assert(isBase(basis));
    const auto b = static_cast<std::uint64_t>(basis);
    std::uint64_t power = 1;
    std::int32_t places = 0;
    while (power <= value) {
        power *= b;
        ++places;
    }
    if (places == 0) {
        digit(-1, 0u);
        return;
    }
    std::uint64_t rest = value;
    for (std::int32_t k = places - 1; k >= 0; --k) {
        power /= b;
        digit(k, static_cast<std::uint32_t>(rest / power));
        rest %= power;
    }
}

}  // namespace

std::string ZielText(std::uint32_t value, std::int32_t basis) {
    std::string text;
    forEachDigit(value, basis, [&text](std::int32_t, std::uint32_t d) { text += kDigits[d]; });
    return text;
}

std::string BinaerText(std::uint32_t value) {
    std::string text;
    forEachDigit(value, 2, [&text](std::int32_t k, std::uint32_t d) {
        if ((k + 1) % 4 == 0) {
            text += kBinaryGroupSeparator;
        }
        text += kDigits[d];
    });
    return text;
}

}  // namespace quorvane
