#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QTest>
#include <QTextLayout>
#include <QtMath>

#include <limits>
#include <memory>
#include <utility>

#include "box_watcher.h"
#include "edit_field.h"
#include "form_controls.h"
#include "program.h"
#include "show_active.h"
#include "spin_edit.h"
#include "test_classes.h"
#include "tform1.h"

namespace {

// The questions a screen reader asks by piece, with Qt's names for them.
const QAccessible::TextBoundaryType kBoundaries[] = {
    QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary};

struct Piece {
    QString text;
    int start;
    int end;
};

enum class Side { before, at, after };

Piece ask(QAccessibleTextInterface* reader, Side side, int offset,
          QAccessible::TextBoundaryType boundary) {
    Piece p{};
    switch (side) {
        case Side::before:
            p.text = reader->textBeforeOffset(offset, boundary, &p.start, &p.end);
            break;
        case Side::at:
            p.text = reader->textAtOffset(offset, boundary, &p.start, &p.end);
            break;
        case Side::after:
            p.text = reader->textAfterOffset(offset, boundary, &p.start, &p.end);
            break;
    }
    return p;
}

// How many pixels of each column of `image` are about as dark as black ink.
QList<int> inkPerColumn(const QImage& image) {
    QList<int> ink(image.width(), 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 64) ++ink[x];
    return ink;
}

// Where `field`, drawn as `shown`, draws the start of its text, in the
// field's coordinates: the shift, within 3 pixels of `near`, at which its
// text drawn afresh in its font and colours puts its ink in the same
// columns as the field's own pixels do. (Further off, a text that repeats
// itself could match as well.)
qreal textOrigin(const EditField& field, const QImage& shown, int near) {
    const qreal ratio = shown.devicePixelRatio();
    const QFontMetrics metrics(field.font());
    QImage alone((metrics.horizontalAdvance(field.text()) + 2) * ratio, shown.height(),
                 QImage::Format_RGB32);
    alone.setDevicePixelRatio(ratio);
    alone.fill(field.palette().color(QPalette::Base));
    QPainter painter(&alone);
    painter.setFont(field.font());
    painter.setPen(field.palette().color(QPalette::Text));
    painter.drawText(QPointF(0, metrics.ascent()), field.text());
    painter.end();
    const QList<int> fieldInk = inkPerColumn(shown);
    const QList<int> textInk = inkPerColumn(alone);
    // The field's frame and margins hold no text.
    const int from = qCeil(field.contentsRect().left() * ratio) + 2;
    const int to = qFloor((field.contentsRect().right() + 1) * ratio) - 2;
    int best = 0;
    qint64 bestDifference = std::numeric_limits<qint64>::max();
    for (int shift = qFloor((near - 3) * ratio); shift <= qCeil((near + 3) * ratio); ++shift) {
        qint64 difference = 0;
        for (int x = from; x < to; ++x) {
            const int at = x - shift;
            difference += qAbs(fieldInk[x] - (at >= 0 && at < alone.width() ? textInk[at] : 0));
        }
        if (difference < bestDifference) {
            bestDifference = difference;
            best = shift;
        }
    }
    return best / ratio;
}

QAccessibleTextInterface* readerOf(EditField* field) {
    return QAccessible::queryAccessibleInterface(field)->textInterface();
}

}  // namespace

// What a screen reader learns of the three text fields through Qt's
// accessibility interfaces, for the texts the program really puts there.
class TestEditFieldAccessible : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fieldsReadWhole_data();
    void fieldsReadWhole();
    void readerEditsOnlyAsTheUserCould();
    void charactersWhereTheyAreDrawn_data();
    void charactersWhereTheyAreDrawn();

  private:
    void checkRuns(EditField* field, const QString& look);
    void checkPieces(EditField* field);

    std::unique_ptr<BoxWatcher> watcher_;
    std::unique_ptr<Program> program_;
};

void TestEditFieldAccessible::initTestCase() {
    Program::setUpApplication();
}

void TestEditFieldAccessible::init() {
    test_classes::failOnEveryWarning();
    watcher_ = std::make_unique<BoxWatcher>();
    program_ = std::make_unique<Program>();
    QVERIFY(showActive(program_->window()));
}

void TestEditFieldAccessible::cleanup() {
    program_.reset();
    watcher_.reset();
}

