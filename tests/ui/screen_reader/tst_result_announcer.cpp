#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <utility>

#include "announcement_pause.h"
#include "box_watcher.h"
#include "edit_field.h"
#include "form_controls.h"
#include "glyph_button.h"
#include "program.h"
#include "show_active.h"
#include "spin_edit.h"
#include "test_classes.h"
#include "tform1.h"

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kPause = AnnouncementPause::kLength;
// Steady typing: each key comes well inside the pause after the one before,
// and four keys take longer than a pause.
constexpr std::chrono::milliseconds kBetweenKeys = kPause * 2 / 5;

// An accessibility event as Qt hands it to screen readers.
struct Told {
    QAccessible::Event type;
    QObject* object;
    // What a reader says without the focus moving, and shows on a braille
    // display; empty for any other event.
    QString said;
    // Where the user was when it came: "" in the program's window.
    QString where;
};

QList<Told>& told() {
    static QList<Told> events;
    return events;
}

// What a reader takes from `event` to say and show on its own.
QString whatIsSaid(QAccessibleEvent* event) {
#if QUORVANE_QT_ANNOUNCES
    if (event->type() == QAccessible::Announcement) {
        const auto* announcement = static_cast<QAccessibleAnnouncementEvent*>(event);
        if (announcement->politeness() == QAccessible::AnnouncementPoliteness::Polite) {
            return announcement->message();
        }
    }
#else
    // A notification that shows itself: a reader speaks and shows the labels
    // inside it, leaving out one that the notification's own name holds.
    QAccessibleInterface* notice = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && notice != nullptr &&
        notice->role() == QAccessible::Notification && notice->childCount() == 1) {
        const QAccessibleInterface* label = notice->child(0);
        const QString text = label->text(QAccessible::Name);
        if (label->role() == QAccessible::StaticText && !label->state().invisible &&
            !notice->text(QAccessible::Name).contains(text)) {
            return text;
        }
    }
#endif
    return {};
}

// The program's window while a test runs.
QWidget* programWindow = nullptr;

void record(QAccessibleEvent* event) {
    QString where;
    if (QApplication::activeModalWidget() != nullptr) {
        where = QStringLiteral("over a box: ");
    } else if (QApplication::activeWindow() != programWindow) {
        where = QStringLiteral("in another window: ");
    }
    told().append({event->type(), event->object(), whatIsSaid(event), where});
}

// What the user does after the setup's result has been said.
enum class Action {
    typeFast,
    typeFastThenFail,
    digitThenBackspace,
    stepTargetBase,
    stepTargetBaseAndBack,
    typeTargetBase,
    umrechnen,
    typeThenEnterErgebnis,
    changeWhileInErgebnis,
    changeWhileInBinaer,
    typeThenInformation,
    typeThenOtherWindow,
};

}  // namespace

// What the real program tells screen readers, as the accessibility events
// Qt hands them: each new result said once, and no event for a control whose
// value or text stayed the same. How a reader receives them is the
// end-to-end test's, with a real one.
class TestResultAnnouncer : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void saysTheLastNewResultOnce_data();
    void saysTheLastNewResultOnce();
    void saysOnTheProgramsOwnPause();
    void nothingForWhatStaysTheSame_data();
    void nothingForWhatStaysTheSame();

  private:
    // The announcer's pause on a clock that stands still until the test lets
    // time pass: the rows say how long the user takes between two steps,
    // however long the machine takes for them.
    class HeldPause : public AnnouncementPause {
      public:
        void start() override { end_ = now_ + kPause; }
        void stop() override { end_.reset(); }

        // Lets `time` pass; the pause ends if its end falls within it.
        void pass(std::chrono::milliseconds time) {
            now_ += time;
            if (end_.has_value() && *end_ <= now_) {
                end_.reset();
                emit ended();
            }
        }

      private:
        std::chrono::milliseconds now_{0};
        std::optional<std::chrono::milliseconds> end_;
    };

    // Starts the program anew, its results said after `pause`, with its
    // window shown and active; false if the window was not activated.
    [[nodiscard]] bool startProgram(std::unique_ptr<AnnouncementPause> pause);
    // Types `text` into `widget` key by key, running the event loop after
    // each, as a user's keys reach the program, each key kBetweenKeys after
    // the step before.
    void type(QWidget* widget, const QString& text);
    void key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    // The results said since the last call, each marked when said elsewhere
    // than in the program's window.
    QStringList said();

    QAccessible::UpdateHandler earlier_ = nullptr;
    std::unique_ptr<BoxWatcher> watcher_;
    std::unique_ptr<Program> program_;
    // The program's pause; null while the program runs on a pause of its own.
    HeldPause* pause_ = nullptr;
};

void TestResultAnnouncer::initTestCase() {
    Program::setUpApplication();
    // As with a reader listening: Qt's widgets then report all they do.
    QPlatformAccessibility* accessibility =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(accessibility != nullptr);
    accessibility->setActive(true);
    earlier_ = QAccessible::installUpdateHandler(&record);
}

