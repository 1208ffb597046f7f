/*
 * Carries a numeral from the view through the state and back as text: umrechClick guards convert,
 * which names the bases, has ZahlenZuweisen clamp them and call Konvert, then writes results only
 * if Fehler is down. Konvert reads in BasisEin, so that must be set first.
 */
#include "conversion_request.h"

#include "base.h"
#include "base_names.h"
#include "numeral_reading.h"
#include "numeral_writing.h"

namespace quorvane {
void ConversionRequest::FormCreate() {
    state_.Fehler = false;
    view_.setSpinEdit1Value(10);
    view_.setLabel12Caption(BasisName(10));
    view_.setSpinEdit2Value(16);
    view_.setLabel13Caption(BasisName(16));
    view_.setErgText({});
    view_.setBinText({});
    ZahlenZuweisen();
}

void ConversionRequest::ZahlenZuweisen() {
    state_.BasisEin = view_.SpinEdit1Value();
    // A selector at 40 is read as 36, and the message replaces the empty caption that
    // BasisName(40) gave in convert.
    if (state_.BasisEin > kMaxBase) {
        state_.BasisEin = kMaxBase;
        view_.setLabel12Caption("Basis = 36...maximaler Wert");
    }
    if (state_.BasisEin < kMinBase) {
        state_.BasisEin = kMinBase;
        view_.setLabel12Caption("basis = 2...minimaler Wert");
    }
    state_.BasisZiel = view_.SpinEdit2Value();
    if (state_.BasisZiel > kMaxBase) {
        state_.BasisZiel = kMaxBase;
        view_.setLabel13Caption("36...maximaler Wert");
    }
    if (state_.BasisZiel < kMinBase) {
        state_.BasisZiel = kMinBase;
        view_.setLabel13Caption("Basis = 2...minimaler Wert");
    }
    state_.Wert = Konvert(view_.zahlText());
}

std::uint32_t ConversionRequest::Konvert(std::string_view s) {
    const NumeralReading reading = readNumeral(s, state_.BasisEin);
    switch (reading.outcome) {
        // Fehler may still be raised from an earlier text; convert then writes no result for the
        // empty one.
        case ReadOutcome::empty:
            break;
        case ReadOutcome::read:
            state_.Fehler = false;
            break;
        case ReadOutcome::invalidDigit:
            state_.Fehler = true;
            view_.showErrorBox(kInvalidDigitMessage);
            break;
        case ReadOutcome::tooBig:
            state_.Fehler = true;
            view_.showErrorBox(kTooBigMessage);
            break;
    }
    return reading.value;
}

void ConversionRequest::umrechClick() {
    if (running_) {
        return;
    }
    running_ = true;
    convert();
    running_ = false;
}

void ConversionRequest::convert() {
    // Captions come before the reading: set afterwards, they would wipe the message a clamp leaves
    // there.
    view_.setLabel12Caption(BasisName(view_.SpinEdit1Value()));
    view_.setLabel13Caption(BasisName(view_.SpinEdit2Value()));
    ZahlenZuweisen();
    if (state_.Fehler) {
        return;
    }
    // Wert 255 with BasisZiel 16 gives "FF" here and two groups of 1111 below.
    view_.setErgText(ZielText(state_.Wert, state_.BasisZiel));
    view_.setBinText(BinaerText(state_.Wert));
}

}  // namespace quorvane
