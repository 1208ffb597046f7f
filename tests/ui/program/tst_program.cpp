#include <qtestspontaneevent.h>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QProxyStyle>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <limits>
#include <memory>
#include <optional>

#include "box_watcher.h"
#include "edit_field.h"
#include "form_controls.h"
#include "form_view.h"
#include "glyph_button.h"
#include "label.h"
#include "late_activation.h"
#include "numeral_reading.h"
#include "program.h"
#include "show_active.h"
#include "spin_edit.h"
#include "test_classes.h"
#include "tform1.h"
#include "version.h"

namespace {

// The real program, with a count of the events that ran its conversion
// request, as the program tells of them. Whether each such event reaches the
// request the tests see from the results and boxes it shows.
struct CountedProgram {
    CountedProgram() {
        QObject::connect(&program, &Program::requestHandled, &program, [this] { ++requests; });
    }
    Program program;
    TForm1& form = program.window();
    int requests = 0;
};

// The platform's style with a quick auto-repeat of held arrows, so that a
// test sees within a few milliseconds whether a held arrow goes on stepping.
class QuickRepeatStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        switch (hint) {
            case SH_SpinBox_ClickAutoRepeatThreshold:
                return 40;
            case SH_SpinBox_ClickAutoRepeatRate:
                return 10;
            default:
                return QProxyStyle::styleHint(hint, option, widget, returned);
        }
    }
};

// A clock that runs on the selectors' own auto-repeat: a spin box of its
// own, its up arrow held down from its making. A selector whose arrow was
// held down before has repeated at least as often, if it repeats at all.
class RepeatClock {
  public:
    RepeatClock() {
        spin_.setRange(0, std::numeric_limits<int>::max());
        spin_.resize(80, 24);
        send(QEvent::MouseButtonPress, Qt::LeftButton);
    }
    ~RepeatClock() { send(QEvent::MouseButtonRelease, Qt::NoButton); }
    // Repeats so far; the press itself made the first step.
    int ticks() const { return spin_.value() - 1; }

  private:
    // Straight to the spin box, past the application's record of the mouse.
    void send(QEvent::Type type, Qt::MouseButtons buttons) {
        const QPointF upArrow(spin_.width() - 4, 4);
        QMouseEvent event(type, upArrow, spin_.mapToGlobal(upArrow), Qt::LeftButton, buttons, {});
        QCoreApplication::sendEvent(&spin_, &event);
    }
    QSpinBox spin_;
};

// How long a user reads a box: long enough for a held arrow to repeat a few times.
int autoRepeatWindow() {
    const QStyle* style = QApplication::style();
    return style->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold) +
           3 * style->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate);
}

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// What a screen reader speaks as the description of `w`.
QString description(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
}

class TestProgram : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsWithItsStartValuesAndNoRequest();
    void typingConverts();
    void inputErrorShowsOneBox_data();
    void inputErrorShowsOneBox();
    void resultsStayAfterAnError();
    void focusMovesRunTheRequest();
    void aBoxInTheMiddleOfAFocusMoveShowsOnce();
    void typedTargetBase_data();
    void typedTargetBase();
    void stepAtALimitRunsNoRequest();
    void aBoxStopsAHeldArrow_data();
    void aBoxStopsAHeldArrow();
    void aBoxTakesTheReleaseOfTheClickThatOpenedIt_data();
    void aBoxTakesTheReleaseOfTheClickThatOpenedIt();
    void doubleClickOnTheFreeSurfaceShowsTheInformation();
    void doubleClickOnAControlShowsNothing_data();
    void doubleClickOnAControlShowsNothing();
    void f1ShowsTheInformationFromEachControl_data();
    void f1ShowsTheInformationFromEachControl();
    void accessKeysConvertAndClose();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void upperCaseMakesNoDigitsOfOtherCharacters_data();
    void upperCaseMakesNoDigitsOfOtherCharacters();
    void undoAndRedoConvert();
    void undoAfterARefusedDigit();
    void contextMenuUndoesAndRedoes();
    void clickOnBeendenLeavesTheFieldFirst();
    void baseNamesDescribeTheSelectors_data();
    void baseNamesDescribeTheSelectors();
    void clampMessagesDescribeTheSelectors();
    void contextMenusAreGerman_data();
    void contextMenusAreGerman();
    void aWheelNotchStepsWithoutTakingTheFocus_data();
    void aWheelNotchStepsWithoutTakingTheFocus();

  private:
    void type(QWidget* field, const QString& text);
    QMap<QString, bool> useContextMenu(QWidget* field, const QString& chosen = {});

    std::unique_ptr<CountedProgram> program_;
    std::unique_ptr<BoxWatcher> watcher_;
};

}  // namespace

void TestProgram::initTestCase() {
    Program::setUpApplication();
    QApplication::setStyle(new QuickRepeatStyle);
}

void TestProgram::init() {
    test_classes::failOnEveryWarning();
    watcher_ = std::make_unique<BoxWatcher>();
    program_ = std::make_unique<CountedProgram>();
    QVERIFY(showActive(program_->form));
}

void TestProgram::cleanup() {
    program_.reset();
    watcher_.reset();
}

