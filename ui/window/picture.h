#pragma once

#include <QIcon>
#include <QLabel>
#include <QSize>

// A picture on the window, unscaled from its top-left corner and cut off at
// its edges. It paints the picture drawn for the ratio it is painted at, so
// it follows every change of the display's scale. A label, because a label
// that holds a picture is an image to assistive technology.
class Picture : public QLabel {
    Q_OBJECT
  public:
    explicit Picture(QWidget* parent);

    // Shows `picture` at its `size` in device-independent pixels.
    void setPicture(const QIcon& picture, const QSize& size);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QIcon picture_;
    QSize size_;
};
