#pragma once

#include <QAccessibleObject>
#include <QString>

// The text of a ResultNotice, as a label inside it: a braille display, and a
// reader's list of notifications, show the labels a notification holds, and
// not its own name.
class ResultNoticeText : public QAccessibleObject {
  public:
    // `holder` stands for the text in Qt's registry; the text goes with it.
    // `notice` is the notification that holds it.
    ResultNoticeText(QObject* holder, QAccessibleInterface* notice);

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
    QAccessibleInterface* notice_;
    QString message_;
};
