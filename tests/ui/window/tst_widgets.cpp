/*
 * Exercises the window's widgets apart from the real form: the selector's typing, steps and
 * limits, the edit field's upper case, undo and focus, the button's access key and the label's
 * size. Most tests build a Window, act on it through made-up key, mouse, clipboard or input method
 * events, then read the text, the value and the number of signals. Where a spy is created decides
 * what it counts, so moving one changes the expected numbers. Tests that depend on the focus or on
 * being shown call showActive() first; the others leave their widgets hidden.
 */
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

#include "edit_field.h"
#include "glyph_button.h"
#include "label.h"
#include "show_active.h"
#include "spin_edit.h"
#include "test_classes.h"
#include "upper_case_validator.h"

// A small window with two edit fields, a selector and a button, as the
// widgets meet each other on the real window.
class Window : public QWidget {
  public:
    // The members below are initialised before this body runs, so the pointers are valid here. No
    // Q_OBJECT is needed, as the class adds no signals or slots.
    Window() {
        auto* layout = new QVBoxLayout(this);
        for (QWidget* w : std::initializer_list<QWidget*>{first, second, spin, button}) {
            layout->addWidget(w);
        }
        first->setText(QStringLiteral("123"));
        second->setText(QStringLiteral("abc"));
        spin->setRange(2, 36);
        spin->setValue(10);
        button->setText(QStringLiteral("&Umrechnen"));
        // The window is still hidden, so this only notes which child gets the focus once it is
        // shown and active.
        first->setFocus();
    }
    // Each widget has the window as its parent, which deletes it. The order of creation is also
    // the tab order: Tab leads from first to second.
    EditField* first = new EditField(this);
    EditField* second = new EditField(this);
    SpinEdit* spin = new SpinEdit(this);
    GlyphButton* button = new GlyphButton(this);
};

class TestWidgets : public QObject {
    Q_OBJECT
  private slots:
    void init() { test_classes::failOnEveryWarning(); }
    void spinEditTyped_data();
    void spinEditTyped();
    void spinEditStepsStopSilentlyAtTheLimits();
    void spinEditReportsAValueSetByTheProgram();
    void spinEditKeepsTheTypedTextWhenShownAgain();
    void spinEditFitsItsBounds_data();
    void spinEditFitsItsBounds();
    void upperCaseWhileTyping();
    void upperCaseOnPasteAndOnTheTextAlreadyThere();
    void upperCaseCheckAgreesWithTheConversion_data();
    void upperCaseCheckAgreesWithTheConversion();
    void upperCaseKeepsTheUndoHistory_data();
    void upperCaseKeepsTheUndoHistory();
    void selectsAllOnFirstFocusAndOnTab();
    void leftClickDoesNotSelectAll();
    void anotherWindowTakingTheFocusIsNoFocusMove();
    void accessKeyClicksWithoutTakingTheFocus();
    void labelFitsItsText();
    void sharedAccessKeyMovesTheFocusInsteadOfClicking();
};

void TestWidgets::spinEditTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("value");
    // How often changed() is emitted for the whole input.
    QTest::addColumn<int>("changes");

    struct Row {
        const char* name;
        const char* typed;
        const char* shown;
        int value;
        int changes;
    };
    // The signal follows the text, not the value: "007" gives 2, 2 and 7 but three signals, and
    // each of the twenty nines counts although the value stays at 36 after the second. A lone sign
    // leaves the 10 in place and still signals. A refused character changes no text and signals
    // nothing.
    const Row rows[] = {
        {"within range", "7", "7", 7, 1},
        {"above the maximum", "40", "40", 36, 2},
        {"far above", "99999999999999999999", "99999999999999999999", 36, 20},
        {"below the minimum", "1", "1", 2, 1},
        {"zero", "0", "0", 2, 1},
        {"negative", "-5", "-5", 2, 2},
        {"lone minus keeps the value", "-", "-", 10, 1},
        {"plus sign", "+16", "+16", 16, 3},
        {"leading zeros", "007", "007", 7, 3},
        {"letters cannot be typed", "a", "10", 10, 0},
        {"letters after digits", "3x", "3", 3, 1},
        {"blanks cannot be typed", " 4 ", "4", 4, 1},
    };
    for (const Row& row : rows) {
        QTest::newRow(row.name) << QString::fromUtf8(row.typed) << QString::fromUtf8(row.shown)
                                << row.value << row.changes;
    }
}