// Gives `field` the focus, selects its whole text and types over it.
void TestProgram::type(QWidget* field, const QString& text) {
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

void TestProgram::startsWithItsStartValuesAndNoRequest() {
    const TForm1& f = program_->form;
    QCOMPARE(f.SpinEdit1->value(), 10);
    QCOMPARE(f.SpinEdit2->value(), 16);
    QCOMPARE(f.Label12->text(), QStringLiteral("dezimal"));
    QCOMPARE(f.Label13->text(), QStringLiteral("hexadezimal"));
    QCOMPARE(f.erg->text(), QString());
    QCOMPARE(f.Bin->text(), QString());
    QCOMPARE(f.zahl->text(), QStringLiteral("1"));
    QVERIFY(f.zahl->hasFocus());
    QCOMPARE(f.zahl->selectedText(), QStringLiteral("1"));
    QCOMPARE(program_->requests, 0);
    QVERIFY(watcher_->boxes().isEmpty());
}

void TestProgram::typingConverts() {
    TForm1& f = program_->form;
    QTest::keyClicks(f.zahl, QStringLiteral("255"));
    QCOMPARE(f.zahl->text(), QStringLiteral("255"));
    QCOMPARE(f.erg->text(), QStringLiteral("FF"));
    QCOMPARE(f.Bin->text(), QStringLiteral("  1111  1111"));
    QCOMPARE(program_->requests, 3);

    // A change of the input base reads the numeral again: on the way to 36,
    // base 3 has no digit 5.
    type(f.SpinEdit1, QStringLiteral("36"));
    QCOMPARE(watcher_->boxes().size(), 1);
    QCOMPARE(f.erg->text(), QStringLiteral("AD9"));
    QCOMPARE(f.Label12->text(), QString());

    // Lower-case letters are digits too.
    type(f.zahl, QStringLiteral("zz"));
    QCOMPARE(f.zahl->text(), QStringLiteral("ZZ"));
    QCOMPARE(f.erg->text(), QStringLiteral("50F"));
    QCOMPARE(watcher_->boxes().size(), 1);
}

void TestProgram::inputErrorShowsOneBox_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<BoxWatcher::Closing>("closing");

    const QString invalid = fromUtf8(quorvane::kInvalidDigitMessage);
    const QString tooBig = fromUtf8(quorvane::kTooBigMessage);
    QTest::newRow("invalid digit, OK button") << "G" << invalid << BoxWatcher::Closing::okButton;
    QTest::newRow("invalid digit, Enter") << "G" << invalid << BoxWatcher::Closing::enterKey;
    QTest::newRow("invalid digit, Esc") << "G" << invalid << BoxWatcher::Closing::escapeKey;
    QTest::newRow("invalid digit, close box") << "G" << invalid << BoxWatcher::Closing::closeBox;
    QTest::newRow("too big, OK button") << "2147483648" << tooBig << BoxWatcher::Closing::okButton;
}

void TestProgram::inputErrorShowsOneBox() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(BoxWatcher::Closing, closing);
    TForm1& f = program_->form;
    watcher_->closeBy(closing);

    // All but the last character read fine; the last one fails.
    QTest::keyClicks(f.zahl, typed.chopped(1));
    QVERIFY(watcher_->boxes().isEmpty());
    const int before = program_->requests;
    QTest::keyClicks(f.zahl, typed.right(1));
    QApplication::processEvents();

    QCOMPARE(watcher_->boxes().size(), 1);
    QVERIFY(!watcher_->closingFailed());
    const BoxWatcher::Box& box = watcher_->boxes().front();
    QCOMPARE(box.title, QStringLiteral("Error"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.text, message);
    QCOMPARE(box.buttons, QStringList{QStringLiteral("&OK")});
    QVERIFY(box.okIsDefault);
    // Its one line stands whole, unless the screen is too narrow for it.
    QVERIFY(box.withinTheScreen);
    QVERIFY(box.shownLines == 1 || !box.linesFitTheScreen);
    // Closing the box gave the focus back without another request.
    QCOMPARE(program_->requests, before + 1);
    QVERIFY(f.zahl->hasFocus());
    QCOMPARE(f.zahl->text(), typed);
}

void TestProgram::resultsStayAfterAnError() {
    TForm1& f = program_->form;
    QTest::keyClicks(f.zahl, QStringLiteral("255"));
    QTest::keyClicks(f.zahl, QStringLiteral("X"));
    QCOMPARE(watcher_->boxes().size(), 1);
    QCOMPARE(f.erg->text(), QStringLiteral("FF"));
    QCOMPARE(f.Bin->text(), QStringLiteral("  1111  1111"));

    // An empty numeral reads as nothing new: the results of 255 stay.
    QTest::keyClick(f.zahl, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f.zahl, Qt::Key_Backspace);
    QCOMPARE(f.zahl->text(), QString());
    QCOMPARE(f.erg->text(), QStringLiteral("FF"));
    QCOMPARE(f.Bin->text(), QStringLiteral("  1111  1111"));
    QCOMPARE(watcher_->boxes().size(), 1);

    QTest::keyClicks(f.zahl, QStringLiteral("7"));
    QCOMPARE(f.erg->text(), QStringLiteral("7"));
    QCOMPARE(f.Bin->text(), QStringLiteral("111"));
}

