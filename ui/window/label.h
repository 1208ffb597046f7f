#pragma once

#include <QLabel>

// A caption or a picture on the window. With auto size, it takes the size of
// its text, on one line, from its top-left corner, or from its top-right one
// once told to keep its right edge; without, it keeps the size it is given.
class Label : public QLabel {
    Q_OBJECT
  public:
    enum class Size { fitsText, fixed };

    explicit Label(QWidget* parent, Size size = Size::fitsText);

    // Shows `text`, resized to it with auto size.
    void setCaption(const QString& text);

    // From now on fitting the text moves the left edge, not the right one.
    void keepRightEdge() { keepRightEdge_ = true; }

    // Keeps the label at most `height` high, now and whenever it fits its
    // text again: a font whose line is taller has its text raised by the
    // difference, its line's empty top rows above the label, so that its
    // descenders stay clear of what stands under the label.
    void limitHeight(int height);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void fitToText();

    const bool autoSize_;
    bool keepRightEdge_ = false;
    int heightLimit_ = 0;  // none
};
