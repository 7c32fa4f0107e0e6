// Starts a program on the X display and reports, in milliseconds from launch, when its
// first top-level window was mapped and when its first paint ended, from X events alone:
// MapNotify on the root window, then DAMAGE reports on the mapped window until the
// window has stayed undamaged for a quiet period. Also reports the program's resident
// memory two seconds after launch. Output: "map_ms paint_ms rss_kib".
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/select.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Waits for the next X event up to timeoutMs; false on time-out.
bool nextEvent(Display *display, XEvent &event, double timeoutMs)
{
    if (XPending(display) == 0) {
        const int fd = ConnectionNumber(display);
        fd_set set;
        FD_ZERO(&set);
        FD_SET(fd, &set);
        timeval tv{static_cast<time_t>(timeoutMs / 1000), static_cast<suseconds_t>(static_cast<long>(timeoutMs) % 1000 * 1000)};
        if (select(fd + 1, &set, nullptr, nullptr, &tv) <= 0 && XPending(display) == 0)
            return false;
    }
    XNextEvent(display, &event);
    return true;
}

long residentKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(4096, '\n');
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_probe PROGRAM [ARGS...]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_probe: cannot open the X display\n");
        return 1;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "startup_probe: the X server has no DAMAGE extension\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point launch = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    double mapMs = -1, paintMs = -1;
    Window window = 0;
    XEvent event;
    while (window == 0 && nextEvent(display, event, 10000)) {
        if (event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect) {
            mapMs = millisecondsSince(launch);
            window = event.xmap.window;
        }
    }
    if (window != 0) {
        XDamageCreate(display, window, XDamageReportRawRectangles);
        XSync(display, False);
        paintMs = mapMs;
        // The first paint has ended once the window stays undamaged for the quiet period.
        const double quietMs = 300;
        while (nextEvent(display, event, quietMs)) {
            if (event.type == damageEvent + XDamageNotify)
                paintMs = millisecondsSince(launch);
        }
    }

    const auto rssAt = launch + std::chrono::seconds(2);
    std::this_thread::sleep_until(rssAt);
    const long rss = residentKib(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    std::printf("%.1f %.1f %ld\n", mapMs, paintMs, rss);
    return window != 0 ? 0 : 1;
}
