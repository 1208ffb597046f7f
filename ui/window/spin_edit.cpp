#include "spin_edit.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <algorithm>
#include <limits>

namespace {

// Sign and digits of `text`, or an empty sign when there is none.
struct Number {
    QStringView sign;
    QStringView digits;
};

Number split(QStringView text) {
    Number number;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        number.sign = text.left(1);
        text = text.mid(1);
    }
    number.digits = text;
    return number;
}

bool allDigits(QStringView text) {
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}

}  // namespace

SpinEdit::SpinEdit(QWidget* parent) : LowFramed(parent) {
    // Typing changes the line edit's text first; the spin box reads its value
    // from there through a connection made before ours, so the value is in
    // place when changed() goes out. A value set by the program or by a step
    // changes the text behind a signal blocker and shows as textChanged only.
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::reportTextChange);
    connect(this, &QSpinBox::textChanged, this, &SpinEdit::reportTextChange);
    reported_ = lineEdit()->text();
    reportedValue_ = value();
    // The wheel steps the selector under the mouse but leaves the focus where
    // it is: taking it would run the request of the field left behind too,
    // so that one notch would bring two requests.
    setFocusPolicy(Qt::StrongFocus);
}

QValidator::State SpinEdit::validate(QString& input, int&) const {
    const Number number = split(input);
    if (!allDigits(number.digits)) {
        return QValidator::Invalid;
    }
    return number.digits.isEmpty() ? QValidator::Intermediate : QValidator::Acceptable;
}

int SpinEdit::valueFromText(const QString& text) const {
    const Number number = split(text);
    bool fits = false;
    const qlonglong magnitude = number.digits.toLongLong(&fits);
    // Too many digits for any integer: beyond the limit on the side of its sign.
    const qlonglong value = fits ? magnitude : std::numeric_limits<int>::max();
    const qlonglong signedValue = number.sign == u"-" ? -value : value;
    return static_cast<int>(std::clamp<qlonglong>(signedValue, minimum(), maximum()));
}

// The spin box rewrites its field from the value whenever it tidies up: on
// leaving it, on Enter, on being shown. Giving back the text last shown for
// the value it stands for keeps "40", "007" or an empty field as typed.
QString SpinEdit::textFromValue(int value) const {
    return value == reportedValue_ ? reported_ : QString::number(value);
}

// Steps from the value the field stands for, also when its text is no number.
void SpinEdit::stepBy(int steps) {
    const int stepped =
        static_cast<int>(std::clamp<qlonglong>(qlonglong{value()} + steps, minimum(), maximum()));
    if (stepped != value()) {
        setValue(stepped);
    }
    selectAll();
}

void SpinEdit::reportTextChange() {
    const QString shown = lineEdit()->text();
    if (shown == reported_) {
        return;
    }
    reported_ = shown;
    reportedValue_ = value();
    emit changed();
}

// Where the selector paints its frame itself, its field lets the face show
// through instead of filling its own box, which would cover the frame's
// left end.
void SpinEdit::ownFrameDecided() {
    if (ownFrame()) {
        QPalette field = palette();
        field.setColor(QPalette::Base, Qt::transparent);
        if (lineEdit()->palette() != field) {
            lineEdit()->setPalette(field);
        }
    } else if (lineEdit()->testAttribute(Qt::WA_SetPalette)) {
        lineEdit()->setPalette(QPalette());
    }
}

// Where the selector paints the style's frame and face itself, the style
// draws the arrows alone.
void SpinEdit::initStyleOption(QStyleOptionSpinBox* option) const {
    QSpinBox::initStyleOption(option);
    if (ownFrame()) {
        option->subControls &= ~QStyle::SC_SpinBoxFrame;
    }
}

void SpinEdit::drawPanel(QPainter* painter, const QRect& rect, const QPalette& palette) const {
    QStyleOptionSpinBox option;
    QSpinBox::initStyleOption(&option);
    option.rect = rect;
    option.palette = palette;
    option.subControls = QStyle::SC_SpinBoxFrame;
    style()->drawComplexControl(QStyle::CC_SpinBox, &option, painter, this);
}

bool SpinEdit::fitsItsBounds() const {
    QStyleOptionSpinBox option;
    option.initFrom(this);
    option.subControls = QStyle::SC_All;
    option.frame = hasFrame();
    option.buttonSymbols = buttonSymbols();
    const auto part = [&](QStyle::SubControl which) {
        return style()->subControlRect(QStyle::CC_SpinBox, &option, which, this);
    };
    const QRect field = part(QStyle::SC_SpinBoxEditField);
    const QRect up = part(QStyle::SC_SpinBoxUp);
    const QRect down = part(QStyle::SC_SpinBoxDown);
    const QFontMetrics metrics(font());
    constexpr int kTextMargins = 2 * 2 + 1;  // a line edit's margins and its cursor
    return field.width() >= metrics.horizontalAdvance(QString::number(maximum())) + kTextMargins &&
           field.height() >= metrics.height() && rect().contains(up) && rect().contains(down) &&
           !up.intersects(down) && !field.intersects(up) && !field.intersects(down);
}

#include "moc_spin_edit.cpp"