void TestResultAnnouncer::cleanupTestCase() {
    QAccessible::installUpdateHandler(earlier_);
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
}

void TestResultAnnouncer::init() {
    test_classes::failOnEveryWarning();
    watcher_ = std::make_unique<BoxWatcher>();
    QVERIFY(startProgram(std::make_unique<HeldPause>()));
}

void TestResultAnnouncer::cleanup() {
    program_.reset();
    pause_ = nullptr;
    programWindow = nullptr;
    watcher_.reset();
}

bool TestResultAnnouncer::startProgram(std::unique_ptr<AnnouncementPause> pause) {
    // One window at a time, as the user has.
    program_.reset();
    pause_ = dynamic_cast<HeldPause*>(pause.get());
    program_ = std::make_unique<Program>(std::move(pause));
    programWindow = &program_->window();
    const bool active = showActive(program_->window());
    told().clear();
    return active;
}

void TestResultAnnouncer::type(QWidget* widget, const QString& text) {
    for (const QChar character : text) {
        pause_->pass(kBetweenKeys);
        QTest::keyClicks(widget, QString(character));
        QCoreApplication::processEvents();
    }
}

void TestResultAnnouncer::key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    pause_->pass(kBetweenKeys);
    QTest::keyClick(widget, key, modifiers);
    QCoreApplication::processEvents();
}

QStringList TestResultAnnouncer::said() {
    QStringList said;
    for (const Told& event : std::as_const(told())) {
        if (!event.said.isEmpty()) {
            said << event.where + event.said;
        }
    }
    told().clear();
    return said;
}

void TestResultAnnouncer::saysTheLastNewResultOnce_data() {
    QTest::addColumn<QString>("typedFirst");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("typing fast, from the start")
        << QString() << Action::typeFast << QStringList{"Ergebnis 7EA"};
    QTest::newRow("typing fast, after a result was said")
        << "2" << Action::typeFast << QStringList{"Ergebnis 7EA"};
    QTest::newRow("a failed reading drops the result that waited")
        << "2" << Action::typeFastThenFail << QStringList{};
    QTest::newRow("a digit and BackSpace: the result heard last")
        << "2026" << Action::digitThenBackspace << QStringList{};
    QTest::newRow("a selector step")
        << "2026" << Action::stepTargetBase << QStringList{"Ergebnis 703"};
    QTest::newRow("a selector step and back: the result heard last")
        << "2026" << Action::stepTargetBaseAndBack << QStringList{};
    // "1" reads as base 2 on the way to 10.
    QTest::newRow("a selector typed into")
        << "2026" << Action::typeTargetBase << QStringList{"Ergebnis 2026"};
    QTest::newRow("Umrechnen writes the same result")
        << "2026" << Action::umrechnen << QStringList{};
    QTest::newRow("into Ergebnis before the pause ends")
        << QString() << Action::typeThenEnterErgebnis << QStringList{};
    QTest::newRow("a change while in Ergebnis")
        << "2026" << Action::changeWhileInErgebnis << QStringList{};
    QTest::newRow("a change while in Binär")
        << "2026" << Action::changeWhileInBinaer << QStringList{};
    QTest::newRow("F1 before the pause ends: said once the box is closed")
        << "2026" << Action::typeThenInformation << QStringList{"Ergebnis 63"};
    QTest::newRow("to another window before the pause ends: said once back")
        << "2026" << Action::typeThenOtherWindow << QStringList{"Ergebnis 63"};
}

