// Start-up probe for one X11 program, used by startup_bench.sh.
//
// Contract: quorvane_map_time PROGRAM [ARGS...]
//   Starts PROGRAM and measures the time from just before fork() to the
//   MapNotify of its first top-level window: a child of the root window whose
//   _NET_WM_PID is the program's pid (with no window manager, as under Xvfb,
//   top-level windows are root's children). It then asks that window to close
//   with WM_DELETE_WINDOW, escalates to SIGTERM and then SIGKILL if the
//   program does not end, and reaps it with wait4() for its peak resident set.
//   Prints one line:
//     map_ms=<ms|none> maxrss_kib=<KiB> maxrss_mib=<MiB> ended=<self|close|SIGTERM|SIGKILL>
//     status=<exit:N|signal:N>
//   Exits 0 only if the window mapped and the program then exited with 0.
//   No step waits longer than kTimeoutMs.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>

namespace {

constexpr double kTimeoutMs = 10000;
constexpr int kChildCheckMs = 20;

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

bool ownedBy(Display* display, Window window, pid_t pid) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    const Atom netWmPid = XInternAtom(display, "_NET_WM_PID", False);
    const bool owned = XGetWindowProperty(display, window, netWmPid, 0, 1, False, XA_CARDINAL,
                                          &type, &format, &count, &remaining, &data) == Success &&
                       count == 1 && format == 32 &&
                       static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid;
    if (data != nullptr) XFree(data);
    return owned;
}

// Polls rather than blocks so that a program which never ends cannot hang us.
bool reapWithin(pid_t pid, double timeoutMs, int& status, rusage& usage) {
    const double deadline = nowMs() + timeoutMs;
    do {
        if (wait4(pid, &status, WNOHANG, &usage) == pid) return true;
        usleep(5000);
    } while (nowMs() < deadline);
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "quorvane_map_time: cannot open display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    // The selection must be in force before the program can map anything.
    XSync(display, True);

    const double start = nowMs();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("quorvane_map_time: fork");
        return 2;
    }
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        std::perror("quorvane_map_time: exec");
        _exit(127);
    }

    Window window = None;
    double mapMs = 0;
    int status = 0;
    rusage usage{};
    bool reaped = false;
    while (window == None && !reaped && nowMs() - start < kTimeoutMs) {
        while (window == None && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            const double received = nowMs();
            if (event.type == MapNotify && event.xmap.event == root &&
                ownedBy(display, event.xmap.window, pid)) {
                window = event.xmap.window;
                mapMs = received - start;
            }
        }
        if (window == None) {
            // A program that dies before mapping must not cost the full timeout.
            reaped = wait4(pid, &status, WNOHANG, &usage) == pid;
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, kChildCheckMs);
        }
    }

    const char* ended = "self";
    if (window != None && !reaped) {
        ended = "close";
        XEvent close{};
        close.xclient.type = ClientMessage;
        close.xclient.window = window;
        close.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        close.xclient.format = 32;
        close.xclient.data.l[0] =
            static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        close.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window, False, NoEventMask, &close);
        XFlush(display);
        reaped = reapWithin(pid, kTimeoutMs, status, usage);
    }
    if (!reaped) {
        ended = "SIGTERM";
        kill(pid, SIGTERM);
        reaped = reapWithin(pid, kTimeoutMs, status, usage);
    }
    if (!reaped) {
        ended = "SIGKILL";
        kill(pid, SIGKILL);
        wait4(pid, &status, 0, &usage);
    }
    XCloseDisplay(display);

    if (window != None) {
        std::printf("map_ms=%.1f", mapMs);
    } else {
        std::printf("map_ms=none");
    }
    const bool exited = WIFEXITED(status);
    std::printf(" maxrss_kib=%ld maxrss_mib=%.1f ended=%s status=%s:%d\n", usage.ru_maxrss,
                usage.ru_maxrss / 1024.0, ended, exited ? "exit" : "signal",
                exited ? WEXITSTATUS(status) : WTERMSIG(status));
    return window != None && exited && WEXITSTATUS(status) == 0 ? 0 : 1;
}
