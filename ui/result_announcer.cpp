#include "result_announcer.h"

#include <QAccessible>
#include <QApplication>

#include <utility>

#include "edit_field.h"
#include "tform1.h"

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include "result_notice.h"
#endif

ResultAnnouncer::ResultAnnouncer(TForm1& form, std::chrono::milliseconds pause) : form_(form) {
    pause_.setSingleShot(true);
    pause_.setInterval(pause);
    connect(&pause_, &QTimer::timeout, this, &ResultAnnouncer::pauseEnded);
}

ResultAnnouncer::~ResultAnnouncer() = default;

void ResultAnnouncer::requestStarted() {
    pause_.stop();
    before_ = form_.erg->text();
}

void ResultAnnouncer::requestEnded(bool failed) {
    if (failed) {
        waitingResult_.clear();
        return;
    }
    const QString result = form_.erg->text();
    if (result != before_) {
        // In a result field the reader hears the new text itself.
        waitingResult_ = focusOnResults() ? QString() : result;
    }
    if (waiting()) {
        pause_.start();
    }
}

void ResultAnnouncer::pauseEnded() {
    const QString result = std::exchange(waitingResult_, QString());
    // Moved into a result field meanwhile: the reader reads it whole there.
    if (!focusOnResults()) {
        say(QStringLiteral("Ergebnis %1").arg(result));
    }
}

bool ResultAnnouncer::focusOnResults() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus == form_.erg || focus == form_.Bin;
}

void ResultAnnouncer::say(const QString& message) {
    emit said(message);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(form_.erg, message);
    announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&announcement);
#else
    if (notice_ == nullptr) {
        notice_ = new ResultNotice(&noticeHolder_, &form_);
        // Qt's registry owns it from here and deletes it with its holder.
        QAccessible::registerAccessibleInterface(notice_);
    }
    notice_->setMessage(message);
    // The new name first, so that a reader that keeps names does not speak
    // the old one.
    QAccessibleEvent renamed(notice_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent shown(notice_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}

#include "moc_result_announcer.cpp"
