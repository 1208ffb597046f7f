/*
 * Checks the finished form as a user and a screen reader meet it: positions, texts, fonts,
 * colours, tab order, accessible relations and drawn pixels. Most tests build a fresh TForm1 and
 * look controls up by name through control(); many take that name from the data row's tag, so a
 * tag must be spelled like its control. The table kDesigned feeds both the plain bounds test and
 * the one run under each shipped style. The drawing helpers give regions in a label's own
 * coordinates, which the style test moves into the form's before it looks for overlaps. Tests
 * about focus or drawn pixels show the window first; property checks read a form that was never
 * shown.
 */
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QtMath>

#include <algorithm>
#include <utility>

#include "application_style.h"
#include "edit_field.h"
#include "form_controls.h"
#include "glyph_button.h"
#include "label.h"
#include "pictures.h"
#include "program.h"
#include "show_active.h"
#include "spin_edit.h"
#include "test_classes.h"
#include "tform1.h"

namespace {

// How a control's stored size applies.
enum class Sizing { exact, fitsText, fitsTextFromTheRight };

// Focus on a child counts as focus on the control, so one built of several widgets is a single
// stop in the tab order. With no focused widget the pointer is null, which matches no control and
// has no ancestor, and the answer is false.
bool holdsFocus(QWidget* w) {
    QWidget* focus = QApplication::focusWidget();
    return focus == w || w->isAncestorOf(focus);
}

// Whether a pixel of that opacity shows: antialiasing leaves coverage of a
// few 255ths at the edges of some glyphs, which shows as nothing.
bool shows(QRgb drawn) {
    // 32 is about an eighth of full coverage: an alpha of 31 counts as blank, 32 as ink. inkOf and
    // cutOff both ask here, so they agree on what is visible.
    return qAlpha(drawn) >= 32;
}

// The pixels `label` paints and that show, in its own coordinates.
QRegion inkOf(QLabel& label) {
    // The image has one pixel per device pixel: at a ratio of 2, a label 50 wide is drawn into 100
    // columns.
    const qreal ratio = label.devicePixelRatioF();
    QImage drawn(label.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::transparent);
    // The empty flags leave out the window background and the children, which render() would draw
    // by default. With the background in, the whole box would count as ink.
    label.render(&drawn, QPoint(), QRegion(), {});
    QRegion ink;
    // Device pixels go back to logical ones by rounding down: at a ratio of 1.5, columns 3 and 4
    // both land in logical column 2. The region merges such duplicates.
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (shows(drawn.pixel(x, y))) ink += QRect(qFloor(x / ratio), qFloor(y / ratio), 1, 1);
    return ink;
}

// What the text of `label`, drawn as the label draws it but without its
// edges to cut it, shows outside the label, in the label's coordinates.
QRegion cutOff(QLabel& label) {
    // Logical pixels of margin on each side. Text that spills further than this falls off the
    // image and goes unnoticed.
    constexpr int kAround = 32;
    const qreal ratio = label.devicePixelRatioF();
    QImage drawn((label.size() + QSize(2 * kAround, 2 * kAround)) * ratio,
                 QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    painter.setFont(label.font());
    // The rectangle and alignment are the label's own, so the text starts where the label would
    // start it; TextDontClip lets it run over the edges into the margin.
    painter.drawText(label.contentsRect().translated(kAround, kAround),
                     int(label.alignment()) | Qt::TextDontClip, label.text());
    painter.end();
    // In device pixels, as the loop below counts them, while the result is logical and relative to
    // the label. At a ratio of 2 the label begins at column 64, and ink in column 60 is reported
    // as 60 / 2 - 32 = -2, two columns left of the label.
    const QRect inside(QPoint(kAround, kAround) * ratio, label.size() * ratio);
    QRegion outside;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (shows(drawn.pixel(x, y)) && !inside.contains(x, y))
                outside += QRect(qFloor(x / ratio) - kAround, qFloor(y / ratio) - kAround, 1, 1);
    return outside;
}

// "rows 64 to 65, columns 96 to 98": where `region` lies.
QString rowsAndColumns(const QRegion& region) {
    // For a scattered region this is the span around all its parts. Both ends are inclusive, as
    // QRect counts them: two rows from 64 on read "64 to 65".
    const QRect r = region.boundingRect();
    return QStringLiteral("rows %1 to %2, columns %3 to %4")
        .arg(r.top())
        .arg(r.bottom())
        .arg(r.left())
        .arg(r.right());
}

}  // namespace

// Lets a Sizing travel through a QtTest data column. It stands between the two unnamed namespaces
// because the macro specialises a Qt template, which has to happen at global scope.
Q_DECLARE_METATYPE(Sizing)

class TestTForm1 : public QObject {
    Q_OBJECT
  private slots:
    // QtTest calls init() before each test and before each row of a data-driven one, so the call
    // is renewed for each run.
    void init() { test_classes::failOnEveryWarning(); }
    // QtTest finds the private slots by name and pairs a test with the slot called the same plus
    // "_data". Rename one without the other and the test loses its rows.
    void bounds_data();
    void bounds();
    void windowSettings();
    void widerMovesTheRightGroupAndStretchesBin();
    void tallerMovesNothing();
    void tabOrderCyclesBothWays();
    void startsWithTheInputSelected();
    void textsAndTips_data();
    void textsAndTips();
    void fontsAndColours_data();
    void fontsAndColours();
    void selectorsHoldTwoToThirtySix();
    void fieldSettings();
    void accessibleNames();
    void labelsNameTheirFields_data();
    void labelsNameTheirFields();
    void doubleClicksOnLabelsAndPictureStayThere();
    void pictureUnscaledFromTheTopLeft();
    void glyphDrawsNoOlive_data();
    void glyphDrawsNoOlive();
    void staysLeftToRight();
    void boundsUnderEveryStyle_data();
    void boundsUnderEveryStyle();
};

namespace {

struct DesignedControl {
    // Also the row's tag in bounds() and the key for control().
    const char* name;
    // x, y, width and height in a form of 451 by 272. For labels that fit their text only the
    // anchored corner and, as an upper limit, the height are binding.
    QRect stored;
    Sizing sizing;
};
// Where the design puts each control, and how its size is set.
const DesignedControl kDesigned[] = {
    {"zahl", {8, 176, 209, 28}, Sizing::exact},
    {"Label1", {8, 152, 101, 21}, Sizing::fitsText},
    {"umrech", {8, 8, 130, 33}, Sizing::exact},
    {"abbrech", {307, 8, 130, 33}, Sizing::exact},
    {"Label2", {304, 48, 110, 16}, Sizing::fitsText},
    {"Label3", {8, 48, 130, 17}, Sizing::fitsText},
    {"Label4", {344, 152, 67, 20}, Sizing::fitsTextFromTheRight},
    {"erg", {235, 176, 200, 28}, Sizing::exact},
    {"Image1", {176, 16, 97, 73}, Sizing::exact},
    {"Label5", {144, 104, 134, 13}, Sizing::fitsText},
    {"Label6", {144, 120, 112, 13}, Sizing::fitsText},
    {"Label7", {144, 136, 180, 13}, Sizing::fitsText},
    {"Label8", {144, 152, 100, 13}, Sizing::fitsText},
    {"Label9", {8, 216, 34, 16}, Sizing::fitsText},
    {"Bin", {48, 216, 387, 21}, Sizing::exact},
    {"Label10", {16, 64, 65, 17}, Sizing::exact},
    {"Label11", {296, 64, 65, 17}, Sizing::exact},
    {"SpinEdit1", {88, 64, 57, 21}, Sizing::exact},
    {"SpinEdit2", {368, 64, 49, 21}, Sizing::exact},
    {"Label12", {32, 88, 12, 13}, Sizing::fitsText},
    {"Label13", {312, 88, 12, 13}, Sizing::fitsText},
};

}  // namespace

void TestTForm1::bounds_data() {
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<Sizing>("sizing");
    // The name travels as the tag alone; bounds() reads it back with currentDataTag().
    for (const DesignedControl& row : kDesigned) {
        QTest::newRow(row.name) << row.stored << row.sizing;
    }
}

void TestTForm1::bounds() {
    QFETCH(QRect, stored);
    QFETCH(Sizing, sizing);
    TForm1 form;
    QWidget* w = control(form, QTest::currentDataTag());
    // The width of such a label depends on the font, so only its right edge is fixed. Label4 ends
    // at column 344 + 67 - 1 = 410; with a text 60 wide it would have to start at 351 to end there
    // too.
    if (sizing == Sizing::fitsTextFromTheRight) {
        QCOMPARE(w->geometry().topRight(), stored.topRight());
    } else {
        QCOMPARE(w->pos(), stored.topLeft());
    }
    switch (sizing) {
        case Sizing::exact:
            QCOMPARE(w->size(), stored.size());
            break;
        case Sizing::fitsText:
        case Sizing::fitsTextFromTheRight:
            // As wide as its text; no higher than its line nor than
            // designed, and lower where a taller line would reach into what
            // stands below (its text whole all the same:
            // boundsUnderEveryStyle).
            QCOMPARE(w->width(), w->sizeHint().width());
            // Label5 is designed 13 high: with a line of 14 it may have at most 13, with a line of
            // 12 at most 12.
            QVERIFY(w->height() <= std::min(w->sizeHint().height(), stored.height()));
            break;
    }
    // The form is not shown here, so isVisible() would be false for each control. isVisibleTo()
    // asks whether the control would appear if the form did.
    QVERIFY(w->isVisibleTo(&form));
    QVERIFY(w->isEnabled());
}

void TestTForm1::windowSettings() {
    TForm1 form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Quorvane"));
    QCOMPARE(form.size(), QSize(451, 272));
    // The designed size is the lower limit, and QWIDGETSIZE_MAX is Qt's way of saying there is no
    // upper one: the window can grow although it has no maximise button.
    QCOMPARE(form.minimumSize(), QSize(451, 272));
    QCOMPARE(form.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QCOMPARE(form.font().pixelSize(), 11);
    QCOMPARE(form.palette().color(QPalette::Window), form.palette().color(QPalette::Button));

    // Below the minimum in both directions, so the request is raised to 451 by 272 and not merely
    // refused in one of them.
    form.resize(300, 200);
    QCOMPARE(form.size(), QSize(451, 272));
}

void TestTForm1::widerMovesTheRightGroupAndStretchesBin() {
    TForm1 form;
    // A hidden widget gets its resize event only when it is shown. The form must be visible for
    // its controls to follow resize() at once.
    form.show();
    QHash<QWidget*, QRect> before;
    for (const auto& [name, w] : controls(form)) {
        before.insert(w, w->geometry());
    }
    form.resize(551, 272);
    // The form is 100 wider, and so each expected number is the designed one plus 100: 307 to 407,
    // Label4's right edge from 411 to 511, 235 to 335, and Bin's width from 387 to 487.
    QCOMPARE(form.abbrech->x(), 407);
    QCOMPARE(form.Label4->x() + form.Label4->width(), 511);
    QCOMPARE(form.erg->x(), 335);
    QCOMPARE(form.Bin->width(), 487);
    QCOMPARE(form.Bin->x(), 48);
    // right() is the last column inside, hence the extra 1: 551 - (48 + 487 - 1) - 1 = 16, the
    // same margin as 451 - 435 at the designed width.
    QCOMPARE(form.width() - form.Bin->geometry().right() - 1, 16);
    for (const auto& [name, w] : controls(form)) {
        // These four follow the width but must keep their row; each of the others has to keep its
        // whole geometry.
        if (w == form.abbrech || w == form.Label4 || w == form.erg || w == form.Bin) {
            QCOMPARE(w->y(), before[w].y());
            continue;
        }
        QCOMPARE(w->geometry(), before[w]);
    }
    // Back at the first width the controls must land exactly where they began, so no shift may
    // pile up from one resize to the next.
    form.resize(451, 272);
    QCOMPARE(form.abbrech->x(), 307);
    QCOMPARE(form.Bin->width(), 387);
}

void TestTForm1::tallerMovesNothing() {
    TForm1 form;
    form.show();
    QHash<QWidget*, QRect> before;
    for (const auto& [name, w] : controls(form)) {
        before.insert(w, w->geometry());
    }
    // The width stays at 451, so a control that moves can only have done so because of the height.
    form.resize(451, 500);
    for (const auto& [name, w] : controls(form)) {
        QVERIFY2(w->geometry() == before[w], name.constData());
    }
}

void TestTForm1::tabOrderCyclesBothWays() {
    TForm1 form;
    QVERIFY(showActive(form));
    // Begins with the control that has the focus at the start; both loops count from there.
    QWidget* const order[] = {form.zahl, form.umrech,    form.abbrech,  form.erg,
                              form.Bin,  form.SpinEdit1, form.SpinEdit2};
    const std::size_t n = std::size(order);
    QVERIFY(holdsFocus(form.zahl));
    for (std::size_t i = 1; i <= n; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The remainder closes the circle: the seventh Tab gives 7 % 7 = 0, the input field again.
        QVERIFY2(holdsFocus(order[i % n]), QByteArray::number(qulonglong(i)));
    }
    // The first loop has ended on the input field, so the first Shift+Tab must reach order[6],
    // SpinEdit2, and the seventh order[0].
    for (std::size_t i = 1; i <= n; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QVERIFY2(holdsFocus(order[n - i]), QByteArray::number(qulonglong(i)));
    }
}

void TestTForm1::startsWithTheInputSelected() {
    TForm1 form;
    QVERIFY(showActive(form));
    QVERIFY(form.zahl->hasFocus());
    QCOMPARE(form.zahl->selectedText(), QStringLiteral("1"));
    // The key replaces the selection. Were the "1" not selected, it would still stand beside the
    // new letter. The capital shows that the field converts what is typed.
    QTest::keyClicks(form.zahl, QStringLiteral("f"));
    QCOMPARE(form.zahl->text(), QStringLiteral("F"));
}

void TestTForm1::textsAndTips_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tip");
    struct Row {
        const char* name;
        const char* text;
        const char* tip;
    };
    // The ampersands belong to the expected texts: the text property returns a button's access key
    // marker unstripped.
    const Row rows[] = {
        {"zahl", "1", "Eingabe des Ausgangswertes"},
        {"Label1", "Zahl eingeben:", ""},
        {"umrech", "&Umrechnen", "Ausgangswert umrechnen"},
        {"abbrech", "&Beenden", "Programm beenden"},
        {"Label2", "Ziel-Zahlensystem", "Eingabe Zahlensystem des Ergebnisses"},
        {"Label3", "Eingabe-Zahlensystem", "Eingabe Zahlensystem des Ausgangswertes"},
        {"Label4", "Ergebnis:", ""},
        {"erg", "0", "Anzeige Ergebnis"},
        {"Image1", "", "Darstellung einer Zahl in beliebigen Quorvanen"},
        {"Label5", "B...Basis des Zahlensystems", "Basis ist die Grundzahl eines Zahlensystems"},
        {"Label6", "w...Wertigkeit der Stelle", "Zahl, die an der entsprechenden Stelle steht"},
        {"Label7", "i...Stelle von rechts beginnend mit Null",
         "eine dreistellige Zahl hat die Stellen 0, 1 und 2"},
        {"Label8", "n...Anzahl der Stellen", "Anzahle der Zeichen einer Zahl"},
        {"Label9", "Binär:", ""},
        {"Bin", "Bin", "Ergebnis binär"},
        {"Label10", "Basis = ", ""},
        {"Label11", "Basis = ", ""},
        {"SpinEdit1", "2", ""},
        {"SpinEdit2", "2", ""},
        {"Label12", "12", ""},
        {"Label13", "13", ""},
    };
    for (const Row& row : rows) {
        // The table holds narrow strings, and umlauts such as the one in "Binär" take two bytes in
        // UTF-8, so they need decoding.
        QTest::newRow(row.name) << QString::fromUtf8(row.text) << QString::fromUtf8(row.tip);
    }
}

void TestTForm1::textsAndTips() {
    QFETCH(QString, text);
    QFETCH(QString, tip);
    TForm1 form;
    QWidget* w = control(form, QTest::currentDataTag());
    // Read through the property system, so one line serves labels, fields, selectors and buttons
    // alike. A property that is missing and one that is empty both give "" here.
    QCOMPARE(w->property("text").toString(), text);
    QCOMPARE(w->toolTip(), tip);
}

void TestTForm1::fontsAndColours_data() {
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("ink");   // invalid: the window's
    QTest::addColumn<QColor>("base");  // invalid: not set
    const QColor black(0, 0, 0);
    const QColor cream(255, 251, 240);
    const QColor moneyGreen(192, 220, 192);
    const QColor none;
    QTest::newRow("zahl") << 16 << false << black << cream;
    QTest::newRow("Label1") << 16 << false << black << none;
    QTest::newRow("Label4") << 16 << false << black << none;
    QTest::newRow("Label2") << 13 << false << black << none;
    QTest::newRow("Label3") << 13 << false << black << none;
    QTest::newRow("Label9") << 13 << false << black << none;
    QTest::newRow("Label10") << 13 << false << none << none;
    QTest::newRow("Label11") << 13 << false << none << none;
    QTest::newRow("Label5") << 11 << false << none << none;
    QTest::newRow("Label8") << 11 << false << none << none;
    QTest::newRow("Label12") << 11 << false << none << none;
    QTest::newRow("erg") << 16 << true << black << moneyGreen;
    // A control that fixes its background fixes its ink as well.
    QTest::newRow("Bin") << 11 << false << black << moneyGreen;
    QTest::newRow("SpinEdit1") << 11 << false << black << cream;
    QTest::newRow("SpinEdit2") << 11 << false << black << cream;
    QTest::newRow("umrech") << 11 << false << none << none;
    QTest::newRow("abbrech") << 11 << false << none << none;
}

void TestTForm1::fontsAndColours() {
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QColor, ink);
    QFETCH(QColor, base);
    TForm1 form;
    QWidget* w = control(form, QTest::currentDataTag());
    QCOMPARE(w->font().pixelSize(), pixelSize);
    QCOMPARE(w->font().bold(), bold);
    // QLabel draws its text in WindowText, edit fields in Text. The two buttons come under Text
    // too; their rows name no ink, so they are compared with the form's.
    const QPalette::ColorRole inkRole =
        qobject_cast<QLabel*>(w) ? QPalette::WindowText : QPalette::Text;
    QCOMPARE(w->palette().color(inkRole), ink.isValid() ? ink : form.palette().color(inkRole));
    QCOMPARE(w->palette().color(QPalette::Base),
             base.isValid() ? base : form.palette().color(QPalette::Base));
    if (qobject_cast<QLabel*>(w)) {
        // A label that filled its box would hide whatever lies beneath it, and boxes do overlap:
        // Label3 reaches down to row 64, where the selectors begin.
        QVERIFY(!w->autoFillBackground());
    }
}