void TestProgram::focusMovesRunTheRequest() {
    TForm1& f = program_->form;
    QTest::keyClicks(f.zahl, QStringLiteral("42"));

    // Leaving zahl for erg: zahl's exit, then erg's entry.
    int before = program_->requests;
    QTest::mouseClick(f.erg, Qt::LeftButton);
    QVERIFY(f.erg->hasFocus());
    QCOMPARE(program_->requests, before + 2);

    // Leaving erg by Tab for Bin, which has no handler: erg's exit only.
    before = program_->requests;
    QTest::keyClick(f.erg, Qt::Key_Tab);
    QVERIFY(f.Bin->hasFocus());
    QCOMPARE(program_->requests, before + 1);

    // A click on umrech with the focus in zahl: zahl's exit, then the click.
    f.zahl->setFocus(Qt::TabFocusReason);
    before = program_->requests;
    QTest::mouseClick(f.umrech, Qt::LeftButton);
    QCOMPARE(program_->requests, before + 2);

    // Moves between controls without handlers run nothing.
    before = program_->requests;
    QTest::keyClick(f.umrech, Qt::Key_Tab);
    QVERIFY(f.abbrech->hasFocus());
    QTest::mouseClick(f.Bin, Qt::LeftButton);
    QCOMPARE(program_->requests, before);
    QCOMPARE(f.erg->text(), QStringLiteral("2A"));
    QVERIFY(watcher_->boxes().isEmpty());
}

void TestProgram::aBoxInTheMiddleOfAFocusMoveShowsOnce() {
    TForm1& f = program_->form;
    QTest::keyClicks(f.zahl, QStringLiteral("G"));
    QCOMPARE(watcher_->boxes().size(), 1);
    QTRY_VERIFY(f.isActiveWindow());

    // zahl's exit reports the numeral again. The focus still lands where the
    // click put it, but the box came between: erg's entry goes unreported,
    // so the user closes one box, not two.
    const int before = program_->requests;
    QTest::mouseClick(f.erg, Qt::LeftButton);
    QTRY_VERIFY(f.isActiveWindow());
    QCOMPARE(watcher_->boxes().size(), 2);
    QCOMPARE(program_->requests, before + 1);
    QVERIFY(!watcher_->closingFailed());
    QVERIFY(f.erg->hasFocus());
    QCOMPARE(f.erg->text(), QString());
}

// What the user does with the target base's field after typing into it.
enum class Then { nothing, tab, enter, keypadEnter, upKey, downKey, upArrow, downArrow };

void TestProgram::typedTargetBase_data() {
    QTest::addColumn<QString>("numeral");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Then>("then");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("requests");

    // 255 in the target base the selector reads while it shows `shown`; one
    // request for each character typed and each step taken.
    struct Row {
        const char* name;
        const char* typed;
        Then then;
        const char* shown;
        int value;
        const char* result;
        int requests;
    };
    const Row rows[] = {
        {"40 reads as 36", "40", Then::nothing, "40", 36, "73", 2},
        {"40 stays after Tab", "40", Then::tab, "40", 36, "73", 2},
        {"40 stays after Enter", "40", Then::enter, "40", 36, "73", 2},
        {"40 stays after keypad Enter", "40", Then::keypadEnter, "40", 36, "73", 2},
        {"40, up at the limit", "40", Then::upKey, "40", 36, "73", 2},
        {"40, up arrow at the limit", "40", Then::upArrow, "40", 36, "73", 2},
        {"40, down steps from 36", "40", Then::downKey, "35", 35, "7A", 3},
        {"40, down arrow steps from 36", "40", Then::downArrow, "35", 35, "7A", 3},
        {"1 reads as 2", "1", Then::nothing, "1", 2, "11111111", 1},
        {"1 stays after Tab", "1", Then::tab, "1", 2, "11111111", 1},
        {"1, down at the limit", "1", Then::downKey, "1", 2, "11111111", 1},
        {"1, up steps from 2", "1", Then::upKey, "3", 3, "100110", 2},
        {"8", "8", Then::nothing, "8", 8, "377", 1},
        {"007 stays after Tab", "007", Then::tab, "007", 7, "513", 3},
        {"empty keeps 16", "", Then::nothing, "", 16, "FF", 1},
        {"empty stays after Tab", "", Then::tab, "", 16, "FF", 1},
        {"empty, up steps from 16", "", Then::upKey, "17", 17, "F0", 2},
        {"lone minus keeps 16", "-", Then::nothing, "-", 16, "FF", 1},
        {"lone minus, down steps from 16", "-", Then::downKey, "15", 15, "120", 2},
    };
    for (const Row& row : rows) {
        QTest::newRow(row.name) << QStringLiteral("255") << QString::fromUtf8(row.typed) << row.then
                                << QString::fromUtf8(row.shown) << row.value
                                << QString::fromUtf8(row.result) << row.requests;
    }
    // With a numeral the input base cannot read, every request shows its box
    // once and the results stay empty.
    QTest::newRow("invalid numeral, 1 after Tab") << "G"
                                                  << "1" << Then::tab << "1" << 2 << "" << 1;
    QTest::newRow("invalid numeral, 40 after Enter")
        << "G"
        << "40" << Then::enter << "40" << 36 << "" << 2;
    QTest::newRow("invalid numeral, empty then up") << "G"
                                                    << "" << Then::upKey << "17" << 17 << "" << 2;
}

