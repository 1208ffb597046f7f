#include "result_announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>

#include <utility>

#include "edit_field.h"
#include "tform1.h"

#if !QUORVANE_QT_ANNOUNCES
#include "result_notice.h"
#endif

ResultAnnouncer::ResultAnnouncer(TForm1& form, std::unique_ptr<AnnouncementPause> pause)
    : form_(form), pause_(std::move(pause)) {
    connect(pause_.get(), &AnnouncementPause::ended, this, &ResultAnnouncer::pauseEnded);
    form_.installEventFilter(this);
}

ResultAnnouncer::~ResultAnnouncer() = default;

void ResultAnnouncer::requestStarted() {
    pause_->stop();
    before_ = form_.erg->text();
}

void ResultAnnouncer::requestEnded(bool failed) {
    if (failed) {
        waitingResult_.clear();
        return;
    }
    const QString result = form_.erg->text();
    if (result != before_) {
        waitingResult_ = result;
        // In a result field the reader hears the new text itself.
        if (focusOnResults()) {
            heard_ = std::exchange(waitingResult_, QString());
        }
    }
    if (waiting()) {
        pause_->start();
    }
}

bool ResultAnnouncer::eventFilter(QObject* watched, QEvent* event) {
    // Back from a box or from another window: the result that waited there
    // follows what the reader says of the window, after the pause.
    if (watched == &form_ && event->type() == QEvent::WindowActivate && waiting()) {
        pause_->start();
    }
    return QObject::eventFilter(watched, event);
}

void ResultAnnouncer::pauseEnded() {
    if (!waiting() || !windowActive()) {
        return;
    }
    const QString result = std::exchange(waitingResult_, QString());
    // Moved into a result field meanwhile: the reader reads it whole there.
    if (!focusOnResults() && result != heard_) {
        say(QStringLiteral("Ergebnis %1").arg(result));
    }
    heard_ = result;
}

bool ResultAnnouncer::focusOnResults() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus == form_.erg || focus == form_.Bin;
}

// A box over the window is the active window itself.
bool ResultAnnouncer::windowActive() const {
    return form_.isActiveWindow() && QApplication::activeModalWidget() == nullptr;
}

void ResultAnnouncer::say(const QString& message) {
#if QUORVANE_QT_ANNOUNCES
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
    // The new text first, so that a reader that keeps names does not show
    // the old one.
    QAccessibleEvent renamed(notice_->label(), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent shown(notice_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}

#include "moc_result_announcer.cpp"
