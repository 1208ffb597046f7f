/*
 * Builds the program's main window: it creates each control, gives it its place, text and look,
 * and keeps the layout fitting as the window grows wider. The constructor passes each new control
 * with an Aussehen to platziere(), which applies the look and records in verankert_ the controls
 * that follow the right edge. resizeEvent() later places those from their designed rectangles. The
 * window sets its own font and palette before it creates the controls, since they inherit both. No
 * conversion happens here; a left double click that reaches the window just goes out as a signal.
 */
#include "tform1.h"

#include <QAbstractSpinBox>
#include <QMouseEvent>
#include <QResizeEvent>

#include <limits>
#include <type_traits>

#include "edit_field.h"
#include "glyph_button.h"
#include "label.h"
#include "pictures.h"
#include "spin_edit.h"

namespace {

const QColor kSchwarz(0, 0, 0);
const QColor kCreme(255, 251, 240);
const QColor kGeldgruen(192, 220, 192);

constexpr int kFensterSchrift = 11;

}  // namespace

// Place, texts and look of one control. Empty texts, an invalid colour and a
// font height of 0 mean: none of its own.
struct TForm1::Aussehen {
    // The constructor fills these fields by name with designated initialisers, which C++ accepts
    // in declaration order alone: moving a field here breaks the calls that name it.
    QRect rahmen{};
    const char* text = "";  // caption or text, UTF-8
    const char* hinweis = "";
    const char* name = "";  // accessible name, where the control has no caption of its own
    int schrift = 0;        // character height in pixels
    QColor tinte{};
    QColor grund{};
    bool fett = false;
    Anker anker = Anker::links;
};

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Quorvane"));
    // CustomizeWindowHint turns off the default title bar hints, so the ones listed here decide; a
    // maximise button is not among them.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(kBreite, kHoehe);
    // The designed size is also the minimum, which keeps the extra width in resizeEvent() from
    // going below zero.
    setMinimumSize(kBreite, kHoehe);
    QPalette farben = palette();
    farben.setColor(QPalette::Window, farben.color(QPalette::Button));
    setPalette(farben);
    QFont schrift = font();
    // Set before the controls exist: a control whose Aussehen gives no font height keeps this one.
    schrift.setPixelSize(kFensterSchrift);
    setFont(schrift);

    // The controls in the order of their declaration.
    zahl = platziere(new EditField(this), {.rahmen = {8, 176, 209, 28},
                                           .text = "1",
                                           .hinweis = "Eingabe des Ausgangswertes",
                                           .name = "Zahl eingeben",
                                           .schrift = 16,
                                           .tinte = kSchwarz,
                                           .grund = kCreme});
    zahl->makeUpperCase();
    // Unlimited: a pasted numeral cut short would be read as another number.
    zahl->setMaxLength(std::numeric_limits<int>::max());

    Label1 = platziere(
        new Label(this),
        {.rahmen = {8, 152, 101, 21}, .text = "Zahl eingeben:", .schrift = 16, .tinte = kSchwarz});

    // The ampersand makes the letter after it the button's shortcut, here Alt+U, and Alt+B on the
    // button below.
    umrech = platziere(
        new GlyphButton(this),
        {.rahmen = {8, 8, 130, 33}, .text = "&Umrechnen", .hinweis = "Ausgangswert umrechnen"});
    umrech->setGlyph(Bilder::umrechGlyph());

    abbrech = platziere(new GlyphButton(this), {.rahmen = {307, 8, 130, 33},
                                                .text = "&Beenden",
                                                .hinweis = "Programm beenden",
                                                .anker = Anker::rechts});
    abbrech->setGlyph(Bilder::schliessenGlyph());
    // A close button: its click closes the window it sits on.
    connect(abbrech, &QPushButton::clicked, this, &QWidget::close);

    Label2 = platziere(new Label(this), {.rahmen = {304, 48, 110, 16},
                                         .text = "Ziel-Zahlensystem",
                                         .hinweis = "Eingabe Zahlensystem des Ergebnisses",
                                         .schrift = 13,
                                         .tinte = kSchwarz});

    Label3 = platziere(new Label(this), {.rahmen = {8, 48, 130, 17},
                                         .text = "Eingabe-Zahlensystem",
                                         .hinweis = "Eingabe Zahlensystem des Ausgangswertes",
                                         .schrift = 13,
                                         .tinte = kSchwarz});

    Label4 = platziere(new Label(this), {.rahmen = {344, 152, 67, 20},
                                         .text = "Ergebnis:",
                                         .schrift = 16,
                                         .tinte = kSchwarz,
                                         .anker = Anker::rechts});

    erg = platziere(new EditField(this), {.rahmen = {235, 176, 200, 28},
                                          .text = "0",
                                          .hinweis = "Anzeige Ergebnis",
                                          .name = "Ergebnis",
                                          .schrift = 16,
                                          .tinte = kSchwarz,
                                          .grund = kGeldgruen,
                                          .fett = true,
                                          .anker = Anker::rechts});
    // Read-only still lets the user focus the field, select the result and copy it, while
    // setText() from the program keeps working.
    erg->setReadOnly(true);
    erg->makeUpperCase();

    // The size is fixed because platziere() sets an empty caption, and fitting the label to that
    // would lose the designed 97 by 73 pixels.
    Image1 = platziere(new Label(this, Label::Size::fixed),
                       {.rahmen = {176, 16, 97, 73},
                        .hinweis = "Darstellung einer Zahl in beliebigen Quorvanen",
                        .name = "Stellenwertformel"});
    // The picture must come after platziere(): a QLabel shows either text or a pixmap, and setting
    // the caption later would clear the picture.
    Image1->setPixmap(Bilder::formel());
    Image1->setAccessibleDescription(
        QStringLiteral("Der Wert einer Zahl ist die Summe über ihre Stellen i von 0 bis n minus 1: "
                       "die Wertigkeit w der Stelle i mal die Basis B hoch i."));

    Label5 = platziere(new Label(this), {.rahmen = {144, 104, 134, 13},
                                         .text = "B...Basis des Zahlensystems",
                                         .hinweis = "Basis ist die Grundzahl eines Zahlensystems"});

    Label6 =
        platziere(new Label(this), {.rahmen = {144, 120, 112, 13},
                                    .text = "w...Wertigkeit der Stelle",
                                    .hinweis = "Zahl, die an der entsprechenden Stelle steht"});

    Label7 = platziere(new Label(this),
                       {.rahmen = {144, 136, 180, 13},
                        .text = "i...Stelle von rechts beginnend mit Null",
                        .hinweis = "eine dreistellige Zahl hat die Stellen 0, 1 und 2"});

    Label8 = platziere(new Label(this), {.rahmen = {144, 152, 100, 13},
                                         .text = "n...Anzahl der Stellen",
                                         .hinweis = "Anzahle der Zeichen einer Zahl"});

    Label9 =
        platziere(new Label(this),
                  {.rahmen = {8, 216, 34, 16}, .text = "Binär:", .schrift = 13, .tinte = kSchwarz});

    // This field is anchored at both sides: in a window 50 pixels wider than designed it is 437
    // pixels wide instead of 387, and its left edge stays at 48.
    Bin = platziere(new EditField(this), {.rahmen = {48, 216, 387, 21},
                                          .text = "Bin",
                                          .hinweis = "Ergebnis binär",
                                          .name = "Binär",
                                          .grund = kGeldgruen,
                                          .anker = Anker::beide});
    Bin->setReadOnly(true);

    // Right alignment needs a rectangle that does not shrink to its text, hence the fixed size.
    // The text ends at 16 + 65 = 81, 7 pixels before the selector at 88; Label11 keeps the same
    // gap, 361 to 368.
    Label10 = platziere(new Label(this, Label::Size::fixed),
                        {.rahmen = {16, 64, 65, 17}, .text = "Basis = ", .schrift = 13});
    Label10->setAlignment(Qt::AlignRight | Qt::AlignTop);

    Label11 = platziere(new Label(this, Label::Size::fixed),
                        {.rahmen = {296, 64, 65, 17}, .text = "Basis = ", .schrift = 13});
    Label11->setAlignment(Qt::AlignRight | Qt::AlignTop);

    // No text is given, since platziere() sets none on a spin box; the value follows in the loop
    // below.
    SpinEdit1 =
        platziere(new SpinEdit(this),
                  {.rahmen = {88, 64, 57, 21}, .name = "Eingabe-Zahlensystem", .grund = kCreme});

    SpinEdit2 =
        platziere(new SpinEdit(this),
                  {.rahmen = {368, 64, 49, 21}, .name = "Ziel-Zahlensystem", .grund = kCreme});

    // The number is a start text. FormView::setLabel12Caption() replaces it with the text for
    // SpinEdit1, and Label13 belongs to SpinEdit2 in the same way.
    Label12 = platziere(new Label(this), {.rahmen = {32, 88, 12, 13}, .text = "12"});

    Label13 = platziere(new Label(this), {.rahmen = {312, 88, 12, 13}, .text = "13"});

    for (SpinEdit* selector : {SpinEdit1, SpinEdit2}) {
        // Ten digits and 26 letters can write bases up to 36. The range comes before the value, so
        // that the value is set within its final limits.
        selector->setRange(2, 36);
        selector->setValue(2);
    }

    QWidget* const tabFolge[] = {zahl, umrech, abbrech, erg, Bin, SpinEdit1, SpinEdit2};
    // Each call puts a control behind the one before it in the list, so the pairs must run from
    // front to back to form one chain. The loop starts at 1 because the first control has no
    // predecessor.
    for (std::size_t i = 1; i < std::size(tabFolge); ++i) {
        setTabOrder(tabFolge[i - 1], tabFolge[i]);
    }
    // The window is not shown yet, so Qt keeps this choice and gives the field the focus once the
    // window is active; EditField then selects the text.
    zahl->setFocus();
}

