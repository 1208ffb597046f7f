#include "tform1.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>

#include <limits>
#include <type_traits>
#include <utility>

#include "base.h"
#include "contrast.h"
#include "edit_field.h"
#include "glyph_button.h"
#include "label.h"
#include "picture.h"
#include "pictures.h"
#include "spin_edit.h"
#include "stale_press_filter.h"

namespace {

const QColor kBlack(0, 0, 0);
const QColor kCream(255, 251, 240);
const QColor kMoneyGreen(192, 220, 192);

constexpr int kWindowFontHeight = 11;

// The colour the style really paints the face of `button` in, where its glyph
// stands: some styles paint their own colours, not the palette's.
QRgb paintedFace(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    QImage bevel(button.size(), QImage::Format_ARGB32_Premultiplied);
    bevel.fill(Qt::transparent);
    QPainter painter(&bevel);
    button.style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, &button);
    painter.end();
    return bevel.pixel(bevel.rect().center());
}

// The colour `window` is really painted in, at a spot of its free surface.
QRgb paintedBackground(QWidget& window) {
    QImage spot(1, 1, QImage::Format_RGB32);
    window.render(&spot, QPoint(), QRegion(2, window.height() - 3, 1, 1),
                  QWidget::DrawWindowBackground);
    return spot.pixel(0, 0);
}

}  // namespace

// Place, texts and look of one control. Empty texts, an invalid colour and a
// font height of 0 mean: none of its own.
struct TForm1::Look {
    QRect bounds{};
    const char* text = "";  // caption or text, UTF-8
    const char* tip = "";
    const char* name = "";  // accessible name, where the control has no caption of its own
    int fontHeight = 0;     // character height in pixels
    QColor ink{};
    QColor background{};
    bool bold = false;
    Anchor anchor = Anchor::left;
};

