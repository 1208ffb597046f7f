#pragma once

class QWidget;

// What the program asks of the X display about its window manager. Where
// none runs (a kiosk, a bare X server, one that has ended), nobody activates
// a new window or gives the activation back to the window under a closed box,
// so the message boxes do it themselves. On Wayland and offscreen there is no
// X connection, and the platform looks after the activation.
class WindowManager {
  public:
    // Whether a window manager runs on the X display of `window`: it then
    // names a window of its own on the root window, which names itself the
    // same way. One that has ended leaves the root window's property behind,
    // naming a window that is gone. Without an X connection the answer is yes.
    static bool runs(const QWidget& window);

    // Gives `window`, which shows, the X input focus; Qt then makes it the
    // active window. Does nothing without an X connection. Qt asks a window
    // manager for the activation wherever one has left its list of features
    // on the root window, also one that has ended, so it does not do this
    // itself where none runs.
    static void giveInputFocus(const QWidget& window);
};
