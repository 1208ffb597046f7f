// Random use of the real window, many thousands of events drawn from one
// seed: characters and editing keys typed into whatever has the focus,
// clicks, double clicks and wheel steps anywhere on the window, pastes, cuts
// and copies, resizes. Every box that opens is closed as a user would close
// it; only the last event, Alt+B, closes the window. After every event the
// window must show what the conversion rules say, worked out here from the
// texts and values the controls show, never by the program's own functions.
//
// A failure names the seed and the event, with the events before it, so that
// the run can be replayed. Settings, from the environment:
//   QUORVANE_STRESS_EVENTS  number of random events (default 10000)
//   QUORVANE_STRESS_SEED    seed of the random events (default 20240612)
// A run of more than five minutes also needs QtTest's watchdog moved on
// (QTEST_FUNCTION_TIMEOUT, in milliseconds), and beyond 25 minutes CTest's
// too. A long run, for example:
//   export QUORVANE_STRESS_EVENTS=200000 QTEST_FUNCTION_TIMEOUT=3600000
//   ctest --preset test -R tst_stress --timeout 3600

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "box_watcher.h"
#include "edit_field.h"
#include "form_controls.h"
#include "glyph_button.h"
#include "program.h"
#include "show_active.h"
#include "spin_edit.h"
#include "stress_model.h"
#include "test_classes.h"
#include "tform1.h"

namespace {

constexpr quint64 kDefaultSeed = 20240612;
constexpr int kDefaultEvents = 10000;
// Only a failing run waits this long for the window system to move the focus.
constexpr int kFocusTimeoutMs = 5000;
constexpr int kRecentEvents = 8;

// The value of a result written in `base`, or none if it is no such result.
std::optional<std::uint32_t> resultValue(const QString& digits, int base) {
    if (digits.isEmpty() || (digits.size() > 1 && digits.front() == u'0')) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const QChar c : digits) {
        const int digit =
            c.unicode() < 0x80 ? oracle::digitValue(static_cast<char>(c.unicode())) : -1;
        if (digit < 0 || digit >= base || c.isLower()) {
            return std::nullopt;
        }
        value = value * base + digit;
        if (value > oracle::kLargestValue) {
            return std::nullopt;
        }
    }
    return static_cast<std::uint32_t>(value);
}

QString shortened(const QString& text) {
    constexpr qsizetype kShown = 60;
    if (text.size() <= kShown) {
        return text;
    }
    return QStringLiteral("%1...(%2 characters)...%3")
        .arg(text.left(kShown / 2))
        .arg(text.size())
        .arg(text.right(kShown / 4));
}

QtMessageHandler qtTestHandler = nullptr;

// The offscreen platform says so for every box it shows. It tells nothing
// about the program, and thousands of them would crowd out the run's own
// messages, which QtTest stops printing after a few thousand.
void dropSizeHintNotice(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text != QLatin1String("This plugin does not support propagateSizeHints()")) {
        qtTestHandler(type, context, text);
    }
}

int openBoxes() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return static_cast<int>(std::count_if(windows.begin(), windows.end(), [](QWidget* w) {
        return qobject_cast<QMessageBox*>(w) != nullptr && w->isVisible();
    }));
}

}  // namespace

class TestStress : public QObject {
    Q_OBJECT
  private slots:
    void init() { test_classes::failOnEveryWarning(); }
    void randomUseKeepsTheRules();

  private:
    int below(int bound);
    QString nameOf(const QWidget* widget) const;
    QWidget* focus() const { return form_->focusWidget(); }

