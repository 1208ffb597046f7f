#pragma once

#include <QObject>

#include <csignal>
#include <iterator>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP (a logout, Ctrl+C in the terminal, the terminal
// closed) close the program as "Beenden" does: an open box goes first, no
// request runs afterwards, and the program ends with status 0. A signal that
// was ignored when the program started (nohup, a background job) stays
// ignored. Only one may exist at a time.
class TerminationSignals : public QObject {
    Q_OBJECT
  public:
    // Catches the signals from now on; the closing happens in the event loop.
    TerminationSignals();
    // Gives the signals back their earlier handling.
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

  private:
    static void handle(int signal);
    void closeProgram();

    static constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
    // Written by the handler, read by the notifier.
    static inline int wakeUp_ = -1;
    struct sigaction earlier_[std::size(kSignals)] = {};
    bool caught_[std::size(kSignals)] = {};
    QSocketNotifier* notifier_ = nullptr;
};
