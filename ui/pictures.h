#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>

// The pictures compiled into the program. Each comes for displays of one to
// four device pixels per pixel (`scale` 1 to kLargestScale); a picture for
// scale n has n times the pixels each way and a device pixel ratio of n, so
// it takes the same room as the one for scale 1. Those not drawn for a scale
// are the exact enlargement of one drawn for a scale that divides it.
namespace Pictures {

inline constexpr int kLargestScale = 4;

// The scale for a display of `devicePixelRatio`: the nearest one, and
// halfway between two the larger, which keeps more of its detail when
// scaled down than the smaller when scaled up.
int scaleFor(qreal devicePixelRatio);

// The place-value formula with its summation sign, 94 x 80: black ink on
// light grey, as designed.
QPixmap formula(int scale = 1);

// The same with the ink in `ink` on a transparent background, for windows
// on which black would not show.
QPixmap formula(int scale, const QColor& ink);

// Either, for every scale, painted in the one for the scale painted at.
inline constexpr QSize kFormulaSize{94, 80};
QIcon formulaAtEveryScale();
QIcon formulaAtEveryScale(const QColor& ink);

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