void TestTForm1::selectorsHoldTwoToThirtySix() {
    TForm1 form;
    for (SpinEdit* s : {form.SpinEdit1, form.SpinEdit2}) {
        // A positional system needs at least two digits, and ten numerals with 26 letters make 36.
        QCOMPARE(s->minimum(), 2);
        QCOMPARE(s->maximum(), 36);
        QCOMPARE(s->singleStep(), 1);
        QCOMPARE(s->value(), 2);
        // With wrapping, a step up from 36 would land on 2 instead of stopping.
        QVERIFY(!s->wrapping());
    }
}

void TestTForm1::fieldSettings() {
    TForm1 form;
    QVERIFY(!form.zahl->isReadOnly());
    QVERIFY(form.erg->isReadOnly());
    QVERIFY(form.Bin->isReadOnly());
    // The one character that is not a zero comes last, so any cut shows: QLineEdit's default limit
    // of 32767 would drop the 7 from these 40001 characters.
    const QString pasted = QString(40000, u'0') + u'7';  // longer than a line edit takes by default
    QGuiApplication::clipboard()->setText(pasted);
    // Without the selection the paste would join the "1" the form starts with, and the comparison
    // would fail.
    form.zahl->selectAll();
    form.zahl->paste();
    QCOMPARE(form.zahl->text(), pasted);
    // Read-only keeps the user out, not the program: setText() still works on both result fields.
    // Only erg turns letters into capitals; Bin keeps "ab" as given.
    form.erg->setText(QStringLiteral("ff"));
    QCOMPARE(form.erg->text(), QStringLiteral("FF"));
    form.Bin->setText(QStringLiteral("ab"));
    QCOMPARE(form.Bin->text(), QStringLiteral("ab"));
    QCOMPARE(form.Label10->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // right() is the label's last column, so the 1 leads to the first free one and 7 more make the
    // gap: 16 + 65 + 7 = 88 for SpinEdit1, 296 + 65 + 7 = 368 for SpinEdit2.
    QCOMPARE(form.Label10->geometry().right() + 1 + 7, form.SpinEdit1->x());
    QCOMPARE(form.Label11->geometry().right() + 1 + 7, form.SpinEdit2->x());
    // A style may leave the access key's underline out. The button is passed along so that the
    // answer holds for this very widget.
    QVERIFY(form.style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, form.umrech));
    QVERIFY(!form.umrech->icon().isNull());
    QVERIFY(!form.abbrech->icon().isNull());
    QCOMPARE(form.umrech->iconSize(), QSize(16, 16));
}

