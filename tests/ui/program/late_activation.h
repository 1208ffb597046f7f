#pragma once

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

// While alive, keeps from the controls of `window` every sign that a box
// opened over it has taken the activation, for as long as the box is open:
// the window under the box goes on believing itself active, as under a
// window manager that activates a new box late, or never. The offscreen
// platform activates each box at once.
class LateActivation : public QObject {
  public:
    explicit LateActivation(QWidget& window) : window_(window) {
        QApplication::instance()->installEventFilter(this);
    }
    ~LateActivation() override { QApplication::instance()->removeEventFilter(this); }
    LateActivation(const LateActivation&) = delete;
    LateActivation& operator=(const LateActivation&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || widget->window() != &window_ ||
            QApplication::activeModalWidget() == nullptr) {
            return false;
        }
        switch (event->type()) {
            case QEvent::ActivationChange:
            case QEvent::WindowDeactivate:
                return true;
            case QEvent::FocusOut:
                return static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason;
            default:
                return false;
        }
    }

  private:
    QWidget& window_;
};
