#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>

// The pictures compiled into the program. Each comes for displays of one to
// four device pixels per pixel (`scale` 1 to ScaledIconEngine::kLargestScale);
// a picture for scale n has n times the pixels each way and a device pixel
// ratio of n, so it takes the same room as the one for scale 1. Those not
// drawn for a scale are the exact enlargement of one drawn for a scale that
// divides it. The icons serve every ratio, whole or not (ScaledIconEngine).
namespace Pictures {

// The place-value formula with its summation sign, 94 x 80: black ink on
// light grey, as designed.
QPixmap formula(int scale = 1);

// The same with the ink in `ink` on a transparent background, for windows
// on which black would not show.
QPixmap formula(int scale, const QColor& ink);

// The formula in `ink` on a transparent background, for every ratio it is
// painted at: the window's own colour shows around the ink, whatever colour
// the style paints the window in.
inline constexpr QSize kFormulaSize{94, 80};
QIcon formulaAtEveryScale(const QColor& ink);

// The colours of the buttons a glyph is drawn on: the face as the style
// really paints it, and the scheme's button text colours.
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
// ink in the button text colour (white where that would not stand out
// either) and the disabled ink in the disabled text colour, soft edges
// halfway to the face.
QPixmap umrechGlyph(int scale, const ButtonColours& colours);
QPixmap closeGlyph(int scale, const ButtonColours& colours);

// Those glyphs for every ratio a button paints them at, 16 x 16, the
// enabled one for QIcon::Normal and the disabled one for QIcon::Disabled,
// transparent where the bitmap has the colour of its bottom-left pixel.
inline constexpr QSize kGlyphSize{16, 16};
QIcon umrechGlyphAtEveryScale(const ButtonColours& colours);
QIcon closeGlyphAtEveryScale(const ButtonColours& colours);

// The program icon "MAINICON", 16 x 16, and the same drawn at 32 x 32.
QIcon programIcon();

}  // namespace Pictures
