#pragma once

#include <QIconEngine>
#include <QPixmap>
#include <QSize>

#include <functional>
#include <map>
#include <utility>

// An icon drawn for each whole-number scale of a display, the first time a
// display of that scale asks for it, and kept. Qt paints it at the device
// pixel ratio of what it paints on, so the picture follows its window to a
// screen of another scale, and a scale changed on the same screen, without
// the window having to learn of either. A fractional ratio takes the
// picture of the nearest scale, which the painter then scales.
class ScaledIconEngine : public QIconEngine {
  public:
    // The picture for `scale`, enabled (QIcon::Normal, also shown for Active
    // and Selected) or QIcon::Disabled: `size` times `scale` pixels, with a
    // device pixel ratio of `scale`.
    using Draw = std::function<QPixmap(int scale, QIcon::Mode mode)>;

    ScaledIconEngine(const QSize& size, Draw draw);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    QIconEngine* clone() const override;

  private:
    const QPixmap& drawn(qreal devicePixelRatio, QIcon::Mode mode);

    QSize size_;
    Draw draw_;
    std::map<std::pair<int, QIcon::Mode>, QPixmap> drawn_;
};
