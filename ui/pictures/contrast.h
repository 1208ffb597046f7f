#pragma once

#include <QColor>

// How well one colour stands out from another: the contrast ratio of WCAG 2,
// from 1 (the same luminance) to 21 (black on white).
namespace Contrast {

// The least ratio for text, and for the ink of pictures and glyphs.
inline constexpr double kText = 4.5;
inline constexpr double kGraphics = 3.0;

double ratio(const QColor& a, const QColor& b);

}  // namespace Contrast