void TestProgram::typedTargetBase() {
    QFETCH(QString, numeral);
    QFETCH(QString, typed);
    QFETCH(Then, then);
    QFETCH(QString, shown);
    QFETCH(int, value);
    QFETCH(QString, result);
    QFETCH(int, requests);
    TForm1& f = program_->form;
    QTest::keyClicks(f.zahl, numeral);
    const bool invalid = numeral == u"G";
    QCOMPARE(watcher_->boxes().size(), invalid ? 1 : 0);
    QTRY_VERIFY(f.isActiveWindow());

    f.SpinEdit2->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.SpinEdit2, Qt::Key_A, Qt::ControlModifier);
    const int before = program_->requests;
    const qsizetype boxesBefore = watcher_->boxes().size();
    if (typed.isEmpty()) {
        QTest::keyClick(f.SpinEdit2, Qt::Key_Backspace);
    } else {
        QTest::keyClicks(f.SpinEdit2, typed);
    }
    QTRY_VERIFY(f.isActiveWindow());
    const QPoint upArrow(f.SpinEdit2->width() - 4, 4);
    const QPoint downArrow(f.SpinEdit2->width() - 4, f.SpinEdit2->height() - 4);
    switch (then) {
        case Then::nothing:
            break;
        case Then::tab:
            QTest::keyClick(f.SpinEdit2, Qt::Key_Tab);
            QVERIFY(f.zahl->hasFocus());
            break;
        case Then::enter:
            QTest::keyClick(f.SpinEdit2, Qt::Key_Return);
            break;
        case Then::keypadEnter:
            QTest::keyClick(f.SpinEdit2, Qt::Key_Enter, Qt::KeypadModifier);
            break;
        case Then::upKey:
            QTest::keyClick(f.SpinEdit2, Qt::Key_Up);
            break;
        case Then::downKey:
            QTest::keyClick(f.SpinEdit2, Qt::Key_Down);
            break;
        case Then::upArrow:
            QTest::mouseClick(f.SpinEdit2, Qt::LeftButton, {}, upArrow);
            break;
        case Then::downArrow:
            QTest::mouseClick(f.SpinEdit2, Qt::LeftButton, {}, downArrow);
            break;
    }

    QCOMPARE(f.SpinEdit2->text(), shown);
    QCOMPARE(f.SpinEdit2->value(), value);
    QCOMPARE(f.erg->text(), result);
    QCOMPARE(program_->requests, before + requests);
    QCOMPARE(watcher_->boxes().size(), boxesBefore + (invalid ? requests : 0));
    QVERIFY(!watcher_->closingFailed());
}

void TestProgram::stepAtALimitRunsNoRequest() {
    TForm1& f = program_->form;
    type(f.SpinEdit1, QStringLiteral("36"));
    type(f.SpinEdit2, QStringLiteral("2"));
    const int before = program_->requests;

    QTest::keyClick(f.SpinEdit2, Qt::Key_Down);
    f.SpinEdit1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.SpinEdit1, Qt::Key_Up);
    QCOMPARE(f.SpinEdit1->value(), 36);
    QCOMPARE(f.SpinEdit2->value(), 2);
    QCOMPARE(program_->requests, before);

    // One step back from the limit does run it.
    QTest::keyClick(f.SpinEdit1, Qt::Key_Down);
    QCOMPARE(f.SpinEdit1->value(), 35);
    QCOMPARE(program_->requests, before + 1);
}

void TestProgram::aBoxStopsAHeldArrow_data() {
    QTest::addColumn<bool>("activatedLate");
    QTest::addColumn<bool>("releasedOnTheBox");
    QTest::newRow("box activated at once") << false << false;
    QTest::newRow("box activated late, released on it") << true << true;
    QTest::newRow("box activated late, held while it is open") << true << false;
}

// The down arrow steps 10 to 9, where the digit 9 is invalid. The release
// never reaches the selector while the box is open; the box must still end
// the stepping, not bring one box after another, and no request may start
// inside it. The window under a box activated late does not learn that the
// box took the activation, and its user reads the box for longer than the
// arrow waits before it repeats.
void TestProgram::aBoxStopsAHeldArrow() {
    QFETCH(bool, activatedLate);
    QFETCH(bool, releasedOnTheBox);
    TForm1& f = program_->form;
    QTest::keyClicks(f.zahl, QStringLiteral("9"));
    QCOMPARE(f.erg->text(), QStringLiteral("9"));
    if (releasedOnTheBox) {
        watcher_->releaseMouseOnTheBox();
    }
    std::optional<LateActivation> late;
    if (activatedLate) {
        watcher_->answerAfter(autoRepeatWindow());
        late.emplace(f);
    }

    const QPoint downArrow(f.SpinEdit1->width() - 4, f.SpinEdit1->height() - 4);
    QTest::mousePress(f.SpinEdit1, Qt::LeftButton, {}, downArrow);
    QCOMPARE(watcher_->boxes().size(), 1);
    const RepeatClock clock;
    QTRY_VERIFY(clock.ticks() >= 3);
    QCOMPARE(watcher_->boxes().size(), 1);
    QCOMPARE(f.SpinEdit1->value(), 9);
    QCOMPARE(f.Label12->text(), QString());
    QCOMPARE(f.erg->text(), QStringLiteral("9"));
    QVERIFY(!watcher_->closingFailed());
    if (!releasedOnTheBox) {
        QTest::mouseRelease(f.SpinEdit1, Qt::LeftButton, {}, downArrow);
    }
}