void TestResultAnnouncer::saysTheLastNewResultOnce() {
    QFETCH(QString, typedFirst);
    QFETCH(Action, action);
    QFETCH(QStringList, expected);
    TForm1& f = program_->window();
    const ResultAnnouncer& announcer = program_->announcer();
    // The user reads each box for several pauses, time enough to say
    // anything that waited.
    watcher_->whileReading([this] { pause_->pass(3 * kPause); });

    f.zahl->selectAll();
    if (!typedFirst.isEmpty()) {
        type(f.zahl, typedFirst);
        pause_->pass(kPause);
        QVERIFY(!announcer.waiting());
        QCOMPARE(said(), QStringList{QStringLiteral("Ergebnis %1").arg(f.erg->text())});
    }

    switch (action) {
        case Action::typeFast:
            f.zahl->selectAll();
            type(f.zahl, QStringLiteral("2026"));
            break;
        case Action::typeFastThenFail:
            type(f.zahl, QStringLiteral("0G"));
            QCOMPARE(watcher_->boxes().size(), 1);
            break;
        case Action::digitThenBackspace:
            type(f.zahl, QStringLiteral("1"));
            key(f.zahl, Qt::Key_Backspace);
            break;
        case Action::stepTargetBase:
        case Action::stepTargetBaseAndBack:
            f.SpinEdit2->setFocus(Qt::TabFocusReason);
            key(f.SpinEdit2, Qt::Key_Up);
            if (action == Action::stepTargetBaseAndBack) {
                key(f.SpinEdit2, Qt::Key_Down);
            }
            break;
        case Action::typeTargetBase:
            f.SpinEdit2->setFocus(Qt::TabFocusReason);
            key(f.SpinEdit2, Qt::Key_A, Qt::ControlModifier);
            type(f.SpinEdit2, QStringLiteral("10"));
            break;
        case Action::umrechnen:
            key(f.umrech, Qt::Key_Space);
            break;
        case Action::typeThenEnterErgebnis:
            type(f.zahl, QStringLiteral("2026"));
            QVERIFY(announcer.waiting());
            f.erg->setFocus(Qt::TabFocusReason);
            break;
        case Action::changeWhileInErgebnis:
        case Action::changeWhileInBinaer:
            (action == Action::changeWhileInErgebnis ? static_cast<QWidget*>(f.erg) : f.Bin)
                ->setFocus(Qt::TabFocusReason);
            // As a wheel notch over the selector changes it, leaving the focus.
            f.SpinEdit2->setValue(8);
            QCOMPARE(f.erg->text(), QStringLiteral("3752"));
            break;
        case Action::typeThenInformation:
            f.zahl->selectAll();
            type(f.zahl, QStringLiteral("99"));
            key(f.zahl, Qt::Key_F1);
            QCOMPARE(watcher_->boxes().size(), 1);
            break;
        case Action::typeThenOtherWindow: {
            f.zahl->selectAll();
            type(f.zahl, QStringLiteral("99"));
            QWidget other;
            QVERIFY(showActive(other));
            pause_->pass(3 * kPause);
            QVERIFY(announcer.waiting());
            f.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&f));
            break;
        }
    }
    // Back from a box, the window is active again once the watcher has
    // handed the activation back, as a window manager would.
    QTRY_VERIFY(f.isActiveWindow());
    // Nothing is said until the pause after the last step has passed, the
    // expected result as it ends, and nothing in several pauses more:
    // anything said twice, or late, would be said by then.
    pause_->pass(kPause - 1ms);
    QCOMPARE(said(), QStringList());
    pause_->pass(1ms);
    QVERIFY(!announcer.waiting());
    QCOMPARE(said(), expected);
    pause_->pass(3 * kPause);
    QCOMPARE(said(), QStringList());
}

// The program's own pause, on the wall clock: a result is said once it has
// passed since the request.
void TestResultAnnouncer::saysOnTheProgramsOwnPause() {
    QVERIFY(startProgram(std::make_unique<AnnouncementPause>()));
    TForm1& f = program_->window();
    f.zahl->selectAll();
    QElapsedTimer sinceTheKey;
    sinceTheKey.start();
    QTest::keyClicks(f.zahl, QStringLiteral("7"));
    QTRY_VERIFY(!program_->announcer().waiting());
    QCOMPARE(said(), QStringList{"Ergebnis 7"});
    // Qt lets a timer of this length end up to a twentieth early.
    QCOMPARE_GE(sinceTheKey.elapsed(), qint64((kPause * 19 / 20).count()));
}

void TestResultAnnouncer::nothingForWhatStaysTheSame_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArrayList>("quiet");
    QTest::addColumn<QByteArrayList>("changed");

    const QByteArrayList selectors{"SpinEdit1", "Label12", "SpinEdit2", "Label13"};
    const QByteArrayList results{"erg", "Bin"};
    QTest::newRow("a leading zero") << "0" << selectors + results << QByteArrayList{"zahl"};
    QTest::newRow("a new result") << "9" << selectors << QByteArrayList{"zahl", "erg", "Bin"};
}

// Typing into zahl, at its start, after 2026 was converted: a reader hears
// of the controls that changed, and of none other.
void TestResultAnnouncer::nothingForWhatStaysTheSame() {
    QFETCH(QString, typed);
    QFETCH(QByteArrayList, quiet);
    QFETCH(QByteArrayList, changed);
    TForm1& f = program_->window();
    f.zahl->selectAll();
    type(f.zahl, QStringLiteral("2026"));
    pause_->pass(kPause);
    QVERIFY(!program_->announcer().waiting());
    key(f.zahl, Qt::Key_Home);
    told().clear();

    type(f.zahl, typed);
    pause_->pass(kPause);
    QVERIFY(!program_->announcer().waiting());
    const auto heardOf = [&f](const QByteArray& name) {
        const QObject* object = control(f, name);
        return std::any_of(told().cbegin(), told().cend(),
                           [object](const Told& event) { return event.object == object; });
    };
    for (const QByteArray& name : quiet) {
        if (heardOf(name)) {
            QFAIL(qPrintable(
                QStringLiteral("told of %1, which did not change").arg(QLatin1String(name))));
        }
    }
    for (const QByteArray& name : changed) {
        QVERIFY2(heardOf(name), name.constData());
    }
}

QUORVANE_TEST_CLASS(TestResultAnnouncer)
#include "tst_result_announcer.moc"
