#include "scaled_icon_engine.h"

#include <QGuiApplication>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>

ScaledIconEngine::ScaledIconEngine(const QSize& size, Draw draw)
    : size_(size), draw_(std::move(draw)) {}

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

QPixmap ScaledIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) {
    const qreal fill =
        std::min(qreal(size.width()) / size_.width(), qreal(size.height()) / size_.height());
    QPixmap picture = drawn(fill, mode);
    picture.setDevicePixelRatio(1);
    return picture;
}

// Qt asks for the picture at the ratio of what it will be painted on; the
// size it gives with it differs between Qt versions (in device pixels or
// not), and the picture's own size at that ratio is the answer to both.
QPixmap ScaledIconEngine::scaledPixmap(const QSize&, QIcon::Mode mode, QIcon::State, qreal scale) {
    return drawn(scale, mode);
}

QIconEngine* ScaledIconEngine::clone() const {
    return new ScaledIconEngine(*this);
}

const QPixmap& ScaledIconEngine::drawn(qreal ratio, QIcon::Mode mode) {
    // A focused or selected control asks for its Active or Selected picture:
    // the enabled one, drawn once for all three.
    const QIcon::Mode look = mode == QIcon::Disabled ? QIcon::Disabled : QIcon::Normal;
    const std::pair key{ratio, look};
    if (const auto kept = drawn_.find(key); kept != drawn_.end()) {
        return kept->second;
    }
    if (drawn_.size() >= kKept) {
        drawn_.clear();
    }
    return drawn_.emplace(key, draw_(ratio, look)).first->second;
}