    // The events, each drawn from the run's random numbers.
    void randomEvent();
    void planTyping();
    void typeCharacter();
    void type(QChar c);
    void pressEditingKey();
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& name);
    void pressSafely(Qt::Key key, const QString& name);
    void click(bool twice);
    void clickAt(QPoint point, bool twice);
    void turnWheel();
    void useClipboard();
    void resizeWindow();
    QPoint randomPoint(QWidget*& under);
    QString pasteText();
    std::uint64_t nearALimit(int base);
    QString blanksAndZeros(int length);
    QString randomCharacters(int length);

    void requestRan();

    void startEvent(const QString& description);
    void lookForBoxes();
    void settle();
    void checkAfterEvent();
    void check(bool holds, const QString& what);
    QString report() const;

    quint64 seed_ = kDefaultSeed;
    int events_ = kDefaultEvents;
    std::mt19937_64 random_;

    TForm1* form_ = nullptr;
    QWindow* window_ = nullptr;

    int event_ = 0;
    // The events still to come of what the user set out to type.
    std::deque<std::function<void()>> plan_;
    QStringList recent_;
    QString failure_;

    QTimer boxTimer_;
    QPointer<QMessageBox> lastClosed_;
    QElapsedTimer boxWaiting_;  // a box shown but not yet focused
    QStringList boxes_;         // shown during this event: title and text
    bool surfaceDoubleClick_ = false;

    StressModel model_;
    QString binBefore_;
};

void TestStress::randomUseKeepsTheRules() {
    bool valid = true;
    if (qEnvironmentVariableIsSet("QUORVANE_STRESS_EVENTS")) {
        events_ = qEnvironmentVariableIntValue("QUORVANE_STRESS_EVENTS", &valid);
        QVERIFY2(valid && events_ > 0, "QUORVANE_STRESS_EVENTS is no positive whole number");
    }
    if (qEnvironmentVariableIsSet("QUORVANE_STRESS_SEED")) {
        seed_ = qEnvironmentVariable("QUORVANE_STRESS_SEED").toULongLong(&valid);
        QVERIFY2(valid, "QUORVANE_STRESS_SEED is no whole number");
    }
    random_.seed(seed_);
    qtTestHandler = qInstallMessageHandler(dropSizeHintNotice);
    const auto restoreHandler = qScopeGuard([] { qInstallMessageHandler(qtTestHandler); });
    qInfo("seed %llu, %d events", seed_, events_);

    Program program;
    form_ = &program.window();
    connect(&program, &Program::requestHandled, this, &TestStress::requestRan);
    QVERIFY(showActive(*form_));
    window_ = form_->windowHandle();
    // Each box is looked at as soon as its own event loop runs.
    connect(&boxTimer_, &QTimer::timeout, this, &TestStress::lookForBoxes);
    boxTimer_.start(0);
    const auto stopLooking = qScopeGuard([this] { boxTimer_.stop(); });

    QElapsedTimer clock;
    clock.start();
    for (event_ = 1; event_ <= events_; ++event_) {
        binBefore_ = form_->Bin->text();
        randomEvent();
        settle();
        checkAfterEvent();
        if (!failure_.isEmpty()) {
            QFAIL(qPrintable(report()));
        }
    }
    const double seconds = static_cast<double>(clock.elapsed()) / 1000.0;
    qInfo("%d events in %.1f s, %.0f events per second", events_, seconds, events_ / seconds);

    // Alt+B ends the program the way it ends for a user: the window closes
    // and the application's event loop returns.
    startEvent(QStringLiteral("Alt+B to %1").arg(nameOf(focus())));
    QTimer::singleShot(0, this, [this] {
        QTest::keyClick(window_, Qt::Key_B, Qt::AltModifier);
        if (form_->isVisible()) {
            check(false, QStringLiteral("the window stayed open after Alt+B"));
            QApplication::exit(1);
        }
    });
    QTimer stuck;
    stuck.setSingleShot(true);
    connect(&stuck, &QTimer::timeout, this, [this] {
        check(false, QStringLiteral("the event loop did not end when the window closed"));
        QApplication::exit(1);
    });
    stuck.start(kFocusTimeoutMs);
    const int status = QApplication::exec();
    check(boxes_ == model_.expectedBoxes(),
          QStringLiteral("boxes shown: [%1], expected: [%2]")
              .arg(boxes_.join(QStringLiteral(" | ")),
                   model_.expectedBoxes().join(QStringLiteral(" | "))));
    check(status == 0, QStringLiteral("the event loop returned %1").arg(status));
    if (!failure_.isEmpty()) {
        QFAIL(qPrintable(report()));
    }
}

