// One keystroke into a long numeral in zahl, and the pieces it is made of:
// the field's own work (its upper-casing among it), the copy of its text
// into the conversion's string, and the whole program with its request.
// Each benchmark reports the time of one keystroke and its Backspace, so
// that the text is the same at every iteration; compare the pieces with the
// whole in the same run, and 10 MiB with 1 MiB.
//
// The numeral is zeros and blanks with a 7 at the end, in base 16: every
// keystroke reads all of it, finds a valid number and shows a result, and
// the typed "a" is a lower-case letter for the field to turn into "A".
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>

#include <limits>

#include "edit_field.h"
#include "form_view.h"
#include "program.h"
#include "spin_edit.h"
#include "tform1.h"
#include "upper_case_validator.h"

namespace {

constexpr std::int64_t kMiB = 1 << 20;

QString longNumeral(std::int64_t size) {
    QString text(size, u'0');
    for (qsizetype i = 0; i < text.size(); i += 3) {
        text[i] = u' ';
    }
    text.back() = u'7';
    return text;
}

// A key pressed and let go, as the window system delivers it.
void press(QWidget* field, Qt::Key key, const QString& text) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(field, &down);
    QApplication::sendEvent(field, &up);
}

// "a" typed at the end of the text, and taken back with Backspace; the
// events the two leave (painting among them) are handled too.
void typeAndTakeBack(QWidget* field) {
    press(field, Qt::Key_A, QStringLiteral("a"));
    press(field, Qt::Key_Backspace, QString());
    QCoreApplication::processEvents();
}

void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(kMiB)->Arg(10 * kMiB)->ArgName("chars")->Unit(benchmark::kMillisecond);
}

// The field alone, as zahl is made: upper case, no request behind it.
void BM_FieldKeystroke(benchmark::State& state) {
    EditField field;
    field.makeUpperCase();
    field.setMaxLength(std::numeric_limits<int>::max());  // as zahl's
    field.setText(longNumeral(state.range(0)));
    field.show();
    for (auto _ : state) {
        typeAndTakeBack(&field);
    }
    if (!field.text().endsWith(u'7')) {
        state.SkipWithError("the keystroke was not taken back");
    }
}

// The upper-casing the field applies to its whole text at each change.
void BM_UpperCaseOfTheText(benchmark::State& state) {
    const UpperCaseValidator validator;
    const QString numeral = longNumeral(state.range(0));
    for (auto _ : state) {
        QString text = numeral;
        int position = static_cast<int>(text.size());
        benchmark::DoNotOptimize(validator.validate(text, position));
        benchmark::DoNotOptimize(text.constData());
    }
}

// The text of zahl as the conversion reads it.
void BM_ZahlText(benchmark::State& state) {
    TForm1 form;
    form.zahl->setText(longNumeral(state.range(0)));
    const FormView view(form);
    for (auto _ : state) {
        benchmark::DoNotOptimize(view.zahlText());
    }
}

// What the user waits for: the real window, each keystroke a request.
void BM_ProgramKeystroke(benchmark::State& state) {
    Program program;
    TForm1& form = program.window();
    form.SpinEdit1->setValue(16);
    form.zahl->setText(longNumeral(state.range(0)));
    form.show();
    form.zahl->setFocus();
    QCoreApplication::processEvents();
    // Gaining the focus selected the whole text: typed at its end instead.
    form.zahl->end(false);
    for (auto _ : state) {
        typeAndTakeBack(form.zahl);
    }
    if (form.erg->text() != QStringLiteral("7")) {
        state.SkipWithError(("the keystrokes did not convert: " + form.erg->text().toStdString()).c_str());
    }
}

BENCHMARK(BM_FieldKeystroke)->Apply(sizes);
BENCHMARK(BM_UpperCaseOfTheText)->Apply(sizes);
BENCHMARK(BM_ZahlText)->Apply(sizes);
BENCHMARK(BM_ProgramKeystroke)->Apply(sizes);

}  // namespace

int main(int argc, char** argv) {
    // Its own world: no display of the caller's, no desktop's style or fonts' scaling.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
