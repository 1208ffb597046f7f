#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

// The pictures compiled into the program. Each comes drawn for displays of
// one and of two device pixels per pixel (`scale` 1 or 2); a picture for
// scale 2 has twice the pixels each way and a device pixel ratio of 2, so it
// takes the same room as the one for scale 1.
namespace Pictures {

// The scale drawn for a display of `devicePixelRatio`: the nearer one, and
// at 1.5 the one for 2, which keeps more of its detail when scaled down than
// the one for 1 when scaled up.
int scaleFor(qreal devicePixelRatio);

// The place-value formula with its summation sign, 94 x 80: black ink on
// light grey, as designed.
QPixmap formula(int scale = 1);

// The same with the ink in `ink` on a transparent background, for windows
// on which black would not show.
QPixmap formula(int scale, const QColor& ink);

// The glyphs of the convert button: enabled and disabled image side by side.
QPixmap umrechGlyph(int scale = 1);

// The glyphs of the close button, likewise: a dark grey cross (kCloseInk)
// with soft edges, light grey for the disabled button.
QPixmap closeGlyph(int scale = 1);
inline const QColor kCloseInk{0x40, 0x40, 0x40};

// The same cross in `ink`, and `disabledInk` for the disabled image, its soft
// edges halfway to `face`, for button faces on which dark grey would not show.
QPixmap closeGlyph(int scale, const QColor& ink, const QColor& disabledInk, const QColor& face);

// The program icon "MAINICON", 16 x 16, and the same drawn at 32 x 32.
QIcon programIcon();

}  // namespace Pictures
