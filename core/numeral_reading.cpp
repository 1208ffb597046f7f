#include "numeral_reading.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <limits>

#include "base.h"
#include "digits.h"
#include "power.h"

namespace quorvane {
namespace {

constexpr std::uint32_t kSumLimit = 4294967295u;

// A pasted text can be many megabytes long. The scan tests whole blocks of
// fixed size without branching on single bytes, so that the compiler can
// vectorise it, and looks at single bytes only in the block that decides.
constexpr std::size_t kBlock = 256;

// Index of the first of the n bytes at p that does not pass `passes`, or n.
template <typename Predicate>
std::size_t firstFailing(const unsigned char* p, std::size_t n, Predicate passes) {
    std::size_t i = 0;
    for (; i + kBlock <= n; i += kBlock) {
        unsigned char failing = 0;
        for (std::size_t j = 0; j < kBlock; ++j) {
            failing |= static_cast<unsigned char>(!passes(p[i + j]));
        }
        if (failing != 0) {
            break;
        }
    }
    while (i < n && passes(p[i])) {
        ++i;
    }
    return i;
}

bool isZeroOrBlank(unsigned char c) {
    return c == '0' || c == ' ';
}

// Whether a byte, folded to upper case, is a digit of the base. -1, the value
// of a byte that is no digit, lies above every base as an unsigned number.
class DigitCheck {
  public:
    explicit DigitCheck(std::int32_t basis) : basis_(static_cast<std::uint32_t>(basis)) {}

    bool operator()(unsigned char c) const {
        return static_cast<std::uint32_t>(ZiffernWert(upperCase(static_cast<char>(c)))) < basis_;
    }

  private:
    std::uint32_t basis_;
};

// Adds up the place values from the left. Stops at the first step that passes
// a limit: the numeral is too big then, whatever follows.
NumeralReading sumPlaceValues(const unsigned char* p, std::size_t n, std::int32_t basis) {
    const std::uint32_t limit = kSumLimit / static_cast<std::uint32_t>(basis);
    std::uint32_t sum = 0;
    bool failed = false;
    for (std::size_t i = 0; i < n && !failed; ++i) {
        if (sum >= limit) {
            failed = true;
            continue;
        }
        // Places beyond the 32-bit range saturate Potenz just as its own limit does.
        const auto place = static_cast<std::int32_t>(
            std::min<std::size_t>(n - 1 - i, std::numeric_limits<std::int32_t>::max()));
        const std::uint64_t contribution =
            static_cast<std::uint64_t>(ZiffernWert(upperCase(static_cast<char>(p[i])))) *
            Potenz(basis, place, failed);
        if (sum + contribution > kSumLimit) {
            failed = true;
        } else {
            sum += static_cast<std::uint32_t>(contribution);
        }
    }
    return {sum, failed ? ReadOutcome::tooBig : ReadOutcome::read};
}

}  // namespace

NumeralReading readNumeral(std::string_view text, std::int32_t basis) {
    assert(isBase(basis));
    if (text.empty()) {
        return {0, ReadOutcome::empty};
    }
    const auto* begin = reinterpret_cast<const unsigned char*>(text.data());
    // The whole leading run goes at once, but never the last byte.
    const std::size_t stripped = firstFailing(begin, text.size() - 1, isZeroOrBlank);
    const unsigned char* p = begin + stripped;
    const std::size_t n = text.size() - stripped;

    if (n == 1 && *p == ' ') {
        return {0, ReadOutcome::read};
    }
    if (firstFailing(p, n, DigitCheck(basis)) != n) {
        return {0, ReadOutcome::invalidDigit};
    }
    return sumPlaceValues(p, n, basis);
}

}  // namespace quorvane
