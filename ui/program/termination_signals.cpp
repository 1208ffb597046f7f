#include "termination_signals.h"

#include <QApplication>
#include <QSocketNotifier>

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

TerminationSignals::TerminationSignals() {
    if (wakeUp_ < 0) {
        wakeUp_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    }
    watched_ = false;
    struct sigaction action = {};
    action.sa_handler = &TerminationSignals::handle;
    sigemptyset(&action.sa_mask);
    // Most system calls the signal interrupts go on; poll(2), in which the
    // event loop waits, and a few others fail with EINTR all the same, which
    // Qt's event loop takes as a reason to look again.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        sigaction(kSignals[i], nullptr, &earlier_[i]);
        if (earlier_[i].sa_handler != SIG_IGN) {
            caught_[i] = sigaction(kSignals[i], &action, nullptr) == 0;
        }
    }
}

TerminationSignals::~TerminationSignals() {
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        if (caught_[i]) {
            sigaction(kSignals[i], &earlier_[i], nullptr);
        }
    }
    // A signal that came meanwhile is no request to the next one.
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t read = ::read(wakeUp_, &count, sizeof count);
}

void TerminationSignals::watch() {
    if (wakeUp_ < 0) {
        return;
    }
    notifier_ = new QSocketNotifier(wakeUp_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::closeProgram);
    watched_ = true;
}

// A signal interrupts the program anywhere: inside malloc, inside Qt, halfway
// through changing a widget. So the handler does only what is safe there:
// before the event loop watches, _exit(2), since nothing the program made
// needs an end yet; afterwards a write(2) to the eventfd (never blocking on
// a non-blocking eventfd), and nothing else: no Qt call, no allocation, no
// output. The event loop sees the descriptor readable and does the closing
// between two events, where everything is in a consistent state.
void TerminationSignals::handle(int /*signal*/) {
    if (!watched_) {
        _exit(0);
    }
    const int savedErrno = errno;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(wakeUp_, &one, sizeof one);
    errno = savedErrno;
}

void TerminationSignals::closeProgram() {
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t read = ::read(wakeUp_, &count, sizeof count);
    // Closes an open box first, then the window, as the desktop does when the
    // session ends; the closed window ends the event loop.
    QApplication::closeAllWindows();
}

#include "moc_termination_signals.cpp"
