#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <utility>

// Watches for the message boxes the window opens while a test drives it,
// notes what each one shows and closes it the way a user would, so that a
// box opened inside a handler never leaves the test waiting. It also does
// what a window manager would around each box: activates it, and the window
// under it once it is closed.
class BoxWatcher {
  public:
    enum class Closing { okButton, enterKey, escapeKey, closeBox };

    struct Box {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QStringList buttons;
        bool okIsDefault;
        // How many lines the text takes up in the box.
        int shownLines = 0;
        // Whether the box, grown to hold each line of the text whole, would
        // fit the screen's width; and whether the box shown does, the frame
        // a window manager puts around it aside.
        bool linesFitTheScreen = false;
        bool withinTheScreen = false;
    };

    BoxWatcher() {
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
        timer_.start(5);
    }

    // A window manager hands the activation back to the window under a box
    // once the box is gone; without one (offscreen, Xvfb) the watcher does,
    // when the box's own event loop has ended and the box is destroyed.
    static void handBackActivation(QMessageBox& box) {
        if (box.parentWidget() == nullptr) {
            return;
        }
        QWidget* under = box.parentWidget()->window();
        QObject::connect(&box, &QObject::destroyed, under, [under] { under->activateWindow(); });
    }

    void closeBy(Closing closing) { closing_ = closing; }
    // Lets the left mouse button go over each box as soon as it is active,
    // as when the box opened under a click still held down.
    void releaseMouseOnTheBox() { releaseMouse_ = true; }
    // Reads each box for `ms` before closing it.
    void answerAfter(int ms) { readingTime_ = ms; }
    // Calls `reading` once for each box, as soon as it is active and before
    // it is answered: the user's reading on a test's own clock.
    void whileReading(std::function<void()> reading) { whileReading_ = std::move(reading); }
    const QList<Box>& boxes() const { return boxes_; }
    // A box that was still open after it had been closed once; it has then
    // been closed by force.
    bool closingFailed() const { return closingFailed_; }

  private:
    void look() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        if (box == lastClosed_) {
            closingFailed_ = true;
            box->done(0);
            return;
        }
        // A user answers a box once it has the focus, which a window manager
        // gives it at once; without one (Xvfb) the watcher asks for it itself.
        // Until then the window under the box still counts as active, and
        // events queued for it would reach it as if no box had opened.
        if (QApplication::activeWindow() != box) {
            box->activateWindow();
            return;
        }
        if (box != reading_) {
            reading_ = box;
            readingSince_.start();
            handBackActivation(*box);
            if (releaseMouse_) {
                QTest::mouseRelease(box, Qt::LeftButton);
            }
            if (whileReading_) {
                whileReading_();
            }
        }
        if (readingSince_.elapsed() < readingTime_) {
            return;
        }
        QStringList buttons;
        for (QAbstractButton* button : box->buttons()) {
            buttons << button->text();
        }
        Box seen{box->windowTitle(), box->text(), box->icon(), buttons,
                 box->defaultButton() == box->button(QMessageBox::Ok)};
        measureText(*box, seen);
        boxes_.append(seen);
        lastClosed_ = box;
        close(*box);
    }

    // Measures the text as the label that holds it draws it: a label that
    // wraps words breaks a line too wide for its room at a blank, one that
    // does not breaks only at the line feeds.
    static void measureText(const QMessageBox& box, Box& seen) {
        const QList<QLabel*> labels = box.findChildren<QLabel*>();
        const auto shown = std::find_if(labels.begin(), labels.end(), [&box](const QLabel* l) {
            return l->text() == box.text();
        });
        if (shown == labels.end()) {
            return;
        }
        const QLabel& label = **shown;
        const QFontMetrics metrics(label.font());
        const int wrap = label.wordWrap() ? Qt::TextWordWrap : 0;
        const QRect room = label.contentsRect();
        const QRect drawn = metrics.boundingRect(
            QRect(QPoint(), room.size()), static_cast<int>(label.alignment()) | wrap, label.text());
        seen.shownLines = qRound(double(drawn.height()) / metrics.lineSpacing());

        int widest = 0;
        for (const QString& line : label.text().split(u'\n')) {
            widest = std::max(widest, metrics.horizontalAdvance(line));
        }
        const int screenWidth = box.screen()->availableGeometry().width();
        seen.linesFitTheScreen = box.width() - room.width() + widest <= screenWidth;
        seen.withinTheScreen = box.width() <= screenWidth;
    }

    void close(QMessageBox& box) {
        QWidget* focused = box.focusWidget() != nullptr ? box.focusWidget() : &box;
        switch (closing_) {
            case Closing::okButton:
                QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
                break;
            case Closing::enterKey:
                QTest::keyClick(focused, Qt::Key_Return);
                break;
            case Closing::escapeKey:
                QTest::keyClick(focused, Qt::Key_Escape);
                break;
            case Closing::closeBox:
                box.windowHandle()->close();
                break;
        }
    }

    QTimer timer_;
    Closing closing_ = Closing::okButton;
    bool releaseMouse_ = false;
    int readingTime_ = 0;
    std::function<void()> whileReading_;
    QPointer<QMessageBox> reading_;
    QElapsedTimer readingSince_;
    QList<Box> boxes_;
    QPointer<QMessageBox> lastClosed_;
    bool closingFailed_ = false;
};
