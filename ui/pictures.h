#pragma once

#include <QIcon>
#include <QPixmap>

// The pictures compiled into the program.
namespace Bilder {

// The place-value formula with its summation sign, 94 x 80.
QPixmap formel();

// The glyphs of the convert button: enabled and disabled image side by side.
QPixmap umrechGlyph();

// The glyphs of the close button, likewise.
QPixmap schliessenGlyph();

// The program icon "MAINICON".
QIcon programmIcon();

}  // namespace Bilder
