#pragma once

#include <QClipboard>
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

    // From now on letters become upper case as they are typed, pasted,
    // dropped or put in by an input method, each such change undone and
    // redone as in any line edit; the text already in the field is converted
    // at once.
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
    // Each way text comes in: the upper case of what comes goes in instead.
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    // Where this field turns letters into upper case and the clipboard's
    // text `mode` has letters to turn, pastes it in upper case and gives
    // true; otherwise gives false and leaves the paste to the line edit.
    bool pastedInUpperCase(QClipboard::Mode mode);

    bool windowInactive_ = false;  // the focus is still ours, but our window lost it
    bool upperCase_ = false;
};
