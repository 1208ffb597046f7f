/*
 * Answers a screen reader's questions about an invisible notification, an object without children
 * whose name is the message set last; the message therefore has to be set before the notice is
 * reported as shown.
 */
#include "result_notice.h"

#include <QWidget>
#include <QWindow>

ResultNotice::ResultNotice(QObject* holder, QWidget* window)
    : QAccessibleObject(holder), window_(window) {}

// Null as long as the widget has no native window of its own.
QWindow* ResultNotice::window() const {
    return window_->windowHandle();
}

QAccessibleInterface* ResultNotice::parent() const {
    return QAccessible::queryAccessibleInterface(window_);
}

QAccessibleInterface* ResultNotice::child(int /*index*/) const {
    return nullptr;
}

int ResultNotice::childCount() const {
    return 0;
}

int ResultNotice::indexOfChild(const QAccessibleInterface* /*child*/) const {
    return -1;
}

QString ResultNotice::text(QAccessible::Text type) const {
    return type == QAccessible::Name ? message_ : QString();
}

QAccessible::Role ResultNotice::role() const {
    return QAccessible::Notification;
}

// Shown and enabled, as the reader expects of what it is told about.
QAccessible::State ResultNotice::state() const {
    return {};
}
