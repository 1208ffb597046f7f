#pragma once

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QList>
#include <QRect>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSpinBox>

#include <algorithm>
#include <cmath>
#include <utility>

#include "form_controls.h"
#include "tform1.h"

// How well the texts and pictures of a drawn window stand out from what is
// behind them, read from the pixels alone, as WCAG 2 contrast ratios.

// Relative luminance of an sRGB colour.
inline double luminance(const QColor& c) {
    const auto linear = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

inline double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What one part of the window shows: the colour most of its pixels have,
// and the colour that stands out most from it.
struct Reading {
    QByteArray what;
    QColor ink;
    QColor background;
    double needed = 0;  // the least contrast it has to reach

    double ratio() const { return contrast(ink, background); }
    QString describe() const {
        return QStringLiteral("%1: %2 on %3, %4:1 (needs %5:1)")
            .arg(QString::fromUtf8(what), ink.name(), background.name())
            .arg(ratio(), 0, 'f', 2)
            .arg(needed, 0, 'f', 1);
    }
};

// The colour counted most often, or `none` when nothing was counted.
inline QColor mostCommon(const QHash<QRgb, int>& counts, QRgb none) {
    QRgb best = none;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return QColor(best);
}

inline QColor dominantColour(const QImage& image, const QRect& area) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y) | 0xff000000];
    return mostCommon(counts, 0);
}

inline QColor mostContrasting(const QImage& image, const QRect& area, const QColor& against) {
    QColor best = against;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c(image.pixel(x, y) | 0xff000000);
            if (contrast(c, against) > contrast(best, against)) best = c;
        }
    return best;
}

inline Reading readArea(const QByteArray& what, const QImage& shot, const QRect& area,
                        double needed) {
    Reading r{what, {}, dominantColour(shot, area), needed};
    r.ink = mostContrasting(shot, area, r.background);
    return r;
}

// Whether column `x` of `area` holds a pixel that differs from the colour
// most of its row has: a mark on a face shaded from top to bottom, perhaps
// with a lighter edge.
inline bool markedColumn(const QImage& shot, const QRect& area, int x) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        if ((shot.pixel(x, y) | 0xff000000) !=
            dominantColour(shot, QRect(area.left(), y, area.width(), 1)).rgb())
            return true;
    return false;
}

// The first run of marked columns of a button's face: its glyph, which
// stands left of its caption with unmarked columns between them.
inline QRect glyphArea(const QImage& shot, const QRect& face) {
    int left = face.left();
    while (left < face.right() && !markedColumn(shot, face, left)) ++left;
    int right = left;
    while (right < face.right() && markedColumn(shot, face, right + 1)) ++right;
    return QRect(QPoint(left, face.top()), QPoint(right, face.bottom()));
}

// The colour most pixels of `glyph` have apart from the face of `face`
// around them, row by row, as a shaded face changes from row to row.
inline QColor principalInk(const QImage& shot, const QRect& glyph, const QRect& face) {
    QHash<QRgb, int> counts;
    for (int y = glyph.top(); y <= glyph.bottom(); ++y) {
        const QRgb around = dominantColour(shot, QRect(face.left(), y, face.width(), 1)).rgb();
        for (int x = glyph.left(); x <= glyph.right(); ++x) {
            const QRgb c = shot.pixel(x, y) | 0xff000000;
            if (c != around) ++counts[c];
        }
    }
    return mostCommon(counts, dominantColour(shot, face).rgb());
}

// The colour most pixels of `glyph` have apart from the face around them
// and from `ink`: the paper inside the outlines of a glyph that has one.
inline QColor principalPaper(const QImage& shot, const QRect& glyph, const QRect& face,
                             const QColor& ink) {
    QHash<QRgb, int> counts;
    for (int y = glyph.top(); y <= glyph.bottom(); ++y) {
        const QRgb around = dominantColour(shot, QRect(face.left(), y, face.width(), 1)).rgb();
        for (int x = glyph.left(); x <= glyph.right(); ++x) {
            const QRgb c = shot.pixel(x, y) | 0xff000000;
            if (c != around && c != ink.rgb()) ++counts[c];
        }
    }
    return mostCommon(counts, ink.rgb());
}