void TestProgram::aBoxTakesTheReleaseOfTheClickThatOpenedIt_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("umrech") << "umrech";
    QTest::newRow("abbrech") << "abbrech";
    QTest::newRow("SpinEdit1 down arrow") << "SpinEdit1";
}

void TestProgram::aBoxTakesTheReleaseOfTheClickThatOpenedIt() {
    QFETCH(QString, control);
    TForm1& f = program_->form;
    QTest::keyClicks(f.zahl, QStringLiteral("G"));
    QTRY_VERIFY(f.isActiveWindow());

    // The press moves the focus out of zahl, whose exit shows the box; the
    // user lets the mouse button go while the box is open.
    watcher_->releaseMouseOnTheBox();
    QWidget* widget = ::control(f, control.toLatin1());
    QTest::mousePress(widget, Qt::LeftButton, {},
                      QPoint(widget->width() - 4, widget->height() - 4));
    QCOMPARE(watcher_->boxes().size(), 2);
    QTRY_VERIFY(f.isActiveWindow());
    QVERIFY(widget->hasFocus());

    // The press came too late to count: nothing stays pressed, nothing steps,
    // and the window stays open for the user's next click.
    const RepeatClock clock;
    QTRY_VERIFY(clock.ticks() >= 3);
    QCOMPARE(watcher_->boxes().size(), 2);
    QVERIFY(!f.umrech->isDown());
    QVERIFY(!f.abbrech->isDown());
    QCOMPARE(f.SpinEdit1->value(), 10);
    QVERIFY(f.isVisible());
}

void TestProgram::doubleClickOnTheFreeSurfaceShowsTheInformation() {
    TForm1& f = program_->form;
    QTest::keyClicks(f.zahl, QStringLiteral("99"));
    const int before = program_->requests;

    QTest::mouseDClick(&f, Qt::LeftButton, {}, QPoint(300, 260));
    QApplication::processEvents();

    QCOMPARE(watcher_->boxes().size(), 1);
    const BoxWatcher::Box& box = watcher_->boxes().front();
    QCOMPARE(box.title, QStringLiteral("Information"));
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.buttons, QStringList{QStringLiteral("&OK")});
    QVERIFY(box.okIsDefault);
    const QStringList lines = box.text.split(u'\n');
    QCOMPARE(lines.size(), 4);
    QVERIFY(box.withinTheScreen);
    QVERIFY(box.shownLines == 4 || !box.linesFitTheScreen);
    QCOMPARE(lines[0], QStringLiteral("Umrechnung von Quorvanen"));
    QCOMPARE(lines[1], QString());
    QCOMPARE(lines[2], QStringLiteral("Version ") + QLatin1String(kProgramVersion));
    QVERIFY(!lines[3].trimmed().isEmpty());

    // The information changes nothing, and the right button shows none.
    QCOMPARE(program_->requests, before);
    QCOMPARE(f.erg->text(), QStringLiteral("63"));
    QTest::mouseDClick(&f, Qt::RightButton, {}, QPoint(300, 260));
    QCOMPARE(watcher_->boxes().size(), 1);
}

void TestProgram::doubleClickOnAControlShowsNothing_data() {
    QTest::addColumn<QString>("control");
    for (const char* name :
         {"Label1", "Label5", "Label10", "Image1", "zahl", "erg", "Bin", "SpinEdit1", "umrech"}) {
        QTest::newRow(name) << name;
    }
}

void TestProgram::doubleClickOnAControlShowsNothing() {
    QFETCH(QString, control);
    QWidget* widget = ::control(program_->form, control.toLatin1());
    QTest::mouseDClick(widget, Qt::LeftButton, {}, QPoint(3, 3));
    QApplication::processEvents();
    QVERIFY(watcher_->boxes().isEmpty());
}

void TestProgram::f1ShowsTheInformationFromEachControl_data() {
    QTest::addColumn<QByteArray>("control");
    for (const char* name : {"zahl", "umrech", "abbrech", "erg", "Bin", "SpinEdit1", "SpinEdit2"}) {
        QTest::newRow(name) << QByteArray(name);
    }
}

// The keyboard's way to what a double click on the free surface shows.
void TestProgram::f1ShowsTheInformationFromEachControl() {
    QFETCH(QByteArray, control);
    TForm1& f = program_->form;
    QTest::keyClicks(f.zahl, QStringLiteral("99"));
    QWidget* focused = ::control(f, control);
    focused->setFocus(Qt::TabFocusReason);
    const int before = program_->requests;

    QTest::keyClick(focused, Qt::Key_F1);
    QApplication::processEvents();

    QCOMPARE(watcher_->boxes().size(), 1);
    const BoxWatcher::Box& box = watcher_->boxes().front();
    QCOMPARE(box.title, QStringLiteral("Information"));
    QCOMPARE(box.icon, QMessageBox::Information);
    QVERIFY(box.text.startsWith(QStringLiteral("Umrechnung von Quorvanen\n\nVersion ")));
    QCOMPARE(box.buttons, QStringList{QStringLiteral("&OK")});
    QVERIFY(!watcher_->closingFailed());
    // Nothing else happens: no request, and the focus stays where it was.
    QCOMPARE(program_->requests, before);
    QTRY_VERIFY(focused->hasFocus());
    QCOMPARE(f.erg->text(), QStringLiteral("63"));
}