TForm1::TForm1(QWidget* parent) : QWidget(parent), stalePresses_(new StalePressFilter(this)) {
    setWindowTitle(QStringLiteral("Quorvane"));
    // The layout reads from left to right: a label stands left of its field,
    // a glyph left of its caption. Under a right-to-left application (a
    // right-to-left locale, -reverse) Qt would mirror what the controls draw
    // inside their fixed bounds; the controls inherit this direction instead.
    setLayoutDirection(Qt::LeftToRight);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(kDesignWidth, kDesignHeight);
    setMinimumSize(kDesignWidth, kDesignHeight);
    QFont windowFont = font();
    windowFont.setPixelSize(kWindowFontHeight);
    setFont(windowFont);

    // The controls in the order of their declaration.
    zahl = place(new EditField(this), {.bounds = {8, 176, 209, 28},
                                       .text = "1",
                                       .tip = "Eingabe des Ausgangswertes",
                                       .name = "Zahl eingeben",
                                       .fontHeight = 16,
                                       .ink = kBlack,
                                       .background = kCream});
    zahl->makeUpperCase();
    // Unlimited: a pasted numeral cut short would be read as another number.
    zahl->setMaxLength(std::numeric_limits<int>::max());

    Label1 = place(
        new Label(this),
        {.bounds = {8, 152, 101, 21}, .text = "Zahl eingeben:", .fontHeight = 16, .ink = kBlack});

    umrech =
        place(new GlyphButton(this),
              {.bounds = {8, 8, 130, 33}, .text = "&Umrechnen", .tip = "Ausgangswert umrechnen"});

    abbrech = place(new GlyphButton(this), {.bounds = {307, 8, 130, 33},
                                            .text = "&Beenden",
                                            .tip = "Programm beenden",
                                            .anchor = Anchor::right});
    // A close button: its click closes the window it sits on.
    connect(abbrech, &QPushButton::clicked, this, &QWidget::close);

    Label2 = place(new Label(this), {.bounds = {304, 48, 110, 16},
                                     .text = "Ziel-Zahlensystem",
                                     .tip = "Eingabe Zahlensystem des Ergebnisses",
                                     .fontHeight = 13,
                                     .ink = kBlack});

    Label3 = place(new Label(this), {.bounds = {8, 48, 130, 17},
                                     .text = "Eingabe-Zahlensystem",
                                     .tip = "Eingabe Zahlensystem des Ausgangswertes",
                                     .fontHeight = 13,
                                     .ink = kBlack});

    Label4 = place(new Label(this), {.bounds = {344, 152, 67, 20},
                                     .text = "Ergebnis:",
                                     .fontHeight = 16,
                                     .ink = kBlack,
                                     .anchor = Anchor::right});

    erg = place(new EditField(this), {.bounds = {235, 176, 200, 28},
                                      .text = "0",
                                      .tip = "Anzeige Ergebnis",
                                      .name = "Ergebnis",
                                      .fontHeight = 16,
                                      .ink = kBlack,
                                      .background = kMoneyGreen,
                                      .bold = true,
                                      .anchor = Anchor::right});
    erg->setReadOnly(true);
    erg->makeUpperCase();

    Image1 = place(new Picture(this), {.bounds = {176, 16, 97, 73},
                                       .tip = "Darstellung einer Zahl in beliebigen Quorvanen",
                                       .name = "Stellenwertformel"});
    Image1->setAccessibleDescription(
        QStringLiteral("Der Wert einer Zahl ist die Summe über ihre Stellen i von 0 bis n minus 1: "
                       "die Wertigkeit w der Stelle i mal die Basis B hoch i."));

    Label5 = place(new Label(this), {.bounds = {144, 104, 134, 13},
                                     .text = "B...Basis des Zahlensystems",
                                     .tip = "Basis ist die Grundzahl eines Zahlensystems"});

    Label6 = place(new Label(this), {.bounds = {144, 120, 112, 13},
                                     .text = "w...Wertigkeit der Stelle",
                                     .tip = "Zahl, die an der entsprechenden Stelle steht"});

    Label7 = place(new Label(this), {.bounds = {144, 136, 180, 13},
                                     .text = "i...Stelle von rechts beginnend mit Null",
                                     .tip = "eine dreistellige Zahl hat die Stellen 0, 1 und 2"});

    Label8 = place(new Label(this), {.bounds = {144, 152, 100, 13},
                                     .text = "n...Anzahl der Stellen",
                                     .tip = "Anzahle der Zeichen einer Zahl"});

    Label9 = place(new Label(this),
                   {.bounds = {8, 216, 34, 16}, .text = "Binär:", .fontHeight = 13, .ink = kBlack});

    Bin = place(new EditField(this), {.bounds = {48, 216, 387, 21},
                                      .text = "Bin",
                                      .tip = "Ergebnis binär",
                                      .name = "Binär",
                                      .ink = kBlack,
                                      .background = kMoneyGreen,
                                      .anchor = Anchor::leftAndRight});
    Bin->setReadOnly(true);

    Label10 = place(new Label(this, Label::Size::fixed),
                    {.bounds = {16, 64, 65, 17}, .text = "Basis = ", .fontHeight = 13});
    Label10->setAlignment(Qt::AlignRight | Qt::AlignTop);

    Label11 = place(new Label(this, Label::Size::fixed),
                    {.bounds = {296, 64, 65, 17}, .text = "Basis = ", .fontHeight = 13});
    Label11->setAlignment(Qt::AlignRight | Qt::AlignTop);

    SpinEdit1 = place(new SpinEdit(this), {.bounds = {88, 64, 57, 21},
                                           .name = "Eingabe-Zahlensystem",
                                           .ink = kBlack,
                                           .background = kCream});

    SpinEdit2 = place(new SpinEdit(this), {.bounds = {368, 64, 49, 21},
                                           .name = "Ziel-Zahlensystem",
                                           .ink = kBlack,
                                           .background = kCream});

    // Label3's designed box reaches a row into the selector under it; its
    // line, like Label2's, ends above the selector.
    for (const auto& [caption, selector] :
         {std::pair{Label3, SpinEdit1}, std::pair{Label2, SpinEdit2}}) {
        caption->limitHeight(selector->y() - caption->y());
    }

    Label12 = place(new Label(this), {.bounds = {32, 88, 12, 13}, .text = "12"});

    Label13 = place(new Label(this), {.bounds = {312, 88, 12, 13}, .text = "13"});

    // A screen reader speaks each field with the labels that name it. The
    // captions hold no '&', so no label gains an access key by this.
    const std::pair<Label*, QWidget*> namedFields[] = {
        {Label1, zahl},       {Label4, erg},       {Label9, Bin},        {Label3, SpinEdit1},
        {Label10, SpinEdit1}, {Label2, SpinEdit2}, {Label11, SpinEdit2},
    };
    for (const auto& [label, field] : namedFields) {
        label->setBuddy(field);
    }

    for (SpinEdit* selector : {SpinEdit1, SpinEdit2}) {
        selector->setRange(quorvane::kMinBase, quorvane::kMaxBase);
        selector->setValue(2);
    }
    // A style that needs more room for a selector than the design gives it
    // (the Adwaita styles set the arrows side by side in a box 42 pixels
    // high) would squeeze its arrows into one another or leave too little
    // room for "36". Such selectors take the Fusion look, which fits the
    // design's box, in the scheme's colours.
    QStyle* fitting = nullptr;
    for (SpinEdit* selector : {SpinEdit1, SpinEdit2}) {
        if (!selector->fitsItsBounds()) {
            if (fitting == nullptr) {
                fitting = QStyleFactory::create(QStringLiteral("Fusion"));
                fitting->setParent(this);
            }
            selector->setStyle(fitting);
            selector->findChild<QLineEdit*>()->setStyle(fitting);
        }
    }

    QWidget* const tabOrder[] = {zahl, umrech, abbrech, erg, Bin, SpinEdit1, SpinEdit2};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }
    zahl->setFocus();
    followScheme();
}

