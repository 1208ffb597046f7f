#pragma once

#include <QPushButton>

#include <functional>

// A push button with a glyph left of its caption. Its access key clicks it
// where the focus is, without taking the focus; Enter on the focused button
// clicks it as Space does.
class GlyphButton : public QPushButton {
    Q_OBJECT
  public:
    explicit GlyphButton(QWidget* parent = nullptr);

    // `images(scale)` holds two glyphs of `size` side by side, drawn for
    // displays of `scale` device pixels per pixel (1 to
    // Pictures::kLargestScale, with that device pixel ratio): the first is
    // shown while the button is enabled, in every state, the second while it
    // is disabled. Pixels of the colour of the bottom-left pixel are not
    // drawn. The button paints the glyph drawn for the scale it is painted at.
    void setGlyph(const QSize& size, const std::function<QPixmap(int scale)>& images);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