void TestProgram::accessKeysConvertAndClose() {
    TForm1& f = program_->form;
    QTest::keyClicks(f.zahl, QStringLiteral("10"));
    int before = program_->requests;
    QTest::keyClick(f.zahl, Qt::Key_U, Qt::AltModifier);
    QCOMPARE(program_->requests, before + 1);
    QVERIFY(f.zahl->hasFocus());

    // Alt+B clicks the close button where the focus is: no exit of zahl.
    before = program_->requests;
    QTest::keyClick(f.zahl, Qt::Key_B, Qt::AltModifier);
    QVERIFY(!f.isVisible());
    QCOMPARE(program_->requests, before);
}

void TestProgram::enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    for (const char* button : {"umrech", "abbrech"}) {
        QTest::addRow("%s, Enter", button)
            << button << int{Qt::Key_Return} << Qt::KeyboardModifiers{};
        QTest::addRow("%s, keypad Enter", button)
            << button << int{Qt::Key_Enter} << Qt::KeyboardModifiers{Qt::KeypadModifier};
    }
}

void TestProgram::enterPressesTheFocusedButton() {
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    TForm1& f = program_->form;
    QTest::keyClicks(f.zahl, QStringLiteral("10"));
    QWidget* widget = ::control(f, button.toLatin1());
    widget->setFocus(Qt::TabFocusReason);
    const int before = program_->requests;

    QTest::keyClick(widget, static_cast<Qt::Key>(key), modifiers);
    const bool closes = widget == f.abbrech;
    QCOMPARE(program_->requests, before + (closes ? 0 : 1));
    QCOMPARE(f.isVisible(), !closes);
    QCOMPARE(f.erg->text(), QStringLiteral("A"));
}

void TestProgram::upperCaseMakesNoDigitsOfOtherCharacters_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("box");
    // In base 36, where "SS", "FF", "I" and "S" would all be digits.
    QTest::newRow("a") << "a"
                       << "A" << false;
    QTest::newRow("a umlaut") << "ä"
                              << "Ä" << true;
    QTest::newRow("sharp s") << "ß"
                             << "ß" << true;
    QTest::newRow("ligature ff") << "ﬀ"
                                 << "ﬀ" << true;
    QTest::newRow("dotless i") << "ı"
                               << "ı" << true;
    QTest::newRow("long s") << "ſ"
                            << "ſ" << true;
}

void TestProgram::upperCaseMakesNoDigitsOfOtherCharacters() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, box);
    TForm1& f = program_->form;
    type(f.SpinEdit1, QStringLiteral("36"));
    QVERIFY(watcher_->boxes().isEmpty());

    // Typed as a keyboard layout that has the character would send it.
    f.zahl->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.zahl, Qt::Key_A, Qt::ControlModifier);
    QTest::sendKeyEvent(QTest::Click, f.zahl, Qt::Key_unknown, typed, Qt::NoModifier);
    QCOMPARE(f.zahl->text(), shown);
    QCOMPARE(watcher_->boxes().size(), box ? 1 : 0);
    if (box) {
        QCOMPARE(watcher_->boxes().front().text, fromUtf8(quorvane::kInvalidDigitMessage));
    } else {
        QCOMPARE(f.erg->text(), QStringLiteral("A"));
    }

    // Pasted, the same character fares the same.
    QGuiApplication::clipboard()->setText(typed);
    f.zahl->selectAll();
    f.zahl->paste();
    QCOMPARE(f.zahl->text(), shown);
    QCOMPARE(watcher_->boxes().size(), box ? 2 : 0);
}

// Lower case typed in a run over the selected start text: one step back
// gives the start text again, one forward the typed text, and each runs the
// request as any change of the text does.
void TestProgram::undoAndRedoConvert() {
    TForm1& f = program_->form;
    f.SpinEdit1->setValue(16);
    f.zahl->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(f.zahl, QStringLiteral("12a"));
    QCOMPARE(f.zahl->text(), QStringLiteral("12A"));
    QCOMPARE(f.erg->text(), QStringLiteral("12A"));
    const int before = program_->requests;

    QTest::keySequence(f.zahl, QKeySequence::Undo);
    QCOMPARE(f.zahl->text(), QStringLiteral("1"));
    QCOMPARE(f.erg->text(), QStringLiteral("1"));
    QTest::keySequence(f.zahl, QKeySequence::Redo);
    QCOMPARE(f.zahl->text(), QStringLiteral("12A"));
    QCOMPARE(f.erg->text(), QStringLiteral("12A"));
    QCOMPARE(program_->requests, before + 2);
    QVERIFY(watcher_->boxes().isEmpty());
}

