// Starts a program and waits, on X events rather than by polling, for its first top-level window
// to be mapped; then lets it settle, reads its peak memory and ends it. Prints the microseconds
// from launch to the map and the peak resident set in kB, on one line.
//
//   map_timer SETTLE_MS PROGRAM [ARGUMENT...]

#include <X11/Xlib.h>

#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace {

constexpr auto kPatience = std::chrono::seconds(30);

// VmHWM of /proc/PID/status, in kB; -1 when the process is gone.
long PeakResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// Waits until an event is queued or the deadline passes.
bool WaitForEvent(Display* display, std::chrono::steady_clock::time_point deadline) {
    while (XPending(display) == 0) {
        const auto left = deadline - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero())
            return false;
        const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(left).count();
        timeval timeout{static_cast<time_t>(micros / 1'000'000),
                        static_cast<suseconds_t>(micros % 1'000'000)};
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(ConnectionNumber(display), &readable);
        select(ConnectionNumber(display) + 1, &readable, nullptr, nullptr, &timeout);
    }
    return true;
}

// Asks the program to end, and makes it end if it has not after two seconds.
void End(pid_t child) {
    kill(child, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(child, nullptr, WNOHANG) == child)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

int Fail(const char* why, pid_t child) {
    std::fprintf(stderr, "map_timer: %s\n", why);
    if (child > 0)
        End(child);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: map_timer SETTLE_MS PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const auto settle = std::chrono::milliseconds(std::atol(argv[1]));
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return Fail("cannot open the display", 0);
    // Listening before the launch, so that no map can slip by unseen.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto launched = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[2], argv + 2);
        std::perror("execv");
        _exit(127);
    }
    if (child < 0)
        return Fail("cannot fork", 0);

    const auto deadline = launched + kPatience;
    for (;;) {
        if (!WaitForEvent(display, deadline))
            return Fail("no window was mapped in time", child);
        XEvent event;
        XNextEvent(display, &event);
        // Only the children of the root are top-level; override-redirect ones are popups.
        if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display) &&
            !event.xmap.override_redirect)
            break;
    }
    const auto mapped = std::chrono::steady_clock::now();

    std::this_thread::sleep_for(settle);
    const long peakKb = PeakResidentKb(child);
    End(child);
    XCloseDisplay(display);
    if (peakKb < 0)
        return Fail("the program ended before its memory was read", 0);

    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(mapped - launched);
    std::printf("%lld %ld\n", static_cast<long long>(micros.count()), peakKb);
    return 0;
}
