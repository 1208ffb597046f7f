#pragma once

#include <QLineEdit>

#include "low_frame.h"

// A line edit that selects its whole text whenever it gets the focus other
// than by a left click, the first focus of its window included, and that
// reports focus moves between controls of its window as entered()/left().
// The focus going to another window (a message box) and coming back is no
// such move: it neither reports nor selects. Lower than the style would make
// it, it keeps a frame (LowFrame).
class EditField : public LowFramed<QLineEdit> {
    Q_OBJECT
  public:
    explicit EditField(QWidget* parent = nullptr);

    // From now on letters become upper case as they are typed or pasted; the
    // text already in the field is converted at once.
    void makeUpperCase();

    // Where the character at `offset` is drawn, in the field's coordinates; a
    // null rectangle where the text has no character.
    QRect characterRect(int offset) const;

  signals:
    void entered();
    void left();

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void initStyleOption(QStyleOptionFrame* option) const override;
    void drawPanel(QPainter* painter, const QRect& rect, const QPalette& palette) const override;

  private:
    bool windowInactive_ = false;  // the focus is still ours, but our window lost it
};