void TestWidgets::spinEditTyped() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, value);
    QFETCH(int, changes);

    Window w;
    // The first key accepted replaces the "10". When none is accepted, as with "a", the "10"
    // stays, which is what that row expects.
    w.spin->selectAll();
    QList<int> valuesAtChange;
    // Reads the value inside the signal, not after it, to catch a selector that signals first and
    // updates later.
    QObject::connect(w.spin, &SpinEdit::changed, w.spin,
                     [&] { valuesAtChange.append(w.spin->value()); });
    QTest::keyClicks(w.spin, typed);

    // Text and value may differ: after "40" the field still shows 40 while value() gives the
    // limit, 36.
    QCOMPARE(w.spin->text(), shown);
    QCOMPARE(w.spin->value(), value);
    QCOMPARE(valuesAtChange.size(), changes);
    if (changes > 0) {
        QCOMPARE(valuesAtChange.last(), value);  // the value was in place at the signal
    }
}

void TestWidgets::spinEditStepsStopSilentlyAtTheLimits() {
    Window w;
    QSignalSpy changed(w.spin, &SpinEdit::changed);
    // One below the limit, so the first Up still counts and the second has nowhere to go. Going
    // from 10 to 35 is the first signal.
    w.spin->setValue(35);
    QCOMPARE(changed.size(), 1);
    QTest::keyClick(w.spin, Qt::Key_Up);
    QCOMPARE(w.spin->value(), 36);
    QCOMPARE(changed.size(), 2);
    // At 36 both ways of stepping, by key and by call, leave the value and the count of signals
    // alone.
    QTest::keyClick(w.spin, Qt::Key_Up);
    w.spin->stepBy(1);
    QCOMPARE(w.spin->value(), 36);
    QCOMPARE(changed.size(), 2);

    w.spin->setValue(2);
    // setValue(2) has signalled as well. The count starts afresh so that only the steps below the
    // minimum could add to it.
    changed.clear();
    QTest::keyClick(w.spin, Qt::Key_Down);
    w.spin->stepBy(-1);
    QCOMPARE(w.spin->value(), 2);
    QCOMPARE(w.spin->text(), QStringLiteral("2"));
    QCOMPARE(changed.size(), 0);
}

void TestWidgets::spinEditReportsAValueSetByTheProgram() {
    Window w;
    QSignalSpy changed(w.spin, &SpinEdit::changed);
    // The selector already holds 10, so nothing is reported. Typing differs: there a new text
    // signals even when the value stays the same.
    w.spin->setValue(10);
    QCOMPARE(changed.size(), 0);
    w.spin->setValue(16);
    QCOMPARE(changed.size(), 1);
    // Brought down to 36 and reported once, not once for the 99 and again for the limit.
    w.spin->setValue(99);
    QCOMPARE(w.spin->value(), 36);
    QCOMPARE(changed.size(), 2);
}

void TestWidgets::spinEditKeepsTheTypedTextWhenShownAgain() {
    Window w;
    QVERIFY(showActive(w));
    // Arriving by Tab selects the old "10", so that the typed "40" replaces it.
    w.spin->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(w.spin, QStringLiteral("40"));
    // Created after the typing, whose signals are not meant here. Hiding and showing must neither
    // emit one nor turn the text into "36".
    QSignalSpy changed(w.spin, &SpinEdit::changed);
    w.hide();
    QVERIFY(showActive(w));
    QCOMPARE(w.spin->text(), QStringLiteral("40"));
    QCOMPARE(w.spin->value(), 36);
    QCOMPARE(changed.size(), 0);
}

void TestWidgets::spinEditFitsItsBounds_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("fits");
    // The size of SpinEdit2, the narrower selector on the form. Each further row shrinks one
    // dimension only, the width to 24 or the height to 9, so a wrong answer points to one of the
    // two checks.
    QTest::newRow("the window's selector") << QSize(49, 21) << true;
    QTest::newRow("too narrow for 36") << QSize(24, 21) << false;
    QTest::newRow("too low for a line") << QSize(49, 9) << false;
}

// Under Fusion, whose arrows stand one above the other at the right edge, a
// selector of the window's size shows its largest value and both arrows;
// narrower, the value no longer fits beside the arrows; lower, no line of
// text fits.
void TestWidgets::spinEditFitsItsBounds() {
    QFETCH(QSize, size);
    QFETCH(bool, fits);
    SpinEdit spin;
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    spin.setStyle(fusion.get());
    QFont windowFont = spin.font();
    // A size in pixels, the same 11 the form uses, keeps the width of "36" from following the
    // screen's resolution.
    windowFont.setPixelSize(11);
    spin.setFont(windowFont);
    spin.setRange(2, 36);
    spin.resize(size);
    QCOMPARE(spin.fitsItsBounds(), fits);
}

