#pragma once

#include <QAccessibleObject>
#include <QString>

class QWidget;

// The accessible side of a notification that no one sees: a reader speaks an
// object of the notification role with its name when it shows itself, and
// leaves the focus where it is. It belongs to `window` for the reader, but
// is none of its children, so walking the window finds the controls alone.
class ResultNotice : public QAccessibleObject {
  public:
    // `holder` stands for the notice in Qt's registry; the notice goes with it.
    ResultNotice(QObject* holder, QWidget* window);

    // What the notice says when it next shows itself.
    void setMessage(const QString& message) { message_ = message; }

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
    QString message_;
};
