#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "reference_numeral.h"

// What the window must show while it is used at random, followed request by
// request from what the controls show when each request starts, by the
// tests' own statement of the rules (never by the program's functions).
class StressModel {
  public:
    // Reading the numeral `zahl` in the base a selector reports, clamped.
    static oracle::Reading reading(const QString& zahl, int base) {
        const QByteArray utf8 = zahl.toUtf8();
        return oracle::expectedReading(
            std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())),
            clamped(base));
    }
    static QString digitsOf(std::uint64_t value, int base) {
        return QString::fromStdString(oracle::digitsOf(value, base));
    }
    static QString groupedBinary(std::uint32_t value) {
        return QString::fromStdString(oracle::groupedBinary(value));
    }
    static int clamped(int base) { return std::clamp(base, oracle::kMinBase, oracle::kMaxBase); }
    static bool isBase(int value) { return value == clamped(value); }

    // A new event of the user's, which has shown no box yet.
    void startEvent() { expectedBoxes_.clear(); }

    // A request starts while `zahl` holds that text and the selectors report
    // `in` and `out`.
    void request(const QString& zahl, int in, int out) {
        ++requests_;
        const oracle::Reading read = reading(zahl, in);
        switch (read.outcome) {
            case oracle::Reading::Outcome::empty:
                // Reads 0, but a failed reading before it still holds the results.
                if (!fehler_) {
                    showResult(0, out);
                }
                break;
            case oracle::Reading::Outcome::value:
                fehler_ = false;
                showResult(read.value, out);
                break;
            case oracle::Reading::Outcome::invalidDigit:
                fehler_ = true;
                expectedBoxes_ << QStringLiteral(
                    "Error: Ziffer außerhalb des gültigen Bereichs! Bitte nur gültige Werte "
                    "eingeben.");
                break;
            case oracle::Reading::Outcome::tooBig:
                fehler_ = true;
                expectedBoxes_ << QStringLiteral(
                    "Error: Zahl zu groß! Bitte kleinere Werte eingeben.");
                break;
        }
    }

    int requests() const { return requests_; }
    // The error boxes due during this event, each as title and text.
    const QStringList& expectedBoxes() const { return expectedBoxes_; }
    // The results due, and the base erg shows its result in.
    const QString& erg() const { return erg_; }
    const QString& bin() const { return bin_; }
    int ergBase() const { return ergBase_; }

  private:
    void showResult(std::uint32_t value, int base) {
        ergBase_ = clamped(base);
        erg_ = digitsOf(value, ergBase_);
        bin_ = groupedBinary(value);
    }

    bool fehler_ = false;
    int requests_ = 0;
    QStringList expectedBoxes_;
    QString erg_;
    QString bin_;
    int ergBase_ = 16;
};
