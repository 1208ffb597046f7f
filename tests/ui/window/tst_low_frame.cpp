#include <QApplication>
#include <QCursor>
#include <QFont>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <tuple>
#include <utility>

#include "edit_field.h"
#include "show_active.h"
#include "spin_edit.h"
#include "test_classes.h"

// A style of the tests' own that leaves out the frame of a field or selector
// lower than it would make it, and fills it edge to edge with its face, as
// Breeze does; at the height it asks for, and above, it draws as the style
// it stands on. It counts the panels drawn at another height than the
// control's own, which only a control that paints its frame itself asks for.
// It animates nothing unless a test says how long its animations last and
// runs one, step by step.
class LowControlStyle : public QProxyStyle {
  public:
    explicit LowControlStyle(const char* base) : QProxyStyle(QStyleFactory::create(base)) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (element == PE_PanelLineEdit && frame && frame->lineWidth > 0 && widget) {
            count(*option, *widget);
            if (low(*option, *widget)) {
                painter->fillRect(option->rect, option->palette.base());
                return;
            }
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            shade(*option, painter);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    // Like Breeze, and unlike Fusion, it draws the face and frame of a spin
    // box only as its frame sub-control; without it, the arrows alone: what
    // the style draws inside their buttons, short of the buttons' edges.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const auto* spinBox = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
        if (control != CC_SpinBox || !spinBox || !widget) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const bool framed = spinBox->subControls & SC_SpinBoxFrame;
        if (framed) count(*option, *widget);
        if (framed && !low(*option, *widget)) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            shade(*option, painter);
            return;
        }
        if (framed) painter->fillRect(option->rect, option->palette.base());
        QRegion arrows;
        for (const SubControl button : {SC_SpinBoxUp, SC_SpinBoxDown})
            arrows += subControlRect(control, option, button, widget).adjusted(2, 2, -2, -2);
        painter->save();
        painter->setClipRegion(arrows, Qt::IntersectClip);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        painter->restore();
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_Widget_Animation_Duration) return animationTime;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

    mutable int panelsElsewhere = 0;
    int animationTime = 0;  // milliseconds
    // Where set, the colour of the top row of a focused control's frame: the
    // step a test has reached of an animation of the focus.
    std::optional<QColor> focusShade;

  private:
    void shade(const QStyleOption& option, QPainter* painter) const {
        if (focusShade && (option.state & State_HasFocus))
            painter->fillRect(QRect(option.rect.topLeft(), QSize(option.rect.width(), 1)),
                              *focusShade);
    }
    static bool low(const QStyleOption& option, const QWidget& widget) {
        return option.rect.height() < widget.sizeHint().height();
    }
    void count(const QStyleOption& option, const QWidget& widget) const {
        if (option.rect.height() != widget.height()) ++panelsElsewhere;
    }
};

// What a test changes once the window is drawn.
enum class Change { Nothing, Size, Style, Palette, Font, Focus };

// A window with a low control, a field or a selector, and below it a plain
// Qt control of the same kind at the height the style asks for: the
// reference for its frame; and a button that holds the focus.
class LowFrameWindow : public QWidget {
  public:
    explicit LowFrameWindow(bool selector) {
        if (selector) {
            auto* spin = new SpinEdit(this);
            spin->setRange(2, 36);
            control = spin;
            reference = new QSpinBox(this);
        } else {
            control = new EditField(this);
            reference = new QLineEdit(this);
        }
        setFixedSize(240, 120);
        control->setGeometry(10, 10, 160, control->sizeHint().height() - kLower);
        placeReference();
        elsewhere->setGeometry(205, 10, 30, 20);
        elsewhere->setFocus();
        // Text in no colour, so that none of it reaches a frame.
        QPalette noText = palette();
        noText.setColor(QPalette::Text, Qt::transparent);
        setPalette(noText);
    }

    // The reference at the width of the control and at its ordinary height.
    void placeReference() {
        reference->setGeometry(10, 60, control->width(), reference->sizeHint().height());
    }

    static constexpr int kLower = 4;  // pixels lower than the style would make it
    QWidget* control = nullptr;
    QWidget* reference = nullptr;
    QPushButton* elsewhere = new QPushButton(this);
};

class TestLowFrame : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void framedLikeTheOrdinaryPanel_data();
    void framedLikeTheOrdinaryPanel();
    void panelKeptFromPaintToPaint_data();
    void panelKeptFromPaintToPaint();
    void followsAnAnimatedChange_data();
    void followsAnAnimatedChange();

  private:
    LowControlStyle* style_ = nullptr;  // the application's, while a test runs
    QString savedStyle_;
};

void TestLowFrame::initTestCase() {
    // A steady text cursor, and the mouse pointer away from the windows, so
    // that nothing is hovered.
    QApplication::setCursorFlashTime(0);
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
}