int TestStress::below(int bound) {
    return std::uniform_int_distribution<int>(0, bound - 1)(random_);
}

QString TestStress::nameOf(const QWidget* widget) const {
    if (widget == nullptr) {
        return QStringLiteral("the window's free surface");
    }
    for (const auto& [name, control] : controls(*form_)) {
        if (control == widget || control->isAncestorOf(widget)) {
            return QString::fromLatin1(name);
        }
    }
    return QString::fromLatin1(widget->metaObject()->className());
}

void TestStress::randomEvent() {
    if (!plan_.empty()) {
        const std::function<void()> next = plan_.front();
        plan_.pop_front();
        next();
        return;
    }
    // Most users take back what brought an error box up.
    if (!boxes_.isEmpty() && below(3) != 0) {
        pressKey(Qt::Key_Z, Qt::ControlModifier, QStringLiteral("Ctrl+Z"));
        return;
    }
    const int roll = below(100);
    if (roll < 3) {
        planTyping();
        // Its first step is this event.
        randomEvent();
    } else if (roll < 40) {
        typeCharacter();
    } else if (roll < 56) {
        pressEditingKey();
    } else if (roll < 60) {
        pressKey(Qt::Key_Tab, Qt::NoModifier, QStringLiteral("Tab"));
    } else if (roll < 63) {
        pressKey(Qt::Key_Backtab, Qt::ShiftModifier, QStringLiteral("Shift+Tab"));
    } else if (roll < 66) {
        pressSafely(below(2) == 0 ? Qt::Key_Return : Qt::Key_Enter, QStringLiteral("Enter"));
    } else if (roll < 68) {
        pressKey(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("Esc"));
    } else if (roll < 71) {
        pressKey(Qt::Key_U, Qt::AltModifier, QStringLiteral("Alt+U"));
    } else if (roll < 80) {
        click(false);
    } else if (roll < 84) {
        click(true);
    } else if (roll < 88) {
        turnWheel();
    } else if (roll < 96) {
        useClipboard();
    } else {
        resizeWindow();
    }
}

void TestStress::typeCharacter() {
    static const QString digits = QStringLiteral("0123456789");
    static const QString letters =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    static const QString blank = QStringLiteral(" ");
    static const QString punctuation = QStringLiteral("+-.,;:!?#*/()'\"_");
    // Umlauts and ß, and characters whose upper case lies elsewhere: in
    // ASCII (ı, ſ), in another script (µ), beyond Latin-1 (ÿ), or nowhere (€).
    static const QString foreign = QStringLiteral("äöüÄÖÜßµÿıſ€");
    const int roll = below(100);
    const QString& from = roll < 60   ? digits
                          : roll < 82 ? letters
                          : roll < 88 ? blank
                          : roll < 94 ? punctuation
                                      : foreign;
    type(from[below(static_cast<int>(from.size()))]);
}

void TestStress::type(QChar c) {
    if (c == u' ' && focus() == form_->abbrech) {
        // The space bar would press Beenden.
        pressKey(Qt::Key_Tab, Qt::NoModifier, QStringLiteral("Tab"));
        return;
    }
    // A keyboard sends the key of the character's upper case where there is
    // one of that name, and no key name for characters beyond Latin-1.
    const QChar upper = c.toUpper();
    const auto key = c.unicode() >= 0x100      ? Qt::Key_unknown
                     : upper.unicode() < 0x100 ? static_cast<Qt::Key>(upper.unicode())
                                               : static_cast<Qt::Key>(c.unicode());
    startEvent(QStringLiteral("typed \"%1\" into %2").arg(c).arg(nameOf(focus())));
    QTest::sendKeyEvent(QTest::Click, window_, key, QString(c), Qt::NoModifier);
}

