#include "scaled_icon_engine.h"

#include <QGuiApplication>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include "pictures.h"

ScaledIconEngine::ScaledIconEngine(const QSize& size, Draw draw)
    : size_(size), draw_(std::move(draw)) {}

// The ratio of the device painted on: not the application's, which is the
// largest of all screens, nor that of a widget whose painting is redirected
// into an image of another ratio.
void ScaledIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) {
    const QPaintEngine* engine = painter->paintEngine();
    const QPaintDevice* device = engine != nullptr ? engine->paintDevice() : painter->device();
    const qreal ratio = device != nullptr ? device->devicePixelRatio() : qApp->devicePixelRatio();
    painter->drawPixmap(rect, drawn(ratio, mode));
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
    const int scale = Pictures::scaleFor(devicePixelRatio);
    // A focused or selected control asks for its Active or Selected picture:
    // the enabled one, drawn once for all three.
    const QIcon::Mode look = mode == QIcon::Disabled ? QIcon::Disabled : QIcon::Normal;
    auto [at, isNew] = drawn_.try_emplace({scale, look});
    if (isNew) {
        at->second = draw_(scale, look);
    }
    return at->second;
}