void TestTForm1::accessibleNames() {
    TForm1 form;
    const std::pair<QWidget*, const char*> named[] = {
        {form.zahl, "Zahl eingeben"},
        {form.erg, "Ergebnis"},
        {form.Bin, "Binär"},
        {form.SpinEdit1, "Eingabe-Zahlensystem"},
        {form.SpinEdit2, "Ziel-Zahlensystem"},
        {form.Image1, "Stellenwertformel"},
    };
    for (const auto& [w, name] : named) {
        QCOMPARE(w->accessibleName(), QString::fromUtf8(name));
    }
    // Only this phrase is fixed; the rest of the description may be reworded without touching the
    // test.
    QVERIFY(form.Image1->accessibleDescription().contains(QStringLiteral("Basis B hoch i")));
}

void TestTForm1::labelsNameTheirFields_data() {
    QTest::addColumn<QByteArrayList>("labels");
    QTest::newRow("zahl") << QByteArrayList{"Label1"};
    QTest::newRow("erg") << QByteArrayList{"Label4"};
    QTest::newRow("Bin") << QByteArrayList{"Label9"};
    // Two labels name each selector, one for its role and one for the "Basis = " before it. A
    // label has a single buddy, but several labels may share one.
    QTest::newRow("SpinEdit1") << QByteArrayList{"Label3", "Label10"};
    QTest::newRow("SpinEdit2") << QByteArrayList{"Label2", "Label11"};
}

