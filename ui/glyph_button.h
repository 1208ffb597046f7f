#pragma once

#include <QPushButton>

// A push button with a glyph left of its caption. Its access key clicks it
// where the focus is, without taking the focus; Enter on the focused button
// clicks it as Space does.
class GlyphButton : public QPushButton {
    Q_OBJECT
  public:
    explicit GlyphButton(QWidget* parent = nullptr);

    // `images` holds two glyphs of equal size side by side: the first is shown
    // while the button is enabled, in every state, the second while it is
    // disabled. Pixels of the colour of the bottom-left pixel are not drawn.
    // Images drawn for a scaled display (a device pixel ratio of 2) take the
    // room of their size in device-independent pixels.
    void setGlyph(const QPixmap& images);

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
