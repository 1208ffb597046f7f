#pragma once

#include <QObject>

#include <atomic>
#include <csignal>
#include <iterator>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP (a logout, Ctrl+C in the terminal, the terminal
// closed) end the program with status 0 from the moment it is made, which
// main does first: until watch(), at once, since nothing is shown yet; from
// then on they close the program as "Beenden" does: an open box goes first,
// no request runs afterwards. A signal that was ignored when the program
// started (nohup, a background job) stays ignored. Only one may exist at a
// time.
class TerminationSignals : public QObject {
    Q_OBJECT
  public:
    // Catches the signals from now on.
    TerminationSignals();
    // Gives the signals back their earlier handling.
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // Call once the application object exists: from now on a signal closes
    // the program in the event loop, also one that came before.
    void watch();

  private:
    static void handle(int signal);
    void closeProgram();

    static constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
    // The handler may run on any thread, Qt's own among them, while the
    // program makes or ends its TerminationSignals: what it reads is atomic,
    // and the descriptor, made once, stays open until the process ends, so
    // that no handler can write to a descriptor closed or reused meanwhile.
    static inline std::atomic<int> wakeUp_{-1};
    static inline std::atomic<bool> watched_{false};
    static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
                  "the signal handler needs lock-free atomics");
    struct sigaction earlier_[std::size(kSignals)] = {};
    bool caught_[std::size(kSignals)] = {};
    QSocketNotifier* notifier_ = nullptr;
};
