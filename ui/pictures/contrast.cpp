/*
 * Turns each colour into a luminance and divides the lighter by the darker, so argument order does
 * not matter and alpha is ignored.
 */
#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace {

// Relative luminance of an sRGB colour.
double luminance(const QColor& colour) {
    const auto linear = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // The weights sum to 1, so white gives 1 and black 0.
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

}  // namespace

namespace Contrast {

double ratio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // Adding 0.05 keeps the divisor above zero for black: 1.05 / 0.05 = 21 against white.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace Contrast
