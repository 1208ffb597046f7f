#include "conversion_request.h"

#include "base_names.h"
#include "numeral_reading.h"
#include "numeral_writing.h"

namespace quorvane {
namespace {

constexpr std::int32_t kKleinsteBasis = 2;
constexpr std::int32_t kGroessteBasis = 36;

}  // namespace

void Umrechnung::FormCreate() {
    zustand_.Fehler = false;
    ansicht_.setSpinEdit1Value(10);
    ansicht_.setLabel12Caption(BasisName(10));
    ansicht_.setSpinEdit2Value(16);
    ansicht_.setLabel13Caption(BasisName(16));
    ansicht_.setErgText({});
    ansicht_.setBinText({});
    ZahlenZuweisen();
}

void Umrechnung::ZahlenZuweisen() {
    zustand_.BasisEin = ansicht_.SpinEdit1Value();
    if (zustand_.BasisEin > kGroessteBasis) {
        zustand_.BasisEin = kGroessteBasis;
        ansicht_.setLabel12Caption("Basis = 36...maximaler Wert");
    }
    if (zustand_.BasisEin < kKleinsteBasis) {
        zustand_.BasisEin = kKleinsteBasis;
        ansicht_.setLabel12Caption("basis = 2...minimaler Wert");
    }
    zustand_.BasisZiel = ansicht_.SpinEdit2Value();
    if (zustand_.BasisZiel > kGroessteBasis) {
        zustand_.BasisZiel = kGroessteBasis;
        ansicht_.setLabel13Caption("36...maximaler Wert");
    }
    if (zustand_.BasisZiel < kKleinsteBasis) {
        zustand_.BasisZiel = kKleinsteBasis;
        ansicht_.setLabel13Caption("Basis = 2...minimaler Wert");
    }
    zustand_.Wert = Konvert(ansicht_.zahlText());
}

std::uint32_t Umrechnung::Konvert(std::string_view s) {
    const Lesung lesung = lies(s, zustand_.BasisEin);
    switch (lesung.ausgang) {
        case Leseausgang::leer:
            break;
        case Leseausgang::gelesen:
            zustand_.Fehler = false;
            break;
        case Leseausgang::ungueltigeZiffer:
            zustand_.Fehler = true;
            ansicht_.Fehlerbox(kMeldungUngueltigeZiffer);
            break;
        case Leseausgang::zuGross:
            zustand_.Fehler = true;
            ansicht_.Fehlerbox(kMeldungZuGross);
            break;
    }
    return lesung.wert;
}

void Umrechnung::umrechClick() {
    ansicht_.setLabel12Caption(BasisName(ansicht_.SpinEdit1Value()));
    ansicht_.setLabel13Caption(BasisName(ansicht_.SpinEdit2Value()));
    ZahlenZuweisen();
    if (zustand_.Fehler) {
        return;
    }
    ansicht_.setErgText(ZielText(zustand_.Wert, zustand_.BasisZiel));
    ansicht_.setBinText(BinaerText(zustand_.Wert));
}

}  // namespace quorvane
