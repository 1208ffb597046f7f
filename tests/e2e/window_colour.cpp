// window_colour WINDOW X Y: prints the colour of the pixel at X, Y of WINDOW
// as #rrggbb, as the X server shows it. Exits 1 when the display or the
// window is unusable or the spot lies outside the window.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: window_colour WINDOW X Y\n");
        return 1;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const int x = std::atoi(argv[2]);
    const int y = std::atoi(argv[3]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr || window == 0) {
        std::fprintf(stderr, "window_colour: no display or no window\n");
        return 1;
    }
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0 || x < 0 || y < 0 ||
        x >= attributes.width || y >= attributes.height) {
        std::fprintf(stderr, "window_colour: no such spot\n");
        return 1;
    }
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) {
        std::fprintf(stderr, "window_colour: the window shows nothing there\n");
        return 1;
    }
    XColor colour{};
    colour.pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    XQueryColor(display, attributes.colormap, &colour);
    std::printf("#%02x%02x%02x\n", colour.red >> 8, colour.green >> 8, colour.blue >> 8);
    XCloseDisplay(display);
    return 0;
}
