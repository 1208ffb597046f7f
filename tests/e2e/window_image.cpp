// window_image WINDOW: writes the pixels of WINDOW, as the X server shows
// them, to standard output as a binary PPM. Exits 1 when the display or the
// window is unusable.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_image WINDOW\n");
        return 1;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr || window == 0) {
        std::fprintf(stderr, "window_image: no display or no window\n");
        return 1;
    }
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0) {
        std::fprintf(stderr, "window_image: no such window\n");
        return 1;
    }
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        std::fprintf(stderr, "window_image: the window shows nothing\n");
        return 1;
    }
    // A true-colour visual: each pixel's channels lie under the masks.
    const auto channel = [](unsigned long pixel, unsigned long mask) {
        int shift = 0;
        while (((mask >> shift) & 1) == 0) {
            ++shift;
        }
        return static_cast<unsigned char>((pixel & mask) >> shift);
    };
    std::vector<unsigned char> rgb;
    rgb.reserve(3 * static_cast<std::size_t>(attributes.width) *
                static_cast<std::size_t>(attributes.height));
    for (int y = 0; y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            rgb.push_back(channel(pixel, image->red_mask));
            rgb.push_back(channel(pixel, image->green_mask));
            rgb.push_back(channel(pixel, image->blue_mask));
        }
    }
    std::printf("P6\n%d %d\n255\n", attributes.width, attributes.height);
    std::fwrite(rgb.data(), 1, rgb.size(), stdout);
    XDestroyImage(image);
    XCloseDisplay(display);
    return 0;
}