// Every offset lies in the one run, which carries the field's own font and
// colours, and reading run by run gives the whole text.
void TestEditFieldAccessible::checkRuns(EditField* field, const QString& look) {
    QAccessibleTextInterface* reader = readerOf(field);
    const QString shown = field->text();
    const int length = static_cast<int>(shown.size());
    for (int offset = 0; offset < length; ++offset) {
        int start = -1;
        int end = -1;
        const QString attributes = reader->attributes(offset, &start, &end);
        QVERIFY2(start <= offset && offset < end,
                 qPrintable(QStringLiteral("run %1..%2 at %3").arg(start).arg(end).arg(offset)));
        QVERIFY2(attributes.contains(look), qPrintable(attributes));
        QVERIFY2(attributes.contains(QStringLiteral("font-family:") + field->fontInfo().family()),
                 qPrintable(attributes));
    }
    QString read;
    for (int offset = 0; offset < length;) {
        int start = -1;
        int end = -1;
        reader->attributes(offset, &start, &end);
        QVERIFY(end > offset);
        read += reader->text(start, end);
        offset = end;
    }
    QCOMPARE(read, shown);
}

// Text at, before and after every offset gives a piece of the text: the one
// holding the offset and its neighbours, which read one after the other give
// the whole text. Words are what stands between blanks; sentence, paragraph
// and line are the whole text.
void TestEditFieldAccessible::checkPieces(EditField* field) {
    QAccessibleTextInterface* reader = readerOf(field);
    const QString shown = field->text();
    const int length = static_cast<int>(shown.size());
    QCOMPARE(reader->characterCount(), length);
    QCOMPARE(reader->text(0, length), shown);
    for (QAccessible::TextBoundaryType boundary : kBoundaries) {
        for (int offset = 0; offset <= length; ++offset) {
            const QString where = QStringLiteral("boundary %1 at %2").arg(boundary).arg(offset);
            const Piece at = ask(reader, Side::at, offset, boundary);
            const Piece before = ask(reader, Side::before, offset, boundary);
            const Piece after = ask(reader, Side::after, offset, boundary);
            for (const Piece& p : {at, before, after}) {
                QVERIFY2(p.text == shown.mid(p.start, p.end - p.start), qPrintable(where));
            }
            if (offset < length) {
                QVERIFY2(at.start <= offset && offset < at.end, qPrintable(where));
            } else if (boundary == QAccessible::CharBoundary || length == 0) {
                QVERIFY2(at.text.isEmpty(), qPrintable(where));
            } else {
                QVERIFY2(at.end == length && at.start < length, qPrintable(where));
            }
            if (boundary != QAccessible::CharBoundary && boundary != QAccessible::WordBoundary) {
                QCOMPARE(at.text, shown);
            }
            // An empty piece may stand anywhere; a piece of text borders on
            // the one at the offset, or on the offset where that is empty.
            const int start = at.text.isEmpty() ? offset : at.start;
            const int end = at.text.isEmpty() ? offset : at.end;
            QVERIFY2(before.end == start || before.text.isEmpty(), qPrintable(where));
            QVERIFY2(after.start == end || after.text.isEmpty(), qPrintable(where));
        }

        QStringList pieces;
        Piece p = ask(reader, Side::at, 0, boundary);
        while (!p.text.isEmpty()) {
            pieces << p.text;
            p = ask(reader, Side::after, p.start, boundary);
        }
        QCOMPARE(pieces.join(QString()), shown);
        if (boundary == QAccessible::WordBoundary) {
            QStringList words;
            for (const QString& piece : pieces) {
                words << piece.simplified();
            }
            QCOMPARE(words, shown.simplified().split(u' ', Qt::SkipEmptyParts));
        }
    }
    // Qt's own ways to ask about the cursor and the end.
    int start = 0;
    int end = 0;
    const QString atCursor = reader->textAtOffset(-2, QAccessible::WordBoundary, &start, &end);
    QCOMPARE(atCursor,
             ask(reader, Side::at, reader->cursorPosition(), QAccessible::WordBoundary).text);
    const QString atEnd = reader->textAtOffset(-1, QAccessible::WordBoundary, &start, &end);
    QCOMPARE(atEnd, ask(reader, Side::at, length, QAccessible::WordBoundary).text);
}

