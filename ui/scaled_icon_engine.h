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
//
// Pictures are drawn by hand for whole-number scales. A ratio between two
// takes the drawing of the larger scale, reduced by averaging the pixels it
// covers: every stroke stays, with soft edges like the text beside it, where
// a smaller drawing enlarged would smear and a larger one thinned by
// dropping pixels would lose strokes.
class ScaledIconEngine : public QIconEngine {
  public:
    // The largest scale pictures are drawn for; larger ratios enlarge it.
    static constexpr int kLargestScale = 4;

    // The picture for whole-number `scale` (1 to kLargestScale), enabled
    // (QIcon::Normal, also shown for Active and Selected) or QIcon::Disabled:
    // `size` times `scale` pixels, with a device pixel ratio of `scale`.
    using Draw = std::function<QPixmap(int scale, QIcon::Mode mode)>;

    ScaledIconEngine(const QSize& size, Draw draw);

    // The scale whose drawing serves `devicePixelRatio`: the ratio itself
    // where it is a whole number, otherwise the next larger, 1 to
    // kLargestScale.
    static int scaleFor(qreal devicePixelRatio);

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
    std::map<std::pair<qreal, QIcon::Mode>, QPixmap> drawn_;
};
