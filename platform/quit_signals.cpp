#include "platform/quit_signals.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstring>

namespace {

// The handler may run on any thread that does not block the signals (a library's own thread), so
// what it shares it shares through atomics, which must take no lock.
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "the signal handler needs atomics without locks");

// Set by the first SIGINT or SIGTERM, whichever kind it is.
std::atomic<bool> signal_received{false};
// Set once the first signal's lines are out (at once when the game has none).
std::atomic<bool> lines_written{false};
std::atomic<int> first_quit_signal{0};

// Set before the handler is installed and never after.
const char* farewell_line = nullptr;
std::size_t farewell_length = 0;

constexpr char kCaughtText[] = "caught signal ";

void write_all(const char* text, std::size_t length) {
    while (length > 0) {
        const ssize_t written = ::write(STDERR_FILENO, text, length);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;  // nowhere to say it
        text += written;
        length -= static_cast<std::size_t>(written);
    }
}

// "caught signal N\n", the number written out by hand: printf is not safe in a handler.
void write_caught_line(int number) {
    char line[sizeof kCaughtText + 12];
    std::size_t length = sizeof kCaughtText - 1;
    std::memcpy(line, kCaughtText, length);
    char digits[10];
    int count = 0;
    unsigned value = number > 0 ? static_cast<unsigned>(number) : 0u;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0)
        line[length++] = digits[--count];
    line[length++] = '\n';
    write_all(line, length);
}

// Both quit signals, so that a second one of either kind meets the default action.
void restore_default_actions() {
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

extern "C" void on_quit_signal(int number) {
    const int saved_errno = errno;
    const bool first = !signal_received.exchange(true);
    if (first) {
        // The lines go out before the game can see the signal, so a second one that ends the
        // program finds them written.
        if (farewell_line != nullptr) {
            write_caught_line(number);
            write_all(farewell_line, farewell_length);
        }
        first_quit_signal.store(number);
        lines_written.store(true);
    } else {
        // The first signal's handler runs on another thread (the thread that handles one blocks
        // both): its lines come first. They take one write to standard error.
        while (!lines_written.load()) {
        }
    }
    // FIX(second-quit-signal-ends-at-once): a second signal of either kind ends the program at
    // once, after the first one's lines: a stuck game can still be stopped; every save is atomic.
    restore_default_actions();
    // A second one that this thread took before the defaults were back: raised again, it ends
    // the program as the handler returns.
    if (!first)
        raise(number);
    errno = saved_errno;
}

}  // namespace

void quit_signals_install(const char* farewell) {
    farewell_line = farewell;
    farewell_length = farewell != nullptr ? std::strlen(farewell) : 0;
    struct sigaction action = {};
    action.sa_handler = on_quit_signal;
    // Both are held back while one is handled, so a second one waits for the first one's lines.
    sigemptyset(&action.sa_mask);
    sigaddset(&action.sa_mask, SIGINT);
    sigaddset(&action.sa_mask, SIGTERM);
    // SA_RESTART: a signal during a save or a wait does not break the call off. The handler puts
    // the default action of both back itself, after the lines (not as it starts, as SA_RESETHAND
    // would, and for the other kind too, which SA_RESETHAND leaves to the handler).
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int quit_signal_received() {
    return first_quit_signal.load();
}