void TestWidgets::upperCaseWhileTyping() {
    Window w;
    w.first->makeUpperCase();
    // Emptied before the spy exists, so that the four signals below are those of the four keys.
    w.first->clear();
    QSignalSpy changed(w.first, &QLineEdit::textChanged);
    QTest::keyClicks(w.first, QStringLiteral("ab1f"));
    QCOMPARE(w.first->text(), QStringLiteral("AB1F"));
    // One signal per key. A field that took in "a" and then corrected it would emit twice for each
    // letter, and the loop below would meet the lower case.
    QCOMPARE(changed.size(), 4);
    for (const QList<QVariant>& change : changed) {
        const QString text = change.at(0).toString();
        QCOMPARE(text, text.toUpper());
    }

    // Typing in the middle: the cursor moves on from 1 to 2. A field that set its whole text anew
    // would throw it to the end.
    w.first->setCursorPosition(1);
    QTest::keyClicks(w.first, QStringLiteral("z"));
    QCOMPARE(w.first->text(), QStringLiteral("AZB1F"));
    QCOMPARE(w.first->cursorPosition(), 2);

    // A character whose upper case is no single character of its own stays.
    QTest::keyClicks(w.first, QStringLiteral("ß"));
    // Sent as text without a key code, since the letter is what matters and not the key.
    QTest::sendKeyEvent(QTest::Click, w.first, Qt::Key_unknown, QStringLiteral("ä"), {});
    // ß in upper case is "SS", two characters for one, so it stays, while ä becomes Ä. The cursor
    // goes from 2 to 4, one place for each.
    QCOMPARE(w.first->text(), QStringLiteral("AZßÄB1F"));
    QCOMPARE(w.first->cursorPosition(), 4);
}

void TestWidgets::upperCaseOnPasteAndOnTheTextAlreadyThere() {
    Window w;
    w.second->makeUpperCase();
    // The switch converts what the field already holds, not only what comes later.
    QCOMPARE(w.second->text(), QStringLiteral("ABC"));

    QGuiApplication::clipboard()->setText(QStringLiteral("ff ä"));
    w.second->setCursorPosition(1);
    QSignalSpy changed(w.second, &QLineEdit::textChanged);
    w.second->paste();
    QCOMPARE(w.second->text(), QStringLiteral("AFF ÄBC"));
    // From position 1, past the four pasted characters, to 5. A single signal means that the text
    // was converted before it went in.
    QCOMPARE(w.second->cursorPosition(), 5);
    QCOMPARE(changed.size(), 1);
}

void TestWidgets::upperCaseCheckAgreesWithTheConversion_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("digits and upper case") << QStringLiteral("09AZ ,.-");
    QTest::newRow("a lower-case letter last") << QStringLiteral("123456789z");
    QTest::newRow("a lower-case letter first") << QStringLiteral("a123");
    QTest::newRow("umlauts") << QStringLiteral("ÄÖÜ");
    QTest::newRow("a lower-case umlaut") << QStringLiteral("ÄöÜ");
    QTest::newRow("sharp s and the ligature ff") << QStringLiteral("ßﬀ");
    QTest::newRow("dotless i and long s") << QStringLiteral("ıſ");
    QTest::newRow("Greek") << QStringLiteral("Ωω");
    // Outside the 16-bit range one letter takes two QChars, so a check that looked at each QChar
    // alone would miss the lower-case letter in the next row.
    QTest::newRow("Deseret, beyond 16 bits, upper case") << QString::fromUcs4(U"\U00010400");
    QTest::newRow("Deseret, lower case") << QString::fromUcs4(U"1\U00010428");
    // Half a pair is no letter, yet a QString can hold it; check and conversion must still agree
    // on it.
    QTest::newRow("a lone high surrogate") << QString(QChar(0xd801));
    QTest::newRow("a lone low surrogate") << QString(QChar(0xdc00)) + u'A';
    QTest::newRow("empty") << QString();
}

// The field checks its whole text for what upper case would change at
// every change: the check must find exactly what the conversion changes.
void TestWidgets::upperCaseCheckAgreesWithTheConversion() {
    QFETCH(QString, text);
    // Compares two yes-or-no answers. It proves that they agree, not that the conversion itself is
    // right.
    QCOMPARE(UpperCaseValidator::changes(text), UpperCaseValidator::toUpper(text) != text);
}

