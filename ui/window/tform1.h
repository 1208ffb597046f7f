#pragma once

// The window and its controls, this folder: TForm1, the widget classes of
// its controls, the window as the conversion's view (FormView), the message
// boxes it shows (showMessage), what they ask the X display of its window
// manager (WindowManager), and the dark palette they take under a dark
// scheme that Qt gives a light palette (DarkSchemePalette).
//
// The program's one window: its 21 controls at their fixed places, which
// follow the right edge as the window grows wider, their texts and colours
// (again whenever the user's colour scheme changes), and the rules that
// concern all of them: which double click falls on the window's free surface
// (doubleClicked()), and which mouse input comes too late to count
// (StalePressFilter). The widget classes (EditField, SpinEdit, Label,
// Picture, GlyphButton) give single controls the behaviour the conversion
// relies on, the fields and selectors with a frame of their own where the
// style leaves it out (LowFrame) and zahl in upper case (UpperCaseValidator). The window knows nothing of the conversion: Program wires its
// controls to the request, gives F1 the information box and installs the
// text fields' accessible interface; FormView lets the core read and set the
// controls.

#include <QColor>
#include <QRect>
#include <QWidget>

#include <vector>

class EditField;
class GlyphButton;
class Label;
class Picture;
class SpinEdit;
class StalePressFilter;

class TForm1 : public QWidget {
    Q_OBJECT
  public:
    // The designed client size, which is also the smallest one.
    static constexpr int kDesignWidth = 451;
    static constexpr int kDesignHeight = 272;

    explicit TForm1(QWidget* parent = nullptr);

    EditField* zahl = nullptr;
    Label* Label1 = nullptr;
    GlyphButton* umrech = nullptr;
    GlyphButton* abbrech = nullptr;
    Label* Label2 = nullptr;
    Label* Label3 = nullptr;
    Label* Label4 = nullptr;
    EditField* erg = nullptr;
    Picture* Image1 = nullptr;
    Label* Label5 = nullptr;
    Label* Label6 = nullptr;
    Label* Label7 = nullptr;
    Label* Label8 = nullptr;
    Label* Label9 = nullptr;
    EditField* Bin = nullptr;
    Label* Label10 = nullptr;
    Label* Label11 = nullptr;
    SpinEdit* SpinEdit1 = nullptr;
    SpinEdit* SpinEdit2 = nullptr;
    Label* Label12 = nullptr;
    Label* Label13 = nullptr;

  signals:
    // A double click with the left button on the window's free surface, where
    // no control lies under the mouse.
    void doubleClicked();

  protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    // How a control follows the window's right edge when the window grows wider.
    enum class Anchor { left, right, leftAndRight };

    struct Look;
    template <typename Control>
    Control* place(Control* control, const Look& look);

    struct Anchored {
        QWidget* control;
        QRect designed;
        Anchor anchor;
    };
    std::vector<Anchored> anchored_;

    StalePressFilter* stalePresses_ = nullptr;

    // Colours and pictures as the user's colour scheme lets the design show
    // them; again whenever it changes. The pictures follow the display's
    // scale by themselves.
    void followScheme();

    // A control whose look fixes its ink or its background.
    struct Inked {
        QWidget* control;
        QColor ink;
        QColor background;
    };
    std::vector<Inked> inked_;

    // What the colours and pictures shown were made for.
    struct Setting {
        QRgb window = 0;
        QRgb windowText = 0;
        QRgb face = 0;
        QRgb buttonText = 0;
        QRgb disabledButtonText = 0;
        bool operator==(const Setting&) const = default;
    };
    Setting shownFor_;
};
