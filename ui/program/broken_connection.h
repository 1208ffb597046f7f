#pragma once

#include <QtGlobal>

// Turns Qt's English report of a connection to the X server that broke
// under the running program (the server gone, or the program's client
// killed there) into one German line on standard error, and ends the
// program with kStatus. Every other message goes on to Qt's usual output.
class BrokenConnection {
  public:
    static constexpr int kStatus = 1;

    // Call once the application object exists and the display check has
    // passed, so that this handler follows Qt's own.
    static void watch();

  private:
    static void report(QtMsgType type, const QMessageLogContext& context, const QString& text);

    static inline QtMessageHandler previous_ = nullptr;
};
