// Feeds arbitrary bytes to Konvert: the first byte picks the input base, the
// second the target base, the rest is the numeral. Aborts when an invariant
// of the reading or the writing breaks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "box_counting_view.h"
#include "conversion_request.h"
#include "digits.h"
#include "numeral_reading.h"
#include "numeral_writing.h"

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

    require(view.boxes <= 1);
    require(view.boxes == (state.Fehler && !text.empty() ? 1 : 0));
    if (state.Fehler) {
        return 0;
    }
    require(value <= 2147483647u);
    // Written in the base it was read in, the value reads back unchanged. The
    // target base may need more digits than reading accepts, so there only the
    // digits are checked.
    const NumeralReading roundTrip = readNumeral(ZielText(value, inputBase), inputBase);
    require(roundTrip.outcome == ReadOutcome::read && roundTrip.value == value);
    const std::string target = ZielText(value, targetBase);
    require(!target.empty() && (target.size() == 1 || target[0] != '0'));
    for (const char c : target) {
        require(ZiffernWert(c) >= 0 && ZiffernWert(c) < targetBase);
    }
    for (const char c : BinaerText(value)) {
        require(c == '0' || c == '1' || c == ' ');
    }
    return 0;
}