void TestLowFrame::init() {
    test_classes::failOnEveryWarning();
    savedStyle_ = QApplication::style()->name();
    style_ = new LowControlStyle("Fusion");
    QApplication::setStyle(style_);
}

void TestLowFrame::cleanup() {
    QApplication::setStyle(savedStyle_);
    style_ = nullptr;
}

// The colours of `image` in `area` and of `reference` in `referenceArea`,
// the same size, differ by more than rounding: where and how, or empty.
static QString colourDifference(const QImage& image, const QRect& area, const QImage& reference,
                                const QRect& referenceArea) {
    constexpr int kRounding = 3;  // levels per channel, from drawing through an image
    for (int dy = 0; dy < area.height(); ++dy) {
        for (int dx = 0; dx < area.width(); ++dx) {
            const QRgb a = image.pixel(area.left() + dx, area.top() + dy);
            const QRgb b = reference.pixel(referenceArea.left() + dx, referenceArea.top() + dy);
            if (std::abs(qRed(a) - qRed(b)) > kRounding ||
                std::abs(qGreen(a) - qGreen(b)) > kRounding ||
                std::abs(qBlue(a) - qBlue(b)) > kRounding)
                return QStringLiteral("at %1,%2: %3 instead of %4 (reference at %5,%6)")
                    .arg(area.left() + dx)
                    .arg(area.top() + dy)
                    .arg(QColor(a).name(), QColor(b).name())
                    .arg(referenceArea.left() + dx)
                    .arg(referenceArea.top() + dy);
        }
    }
    return {};
}

// Where `low` shows a frame other than the one of `ordinary`, a control of
// the same width drawn at the height the style asks for: its top and bottom
// bands against the reference's, and each row of its left and right bands
// against the reference's row as far from the nearer of its top and bottom.
// Empty where it is the same frame.
static QString frameDifference(const QImage& low, const QImage& ordinary) {
    constexpr int kBand = 2;  // the frame's width, short of the text and its cursor
    const int width = low.width(), height = low.height(), full = ordinary.height();
    if (ordinary.width() != width) return QStringLiteral("the reference is of another width");
    const QList<std::pair<QString, QString>> edges{
        {QStringLiteral("top"),
         colourDifference(low, QRect(0, 0, width, kBand), ordinary, QRect(0, 0, width, kBand))},
        {QStringLiteral("bottom"),
         colourDifference(low, QRect(0, height - kBand, width, kBand), ordinary,
                          QRect(0, full - kBand, width, kBand))},
    };
    QStringList found;
    for (const auto& [edge, what] : edges)
        if (!what.isEmpty()) found << edge + QStringLiteral(" edge ") + what;
    for (int y = 0; y < height && found.size() < 3; ++y) {
        const int from = y < height / 2 ? y : full - (height - y);
        for (const auto& [edge, x] : {std::pair{QStringLiteral("left"), 0},
                                      std::pair{QStringLiteral("right"), width - kBand}}) {
            const QString what =
                colourDifference(low, QRect(x, y, kBand, 1), ordinary, QRect(x, from, kBand, 1));
            if (!what.isEmpty()) found << edge + QStringLiteral(" edge ") + what;
        }
    }
    return found.join(QStringLiteral("; "));
}

// The window as drawn: the control's part and the reference's.
static std::pair<QImage, QImage> drawnParts(LowFrameWindow& window) {
    const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = shot.devicePixelRatio();
    const auto part = [&](const QWidget* w) {
        const QRect r(w->geometry().topLeft() * ratio, w->size() * ratio);
        return shot.copy(r);
    };
    return {part(window.control), part(window.reference)};
}

void TestLowFrame::framedLikeTheOrdinaryPanel_data() {
    QTest::addColumn<bool>("selector");
    QTest::addColumn<Change>("change");
    const std::pair<const char*, Change> changes[]{
        {"as shown", Change::Nothing}, {"resized", Change::Size},
        {"new style", Change::Style},  {"new palette", Change::Palette},
        {"larger font", Change::Font}, {"focused", Change::Focus},
    };
    for (const bool selector : {false, true})
        for (const auto& [name, change] : changes)
            QTest::addRow("%s, %s", selector ? "selector" : "field", name) << selector << change;
}

