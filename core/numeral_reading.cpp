#include "numeral_reading.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "digits.h"
#include "power.h"

namespace quorvane {
namespace {

constexpr std::uint32_t kSummenGrenze = 4294967295u;

// A pasted text can be many megabytes long. The scan tests whole blocks of
// fixed size without branching on single bytes, so that the compiler can
// vectorise it, and looks at single bytes only in the block that decides.
constexpr std::size_t kBlock = 256;

// Index of the first of the n bytes at p that does not pass `passt`, or n.
template <typename Passt>
std::size_t erstesUnpassendes(const unsigned char* p, std::size_t n, Passt passt) {
    std::size_t i = 0;
    for (; i + kBlock <= n; i += kBlock) {
        unsigned char abweichend = 0;
        for (std::size_t j = 0; j < kBlock; ++j) {
            abweichend |= static_cast<unsigned char>(!passt(p[i + j]));
        }
        if (abweichend != 0) {
            break;
        }
    }
    while (i < n && passt(p[i])) {
        ++i;
    }
    return i;
}

bool nullOderLeer(unsigned char c) {
    return c == '0' || c == ' ';
}

// Digits and letters are tested as unsigned byte ranges instead of through the
// digit table, since table look-ups cannot be vectorised. `c | 32` maps "A".."Z"
// onto "a".."z" and no other byte into that range.
class Ziffernpruefung {
  public:
    explicit Ziffernpruefung(std::int32_t basis)
        : ziffern_(static_cast<unsigned char>(std::min(basis, 10))),
          buchstaben_(static_cast<unsigned char>(std::max(basis - 10, 0))) {}

    bool operator()(unsigned char c) const {
        const auto alsZiffer = static_cast<unsigned char>(c - '0');
        const auto alsBuchstabe = static_cast<unsigned char>((c | 32) - 'a');
        return (alsZiffer < ziffern_) | (alsBuchstabe < buchstaben_);
    }

  private:
    unsigned char ziffern_;     // how many of "0".."9" are digits of the base
    unsigned char buchstaben_;  // how many of "A".."Z" are
};

// Adds up the place values from the left. Stops at the first step that passes
// a limit: the numeral is too big then, whatever follows.
Lesung summiere(const unsigned char* p, std::size_t n, std::int32_t basis) {
    const std::uint32_t grenze = kSummenGrenze / static_cast<std::uint32_t>(basis);
    std::uint32_t summe = 0;
    bool fehler = false;
    for (std::size_t i = 0; i < n && !fehler; ++i) {
        if (summe >= grenze) {
            fehler = true;
            continue;
        }
        // Places beyond the 32-bit range saturate Potenz just as its own limit does.
        const auto stelle = static_cast<std::int32_t>(
            std::min<std::size_t>(n - 1 - i, std::numeric_limits<std::int32_t>::max()));
        const std::uint64_t beitrag =
            static_cast<std::uint64_t>(GefalteterZiffernWert(static_cast<char>(p[i]))) *
            Potenz(basis, stelle, fehler);
        if (summe + beitrag > kSummenGrenze) {
            fehler = true;
        } else {
            summe += static_cast<std::uint32_t>(beitrag);
        }
    }
    return {summe, fehler ? Leseausgang::zuGross : Leseausgang::gelesen};
}

}  // namespace

Lesung lies(std::string_view text, std::int32_t basis) {
    if (text.empty()) {
        return {0, Leseausgang::leer};
    }
    const auto* anfang = reinterpret_cast<const unsigned char*>(text.data());
    // The whole leading run goes at once, but never the last byte.
    const std::size_t weg = erstesUnpassendes(anfang, text.size() - 1, nullOderLeer);
    const unsigned char* p = anfang + weg;
    const std::size_t n = text.size() - weg;

    if (n == 1 && *p == ' ') {
        return {0, Leseausgang::gelesen};
    }
    if (erstesUnpassendes(p, n, Ziffernpruefung(basis)) != n) {
        return {0, Leseausgang::ungueltigeZiffer};
    }
    return summiere(p, n, basis);
}

}  // namespace quorvane