// The colour of a face shaded from top to bottom: the one most of its rows
// have most of, as a large glyph and caption may hold more pixels of their
// ink than the face of any one shade.
inline QColor faceColour(const QImage& shot, const QRect& face) {
    QHash<QRgb, int> rows;
    for (int y = face.top(); y <= face.bottom(); ++y)
        ++rows[dominantColour(shot, QRect(face.left(), y, face.width(), 1)).rgb()];
    return mostCommon(rows, 0);
}

// The part of `button` inside its frame, as its style draws it, in the
// button's coordinates, less a margin for the frame's shading.
inline QRect buttonFace(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    return button->style()
        ->subElementRect(QStyle::SE_PushButtonContents, &option, button)
        .adjusted(4, 4, -4, -4);
}

// Everything the window shows that has to stand out, read from `shot`, the
// window drawn at `scale` device pixels per pixel: each text against its
// background (4.5:1), each picture's ink against what surrounds it (3:1).
inline QList<Reading> readWindow(TForm1& form, const QImage& shot, qreal scale = 1) {
    const auto onShot = [&](const QRect& r) {
        return QRect(qRound(r.x() * scale), qRound(r.y() * scale), qRound(r.width() * scale),
                     qRound(r.height() * scale)) &
               shot.rect();
    };
    const auto inner = [&](QWidget* w, int margin) {
        return onShot(QRect(w->mapTo(&form, QPoint(0, 0)), w->size())
                          .adjusted(margin, margin, -margin, -margin));
    };
    QList<Reading> readings;
    for (const auto& [name, w] : controls(form)) {
        if (w == form.Image1) continue;
        if (qobject_cast<Label*>(w)) {
            readings << readArea(name, shot, inner(w, 0), 4.5);
        } else if (auto* field = qobject_cast<QLineEdit*>(w)) {
            readings << readArea(name, shot, inner(field, 3), 4.5);
        } else if (auto* selector = qobject_cast<SpinEdit*>(w)) {
            const QRect field = inner(selector->findChild<QLineEdit*>(), 1);
            readings << readArea(name, shot, field, 4.5);
            // The arrows are graphics, each on its button.
            QStyleOptionSpinBox option;
            option.initFrom(selector);
            option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
            option.frame = selector->hasFrame();
            option.buttonSymbols = selector->buttonSymbols();
            for (const auto& [part, which] :
                 {std::pair{QStyle::SC_SpinBoxUp, " up"}, {QStyle::SC_SpinBoxDown, " down"}}) {
                const QRect arrow =
                    selector->style()->subControlRect(QStyle::CC_SpinBox, &option, part, selector);
                readings << readArea(name + which, shot,
                                     onShot(arrow.translated(selector->mapTo(&form, QPoint(0, 0)))
                                                .adjusted(1, 1, -1, -1)),
                                     3.0);
            }
        } else if (auto* button = qobject_cast<GlyphButton*>(w)) {
            const QRect face =
                onShot(buttonFace(button).translated(button->mapTo(&form, QPoint(0, 0))));
            const QRect glyph = glyphArea(shot, face);
            readings << readArea(name, shot,
                                 face.adjusted(glyph.right() + 1 - face.left(), 0, 0, 0), 4.5);
            // Each glyph's shape is drawn in its principal ink: the close
            // glyph is a cross of one ink, the convert glyph's outlines are
            // most of its pixels; its white and coloured bits alone would not
            // show what it is.
            const QColor around = faceColour(shot, face);
            const QColor ink = principalInk(shot, glyph, face);
            readings << Reading{name + " glyph", ink, around, 3.0};
            // The convert glyph's outlines hold paper, white as drawn: the
            // shapes inside show only where the two stand apart.
            if (button == form.umrech)
                readings << Reading{name + " glyph inside", ink,
                                    principalPaper(shot, glyph, face, ink), 3.0};
        }
    }
    // The formula: its ink against the window around it, and against its own
    // background where that differs from the window.
    const QRect picture = inner(form.Image1, 0);
    const QColor window(shot.pixel(picture.right(), picture.bottom()));
    const QColor paper = dominantColour(shot, picture);
    const QColor ink = mostContrasting(shot, picture, paper);
    readings << Reading{"Image1 on the window", ink, window, 3.0};
    readings << Reading{"Image1 on its background", ink, paper, 3.0};
    return readings;
}