// A screen reader learns which labels name a field from the field's and the
// labels' relations, not from where they stand.
void TestTForm1::labelsNameTheirFields() {
    QFETCH(QByteArrayList, labels);
    TForm1 form;
    QWidget* field = control(form, QTest::currentDataTag());
    QAccessibleInterface* fieldAccess = QAccessible::queryAccessibleInterface(field);
    QVERIFY(fieldAccess != nullptr);

    // Sets, because the order in which the relations are listed says nothing.
    QSet<QObject*> expected;
    for (const QByteArray& name : labels) {
        auto* label = qobject_cast<QLabel*>(control(form, name));
        QVERIFY2(label->buddy() == field, name.constData());
        // The link is checked from both ends: here from the label to the field it labels, further
        // down from the field to its labels.
        const auto labelled =
            QAccessible::queryAccessibleInterface(label)->relations(QAccessible::Labelled);
        // The size is tested first, as first() must not be called on an empty list.
        QVERIFY2(labelled.size() == 1 && labelled.first().first->object() == field,
                 name.constData());
        expected.insert(label);
    }
    QSet<QObject*> shown;
    for (const auto& [labelAccess, relation] : fieldAccess->relations(QAccessible::Label)) {
        shown.insert(labelAccess->object());
    }
    QCOMPARE(shown, expected);
}

