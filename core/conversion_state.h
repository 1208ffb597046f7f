#pragma once

#include <cstdint>

namespace quorvane {

// What the conversion keeps from one request to the next. Only `Fehler`
// carries meaning between requests: every request assigns the other three
// before reading them.
struct ConversionState {
    std::int32_t BasisEin = 0;   // input base, 2..36 once read from its selector
    std::int32_t BasisZiel = 0;  // target base, likewise
    std::uint32_t Wert = 0;      // last value read; at most 2147483647 unless Fehler
    bool Fehler = false;         // the last non-empty input text could not be read
};

}  // namespace quorvane
