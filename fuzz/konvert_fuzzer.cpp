// Feeds arbitrary bytes to Konvert: the first byte picks the input base, the
// second the target base, the rest is the numeral. Aborts when an invariant
// of the reading or the writing breaks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "conversion_request.h"
#include "digits.h"
#include "numeral_reading.h"
#include "numeral_writing.h"

namespace {

using namespace quorvane;

class CountingView : public Ansicht {
  public:
    std::int32_t SpinEdit1Value() const override { return 10; }
    std::int32_t SpinEdit2Value() const override { return 16; }
    void setSpinEdit1Value(std::int32_t) override {}
    void setSpinEdit2Value(std::int32_t) override {}
    std::string zahlText() const override { return {}; }
    void setLabel12Caption(std::string_view) override {}
    void setLabel13Caption(std::string_view) override {}
    void setErgText(std::string_view) override {}
    void setBinText(std::string_view) override {}
    void Fehlerbox(std::string_view) override { ++boxes; }
    int boxes = 0;
};

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

std::int32_t basisFrom(std::uint8_t byte) {
    return 2 + byte % 35;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const std::int32_t basisEin = basisFrom(data[0]);
    const std::int32_t basisZiel = basisFrom(data[1]);
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);

    Zustand zustand;
    zustand.BasisEin = basisEin;
    zustand.Fehler = true;
    CountingView view;
    Umrechnung umrechnung(zustand, view);
    const std::uint32_t wert = umrechnung.Konvert(text);

    require(view.boxes <= 1);
    require(view.boxes == (zustand.Fehler && !text.empty() ? 1 : 0));
    if (zustand.Fehler) {
        return 0;
    }
    require(wert <= 2147483647u);
    // Written in the base it was read in, the value reads back unchanged. The
    // target base may need more digits than reading accepts, so there only the
    // digits are checked.
    const Lesung zurueck = lies(ZielText(wert, basisEin), basisEin);
    require(zurueck.ausgang == Leseausgang::gelesen && zurueck.wert == wert);
    const std::string ziel = ZielText(wert, basisZiel);
    require(!ziel.empty() && (ziel.size() == 1 || ziel[0] != '0'));
    for (const char c : ziel) {
        require(ZiffernWert(c) >= 0 && ZiffernWert(c) < basisZiel);
    }
    for (const char c : BinaerText(wert)) {
        require(c == '0' || c == '1' || c == ' ');
    }
    return 0;
}