void TestTForm1::doubleClicksOnLabelsAndPictureStayThere() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // A mouse event that a child ignores climbs to its parent. A control that let the double click
    // through would therefore make the form emit this signal.
    QSignalSpy doubleClicked(&form, &TForm1::doubleClicked);
    for (const auto& [name, w] : controls(form)) {
        // Where a selector has its frame, and a field its border.
        QTest::mouseDClick(w, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY2(doubleClicked.isEmpty(), name.constData());
    }
    // Bare form, below Bin, which ends at row 236. This click must count, which shows that the
    // silence above was not that of a signal that never fires.
    QTest::mouseDClick(&form, Qt::LeftButton, {}, QPoint(440, 260));
    QCOMPARE(doubleClicked.size(), 1);
}

// At scale 1, where the formula's drawing for 1 shows pixel for pixel; the
// other scales' drawings are tst_colours' and tst_pictures' matter. Run by
// hand under a desktop's scale, it skips saying so; its CTest run, at 1,
// fails on that skip.
void TestTForm1::pictureUnscaledFromTheTopLeft() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (form.devicePixelRatioF() != 1)
        QSKIP(qPrintable(QStringLiteral("compares the drawing for scale 1, the window is at %1")
                             .arg(form.devicePixelRatioF())));
    // Both pictures are brought to the same format, so that comparing the images compares their
    // colours alone.
    const QImage shown = form.Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(97, 73));
    // The drawing's light grey background is the window's own colour.
    const QRgb window = form.palette().color(QPalette::Window).rgb();
    QImage drawn =
        Pictures::formula().toImage().convertToFormat(QImage::Format_RGB32).copy(0, 0, 94, 73);
    // Each pixel of exactly 240, 240, 240 takes the palette's window colour, so the comparison
    // holds under a palette with another grey.
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) == qRgb(240, 240, 240)) drawn.setPixel(x, y, window);
    QCOMPARE(shown.copy(0, 0, 94, 73), drawn);
    // The control is 97 wide and the comparison above stops after column 93. Column 95 must show
    // plain window at the height of the picture's upper part and in its last row.
    QCOMPARE(shown.pixel(95, 10), window);
    QCOMPARE(shown.pixel(95, 72), window);
}

