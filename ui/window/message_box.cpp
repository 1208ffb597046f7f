#include "message_box.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <algorithm>

#include "window_manager.h"

namespace {

// QMessageBox wraps a text wider than a few hundred pixels at its blanks. The
// label that shows the text is made as wide as its longest line, so that the
// box grows instead and breaks the text only at its line feeds; only a line
// wider than the screen is still broken, to keep the box on it.
void keepLinesWhole(QMessageBox& box) {
    // The style may give the box's texts their own font when it is polished.
    box.ensurePolished();
    const QList<QLabel*> labels = box.findChildren<QLabel*>();
    const auto shown = std::find_if(labels.begin(), labels.end(),
                                    [&box](const QLabel* l) { return l->text() == box.text(); });
    if (shown == labels.end()) {
        return;
    }
    QLabel& label = **shown;
    // Without wrapping, the label asks for room for every line whole.
    label.setWordWrap(false);
    const int linesWidth = label.minimumSizeHint().width();
    const int besides = box.layout()->totalMinimumSize().width() - linesWidth;
    const int screenWidth = box.screen()->availableGeometry().width();
    label.setMinimumWidth(std::min(linesWidth, screenWidth - besides));
}

// Gives a box the input focus once it shows, where no window manager does.
class FocusWhenShown : public QObject {
  public:
    explicit FocusWhenShown(QWidget& box) : QObject(&box), box_(box) {
        box_.winId();
        box_.windowHandle()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Exposed is mapped, and a window must be mapped to take the focus.
        if (event->type() == QEvent::Expose && box_.windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            WindowManager::giveInputFocus(box_);
        }
        return false;
    }

  private:
    QWidget& box_;
};

// A window manager gives the activation back to the window under a closed
// box; without one (a kiosk, a bare X server, one that has ended) the X
// input focus would stay wherever it went, and the keyboard would reach
// nothing until a click. Called once the box is destroyed: from inside the
// box's own event loop the window would report the focus move that the box
// interrupted.
void handBackActivation(QWidget* window, bool managed) {
    if (window == nullptr || !window->isVisible() || managed) {
        return;
    }
    WindowManager::giveInputFocus(*window->window());
}

}  // namespace

void showMessage(QWidget* window, QMessageBox::Icon kind, const QString& text) {
    const QString title =
        kind == QMessageBox::Critical ? QStringLiteral("Error") : QStringLiteral("Information");
    const bool managed = window == nullptr || WindowManager::runs(*window->window());
    {
        QMessageBox box(kind, title, text, QMessageBox::Ok, window);
        box.setTextFormat(Qt::PlainText);
        // The O is the button's access key.
        box.button(QMessageBox::Ok)->setText(QStringLiteral("&OK"));
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        keepLinesWhole(box);
        if (!managed) {
            new FocusWhenShown(box);
        }
        box.exec();
    }
    handBackActivation(window, managed);
}
