#include "scaled_icon_engine.h"

#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>

ScaledIconEngine::ScaledIconEngine(const QSize& size, Draw draw)
    : size_(size), draw_(std::move(draw)) {}

int ScaledIconEngine::scaleFor(qreal devicePixelRatio) {
    // A ratio computed from a screen's dots per inch may miss a whole number
    // by a rounding error; that is the whole number.
    constexpr qreal kRoundingError = 1e-6;
    return std::clamp(static_cast<int>(std::ceil(devicePixelRatio - kRoundingError)), 1,
                      kLargestScale);
}

// The ratio of the device painted on: not the application's, which is the
// largest of all screens, nor that of a widget whose painting is redirected
// into an image of another ratio. The picture is drawn at its own size, so
// that each of its pixels falls on one device pixel.
void ScaledIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) {
    const QPaintEngine* engine = painter->paintEngine();
    const QPaintDevice* device = engine != nullptr ? engine->paintDevice() : painter->device();
    const qreal ratio = device != nullptr ? device->devicePixelRatio() : qApp->devicePixelRatio();
    painter->drawPixmap(rect.topLeft(), drawn(ratio, mode));
}

QSize ScaledIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    return size_.boundedTo(size);
}

QPixmap ScaledIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return scaledPixmap(size, mode, state, 1);
}

QPixmap ScaledIconEngine::scaledPixmap(const QSize&, QIcon::Mode mode, QIcon::State, qreal scale) {
    return drawn(scale, mode);
}

QIconEngine* ScaledIconEngine::clone() const {
    return new ScaledIconEngine(*this);
}

const QPixmap& ScaledIconEngine::drawn(qreal devicePixelRatio, QIcon::Mode mode) {
    // A focused or selected control asks for its Active or Selected picture:
    // the enabled one, drawn once for all three.
    const QIcon::Mode look = mode == QIcon::Disabled ? QIcon::Disabled : QIcon::Normal;
    auto [at, isNew] = drawn_.try_emplace({devicePixelRatio, look});
    if (!isNew) {
        return at->second;
    }
    const int scale = scaleFor(devicePixelRatio);
    const QPixmap drawing = draw_(scale, look);
    if (devicePixelRatio == scale) {
        at->second = drawing;
    } else {
        // Qt's smooth reduction averages the pixels each new one covers.
        at->second = QPixmap::fromImage(
            drawing.toImage()
                .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                .scaled(size_ * devicePixelRatio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        at->second.setDevicePixelRatio(devicePixelRatio);
    }
    return at->second;
}
