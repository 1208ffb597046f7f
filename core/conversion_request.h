#pragma once

#include <cstdint>
#include <string_view>

#include "conversion_state.h"
#include "view.h"

namespace quorvane {

// The conversion request: reads both bases and the numeral through the view,
// keeps what it read in the state and writes the results back. Every event
// that can change a result runs umrechClick.
class ConversionRequest {
  public:
    ConversionRequest(ConversionState& state, View& view) : state_(state), view_(view) {}

    // Start values, once, before the window is shown: bases 10 and 16 with
    // their names, empty results, and the stored input text read into the
    // state. Writes no result.
    void FormCreate();

    // Reads both selectors into the state, clamped to 2..36 with a message
    // under the selector when a clamp acts, and reads the numeral into Wert.
    void ZahlenZuweisen();

    // Reads `s` in BasisEin. An empty text gives 0 and leaves Fehler as it
    // was; otherwise Fehler tells whether the reading failed, and a failure
    // has been shown in one error box before this returns. The result means
    // nothing while Fehler is raised.
    std::uint32_t Konvert(std::string_view s);

    // Names both bases, reads everything again and, when the reading
    // succeeded, writes the value in the target base and in grouped binary.
    // After a failure both result fields keep their texts. A request asked
    // for while one runs, also from inside its error box, does nothing: it
    // would clear Fehler under the running one, which would then write a
    // result from its failed reading.
    void umrechClick();

  private:
    void convert();

    ConversionState& state_;
    View& view_;
    bool running_ = false;
};

}  // namespace quorvane
