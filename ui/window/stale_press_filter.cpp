#include "stale_press_filter.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QMouseEvent>

namespace {

bool buttonUp(Qt::MouseButton button) {
    return !(QGuiApplication::mouseButtons() & button);
}

// A box opened by a request over the selector's window; the window itself
// may still count as active until the window manager gets round to it.
bool boxOpenOver(const QWidget& control) {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal != control.window();
}

}  // namespace

bool StalePressFilter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (buttonUp(static_cast<QMouseEvent*>(event)->button())) {
                event->accept();
                return true;
            }
            break;
        case QEvent::Timer:
            // The spin box steps from its timer for as long as it has seen
            // no release; one ends the repeat and leaves a keyboard repeat
            // alone. The tick itself goes on, to find its timer gone.
            if (auto* selector = qobject_cast<QAbstractSpinBox*>(watched);
                selector != nullptr && (buttonUp(Qt::LeftButton) || boxOpenOver(*selector))) {
                QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), QPointF(),
                                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
                QCoreApplication::sendEvent(selector, &release);
            }
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

#include "moc_stale_press_filter.cpp"