void TestEditFieldAccessible::fieldsReadWhole_data() {
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("zahl");
    QTest::addColumn<QString>("erg");
    QTest::addColumn<QString>("bin");
    QTest::addColumn<int>("boxes");

    const QString longPaste = QStringLiteral("1234 5678 90AB ").repeated(40);
    // An empty input leaves the value last read, 0 at start.
    QTest::newRow("empty") << 10 << ""
                           << ""
                           << "0"
                           << "  0" << 0;
    QTest::newRow("one digit") << 10 << "7"
                               << "7"
                               << "7"
                               << "111" << 0;
    QTest::newRow("2026") << 10 << "2026"
                          << "2026"
                          << "7EA"
                          << "111  1110  1010" << 0;
    // The largest value there is, read in the only base that takes it.
    const QString ones = QString(31, u'1');
    QTest::newRow("largest") << 2 << ones << ones << "7FFFFFFF"
                             << "111  1111  1111  1111  1111  1111  1111  1111" << 0;
    // Refused with an error box; the field keeps what was pasted.
    QTest::newRow("long paste") << 10 << longPaste << longPaste << ""
                                << "" << 1;
}

void TestEditFieldAccessible::fieldsReadWhole() {
    QFETCH(int, base);
    QFETCH(QString, pasted);
    QFETCH(QString, zahl);
    QFETCH(QString, erg);
    QFETCH(QString, bin);
    QFETCH(int, boxes);
    TForm1& f = program_->window();
    f.SpinEdit1->setValue(base);
    QGuiApplication::clipboard()->setText(pasted);
    f.zahl->selectAll();
    if (pasted.isEmpty()) {
        f.zahl->del();
    } else {
        f.zahl->paste();
    }
    QCOMPARE(f.zahl->text(), zahl);
    QCOMPARE(f.erg->text(), erg);
    QCOMPARE(f.Bin->text(), bin);
    QCOMPARE(watcher_->boxes().size(), boxes);

    const QString cream = QStringLiteral("background-color:rgb(255,251,240)");
    const QString moneyGreen = QStringLiteral("background-color:rgb(192,220,192)");
    const std::pair<EditField*, QString> looks[] = {
        {f.zahl, cream}, {f.erg, moneyGreen}, {f.Bin, moneyGreen}};
    for (const auto& [field, look] : looks) {
        int start = 0;
        int end = 0;
        const QString attributes = readerOf(field)->attributes(0, &start, &end);
        QVERIFY2(attributes.contains(QStringLiteral(";color:rgb(0,0,0);")), qPrintable(attributes));
        QCOMPARE(attributes.contains(QStringLiteral("font-weight:bold")), field == f.erg);
        checkRuns(field, look);
        checkPieces(field);
        if (QTest::currentTestFailed()) {
            return;
        }
    }
}

// A screen reader may change the input as the user types it, and changes
// neither result field.
void TestEditFieldAccessible::readerEditsOnlyAsTheUserCould() {
    TForm1& f = program_->window();
    QTest::keyClicks(f.zahl, QStringLiteral("2026"));
    QAccessibleInterface* zahl = QAccessible::queryAccessibleInterface(f.zahl);
    zahl->editableTextInterface()->insertText(0, QStringLiteral("1"));
    QCOMPARE(f.zahl->text(), QStringLiteral("12026"));
    QCOMPARE(f.erg->text(), QStringLiteral("2EFA"));
    QVERIFY(zahl->state().editable);

    for (EditField* result : {f.erg, f.Bin}) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(result);
        QVERIFY(reader->state().readOnly);
        const QString before = result->text();
        reader->editableTextInterface()->replaceText(0, 1, QStringLiteral("0"));
        reader->setText(QAccessible::Value, QStringLiteral("0"));
        QCOMPARE(result->text(), before);
    }
    QVERIFY(watcher_->boxes().isEmpty());
}

void TestEditFieldAccessible::charactersWhereTheyAreDrawn_data() {
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    const QString wide = QStringLiteral("WM1IW0Z7").repeated(8);
    QTest::newRow("zahl, short") << QByteArray("zahl") << QStringLiteral("255") << 3;
    QTest::newRow("erg, proportional") << QByteArray("erg") << QStringLiteral("1IWM") << 0;
    QTest::newRow("Bin, blanks") << QByteArray("Bin") << QStringLiteral("  1111  1010") << 6;
    QTest::newRow("erg, scrolled to the start") << QByteArray("erg") << wide << 0;
    QTest::newRow("erg, scrolled to the end") << QByteArray("erg") << wide << 64;
    QTest::newRow("erg, scrolled to the middle") << QByteArray("erg") << wide << 33;
}

