// window_image WINDOW [X Y]: writes the pixels of WINDOW, as the X server
// shows them, to standard output as a binary PPM; with X and Y, only the
// colour of the pixel there, as #rrggbb. Exits 1 when the display or the
// window is unusable or the spot lies outside the window.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char* argv[]) {
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: window_image WINDOW [X Y]\n");
        return 1;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const bool spot = argc == 4;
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
    int left = 0, top = 0, width = attributes.width, height = attributes.height;
    if (spot) {
        left = std::atoi(argv[2]);
        top = std::atoi(argv[3]);
        width = height = 1;
        if (left < 0 || top < 0 || left >= attributes.width || top >= attributes.height) {
            std::fprintf(stderr, "window_image: no such spot\n");
            return 1;
        }
    }
    XImage* image = XGetImage(display, window, left, top, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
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
    rgb.reserve(3 * static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            rgb.push_back(channel(pixel, image->red_mask));
            rgb.push_back(channel(pixel, image->green_mask));
            rgb.push_back(channel(pixel, image->blue_mask));
        }
    }
    if (spot) {
        std::printf("#%02x%02x%02x\n", rgb[0], rgb[1], rgb[2]);
    } else {
        std::printf("P6\n%d %d\n255\n", width, height);
        std::fwrite(rgb.data(), 1, rgb.size(), stdout);
    }
    XDestroyImage(image);
    XCloseDisplay(display);
    return 0;
}