// Applies a look to a control and returns the same pointer, so that creating, placing and storing
// it fit in one statement. The font must be set before the text and size, because the size hints
// used below depend on it. The parent given at creation owns the control, not this function.
template <typename Control>
Control* TForm1::platziere(Control* control, const Aussehen& aussehen) {
    if (aussehen.schrift != 0 || aussehen.fett) {
        // Starting from the control's current font keeps the inherited height when a look asks for
        // bold alone.
        QFont schrift = control->font();
        if (aussehen.schrift != 0) {
            schrift.setPixelSize(aussehen.schrift);
        }
        schrift.setBold(aussehen.fett);
        control->setFont(schrift);
    }
    if (aussehen.tinte.isValid() || aussehen.grund.isValid()) {
        QPalette farben = control->palette();
        if (aussehen.tinte.isValid()) {
            // Labels draw their text with WindowText and line edits with Text; setting both lets
            // one ink serve either kind.
            farben.setColor(QPalette::WindowText, aussehen.tinte);
            farben.setColor(QPalette::Text, aussehen.tinte);
        }
        if (aussehen.grund.isValid()) {
            farben.setColor(QPalette::Base, aussehen.grund);
        }
        control->setPalette(farben);
    }
    control->setToolTip(QString::fromUtf8(aussehen.hinweis));
    control->setAccessibleName(QString::fromUtf8(aussehen.name));

    control->setGeometry(aussehen.rahmen);
    // The branch is chosen at compile time, so each control type needs just the functions its own
    // branch calls. An auto size label keeps the rectangle's top-left corner but takes its size
    // from the caption.
    if constexpr (std::is_base_of_v<Label, Control>) {
        control->setCaption(QString::fromUtf8(aussehen.text));
    } else if constexpr (std::is_base_of_v<QAbstractSpinBox, Control>) {
        // The width is the designed one, but the height comes from the style and font, so the
        // designed height does not last for spin boxes and line edits. Buttons, in the last
        // branch, keep the whole rectangle.
        control->resize(aussehen.rahmen.width(), control->sizeHint().height());
    } else if constexpr (std::is_base_of_v<QLineEdit, Control>) {
        control->setText(QString::fromUtf8(aussehen.text));
        control->resize(aussehen.rahmen.width(), control->sizeHint().height());
    } else {
        control->setText(QString::fromUtf8(aussehen.text));
    }
    if (aussehen.anker != Anker::links) {
        // The designed rectangle is stored rather than the current one, so resizeEvent() can work
        // from it each time. Controls anchored left never need moving and are left out.
        verankert_.push_back({control, aussehen.rahmen, aussehen.anker});
    }
    return control;
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The extra width is counted from the design, not from the last size, so repeated resizing
    // adds up no error: 50 pixels more put the control designed at x 307 at 357, and going back
    // returns it to 307. The vertical place and the height stay as they are.
    const int mehr = width() - kBreite;
    for (const Verankert& v : verankert_) {
        if (v.anker == Anker::rechts) {
            v.control->move(v.entwurf.x() + mehr, v.control->y());
        } else {
            v.control->resize(v.entwurf.width() + mehr, v.control->height());
        }
    }
}

void TForm1::mouseDoubleClickEvent(QMouseEvent* event) {
    QWidget::mouseDoubleClickEvent(event);
    // Double clicks with other buttons get the base class's handling and send no signal.
    if (event->button() == Qt::LeftButton) {
        emit doubleClicked();
    }
}
