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

// The colours of the scheme's buttons that a glyph is drawn on.
struct ButtonColours {
    QColor face;
    QColor text;
    QColor disabledText;
};

// The glyphs of the convert button: enabled and disabled image side by side,
// black outlines around white, mid grey ones for the disabled button.
QPixmap umrechGlyph(int scale = 1);

// The glyphs of the close button, likewise: a dark grey cross with soft
// edges, light grey for the disabled button.
QPixmap closeGlyph(int scale = 1);

// The same glyphs for buttons of `colours`: as drawn where their dark ink
// stands out from the face as a picture's ink must, otherwise with the dark
// ink in the button text colour and the disabled ink in the disabled one,
// soft edges halfway to the face.
QPixmap umrechGlyph(int scale, const ButtonColours& colours);
QPixmap closeGlyph(int scale, const ButtonColours& colours);

// The program icon "MAINICON", 16 x 16, and the same drawn at 32 x 32.
QIcon programIcon();

}  // namespace Pictures