// The ways lower case comes into a field, each of them one step of its
// undo history, as in any line edit.
enum class Way { typed, ctrlV, shiftInsert, dropped, inputMethod };

void TestWidgets::upperCaseKeepsTheUndoHistory_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("brought");
    QTest::addColumn<QString>("shown");
    QTest::newRow("typed") << Way::typed << "a"
                           << "12A";
    QTest::newRow("typed, with an umlaut") << Way::typed << "ä"
                                           << "12Ä";
    QTest::newRow("pasted by Ctrl+V") << Way::ctrlV << "ff"
                                      << "12FF";
    QTest::newRow("pasted by Shift+Insert") << Way::shiftInsert << "fF ä"
                                            << "12FF Ä";
    // Nothing needs converting here, and the undo history must look the same as when something
    // does.
    QTest::newRow("pasted, upper case already") << Way::ctrlV << "FF"
                                                << "12FF";
    QTest::newRow("dropped") << Way::dropped << "ab"
                             << "12AB";
    QTest::newRow("from an input method") << Way::inputMethod << "zz"
                                          << "12ZZ";
}

void TestWidgets::upperCaseKeepsTheUndoHistory() {
    QFETCH(Way, way);
    QFETCH(QString, brought);
    QFETCH(QString, shown);
    Window w;
    EditField* field = w.first;
    field->makeUpperCase();
    // setText() clears the undo history, so the test starts from "12" with nothing to undo and the
    // cursor at the end.
    field->setText(QStringLiteral("12"));
    // Created after the setup, so it counts only the input, the undo and the redo.
    QSignalSpy changed(field, &QLineEdit::textChanged);

    switch (way) {
        case Way::typed:
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, brought, {});
            break;
        case Way::ctrlV:
        case Way::shiftInsert:
            QGuiApplication::clipboard()->setText(brought);
            // Both shortcuts are spelled out, as QKeySequence::Paste would not tell which of them
            // is being tried.
            QTest::keySequence(field, way == Way::ctrlV ? QKeySequence(Qt::CTRL | Qt::Key_V)
                                                        : QKeySequence(Qt::SHIFT | Qt::Key_Insert));
            break;
        case Way::dropped: {
            // Dragged in from another program, and let go over the text's end.
            QMimeData data;
            data.setText(brought);
            // Two pixels inside the right edge at half height, past the "12", so the dropped text
            // is appended.
            const QPoint end(field->width() - 2, field->height() / 2);
            // A real drag enters before it drops, so both events are sent in that order, and the
            // field must have accepted the first.
            QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(field, &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(field, &drop);
            break;
        }
        case Way::inputMethod: {
            QInputMethodEvent commit;
            commit.setCommitString(brought);
            QApplication::sendEvent(field, &commit);
            break;
        }
    }
    QCOMPARE(field->text(), shown);

    // One step back gives the text before, one step forward the upper case
    // again, and each is a change of the text, as the conversion sees it.
    QVERIFY(field->isUndoAvailable());
    QTest::keySequence(field, QKeySequence::Undo);
    QCOMPARE(field->text(), QStringLiteral("12"));
    // Nothing is left to undo, so the input and its conversion were one step. As two steps, the
    // first undo would have brought back the lower case.
    QVERIFY(!field->isUndoAvailable());
    QVERIFY(field->isRedoAvailable());
    QTest::keySequence(field, QKeySequence::Redo);
    QCOMPARE(field->text(), shown);
    // Input, undo and redo, one signal each; none of them may carry a text with lower case in it.
    QCOMPARE(changed.size(), 3);
    for (const QList<QVariant>& change : changed) {
        const QString text = change.at(0).toString();
        QCOMPARE(text, UpperCaseValidator::toUpper(text));
    }
}

void TestWidgets::selectsAllOnFirstFocusAndOnTab() {
    Window w;
    QSignalSpy entered(w.second, &EditField::entered);
    QVERIFY(showActive(w));
    QVERIFY(w.first->hasFocus());
    QCOMPARE(w.first->selectedText(), QStringLiteral("123"));

    // Created once first has the focus, so only the move by Tab is counted.
    QSignalSpy left(w.first, &EditField::left);
    // Sent to the window, which moves the focus on from the child that has it.
    QTest::keyClick(&w, Qt::Key_Tab);
    QVERIFY(w.second->hasFocus());
    QCOMPARE(w.second->selectedText(), QStringLiteral("abc"));
    QCOMPARE(left.size(), 1);
    QCOMPARE(entered.size(), 1);

    // A focus set by the program selects the text too, not only one that comes by Tab.
    w.first->setFocus(Qt::OtherFocusReason);
    QCOMPARE(w.first->selectedText(), QStringLiteral("123"));
}

