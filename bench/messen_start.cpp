// Start-up time: from fork to the first window of the child being viewable on
// the X display (needs a window manager that keeps _NET_CLIENT_LIST, e.g.
// openbox). The programs are started in turn, so both see the same machine.
//
//   messen_start <runs> <program> [<program> ...]
//
// Prints one line per program: "<program> median_ms=... min_ms=... max_ms=...".
#include "Median.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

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

constexpr auto kAbfrage = std::chrono::microseconds(500);
constexpr auto kHoechstens = std::chrono::seconds(20);
constexpr auto kAusklingen = std::chrono::milliseconds(200);

std::vector<unsigned long> eigenschaft(Display* x, Window w, Atom name, Atom typ)
{
    Atom echterTyp = None;
    int format = 0;
    unsigned long anzahl = 0;
    unsigned long rest = 0;
    unsigned char* daten = nullptr;
    std::vector<unsigned long> werte;
    if (XGetWindowProperty(x, w, name, 0, 4096, False, typ, &echterTyp, &format, &anzahl, &rest, &daten) == Success
        && daten && format == 32) {
        const auto* lang = reinterpret_cast<unsigned long*>(daten);
        werte.assign(lang, lang + anzahl);
    }
    if (daten)
        XFree(daten);
    return werte;
}

bool fensterSichtbar(Display* x, pid_t pid)
{
    const Atom liste = XInternAtom(x, "_NET_CLIENT_LIST", False);
    const Atom wmPid = XInternAtom(x, "_NET_WM_PID", False);
    for (unsigned long w : eigenschaft(x, DefaultRootWindow(x), liste, XA_WINDOW)) {
        const auto p = eigenschaft(x, w, wmPid, XA_CARDINAL);
        XWindowAttributes a;
        if (!p.empty() && pid_t(p[0]) == pid && XGetWindowAttributes(x, w, &a) && a.map_state == IsViewable)
            return true;
    }
    return false;
}

// Milliseconds until the program's window is viewable, or -1.
double einmal(Display* x, const char* programm)
{
    const auto start = Uhr::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(programm, programm, static_cast<char*>(nullptr));
        _exit(127);
    }
    double ms = -1;
    while (Uhr::now() - start < kHoechstens) {
        if (fensterSichtbar(x, pid)) {
            ms = std::chrono::duration<double, std::milli>(Uhr::now() - start).count();
            break;
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return -1;
        std::this_thread::sleep_for(kAbfrage);
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    std::this_thread::sleep_for(kAusklingen);
    return ms;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <runs> <program>...\n", argv[0]);
        return 2;
    }
    Display* x = XOpenDisplay(nullptr);
    if (!x) {
        std::fprintf(stderr, "messen_start: no X display\n");
        return 2;
    }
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
            const double ms = einmal(x, argv[2 + p]);
            if (ms >= 0)
                zeiten[p].push_back(ms);
        }
    }
    XCloseDisplay(x);
    for (int p = 0; p < programme; ++p) {
        const auto& z = zeiten[p];
        if (z.empty()) {
            std::printf("%s failed=1\n", argv[2 + p]);
            continue;
        }
        std::printf("%s median_ms=%.1f min_ms=%.1f max_ms=%.1f runs=%zu\n", argv[2 + p], median(z),
                    *std::min_element(z.begin(), z.end()), *std::max_element(z.begin(), z.end()), z.size());
    }
    return 0;
}
