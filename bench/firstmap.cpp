// Starts a program on the X display in $DISPLAY and measures it from outside:
// the time from its start to its first mapped window, the CPU time it then
// spends over an idle spell, and its peak resident memory. One line of output:
//   start_ms=<ms> idle_cpu_ms=<ms> peak_kib=<KiB>
// Usage: firstmap <idle seconds> <program> [arguments...]

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{

using Clock = std::chrono::steady_clock;

// CPU time of every thread of the process: the toolkit keeps an event reader
// thread beside the GUI thread, and both count.
long long cpuNanoseconds(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(tasks.c_str()), closedir);
    if (!dir)
        return -1;
    long long sum = 0;
    while (const dirent* entry = readdir(dir.get())) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
        long long onCpu = 0;
        if (stat >> onCpu)
            sum += onCpu;
    }
    return sum;
}

long peakKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            long kib = -1;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 12, '\n');
    }
    return -1;
}

bool waitForFirstMap(xcb_connection_t* connection, Clock::time_point deadline)
{
    const int fd = xcb_get_file_descriptor(connection);
    while (Clock::now() < deadline) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            std::free(event);
            if (mapped)
                return true;
        }
        if (xcb_connection_has_error(connection))
            return false;
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        timeval slice{0, 1000};
        select(fd + 1, &readable, nullptr, nullptr, &slice);
    }
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <idle seconds> <program> [arguments...]\n", argv[0]);
        return 2;
    }
    const double idleSeconds = std::atof(argv[1]);

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "firstmap: cannot open the display\n");
        return 1;
    }
    // Listen before the program starts, so its first map cannot be missed.
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    const Clock::time_point started = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(xcb_get_file_descriptor(connection));
        execvp(argv[2], argv + 2);
        std::perror("firstmap: exec");
        _exit(127);
    }
    if (pid < 0) {
        std::perror("firstmap: fork");
        return 1;
    }

    int result = 0;
    if (!waitForFirstMap(connection, started + std::chrono::seconds(60))) {
        std::fprintf(stderr, "firstmap: %s mapped no window\n", argv[2]);
        result = 1;
    } else {
        const double startMs =
            std::chrono::duration<double, std::milli>(Clock::now() - started).count();
        // Let the first paint and the font caches settle before the idle spell.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const long long before = cpuNanoseconds(pid);
        std::this_thread::sleep_for(std::chrono::duration<double>(idleSeconds));
        const long long after = cpuNanoseconds(pid);
        std::printf("start_ms=%.1f idle_cpu_ms=%.2f peak_kib=%ld\n", startMs,
                    (after - before) / 1e6, peakKib(pid));
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(connection);
    return result;
}