// A screen reader shows and points at characters by their rectangles on the
// screen: each lies where its character is drawn, within the field as Qt
// reports it, in the same unit at every scale, also in a field scrolled to
// show its cursor; a selection it makes reads back; and scrolling to a piece
// of the text brings it into view.
void TestEditFieldAccessible::charactersWhereTheyAreDrawn() {
    QFETCH(QByteArray, field);
    QFETCH(QString, text);
    QFETCH(int, cursor);
    auto* edit = qobject_cast<EditField*>(control(program_->window(), field));
    edit->setText(text);
    edit->setCursorPosition(cursor);
    QAccessibleTextInterface* reader = readerOf(edit);
    const QRect shown = QAccessible::queryAccessibleInterface(edit)->rect();
    QCOMPARE(shown, QRect(edit->mapToGlobal(QPoint(0, 0)), edit->size()));
    const int length = static_cast<int>(text.size());

    // A character beside the cursor comes into view: the field scrolls to
    // the cursor as it is painted next.
    const auto inView = [&](int offset) {
        return offset >= 0 && offset < length && shown.contains(reader->characterRect(offset));
    };
    QTRY_VERIFY(inView(cursor - 1) || inView(cursor));

    // Left to right without gap or overlap; the one under a rectangle's
    // centre, where it is shown, is its own character.
    int seen = 0;
    QRect previous;
    for (int offset = 0; offset < length; ++offset) {
        const QRect character = reader->characterRect(offset);
        QVERIFY(character.width() > 0);
        QVERIFY(shown.top() <= character.top() && character.bottom() <= shown.bottom());
        if (offset > 0) {
            QCOMPARE(character.left(), previous.right() + 1);
        }
        if (shown.contains(character.center())) {
            ++seen;
            QCOMPARE(reader->offsetAtPoint(character.center()), offset);
        }
        previous = character;
    }
    QVERIFY(seen > 0);
    QVERIFY(reader->characterRect(length).isNull());

    // Scrolling to the piece farthest from the cursor shows it whole.
    const int start = cursor < length / 2 ? length - 3 : 0;
    reader->scrollToSubstring(start, start + 3);
    QTRY_VERIFY(inView(start));
    QVERIFY(inView(start + 2));

    // A selection reads back as made, and goes again.
    reader->setSelection(0, 1, 3);
    QCOMPARE(reader->selectionCount(), 1);
    int from = -1;
    int to = -1;
    reader->selection(0, &from, &to);
    QCOMPARE(std::pair(from, to), std::pair(1, 3));
    QCOMPARE(edit->selectedText(), text.mid(1, 2));
    reader->removeSelection(0);
    QCOMPARE(reader->selectionCount(), 0);
    QVERIFY(!edit->hasSelectedText());

    // Each edge of a character in view lies within half a pixel of where
    // the field draws it: the start of the text, found in the field's pixels
    // as painted now (a painting scrolls the field if it must), plus the
    // edge's place in the laid out line.
    const QImage drawn = edit->grab().toImage();
    const qreal origin =
        textOrigin(*edit, drawn, edit->mapFromGlobal(reader->characterRect(0).topLeft()).x());
    QTextLayout layout(text, edit->font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    for (int offset = 0; offset < length; ++offset) {
        if (!inView(offset)) continue;
        const QRect character = reader->characterRect(offset);
        const qreal left = edit->mapToGlobal(QPointF(origin + line.cursorToX(offset), 0)).x();
        const qreal right = edit->mapToGlobal(QPointF(origin + line.cursorToX(offset + 1), 0)).x();
        QVERIFY2(qAbs(character.left() - left) <= 0.5 && qAbs(character.right() + 1 - right) <= 0.5,
                 qPrintable(QStringLiteral("offset %1: drawn from %2 to %3, reported from %4 to %5")
                                .arg(offset)
                                .arg(left)
                                .arg(right)
                                .arg(character.left())
                                .arg(character.right() + 1)));
    }
}

QUORVANE_TEST_CLASS(TestEditFieldAccessible)
#include "tst_edit_field_accessible.moc"
