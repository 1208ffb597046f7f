#pragma once

#include <QAccessibleObject>
#include <QString>

class QWidget;
class ResultNoticeText;

// The accessible side of a notification that no one sees: a reader speaks an
// object of the notification role with the labels inside it when it shows
// itself, and leaves the focus where it is; its one label carries the
// message, since braille displays and the readers' lists of notifications
// show that label alone. The notice has no name of its own: a reader leaves
// out a label that repeats it. It belongs to `window` for the reader, but is
// none of its children, so walking the window finds the controls alone.
class ResultNotice : public QAccessibleObject {
  public:
    // `holder` stands for the notice in Qt's registry; the notice and its
    // label go with it.
    ResultNotice(QObject* holder, QWidget* window);

    // What the notice says when it next shows itself.
    void setMessage(const QString& message);
    // The label that carries the message.
    QAccessibleInterface* label() const;

    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text type) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

  private:
    QWidget* window_;
    ResultNoticeText* text_;
};