void TestTForm1::glyphDrawsNoOlive_data() {
    QTest::addColumn<QColor>("enabledColour");
    QTest::newRow("umrech") << QColor(255, 0, 255);
    QTest::newRow("abbrech") << QColor(64, 64, 64);
}

void TestTForm1::glyphDrawsNoOlive() {
    QFETCH(QColor, enabledColour);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage button = control(form, QTest::currentDataTag())->grab().toImage();
    // Finding no olive would also be true of a button that drew no glyph at all. One pixel of the
    // expected colour proves that the picture is there.
    bool enabledImage = false;
    for (int y = 0; y < button.height(); ++y) {
        for (int x = 0; x < button.width(); ++x) {
            const QColor c = button.pixelColor(x, y);
            if (c == QColor(128, 128, 0))
                QFAIL(qPrintable(QStringLiteral("olive at %1,%2").arg(x).arg(y)));
            enabledImage |= c == enabledColour;
        }
    }
    QVERIFY(enabledImage);
}

// A right-to-left application, from the start or from a change while the
// window is open, draws the window exactly as a left-to-right one does.
void TestTForm1::staysLeftToRight() {
    QApplication::setCursorFlashTime(0);  // a steady text cursor in every grab
    // The form starts with its input selected, so the selection is dropped before each grab and
    // cannot differ between them.
    const auto drawn = [](TForm1& form) {
        form.zahl->deselect();
        return form.grab().toImage();
    };
    // Where two drawings first differ, or an empty text if they do not.
    const auto difference = [](const QImage& a, const QImage& b) {
        if (a.size() != b.size()) return QStringLiteral("sizes differ");
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    return QStringLiteral("at %1,%2: %3 instead of %4")
                        .arg(x)
                        .arg(y)
                        .arg(a.pixelColor(x, y).name(), b.pixelColor(x, y).name());
        return QString();
    };
    TForm1 leftToRight;
    QVERIFY(showActive(leftToRight));
    const QImage expected = drawn(leftToRight);

    QApplication::setLayoutDirection(Qt::RightToLeft);
    // A failing QCOMPARE returns from the test at once. The guard still resets the direction then,
    // and later tests in this process do not run from right to left.
    const auto restore = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
    // Delivers what the change has queued, so that the grab shows its full effect.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(difference(drawn(leftToRight), expected), QString());
    leftToRight.close();

    // Built when the direction is already set, which is the case "from the start"; the form above
    // went through the change while open.
    TForm1 rightToLeft;
    QVERIFY(showActive(rightToLeft));
    QCOMPARE(difference(drawn(rightToLeft), expected), QString());
}

