#pragma once

// How the program is put together: Program makes the conversion state, this
// window, FormView (the window as the core's view) and the core's
// ConversionRequest, and connects the controls' signals to the request. The
// conversion lives in core/ and reaches the controls only through FormView.
// This window holds the 21 controls at their fixed places and the rules that
// concern all of them: which double click falls on its free surface, and
// which mouse input comes too late to count (StalePressFilter). The widget
// classes (EditField, SpinEdit, Label, Picture, GlyphButton) give single
// controls the behaviour the conversion relies on. Program also gives F1 the
// information box and installs the text fields' accessible interface.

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

    EditField* zahl;
    Label* Label1;
    GlyphButton* umrech;
    GlyphButton* abbrech;
    Label* Label2;
    Label* Label3;
    Label* Label4;
    EditField* erg;
    Picture* Image1;
    Label* Label5;
    Label* Label6;
    Label* Label7;
    Label* Label8;
    Label* Label9;
    EditField* Bin;
    Label* Label10;
    Label* Label11;
    SpinEdit* SpinEdit1;
    SpinEdit* SpinEdit2;
    Label* Label12;
    Label* Label13;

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

    StalePressFilter* stalePresses_;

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
