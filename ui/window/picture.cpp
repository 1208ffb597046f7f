#include "picture.h"

#include <QPainter>

Picture::Picture(QWidget* parent) : QLabel(parent) {}

void Picture::setPicture(const QIcon& picture, const QSize& size) {
    picture_ = picture;
    size_ = size;
    // Only for what the label tells assistive technology: a label that holds
    // a picture is an image to it. It paints the icon instead.
    setPixmap(picture.pixmap(size, 1.0));
    update();
}

void Picture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    picture_.paint(&painter, QRect(QPoint(0, 0), size_));
}

#include "moc_picture.cpp"