// A digit the input base does not have is refused with its box and stays in
// the field; one step back takes it out, and the numeral before converts.
void TestProgram::undoAfterARefusedDigit() {
    TForm1& f = program_->form;
    QTest::keyClicks(f.zahl, QStringLiteral("12"));
    QTest::keyClick(f.zahl, Qt::Key_Left);
    QTest::keyClick(f.zahl, Qt::Key_End);
    QTest::keyClicks(f.zahl, QStringLiteral("g"));
    QCOMPARE(watcher_->boxes().size(), 1);
    QCOMPARE(watcher_->boxes().front().text, fromUtf8(quorvane::kInvalidDigitMessage));
    QCOMPARE(f.zahl->text(), QStringLiteral("12G"));
    QCOMPARE(f.erg->text(), QStringLiteral("C"));

    QTest::keySequence(f.zahl, QKeySequence::Undo);
    QCOMPARE(f.zahl->text(), QStringLiteral("12"));
    QCOMPARE(f.erg->text(), QStringLiteral("C"));
    QCOMPARE(watcher_->boxes().size(), 1);
}

// Opens the context menu of `field` as a right click does and notes whether
// each entry, named without its access key and shortcut, can be chosen;
// then chooses the entry `chosen` as a user does, or closes the menu with Esc.
QMap<QString, bool> TestProgram::useContextMenu(QWidget* field, const QString& chosen) {
    QMap<QString, bool> entries;
    QTimer look;
    connect(&look, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr || !menu->isVisible()) {
            return;
        }
        look.stop();
        QAction* choice = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) {
                continue;
            }
            const QString name = action->text().remove(u'&').section(u'\t', 0, 0);
            entries.insert(name, action->isEnabled());
            if (name == chosen && action->isEnabled()) {
                choice = action;
            }
        }
        if (choice != nullptr) {
            menu->setActiveAction(choice);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            QTest::keyClick(menu, Qt::Key_Escape);
        }
    });
    look.start(5);
    // A menu raises itself and grabs the keyboard as it opens, which the
    // offscreen platform cannot do and says so.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support grabbing the keyboard");
    }
    const QPoint inside = field->rect().center();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, inside, field->mapToGlobal(inside));
    QApplication::sendEvent(field, &rightClick);
    [&] { QTRY_VERIFY(!entries.isEmpty()); }();
    [&] { QTRY_COMPARE(QApplication::activePopupWidget(), nullptr); }();
    return entries;
}

// The menu's German "Rückgängig" and "Wiederherstellen" can be chosen where
// there is something to undo or redo, also after lower case came in, and
// its "Einfügen" pastes in upper case as one step.
void TestProgram::contextMenuUndoesAndRedoes() {
    const QString undo = QStringLiteral("Rückgängig");
    const QString redo = QStringLiteral("Wiederherstellen");
    TForm1& f = program_->form;
    f.SpinEdit1->setValue(16);
    f.zahl->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(f.zahl, QStringLiteral("a"));
    QCOMPARE(f.zahl->text(), QStringLiteral("A"));

    QMap<QString, bool> entries = useContextMenu(f.zahl, undo);
    QVERIFY2(entries.value(undo) && entries.contains(redo) && !entries.value(redo),
             qPrintable(entries.keys().join(u", ")));
    QCOMPARE(f.zahl->text(), QStringLiteral("1"));
    QCOMPARE(f.erg->text(), QStringLiteral("1"));

    entries = useContextMenu(f.zahl, redo);
    QVERIFY(entries.value(redo));
    QCOMPARE(f.zahl->text(), QStringLiteral("A"));
    QCOMPARE(f.erg->text(), QStringLiteral("A"));

    QGuiApplication::clipboard()->setText(QStringLiteral("ff"));
    f.zahl->selectAll();
    useContextMenu(f.zahl, QStringLiteral("Einfügen"));
    QCOMPARE(f.zahl->text(), QStringLiteral("FF"));
    QCOMPARE(f.erg->text(), QStringLiteral("FF"));
    entries = useContextMenu(f.zahl, undo);
    QVERIFY(entries.value(undo));
    QCOMPARE(f.zahl->text(), QStringLiteral("A"));
    QCOMPARE(f.erg->text(), QStringLiteral("A"));
    QVERIFY(watcher_->boxes().isEmpty());
}

void TestProgram::clickOnBeendenLeavesTheFieldFirst() {
    TForm1& f = program_->form;
    QTest::keyClicks(f.zahl, QStringLiteral("10"));
    const int before = program_->requests;
    QTest::mouseClick(f.abbrech, Qt::LeftButton);
    QCOMPARE(program_->requests, before + 1);
    QVERIFY(!f.isVisible());
    QVERIFY(watcher_->boxes().isEmpty());
}

void TestProgram::baseNamesDescribeTheSelectors_data() {
    QTest::addColumn<QByteArray>("selector");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::newRow("input base 16") << QByteArray("SpinEdit1") << "16"
                                   << "hexadezimal";
    QTest::newRow("input base 8") << QByteArray("SpinEdit1") << "8"
                                  << "oktal";
    QTest::newRow("input base 3") << QByteArray("SpinEdit1") << "3"
                                  << "";
    QTest::newRow("target base 2") << QByteArray("SpinEdit2") << "2"
                                   << "binär";
    QTest::newRow("target base 10") << QByteArray("SpinEdit2") << "10"
                                    << "dezimal";
    QTest::newRow("target base 36") << QByteArray("SpinEdit2") << "36"
                                    << "";
}

