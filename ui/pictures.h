#pragma once

#include <QIcon>
#include <QPixmap>

// The pictures compiled into the program.
namespace Pictures {

// The place-value formula with its summation sign, 94 x 80.
QPixmap formula();

// The glyphs of the convert button: enabled and disabled image side by side.
QPixmap umrechGlyph();

// The glyphs of the close button, likewise.
QPixmap closeGlyph();

// The program icon "MAINICON".
QIcon programIcon();

}  // namespace Pictures
