#pragma once

// The pictures, this folder: the drawings compiled in (Pictures), the icon
// engine that serves every device pixel ratio (ScaledIconEngine), and the
// contrast of colours (Contrast), by which the pictures and the window above
// them choose their colours.

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>

#include <array>
#include <span>

// The pictures compiled into the program, each drawn by hand, pixel by
// pixel, for displays of the device pixel ratios its list below gives
// (kFormulaRatios, kGlyphRatios). A picture for ratio r has r times the
// pixels each way, rounded, and a device pixel ratio of r, so it takes the
// same room at every ratio. A ratio that has no drawing of its own is served by one that
// has (drawingFor), each device pixel showing the drawing's pixel under its
// centre: pixel pictures stay crisp so, in their own colours, where a smooth
// resize would blur them.
namespace Pictures {

// The drawing that serves `ratio`, out of the ratios `drawn` (ascending):
// the one drawn for it; for a whole ratio without one, the largest drawn for
// a whole ratio that divides it, which it enlarges exactly; otherwise the
// nearest, and of two as near the larger, which loses no stroke.
qreal drawingFor(qreal ratio, std::span<const qreal> drawn);

// The ratios each picture is drawn for, ascending: the program holds a
// drawing of the formula and of each glyph for every one of them, and
// everything else that draws or checks the pictures takes them from here.
inline constexpr std::array<qreal, 6> kFormulaRatios{1, 1.25, 1.5, 1.75, 2, 3};
inline constexpr std::array<qreal, 5> kGlyphRatios{1, 1.25, 1.5, 1.75, 2};

// The place-value formula with its summation sign, 94 x 80: black ink on
// light grey, as designed.
QPixmap formula(qreal ratio = 1);

// The same with the ink in `ink` on a transparent background, for windows
// on which black would not show.
QPixmap formula(qreal ratio, const QColor& ink);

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
QPixmap umrechGlyph(qreal ratio = 1);

// The glyphs of the close button, likewise: a dark grey cross with soft
// edges, light grey for the disabled button.
QPixmap closeGlyph(qreal ratio = 1);

// The same glyphs for buttons of `colours`. Where their dark ink stands out
// from the face as a picture's ink must, as drawn. Otherwise light and dark
// trade places, every hue kept: the dark ink takes the button text colour
// (white where that would not stand out either), each other colour of the
// drawing its own lightness mirrored (white paper turns black, light grey
// dark grey), the disabled ink the disabled text colour, soft edges halfway
// to the face.
QPixmap umrechGlyph(qreal ratio, const ButtonColours& colours);
QPixmap closeGlyph(qreal ratio, const ButtonColours& colours);

// Those glyphs for every ratio a button paints them at, 16 x 16, the
// enabled one for QIcon::Normal and the disabled one for QIcon::Disabled,
// transparent where the bitmap has the colour of its bottom-left pixel.
inline constexpr QSize kGlyphSize{16, 16};
QIcon umrechGlyphAtEveryScale(const ButtonColours& colours);
QIcon closeGlyphAtEveryScale(const ButtonColours& colours);

// The program icon "MAINICON", 16 x 16, and the same drawn at 32 x 32.
QIcon programIcon();

}  // namespace Pictures
