#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

// The pictures compiled into the program.
namespace Pictures {

// The place-value formula with its summation sign, 94 x 80: black ink on
// light grey, as designed.
QPixmap formula();

// The same with the ink in `ink` on a transparent background, for windows
// on which black would not show.
QPixmap formula(const QColor& ink);

// The glyphs of the convert button: enabled and disabled image side by side.
QPixmap umrechGlyph();

// The glyphs of the close button, likewise: a dark grey cross (kCloseInk)
// with soft edges, light grey for the disabled button.
QPixmap closeGlyph();
inline const QColor kCloseInk{0x40, 0x40, 0x40};

// The same cross in `ink`, and `disabledInk` for the disabled image, its soft
// edges halfway to `face`, for button faces on which dark grey would not show.
QPixmap closeGlyph(const QColor& ink, const QColor& disabledInk, const QColor& face);

// The program icon "MAINICON".
QIcon programIcon();

}  // namespace Pictures
