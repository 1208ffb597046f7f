#include "contrast.h"

#include <algorithm>

namespace {

// x to the power 2.4 for x in [0, 1]: x squared times the square of the fifth
// root of x, the root found by Newton's method, which from 1 comes down to it
// step by step. Computed without the maths library on purpose: linking it to
// the program moves it ahead in the dynamic linker's search order, which
// costs about a quarter of a MiB of memory at every start.
double power2point4(double x) {
    if (x <= 0) {
        return 0;
    }
    double root = 1;
    for (int step = 0; step < 100; ++step) {
        const double fourth = root * root * root * root;
        const double next = root - (fourth * root - x) / (5 * fourth);
        if (!(next < root)) {
            break;
        }
        root = next;
    }
    return x * x * root * root;
}

// Relative luminance of an sRGB colour.
double luminance(const QColor& colour) {
    const auto linear = [](double v) {
        return v <= 0.03928 ? v / 12.92 : power2point4((v + 0.055) / 1.055);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

}  // namespace

namespace Contrast {

double ratio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace Contrast
