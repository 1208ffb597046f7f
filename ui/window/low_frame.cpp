#include "low_frame.h"

#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "contrast.h"

namespace {

QImage panelAt(const QWidget& control, int height, const QPalette& palette,
               const LowFrame::DrawPanel& drawPanel) {
    const qreal ratio = control.devicePixelRatioF();
    QImage panel(QSize(control.width(), height) * ratio, QImage::Format_ARGB32_Premultiplied);
    panel.setDevicePixelRatio(ratio);
    panel.fill(Qt::transparent);
    QPainter painter(&panel);
    drawPanel(&painter, QRect(0, 0, control.width(), height), palette);
    return panel;
}

// Whether the panel drawn at `height` has a frame: whether its face, in a
// colour no style draws a frame in, stops short of its left and right edges
// halfway down.
bool framed(const QWidget& control, int height, const LowFrame::DrawPanel& drawPanel) {
    constexpr QRgb kMarker = qRgb(255, 0, 254);
    QPalette marked = control.palette();
    marked.setColor(QPalette::Base, QColor(kMarker));
    const QImage panel = panelAt(control, height, marked, drawPanel);
    const int middle = panel.height() / 2;
    return panel.pixel(0, middle) != kMarker || panel.pixel(panel.width() - 1, middle) != kMarker;
}

// A frame must stand out from the window at least as well as the one Qt's
// Fusion style would draw in these colours: the window colour darkened to
// 140 %, about 2:1 on a light window. Breeze's outline, a fifth of the way
// from the window colour to the text, reaches 1.5:1, which next to a face of
// nearly the window's colour is too faint to find the field by. There the
// outline keeps the style's shape, corners and soft edges and takes Fusion's
// colour. A face that stands out by 3:1 on its own, as in dark schemes,
// needs no stronger frame.
void strengthen(QImage& panel, const QPalette& palette) {
    const QColor window = palette.color(QPalette::Window);
    const QColor face = palette.color(QPalette::Base);
    const QColor fusion = window.darker(140);
    if (Contrast::ratio(face, window) >= Contrast::kGraphics) {
        return;
    }
    // The outline: the first colour other than the face from the left, halfway down.
    const QRgb* middle = reinterpret_cast<const QRgb*>(panel.constScanLine(panel.height() / 2));
    const QRgb* outline = std::find_if(middle, middle + panel.width(), [&](QRgb p) {
        return qAlpha(p) != 0 && qUnpremultiply(p) != face.rgba();
    });
    if (outline == middle + panel.width()) {
        return;
    }
    const QColor drawn = QColor::fromRgba(qUnpremultiply(*outline));
    if (Contrast::ratio(drawn, window) >= Contrast::ratio(fusion, window)) {
        return;
    }
    constexpr int kRounding = 3;  // from storing a colour premultiplied by its alpha
    const auto near = [](int a, int b) { return std::abs(a - b) <= kRounding; };
    for (int y = 0; y < panel.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(panel.scanLine(y));
        for (int x = 0; x < panel.width(); ++x) {
            const QRgb p = qUnpremultiply(row[x]);
            if (qAlpha(p) != 0 && near(qRed(p), drawn.red()) && near(qGreen(p), drawn.green()) &&
                near(qBlue(p), drawn.blue())) {
                row[x] =
                    qPremultiply(qRgba(fusion.red(), fusion.green(), fusion.blue(), qAlpha(p)));
            }
        }
    }
}

}  // namespace

LowFrame::LowFrame(const QWidget& control, std::function<int()> ordinaryHeight, DrawPanel drawPanel)
    : control_(control),
      ordinaryHeight_(std::move(ordinaryHeight)),
      drawPanel_(std::move(drawPanel)) {}

bool LowFrame::take(QEvent::Type type) {
    switch (type) {
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::StyleChange:
        case QEvent::PaletteChange:
        case QEvent::FontChange: {
            const int ordinary = ordinaryHeight_();
            drawn_ = ordinary > control_.height() &&
                     !framed(control_, control_.height(), drawPanel_) &&
                     framed(control_, ordinary, drawPanel_);
            forget();
            return true;
        }
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::HoverEnter:
        case QEvent::HoverLeave:
        case QEvent::HoverMove:
        case QEvent::EnabledChange:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            forget();
            return false;
        default:
            return false;
    }
}

void LowFrame::forget() {
    panel_ = QImage();
    settled_ = false;
    sinceChange_.invalidate();
}

void LowFrame::paint(QPainter& painter) {
    const qreal ratio = control_.devicePixelRatioF();
    if (!panel_.isNull() && panel_.devicePixelRatio() != ratio) {
        forget();
    }
    if (!settled_) {
        // A style that animates the change starts it as it draws the panel.
        if (!sinceChange_.isValid()) {
            sinceChange_.start();
        }
        const bool animating =
            sinceChange_.elapsed() <
            control_.style()->styleHint(QStyle::SH_Widget_Animation_Duration, nullptr, &control_);
        const QImage ordinary =
            panelAt(control_, ordinaryHeight_(), control_.palette(), drawPanel_);
        const int rows = qRound(control_.height() * ratio);
        const int upper = rows / 2;
        QImage low(ordinary.width(), rows, ordinary.format());
        low.setDevicePixelRatio(ratio);
        for (int y = 0; y < rows; ++y) {
            const int from = y < upper ? y : ordinary.height() - (rows - y);
            std::copy_n(ordinary.constScanLine(from), ordinary.bytesPerLine(), low.scanLine(y));
        }
        strengthen(low, control_.palette());
        settled_ = !animating && low == panel_;
        panel_ = std::move(low);
    }
    painter.drawImage(QPoint(0, 0), panel_);
}
