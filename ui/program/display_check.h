#pragma once

#include <QtGlobal>

// Turns Qt's abort for want of a display, or for a platform it does not
// have, into one German line on standard error and exit status 1, and ends
// the same way when the display does not answer within a few seconds. Qt
// alone picks the platform (QT_QPA_PLATFORM, -platform, Wayland or X11); the
// check only explains its failure, and costs nothing when a display answers.
//
// Whether a window manager runs on the display is not asked here but by the
// message boxes, which need to know: WindowManager, in the window's part.
//
// Made just before the application object: until passed() it holds back
// what Qt reports, so that a failed start shows the German line alone.
// Only one may exist at a time.
class DisplayCheck {
  public:
    DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;
    // Hands anything still held back on to Qt's usual output.
    ~DisplayCheck();

    // Call once the application object exists: hands on what Qt reported
    // meanwhile, as it would have been shown without the check, and ends
    // the check.
    void passed();

  private:
    static void hold(QtMsgType type, const QMessageLogContext& context, const QString& text);
    static void handOn();

    static inline QtMessageHandler previous_ = nullptr;
};
