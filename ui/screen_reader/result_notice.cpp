#include "result_notice.h"

#include <QWidget>
#include <QWindow>

#include "result_notice_text.h"

ResultNotice::ResultNotice(QObject* holder, QWidget* window)
    : QAccessibleObject(holder),
      window_(window),
      text_(new ResultNoticeText(new QObject(holder), this)) {
    // Qt's registry owns it from here and deletes it with its holder, a
    // child of the notice's.
    QAccessible::registerAccessibleInterface(text_);
}

void ResultNotice::setMessage(const QString& message) {
    text_->setMessage(message);
}

QAccessibleInterface* ResultNotice::label() const {
    return text_;
}

QWindow* ResultNotice::window() const {
    return window_->windowHandle();
}

QAccessibleInterface* ResultNotice::parent() const {
    return QAccessible::queryAccessibleInterface(window_);
}

QAccessibleInterface* ResultNotice::child(int index) const {
    return index == 0 ? text_ : nullptr;
}

int ResultNotice::childCount() const {
    return 1;
}

int ResultNotice::indexOfChild(const QAccessibleInterface* child) const {
    return child == text_ ? 0 : -1;
}

QString ResultNotice::text(QAccessible::Text /*type*/) const {
    return {};
}

QAccessible::Role ResultNotice::role() const {
    return QAccessible::Notification;
}

// Shown and enabled, as the reader expects of what it is told about.
QAccessible::State ResultNotice::state() const {
    return {};
}