void TestProgram::baseNamesDescribeTheSelectors() {
    QFETCH(QByteArray, selector);
    QFETCH(QString, typed);
    QFETCH(QString, name);
    TForm1& f = program_->form;
    QCOMPARE(description(f.SpinEdit1), QStringLiteral("dezimal"));
    QCOMPARE(description(f.SpinEdit2), QStringLiteral("hexadezimal"));

    QWidget* typedInto = control(f, selector);
    type(typedInto, typed);
    QCOMPARE(description(typedInto), name);
    QCOMPARE(description(f.SpinEdit1), f.Label12->text());
    QCOMPARE(description(f.SpinEdit2), f.Label13->text());
    QVERIFY(watcher_->boxes().isEmpty());
}

// The selectors hold their values within 2..36, so only a view's caller can
// bring a clamp message; it describes its selector as a name would.
void TestProgram::clampMessagesDescribeTheSelectors() {
    TForm1& f = program_->form;
    FormView view(f);
    view.setLabel12Caption("Basis = 36...maximaler Wert");
    view.setLabel13Caption("Basis = 2...minimaler Wert");
    QCOMPARE(description(f.SpinEdit1), QStringLiteral("Basis = 36...maximaler Wert"));
    QCOMPARE(description(f.SpinEdit2), QStringLiteral("Basis = 2...minimaler Wert"));
}

void TestProgram::contextMenusAreGerman_data() {
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<QStringList>("entries");
    const QString copy = QStringLiteral("Kopieren");
    const QString paste = QStringLiteral("Einfügen");
    const QString selectAll = QStringLiteral("Alles auswählen");
    QTest::newRow("zahl") << QByteArray("zahl") << QStringList{copy, paste, selectAll};
    // Read-only: nothing to paste.
    QTest::newRow("erg") << QByteArray("erg") << QStringList{copy, selectAll};
    QTest::newRow("SpinEdit1") << QByteArray("SpinEdit1") << QStringList{copy, paste, selectAll};
}

// Qt's own texts are German too, whatever language the desktop speaks.
void TestProgram::contextMenusAreGerman() {
    QFETCH(QByteArray, control);
    QFETCH(QStringList, entries);
    QWidget* field = ::control(program_->form, control);

    const QStringList shown = useContextMenu(field).keys();
    for (const QString& entry : entries) {
        QVERIFY2(shown.contains(entry), qPrintable(shown.join(u", ")));
    }
    for (const char* english :
         {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All", "Step up", "Step down"}) {
        QVERIFY2(!shown.contains(QLatin1String(english)), qPrintable(shown.join(u", ")));
    }
}

void TestProgram::aWheelNotchStepsWithoutTakingTheFocus_data() {
    QTest::addColumn<QString>("numeral");
    QTest::addColumn<QByteArray>("selector");
    QTest::addColumn<int>("notch");  // +1 away from the user, -1 towards
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("boxes");
    // One request each time; the invalid numeral shows its box once, where
    // the focus leaving zahl would have shown it a second time.
    QTest::newRow("invalid numeral, target base")
        << "G" << QByteArray("SpinEdit2") << 1 << 17 << "" << 1;
    QTest::newRow("invalid numeral, input base")
        << "G" << QByteArray("SpinEdit1") << -1 << 9 << "" << 1;
    QTest::newRow("255, target base down")
        << "255" << QByteArray("SpinEdit2") << -1 << 15 << "120" << 0;
}

void TestProgram::aWheelNotchStepsWithoutTakingTheFocus() {
    QFETCH(QString, numeral);
    QFETCH(QByteArray, selector);
    QFETCH(int, notch);
    QFETCH(int, value);
    QFETCH(QString, result);
    QFETCH(int, boxes);
    TForm1& f = program_->form;
    QTest::keyClicks(f.zahl, numeral);
    QTRY_VERIFY(f.isActiveWindow());
    QVERIFY(f.zahl->hasFocus());
    const int before = program_->requests;
    const qsizetype boxesBefore = watcher_->boxes().size();

    // As the window system hands it to the window, over the selector's middle.
    auto* spin = qobject_cast<SpinEdit*>(::control(f, selector));
    const QPoint over = spin->geometry().center();
    QWheelEvent wheel(over, f.mapToGlobal(over), QPoint(),
                      QPoint(0, notch * QWheelEvent::DefaultDeltasPerStep), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Straight to the application, as QTest's own clicks go: sending the
    // event would make it look as if the program had made it itself.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(f.windowHandle(), &wheel);
    QTRY_VERIFY(f.isActiveWindow());

    QCOMPARE(spin->value(), value);
    QCOMPARE(f.erg->text(), result);
    QCOMPARE(program_->requests, before + 1);
    QCOMPARE(watcher_->boxes().size(), boxesBefore + boxes);
    QVERIFY(!watcher_->closingFailed());
    QVERIFY(f.zahl->hasFocus());
}

QUORVANE_TEST_CLASS(TestProgram)
#include "tst_program.moc"
