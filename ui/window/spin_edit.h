#pragma once

#include <QSpinBox>

#include "low_frame.h"

// A whole-number selector that always holds a value within its range, while
// its field shows what the user typed: a typed number beyond a limit reads
// as that limit, an empty text or a lone sign leaves the value as it was, and
// anything but digits after an optional sign cannot be typed. changed() comes
// once for every change of the shown text, with value() already updated.
// The field goes on showing what was typed when the focus leaves it, on
// Enter, and whenever it is shown again; a step moves the value from there
// and shows it, and a step beyond a limit changes nothing. The wheel steps
// it without giving it the focus. Lower than the style would make it, it
// keeps a frame (LowFrame).
class SpinEdit : public LowFramed<QSpinBox> {
    Q_OBJECT
  public:
    explicit SpinEdit(QWidget* parent = nullptr);

    void stepBy(int steps) override;

    // Whether its style fits, within its bounds, a field that shows the
    // largest value whole and two arrows that leave each other and the field
    // room: some styles want more room than a selector of the window has.
    bool fitsItsBounds() const;

  signals:
    void changed();

  protected:
    void initStyleOption(QStyleOptionSpinBox* option) const override;
    QValidator::State validate(QString& input, int& pos) const override;
    int valueFromText(const QString& text) const override;
    QString textFromValue(int value) const override;
    void drawPanel(QPainter* painter, const QRect& rect, const QPalette& palette) const override;
    void ownFrameDecided() override;

  private:
    void reportTextChange();

    QString reported_;
    int reportedValue_ = 0;  // the value read while reported_ was shown
};