// A control lower than the style would make it, under a style that then
// leaves out its frame, shows the frame the style draws at the height it
// asks for, all four edges, as first drawn and after each change that makes
// the style draw it otherwise, or makes the control need it where it did not.
void TestLowFrame::framedLikeTheOrdinaryPanel() {
    QFETCH(bool, selector);
    QFETCH(Change, change);
    LowControlStyle windowsStyle("Windows");  // outlives the window that uses it
    LowFrameWindow window(selector);
    QFont small = window.font(), large = window.font();
    small.setPixelSize(9);
    large.setPixelSize(18);
    if (change == Change::Font) {
        // In the small font the control is as tall as the style makes it: the
        // style draws its frame. The large font makes it low.
        window.setFont(large);
        window.control->resize(window.control->width(), window.control->sizeHint().height() - 1);
        window.setFont(small);
        QVERIFY(window.control->sizeHint().height() <= window.control->height());
        window.placeReference();
    }
    QVERIFY(showActive(window));
    // Drawn twice, so that what the control keeps of its frame is kept.
    drawnParts(window);
    drawnParts(window);

    switch (change) {
        case Change::Nothing:
            break;
        case Change::Size:
            window.control->resize(window.control->width() + 30, window.control->height() - 3);
            break;
        case Change::Style:
            for (QWidget* w : {window.control, window.reference}) w->setStyle(&windowsStyle);
            break;
        case Change::Palette: {
            QPalette palette = window.palette();
            palette.setColor(QPalette::Window, QColor(0x90, 0xb0, 0xd0));
            palette.setColor(QPalette::Base, QColor(0xff, 0xf0, 0xc0));
            window.setPalette(palette);
            break;
        }
        case Change::Font:
            window.setFont(large);
            QVERIFY(window.control->sizeHint().height() > window.control->height());
            break;
        case Change::Focus:
            break;
    }
    window.placeReference();
    QImage low, ordinary;
    if (change == Change::Focus) {
        window.reference->setFocus();
        QTRY_VERIFY(window.reference->hasFocus());
        ordinary = drawnParts(window).second;
        window.control->setFocus();
        QTRY_VERIFY(window.control->hasFocus());
        low = drawnParts(window).first;
    } else {
        std::tie(low, ordinary) = drawnParts(window);
    }
    QVERIFY2(window.control->height() < window.reference->height(),
             "the control is as tall as the style makes it");
    const QString wrong = frameDifference(low, ordinary);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestLowFrame::panelKeptFromPaintToPaint_data() {
    QTest::addColumn<bool>("selector");
    QTest::newRow("field") << false;
    QTest::newRow("selector") << true;
}

// A control that paints its frame itself draws the style's panel when it has
// changed, not at every paint: once drawn twice alike, the window's next
// paints and the control's own draw it no more.
void TestLowFrame::panelKeptFromPaintToPaint() {
    QFETCH(bool, selector);
    LowFrameWindow window(selector);
    QVERIFY(showActive(window));
    window.control->setFocus();
    QTRY_VERIFY(window.control->hasFocus());
    drawnParts(window);
    drawnParts(window);
    style_->panelsElsewhere = 0;
    constexpr int kPaints = 20;
    for (int i = 0; i < kPaints; ++i) {
        window.control->repaint();
        drawnParts(window);
    }
    qInfo("panels drawn in %d paints of the control and %d of the window: %d", kPaints, kPaints,
          style_->panelsElsewhere);
    QCOMPARE(style_->panelsElsewhere, 0);
}

void TestLowFrame::followsAnAnimatedChange_data() {
    panelKeptFromPaintToPaint_data();
}

// A style that animates the focus coming in (Breeze fades it in) has the
// control repainted at each step, with no event that tells of a change, and
// a window may be painted twice within a step: the frame follows each step
// for as long as the style says its animations last, and after that until
// two paints come out alike; then the panel is kept.
void TestLowFrame::followsAnAnimatedChange() {
    QFETCH(bool, selector);
    LowFrameWindow window(selector);
    QVERIFY(showActive(window));
    const auto shownShade = [&] {
        const QImage low = drawnParts(window).first;
        return QColor(low.pixel(low.width() / 2, 0)).name();
    };
    style_->animationTime = 3'600'000;  // longer than the test
    style_->focusShade = QColor(0, 0, 0);
    window.control->setFocus();
    QTRY_VERIFY(window.control->hasFocus());
    for (const int step : {0, 60, 120, 180}) {
        style_->focusShade = QColor(step, 0, 0);
        window.control->update();
        for (int paint = 0; paint < 2; ++paint) QCOMPARE(shownShade(), style_->focusShade->name());
    }
    // Its time is over, but its last steps come late.
    style_->animationTime = 0;
    for (const int step : {220, 240}) {
        style_->focusShade = QColor(step, 0, 0);
        window.control->update();
        QCOMPARE(shownShade(), style_->focusShade->name());
    }
    QCOMPARE(shownShade(), style_->focusShade->name());
    style_->panelsElsewhere = 0;
    QCOMPARE(shownShade(), style_->focusShade->name());
    QCOMPARE(style_->panelsElsewhere, 0);
}

QUORVANE_TEST_CLASS(TestLowFrame)
#include "tst_low_frame.moc"
