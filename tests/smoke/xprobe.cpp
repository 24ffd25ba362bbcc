// A tiny X client for the smoke test: reads a window's pixels and asks a
// window to close the way a window manager's close button would.
//   xprobe checksum WINDOW X Y W H   prints a hash of that area's pixels
//   xprobe close WINDOW              sends WM_DELETE_WINDOW

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: xprobe checksum WINDOW X Y W H | close WINDOW\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "xprobe: no display\n");
        return 2;
    }
    const Window window = static_cast<Window>(std::strtoul(argv[2], nullptr, 0));
    int result = 0;
    if (std::strcmp(argv[1], "checksum") == 0 && argc == 7) {
        const int x = std::atoi(argv[3]), y = std::atoi(argv[4]);
        const unsigned w = static_cast<unsigned>(std::atoi(argv[5])), h = static_cast<unsigned>(std::atoi(argv[6]));
        XImage* image = XGetImage(display, window, x, y, w, h, AllPlanes, ZPixmap);
        if (!image) {
            std::fprintf(stderr, "xprobe: cannot read the window\n");
            result = 1;
        } else {
            std::uint64_t hash = 1469598103934665603ULL;
            for (unsigned j = 0; j < h; ++j)
                for (unsigned i = 0; i < w; ++i) {
                    hash ^= XGetPixel(image, static_cast<int>(i), static_cast<int>(j));
                    hash *= 1099511628211ULL;
                }
            std::printf("%016llx\n", static_cast<unsigned long long>(hash));
            XDestroyImage(image);
        }
    } else if (std::strcmp(argv[1], "close") == 0) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window, False, NoEventMask, &event);
        XFlush(display);
    } else {
        std::fprintf(stderr, "xprobe: unknown command\n");
        result = 2;
    }
    XCloseDisplay(display);
    return result;
}
