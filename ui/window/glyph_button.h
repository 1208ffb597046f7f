#pragma once

#include <QIcon>
#include <QPushButton>
#include <QSize>

// A push button with a glyph left of its caption. Its access key clicks it
// where the focus is, without taking the focus; Enter on the focused button
// clicks it as Space does.
class GlyphButton : public QPushButton {
    Q_OBJECT
  public:
    explicit GlyphButton(QWidget* parent = nullptr);

    // Shows `glyph` at `size` left of the caption: its QIcon::Normal picture
    // while the button is enabled, in every state, its QIcon::Disabled one
    // while it is disabled.
    void setGlyph(const QIcon& glyph, const QSize& size);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
