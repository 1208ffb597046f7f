#pragma once

#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QWidget>

#include <functional>

class QPaintEvent;

// Some styles (Breeze) draw the frame of a field or selector only where the
// control is as tall as they would make it, and fill a lower one edge to edge
// with its face: on a window of nearly the same colour the control cannot be
// seen. The window's fields keep their designed heights, so such a control
// paints the style's own frame itself: the panel the style draws at the
// height it asks for, its upper half and its lower half put together at the
// control's height. Corners, outline, hover and focus ring stay the style's;
// only an outline fainter than Fusion's frame takes the colour Fusion gives
// its frames.
//
// LowFrame decides whether a control needs it and keeps the panel put
// together from one paint to the next; LowFramed<Control> wires it into a
// control.
class LowFrame {
  public:
    // Draws the style's panel of a control (face and frame, nothing inside)
    // into `rect` of `painter` in `palette`.
    using DrawPanel =
        std::function<void(QPainter* painter, const QRect& rect, const QPalette& palette)>;

    // The frame of `control`, whose style asks for `ordinaryHeight()` and
    // draws its panel by `drawPanel`; the control outlives it.
    LowFrame(const QWidget& control, std::function<int()> ordinaryHeight, DrawPanel drawPanel);

    // Takes note of an event of `type` that the control has handled. A new
    // size, style, palette or font, or the control's showing, decide anew
    // whether it paints its frame (returns true then); those and a change
    // of focus, hover, enabled state or window activation have the panel
    // drawn anew at the next paint.
    bool take(QEvent::Type type);

    // Whether the control paints its frame itself, as last decided: its own
    // painting then leaves out the style's panel.
    bool drawn() const { return drawn_; }

    // Paints onto `painter`, which paints on the control, the style's panel
    // drawn at the ordinary height, put together at the control's height.
    // The panel is kept from the paints before while nothing it depends on
    // changed (see take()) and the control stays at one device pixel ratio.
    // A style that animates a change (Breeze fades the focus in) repaints the
    // control at every step, and a window may be painted twice within one
    // step: after a change the panel is drawn anew at each paint for as long
    // as the style's animations last, and after that until two in a row come
    // out alike.
    void paint(QPainter& painter);

  private:
    void forget();

    const QWidget& control_;
    const std::function<int()> ordinaryHeight_;
    const DrawPanel drawPanel_;
    bool drawn_ = false;
    QImage panel_;               // as last painted, null right after a change
    QElapsedTimer sinceChange_;  // from the first paint after a change
    bool settled_ = false;       // panel_ is kept: past the animations, it came out as before
};

// A `Control` (a line edit or a spin box) that paints its frame itself where
// the style would leave it out (LowFrame). The control draws its panel in
// drawPanel() and leaves the style's panel out of its own painting while
// ownFrame() holds.
template <class Control>
class LowFramed : public Control {
  public:
    using Control::Control;

  protected:
    // Draws the style's panel of this control, as LowFrame::DrawPanel.
    virtual void drawPanel(QPainter* painter, const QRect& rect, const QPalette& palette) const = 0;

    // Called after each decision of whether the control paints its frame.
    virtual void ownFrameDecided() {}

    // Whether the control paints its frame itself.
    bool ownFrame() const { return frame_.drawn(); }

    bool event(QEvent* event) override {
        const bool handled = Control::event(event);
        if (frame_.take(event->type())) {
            ownFrameDecided();
        }
        return handled;
    }

    void paintEvent(QPaintEvent* event) override {
        if (frame_.drawn()) {
            QPainter painter(this);
            frame_.paint(painter);
        }
        Control::paintEvent(event);
    }

  private:
    LowFrame frame_{*this, [this] { return this->sizeHint().height(); },
                    std::bind_front(&LowFramed::drawPanel, this)};
};