void TestTForm1::boundsUnderEveryStyle_data() {
    QTest::addColumn<QByteArray>("style");
    for (const QByteArray& style : shippedStyles()) QTest::newRow(style.constData()) << style;
}

// Whatever size a style would like its fields, selectors and buttons to
// have, each keeps its designed bounds; no control covers another, the
// names under the selectors included, and no caption is cut; and each
// selector shows "36" whole.
void TestTForm1::boundsUnderEveryStyle() {
    QFETCH(QByteArray, style);
    // A style missing on this machine skips its row and does not fail it.
    if (!styleInstalled(style)) QSKIP(kStyleMissing);
    // Declared before the program, so the form is built with the style in force and is gone before
    // this object is destroyed.
    const ApplicationStyle applied(style);
    Program program;
    TForm1& form = program.window();
    QVERIFY(showActive(form));
    form.SpinEdit1->setValue(36);
    form.SpinEdit2->setValue(36);
    form.SpinEdit1->setValue(10);  // names "dezimal" and "36...": the longest texts under them
    form.SpinEdit2->setValue(16);

    for (const DesignedControl& row : kDesigned) {
        // Labels that fit their text vary with the font; their ink is examined further down
        // instead.
        if (row.sizing != Sizing::exact) continue;
        const QWidget* w = control(form, row.name);
        // Compared by hand because the message has to name the control and where it stands; the
        // style is already in the row's tag.
        if (w->geometry() != row.stored) {
            QFAIL(qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                 .arg(QLatin1String(row.name))
                                 .arg(w->x())
                                 .arg(w->y())
                                 .arg(w->width())
                                 .arg(w->height())));
        }
    }

    // No control covers another. A label's box may, as the design's do
    // (Label3's covers the selectors' first row) and as fonts round; what
    // it draws lies whole inside it and clear of every other control and of
    // what every other label draws.
    const auto all = controls(form);
    // Holds labels only, in form coordinates. A control without an entry counts with its whole
    // rectangle.
    QHash<QWidget*, QRegion> ink;
    for (const auto& [name, w] : all) {
        if (auto* label = qobject_cast<Label*>(w)) {
            const QRegion cut = cutOff(*label);
            QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1 cut off at %2")
                                                   .arg(QString::fromLatin1(name))
                                                   .arg(rowsAndColumns(cut))));
            // inkOf() counts from the label's own corner; without the shift all labels would seem
            // to lie on top of each other.
            ink.insert(w, inkOf(*label).translated(label->pos()));
        }
    }
    // Starting at i + 1 takes each pair once and never sets a control against itself.
    for (qsizetype i = 0; i < all.size(); ++i)
        for (qsizetype j = i + 1; j < all.size(); ++j) {
            const auto& [a, wa] = all[i];
            const auto& [b, wb] = all[j];
            // Label3's box covers rows 48 to 64 and SpinEdit1 starts at row 64, so their
            // rectangles meet while the letters need not. A label that draws nothing has an empty
            // region and meets nothing.
            const QRegion drawnA = ink.value(wa, QRegion(wa->geometry()));
            const QRegion drawnB = ink.value(wb, QRegion(wb->geometry()));
            QVERIFY2(!drawnA.intersects(drawnB),
                     qPrintable(QStringLiteral("%1 covers %2 at %3")
                                    .arg(QString::fromLatin1(a), QString::fromLatin1(b))
                                    .arg(rowsAndColumns(drawnA & drawnB))));
        }

    // "36" whole: from its first character to its end the field does not
    // scroll, and both ends lie inside the field.
    for (SpinEdit* selector : {form.SpinEdit1, form.SpinEdit2}) {
        selector->setValue(36);
        auto* field = selector->findChild<QLineEdit*>();
        QCOMPARE(field->text(), QStringLiteral("36"));
        // The field scrolls to keep its cursor in view. Each rectangle is therefore read while the
        // cursor stands at that end: if "36" were 14 wide and only 12 fitted, the ends would lie
        // less than 14 apart.
        field->setCursorPosition(2);
        const QRect end = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        field->setCursorPosition(0);
        const QRect start = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int wide = field->fontMetrics().horizontalAdvance(QStringLiteral("36"));
        // Centres are compared, so the width of the cursor itself cancels out.
        QCOMPARE(end.center().x() - start.center().x(), wide);
        QVERIFY(start.center().x() >= 0 && end.center().x() < field->width());
        QVERIFY(field->height() >= field->fontMetrics().height());
        // bottom() is the last row inside, so it must be less than the height, not equal to it.
        QVERIFY(field->geometry().bottom() < selector->height());

        // The arrows inside it and clear of each other and of the field.
        QVERIFY(selector->fitsItsBounds());
    }
}

// The test class is declared in a .cpp, so moc's output is included after it; without that, what
// Q_OBJECT declares would have no definition.
QUORVANE_TEST_CLASS(TestTForm1)
#include "tst_tform1.moc"