void TestWidgets::leftClickDoesNotSelectAll() {
    Window w;
    QVERIFY(showActive(w));
    QSignalSpy entered(w.second, &EditField::entered);
    // Four pixels from the right edge, beyond the short "abc". The click still counts as entering
    // the field, but it places the cursor and selects nothing.
    QTest::mouseClick(w.second, Qt::LeftButton, {}, QPoint(w.second->width() - 4, 5));
    QVERIFY(w.second->hasFocus());
    QVERIFY(w.second->selectedText().isEmpty());
    QCOMPARE(entered.size(), 1);
}

void TestWidgets::anotherWindowTakingTheFocusIsNoFocusMove() {
    Window w;
    QVERIFY(showActive(w));
    // Drops the selection made when the window was shown. Otherwise the last check could not tell
    // an old selection from one made on the return.
    w.first->setCursorPosition(1);
    QSignalSpy left(w.first, &EditField::left);
    QSignalSpy entered(w.first, &EditField::entered);

    // A window of its own, so first loses the focus only because another window is active. Neither
    // that nor the return may count as leaving or entering.
    QWidget box;
    QVERIFY(showActive(box));
    QVERIFY(!w.first->hasFocus());
    box.close();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));

    QVERIFY(w.first->hasFocus());
    QCOMPARE(left.size(), 0);
    QCOMPARE(entered.size(), 0);
    QVERIFY(w.first->selectedText().isEmpty());
}

void TestWidgets::accessKeyClicksWithoutTakingTheFocus() {
    Window w;
    QVERIFY(showActive(w));
    QSignalSpy clicked(w.button, &QAbstractButton::clicked);
    QSignalSpy left(w.first, &EditField::left);
    // The U comes from "&Umrechnen". The button is clicked while the focus stays in the edit
    // field, which therefore never reports being left.
    QTest::keyClick(&w, Qt::Key_U, Qt::AltModifier);
    QCOMPARE(clicked.size(), 1);
    QVERIFY(w.first->hasFocus());
    QCOMPARE(left.size(), 0);
}

void TestWidgets::sharedAccessKeyMovesTheFocusInsteadOfClicking() {
    Window w;
    // Two buttons now claim Alt+U. Qt treats such a shortcut as ambiguous and moves the focus to
    // one of them without clicking it.
    auto* twin = new GlyphButton(&w);
    twin->setText(QStringLiteral("&Ungleich"));
    w.layout()->addWidget(twin);
    QVERIFY(showActive(w));
    QSignalSpy clicked(w.button, &QAbstractButton::clicked);
    QSignalSpy twinClicked(twin, &QAbstractButton::clicked);
    QTest::keyClick(&w, Qt::Key_U, Qt::AltModifier);
    // Which of the two comes first is left open; the test asks only that one of them has the
    // focus.
    QVERIFY(w.button->hasFocus() || twin->hasFocus());
    // Even with one of them focused the key stays ambiguous, so a second press must not click
    // either.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier);
    QVERIFY(w.button->hasFocus() || twin->hasFocus());
    QCOMPARE(clicked.size(), 0);
    QCOMPARE(twinClicked.size(), 0);
}

// Whether a double click on a label counts on the window is the window's
// matter (TestTForm1::doubleClicksOnLabelsAndPictureStayThere).
void TestWidgets::labelFitsItsText() {
    QWidget window;
    window.resize(400, 100);
    Label* label = new Label(&window);
    label->move(32, 88 - 60);
    label->setCaption(QStringLiteral("13"));
    // Kept to compare with: the longer caption must widen the label but leave its height as it is.
    const QSize small = label->size();
    label->setCaption(QStringLiteral("Basis = 36...maximaler Wert"));
    // The upper left corner stays fixed, so a longer text grows to the right only.
    QCOMPARE(label->pos(), QPoint(32, 28));
    QVERIFY(label->width() > small.width());
    QCOMPARE(label->size(), label->sizeHint());
    QCOMPARE(label->height(), small.height());  // one line, no wrapping
    label->setCaption(QStringLiteral("oktal"));
    // The label must shrink again as well: "oktal" has to end up narrower than the mere beginning
    // of the previous caption.
    QVERIFY(label->width() < label->fontMetrics().horizontalAdvance(QStringLiteral("Basis = 36")));
    QCOMPARE(label->pos(), QPoint(32, 28));
}

QUORVANE_TEST_CLASS(TestWidgets)
#include "tst_widgets.moc"
