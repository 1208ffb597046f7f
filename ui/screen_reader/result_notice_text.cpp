/*
 * Answers for the label inside a notification: static text without children, whose name is the
 * message and whose parent is the notice it was created with.
 */
#include "result_notice_text.h"

ResultNoticeText::ResultNoticeText(QObject* holder, QAccessibleInterface* notice)
    : QAccessibleObject(holder), notice_(notice) {}

QWindow* ResultNoticeText::window() const {
    // Asked of the notice at each call, so a native window created after the label is found too.
    return notice_->window();
}

QAccessibleInterface* ResultNoticeText::parent() const {
    return notice_;
}

QAccessibleInterface* ResultNoticeText::child(int /*index*/) const {
    return nullptr;
}

int ResultNoticeText::childCount() const {
    return 0;
}

int ResultNoticeText::indexOfChild(const QAccessibleInterface* /*child*/) const {
    return -1;
}

QString ResultNoticeText::text(QAccessible::Text type) const {
    return type == QAccessible::Name ? message_ : QString();
}

QAccessible::Role ResultNoticeText::role() const {
    return QAccessible::StaticText;
}

// Shown and enabled: a reader passes over labels it is told are hidden.
QAccessible::State ResultNoticeText::state() const {
    return {};
}
