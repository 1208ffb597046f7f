#pragma once

#include <QIconEngine>
#include <QPixmap>
#include <QSize>

#include <functional>
#include <map>
#include <utility>

// An icon drawn for the device pixel ratio it is painted at, the first time
// something of that ratio asks for it, and kept. Qt paints it at the ratio of
// what it paints on, so the picture follows its window to a screen of
// another scale, and a scale changed on the same screen, without the window
// having to learn of either.
class ScaledIconEngine : public QIconEngine {
  public:
    // The picture for `ratio`, enabled (QIcon::Normal, also shown for Active
    // and Selected) or QIcon::Disabled: `size` times `ratio` pixels, rounded,
    // with a device pixel ratio of `ratio`.
    using Draw = std::function<QPixmap(qreal ratio, QIcon::Mode mode)>;

    ScaledIconEngine(const QSize& size, Draw draw);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    // The picture drawn to fill `size` pixels as far as its shape allows.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    QIconEngine* clone() const override;

  private:
    const QPixmap& drawn(qreal ratio, QIcon::Mode mode);

    QSize size_;
    Draw draw_;
    // A window shows a picture at a ratio or two; a few more are kept for
    // the screens it moves to.
    static constexpr std::size_t kKept = 8;
    std::map<std::pair<qreal, QIcon::Mode>, QPixmap> drawn_;
};
