// Start-up time: from fork to the first frame that the child paints into its
// window, as the X server sees it (the DAMAGE extension reports the first
// drawing into each new top-level window; the child's windows are told by
// _NET_WM_PID). The programs are started in turn, so all see the same
// machine.
//
//   messen_start <runs> <program> [<program> ...]
//
// Prints one line per program: "<program> median_ms=... min_ms=... max_ms=...
// runs=... ms=<each run, in order>".
#include "Median.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using Uhr = std::chrono::steady_clock;

constexpr int kAbfrageMs = 1;
constexpr auto kHoechstens = std::chrono::seconds(20);
constexpr auto kAusklingen = std::chrono::milliseconds(200);

int damageEreignisse = 0;

pid_t fensterPid(Display* x, Window w)
{
    const Atom wmPid = XInternAtom(x, "_NET_WM_PID", False);
    Atom typ = None;
    int format = 0;
    unsigned long anzahl = 0, rest = 0;
    unsigned char* daten = nullptr;
    pid_t pid = 0;
    if (XGetWindowProperty(x, w, wmPid, 0, 1, False, XA_CARDINAL, &typ, &format, &anzahl, &rest, &daten) == Success
        && daten && format == 32 && anzahl == 1)
        pid = pid_t(*reinterpret_cast<unsigned long*>(daten));
    if (daten)
        XFree(daten);
    return pid;
}

// Milliseconds until the program has painted into one of its windows, or -1.
double einmal(Display* x, const char* programm)
{
    // Every new top-level window is watched from its creation on, before it
    // can be mapped, let alone painted.
    XSelectInput(x, DefaultRootWindow(x), SubstructureNotifyMask);
    XSync(x, True);
    const auto start = Uhr::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(programm, programm, static_cast<char*>(nullptr));
        _exit(127);
    }
    double ms = -1;
    pollfd verbindung{ConnectionNumber(x), POLLIN, 0};
    while (ms < 0 && Uhr::now() - start < kHoechstens) {
        while (ms < 0 && XPending(x)) {
            XEvent e;
            XNextEvent(x, &e);
            if (e.type == CreateNotify)
                XDamageCreate(x, e.xcreatewindow.window, XDamageReportNonEmpty);
            else if (e.type == damageEreignisse + XDamageNotify
                     && fensterPid(x, reinterpret_cast<XDamageNotifyEvent&>(e).drawable) == pid)
                ms = std::chrono::duration<double, std::milli>(Uhr::now() - start).count();
        }
        if (ms < 0 && waitpid(pid, nullptr, WNOHANG) == pid)
            break;
        if (ms < 0)
            poll(&verbindung, 1, kAbfrageMs);
    }
    XSelectInput(x, DefaultRootWindow(x), NoEventMask);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XSync(x, False);
    std::this_thread::sleep_for(kAusklingen);
    return ms;
}

int keinAbbruch(Display*, XErrorEvent*)
{
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <runs> <program>...\n", argv[0]);
        return 2;
    }
    Display* x = XOpenDisplay(nullptr);
    int fehler = 0;
    if (!x || !XDamageQueryExtension(x, &damageEreignisse, &fehler)) {
        std::fprintf(stderr, "messen_start: no X display with the DAMAGE extension\n");
        return 2;
    }
    // A window may vanish between its creation and our look at it.
    XSetErrorHandler(keinAbbruch);
    const int runden = std::atoi(argv[1]);
    const int programme = argc - 2;
    std::vector<std::vector<double>> zeiten(programme);
    // One untimed start of each first, so that no program pays alone for
    // filling the disk cache.
    for (int p = 0; p < programme; ++p)
        einmal(x, argv[2 + p]);
    // The order turns every round, so neither program always goes first.
    for (int r = 0; r < runden; ++r) {
        for (int i = 0; i < programme; ++i) {
            const int p = (i + r) % programme;
            zeiten[p].push_back(einmal(x, argv[2 + p]));
        }
    }
    XCloseDisplay(x);
    for (int p = 0; p < programme; ++p) {
        std::vector<double> gemessen;
        std::string alle;
        for (double ms : zeiten[p]) {
            alle += (alle.empty() ? "" : ",") + std::to_string(ms);
            if (ms >= 0)
                gemessen.push_back(ms);
        }
        if (gemessen.empty()) {
            std::printf("%s failed=1\n", argv[2 + p]);
            continue;
        }
        std::printf("%s median_ms=%.1f min_ms=%.1f max_ms=%.1f runs=%zu ms=%s\n", argv[2 + p], median(gemessen),
                    *std::min_element(gemessen.begin(), gemessen.end()),
                    *std::max_element(gemessen.begin(), gemessen.end()), gemessen.size(), alle.c_str());
    }
    return 0;
}
