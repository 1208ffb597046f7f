// Feeds arbitrary bytes to Konvert: the first byte picks the input base, the
// second the target base, the rest is the numeral. Aborts when the reading or
// the writing departs from the tests' own statement of the rules, or when one
// of their invariants breaks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "box_counting_view.h"
#include "conversion_request.h"
#include "numeral_reading.h"
#include "numeral_writing.h"
#include "reference_numeral.h"

namespace {

using namespace quorvane;

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

std::int32_t baseFrom(std::uint8_t byte) {
    return 2 + byte % 35;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const std::int32_t inputBase = baseFrom(data[0]);
    const std::int32_t targetBase = baseFrom(data[1]);
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);

    ConversionState state;
    state.BasisEin = inputBase;
    state.Fehler = true;
    test::BoxCountingView view;
    ConversionRequest request(state, view);
    const std::uint32_t value = request.Konvert(text);

    using Outcome = oracle::Reading::Outcome;
    const oracle::Reading expected = oracle::expectedReading(text, inputBase);
    const bool failed =
        expected.outcome == Outcome::invalidDigit || expected.outcome == Outcome::tooBig;
    require(view.boxes == (failed ? 1 : 0));
    // An empty text leaves the raised flag as it was.
    require(state.Fehler == (expected.outcome != Outcome::value));
    const ReadOutcome outcome = readNumeral(text, inputBase).outcome;
    require((outcome == ReadOutcome::invalidDigit) == (expected.outcome == Outcome::invalidDigit));
    require((outcome == ReadOutcome::tooBig) == (expected.outcome == Outcome::tooBig));
    if (state.Fehler) {
        return 0;
    }
    require(value == expected.value && value <= oracle::kLargestValue);
    // Written in the base it was read in, the value reads back unchanged.
    const NumeralReading roundTrip = readNumeral(ZielText(value, inputBase), inputBase);
    require(roundTrip.outcome == ReadOutcome::read && roundTrip.value == value);
    require(ZielText(value, targetBase) == oracle::digitsOf(value, targetBase));
    require(BinaerText(value) == oracle::groupedBinary(value));
    return 0;
}