template <typename Control>
Control* TForm1::place(Control* control, const Look& look) {
    if (look.fontHeight != 0 || look.bold) {
        QFont font = control->font();
        if (look.fontHeight != 0) {
            font.setPixelSize(look.fontHeight);
        }
        font.setBold(look.bold);
        control->setFont(font);
    }
    if (look.ink.isValid() || look.background.isValid()) {
        inked_.push_back({control, look.ink, look.background});
    }
    control->installEventFilter(stalePresses_);
    control->setToolTip(QString::fromUtf8(look.tip));
    control->setAccessibleName(QString::fromUtf8(look.name));

    // The designed bounds, whatever size the style would like a control to
    // have: a taller field or selector would cover the control below it.
    control->setGeometry(look.bounds);
    if constexpr (std::is_base_of_v<Label, Control>) {
        if (look.anchor == Anchor::right) {
            control->keepRightEdge();
        }
        // The design's heights are those of its captions' lines; a taller
        // line would reach into the control below.
        control->limitHeight(look.bounds.height());
        control->setCaption(QString::fromUtf8(look.text));
    } else if constexpr (!std::is_base_of_v<QAbstractSpinBox, Control>) {
        control->setText(QString::fromUtf8(look.text));
    }
    if (look.anchor != Anchor::left) {
        anchored_.push_back({control, look.bounds, look.anchor});
    }
    return control;
}

bool TForm1::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    switch (event->type()) {
        case QEvent::ApplicationPaletteChange:
        case QEvent::Show:
            followScheme();
            break;
        default:
            break;
    }
    return handled;
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int wider = width() - kDesignWidth;
    for (const Anchored& v : anchored_) {
        if (v.anchor == Anchor::right) {
            // The right edge keeps its distance to the window's; a label that
            // fits its text may be wider or narrower than designed.
            v.control->move(v.designed.right() + 1 + wider - v.control->width(), v.control->y());
        } else {
            v.control->resize(v.designed.width() + wider, v.control->height());
        }
    }
}

// A control that does nothing with a double click, as a label or a
// selector's frame, passes it on to the window; it still fell on that control.
void TForm1::mouseDoubleClickEvent(QMouseEvent* event) {
    QWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && childAt(event->position().toPoint()) == nullptr) {
        emit doubleClicked();
    }
}

// The window takes the scheme's button face as its colour. A control that
// fixes its background fixes its ink too, so the two always go together.
// Text that the design fixes to black straight on the window keeps black
// where black reads on the colour the window is really painted in, as under
// a light scheme, and takes the scheme's text colour where it would not. The
// formula, black on light grey, becomes ink on the window's own colour by
// the same rule, and the dark ink of the glyphs takes the scheme's button
// text colour where it would not show on the face the style really paints.
// Under a light scheme at scale 1 all of it is as designed.
void TForm1::followScheme() {
    const QPalette scheme = QApplication::palette(this);
    const QPalette buttons = QApplication::palette(abbrech);
    QPalette colours;
    colours.setColor(QPalette::Window, scheme.color(QPalette::Active, QPalette::Button));
    setPalette(colours);
    const Setting wanted{
        .window = paintedBackground(*this),
        .windowText =
            QApplication::palette(Label1).color(QPalette::Active, QPalette::WindowText).rgb(),
        .face = paintedFace(*abbrech),
        .buttonText = buttons.color(QPalette::Active, QPalette::ButtonText).rgb(),
        .disabledButtonText = buttons.color(QPalette::Disabled, QPalette::ButtonText).rgb(),
    };
    if (wanted == shownFor_) {
        return;
    }
    shownFor_ = wanted;

    const QColor window(wanted.window);
    const QColor windowText(wanted.windowText);
    const bool blackReads = Contrast::ratio(kBlack, window) >= Contrast::kText;
    for (const Inked& inked : inked_) {
        QPalette own;
        if (inked.ink.isValid()) {
            const bool onWindow = !inked.background.isValid();
            const QColor ink = onWindow && Contrast::ratio(inked.ink, window) < Contrast::kText
                                   ? windowText
                                   : inked.ink;
            // A label draws its text in the window text colour, a field in the
            // text colour; a selector's arrows keep the scheme's colour.
            own.setColor(onWindow ? QPalette::WindowText : QPalette::Text, ink);
        }
        if (inked.background.isValid()) {
            own.setColor(QPalette::Base, inked.background);
        }
        inked.control->setPalette(own);
    }

    Image1->setPicture(Pictures::formulaAtEveryScale(blackReads ? kBlack : windowText),
                       Pictures::kFormulaSize);
    const Pictures::ButtonColours buttonColours{.face = QColor(wanted.face),
                                                .text = QColor(wanted.buttonText),
                                                .disabledText = QColor(wanted.disabledButtonText)};
    umrech->setGlyph(Pictures::umrechGlyphAtEveryScale(buttonColours), Pictures::kGlyphSize);
    abbrech->setGlyph(Pictures::closeGlyphAtEveryScale(buttonColours), Pictures::kGlyphSize);
}

#include "moc_tform1.cpp"
