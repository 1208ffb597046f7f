#pragma once

#include <QEvent>
#include <QPalette>
#include <QRect>

#include <functional>

class QPainter;
class QWidget;

// Some styles (Breeze) draw the frame of a field or selector only where the
// control is as tall as they would make it, and fill a lower one edge to edge
// with its face: on a window of nearly the same colour the control cannot be
// seen. The window's fields keep their designed heights, so such a control
// paints the style's own frame itself: the panel the style draws at the
// height it asks for, its upper half and its lower half put together at the
// control's height. Corners, outline, hover and focus ring stay the style's;
// only an outline fainter than Fusion's frame takes the colour Fusion gives
// its frames.
namespace LowFrame {

// Draws the style's panel of a control (face and frame, nothing inside) into
// `rect` of `painter` in `palette`.
using DrawPanel =
    std::function<void(QPainter* painter, const QRect& rect, const QPalette& palette)>;

// Whether an event of `type` to a control may change whether it needs to
// paint its frame itself: a new size, style, palette or font, or its showing.
bool mayChange(QEvent::Type type);

// Whether the style leaves out the frame of `control` at its height but
// draws one at `ordinaryHeight`.
bool needed(const QWidget& control, int ordinaryHeight, const DrawPanel& drawPanel);

// Paints onto `painter`, which paints on `control`, the style's panel drawn
// at `ordinaryHeight`, put together at the control's height. The control's
// own painting then leaves out the style's panel.
void paint(const QWidget& control, QPainter& painter, int ordinaryHeight,
           const DrawPanel& drawPanel);

}  // namespace LowFrame
