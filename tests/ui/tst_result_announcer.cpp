/*
 * Drives the real window with simulated keys and focus changes and checks which messages its
 * announcer gives out. For each data row `init` builds a new program and collects the announcer's
 * `said` signals in `heard_`. The test body may first type a number and wait until its result has
 * been said, then empties `heard_`, performs one action and compares what was heard next. An empty
 * expected list means that the action must cause no message at all.
 */
#include <QApplication>
#include <QTest>

#include <memory>

#include "box_watcher.h"
#include "edit_field.h"
#include "glyph_button.h"
#include "program.h"
#include "show_active.h"
#include "spin_edit.h"
#include "test_classes.h"
#include "tform1.h"

namespace {

// What the user does after the setup's result has been said.
enum class Action {
    typeFast,
    typeFastThenFail,
    stepTargetBase,
    typeTargetBase,
    umrechnen,
    typeThenEnterErgebnis,
    changeWhileInErgebnis,
    changeWhileInBinaer,
};

}  // namespace

// When the real program tells screen readers its new result, and what. How
// a reader receives it is the end-to-end test's, with a real one.
class TestResultAnnouncer : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void saysTheLastNewResultOnce_data();
    void saysTheLastNewResultOnce();

  private:
    std::unique_ptr<BoxWatcher> watcher_;
    std::unique_ptr<Program> program_;
    // What screen readers were told to say, without the focus moving.
    QStringList heard_;
};

void TestResultAnnouncer::initTestCase() {
    Program::setUpApplication();
}

// Qt Test runs this before each data row, so no row inherits text, bases or a pending message from
// another.
void TestResultAnnouncer::init() {
    watcher_ = std::make_unique<BoxWatcher>();
    program_ = std::make_unique<Program>();
    QVERIFY(showActive(program_->window()));
    // The test object outlives the rows, so the list still holds what the previous row heard.
    heard_.clear();
    connect(&program_->announcer(), &ResultAnnouncer::said, this,
            [this](const QString& message) { heard_ << message; });
}

void TestResultAnnouncer::cleanup() {
    // The program goes first, so that the watcher, made before it, is there for its whole life.
    program_.reset();
    watcher_.reset();
}

void TestResultAnnouncer::saysTheLastNewResultOnce_data() {
    QTest::addColumn<QString>("typedFirst");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QStringList>("said");

    // Keys sent in one go all come within the pause.
    QTest::newRow("typing fast, from the start")
        << QString() << Action::typeFast << QStringList{"Ergebnis 7EA"};
    QTest::newRow("typing fast, after a result was said")
        << "2" << Action::typeFast << QStringList{"Ergebnis 7EA"};
    QTest::newRow("a failed reading drops the result before it")
        << "2" << Action::typeFastThenFail << QStringList{};
    // One step up takes the target base from 16 to 17: 2026 = 7·289 + 0·17 + 3, hence 703.
    QTest::newRow("a selector step")
        << "2026" << Action::stepTargetBase << QStringList{"Ergebnis 703"};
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
}

void TestResultAnnouncer::saysTheLastNewResultOnce() {
    QFETCH(QString, typedFirst);
    QFETCH(Action, action);
    QFETCH(QStringList, said);
    TForm1& f = program_->window();
    const ResultAnnouncer& announcer = program_->announcer();

    // Typing replaces whatever the field holds at the start.
    f.zahl->selectAll();
    if (!typedFirst.isEmpty()) {
        QTest::keyClicks(f.zahl, typedFirst);
        // The setup's message has to be out before the action starts, or the action's result could
        // replace it within the same pause.
        QTRY_VERIFY(!announcer.waiting());
        QCOMPARE(heard_, QStringList{QStringLiteral("Ergebnis %1").arg(f.erg->text())});
        heard_.clear();
    }

    switch (action) {
        case Action::typeFast:
            // Without this, a row that has typed "2" would go on to "22026".
            f.zahl->selectAll();
            QTest::keyClicks(f.zahl, QStringLiteral("2026"));
            break;
        case Action::typeFastThenFail:
            // "20" still converts and leaves a result pending; the G then makes "20G", which is no
            // decimal number.
            QTest::keyClicks(f.zahl, QStringLiteral("0G"));
            // The box shows that the reading did fail, so the silence expected later has the
            // intended cause.
            QCOMPARE(watcher_->boxes().size(), 1);
            break;
        case Action::stepTargetBase:
            f.SpinEdit2->setFocus(Qt::TabFocusReason);
            QTest::keyClick(f.SpinEdit2, Qt::Key_Up);
            break;
        case Action::typeTargetBase:
            f.SpinEdit2->setFocus(Qt::TabFocusReason);
            QTest::keyClick(f.SpinEdit2, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(f.SpinEdit2, QStringLiteral("10"));
            break;
        case Action::umrechnen:
            // The result was already said in the setup, so pressing the button must not repeat it.
            QTest::keyClick(f.umrech, Qt::Key_Space);
            break;
        case Action::typeThenEnterErgebnis:
            QTest::keyClicks(f.zahl, QStringLiteral("2026"));
            // A message must be pending here, otherwise the silence after the focus moves would
            // prove nothing.
            QVERIFY(announcer.waiting());
            f.erg->setFocus(Qt::TabFocusReason);
            break;
        case Action::changeWhileInErgebnis:
        case Action::changeWhileInBinaer:
            (action == Action::changeWhileInErgebnis ? static_cast<QWidget*>(f.erg) : f.Bin)
                ->setFocus(Qt::TabFocusReason);
            // As a wheel notch over the selector changes it, leaving the focus.
            f.SpinEdit2->setValue(8);
            // 2026 in base 8 is 3752, which proves that the result changed although nothing may be
            // said.
            QCOMPARE(f.erg->text(), QStringLiteral("3752"));
            break;
    }
    // Runs the event loop until nothing is pending; comparing at once would miss a message still
    // held back by the pause.
    QTRY_VERIFY(!announcer.waiting());
    // Comparing the whole list also catches a repeated message or one for an intermediate result,
    // such as 2, 14 and CA while 2026 is typed.
    QCOMPARE(heard_, said);
}

QUORVANE_TEST_CLASS(TestResultAnnouncer)
#include "tst_result_announcer.moc"
