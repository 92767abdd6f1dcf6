#include "signals.h"

#include <unistd.h>

#include <cstdio>

#include "quit.h"

volatile sig_atomic_t signal_caught = 0;

void print_banner() {
    std::fputs("\nCORVANTA\n", stderr);
    std::fputs("save the fish, mind the predators\n", stderr);
}

void install_signal_handlers() {
    std::signal(SIGTERM, on_signal);
    std::signal(SIGINT, on_signal);
}

size_t format_signal_line(int signal_number, char* out, size_t size) {
    static const char kPrefix[] = "caught signal ";
    char digits[12];
    size_t digit_count = 0;
    // Widened so that the most negative int has a magnitude too.
    long long value = signal_number;
    const bool negative = value < 0;
    if (negative)
        value = -value;
    do {
        digits[digit_count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0 && digit_count < sizeof digits);

    size_t length = 0;
    auto put = [&](char c) {
        if (length + 1 < size)
            out[length++] = c;
    };
    for (size_t i = 0; kPrefix[i] != '\0'; ++i)
        put(kPrefix[i]);
    if (negative)
        put('-');
    while (digit_count > 0)
        put(digits[--digit_count]);
    put('\n');
    if (size > 0)
        out[length] = '\0';
    return length;
}

void on_signal(int signal_number) {
    // FIX(corvanta-signal-handler): guards against shutting down, freeing and starting the menu
    // program inside the handler; only async-signal-safe calls here, the rest runs in the main
    // program when it sees the flag.
    char line[40];
    const size_t length = format_signal_line(signal_number, line, sizeof line);
    static const char kGoingDown[] = "yarr, going down with the ship\n";
    ssize_t ignored = write(STDERR_FILENO, line, length);
    ignored = write(STDERR_FILENO, kGoingDown, sizeof kGoingDown - 1);
    static_cast<void>(ignored);
    signal_caught = signal_number;
}

void leave_if_signalled() {
    if (signal_caught != 0)
        quit_to_menu();
}