// A whole numeral or base typed over the text of its field, which takes
// one event for the click, one for selecting all and one for each character.
void TestStress::planTyping() {
    QWidget* field = form_->zahl;
    QString text;
    const int kind = below(4);
    if (kind < 2) {
        field = kind == 0 ? static_cast<QWidget*>(form_->SpinEdit1) : form_->SpinEdit2;
        text = QString::number(below(8) == 0 ? below(100)
                                             : oracle::kMinBase + below(oracle::kMaxBase - 1));
    } else {
        const int base = form_->SpinEdit1->value();
        text = StressModel::digitsOf(below(2) == 0
                                         ? nearALimit(base)
                                         : static_cast<std::uint64_t>(below(base * base * base)),
                                     base);
    }
    // Into the text, left of a selector's arrows.
    const QPoint point = field->mapTo(form_, QPoint(4, field->height() / 2));
    plan_.push_back([this, point] { clickAt(point, false); });
    plan_.push_back([this] { pressKey(Qt::Key_A, Qt::ControlModifier, QStringLiteral("Ctrl+A")); });
    for (const QChar c : text) {
        plan_.push_back([this, c] { type(c); });
    }
}

void TestStress::pressEditingKey() {
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    };
    static const Key keys[] = {
        {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
        {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
        {Qt::Key_Delete, Qt::NoModifier, "Delete"},
        {Qt::Key_Home, Qt::NoModifier, "Home"},
        {Qt::Key_End, Qt::NoModifier, "End"},
        {Qt::Key_Left, Qt::NoModifier, "Left"},
        {Qt::Key_Right, Qt::NoModifier, "Right"},
        {Qt::Key_Up, Qt::NoModifier, "Up"},
        {Qt::Key_Down, Qt::NoModifier, "Down"},
        {Qt::Key_PageUp, Qt::NoModifier, "Page Up"},
        {Qt::Key_PageDown, Qt::NoModifier, "Page Down"},
        {Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"},
        {Qt::Key_End, Qt::ShiftModifier, "Shift+End"},
        {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"},
        {Qt::Key_Right, Qt::ShiftModifier, "Shift+Right"},
        {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
        {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
    };
    const Key& k = keys[below(static_cast<int>(std::size(keys)))];
    pressKey(k.key, k.modifiers, QString::fromLatin1(k.name));
}

void TestStress::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& name) {
    startEvent(QStringLiteral("%1 to %2").arg(name, nameOf(focus())));
    QTest::keyClick(window_, key, modifiers);
}

// Enter, but never on Beenden, which it would press before the end.
void TestStress::pressSafely(Qt::Key key, const QString& name) {
    if (focus() == form_->abbrech) {
        pressKey(Qt::Key_Tab, Qt::NoModifier, QStringLiteral("Tab"));
    } else {
        pressKey(key, Qt::NoModifier, name);
    }
}

// A point for the mouse and the control under it, or none on the free
// surface. Beenden is never under it before the end.
QPoint TestStress::randomPoint(QWidget*& under) {
    const auto all = controls(*form_);
    for (;;) {
        QRect area = form_->rect();
        if (below(4) != 0) {
            area = all[below(static_cast<int>(all.size()))].second->geometry();
        }
        if (area.isEmpty()) {
            continue;
        }
        const QPoint point(area.left() + below(area.width()), area.top() + below(area.height()));
        under = form_->childAt(point);
        const bool onBeenden =
            under != nullptr && (under == form_->abbrech || form_->abbrech->isAncestorOf(under));
        // QTest takes the point 0,0 for "the middle".
        if (!point.isNull() && form_->rect().contains(point) && !onBeenden) {
            return point;
        }
    }
}

void TestStress::click(bool twice) {
    QWidget* under = nullptr;
    const QPoint point = randomPoint(under);
    clickAt(point, twice);
}

void TestStress::clickAt(QPoint point, bool twice) {
    QWidget* under = form_->childAt(point);
    startEvent(QStringLiteral("%1 at %2,%3 on %4")
                   .arg(twice ? QStringLiteral("double click") : QStringLiteral("click"))
                   .arg(point.x())
                   .arg(point.y())
                   .arg(nameOf(under)));
    surfaceDoubleClick_ = twice && under == nullptr;
    if (twice) {
        QTest::mouseDClick(window_, Qt::LeftButton, {}, point);
    } else {
        QTest::mouseClick(window_, Qt::LeftButton, {}, point);
    }
}

void TestStress::turnWheel() {
    QWidget* under = nullptr;
    const QPoint point = randomPoint(under);
    const int notches = below(2) == 0 ? 1 : -1;
    startEvent(QStringLiteral("wheel %1 at %2,%3 on %4")
                   .arg(notches > 0 ? QStringLiteral("up") : QStringLiteral("down"))
                   .arg(point.x())
                   .arg(point.y())
                   .arg(nameOf(under)));
    // As the window system delivers it: to the widget under the pointer,
    // which takes the focus if it wants it by the wheel, and on to its
    // parents until one accepts it.
    QWidget* target = under != nullptr ? under : form_;
    QWheelEvent wheel(target->mapFrom(form_, QPointF(point)), form_->mapToGlobal(QPointF(point)),
                      QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(target, &wheel);
}

void TestStress::useClipboard() {
    const int roll = below(8);
    if (roll < 5) {
        const QString text = pasteText();
        QGuiApplication::clipboard()->setText(text);
        pressKey(Qt::Key_V, Qt::ControlModifier,
                 QStringLiteral("Ctrl+V of \"%1\"").arg(shortened(text)));
    } else if (roll == 5) {
        pressKey(Qt::Key_V, Qt::ControlModifier,
                 QStringLiteral("Ctrl+V of \"%1\"")
                     .arg(shortened(QGuiApplication::clipboard()->text())));
    } else if (roll == 6) {
        pressKey(Qt::Key_X, Qt::ControlModifier, QStringLiteral("Ctrl+X"));
    } else {
        pressKey(Qt::Key_C, Qt::ControlModifier, QStringLiteral("Ctrl+C"));
    }
}

void TestStress::resizeWindow() {
    const QSize size(300 + below(500), 180 + below(400));
    startEvent(QStringLiteral("resize to %1x%2").arg(size.width()).arg(size.height()));
    form_->resize(size);
}

QString TestStress::pasteText() {
    const int base = form_->SpinEdit1->value();
    switch (below(6)) {
        case 0:
        case 1: {
            QString numeral = StressModel::digitsOf(nearALimit(base), base);
            if (below(2) == 0) {
                numeral = numeral.toLower();
            }
            return blanksAndZeros(below(3) == 0 ? below(5) : 0) + numeral;
        }
        case 2:
            return blanksAndZeros(1000 + below(3000)) +
                   StressModel::digitsOf(nearALimit(base), base);
        case 3: {
            QString digits;
            for (int n = 1000 + below(3000); n > 0; --n) {
                digits += StressModel::digitsOf(static_cast<std::uint64_t>(below(base)), base);
            }
            return digits;
        }
        case 4:
            return randomCharacters(1 + below(30));
        default:
            return randomCharacters(1000 + below(3000));
    }
}

// Values around the edges of reading: small ones, the largest numeral the
// base accepts and its neighbours, powers of the base, and any 32-bit value.
std::uint64_t TestStress::nearALimit(int base) {
    const std::uint64_t b = static_cast<std::uint64_t>(base);
    const std::uint64_t limit = oracle::kSumLimit / b;
    const std::uint64_t largest = (limit - 1) / b * b + b - 1;
    switch (below(4)) {
        case 0:
            return static_cast<std::uint64_t>(below(base * base));
        case 1:
            return largest - 2 * b + static_cast<std::uint64_t>(below(4 * base));
        case 2: {
            std::uint64_t power = b;
            for (int k = below(32); k > 0 && power <= oracle::kSumLimit; --k) {
                power *= b;
            }
            return power - static_cast<std::uint64_t>(below(2));
        }
        default:
            return std::uniform_int_distribution<std::uint64_t>(0, oracle::kSumLimit)(random_);
    }
}

QString TestStress::blanksAndZeros(int length) {
    QString text;
    for (; length > 0; --length) {
        text += below(2) == 0 ? u'0' : u' ';
    }
    return text;
}

QString TestStress::randomCharacters(int length) {
    static const QString characters = QStringLiteral(
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ +-.,\täöüßµıſ€");
    QString text;
    for (; length > 0; --length) {
        text += characters[below(static_cast<int>(characters.size()))];
    }
    return text;
}

void TestStress::requestRan() {
    check(openBoxes() == 0, QStringLiteral("an event ran a request while a box was open"));
    const int in = form_->SpinEdit1->value();
    const int out = form_->SpinEdit2->value();
    check(StressModel::isBase(in) && StressModel::isBase(out),
          QStringLiteral("a request read the bases %1 and %2").arg(in).arg(out));
    model_.request(form_->zahl->text(), in, out);
}

void TestStress::startEvent(const QString& description) {
    recent_ << QStringLiteral("%1: %2").arg(event_).arg(description);
    if (recent_.size() > kRecentEvents) {
        recent_.removeFirst();
    }
    boxes_.clear();
    model_.startEvent();
    surfaceDoubleClick_ = false;
}

void TestStress::lookForBoxes() {
    const int open = openBoxes();
    check(open <= 1, QStringLiteral("%1 boxes open at once").arg(open));
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
        boxWaiting_.invalidate();
        return;
    }
    if (box == lastClosed_) {
        check(false, QStringLiteral("a box stayed open after it had been closed"));
        box->done(0);
        return;
    }
    // A user reads a box before closing it, so it has the focus by then.
    if (!box->isActiveWindow()) {
        if (!boxWaiting_.isValid()) {
            boxWaiting_.start();
        }
        if (!boxWaiting_.hasExpired(kFocusTimeoutMs)) {
            return;
        }
        check(false, QStringLiteral("a box never got the focus"));
    }
    boxWaiting_.invalidate();
    BoxWatcher::handBackActivation(*box);
    const bool information =
        box->windowTitle() == QStringLiteral("Information") &&
        box->text().startsWith(QStringLiteral("Umrechnung von Quorvanen\n\nVersion "));
    boxes_ << (information ? QStringLiteral("Information")
                           : QStringLiteral("%1:%2").arg(box->windowTitle(), box->text()));
    lastClosed_ = box;
    QWidget* focused = box->focusWidget() != nullptr ? box->focusWidget() : box;
    QString closing;
    switch (below(4)) {
        case 0:
            closing = QStringLiteral("its OK button");
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            break;
        case 1:
            closing = QStringLiteral("Enter");
            QTest::keyClick(focused, Qt::Key_Return);
            break;
        case 2:
            closing = QStringLiteral("Esc");
            QTest::keyClick(focused, Qt::Key_Escape);
            break;
        default:
            closing = QStringLiteral("its close box");
            box->windowHandle()->close();
            break;
    }
    if (!recent_.isEmpty()) {
        recent_.last() += QStringLiteral(", box closed by ") + closing;
    }
}

// Lets the window system catch up, as between two actions of a user: after
// a box, the window has the focus again before the user goes on.
void TestStress::settle() {
    QCoreApplication::processEvents();
    if (!form_->isActiveWindow()) {
        check(QTest::qWaitFor([this] { return form_->isActiveWindow(); }, kFocusTimeoutMs),
              QStringLiteral("the window did not get the focus back"));
    }
}

void TestStress::checkAfterEvent() {
    const TForm1& f = *form_;
    check(f.isVisible(), QStringLiteral("the window closed"));
    check(openBoxes() == 0, QStringLiteral("a box is still open"));
    check(f.width() >= TForm1::kDesignWidth && f.height() >= TForm1::kDesignHeight,
          QStringLiteral("the window is %1x%2").arg(f.width()).arg(f.height()));
    const int in = f.SpinEdit1->value();
    const int out = f.SpinEdit2->value();
    check(StressModel::isBase(in) && StressModel::isBase(out),
          QStringLiteral("the selectors report %1 and %2").arg(in).arg(out));

    QStringList expected = model_.expectedBoxes();
    if (surfaceDoubleClick_) {
        expected << QStringLiteral("Information");
    }
    check(boxes_ == expected,
          QStringLiteral("boxes shown: [%1], expected: [%2]")
              .arg(boxes_.join(QStringLiteral(" | ")), expected.join(QStringLiteral(" | "))));

    const QString erg = f.erg->text();
    const QString bin = f.Bin->text();
    check(erg == model_.erg() && bin == model_.bin(),
          QStringLiteral("erg \"%1\" and Bin \"%2\", expected \"%3\" and \"%4\"")
              .arg(erg, bin, model_.erg(), model_.bin()));

    using Outcome = oracle::Reading::Outcome;
    const oracle::Reading reading = StressModel::reading(f.zahl->text(), in);
    if (reading.outcome == Outcome::value && model_.requests() > 0) {
        const QString wanted = StressModel::digitsOf(reading.value, StressModel::clamped(out));
        check(erg == wanted && bin == StressModel::groupedBinary(reading.value),
              QStringLiteral("zahl reads %1 in base %2, but erg shows \"%3\" for base %4 and Bin "
                             "\"%5\"")
                  .arg(reading.value)
                  .arg(in)
                  .arg(erg)
                  .arg(out)
                  .arg(bin));
    }
    if (reading.outcome == Outcome::invalidDigit || reading.outcome == Outcome::tooBig) {
        check(bin == binBefore_,
              QStringLiteral("Bin went from \"%1\" to \"%2\" although zahl holds no numeral of "
                             "base %3")
                  .arg(binBefore_, bin)
                  .arg(in));
    }
    const std::optional<std::uint32_t> shown = resultValue(erg, model_.ergBase());
    check(erg.isEmpty() ? bin.isEmpty()
                        : shown.has_value() && bin == StressModel::groupedBinary(*shown),
          QStringLiteral("erg \"%1\" in base %2 and Bin \"%3\" show different values")
              .arg(erg)
              .arg(model_.ergBase())
              .arg(bin));
}

void TestStress::check(bool holds, const QString& what) {
    if (!holds && failure_.isEmpty()) {
        failure_ = what;
    }
}

QString TestStress::report() const {
    const TForm1& f = *form_;
    return QStringLiteral(
               "seed %1, event %2: %3\n"
               "   replay: QUORVANE_STRESS_SEED=%1 QUORVANE_STRESS_EVENTS=%2\n"
               "   last events:\n      %4\n"
               "   window: zahl \"%5\", SpinEdit1 \"%6\" (%7), SpinEdit2 \"%8\" (%9), erg \"%10\", "
               "Bin \"%11\", focus on %12")
        .arg(seed_)
        .arg(event_)
        .arg(failure_, recent_.join(QStringLiteral("\n      ")), shortened(f.zahl->text()),
             f.SpinEdit1->text())
        .arg(f.SpinEdit1->value())
        .arg(f.SpinEdit2->text())
        .arg(f.SpinEdit2->value())
        .arg(f.erg->text(), f.Bin->text(), nameOf(f.focusWidget()));
}

QUORVANE_TEST_CLASS(TestStress)
#include "tst_stress.moc"
